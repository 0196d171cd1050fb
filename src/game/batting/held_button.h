#pragma once

#include <string>

#include "game/input/input_manager_abstraction_layer.h"

namespace game {

/// One named input, polled by a controller that is not run in every frame. A press is the first poll that finds it
/// held.
class HeldButton {
public:
    HeldButton() = default;
    explicit HeldButton(std::string inputName) : _inputName(std::move(inputName)) {}

    void Poll(float deltaTime) {
        _isHeld = InputManagerAbstractionLayer::Instance()->GetButton(_inputName);
        _isPressed = _isHeld && _pressTime == 0.0f;
        _pressTime = _isHeld ? _pressTime + deltaTime : 0.0f;
    }
    bool IsHeld() const { return _isHeld; }
    bool IsPressed() const { return _isPressed; }

private:
    std::string _inputName;
    bool _isHeld = false;
    bool _isPressed = false;
    float _pressTime = 0.0f;
};

}  // namespace game
