/*
 * Runs the movement part of a fielder's behaviour tree: its tasks decide whether he moves, hand
 * him to the navigation agent or the body, carry him along and keep his animator in step. What he
 * is asked to do is read from his FielderBT as a movement type, a target and speeds. SeekAction
 * follows the agent's path, while MoveAction steps along the tree's impulse. Both pass speed and
 * direction between the tree and the movement manager, so that either can take over from the
 * other. The shuffle step and the blend to a run keep their state on the fielder himself, where
 * later tasks and ticks find it.
 */
#include "game/fielding/trees/movement_tasks.h"

#include <algorithm>
#include <optional>

#include "engine/behaviour/basic_tasks.h"
#include "engine/behaviour/behaviour_task.h"
#include "engine/behaviour/navigation.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/animation/look_at/player_common.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_data.h"
#include "game/fielding/trees/control_tasks.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/input/input_utils.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/tuning/attribute_editor_context.h"

namespace game {

namespace {
// Replaces the tree's turning rate while he has a catch to make, so that turning hardly delays
// him.
constexpr float kChasingTurnDegreesPerSecond = 1000.0f;
// How far from the fielder SwitchAgent searches for a point of the navigation area to set the
// agent on.
constexpr float kFarthestWarp = 1024.0f;
/// The computer does not break into a run for less.
constexpr float kMinAIDestinationRadius = 5.0f;
}  // namespace

ENGINE_TYPE(ShouldMove, engine::ConditionalTask) {}

ENGINE_TYPE(ToggleController, engine::ActionTask) {
    ENGINE_FIELD(controllerType);
    ENGINE_FIELD(isEnable);
}

// Only the stopping distance is registered here. The previous target and its distance are working
// state that RefreshTarget fills in as he runs.
ENGINE_TYPE(SeekAction, engine::NavigationTask) {
    ENGINE_FIELD(distanceToStop);
}

ENGINE_TYPE(MoveAction, engine::ActionTask) {}

ENGINE_TYPE(RunAnimAction, engine::ActionTask) {}

ENGINE_TYPE(SetIsReadyToBlendToRun, engine::ActionTask) {
    ENGINE_FIELD(setValue);
}

ENGINE_TYPE(ShouldBlendToRun, engine::ConditionalTask) {}

ENGINE_TYPE(BlendToRunAction, engine::ActionTask) {}

ENGINE_TYPE(CanShuffleStep, engine::ConditionalTask) {}

ENGINE_TYPE(ChangeShuffleStepMoveTarget, engine::ActionTask) {}

ENGINE_TYPE(ResetMovementManager, engine::ActionTask) {}

engine::TaskStatus ShouldMove::OnUpdate() {
    if (Match().IsNoDoubter()) {
        return engine::TaskStatus::Failure;
    }
    FielderBT& tree = *_fielder->FielderBT();
    // With no request, or while he may not move, the post-pitch idle clip decides the result:
    // Running holds the tree at this condition until the clip is over, and Failure then lets it go
    // elsewhere.
    if (tree.MovementType() == eMovementType::None || !_fielder->CanMove()) {
        return _fielder->IsAnimPlaying(DefAnimHelper::PostPitchIdleTagHash) ? engine::TaskStatus::Running
                                                                            : engine::TaskStatus::Failure;
    }
    // A stick request is of no use once the AI variable is set. It is cleared here, so the next
    // tick starts without it.
    if (tree.MovementType() == eMovementType::UserInput && tree.GetAIVariable()) {
        tree.ResetMovement();
        return engine::TaskStatus::Failure;
    }
    return engine::TaskStatus::Success;
}

void ToggleController::OnAwake() {
    AbstractFielderAction::OnAwake();
    characterController = GetComponent<engine::CharacterBody>();
}

engine::TaskStatus ToggleController::OnUpdate() {
    // Type None turns both the agent and the body on, whatever isEnable says. Otherwise isEnable
    // applies to the named controller and the other one gets the opposite: User with true gives
    // agent off and body on, and User with false gives agent on and body off.
    const eControllerType type = controllerType.Value();
    const bool enable = isEnable.Value();
    // Mostly the agent is as it should be already, and is left alone without a call.
    if (const bool enableAgent = type == eControllerType::None || enable != (type == eControllerType::User);
        enableAgent != _fielder->NavMeshAgent()->IsEnabled()) {
        SwitchAgent(enableAgent);
    }

    const bool enableBody = type == eControllerType::None || enable != (type == eControllerType::Ai);
    if (enableBody != characterController->IsEnabled()) {
        // The movement values go to the manager before the body is switched, and only when the
        // switch really changes something.
        _fielder->SendMovementValuesToMovementManager();
        characterController->SetEnabled(enableBody);
    }
    return engine::TaskStatus::Success;
}

void ToggleController::OnReset() {
    controllerType = eControllerType::None;
    isEnable = false;
}

void ToggleController::SwitchAgent(bool enable) {
    engine::NavigationAgent& agent = *_fielder->NavMeshAgent();
    // The tree receives the current movement values before the agent changes state, so the pace he
    // had is not lost in the handover.
    _fielder->SendMovementValuesToBehaviorTree();
    if (enable) {
        // The body may have carried him off the navigation area, so the agent is warped to the
        // nearest point on it before it is enabled. If none lies within range, it is enabled
        // without a warp.
        if (const auto point = engine::NavigationArea::NearestPoint(_fielder->GetPosition(), kFarthestWarp)) {
            agent.Warp(*point);
        }
    }
    agent.SetEnabled(enable);
}

void AbstractFielderNavMeshAgentMovement::OnAwake() {
    NavigationTask::OnAwake();
    _fielder = GetComponent<Fielder>();
}

void AbstractFielderNavMeshAgentMovement::OnStart() {
    // The speeds are refreshed before the base class starts, so that it does not begin with those
    // of an earlier run.
    ResetMovement();
    NavigationTask::OnStart();
}

void AbstractFielderNavMeshAgentMovement::ResetMovement() {
    const FielderBT& tree = *_fielder->FielderBT();
    speed.Set(tree.GetTargetMovingSpeed());
    navMeshAgent->SetAcceleration(tree.GetAcceleration());
    angularSpeed.Set(_fielder->HasCatches() ? kChasingTurnDegreesPerSecond : tree.GetAngularSpeed());
}

// Only a fixed position or a followed transform is work for the agent. Stick input and None are
// not.
bool SeekAction::HasRequest() const {
    const eMovementType type = _fielder->FielderBT()->MovementType();
    return type == eMovementType::Position || type == eMovementType::Transform;
}

void SeekAction::OnStart() {
    if (_fielder->homeRunReactionPlayed) {
        return;
    }
    // Without a request he is brought to a halt, and the base class is not started at all.
    if (!HasRequest()) {
        EndMovement();
        return;
    }
    AbstractFielderNavMeshAgentMovement::OnStart();
    if (_fielder->IsRunAnimPlaying()) {
        // The agent moves him from here on, and root motion from the run clip would add a second
        // displacement on top.
        _fielder->AnimatorBridge()->SetApplyRootMotion(false);
    }
}

engine::TaskStatus SeekAction::OnUpdate() {
    if (_fielder->homeRunReactionPlayed) {
        return engine::TaskStatus::Failure;
    }
    // Off the navigation area there is no path to follow, so he is halted before the remaining
    // distance is asked for.
    if (!navMeshAgent->IsOnArea()) {
        EndMovement();
        return engine::TaskStatus::Failure;
    }
    // The target comes first, since the remaining distance below must be measured to the newest
    // destination.
    RefreshTarget();
    const float remaining = navMeshAgent->RemainingDistance();
    if (remaining < arriveDistance.Value()) {
        EndMovement();
        return engine::TaskStatus::Success;
    }

    FielderBT& tree = *_fielder->FielderBT();
    // The agent's real velocity is written to the tree first, because the next call passes the
    // movement values on to the manager.
    tree.SetCurrentMoveSpeed(engine::Length(navMeshAgent->Velocity()));
    tree.SetCurrentMoveDirection(navMeshAgent->Velocity());
    _fielder->SendMovementValuesToMovementManager();
    // The stopping clip is cued only on trips that began farther out than the stopping distance.
    // With 0.5, a trip of 10 cues it once less than 0.5 remains, while a trip of 0.3 never does.
    if (targetDistance > distanceToStop.Value() && remaining < distanceToStop.Value()) {
        _fielder->SetAnimatorBool(DefAnimHelper::StoppingHash, true);
        tree.SetStartStopping(true);
    }
    return engine::TaskStatus::Success;
}

void SeekAction::OnEnd() {
    // Ends the movement only if the request has gone. While one stands, the agent keeps running
    // between ticks, as the task succeeds and ends in each of them.
    if (navMeshAgent->IsEnabled() && !HasRequest()) {
        EndMovement();
    }
}

void SeekAction::OnReset() {
    NavigationTask::OnReset();
    arriveDistance = 0.1f;
    // A reset can come before OnAwake has found the fielder, so the reference is tested first.
    if (_fielder) {
        _fielder->AnimatorBridge()->SetFloat(DefAnimHelper::AngleHash, 0.0f);
    }
}

// Gives the agent a new path only when the destination has moved on the ground or the path is
// gone. A change of height alone is ignored, and without a destination the old path stays.
void SeekAction::RefreshTarget() {
    const std::optional<engine::Vec3> destination = _fielder->GetAIDestinationPosition();
    if (!destination ||
        (navMeshAgent->HasPath() && engine::Approximately(Ground(*destination), Ground(prevPosition)))) {
        return;
    }

    const engine::Vec3 offset = Flat(*destination - _fielder->GetPosition());
    // Measured once per new target, not per tick: OnUpdate compares it with the stopping distance
    // to tell long trips from short ones.
    targetDistance = engine::Length(offset);
    ResetMovement();
    prevPosition = *destination;
    if (!_fielder->HasBall() && !_fielder->IsMoving()) {
        _fielder->SetRunningAnimationSpeedDirect(0.0f);
    }
    // A shuffling fielder keeps his own facing. Within the arrival distance the offset is too
    // short to give a useful direction.
    if (!_fielder->GetShuffleStep() && targetDistance >= arriveDistance.Value()) {
        _fielder->FaceDirection_XZ(offset);
    }
    navMeshAgent->SetDestination(*destination);
    if (IsAboutToBeThrownTo()) {
        // Keeps his pace but points it straight at the new target, so that the receiver of a throw
        // does not swing wide in a curve.
        navMeshAgent->SetVelocity(engine::Normalized(offset) * engine::Length(navMeshAgent->Velocity()));
    }
    navMeshAgent->SetStopped(false);
}

bool SeekAction::IsAboutToBeThrownTo() const {
    const Fielder* owner = Ball(_fielder->Match()).Owner();
    return owner != nullptr && owner->IsThrowing() &&
           owner->FielderBT()->GetThrowData()->Receiver.Get() == _fielder.Get();
}

void SeekAction::EndMovement() {
    // Clears the motion in the fielder, the tree, the manager and the animator together. The tree
    // is zeroed before its values are sent on, or the manager would receive the old speed.
    _fielder->Stop();
    FielderBT& tree = *_fielder->FielderBT();
    tree.SetCurrentMoveSpeed(0.0f);
    tree.SetCurrentMoveDirection(engine::kZero);
    tree.SetTurnTime(0.0f);
    _fielder->SendMovementValuesToMovementManager();
    _fielder->SetRunningAnimationSpeed(0.0f);
    _fielder->AnimatorBridge()->SetFloat(DefAnimHelper::AngleHash, 0.0f);
}

engine::TaskStatus MoveAction::OnUpdate() {
    Fielder& fielder = *_fielder;
    if (!fielder.HasBall() && !fielder.IsRunAnimPlaying()) {
        fielder.PlayAnim(DefAnimHelper::AnimType::LocomotionStateInstant);
    }
    fielder.AnimatorBridge()->SetApplyRootMotion(false);
    fielder.AnimatorBridge()->SetFloat(DefAnimHelper::AngleHash, 0.0f);

    float speed = fielder.MovingSpeed();
    if (fielder.IsFocused()) {
        // The stick can slow the focused fielder but not speed him up: a moving speed of 6 with an
        // input speed of 4 gives 4, and with an input speed of 9 it stays 6.
        speed = std::min(speed, fielder.FielderController()->InputSpeed());
    }
    const engine::Vec3 direction = engine::Normalized(fielder.FielderBT()->GetImpulse());
    fielder.SetMovingSpeed(speed);
    MovementManager& movement = fielder.MovementManager();
    movement.SetMoveSpeed(speed);
    movement.SetMoveDirection(direction);
    movement.UpdateMovement(Tuning(fielder.Match()), SimulationManager::Instance()->DeltaTime(), false);
    // The step may have changed his height, so the position is flattened before the values go back
    // to the tree.
    fielder.SetPosition(Flat(fielder.GetPosition()));
    fielder.SendMovementValuesToBehaviorTree();

    fielder.SetAnimatorBool(DefAnimHelper::StoppingHash, speed == 0.0f);
    // A speed without a direction still counts as moving for a focused fielder who has no ball.
    // With the ball in hand he needs both.
    return SuccessIf(speed != 0.0f && (direction != engine::kZero || (fielder.IsFocused() && !fielder.HasBall())));
}

void RunAnimAction::OnStart() {
    Fielder& fielder = *_fielder;
    if (fielder.homeRunReactionPlayed) {
        return;
    }
    fielder.SetLookAtParams(PlayerCommon::eLookAtParameters::FielderRunning);
    fielder.SetAnimatorBool(DefAnimHelper::StoppingHash, false);
    fielder.SetAnimatorBool(DefAnimHelper::ForceIdle, false);
    if (!fielder.HasBall() && !fielder.IsAnimStatePlaying(DefAnimHelper::LocomotionStateHash) &&
        !fielder.IsInFlyballMotion()) {
        fielder.PlayAnim(DefAnimHelper::AnimType::LocomotionState);
    }
    if (fielder.IsRunAnimPlaying()) {
        fielder.AnimatorBridge()->SetApplyRootMotion(false);
    }
}

engine::TaskStatus RunAnimAction::OnUpdate() {
    if (_fielder->homeRunReactionPlayed) {
        return engine::TaskStatus::Success;
    }
    if (_fielder->IsInFlyballMotion()) {
        AnimateShuffleStep(_fielder->ActualMoveSpeed());
    } else {
        _fielder->SetRunningAnimationSpeed(_fielder->ActualMoveSpeed());
    }
    _fielder->FielderBT()->SetNeedToUpdateIdleTime(true);
    return engine::TaskStatus::Success;
}

void RunAnimAction::AnimateShuffleStep(float speed) {
    Fielder& fielder = *_fielder;
    // He is turned first, because the direction below is expressed in his own axes and depends on
    // his facing.
    fielder.FaceShuffleStepDirection();
    if (speed != 0.0f) {
        fielder.SetAnimatorBool(DefAnimHelper::StoppingHash, false);
        fielder.SetAnimatorBool(DefAnimHelper::ForceIdle, false);
    } else {
        fielder.SetAnimatorBool(DefAnimHelper::StoppingHash, true);
        fielder.SetAnimatorBool(DefAnimHelper::ToReadyHash, false);
        fielder.AnimatorBridge()->SetInt(DefAnimHelper::IdleIntTypeHash, engine::CosmeticRandom().Range(0, 2));
    }
    const engine::Vec2 direction =
        engine::Normalized(Ground(fielder.GetNode().InverseTransformDirection(Flat(fielder.MoveDirection()))));
    // The animator gets a local direction scaled by the share of top shuffle speed: at 1.5 of a
    // maximum of 3, its length is 0.5.
    fielder.UpdateShuffleStepAnimation(direction * speed / Match().AttributeContext()->ShuffleStepMaxMoveSpeed());
}

engine::TaskStatus SetIsReadyToBlendToRun::OnUpdate() {
    // False is stored at any speed. True, asked for while he moves, leaves the earlier value as it
    // was.
    if (!setValue || _fielder->ActualMoveSpeed() == 0.0f) {
        _fielder->isReadyToBlendToRun = setValue;
    }
    return engine::TaskStatus::Success;
}

engine::TaskStatus ShouldBlendToRun::OnUpdate() {
    if (!Tuning(Match()).BlendToRunEnabled() || !_fielder->isReadyToBlendToRun ||
        _fielder->FielderBT()->MovementType() == eMovementType::None) {
        return engine::TaskStatus::Failure;
    }
    // A blend already under way goes on however near the target is, and a user's fielder needs no
    // minimum distance. Only a fresh start by the computer is measured below, where 5 passes and
    // 4.9 fails.
    if (_fielder->isContinuingBlendToRun() || !_fielder->IsAIControlled()) {
        return engine::TaskStatus::Success;
    }
    const std::optional<engine::Vec3> destination = _fielder->GetAIDestinationPosition();
    return SuccessIf(destination &&
                     engine::Distance(Ground(*destination), _fielder->GetXZPosition()) >= kMinAIDestinationRadius);
}

void BlendToRunAction::OnStart() {
    const engine::Vec3 direction = _fielder->GetDesiredWorldMoveDirection();
    const float angle = engine::SignedAngle(_fielder->GetTransform_Forward(), direction, engine::kUp);
    // The first start sets the blend up. Later starts only steer the one in progress towards the
    // new direction.
    if (_fielder->isContinuingBlendToRun()) {
        _fielder->UpdateBlendToRun(direction, angle);
    } else {
        _fielder->InitBlendToRun(direction, angle);
    }
}

engine::TaskStatus BlendToRunAction::OnUpdate() {
    if (_fielder->IsAnimPlaying(DefAnimHelper::LocomotionStateHash)) {
        framework::Log::Error("Detected locomotion state while trying to BlendToRun. This should not happen!");
        return engine::TaskStatus::Failure;
    }
    _fielder->BlendToRun();
    return engine::TaskStatus::Success;
}

engine::TaskStatus CanShuffleStep::OnUpdate() {
    if (!IsUsersHighBall()) {
        return engine::TaskStatus::Failure;
    }
    const bool shuffles = IsSettled();
    // The answer is kept on the fielder, where IsSettled reads it in the next tick and SeekAction
    // consults it before turning him.
    _fielder->SetShuffleStep(shuffles);
    return SuccessIf(shuffles);
}

bool CanShuffleStep::IsUsersHighBall() const {
    // Asked of every fielder in every frame of a play, and most have no catch, which is known without the ball.
    if (!_fielder->HasCatches()) {
        return false;
    }
    const VozazeziTrajectory* path = BallPath(Match());
    if (path == nullptr || !Ball(Match()).IsHit() || _fielder->IsAIControlled() ||
        Match().BestCatcher().Get() != _fielder.Get()) {
        return false;
    }
    // Index 0 is the first leg of the flight, so only a ball that reaches the fence before it
    // bounces is ruled out.
    const bool leavesOnTheFly = path->TerminateOutside() && path->GetSubTrajectoryIndex(path->FirstFenceTime()) == 0;
    return !leavesOnTheFly && path->GetMaxHeight() >= Tuning(Match()).ShuffleStep().TrajectoryMinHeight;
}

bool CanShuffleStep::IsSettled() const {
    const ShuffleStepInfo& shuffle = Tuning(Match()).ShuffleStep();
    const CatchDetails* details = _fielder->GetBestFlyballCatchDetails();
    if (details == nullptr || !_fielder->IsInCircle(details->FielderPosition, shuffle.Radius)) {
        return false;
    }
    // The time limit applies only to starting. If 1.0 second is required and 0.8 is left, he may
    // not begin, but one who is already shuffling may go on.
    if (!_fielder->GetShuffleStep() && details->AnimTriggerTime - PlayTime() < shuffle.UserTimeBeforeCatch) {
        return false;
    }
    const float stick = engine::Length(InputUtils::GetInputDirection(_fielder->FielderController()->DeviceId(), true));
    // The threshold is a percentage: 20 allows a stick length up to 0.2. Readings above 1 are
    // capped, so a threshold of 100 accepts any stick.
    return AtMost(std::min(stick, 1.0f), shuffle.StickInclinationThreshold / 100.0f);
}

engine::TaskStatus ChangeShuffleStepMoveTarget::OnUpdate() {
    FielderBT& tree = *_fielder->FielderBT();
    // A zero vector stands for no planned destination, so nothing is requested then.
    if (tree.MovementType() == eMovementType::None && tree.GetAimForShuffleStepDestination() != engine::kZero) {
        _fielder->SetShuffleStep(true);
        tree.SetTargetMovingSpeed(Match().AttributeContext()->ShuffleStepMaxMoveSpeed());
        tree.SetMovementToPosition(tree.GetAimForShuffleStepDestination());
    }
    return engine::TaskStatus::Failure;
}

void ResetMovementManager::OnStart() {
    // Idle is set before the values are sent, so the manager takes over the state of rest.
    _fielder->SetIdle();
    _fielder->SendMovementValuesToMovementManager();
}

}  // namespace game
