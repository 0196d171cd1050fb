/*
 * Translates the kinds of animation that gameplay asks for into what the animator needs: a state
 * to enter or a trigger to fire. The hashes come from the header, and the table here joins them to
 * the kinds. The timing of tags and the idles of signature pitchers are answered beside it, the
 * latter from the signature data.
 */
#include "game/animation/helpers/def_anim_helper.h"

#include "engine/core/log.h"
#include "game/animation/signature/signature_players.h"

namespace game {

const AnimData* DefAnimHelper::GetAnimData(AnimType type) {
    // Built on the first call and never changed, so the pointers returned stay valid for the life
    // of the program. The Instant kinds share their hash with the plain ones and differ only in
    // the second number, 0 in place of 0.2.
    static const std::map<AnimType, AnimData> kAnimData = {
        {AnimType::IdleState, AnimData::State(IdleStateHash, 0.2f)},
        {AnimType::IdleStateInstant, AnimData::State(IdleStateHash, 0.0f)},
        {AnimType::LoadedIdleState, AnimData::State(LoadedIdleStateHash, 0.2f)},
        {AnimType::LoadedIdleStateInstant, AnimData::State(LoadedIdleStateHash, 0.0f)},
        {AnimType::PitcherExitField, AnimData::State(PitcherExitFieldHash, 0.2f)},
        {AnimType::PitcherIdleState, AnimData::State(PitcherIdleStateHash, 0.0f)},
        {AnimType::PitcherIdleStretchState, AnimData::State(PitcherIdleStretchStateHash, 0.0f)},
        {AnimType::SignatureWindupState, AnimData::State(SignatureWindupHash, 0.0f)},
        {AnimType::SignatureStretchState, AnimData::State(SignatureStretchHash, 0.0f)},
        {AnimType::CatcherIdleState, AnimData::State(CatcherIdleStateHash, 0.2f)},
        {AnimType::LocomotionState, AnimData::State(LocomotionStateHash, 0.2f)},
        {AnimType::LocomotionStateInstant, AnimData::State(LocomotionStateHash, 0.0f)},
        {AnimType::LoadedLocomotionState, AnimData::State(LoadedLocomotionStateHash, 0.2f)},
        {AnimType::Throw, AnimData::Trigger(IsThrowHash)},
        {AnimType::ThrowAnyState, AnimData::Trigger(IsThrowAnyStateHash)},
        {AnimType::Catch, AnimData::Trigger(IsCatchHash)},
        {AnimType::ForceCatch, AnimData::Trigger(IsForceCatchHash)},
        {AnimType::MissCatch, AnimData::Trigger(IsMissCatchHash)},
        {AnimType::Tag, AnimData::Trigger(IsTagHash)},
        {AnimType::TagAbsorb, AnimData::Trigger(IsTagAbsorbHash)},
        {AnimType::TagInterrupt, AnimData::Trigger(IsTagInterruptHash)},
        {AnimType::TagAbsorbInterrupt, AnimData::Trigger(IsTagAbsorbInterruptHash)},
        {AnimType::Pitch, AnimData::Trigger(IsPitchHash)},
        {AnimType::Pickoff, AnimData::Trigger(IsPickoffHash)},
        {AnimType::CatcherGetUp, AnimData::Trigger(IsCatcherGetUp)},
        {AnimType::HardTurn, AnimData::Trigger(HardTurnHash)},
        {AnimType::WallCatch, AnimData::Trigger(IsWallCatchHash)},
        {AnimType::Barehand, AnimData::Trigger(IsBarehand)},
        {AnimType::FakeThrow, AnimData::Trigger(IsFakeThrow)},
        {AnimType::TankTurn, AnimData::Trigger(IsTankTurn)},
        {AnimType::KneelThrow, AnimData::Trigger(IsKneelThrowHash)},
        {AnimType::PitcherReact, AnimData::Trigger(HRSequenceReactHash)},
        {AnimType::FielderReact, AnimData::Trigger(FielderHRreactHash)},
        {AnimType::FlipThrow, AnimData::Trigger(IsFlipThrow)},
        {AnimType::ThrowCasual, AnimData::Trigger(IsThrowCasual)},
        {AnimType::ThrowSuperCasual, AnimData::Trigger(IsThrowSuperCasual)},
        {AnimType::ExitField, AnimData::Trigger(ExitFieldHash)},
    };
    const auto found = kAnimData.find(type);
    // Of the declared kinds only IsKneelingStateHash has no entry and ends here. A new kind needs
    // a row above, or its callers get null.
    if (found == kAnimData.end()) {
        engine::LogWarning("Failed to find defensive animation of type {}", type);
        return nullptr;
    }
    return &found->second;
}

// The type has no influence. The height's value is the index: 0 gives 0.22 and 1 gives 0.12. Any
// other value makes `at` throw std::out_of_range, so a new height needs a time of its own here.
float DefAnimHelper::GetPreTagAnimationTime(eTagType /*type*/, eTagHeight height) {
    static constexpr std::array kPreTagAnimationTimes = {MaxPreTagAnimationTime, 0.12f};
    return kPreTagAnimationTimes.at(static_cast<std::size_t>(height));
}

// The kinds in each pair are names for GetAnimData, not hashes, and must be looked up there before
// they can be played.
const std::map<int, std::array<DefAnimHelper::AnimType, 2>>& DefAnimHelper::signaturePitchingIdles() {
    return SignaturePlayers::Shipped().PitchingIdles();
}

}  // namespace game
