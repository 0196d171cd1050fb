/*
 * Moves an agent over the ground frame by frame, bringing its actual speed towards the wanted one.
 * UpdateMovement lets the turn manager go first, and if no turn takes the frame it goes on to
 * UpdateForwardMovement, which picks the speed, moves the agent and faces a fielder the right way.
 * SetPlayer must have given it an agent before that.
 */
#include "game/fielding/movement/movement_manager.h"

#include <algorithm>
#include <memory>

#include "engine/core/math.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_utils.h"
#include "game/fielding/movement/turn_manager.h"
#include "game/fielding/movement/zarvo_agent.h"
#include "game/fielding/shortcuts.h"

namespace game {

namespace {
constexpr float kStopDistance = 0.3f;
}  // namespace

MovementManager::MovementManager() : _turnManager(std::make_unique<game::TurnManager>()) {}

MovementManager::~MovementManager() = default;

void MovementManager::SetPlayer(ZarvoAgent* agent) {
    _agent = agent;
}

void MovementManager::UpdateActualValues(engine::Vec3 direction, float speed) {
    _actualMoveSpeed = speed;
    _moveDirection = direction;
}

bool MovementManager::IsMoving() const {
    return _moveSpeed > kTolerance || _actualMoveSpeed > kTolerance;
}

void MovementManager::Stop() {
    _turnManager->Reset();
    _actualMoveSpeed = 0.0f;
}

void MovementManager::StopAndUpdateAnimations() {
    Stop();
    UpdateAnimations();
}

void MovementManager::UpdateAnimations() {
    _agent->SetRunningAnimationSpeed(_actualMoveSpeed);
}

void MovementManager::UpdateMovement(const FielderConstants& tuning, float deltaTime, bool animationOff) {
    if (_turnManager->UpdateTurns(
            *_agent, engine::SignedAngle(_agent->GetTransform_Forward(), _moveDirection, engine::kUp), deltaTime)) {
        // The last direction that was not zero is kept even during a turn, because UpdateSpeed
        // lets him slow down along it once the wanted direction is gone.
        if (_moveDirection != engine::kZero) {
            _lastMoveDirection = _moveDirection;
        }
        return;
    }
    if (!_agent->IsRunAnimPlaying()) {
        return;
    }
    UpdateForwardMovement(tuning, deltaTime);
    if (!animationOff) {
        UpdateAnimations();
    }
}

void MovementManager::UpdateForwardMovement(const FielderConstants& tuning, float deltaTime) {
    if (_moveDirection != engine::kZero) {
        _lastMoveDirection = _moveDirection;
    }
    if (!IsMoving()) {
        return;
    }

    const float brakingDistance = MovementUtils::AccelerateDistance(-tuning.FielderRunDeceleration(), _moveSpeed, 0.0f);
    // Without a target the distance equals the braking distance; UpdateSpeed then finds room
    // through its own check for a missing target.
    const float distanceToGo = _target ? engine::Distance(_agent->GetXZPosition(), *_target) : brakingDistance;
    const engine::Vec3 direction = UpdateSpeed(tuning, deltaTime, distanceToGo, brakingDistance);
    const engine::Vec3 step = direction * _actualMoveSpeed * deltaTime;
    _agent->MoveToward(_agent->GetPosition() + step, engine::Length(step));

    if (auto* fielder = _agent.As<Fielder>()) {
        FaceMovement(*fielder, direction);
    }
    // Within this distance he counts as arrived, so he does not creep on to the exact point.
    if (_target && distanceToGo <= kStopDistance) {
        _actualMoveSpeed = 0.0f;
    }
}

engine::Vec3 MovementManager::UpdateSpeed(const FielderConstants& tuning, float deltaTime, float distanceToGo,
                                          float brakingDistance) {
    if (_actualMoveSpeed == _moveSpeed) {
        return _moveDirection;
    }
    // He may speed up if the target is farther than he needs to brake, and also from a standstill,
    // or he could not start towards a near target.
    const bool hasRoom = distanceToGo > brakingDistance || !_target || _actualMoveSpeed == 0.0f || _disableDecel;
    if (_actualMoveSpeed < _moveSpeed && hasRoom) {
        // From speed 4, an acceleration of 10 over 0.02 gives 4.2; the wanted speed is the cap.
        _actualMoveSpeed = std::min(_actualMoveSpeed + tuning.FielderRunAcceleration() * deltaTime, _moveSpeed);
        return _moveDirection;
    }

    const auto* fielder = _agent.As<Fielder>();
    // With deceleration disabled, an AI fielder or an agent that is no fielder stops at once,
    // while a user's fielder still slows down gradually.
    if (_disableDecel && (fielder == nullptr || fielder->FielderController()->AiMode())) {
        _actualMoveSpeed = 0.0f;
        return _moveDirection;
    }
    _actualMoveSpeed -= tuning.FielderRunDeceleration() * deltaTime;
    // Also catches a last step that went below 0, so he does not run backwards.
    if (_actualMoveSpeed <= kTolerance) {
        _actualMoveSpeed = 0.0f;
    }
    return _lastMoveDirection;
}

void MovementManager::FaceMovement(Fielder& fielder, engine::Vec3 direction) const {
    engine::Vec3 facing = direction;
    if (fielder.IsInFlyballMotion()) {
        facing = Flat(Ball(fielder.Match()).GetPosition() - fielder.GetPosition());
        // At speed 2 of a wanted 4 the shuffle animation gets half its direction; a wanted speed
        // of 0 gives 0 and avoids the division.
        const float pace = _moveSpeed > 0.0f ? _actualMoveSpeed / _moveSpeed : 0.0f;
        fielder.UpdateShuffleStepAnimation(Ground(fielder.GetNode().InverseTransformDirection(direction)) * pace);
    }
    // Catching, throwing and tagging keep their own facing, which the run must not overwrite.
    if (!fielder.IsCatching() && !fielder.IsThrowing() && !fielder.IsTagging()) {
        fielder.FaceDirection_XZ(facing);
    }
}

}  // namespace game
