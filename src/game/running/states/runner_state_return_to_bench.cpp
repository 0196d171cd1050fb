/*
 * Walks a man off the field with one of three openings: a strikeout clip, a casual walk or the
 * walk of a runner put out. In picks the opening from the at-bat and the reason for his return,
 * then leaves the movement to root motion. Execute lets a strikeout clip pass into the casual
 * walk, turns him by degrees towards his goal and marks him as on the bench when he is near it.
 * The goal is shared state: UpdateDirection may replace the dugout with a point behind the plate,
 * and In loads the dugout afresh. A separate timer takes back the close-play flag of a run that
 * has scored.
 */
#include "game/running/states/runner_state_return_to_bench.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/fielding/shortcuts.h"
#include "game/match/scoring/at_bat.h"
#include "game/running/runner.h"
#include "game/running/types/running_constants.h"

namespace game {

namespace {

constexpr float kBenchReachedDistance = 0.5f;
/// From this share of the swing on, the walk-off starts from the follow-through.
constexpr float kLateStrikeoutSwingTime = 0.34f;
constexpr float kSlowestWalkOff = 0.55f;
constexpr float kFastestWalkOff = 0.75f;
/// He goes round behind the plate rather than through the men on base.
constexpr engine::Vec3 kBehindThePlate{0.0f, 0.0f, -6.0f};

// The batter does not count: home plate is not asked about.
bool IsAnybodyOnBase(const BallGameModel& match) {
    return match.IsRunnerAtLocation(eBaseType::ke_FirstBase) || match.IsRunnerAtLocation(eBaseType::ke_SecondBase) ||
           match.IsRunnerAtLocation(eBaseType::ke_ThirdBase);
}

}  // namespace

ENGINE_TYPE(RunnerStateReturnToBench, RunnerState) {
    ENGINE_FIELD(multiplier);
}

bool RunnerStateReturnToBench::In() {
    const BallGameModel& match = Match();
    _dugOutPosition = match.Dugouts(_runner->TeamSide());
    // An empty oldDirection makes the next UpdateDirection start a new turn from the way he faces
    // then.
    oldDirection.reset();
    _strikeOutAnim =
        _runner->IsBatter() && match.CurrentAtBat()->Result() == AtBat::AtBatResult::StrikeOut && !match.IsBallFoul();
    // While the strikeout clip plays this stays false, so that UpdateCasualWalkAnim touches
    // neither his speed nor his facing. Execute swaps the two flags when the casual walk begins.
    _casualWalkAnim = !_strikeOutAnim;
    if (_strikeOutAnim) {
        StartStrikeOutWalk();
    } else if (_runner->ReturnToDugoutReason() != Runner::eReturnToDugoutReason::Out) {
        StartCasualWalk();
    } else {
        StartRunnerOutWalk();
    }
    _runner->AnimatorBridge()->SetApplyRootMotion(true);
    return false;
}

float RunnerStateReturnToBench::DugoutSide() const {
    // The y of the cross product is a.z * b.x - a.x * b.z, taken about the world origin and not
    // about his facing. A man at the origin with a dugout at (10, 0, -5) gives 1 * 10 - 1 * (-5) =
    // 15. Without the added (1, 0, 1) he would get zero there for every dugout.
    return engine::Cross(_runner->GetPosition() + engine::Vec3(1.0f, 0.0f, 1.0f), _dugOutPosition).y;
}

void RunnerStateReturnToBench::StartStrikeOutWalk() {
    AnimatorBridge& animator = *_runner->AnimatorBridge();
    // The side is relative to the batter's hand: a positive DugoutSide gives 1 for a right-hander
    // and 0 for a left-hander, and otherwise the reverse.
    const int side = (DugoutSide() > 0.0f) == Match().CurrentAtBat()->BattingRightHanded() ? 1 : 0;
    animator.SetInt(OffAnimHelper::OutCountHash, Match().Outs());
    animator.SetInt(OffAnimHelper::DugOutSideHash, side);
    // This has to be read before PlayAnim below, while the swing may still be the playing state.
    const bool hasSwung = _runner->IsAnimStatePlaying(OffAnimHelper::SwingStateHash);
    if (hasSwung && animator.GetCurrentAnimatorStateInfo(0).normalizedTime > kLateStrikeoutSwingTime) {
        animator.SetTrigger(OffAnimHelper::LateStrikeoutHash);
    }
    // A swinging third out with side 1 gives "StrikeOut.Batter_SwingingStrikeOut_3rd_Dugout1"; a
    // called strike earlier in the inning with side 0 gives "StrikeOut.Batter_StrikeOut_Dugout0".
    // The names must match the keys of the animation data.
    _runner->SetRandomAnimParam(fmt::format("StrikeOut.Batter_{}StrikeOut{}_Dugout{}", hasSwung ? "Swinging" : "",
                                            Match().IsHalfInningOver() ? "_3rd" : "", side),
                                true);
    _runner->PlayAnim(OffAnimHelper::AnimType::StrikeOut);
    _runner->SetMovingSpeed(_runner->WalkSpeed());
}

void RunnerStateReturnToBench::DrawWalkSpeed() {
    _casualWalkSpeed = Runner::GetRandomCasualWalkSpeed(kSlowestWalkOff, kFastestWalkOff);
    _runner->SetRunningAnimationSpeedDirect(_casualWalkSpeed * _runner->GetMaxUnscaledRunningSpeed());
}

void RunnerStateReturnToBench::StartCasualWalk() {
    if (!_runner->IsAnimStatePlaying(OffAnimHelper::CasualLocoStateHash)) {
        _runner->PlayAnim(OffAnimHelper::AnimType::CasualLocomotionState);
    }
    DrawWalkSpeed();
    UpdateDirection();
    if (Match().ClosePlayRunHasScored()) {
        _timeForSafeAtHomeCounter = 0.0f;
    }
}

void RunnerStateReturnToBench::StartRunnerOutWalk() {
    const eBaseType base = _runner->TargetBaseType();
    // At home plate the sign is read the other way round. At first base a man on any base forces
    // the side to 1, wherever the dugout lies.
    const bool side = base == eBaseType::ke_HomePlate
                          ? DugoutSide() < 0.0f
                          : DugoutSide() > 0.0f || (base == eBaseType::ke_FirstBase && IsAnybodyOnBase(Match()));
    AnimatorBridge& animator = *_runner->AnimatorBridge();
    animator.SetInt(OffAnimHelper::DugOutSideHash, side ? 1 : 0);
    animator.SetInt(OffAnimHelper::BaseIntHash, engine::ToInt(base) + 1);
    if (side && base != eBaseType::ke_HomePlate) {
        animator.SetInt(CommonAnimHelper::RandomHash, engine::PlayRandom().Range(0, 2));
    }
    _runner->PlayAnim(OffAnimHelper::AnimType::RunnerOut);
    if (_runner->MovingSpeed() != 0.0f) {
        DrawWalkSpeed();
    } else {
        // He stands for now. _casualWalkSpeed keeps its earlier value, and UpdateCasualWalkAnim
        // applies that when the casual walk starts.
        _runner->SetRunningAnimationSpeedDirect(0.0f);
    }
}

void RunnerStateReturnToBench::UpdateDirection() {
    // The new goal stays until the next In, so the arrival check in Execute measures to it as
    // well.
    if (DugoutSide() <= 0.0f && IsAnybodyOnBase(Match())) {
        _dugOutPosition = kBehindThePlate;
    }
    if (!oldDirection) {
        oldDirection = _runner->GetTransform_Forward();
        turnTime = 0.0f;
    }
    // The old forward has length 1 and the way to the goal is usually much longer, so most of the
    // turn comes early. From (0, 0, 1) towards (20, 0, 0), a turnTime of 0.1 gives (2, 0, 0.9),
    // already about 66 degrees round. With a multiplier of 0.5, turnTime gets to 0.1 after 0.2
    // seconds.
    _runner->FaceDirection_XZ(engine::Lerp(*oldDirection, _dugOutPosition - _runner->GetPosition(), turnTime));
    turnTime += engine::Time::Delta() * multiplier;
}

bool RunnerStateReturnToBench::Execute() {
    if (_machine->ExecuteTransitions()) {
        return true;
    }
    Runner& runner = *_runner;
    if (_strikeOutAnim && runner.IsAnimStatePlaying(OffAnimHelper::CasualLocoStateHash)) {
        _strikeOutAnim = false;
        _casualWalkAnim = true;
    }
    if (_casualWalkAnim) {
        UpdateCasualWalkAnim();
    }
    UpdateClosePlayTimer();

    // A walk-off that ends in the run on the spot carries him no further by itself.
    if (runner.AnimatorBridge()->GetCurrentAnimatorStateInfo(0).fullPathHash == OffAnimHelper::LocomotionStateHash &&
        runner.AnimatorBridge()->GetNextAnimatorStateInfo(0).fullPathHash == 0) {
        UpdateDirection();
        runner.SetRunningAnimationSpeed(runner.WalkSpeed());
        runner.MoveToward(_dugOutPosition, runner.WalkSpeed() * _machine->DeltaTime());
    }
    // Height is left out of both points, so a dugout above or below the field does not keep him
    // from arriving.
    if (engine::Distance(runner.GetXZPosition(), Ground(_dugOutPosition)) <= kBenchReachedDistance) {
        runner.SetIsOnBench(true);
    }
    return true;
}

void RunnerStateReturnToBench::UpdateCasualWalkAnim() {
    if (_runner->IsAnimStatePlaying(OffAnimHelper::CasualLocoStateHash)) {
        _runner->SetRunningAnimationSpeedDirect(_casualWalkSpeed * _runner->GetMaxUnscaledRunningSpeed());
        UpdateDirection();
    }
}

void RunnerStateReturnToBench::UpdateClosePlayTimer() {
    // The timer is empty unless StartCasualWalk found a close-play run scored.
    if (!_timeForSafeAtHomeCounter) {
        return;
    }
    *_timeForSafeAtHomeCounter += _machine->DeltaTime();
    if (*_timeForSafeAtHomeCounter >= Match().RunningConstants()->SafeAtHomeCallTimeAllowed()) {
        Match().SetClosePlayRunHasScored(false);
        _timeForSafeAtHomeCounter.reset();
    }
}

void RunnerStateReturnToBench::Out() {
    _timeForSafeAtHomeCounter.reset();
    _runner->SetRunningAnimationSpeed(0.0f);
    _runner->AnimatorBridge()->SetApplyRootMotion(false);
}

}  // namespace game
