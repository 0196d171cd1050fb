/*
 * Keeps a device's direction quadrant together with that of the previous call.
 */
#include "game/input/stick_gestures.h"

namespace game {

void StickQuadrantButton::Execute(bool /*bypassForDebugMenu*/) {
    _prevQuadrant = _currentQuadrant;
    _currentQuadrant = InputUtils::GetInputQuadrant(_device);
}

}  // namespace game
