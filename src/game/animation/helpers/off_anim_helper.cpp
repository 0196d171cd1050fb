/*
 * Turns requests for batter and runner animations into AnimData, which holds either a state with
 * its blend time or a trigger. Fixed requests come from a table keyed by AnimType, while stances,
 * bunts and check swings pick one of three states by the batter's height. A signature stance is
 * looked up by player id instead. Nothing here touches an animator; the caller has to play the
 * result.
 */
#include "game/animation/helpers/off_anim_helper.h"

#include <array>

#include "engine/core/log.h"
#include "game/animation/signature/signature_players.h"

namespace game {
namespace {

constexpr float kStanceBlendSeconds = 0.3f;
constexpr float kExtremeStanceBlendSeconds = 0.4f;
// Practically a cut: at 60 frames a second one frame lasts about 0.017 s, longer than the whole
// blend.
constexpr float kBuntBlendSeconds = 0.01f;

/// No state for a height that is none of the three.
int StateByHeight(eBattingHeight height, const std::array<int, 3>& highMiddleLow) {
    // The height's value is the index, so the arrays must run tall, middle, low. The unsigned cast
    // turns a negative value into a huge one, so a single comparison rejects both ends: 1 picks
    // the middle state, while 3 or -1 gives 0.
    const auto index = static_cast<std::size_t>(height);
    return index < highMiddleLow.size() ? highMiddleLow[index] : 0;
}

}  // namespace

const AnimData* OffAnimHelper::GetAnimData(AnimType type) {
    // Initialized once, on the first call. Types may share a state and differ in blend:
    // LocomotionState takes 0.2 to reach the runner locomotion, LocomotionStateInstant takes 0.
    static const std::map<AnimType, AnimData> kAnimData = {
        {AnimType::IdleState, AnimData::State(LocomotionStateHash, 0.2f)},
        {AnimType::LocomotionState, AnimData::State(LocomotionStateHash, 0.2f)},
        {AnimType::LocomotionStateInstant, AnimData::State(LocomotionStateHash, 0.0f)},
        {AnimType::CasualLocomotionState, AnimData::State(CasualLocoStateHash, 0.2f)},
        {AnimType::CasualLocomotionInstant, AnimData::State(CasualLocoStateHash, 0.0f)},
        {AnimType::SwingState, AnimData::State(SwingStateHash, 0.015f)},
        {AnimType::SwingStateFromIdle, AnimData::State(SwingStateHash, 0.015f)},
        {AnimType::LoadSwingState, AnimData::State(LoadedStateHash, 0.3f)},
        {AnimType::AtBaseIdleState, AnimData::State(AtBaseIdleStateHash, 0.0f)},
        {AnimType::LeadoffIdleState, AnimData::State(LeadoffIdleStateHash, 0.0f)},
        {AnimType::Cheer, AnimData::Trigger(CheerHomeHash)},
        {AnimType::Slide, AnimData::Trigger(IsSlideHash)},
        {AnimType::ChangeDirection, AnimData::Trigger(IsChangeDirectionHash)},
        {AnimType::LoadSwing, AnimData::Trigger(IsLoadSwingHash)},
        {AnimType::LoadToIdle, AnimData::Trigger(IsLoadToIdleHash)},
        {AnimType::SwingToRun, AnimData::Trigger(IsSwingToRunHash)},
        {AnimType::HitByPitch, AnimData::Trigger(IsHitByPitchHash)},
        {AnimType::HitByPitchWalk, AnimData::Trigger(IsHitByPitchWalkHash)},
        {AnimType::ExitBunt, AnimData::Trigger(IsExitBuntHash)},
        {AnimType::Walk, AnimData::Trigger(IsWalkHash)},
        {AnimType::NoDoubterHR, AnimData::Trigger(IsNoDoubterHRHash)},
        {AnimType::StrikeOut, AnimData::Trigger(IsStrikeOutHash)},
        {AnimType::ApproachBase, AnimData::Trigger(IsApproachBaseHash)},
        {AnimType::OverrunContinueL, AnimData::Trigger(IsOverrunContinueL)},
        {AnimType::OverrunContinueR, AnimData::Trigger(IsOverrunContinueR)},
        {AnimType::RunnerOut, AnimData::Trigger(RunnerOutHash)},
        {AnimType::ApproachBaseInterrupt, AnimData::Trigger(IsApproachBaseInterrupt)},
    };
    const auto found = kAnimData.find(type);
    // The table is never changed after it is built, so the pointer stays valid until the program
    // exits.
    return found == kAnimData.end() ? nullptr : &found->second;
}

// The player id matters for Signature only. An unknown stance is logged and gives a default
// AnimData, whereas an unknown height is not logged and gives state 0 with the stance's blend.
AnimData OffAnimHelper::GetBattingIdleData(eBattingHeight height, eBattingStance stance, int playerID) {
    switch (stance) {
        case eBattingStance::Closed:
            return AnimData::State(
                StateByHeight(height, {BattingStandTallClosedStateHash, BattingStandMidClosedStateHash,
                                       BattingStandLowClosedStateHash}),
                kStanceBlendSeconds);
        case eBattingStance::Squared:
            return AnimData::State(
                StateByHeight(height, {BattingStandTallStateHash, BattingStandMidStateHash, BattingStandLowStateHash}),
                kStanceBlendSeconds);
        case eBattingStance::Open:
            return AnimData::State(StateByHeight(height, {BattingStandTallOpenStateHash, BattingStandMidOpenStateHash,
                                                          BattingStandLowOpenStateHash}),
                                   kStanceBlendSeconds);
        case eBattingStance::ExtremeOpen:
            return AnimData::State(
                StateByHeight(height, {BattingStandExtremeOpenStateHash, BattingStandExtremeOpenMidStateHash,
                                       BattingStandExtremeOpenLowStateHash}),
                kExtremeStanceBlendSeconds);
        case eBattingStance::Signature:
            // The recursion is one level deep, since Squared does not lead back here. Without this
            // check, at() would throw for a player who is not in the map.
            if (!signatureBattingIdles().contains(playerID)) {
                return GetBattingIdleData(height, eBattingStance::Squared, playerID);
            }
            // A listed player has one state, whatever the height passed in.
            return AnimData::State(signatureBattingIdles().at(playerID), kStanceBlendSeconds);
        default:
            engine::LogError("Unhandled eBattingStance.{}", stance);
            return {};
    }
}

AnimData OffAnimHelper::GetBuntData(eBattingHeight height) {
    return AnimData::State(StateByHeight(height, {TallToBuntStateHash, MidToBuntStateHash, LowToBuntStateHash}),
                           kBuntBlendSeconds);
}

// The zero blend makes the check swing cut in at once, where the bunt still has its very short
// blend.
AnimData OffAnimHelper::GetCheckSwingData(eBattingHeight height) {
    return AnimData::State(
        StateByHeight(height, {CheckSwingTallStateHash, CheckSwingMidStateHash, CheckSwingLowStateHash}), 0.0f);
}

const std::map<int, int>& OffAnimHelper::signatureBattingIdles() {
    return SignaturePlayers::Shipped().BattingIdles();
}

}  // namespace game
