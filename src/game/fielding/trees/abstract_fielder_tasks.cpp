#include "game/characters/figures/abstract_tasks.h"
#include "game/fielding/fielder.h"

// The fielder's task bases find their fielder here, beside him, and his match through him.

namespace game {

void AbstractFielderAction::OnAwake() {
    _fielder = GetComponent<Fielder>();
}

void AbstractFielderConditional::OnAwake() {
    _fielder = GetComponent<Fielder>();
}

BallGameModel& AbstractFielderAction::Match() const {
    return _fielder->Match();
}

BallGameModel& AbstractFielderConditional::Match() const {
    return _fielder->Match();
}

}  // namespace game
