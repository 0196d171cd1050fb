/*
 * Compares the quadrant the stick is in now with the one before it, so that entering or leaving
 * the chosen quadrant reads like a button going down or up.
 */
#pragma once

#include "game/input/input_utils.h"

namespace game {

/// Treats one quadrant of the stick as a button.
class StickQuadrantButton {
public:
    StickQuadrantButton(InputUtils::Controller device, InputUtils::eInputQuadrant quadrant)
        : _device(device), _quadrant(quadrant), _currentQuadrant(InputUtils::GetInputQuadrant(device)) {}

    void Execute(bool bypassForDebugMenu = false);
    bool Pressed() const { return _currentQuadrant == _quadrant; }
    bool JustPressed() const { return Pressed() && _prevQuadrant != _quadrant; }
    bool JustReleased() const { return !Pressed() && _prevQuadrant == _quadrant; }

private:
    InputUtils::Controller _device;
    InputUtils::eInputQuadrant _quadrant;
    InputUtils::eInputQuadrant _currentQuadrant;
    // Starts at None although the constructor reads the current quadrant, so a stick already
    // resting in the chosen quadrant counts as just pressed.
    InputUtils::eInputQuadrant _prevQuadrant = InputUtils::eInputQuadrant::None;
};

}  // namespace game
