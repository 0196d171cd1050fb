/*
 * Derives a button's new-press flag from the previous poll's PressTime, so the flag is set before
 * the time grows.
 */
#include "game/fielding/throwing/throw_control.h"

#include "game/input/input_manager_abstraction_layer.h"

namespace game {

void ThrowControl::Poll(float deltaTime) {
    GetButton = InputManagerAbstractionLayer::Instance()->GetButton(InputStr);
    GetButtonDown = GetButton && PressTime == 0.0f;
    PressTime = GetButton ? PressTime + deltaTime : 0.0f;
}

}  // namespace game
