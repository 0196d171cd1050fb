/*
 * Turns orders such as run, steal, tag up or return into the runner's flags, target base and
 * current action. Most orders go through RunToBase, which sets the target and speed, and
 * RunToTarget, which installs the action with its finishing callback. Steals, doubles and
 * approaches install their own action instead. When a base is reached, DispatchBaseTouched moves
 * the current base forward and raises the events that scoring depends on. The rest covers pitches
 * that hit or brush the batter and the staged home run trot.
 */
#include "game/running/runner.h"

#include "engine/core/random.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/running/actions/approach_base.h"
#include "game/running/actions/run_actions.h"
#include "game/running/actions/veer_around_base.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/runner_dispatcher.h"
#include "game/running/runner_state_machine.h"
#include "game/running/states/runner_state_lead_off.h"
#include "game/running/types/run_down_context.h"
#include "game/running/types/running_constants.h"

namespace game {

namespace {

/// A dodge or a flinch starts this long before the ball arrives, and a dodge lasts as long after.
constexpr float kPreAvoidPitchAnimationTime = 0.1f;
constexpr float kPostAvoidPitchAnimationTime = 0.1f;
constexpr float kPreHitByPitchAnimationTime = 0.1f;

constexpr float kNoDoubterTrotHeading = 45.0f;
constexpr float kHomeRunTrotHeading = 65.0f;
constexpr float kTrotRunSpeedParameter = 0.5f;

// True only for a fast grounder or line drive whose likely catcher is the right fielder or the
// first or second baseman. With no best catcher the answer is false.
bool IsHardHitToTheRightSide(const BallGameModel& match) {
    const bool isHard = match.HitType() == eHitType::FastGroundBall || match.HitType() == eHitType::LineDrive;
    if (!isHard || !match.BestCatcher()) {
        return false;
    }
    const eDefensePosition position = match.BestCatcher()->DefensivePosition();
    return position == eDefensePosition::ke_RightField || position == eDefensePosition::ke_FirstBase ||
           position == eDefensePosition::ke_SecondBase;
}

}  // namespace

void Runner::BeginRunForward() {
    _statusFlags.ClearFlag(eStatusFlags::Tagging);
    ClearActionFlags();
    _statusFlags.SetFlag(eStatusFlags::Running);
    StartRun();
}

// Clearing the touching flag matters beyond this run: while it is set, DispatchBaseTouched ignores
// the next contact with a base.
void Runner::LeaveBase() {
    _isVeering = false;
    _isBatting = false;
    SetIsTouchingCurrentBase(false);
    _isStandingAtCurrentBase = false;
}

void Runner::ApplyRunDownPenalty() {
    const RunDownContext& runDown = *Match().RunDownContext();
    if (_changeDirectionCounter >= runDown.TurnsBeforeSpeedLoss()) {
        // The penalty grows with each call once enough turns are counted, up to the maximum. With
        // 0.1 per turn and a maximum of 0.25 it goes 0.1, 0.2, 0.25. The speed is taken from the
        // original value, so penalties do not compound: the last step leaves 75 percent.
        _runningSpeedPenalty =
            std::min(_runningSpeedPenalty + runDown.SpeedPenaltyPerTurn(), runDown.SpeedLossMaximum());
        _baserunningSpeed = (1.0f - _runningSpeedPenalty) * _originalBaseRunningSpeed;
    }
}

void Runner::RunToNextBase() {
    BeginRunForward();
    // Must come before the speed is read on the next step, or this run would still use the speed
    // from before the penalty.
    ApplyRunDownPenalty();
    RunToBase(*_nextBase, BaserunningSpeed(), eRunningMode::NextBase);
}

void Runner::RunDouble() {
    BeginRunForward();
    _runningMode = eRunningMode::NextBase;
    Base& finalBase = *GetBase(BaseTypeExtenstion::AddBases(CurrentBaseType(), 2));
    // The target is only the next base, while the action also knows the one after it. From first
    // base he targets second and veers on toward third.
    SetTargetBase(_nextBase);
    _isStandingAtCurrentBase = false;
    SetIsTouchingCurrentBase(false);
    SetCurrentAction(
        std::make_shared<VeerAroundBase>(*this, BaserunningSpeed(), *_nextBase, finalBase, Match().PlayLocation()));
}

void Runner::WalkToNextBase() {
    ClearActionFlags();
    _statusFlags.SetFlag(eStatusFlags::Walking);
    // Remembers the base he is entitled to; DispatchBaseTouched clears it when he touches that
    // base.
    _awardedBaseType = NextBaseType();
    RunToBase(*_nextBase, WalkSpeed(), eRunningMode::Walk);
}

void Runner::StealNextBase() {
    ClearActionFlags();
    _statusFlags.SetFlag(eStatusFlags::Running);
    LeaveBase();
    _runningMode = eRunningMode::NextBase;
    SetTargetBase(_nextBase);
    // The steal bypasses RunToBase, so neither a halfway target nor the speed floor to first
    // applies to it.
    const float speed = BaserunningSpeed() * Match().RunningConstants()->StealingSpeedFactor();
    SetCurrentAction(std::make_shared<StealBase>(*this, speed, engine::Bind(this, &Runner::CurrentAction_OnFinished)));
    // Raised after the target is set, because the event passes TargetBaseType along.
    Match().OnStealStarted.Raise(TargetBaseType(), this);
}

void Runner::TagForSacrificeFly() {
    ClearActionFlags();
    _statusFlags.SetFlag(eStatusFlags::Tagging);
    // The run goes to the base he started the play from, which may lie behind his current base.
    RunToBase(*_startBase, BaserunningSpeed(), eRunningMode::Tag);
}

// Changes flags only; whatever action is under way continues.
void Runner::WaitForCatch() {
    ClearActionFlags();
    _statusFlags.SetFlag(eStatusFlags::WaitingForCatch);
}

void Runner::ReturnToPreviousBase() {
    if (CurrentBaseType() > eBaseType::ke_FirstBase) {
        // The current base moves back one step before the return is ordered. A man whose current
        // base is second therefore runs to first.
        SetCurrentBase(GetBase(BaseTypeExtenstion::PreviousBase(CurrentBaseType())));
        ReturnToCurrentBase();
    }
}

void Runner::ReturnToCurrentBase() {
    // A step or dive back from a lead is tried first. A runner with a halfway target skips that
    // and takes the full run below.
    if (!HasHalfwayRunTarget() && TryReturnFromLeadOff()) {
        return;
    }
    ClearActionFlags();
    _statusFlags.SetFlag(eStatusFlags::ReturningToPreviousBase);
    _statusFlags.SetFlag(eStatusFlags::Running);
    ApplyRunDownPenalty();
    AnimatorBridge()->SetInt(OffAnimHelper::RundownHash, _changeDirectionCounter);
    RunToBase(*_currentBase, BaserunningSpeed(), eRunningMode::ReturningToPreviousBase);
    // Without a pickoff, a ball that has not touched the ground may still be caught, so he keeps
    // watching for the catch.
    if (!Match().PickOff() && !Match().HasBallTouchedGround) {
        _statusFlags.SetFlag(eStatusFlags::WaitingForCatch);
    }
}

// Picks one of three outcomes. A pickoff throw to his own base makes him slide back reaching with
// his hands; a man who holds his lead, or leads off during a pickoff to another base, steps back
// on his feet; in other cases false tells the caller to run him back.
bool Runner::TryReturnFromLeadOff() {
    const BallGameModel& match = Match();
    const bool isPickedOff =
        IsLeadingOff() && match.PickOff() &&
        match.GetFielder(eDefensePosition::ke_Pitcher)->ThrowLocation() == LocationOf(CurrentBaseType());
    if (isPickedOff) {
        _taggableForPickoff = true;
        SetLeadoffParams(0, engine::ToInt(eApproachUrgency::High));
        SetTargetBase(nullptr);
        ApproachBase(true, *_currentBase, false);
        _statusFlags.SetFlag(eStatusFlags::Sliding);
        return true;
    }

    // The step back is an animation of the lead-off: a man who has already run must run back.
    const bool holdsHisLead = !_isHalfwayRunning && IsAnimPlaying(OffAnimHelper::LeadoffIdleTagHash) &&
                              AnimatorBridge()->GetNextAnimatorStateInfo(0).fullPathHash == 0;
    // During a pickoff a man leading off steps back even if the idle animation is not playing;
    // otherwise he must be holding his lead.
    if (!holdsHisLead && !(match.PickOff() && IsLeadingOff())) {
        return false;
    }
    SetLeadoffParams(0, engine::ToInt(eApproachUrgency::Low));
    SetTargetBase(_currentBase);
    FaceDirection_XZ(GetBase(BaseTypeExtenstion::PreviousBase(CurrentBaseType()))->GetPosition() -
                     _currentBase->GetCenterOfBase());
    ApproachBase(true, *_currentBase, true);
    if (!match.HasBallTouchedGround) {
        _statusFlags.SetFlag(eStatusFlags::WaitingForCatch);
    }
    return true;
}

void Runner::RunToBase(Base& base, float speed, eRunningMode mode) {
    _statusFlags.ClearFlag(eStatusFlags::Sliding);
    // Compares the old target with the new base, so it has to run before SetTargetBase. Only a man
    // already running toward another base counts as changing direction.
    if (TargetBase() && TargetBaseType() != base.BaseType() && IsRunAnimPlaying() && IsRunning()) {
        _statusFlags.SetFlag(eStatusFlags::ChangingDirection);
    }
    SetTargetBase(&base);

    // The floor raises slow runners to first on hard hits to the right side and slows nobody. With
    // a floor of 8, a speed of 7 becomes 8, while 9 stays 9.
    const float speedFloor = Match().RunningConstants()->HitToRFSpeedFloorToFirst();
    isSpeedBoosted =
        base.BaseType() == eBaseType::ke_FirstBase && speed < speedFloor && IsHardHitToTheRightSide(Match());
    RunToTarget(base.RunnerPosition(), isSpeedBoosted ? speedFloor : speed, mode);
}

// When a halfway target is set, it replaces the position and speed passed in, and the runner waits
// for the catch on his way.
void Runner::RunToTarget(engine::Vec3 position, float speed, eRunningMode mode) {
    LeaveBase();
    _runningMode = mode;
    _isHalfwayRunning = HasHalfwayRunTarget();
    if (_isHalfwayRunning) {
        _statusFlags.SetFlag(eStatusFlags::WaitingForCatch);
        SetCurrentAction(std::make_shared<GoToHalfwayTarget>(*this));
        // Cleared only after the action has been created, so one halfway target serves one run.
        _halfwayRunTarget = HALFWAY_RUN_TARGET_INVALID;
    } else {
        // Only a walk gets the callback that also sets _isWalkCompleted.
        const auto onFinished =
            mode == eRunningMode::Walk ? &Runner::CurrentAction_OnFinishedWalking : &Runner::CurrentAction_OnFinished;
        // The game:: prefix is needed because inside Runner the plain name means the member
        // function, not the action class. The same goes for ApproachBase below.
        SetCurrentAction(std::make_shared<game::RunToBase>(*this, speed, Ground(position), Match().PlayLocation(),
                                                           engine::Bind(this, onFinished)));
    }
    StartRun();
}

void Runner::ApproachBase(bool pickoff, Base& base, bool useFeetForBaseTag) {
    _runningMode = eRunningMode::ApproachBase;
    // A veer around the base is closed properly before the approach replaces it.
    if (_currentAction && _currentAction->ActionType() == eActionType::VeerAroundBase) {
        CurrentActionCompleted();
    }
    // Chooses the joints that will tag the base, toes or fingers, before the approach action is
    // created.
    ApproachBaseSetTransforms(useFeetForBaseTag);
    SetCurrentAction(std::make_shared<game::ApproachBase>(*this, base, pickoff));
    _runnerController->OnApproachBase();
}

void Runner::ApproachBaseSetTransforms(bool useFeet) {
    _approachBaseTransforms = {useFeet ? _rightToeJoint : _rightFingersJoint,
                               useFeet ? _leftToeJoint : _leftFingersJoint};
}

void Runner::StayAtCurrentBase() {
    ClearActionFlags();
    SetTargetBase(nullptr);
    _remainingTimeToChangeDirection = 0.0f;
    _runningMode = eRunningMode::None;
    SetIdleBlendValue(kAtBaseIdleBlend);
    // A sliding runner gets no Idle event.
    if (!IsSliding()) {
        SendEvent(RunnerEventList::eEvents::Idle);
    }
}

void Runner::ForceLeadOff() {
    _runnerStateMachine->ChangeState<RunnerStateLeadOff>();
}

void Runner::ResetSteal() {
    if (_stealAttempt) {
        _stealAttempt = false;
        _isStealing = false;
    }
}

void Runner::SetLeadoffParams(int leadOff, int urgency) {
    AnimatorBridge()->SetInt(OffAnimHelper::LeadOffHash, leadOff);
    AnimatorBridge()->SetInt(OffAnimHelper::BaseUrgencyHash, urgency);
}

float Runner::GetRandomCasualWalkSpeed(float min, float max) {
    return engine::PlayRandom().Range(min, max);
}

// With an avoidTime of 2.0 the dodge runs from 1.9 to 2.1.
void Runner::AvoidPitch(float avoidTime, eAvoidPitchType avoidType) {
    _avoidPitchType = avoidType;
    _avoidPitchTime = avoidTime;
    _avoidPitchStartTime = avoidTime - kPreAvoidPitchAnimationTime;
    _avoidPitchEndTime = avoidTime + kPostAvoidPitchAnimationTime;
}

void Runner::HitByPitch(float contactTime) {
    _hitByPitchTime = contactTime;
    _hitByPitchStartTime = contactTime - kPreHitByPitchAnimationTime;
}

// The event names one batter, so a runner who is not that batter ignores it.
void Runner::OnPitchWillHitBatter(Player* batter, float contactTime) {
    if (batter == this) {
        HitByPitch(contactTime);
    }
}

void Runner::OnPitchWillBrushBatter(Player* batter, float avoidTime, bool passesOnRight) {
    if (batter == this) {
        // A right-handed batter dodges as Front when the ball passes on the left and as Behind
        // when it passes on the right; for a left-handed one it is the other way round.
        AvoidPitch(avoidTime, passesOnRight != _battingRightHanded ? eAvoidPitchType::Front : eAvoidPitchType::Behind);
    }
}

void Runner::CurrentAction_OnFinished() {
    // Logged before the action is completed, while CurrentActionName can still name it.
    framework::Log::ReleaseLog(
        "{0} is finished with action {1}", [this] { return ToString(); }, [this] { return CurrentActionName(); });
    CurrentActionCompleted();
}

void Runner::CurrentAction_OnFinishedWalking() {
    framework::Log::ReleaseLog(
        "{0} is finished with action {1}", [this] { return ToString(); }, [this] { return CurrentActionName(); });
    CurrentActionCompleted();
    _isWalkCompleted = true;
}

void Runner::CurrentAction_OnFinshedDugout() {
    framework::Log::ReleaseLog(
        "{0} is finished with action {1}", [this] { return ToString(); }, [this] { return CurrentActionName(); });
    // Moves him to Inactive, which takes him out of the batted-in and retired views.
    Match().RunnerDispatcher()->RemoveRunner(*this, eActiveState::Inactive);
    CurrentActionCompleted();
    Match().EndPlay(nullptr);
}

// Records the contact, moves the current base and then tells the listeners. With continueRun he
// goes straight on toward the next base and is not marked as touching this one.
void Runner::DispatchBaseTouched(Base& base, bool continueRun) {
    _halfwayCheckTriggered = false;
    if (!_isVeering) {
        _currentDecision = RunnerDecision::Think;
    }
    BallGameModel& match = Match();
    // A second contact with the same base is ignored, as is one on a dead ball unless the batter
    // was hit by the pitch. The halfway check and the decision above are reset even then.
    if (_isTouchingCurrentBase || (match.IsBallDead() && match.DeadBallType() != eDeadBallType::HitByPitch)) {
        return;
    }

    const eBaseType touched = base.BaseType();
    // Has to be compared before SetCurrentBase, which would make both sides equal.
    if (touched > CurrentBaseType()) {
        match.SetDidRunnerAdvance(true);
    }
    if (runDownCoverInfo) {
        // Cleared before the event goes out, so listeners no longer find cover information on him.
        runDownCoverInfo.reset();
        match.DispatchRunDownEnded(this);
    }
    SetCurrentBase(&base);
    if (continueRun) {
        SetTargetBase(_nextBase);
    }
    SetIsTouchingCurrentBase(!continueRun);
    if (match.SacrificeMode() && touched == StartBaseType()) {
        _taggedStartBaseAfterCatch = true;
    }
    if (touched == _awardedBaseType) {
        _awardedBaseType = eBaseType::ke_None;
    }

    // Only a base reached by running counts for the batter here. A base reached in Walk mode does
    // not raise the event.
    const bool hasRunThere = _runningMode == eRunningMode::ApproachBase || _runningMode == eRunningMode::NextBase;
    if (IsBatter() && hasRunThere && !match.IsBallDead()) {
        match.DispatchBatterReachedNewBase(touched);
    }
    // Raised last, when base, target and flags are up to date; the dispatcher's handler scores him
    // from here if the base is home.
    OnBaseTouched.Raise(this, &base);
}

void Runner::DispatchStandingAtCurrentBase() {
    _isStandingAtCurrentBase = true;
    OnStandingAtBase.Raise(this, _currentBase);
}

void Runner::PlayFirstHomeRunRun(std::function<void()> endFirstCut) {
    const BallGameModel& match = Match();
    SimulationManager::Instance()->SetPause(false);
    ClearActionFlags();
    // Ends the running action first, since he is about to be moved to first base directly.
    CurrentActionCompleted();
    _runningMode = eRunningMode::None;
    SetPosition(GetBase(eBaseType::ke_FirstBase)->GetPosition());
    SetRotation(match.IsNoDoubter() ? kNoDoubterTrotHeading : kHomeRunTrotHeading);

    game::AnimatorBridge& animator = *AnimatorBridge();
    animator.SetFloat(CommonAnimHelper::RunSpeedHash, kTrotRunSpeedParameter);
    PlayAnim(OffAnimHelper::AnimType::CasualLocomotionInstant);
    animator.SetTrigger(OffAnimHelper::HRVeerHash);
    animator.SetInt(OffAnimHelper::HRVeerIntHash,
                    AnimationConstants().GetHRVeerValue(engine::CosmeticRandom().Value()));
    animator.SetApplyRootMotion(true);

    // Unless the ball was a no-doubter, the first and third basemen are put at their positions for
    // a runner on base.
    if (!match.IsNoDoubter() && match.FielderCollection()) {
        for (const eDefensePosition position : {eDefensePosition::ke_FirstBase, eDefensePosition::ke_ThirdBase}) {
            match.GetFielder(position)->SetPosition(match.GetDefenseTransformWithRunnerOn(position).Position());
        }
    }
    EnableBat(false);
    StartRoutine(UpdatePlayFirstHomeRunRun(std::move(endFirstCut)));
}

void Runner::PlayRunnerToHomeBase(std::function<void()> endToHomeRun) {
    const Base& home = *GetBase(eBaseType::ke_HomePlate);
    SetPosition(GetBase(eBaseType::ke_ThirdBase)->GetPosition());
    SetTargetBase(&home);
    // Uses his new position, so he must already stand on third when the heading is computed.
    FaceDirection_XZ(home.GetPosition() - GetPosition());
    StartRoutine(UpdateRunnerToHomeBase(std::move(endToHomeRun)));
}

}  // namespace game
