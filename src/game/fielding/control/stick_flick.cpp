/*
 * Remembers the play time at which the stick entered its present quadrant, so that a fresh entry
 * can be told from a stick held there.
 */
#include "game/fielding/control/stick_flick.h"

#include "game/match/simulation/simulation_manager.h"

namespace game {

void StickFlick::SetQuadrant(InputUtils::eInputQuadrant quadrant) {
    // Staying in the same quadrant keeps the old time, so a held stick stops counting once the
    // duration has passed.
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

}  // namespace game
