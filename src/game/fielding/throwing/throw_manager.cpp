/*
 * Turns the throw held by the fielder's behaviour tree into animator parameters and starts the
 * matching clip. UpdateThrow fetches the data, lets a pick-off or an ordinary throw set its
 * parameters, and hands the chosen animation to Play. An ordinary throw's bearing is reduced to
 * one of five sectors, then signed for side and throwing hand. Play comes last because it may
 * still swap the clip for a kneeling or flip throw and overwrite the distance set before it.
 */
#include "game/fielding/throwing/throw_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/transition_conditions.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/fielder.h"
#include "game/fielding/outs/ball_arrival.h"
#include "game/fielding/outs/timing_cache.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_data.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/play_recorder.h"
#include "game/match/play_replay.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

namespace {
using AnimType = DefAnimHelper::AnimType;
// Negative on purpose of use: the animator gets -180 for straight behind, and tests on an angle's
// size have to negate this constant.
constexpr int kStraightBehind = -180;
// Neighbouring sectors share an edge and FindThrow takes the first match, so 22.5 belongs to
// Throw_0 and not to Throw_45. Together they cover 0 to 180 without a gap.
constexpr ThrowManager::ThrowAnimData kThrowAnims[] = {
    {"Throw_0", 0.0f, 22.5f, 0.0f},
    {"Throw_45", 22.5f, 67.5f, 45.0f},
    {"Throw_90", 67.5f, 112.5f, 90.0f},
    {"Throw_135", 112.5f, 157.5f, 135.0f},
    {"Throw_180", 157.5f, 180.0f, kStraightBehind},
};
}  // namespace

ThrowManager::ThrowManager(Fielder& fielder) : _fielder(&fielder) {}

// Expects an unsigned angle in degrees. A negative one, or one above 180, matches no sector and
// gives null.
const ThrowManager::ThrowAnimData* ThrowManager::FindThrow(float angleInDegrees) {
    const auto* found = std::ranges::find_if(kThrowAnims, [&](const ThrowAnimData& sector) {
        return angleInDegrees >= sector.MinAngle && angleInDegrees <= sector.MaxAngle;
    });
    return found != std::end(kThrowAnims) ? found : nullptr;
}

const ThrowManager::ThrowAnimData* ThrowManager::GetThrowData(const Fielder& fielder, engine::Vec2 throwTarget,
                                                              int& throwDirection,
                                                              std::optional<engine::Vec2> throwerPos) {
    // Both vectors are flattened first, so height plays no part. A given throwerPos replaces where
    // the fielder stands now, but his facing is still the current one.
    const float angle =
        engine::SignedAngle(Flat(fielder.GetTransform_Forward()),
                            OnGround(throwTarget - throwerPos.value_or(fielder.GetXZPosition())), engine::kUp);
    throwDirection = angle < 0.0f ? -1 : 1;
    // The side is already kept in throwDirection, so the sign can go. The clamp keeps a rounding
    // excess over 180 inside the last sector, as PrepareThrow counts on finding one.
    return FindThrow(std::min(std::abs(angle), 180.0f));
}

int ThrowManager::GetThrowAngle(const Fielder& fielder, int throwDirection, const ThrowAnimData& throwAnimData) {
    const int angle = static_cast<int>(throwAnimData.ActualAngle);
    // The sign is mirrored for a left-hander: the 45 sector with direction -1 gives -45 for a
    // right-hander and 45 for a left-hander. Straight behind stays -180 for both hands and both
    // sides.
    return angle == kStraightBehind ? angle : angle * (fielder.RightHanded() ? throwDirection : -throwDirection);
}

ConditionsList ThrowManager::GetTransitionConditionsValues(int runningSpeed, int throwDistance, int throwAngle) {
    return {ConditionsInfo("isThrow"),
            {"throwDistance", throwDistance},
            {"throwAngle", throwAngle},
            {"iRunningSpeed", runningSpeed},
            ConditionsInfo("isKneelThrow")};
}

void ThrowManager::UpdateThrow() {
    Fielder& fielder = *_fielder;
    // Sets the flag and tests its old value in one step. A second start is logged but still goes
    // ahead. Nothing in this class resets the flag, so that falls to its users.
    if (std::exchange(IsAnimStarted, true)) {
        framework::Log::Warning("ThrowManager.UpdateThrow anim already started! {0}", fielder.ToString());
    }
    _throwData = fielder.FielderBT()->GetThrowData();
    if (!_throwData) {
        framework::Log::Warning("ThrowManager.UpdateThrow _throwData is null! {0}", fielder.ToString());
        return;
    }
    // A man on the ground is not running, so speed, idle type and lean are zeroed before the
    // throw's clip starts.
    if (fielder.DivingState == Fielder::DivingType::DivingDown) {
        fielder.SetRunningAnimationSpeedDirect(0.0f);
        fielder.AnimatorBridge()->SetInt(DefAnimHelper::IdleIntTypeHash, 0);
        fielder.AnimatorBridge()->SetFloat(CommonAnimHelper::LeanHash, 0.0f);
    }
    const AnimType animation = _throwData->ThrowType == eThrowType::PickOff ? PreparePickOff() : PrepareThrow();
    fielder.SetIdleBlendValue(0.0f);
    fielder.AnimatorBridge()->SetApplyRootMotion(!fielder.IsColliding());
    // The clip has to start before the record below is written, since the record takes the name of
    // the current animation.
    Play(animation);
    // Every throw's clip, kneeling and flip throws included; a pick-off's is not noted.
    if (PlayRecorder* log = PlayRecorder::Active(); log != nullptr && _throwData->ThrowType != eThrowType::PickOff) {
        log->AddFielderRecord(fielder, PlayReplay::PlayerActionType::PlayingAnimation, -1,
                              {{PlayReplay::AnimationNameKey, fielder.GetCurrentAnimName()}});
    }
    fielder.FielderBT()->SetIsThrowComplete(false);
}

AnimType ThrowManager::PreparePickOff() {
    _fielder->SetPitchStarted(true);
    // Works on a copy, so the swap below changes what the animator is told and not the base the
    // throw goes to.
    eThrowLocation target = _throwData->ThrowLocation;
    if (target == eThrowLocation::ke_PitchOut) {
        return AnimType::Pitch;
    }
    // First and third trade places for a left-hander: his pick-off to first is sent to the
    // animator as third. Second base passes through unchanged.
    if (!_fielder->RightHanded() &&
        (target == eThrowLocation::ke_FirstBase || target == eThrowLocation::ke_ThirdBase)) {
        target = target == eThrowLocation::ke_FirstBase ? eThrowLocation::ke_ThirdBase : eThrowLocation::ke_FirstBase;
    }
    _fielder->AnimatorBridge()->SetInt(DefAnimHelper::PickoffTargetHash, engine::ToInt(target));
    return AnimType::Pickoff;
}

AnimType ThrowManager::PrepareThrow() {
    constexpr int kOverTheShoulder = 135;
    Fielder& fielder = *_fielder;
    AnimatorBridge& animator = *fielder.AnimatorBridge();
    int direction = 1;
    const ThrowAnimData& sector = *GetThrowData(fielder, _throwData->ThrowTarget, direction);
    int angle = GetThrowAngle(fielder, direction, sector);
    // While he is diving, the 135 clips give way to the 180 ones with the side kept: 135 becomes
    // 180, and -135 becomes -180.
    if (fielder.DivingState == Fielder::DivingType::DivingDown && std::abs(angle) == kOverTheShoulder) {
        angle = angle > 0 ? -kStraightBehind : kStraightBehind;
    }
    // Holds for 180 and -180 alike, so it also covers the diving case just above.
    if (std::abs(angle) == -kStraightBehind) {
        fielder.shouldFaceTargetAfter180Throw = true;
    }
    animator.SetInt(DefAnimHelper::ThrowDistanceHash, engine::ToInt(_throwData->ThrowDistanceType));
    animator.SetInt(DefAnimHelper::ThrowAngleHash, angle);
    if (_throwData->ThrowType != eThrowType::FakeThrow) {
        return AnimType::Throw;
    }
    // A slower fake leaves this parameter as it was.
    if (fielder.GetiRunningSpeed() >= AnimValue(eCatchRunSpeed::Run)) {
        animator.SetInt(DefAnimHelper::iRandomFakeThrow, engine::CosmeticRandom().Range(0, 2));
    }
    return AnimType::FakeThrow;
}

void ThrowManager::Play(AnimType animation) {
    Fielder& fielder = *_fielder;
    AnimatorBridge& animator = *fielder.AnimatorBridge();
    const bool isCarrying =
        animator.GetCurrentAnimatorStateInfo(0).fullPathHash == DefAnimHelper::LoadedLocomotionStateHash &&
        !animator.GetBool(DefAnimHelper::StoppingHash);
    // An upright man's real throw may cut into whatever is playing, unless he is already in the
    // loaded locomotion state and not stopping. Such a throw also ignores the kneel and flip flags
    // below.
    const bool interrupts =
        animation == AnimType::Throw && fielder.DivingState == Fielder::DivingType::Upright && !isCarrying;
    if (!interrupts && animator.GetBool(DefAnimHelper::bShouldKneel)) {
        PlayAtDistance(AnimType::KneelThrow, eThrowDistance::Short);
        return;
    }
    if (!interrupts && animator.GetBool(DefAnimHelper::bShouldFlipThrow)) {
        PlayAtDistance(AnimType::FlipThrow, eThrowDistance::Underhand);
        return;
    }
    const ThrowUrgency urgency = CheckSlowThrow();
    // Both flags are written on each pass through here, so the ease of an earlier throw does not
    // carry over.
    animator.SetBool(DefAnimHelper::IsThrowSuperCasual, urgency == ThrowUrgency::SuperCasual);
    animator.SetBool(DefAnimHelper::IsThrowCasual, urgency == ThrowUrgency::Casual);
    // A man getting up also takes the any-state clip, whatever animation was prepared.
    fielder.PlayAnim(interrupts || fielder.DivingState == Fielder::DivingType::GettingUp ? AnimType::ThrowAnyState
                                                                                         : animation);
}

// The throw data is shared, so its other holders see the new distance too. The animator is updated
// in the same step to keep the two in agreement.
void ThrowManager::PlayAtDistance(AnimType animation, eThrowDistance distance) {
    _throwData->ThrowDistanceType = distance;
    _fielder->AnimatorBridge()->SetInt(DefAnimHelper::ThrowDistanceHash, engine::ToInt(distance));
    _fielder->PlayAnim(animation);
}

ThrowManager::ThrowUrgency ThrowManager::CheckSlowThrow() const {
    const BallGameModel& match = _fielder->Match();
    // Men already out or home keep their places in the order; before two are out only a throw for the first of them
    // all may be eased.
    const auto runners = match.Baserunners().AllRunners();
    // Empty entries are skipped, and the first runner heading for the throw's base is the one
    // timed.
    const auto found = std::ranges::find_if(runners, [&](const engine::Ref<Baserunner>& candidate) {
        return candidate && candidate->TargetBaseLocation() == _throwData->ThrowLocation;
    });
    Baserunner* runner = found != runners.end() ? found->Get() : nullptr;
    if (runner == nullptr || !_throwData->ForcedOut ||
        (found != runners.begin() && match.Outs() != BallGameModel::kOutPerInningSide - 1)) {
        return ThrowUrgency::Urgent;
    }
    // The runner's time to the base less the ball's: a runner 3.0 seconds away against a ball 1.8
    // seconds away leaves 1.2 to spare. A negative result means the runner gets there first, and
    // stays urgent while the limits are not negative.
    const float slack = TimingCache::UpdateRunnerToBaseTime(
                            _fielder->Match(), *runner, OnGround(_throwData->ThrowTarget), runner->GetXZPosition()) -
                        BallArrival::GetTimeForBallToArriveAtBase(_fielder->Match(), runner->TargetBaseType());
    if (slack > Tuning(_fielder->Match()).SuperCasualThrowTime) {
        return ThrowUrgency::SuperCasual;
    }
    // Casual can be reached only while its limit lies below the super casual one tested first.
    return slack > Tuning(_fielder->Match()).CasualThrowTime ? ThrowUrgency::Casual : ThrowUrgency::Urgent;
}

}  // namespace game
