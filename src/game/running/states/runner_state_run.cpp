/*
 * Moves a man who has to run, either by animation or by code. In chooses the opening: LeaveTheBox
 * for a batter on a ball that is not foul, StartOnThePaths for the rest. From then on one of three
 * modes carries him: an opening clip with root motion, casual locomotion towards a fixed target,
 * or MoveByCode, which steps him along his move direction. Execute tries the transitions first and
 * then checks the modes in that order, so a clip that ends hands him on within the same frame.
 * Turning round is a part of MoveByCode in which root motion takes over until enough of the clip
 * has played.
 */
#include "game/running/states/runner_state_run.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "framework/core/debug_ext.h"
#include "framework/core/log.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/facial_anim_helper.h"
#include "game/boot/records/global_data.h"
#include "game/fielding/base.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/shortcuts.h"
#include "game/match/scoring/at_bat.h"
#include "game/running/actions/runner_action.h"
#include "game/running/runner.h"
#include "utils/math/vector_tools.h"

namespace game {

namespace {

using OffAnim = OffAnimHelper::AnimType;

/// The share of the turning clip after which he runs again.
constexpr float kChangingDirectionProgressionDone = 0.64f;
constexpr float kCasualArrivalDistance = 0.1f;
// The distance of a target that only gives a direction; it lies far beyond kCasualArrivalDistance,
// so he does not arrive after a few steps.
constexpr float kFarAhead = 100.0f;
// This sets the speed of the animation alone; the steps of MoveByCode still use MovingSpeed.
constexpr float kHalfwayAnimationSpeed = 1.5f;
// In degrees about the up axis, for batters of either hand.
constexpr float kSwingToRunHeading = 45.0f;

/// Running-animation speeds, in metres a second, of the hit batter's walk and of the first steps out of the box.
constexpr float kHitBatterWalkSpeed = 0.55f;
constexpr float kOutOfTheBoxSpeed = 1.0f;

// Shares of the full running speed.
constexpr float kTrotPace = 0.55f;
constexpr float kBriskTrotPace = 0.75f;
constexpr float kWalkHomePace = 0.5f;
constexpr float kFoulPullUpPace = 0.6f;
// Speeds of the stroll after a foul.
constexpr float kSlowestStroll = 0.1f;
constexpr float kFastestStroll = 0.2f;

}  // namespace

ENGINE_TYPE(RunnerStateRun, RunnerState) {}

bool RunnerStateRun::In() {
    // These flags belong to one entry. _hasCompletedBattingToRunningTransition is left out on
    // purpose: the state can follow itself, and clearing it here would start the swing-to-run clip
    // again while home is still his current base.
    _casualLocomotion = false;
    _playingChangeDirectionAnim = false;
    _noDoubterHRAnim = false;
    _hitByPitchAnim = false;
    _overrunContinue = false;
    _casualLocomotionSpeedSet = false;
    _casualLocomotionTarget = engine::kZero;

    Runner& runner = *_runner;
    runner.SetIdleBlendValue(Runner::GetRandomNormalIdleBlend());
    runner.SetRunningAnimationSpeed(runner.MaxMovingSpeed());
    runner.SetLookAtParams(PlayerCommon::eLookAtParameters::RunnerRunning);
    if (runner.IsBatter() && !_hasCompletedBattingToRunningTransition &&
        runner.CurrentBaseType() == eBaseType::ke_HomePlate && !Match().IsBallFoul()) {
        LeaveTheBox();
        _hasCompletedBattingToRunningTransition = true;
    } else {
        StartOnThePaths();
    }
    // An order is answered at once, not a frame later when the state first steps: one that turns him round starts
    // the turn, and one that keeps him going carries him on through this frame.
    if (!IsRootMotionControlled() && !_casualLocomotion) {
        if (runner.IsChangingDirection() && runner.IsRunAnimPlaying() && !runner.IsBlocked()) {
            PlayChangingDirectionAnimation();
        } else if (_machine->GetLastState() == this && runner.CurrentAction()) {
            // This runs when the state has followed itself, as after a new order in mid-run. A man
            // coming from another state takes his first step in Execute.
            MoveByCode();
        }
    }
    Record(PlayReplay::PlayerActionType::Run);
    return false;
}

void RunnerStateRun::SetPace(float shareOfFullSpeed) const {
    // With a full speed of 8, a share of 0.55 gives 4.4.
    _runner->SetRunningAnimationSpeedDirect(shareOfFullSpeed * _runner->GetMaxUnscaledRunningSpeed());
}

void RunnerStateRun::UseSwingToRun(const SwingToRunConstants& left, const SwingToRunConstants& right) {
    _swingToRun = Match().CurrentAtBat()->BattingRightHanded() ? right : left;
    // Arms MatchBaseLine, which Execute calls until it has matched this clip once.
    _setMatchTargetForSwingToRun = false;
    _runner->AnimatorBridge()->SetApplyRootMotion(true);
}

void RunnerStateRun::LeaveTheBox() {
    Runner& runner = *_runner;
    const AtBat& atBat = *Match().CurrentAtBat();
    const AnimationConstants& clips = runner.AnimationConstants();
    // A free pass returns early and so does not get the SwingToRun flag set at the end.
    // _hitByPitchAnim or the Walking flag keeps him under root motion instead.
    if (atBat.Result() == AtBat::AtBatResult::HitByPitch || atBat.Result() == AtBat::AtBatResult::Walk) {
        StartFreePass(atBat.Result() == AtBat::AtBatResult::HitByPitch);
        return;
    }
    if (Match().IsNoDoubter()) {
        StartNoDoubter();
    } else if (runner.IsBunting()) {
        // No clip is started here for a bunt; only the constants, the root motion and the speed
        // are set.
        UseSwingToRun(clips.buntLeft, clips.buntRight);
        runner.SetRunningAnimationSpeedDirect(kOutOfTheBoxSpeed);
    } else if (!runner.IsSwingToRun()) {
        runner.SetRandomAnimParam(atBat.BattingRightHanded() ? "SwingToRuns.SwingToRun_Right"
                                                             : "SwingToRuns.SwingToRun_Left");
        runner.PlayAnim(OffAnim::SwingToRun);
        UseSwingToRun(clips.swingToRunLeft, clips.swingToRunRight);
        runner.SetRunningAnimationSpeedDirect(kOutOfTheBoxSpeed);
        // The clip itself tells when code may take over, through OnEnableRootMotion.
        _rootMotionSwitch.Add(runner.AnimationEventDispatcher()->OnEnableRootMotionAnimEvent, this,
                              &RunnerStateRun::OnEnableRootMotion);
    }
    runner.StatusFlags().SetFlag(Runner::eStatusFlags::SwingToRun);
}

void RunnerStateRun::StartFreePass(bool wasHit) {
    Runner& runner = *_runner;
    _hitByPitchAnim = wasHit;
    if (!wasHit) {
        runner.SetRandomAnimParam(Match().CurrentAtBat()->BattingRightHanded() ? "Walks.TakeWalk_Right"
                                                                               : "Walks.TakeWalk_Left");
        // Set for a walk and not for a hit batter, who is carried by _hitByPitchAnim until the
        // running clip plays.
        runner.StatusFlags().SetFlag(Runner::eStatusFlags::Walking);
    }
    runner.PlayAnim(wasHit ? OffAnim::HitByPitchWalk : OffAnim::Walk);
    UseSwingToRun(runner.AnimationConstants().walkLeft, runner.AnimationConstants().walkRight);
    if (wasHit) {
        runner.SetRunningAnimationSpeedDirect(kHitBatterWalkSpeed);
    } else {
        SetPace(kTrotPace);
    }
    // Not used until UpdateRootMotionControlled switches to casual locomotion.
    _casualLocomotionTarget = runner.NextBase()->RunnerPosition();
}

void RunnerStateRun::StartNoDoubter() {
    Runner& runner = *_runner;
    const AnimationConstants& clips = runner.AnimationConstants();
    // The index goes both to the animator and into this array, so the order here must match the
    // order of the animator's variants. Otherwise one clip would be matched with the constants of
    // another.
    const std::array rightHanded = {&clips.noDoubterRight, &clips.noDoubterRightExtra1, &clips.noDoubterRightExtra2,
                                    &clips.noDoubterRightExtra3};
    int variant = 0;
    if (Match().CurrentAtBat()->BattingRightHanded()) {
        variant = engine::PlayRandom().Range(0, static_cast<int>(rightHanded.size()));
        runner.AnimatorBridge()->SetInt(CommonAnimHelper::RandomHash, variant);
    } else {
        runner.SetRandomAnimParam("SwingNoDoubterHRs.SwingToHR_Left");
    }
    runner.PlayAnim(OffAnim::NoDoubterHR);
    // For a left-hander variant is still 0. The lookup is then valid, and its result is passed
    // over for noDoubterLeft.
    UseSwingToRun(clips.noDoubterLeft, *rightHanded.at(static_cast<std::size_t>(variant)));
    _noDoubterHRAnim = true;
    _casualLocomotionTarget = runner.NextBase()->RunnerPosition();
}

void RunnerStateRun::StartOnThePaths() {
    Runner& runner = *_runner;
    AnimatorBridge& animator = *runner.AnimatorBridge();
    // This comes first because the overrun clip is still carrying him. It is continued to the left
    // or right, and _overrunContinue holds MoveByCode back until he runs again.
    if (animator.GetCurrentAnimatorStateInfo(0).fullPathHash == OffAnimHelper::OverrunStateHash) {
        animator.SetApplyRootMotion(true);
        _overrunContinue = true;
        runner.PlayAnim(runner.OverrunContinueState() == Runner::eOverrunContinueState::Left
                            ? OffAnim::OverrunContinueL
                            : OffAnim::OverrunContinueR);
    } else if (runner.IsWalking()) {
        _casualLocomotionTarget = runner.NextBase()->RunnerPosition();
        _casualLocomotion = true;
        animator.SetApplyRootMotion(true);
        // The last leg has the fixed share 0.5; the others draw one between 0.55 and 0.75.
        SetPace(runner.NextBaseType() == eBaseType::ke_HomePlate
                    ? kWalkHomePace
                    : Runner::GetRandomCasualWalkSpeed(kTrotPace, kBriskTrotPace));
        runner.PlayAnim(OffAnim::CasualLocomotionInstant);
    } else if (Match().IsBallFoul()) {
        StartAfterFoul();
    } else if (runner.IsAnimStatePlaying(OffAnimHelper::ToLeadoffStateHash)) {
        // A next state other than 0 means that a blend is already under way, and then the instant
        // form is used.
        runner.PlayAnim(animator.GetNextAnimatorStateInfo(0).fullPathHash != 0 ? OffAnim::LocomotionStateInstant
                                                                               : OffAnim::LocomotionState);
    } else if (!runner.IsChangingDirection() && !runner.IsVeering() && !runner.IsApprochingBase() &&
               !runner.IsSwingToRun() && runner.CurrentAction()) {
        // He is turned here only if no turn, veer, approach or opening clip has a say in his
        // facing. The action is checked because its target is read.
        UpdateDirection(runner.ActionTarget3());
    }
}

void RunnerStateRun::StartAfterFoul() {
    Runner& runner = *_runner;
    if (runner.IsSwingToRun()) {
        // Out of the box the clip still has him. UpdateRootMotionControlled turns on casual
        // locomotion later, since the ball is foul.
        SetPace(kFoulPullUpPace);
    } else {
        _casualLocomotion = true;
    }
    runner.AnimatorBridge()->SetApplyRootMotion(true);
    if (runner.IsBatter()) {
        // Lets the next ball that is not foul send him through LeaveTheBox again.
        _hasCompletedBattingToRunningTransition = false;
    }

    // A batter who stands still does not count as at rest unless he touches his current base; for
    // the others no movement is enough.
    const bool isAtRest =
        (!runner.IsBatter() && runner.MovementManager().ActualMoveSpeed() <= 0.0f) || runner.IsTouchingCurrentBase();
    const bool isArriving = runner.IsApprochingBase() || runner.IsAnimPlaying(OffAnimHelper::OverrunTagHash) ||
                            runner.IsAnimPlaying(OffAnimHelper::ApproachBaseTagHash);
    if (isAtRest || isArriving) {
        _casualLocomotionTarget = runner.StartBase()->RunnerPosition();
        runner.PlayAnim(OffAnim::CasualLocomotionState);
    } else {
        // He eases up along the line that he was running.
        const Base* target = runner.TargetBase();
        // The point is fixed once. From (5, 0, 5), on a line from (0, 0, 0) to (20, 0, 20), it is
        // about (75.7, 0, 75.7), so he holds his line past the base. Without a target base he
        // heads for the next one.
        _casualLocomotionTarget =
            target == nullptr
                ? runner.NextBase()->RunnerPosition()
                : runner.GetPosition() + kFarAhead * engine::Normalized(target->GetCenterOfBase() -
                                                                        runner.CurrentBase()->GetCenterOfBase());
        runner.PlayAnim(OffAnim::StrikeOut);
    }
    runner.SetMovingSpeed(runner.WalkSpeed());
}

void RunnerStateRun::UpdateDirection(engine::Vec3 target) {
    // Besides facing him, this drops the mark of a turn in progress, but neither its root motion
    // nor the ChangingDirection flag. MoveByCode therefore faces him directly, and
    // StopDirectionChange is the way to end a turn in full.
    _playingChangeDirectionAnim = false;
    _runner->FaceDirection_XZ(target - _runner->GetPosition());
}

bool RunnerStateRun::Execute() {
    if (_machine->Try(eTransitions::ApproachBase)) {
        // Tells Out to leave the running speed alone, so that he does not drop to 0 on his way
        // into the approach.
        _approachBaseInterrupt = true;
        return true;
    }
    if (_machine->Try(eTransitions::Run | eTransitions::Idle | eTransitions::ReturnToDugout)) {
        return true;
    }

    Runner& runner = *_runner;
    // Turning is allowed again once nothing is left of the last turn: no order, no mark and no
    // clip with the turning tag. StopDirectionChange does not allow it itself, because the clip
    // may still be blending out.
    if (!runner.CanChangeDirection() && !runner.IsChangingDirection() && !_playingChangeDirectionAnim &&
        !runner.IsAnimPlaying(OffAnimHelper::ChangeDirectionTagHash)) {
        runner.SetRemainingTimeToChangeDirection(0.0f);
        runner.SetCanChangeDirection(true);
    }
    if (IsRootMotionControlled()) {
        UpdateRootMotionControlled();
    }
    if (_casualLocomotion) {
        UpdateCasualLocomotion();
    }
    if (!_setMatchTargetForSwingToRun && (runner.IsSwingToRun() || runner.IsWalking())) {
        MatchBaseLine();
    }
    // Asked afresh, since UpdateRootMotionControlled may have just released him. He then takes his
    // first coded step in this frame and does not stand still for one.
    if (!IsRootMotionControlled() && !_casualLocomotion) {
        MoveByCode();
    }
    return true;
}

bool RunnerStateRun::IsRootMotionControlled() const {
    // A batter's walk and a no-doubter stay in this group after their opening clip has ended, so
    // MoveByCode does not take them over; casual locomotion carries them home or to their base.
    return (_runner->IsWalking() && _runner->IsBatter()) || _runner->IsSwingToRun() || _noDoubterHRAnim ||
           _hitByPitchAnim || _overrunContinue;
}

void RunnerStateRun::UpdateRootMotionControlled() {
    // The opening clip is over when a running animation plays; until then nothing is changed.
    if (!_runner->IsRunAnimPlaying()) {
        return;
    }
    StopRootMotionControlled();
    if (_runner->IsWalking() || _noDoubterHRAnim || Match().IsBallFoul()) {
        // This must follow StopRootMotionControlled, which clears the flag and may have switched
        // root motion off.
        _casualLocomotion = true;
        _runner->AnimatorBridge()->SetApplyRootMotion(true);
    }
}

void RunnerStateRun::StopRootMotionControlled() {
    _runner->StatusFlags().ClearFlag(Runner::eStatusFlags::SwingToRun);
    // _noDoubterHRAnim is not cleared here, because the caller and UpdateCasualLocomotion still
    // ask for it.
    _hitByPitchAnim = false;
    _overrunContinue = false;
    _casualLocomotion = false;
    FacialAnimHelper::UpdateFacialMood(FacialAnimHelper::AnimType::Default, *_runner->AnimatorBridge());
    if (!_runner->IsWalking() || _noDoubterHRAnim) {
        _runner->AnimatorBridge()->SetApplyRootMotion(false);
    }
    _runner->ClearCurrentAnim();
}

void RunnerStateRun::OnEnableRootMotion(const engine::AnimationEvent& event) {
    // Events with another parameter are passed over and the handler stays; the first one with 0
    // ends the subscription.
    if (event.intParameter != 0) {
        return;
    }
    _rootMotionSwitch.End(_runner->AnimationEventDispatcher()->OnEnableRootMotionAnimEvent);
    // After a foul he goes on strolling by root motion. Otherwise clearing SwingToRun below lets
    // MoveByCode carry him, unless another mode still holds him.
    _runner->AnimatorBridge()->SetApplyRootMotion(Match().IsBallFoul());
    _runner->StatusFlags().ClearFlag(Runner::eStatusFlags::SwingToRun);
}

void RunnerStateRun::UpdateCasualLocomotion() {
    Runner& runner = *_runner;
    // The speed is set once, when the casual clip is really playing. A random stroll drawn anew in
    // each frame would make his pace flicker.
    if (!_casualLocomotionSpeedSet && runner.IsAnimStatePlaying(OffAnimHelper::CasualLocoStateHash)) {
        _casualLocomotionSpeedSet = true;
        if (Match().IsBallFoul()) {
            // The drawn value goes in as it is, not multiplied by the full speed as in SetPace.
            runner.SetRunningAnimationSpeedDirect(Runner::GetRandomCasualWalkSpeed(kSlowestStroll, kFastestStroll));
        } else if (_noDoubterHRAnim) {
            SetPace(kTrotPace);
        }
    }
    if (engine::Distance(runner.GetPosition(), _casualLocomotionTarget) < kCasualArrivalDistance) {
        runner.ForceIdle();
    } else {
        // Root motion moves him forward, so he is steered by being faced to the target in every
        // frame.
        UpdateDirection(_casualLocomotionTarget);
    }
}

void RunnerStateRun::MatchBaseLine() {
    const AnimatorBridge& animator = *_runner->AnimatorBridge();
    // The match waits until the blend is over and the run after the swing is the current state,
    // because its start and end times are shares of that clip.
    if (animator.GetNextAnimatorStateInfo(0).fullPathHash != 0 ||
        animator.GetCurrentAnimatorStateInfo(0).tagHash != OffAnimHelper::PostSwingRunTagHash) {
        return;
    }
    _setMatchTargetForSwingToRun = true;
    framework::Log::Error(_swingToRun.normalizedEndTime != 0.0f, "Cannot use normalizedEndTimeForAnim of 0!");
    framework::Log::Error(_swingToRun.endPosition != engine::kZero,
                          "Cannot use swingToRunEndPosition of Vector3.zero!");

    engine::Vec2 nearer(0.0f);
    engine::Vec2 further(0.0f);
    // The circle has the length of the clip's own movement as its radius, so a crossing with the
    // line from home to first is a point that the clip can reach. If he stands 3 off the line and
    // the clip covers 5, the crossings lie 4 to either side of the nearest point on it. Where the
    // segment holds both, the further one is taken.
    const unsigned crossings = utils::VectorTools::CircleLineSegmentIntersect(
        _runner->GetXZPosition(), _swingToRun.swingToRunRootMotionDistance,
        Match().GetBasePosition(eBaseType::ke_HomePlate), Match().GetBasePosition(eBaseType::ke_FirstBase), nearer,
        further);
    animator.Animator()->MatchTarget({.position = OnGround(crossings > 1 ? further : nearer),
                                      .rotation = engine::AngleAxis(kSwingToRunHeading, engine::kUp),
                                      .startTime = _swingToRun.normalizedStartTime,
                                      .endTime = _swingToRun.normalizedEndTime});
}

void RunnerStateRun::MoveByCode() {
    Runner& runner = *_runner;
    if (GlobalData::Instance()->CheckConfigDebugFlag() && runner.TargetBaseLocation() == eThrowLocation::ke_FirstBase) {
        // Where a runner bound for first begins an approach of middling urgency.
        const float approach = runner.AnimationConstants().ApproachBaseMedDistance();
        framework::DebugExt::DrawPoint(runner.ActionTarget3() - engine::Vec3(approach, 0.0f, 0.0f),
                                       framework::DebugExt::defaultPointSize, engine::kBlue);
    }
    if (runner.IsBlocked()) {
        if (_playingChangeDirectionAnim) {
            StopDirectionChange();
        }
        // Also drops a turn that was ordered but had not begun, so he does not start it when the
        // way is free.
        runner.StatusFlags().ClearFlag(Runner::eStatusFlags::ChangingDirection);
        runner.SetRunningAnimationSpeed(0.0f);
        return;
    }
    // The turn waits for a running animation; until then he goes on below in his move direction.
    if (!_playingChangeDirectionAnim && runner.IsChangingDirection() && runner.IsRunAnimPlaying()) {
        PlayChangingDirectionAnimation();
    }
    if (_playingChangeDirectionAnim) {
        UpdateChangingDirectionAnimation();
    }
    // Asked a second time because the update above may have just ended the turn, and then he runs
    // on in this frame.
    if (_playingChangeDirectionAnim) {
        return;
    }
    HandOverToRunning();

    const engine::Vec3 step = runner.MoveDirection() * runner.MovingSpeed() * _machine->DeltaTime();
    // The limit is the length of the step itself, so he makes the whole of it: at a speed of 8 and
    // a frame of 0.02 that is 0.16.
    runner.MoveToward(runner.GetPosition() + step, engine::Length(step));
    const bool goesHalfway =
        runner.CurrentAction() && runner.CurrentAction()->ActionType() == eActionType::GoToHalfwayTarget;
    runner.SetRunningAnimationSpeed(goesHalfway ? kHalfwayAnimationSpeed : runner.MovingSpeed());
    runner.FaceDirection_XZ(runner.MoveDirection());
    // Comes after the step, so the decision rests on his new position.
    if (runner.TargetBase() && runner.ShouldTriggerApproachBase()) {
        runner.ApproachBase(false, *runner.TargetBase(), true);
    }
}

void RunnerStateRun::HandOverToRunning() const {
    const int current = _runner->AnimatorBridge()->GetCurrentAnimatorStateInfo(0).tagHash;
    const int next = _runner->AnimatorBridge()->GetNextAnimatorStateInfo(0).tagHash;
    // Code is moving him, so a blend from running into an approach or overrun is broken off, and
    // so is one from an overrun back to running. Other cases need a new clip only if no running
    // animation plays.
    const bool fadesToApproach = current == OffAnimHelper::RunningStateTagHash &&
                                 (next == OffAnimHelper::ApproachBaseTagHash || next == OffAnimHelper::OverrunTagHash);
    if (fadesToApproach || (current == OffAnimHelper::OverrunTagHash && next == OffAnimHelper::RunningStateTagHash)) {
        _runner->PlayAnim(OffAnim::ApproachBaseInterrupt);
    } else if (!_runner->IsRunAnimPlaying()) {
        _runner->PlayAnim(OffAnim::LocomotionState);
    }
}

void RunnerStateRun::PlayChangingDirectionAnimation() {
    Runner& runner = *_runner;
    _playingChangeDirectionAnim = true;
    // The clip carries him through the turn; MoveByCode returns early while the mark is set.
    runner.AnimatorBridge()->SetApplyRootMotion(true);
    runner.SetCanChangeDirection(false);
    runner.PlayAnim(OffAnim::ChangeDirection);
    // A trigger still waiting from an approach could otherwise pull him out of the turn.
    runner.AnimatorBridge()->ResetTrigger(OffAnimHelper::IsApproachBaseHash);
    runner.SetChangeDirectionCounter(runner.ChangeDirectionCounter() + 1);
    runner.SetChangeDirectionStartPos(runner.GetXZPosition());
}

void RunnerStateRun::UpdateChangingDirectionAnimation() {
    const engine::AnimatorStateInfo state = _runner->AnimatorBridge()->GetCurrentAnimatorStateInfo(0);
    // During the blend into the turn the current state is still the old one, and its time would
    // say nothing about the turn.
    if (state.tagHash != OffAnimHelper::ChangeDirectionTagHash) {
        return;
    }
    if (state.normalizedTime >= kChangingDirectionProgressionDone) {
        StopDirectionChange();
    } else {
        // For a clip of 2 seconds at 0.14, 2 * (0.64 - 0.14) leaves 1 second.
        _runner->SetRemainingTimeToChangeDirection(state.length *
                                                   (kChangingDirectionProgressionDone - state.normalizedTime));
    }
}

void RunnerStateRun::StopDirectionChange() {
    // Without this MoveByCode would start the same turn again in the next frame.
    _runner->StatusFlags().ClearFlag(Runner::eStatusFlags::ChangingDirection);
    _playingChangeDirectionAnim = false;
    _runner->SetRemainingTimeToChangeDirection(0.0f);
    _runner->AnimatorBridge()->SetApplyRootMotion(false);
    _runner->ClearCurrentAnim();
}

void RunnerStateRun::Out() {
    Runner& runner = *_runner;
    // A man who was running when he was awarded a base comes straight back in, and must still be walking.
    if (_machine->GetNextState() != this) {
        runner.StatusFlags().ClearFlag(Runner::eStatusFlags::Walking);
    }
    _playingChangeDirectionAnim = false;
    runner.SetCanChangeDirection(true);
    if (!_approachBaseInterrupt) {
        runner.SetRunningAnimationSpeed(0.0f);
    }
    runner.AnimatorBridge()->ResetTrigger(OffAnimHelper::IsHitByPitchWalkHash);
    // In these cases his facing is left to the turn, slide, approach or batting. Any other man is
    // faced to the next base, if there is one.
    const bool keepsFacing = runner.IsChangingDirection() || runner.IsSliding() ||
                             runner.RunningMode() == Runner::eRunningMode::ApproachBase || runner.IsBatting() ||
                             runner.IsSwingToRun() || runner.IsBatter();
    if (!keepsFacing && runner.NextBase()) {
        UpdateDirection(runner.NextBase()->RunnerPosition());
    }
}

}  // namespace game
