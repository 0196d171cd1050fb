/*
 * Moves a fielder and tells how near the fence is. The behaviour tree holds the speed he should
 * reach, while his actual speed and direction go through SetMovementValuesInMMAndBT to the
 * animator, the movement manager and then the tree. A start into a run goes through
 * InitBlendToRun, then BlendToRun, which advances the shared `_blend` frame by frame until
 * ClearBlendToRun wipes it. The fence queries read feelers that may be null, which counts as
 * touching nothing, and the collision handlers take the speed out of his body.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/animation/animator_state_info.h"
#include "engine/behaviour/navigation.h"
#include "engine/core/math.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "framework/core/log.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_constants.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/fielding/catching/catch_zone.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/dispatch/fielder_action.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/feeler_collider.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/control_tasks.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/input/input_utils.h"
#include "game/match/presentation.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"
#include "utils/misc/constants.h"

namespace game {

// How a fielder moves, and how he feels for the wall.
namespace {
/// The navigation agent's level for stepping round others at a fair cost.
constexpr int kMediumQualityAvoidance = 2;

bool Touches(const FeelerCollider* feeler) {
    return feeler != nullptr && feeler->Colliding();
}

/// The animator's hash of a blend clip's name, worked out once for the whole run.
int RunBlendHash(const std::string& clipName) {
    static std::unordered_map<std::string, int> runBlendStringToHash;
    const auto found = runBlendStringToHash.find(clipName);
    if (found != runBlendStringToHash.end()) {
        return found->second;
    }
    return runBlendStringToHash.emplace(clipName, game::AnimatorBridge::StringToHash(clipName)).first->second;
}
}  // namespace

float Fielder::MovingSpeed() const {
    return _fielderBT->GetTargetMovingSpeed();
}

void Fielder::SetMovingSpeed(float value) {
    _fielderBT->SetTargetMovingSpeed(value);
}

// Gives 0 before the tree exists; MoveDirection and the target speed need the tree to be there.
float Fielder::ActualMoveSpeed() const {
    return _fielderBT ? _fielderBT->GetCurrentMoveSpeed() : 0.0f;
}

engine::Vec3 Fielder::MoveDirection() const {
    return _fielderBT->GetCurrentMoveDirection();
}

bool Fielder::IsMoving() const {
    return ActualMoveSpeed() > kTolerance;
}

bool Fielder::IsInMovingAction() const {
    if (CurrentAction() == nullptr || IsCatching() || IsPitching()) {
        return false;
    }
    const eActionType type = CurrentAction()->ActionType();
    return type != eActionType::ThrowBall && type != eActionType::Idle && type != eActionType::CatchPitch;
}

float Fielder::Acceleration() const {
    return Tuning(Match()).FielderRunAcceleration();
}

engine::Vec2 Fielder::Acceleration2D() const {
    return engine::Normalized(Ground(MovementManager().MoveDirection())) * Acceleration();
}

engine::Vec2 Fielder::ActualVelocity() const {
    return engine::Normalized(Ground(MovementManager().MoveDirection())) * MovementManager().ActualMoveSpeed();
}

float Fielder::GetMaxUnscaledRunningSpeed() const {
    return Match().AttributeContext()->FielderRunAnimMaxUnscaled();
}

float Fielder::AnimRunSpeedToMaxMoveSpeed(eCatchRunSpeed moveSpeed) const {
    switch (moveSpeed) {
        case eCatchRunSpeed::Walk:
            return AnimationConstants().RunSpeedWalkMax();
        case eCatchRunSpeed::Jog:
            return AnimationConstants().RunSpeedJogMax();
        case eCatchRunSpeed::Run:
            return MaxMovingSpeed();
        default:
            return 0.0f;
    }
}

// Two factors scale his own speed, and a third joins them for a catch backup when the user is not
// the AI. Speed 6 with factors 1.1 and 0.9 gives 5.94; a backup factor of 0.5 makes that 2.97.
float Fielder::GetFieldingSpeed(bool isCatchBackup) const {
    const float speed = _fieldingSpeed * Tuning(Match()).GlobalFieldingSpeedFactor() *
                        Match().GetAiDifficultyValue(eDifficultyConstantType::eGlobalAiFieldingSpeedFactor);
    return isCatchBackup && !_fielderController->UserIsAI()
               ? speed * Tuning(Match()).UserCatchBackupFieldingSpeedFactor()
               : speed;
}

float Fielder::GetRunTimeToPosition(engine::Vec2 position) const {
    return engine::Distance(GetXZPosition(), position) / MaxMovingSpeed();
}

engine::Vec2 Fielder::GetPlayerToBall(const VozazeziTrajectory& /*trajectory*/, const CatchZone& catchZone, float time,
                                      float timeOffset) const {
    // The ball is placed along a constant horizontal velocity from the zone's start. With
    // StartTime 3, time 2 and timeOffset 0.5 the bracket is 0.5, so the ball is that much travel
    // short of StartPosition; after StartTime the bracket is negative and the ball lies beyond it.
    const engine::Vec2 ball =
        catchZone.StartPosition - catchZone.HorizontalVelocity * (catchZone.StartTime - time - timeOffset);
    return ball - GetXZPosition();
}

// `speed` must not be 0. Leaving at play time 10 with 12 to go at speed 6 gives 12.
float Fielder::TimeAtDestination(engine::Vec3 origin, float speed, engine::Vec3 destination) {
    return PlayTime() + engine::Distance(origin, destination) / speed;
}

void Fielder::MoveToward(const engine::Vec3& target, float maxDistance) {
    _characterController->Move(GetMoveDisplacement(target, maxDistance));
}

void Fielder::SetFielderVeer(float runningSpeed) {
    SetVeer(runningSpeed, GetDesiredWorldMoveDirection(), !ThrowsRightHanded());
}

// Root motion goes on so that the clip itself carries him through the turn; InitBlendToRun
// switches it off again. The angle is set before the trigger so that it is in place when the turn
// starts.
void Fielder::PlayHardTurn(float angle) {
    AnimatorBridge()->SetApplyRootMotion(true);
    AnimatorBridge()->SetFloat(DefAnimHelper::TurnAngleHash, angle);
    AnimatorBridge()->SetTrigger(DefAnimHelper::HardTurnHash);
}

// A followed node is read anew at each call, so the answer moves with it. Other movement types, or
// a followed node that is null, give no value.
std::optional<engine::Vec3> Fielder::GetAIDestinationPosition() const {
    if (_fielderBT->MovementType() == eMovementType::Position) {
        return _fielderBT->GetMovementTargetPos();
    }
    const engine::Node* followed =
        _fielderBT->MovementType() == eMovementType::Transform ? _fielderBT->GetMovementTargetObj() : nullptr;
    return followed != nullptr ? std::optional(followed->Position()) : std::nullopt;
}

// The AI heads for its destination, while a user's input is converted through the main camera and
// so is relative to his view. Flat drops the height in both cases.
engine::Vec3 Fielder::GetDesiredWorldMoveDirection() const {
    if (IsAIControlled()) {
        return Flat(GetAIDestinationPosition().value_or(engine::kZero) - GetPosition());
    }
    return Flat(InputUtils::InputDirectionToWorldDirection(
        InputUtils::GetInputDirection(_fielderController->DeviceId()), *Presentation::MainCamera()));
}

// The animator gets the speed as a fraction of the unscaled maximum, 6 of 8 giving 0.75, and also
// as a speed class. The manager must be updated before the tree, because
// SendMovementValuesToBehaviorTree copies from the manager.
void Fielder::SetMovementValuesInMMAndBT(engine::Vec3 newFacingDirection, float newSpeed) {
    AnimatorBridge()->SetFloat(CommonAnimHelper::RunSpeedHash, newSpeed / GetMaxUnscaledRunningSpeed());
    AnimatorBridge()->SetInt(CommonAnimHelper::iRunningSpeedHash,
                             AnimValue(eCatchRunSpeedExt::MoveSpeedToEnumSpeed(newSpeed)));
    MovementManager().UpdateActualValues(newFacingDirection, newSpeed);
    SendMovementValuesToBehaviorTree();
}

void Fielder::SendMovementValuesToBehaviorTree() {
    _fielderBT->SetCurrentMoveDirection(MovementManager().MoveDirection());
    _fielderBT->SetCurrentMoveSpeed(MovementManager().ActualMoveSpeed());
}

void Fielder::SendMovementValuesToMovementManager() {
    MovementManager().UpdateActualValues(MoveDirection(), ActualMoveSpeed());
}

// Root motion goes off because BlendToRun sets position and facing itself, and the stopping flag
// is lowered so that an earlier stop does not carry over into the run.
void Fielder::InitBlendToRun(engine::Vec3 worldMoveDirection, float turnAngle) {
    _finalBlendToRunFacingDirection = worldMoveDirection;
    AnimatorBridge()->SetFloat(DefAnimHelper::TurnAngleHash, turnAngle);
    AnimatorBridge()->SetApplyRootMotion(false);
    SetAnimatorBool(DefAnimHelper::StoppingHash, false);
}

void Fielder::UpdateBlendToRun(engine::Vec3 worldMoveDirection, float turnAngle) {
    _finalBlendToRunFacingDirection = worldMoveDirection;
    AnimatorBridge()->SetFloat(DefAnimHelper::TurnAngleHash, turnAngle);
    _finalBlendToRunSpeed = BlendToRunTargetSpeed();
    // A target speed of 0 calls the run off, as when a user lets go of the input. He keeps his
    // present facing, and with no time remaining a blend under way finishes at the next
    // BlendToRun.
    if (_finalBlendToRunSpeed == 0.0f) {
        SetAnimatorBool(DefAnimHelper::StoppingHash, true);
        _finalBlendToRunFacingDirection = GetTransform_Forward();
        _blend.timeRemaining = 0.0f;
    }
}

float Fielder::BlendToRunTargetSpeed() const {
    return IsAIControlled() ? MaxMovingSpeed()
                            : _fielderController->InputSpeed() * MaxMovingSpeed() / GetMaxUnscaledRunningSpeed();
}

// Starts the blend once the animator's layer 0 is in a state tagged for it. Until then it returns
// false and BlendToRun tries again at its next call.
bool Fielder::BeginBlendToRun() {
    const engine::AnimatorStateInfo state = AnimatorBridge()->GetCurrentAnimatorStateInfo(0);
    if (state.tagHash != DefAnimHelper::BlendToRunTagHash) {
        return false;
    }
    if (const std::optional<float> blendTime = GetBlendToRunBlendTime(state)) {
        _blend.totalTime = *blendTime;
        // The current frame is already counted; the floor at 0 lets a blend shorter than one frame
        // finish within this same BlendToRun call.
        _blend.timeRemaining = std::max(*blendTime - engine::Time::Delta(), 0.0f);
    } else {
        framework::Log::Error(
            "Could not find blendTime in DB file for state with hash {0}, try rebuilding the "
            "PlayerController_Defense_RH_DB file.",
            state.tagHash);
    }
    _blend.initialFacing = GetTransform_Forward();
    _blend.isContinuing = true;
    _finalBlendToRunSpeed = BlendToRunTargetSpeed();
    return true;
}

// Call it once a frame, since each step takes Time::Delta off the remaining time. It waits for the
// animator state, then turns him and speeds him up, and at the end sets the final values and
// clears the blend.
void Fielder::BlendToRun() {
    _blend.ranThisFrame = true;
    if (!_blend.isContinuing && !BeginBlendToRun()) {
        return;
    }
    // The exact comparison works because std::max clamps the remaining time to 0. It has to come
    // before the division by totalTime, which a blend time of 0 would otherwise reach.
    if (_blend.timeRemaining == 0.0f) {
        SetMovementValuesInMMAndBT(_finalBlendToRunFacingDirection, _finalBlendToRunSpeed);
        ClearBlendToRun();
        return;
    }

    // With a total of 0.5 and 0.4 remaining, progress is 0.2, so a turn of 90 degrees has come 18
    // degrees.
    const float progress = engine::Clamp01(1.0f - _blend.timeRemaining / _blend.totalTime);
    float angle = engine::SignedAngle(_blend.initialFacing, _finalBlendToRunFacingDirection, engine::kUp);
    // A turn through his back keeps its sense.
    if (_blend.previousAngle && std::abs(angle) >= 90.0f &&
        engine::Sign(angle) != engine::Sign(*_blend.previousAngle)) {
        // If the last angle was 170 and the new one is -175, this gives 185, so he turns on the
        // same way instead of swinging back through his front.
        angle -= 360.0f * engine::Sign(angle);
    }
    _blend.previousAngle = angle;

    const engine::Vec3 facing = engine::AngleAxis(angle * progress, engine::kUp) * _blend.initialFacing;
    const float speed =
        engine::Lerp(0.0f, _finalBlendToRunSpeed, progress * Tuning(Match()).BlendToRunLerpBoostFactorRunSpeed());
    SetMovementValuesInMMAndBT(facing, speed);
    FaceDirection(Flat(facing));
    // He travels along the final direction and not the one he faces, so his path does not curve
    // while his body is still turning.
    SetPosition(
        Flat(GetPosition() + engine::Normalized(_finalBlendToRunFacingDirection) * speed * engine::Time::Delta()));
    _blend.timeRemaining = std::max(_blend.timeRemaining - engine::Time::Delta(), 0.0f);
}

std::optional<float> Fielder::GetBlendToRunBlendTime(const engine::AnimatorStateInfo& state) const {
    for (const BlendToRunData& blend : ClipTable().RunBlendDataList()) {
        if (RunBlendHash(blend.Id) == state.shortNameHash) {
            return blend.blendTime;
        }
    }
    framework::Log::Error("Did not find a valid BlendToRun anim for {0}", ToString());
    return std::nullopt;
}

// The fresh `_blend` also forgets the previous angle, which could otherwise send the next turn the
// long way round.
void Fielder::ClearBlendToRun() {
    _blend = {};
    isReadyToBlendToRun = false;
}

bool Fielder::GetShuffleStep() const {
    return AnimatorBridge()->GetBool(DefAnimHelper::FlyBallHash);
}

void Fielder::SetShuffleStep(bool active) {
    const float inputSpeed = _fielderController->InputSpeed();
    if (active) {
        SetMovingSpeed(Match().AttributeContext()->ShuffleStepMaxMoveSpeed() * inputSpeed / MaxMovingSpeed());
        FaceShuffleStepDirection();
    } else {
        SetMovingSpeed(IsAIControlled() ? MaxMovingSpeed() : inputSpeed);
    }
    AnimatorBridge()->SetBool(DefAnimHelper::FlyBallHash, active, true);
    _preventStopping = active;
}

void Fielder::ResetShuffleStep() {
    SetShuffleStep(false);
    _fielderBT->SetAimForShuffleStepDestination(engine::kZero);
    // SetShuffleStep(false) gives a fielder who is not AI-controlled the input's speed; one who is
    // not focused gets his top speed instead.
    if (!IsFocused()) {
        SetMovingSpeed(MaxMovingSpeed());
    }
}

void Fielder::SetAvoidance(bool shouldAvoid) {
    if (_navMeshAgent) {
        _navMeshAgent->SetObstacleAvoidance(shouldAvoid ? kMediumQualityAvoidance : 0);
    }
}

void Fielder::FaceShuffleStepDirection() {
    if (!Match().Vozazezi()) {
        return;
    }
    const float offset = Tuning(Match()).ShuffleStep().CatchDirectionAngleOffset;
    // He faces the ball turned by the tuned angle, to one side for a right-hander and to the other
    // for a left-hander.
    FaceDirection_XZ(engine::AngleAxis(RightHanded() ? offset : -offset, engine::kUp) *
                     (Ball(Match()).GetPosition() - GetPosition()));
}

// The sideways value is mirrored for a right-hander, so 0.4 becomes -0.4; the forward value is the
// same for both hands.
void Fielder::UpdateShuffleStepAnimation(engine::Vec2 direction) {
    AnimatorBridge()->SetFloat(DefAnimHelper::FlyBallXHash, RightHanded() ? -direction.x : direction.x);
    AnimatorBridge()->SetFloat(DefAnimHelper::FlyBallYHash, direction.y);
}

bool Fielder::IsMiddleFeelerColliding() const {
    return Touches(_middleSteeringCollider);
}

bool Fielder::IsLeftFeelerColliding() const {
    return Touches(_leftSteeringCollider);
}

bool Fielder::IsRightFeelerColliding() const {
    return Touches(_rightSteeringCollider);
}

bool Fielder::IsRightSideFeelerColliding() const {
    return Touches(_rightSideSteeringCollider);
}

bool Fielder::IsLeftSideFeelerColliding() const {
    return Touches(_leftSideSteeringCollider);
}

bool Fielder::IsAnySideFeelerColliding() const {
    return IsLeftSideFeelerColliding() || IsRightSideFeelerColliding();
}

bool Fielder::IsAnyTwoFeelerColliding() const {
    return IsMiddleFeelerColliding() && (IsLeftFeelerColliding() || IsRightFeelerColliding());
}

bool Fielder::IsAnyFrontFeelerColliding() const {
    return IsMiddleFeelerColliding() || IsLeftFeelerColliding() || IsRightFeelerColliding();
}

float Fielder::DistanceFromFenceWithMiddleFeeler() const {
    return Touches(_middleSteeringCollider) ? _middleSteeringCollider->CollisionDistance() : engine::kInfinity;
}

float Fielder::DistanceFromFenceWithTwoCollider() const {
    return IsAnyTwoFeelerColliding() ? DistanceFromFenceWithAnyCollider() : engine::kInfinity;
}

// A side feeler is preferred to the middle one, and left to right, so left and middle give the
// left distance. With no side touching, or with all three, the middle one answers, and that is
// infinity if it touches nothing.
float Fielder::DistanceFromFenceWithAnyCollider() const {
    const bool left = Touches(_leftSteeringCollider);
    const bool right = Touches(_rightSteeringCollider);
    if ((!left && !right) || (left && right && Touches(_middleSteeringCollider))) {
        return DistanceFromFenceWithMiddleFeeler();
    }
    return (left ? _leftSteeringCollider : _rightSteeringCollider)->CollisionDistance();
}

// Grows towards 1 as the fence nears: feeler length 4 and distance 1 give 0.75. The scale is the
// middle feeler's length even if a side feeler measured the distance, and a distance beyond it
// gives 0.
float Fielder::PourcentSteeringForce() {
    return IsAnyFrontFeelerColliding()
               ? std::max(0.0f, 1.0f - DistanceFromFenceWithAnyCollider() / _middleSteeringCollider->FeelerLength())
               : 0.0f;
}

// Contacts with other layers are ignored. At the fence root motion goes off so that a clip cannot
// carry him on into it, and his position is put back on the ground.
void Fielder::HandleOnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider->GetNode().Layer() != utils::Layers::Fence) {
        return;
    }
    _isColliding = true;
    SetPosition(Flat(GetPosition()));
    AnimatorBridge()->SetApplyRootMotion(false);
    HaltBody();
}

// Contact can give the body new speed while it lasts, so the speed is cleared at each call and not
// just on entry.
void Fielder::HandleOnCollisionStay(const engine::Collision& /*collision*/) {
    HaltBody();
}

void Fielder::HandleOnCollisionExit(const engine::Collision& /*collision*/) {
    _isColliding = false;
    HaltBody();
}

void Fielder::HaltBody() {
    if (_rigidBody) {
        _rigidBody->SetVelocity(engine::kZero);
        _rigidBody->SetAngularVelocity(engine::kZero);
    }
}

}  // namespace game
