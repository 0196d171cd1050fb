/*
 * Moves and turns a player over a set time, and keeps the list of such mechanics that are run
 * frame by frame. A request stores a start, an end and a duration in one shared transition and
 * then switches the mechanic on; Execute advances the elapsed time, places the player by the
 * fraction reached and switches the mechanic off at the end. The handler finds mechanics by type
 * and passes the frame's time to the active ones.
 */
#include "game/characters/figures/mechanics.h"

#include <algorithm>

#include "game/characters/figures/player.h"

namespace game {

void BaseMechanic::Activate(bool activate) {
    SetStatus(activate ? MechanicStatus::eMechanic_Activated : MechanicStatus::eMechanic_Deactivated);
}

// The new status is stored before a hook runs, so the hook already sees it. Setting the same
// status again returns early, so a hook runs once for each change.
void BaseMechanic::SetStatus(MechanicStatus status) {
    if (std::exchange(_status, status) == status) {
        return;
    }
    if (status == MechanicStatus::eMechanic_Activated) {
        OnActivated();
    } else if (status == MechanicStatus::eMechanic_Deactivated) {
        OnDeactivated();
    }
}

MechanicMoveToPositionAndOrientation::MechanicMoveToPositionAndOrientation(Player& player) : _player(player) {
    _type = MechanicType::eMechanic_MoveToPositionAndOrientation;
    // Set directly rather than through SetStatus, so no hook runs during construction.
    _status = MechanicStatus::eMechanic_Deactivated;
}

// Restarting a running transition therefore passes through OnDeactivated, while the old values are
// still in place, before they are cleared.
void MechanicMoveToPositionAndOrientation::Reset() {
    Activate(false);
    _transition = {};
}

void MechanicMoveToPositionAndOrientation::ProccessMoveAndOrientationAction(engine::Vec3 startPosition,
                                                                            engine::Vec3 finalPosition,
                                                                            engine::Vec3 startOrientation,
                                                                            engine::Vec3 finalOrientation,
                                                                            float interpolationTime) {
    // The move has to come first: it resets the whole transition and would wipe out a turn set
    // before it. The turn then shares the move's interpolation time.
    ProccessMoveAction(startPosition, finalPosition, interpolationTime);
    if (finalOrientation != engine::kZero) {
        StartTurn(startOrientation, finalOrientation);
    }
}

void MechanicMoveToPositionAndOrientation::ProccessMoveAction(engine::Vec3 startPosition, engine::Vec3 finalPosition,
                                                              float interpolationTime) {
    Reset();
    _transition = {.updatePosition = startPosition != finalPosition,
                   .interpolationTime = interpolationTime,
                   .startPosition = startPosition,
                   .finalPosition = finalPosition};
    Activate(!TransitionDone());
}

void MechanicMoveToPositionAndOrientation::ProccessOrientationAction(engine::Vec3 startOrientation,
                                                                     engine::Vec3 finalOrientation,
                                                                     float interpolationTime,
                                                                     bool forceFinalOrientation) {
    // A zero direction means no turn is wanted, and a transition already running is left
    // untouched.
    if (finalOrientation == engine::kZero) {
        return;
    }
    Reset();
    _transition.interpolationTime = interpolationTime;
    StartTurn(startOrientation, finalOrientation);
    if (forceFinalOrientation) {
        GoToFinalOrientation();
    }
}

void MechanicMoveToPositionAndOrientation::StartTurn(engine::Vec3 startOrientation, engine::Vec3 finalOrientation) {
    _transition.startOrientation = startOrientation;
    // Height is dropped so that the player turns only about the vertical: (3, 5, 4) becomes (0.6,
    // 0, 0.8). The start is compared as given, so it must be flat and of unit length to count as
    // already facing there.
    _transition.finalOrientation = engine::Normalized(engine::Vec3(finalOrientation.x, 0.0f, finalOrientation.z));
    _transition.updateOrientation = startOrientation != _transition.finalOrientation;
    Activate(!TransitionDone());
}

void MechanicMoveToPositionAndOrientation::GoToFinalOrientation() const {
    // LookAt takes a point, not a direction, hence the player's position is added.
    _player.GetNode().LookAt(_player.GetPosition() + _transition.finalOrientation);
}

void MechanicMoveToPositionAndOrientation::GoToFinalPosition() const {
    _player.SetPosition(_transition.finalPosition);
}

void MechanicMoveToPositionAndOrientation::Execute(float deltaTime) {
    if (TransitionDone()) {
        return;
    }
    _transition.currentInterpolationTime += deltaTime;
    // With a time of 0.5 and frames of 0.2, progress runs 0.4, 0.8, then 1 as 0.6 passes the end,
    // so the player lands exactly on the target. A time of zero ends on the first step and never
    // reaches the division.
    const bool isOver = _transition.currentInterpolationTime >= _transition.interpolationTime;
    const float progress = isOver ? 1.0f : _transition.currentInterpolationTime / _transition.interpolationTime;
    if (_transition.updatePosition) {
        _player.SetPosition(engine::Lerp(_transition.startPosition, _transition.finalPosition, progress));
    }
    if (_transition.updateOrientation) {
        // The player's own override would cancel this mechanic.
        _player.Kelm_GameObject::FaceDirection_XZ(
            engine::Slerp(_transition.startOrientation, _transition.finalOrientation, progress));
    }
    if (isOver) {
        Activate(false);
    }
}

// Returns the first mechanic of the type, or null if there is none; the list keeps ownership.
BaseMechanic* MechanicsHandler::GetMechanic(MechanicType type) const {
    const auto found = std::ranges::find(MechanicsList, type, &BaseMechanic::Type);
    return found != MechanicsList.end() ? found->get() : nullptr;
}

MechanicMoveToPositionAndOrientation* MechanicsHandler::GetMechanicMoveToPositionAndOrientation() const {
    return dynamic_cast<MechanicMoveToPositionAndOrientation*>(
        GetMechanic(MechanicType::eMechanic_MoveToPositionAndOrientation));
}

void MechanicsHandler::ActivateMechanic(MechanicType type, bool activate) const {
    if (BaseMechanic* mechanic = GetMechanic(type)) {
        mechanic->Activate(activate);
    }
}

void MechanicsHandler::ActivateAllMechanics(bool activate) const {
    for (const auto& mechanic : MechanicsList) {
        mechanic->Activate(activate);
    }
}

void MechanicsHandler::DoDrawGizmosOnAllMechanics() const {
    for (const auto& mechanic : MechanicsList) {
        mechanic->DoDrawGizmos();
    }
}

void MechanicsHandler::Execute(float deltaTime) {
    for (const auto& mechanic : MechanicsList) {
        // Checked as each one's turn comes, so a mechanic switched on or off by an earlier one is
        // affected in the same pass.
        if (mechanic->IsActivate()) {
            mechanic->Execute(deltaTime);
        }
    }
}

}  // namespace game
