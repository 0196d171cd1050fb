#include "game/input/stick_gestures.h"

#include "game/match/simulation/simulation_manager.h"

namespace game {

void StickFlick::SetQuadrant(InputUtils::eInputQuadrant quadrant) {
    if (quadrant != _quadrant) {
        _quadrant = quadrant;
        _startTime =
            eInputQuadrantExt::IsNone(quadrant) ? kInvalidTime : SimulationManager::Instance()->CurrentPlayTime();
    }
}

bool StickFlick::HasFlicked(float duration, InputUtils::eInputQuadrant quadrant) const {
    return _startTime != kInvalidTime && quadrant == _quadrant &&
           _startTime > SimulationManager::Instance()->CurrentPlayTime() - duration;
}

void StickQuadrantButton::Execute(bool /*bypassForDebugMenu*/) {
    _prevQuadrant = _currentQuadrant;
    _currentQuadrant = InputUtils::GetInputQuadrant(_device);
}

}  // namespace game
