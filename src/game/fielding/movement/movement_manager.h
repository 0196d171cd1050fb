#pragma once

#include <memory>
#include <optional>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"

namespace game {

class Fielder;
class FielderConstants;
class TurnManager;
class ZarvoAgent;

/// Turns an agent's desired speed and direction into motion: it accelerates, brakes, stops on a target and drives the
/// running animation.
class MovementManager {
public:
    MovementManager();
    ~MovementManager();

    void SetPlayer(ZarvoAgent* agent);
    ZarvoAgent* Agent() const { return _agent; }
    game::TurnManager& TurnManager() const { return *_turnManager; }

    /// The desired speed.
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float value) { _moveSpeed = value; }
    float ActualMoveSpeed() const { return _actualMoveSpeed; }
    float MaxMoveSpeed() const { return _maxMoveSpeed; }
    void SetMaxMoveSpeed(float value) { _maxMoveSpeed = value; }
    engine::Vec3 MoveDirection() const { return _moveDirection; }
    void SetMoveDirection(engine::Vec3 value) { _moveDirection = value; }
    /// The ground point to stop at.
    std::optional<engine::Vec2> Target() const { return _target; }
    void SetTarget(std::optional<engine::Vec2> value) { _target = value; }
    /// Run right up to the target without braking.
    bool DisableDecel() const { return _disableDecel; }
    void SetDisableDecel(bool value) { _disableDecel = value; }

    void UpdateActualValues(engine::Vec3 direction, float speed);
    bool IsMoving() const;
    void Stop();
    void StopAndUpdateAnimations();
    void UpdateAnimations();
    /// Only a fielder is moved by these, at the rates of his match's tuning.
    void UpdateMovement(const FielderConstants& tuning, float deltaTime, bool animationOff);
    void UpdateForwardMovement(const FielderConstants& tuning, float deltaTime);

private:
    /// Returns the direction in which to move during this step.
    engine::Vec3 UpdateSpeed(const FielderConstants& tuning, float deltaTime, float distanceToGo,
                             float brakingDistance);
    void FaceMovement(Fielder& fielder, engine::Vec3 direction) const;

    std::unique_ptr<game::TurnManager> _turnManager;
    engine::Ref<ZarvoAgent> _agent;
    float _moveSpeed = 0.0f;
    float _actualMoveSpeed = 0.0f;
    float _maxMoveSpeed = 0.0f;
    engine::Vec3 _moveDirection = engine::kZero;
    std::optional<engine::Vec2> _target;
    bool _disableDecel = false;
    engine::Vec3 _lastMoveDirection = engine::kZero;
};

}  // namespace game
