#pragma once

#include <string>
#include <utility>

#include "game/match/scoring/records/base_type.h"

namespace game {

/// One of a user's throw buttons, and its state in this frame.
struct ThrowControl {
    ThrowControl(std::string inputStr, eThrowLocation location) : InputStr(std::move(inputStr)), Location(location) {}

    /// Reads the button. A press is new in the first poll that finds it.
    void Poll(float deltaTime);

    std::string InputStr;
    /// None when the direction pad picks the base.
    eThrowLocation Location;
    bool GetButton = false;
    bool GetButtonDown = false;
    float PressTime = 0.0f;
};

}  // namespace game
