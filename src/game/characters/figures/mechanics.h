/*
 * Gives a player timed behaviours that share a type, a status and a set of hooks, together with a
 * handler that owns them. Player::OnCreate adds the move-and-turn mechanic to the handler, and
 * Player::Execute runs the handler at the end of its step, except on a network observer. The
 * handler is itself a mechanic, so it is driven through the same Execute call as the ones it
 * holds.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"

namespace game {

class Player;

struct MechanicsDefinition {
    ENGINE_NESTED_ENUM(MechanicType, eMechanic_NoType, eMechanic_MoveToPositionAndOrientation, eObject_Mechanic_Count);
    ENGINE_NESTED_ENUM(MechanicStatus, eMechanic_NotCreated, eMechanic_Activated, eMechanic_Deactivated,
                       eMechanic_WaitingToBeRemoved);
};

/// A timed behaviour that a player's frame step drives while it is active.
class BaseMechanic {
public:
    using MechanicType = MechanicsDefinition::MechanicType;
    using MechanicStatus = MechanicsDefinition::MechanicStatus;

    virtual ~BaseMechanic() = default;

    MechanicType Type() const { return _type; }
    MechanicStatus Status() const { return _status; }
    bool IsActivate() const { return _status == MechanicStatus::eMechanic_Activated; }
    void Activate(bool activate);
    void SetStatus(MechanicStatus status);

    // The hooks from here down have empty bodies, so a mechanic overrides just those it needs.
    virtual void Init(Player& player) {}
    virtual void Execute(float deltaTime) {}
    virtual void DoDrawGizmos() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

protected:
    MechanicType _type = MechanicType::eMechanic_NoType;
    MechanicStatus _status = MechanicStatus::eMechanic_NotCreated;
};

/// Slides a player between two places and turns him between two facings.
class MechanicMoveToPositionAndOrientation : public BaseMechanic {
public:
    explicit MechanicMoveToPositionAndOrientation(Player& player);

    // Both flags start out false, so this is also true before a transition has been started and
    // after a deactivation, not just when one has run its course.
    bool TransitionDone() const { return !_transition.updatePosition && !_transition.updateOrientation; }
    void Reset();
    void ProccessMoveAndOrientationAction(engine::Vec3 startPosition, engine::Vec3 finalPosition,
                                          engine::Vec3 startOrientation, engine::Vec3 finalOrientation,
                                          float interpolationTime);
    void ProccessMoveAction(engine::Vec3 startPosition, engine::Vec3 finalPosition, float interpolationTime);
    void ProccessOrientationAction(engine::Vec3 startOrientation, engine::Vec3 finalOrientation,
                                   float interpolationTime, bool forceFinalOrientation);
    void GoToFinalOrientation() const;
    void GoToFinalPosition() const;

    void Execute(float deltaTime) override;
    // Replaces the whole transition with its defaults, which drops both update flags and the
    // stored places at once. The assignment does not move the player to the final place.
    void OnDeactivated() override { _transition = {}; }

private:
    struct Transition {
        bool updateOrientation = false;
        bool updatePosition = false;
        float interpolationTime = 0.0f;
        float currentInterpolationTime = 0.0f;
        engine::Vec3 startPosition{0.0f};
        engine::Vec3 finalPosition{0.0f};
        engine::Vec3 startOrientation{0.0f};
        engine::Vec3 finalOrientation{0.0f};
    };

    void StartTurn(engine::Vec3 startOrientation, engine::Vec3 finalOrientation);

    // Held by reference, so the player must outlive the mechanic. He does when it sits in his own
    // handler, which is a member of Player.
    Player& _player;
    Transition _transition;
};

/// A player's mechanics.
class MechanicsHandler : public BaseMechanic {
public:
    // Takes ownership. Nothing here looks for a mechanic of the same type, so adding one twice
    // keeps both.
    void AddMechanic(std::unique_ptr<BaseMechanic> mechanic) { MechanicsList.push_back(std::move(mechanic)); }
    BaseMechanic* GetMechanic(MechanicType type) const;
    MechanicMoveToPositionAndOrientation* GetMechanicMoveToPositionAndOrientation() const;
    void ActivateMechanic(MechanicType type, bool activate) const;
    void ActivateAllMechanics(bool activate) const;
    void DoDrawGizmosOnAllMechanics() const;
    void Execute(float deltaTime) override;

private:
    std::vector<std::unique_ptr<BaseMechanic>> MechanicsList;
};

}  // namespace game
