#include "game/characters/figures/abstract_tasks.h"
#include "game/fielding/fielder.h"

// The fielder's task bases find their fielder here, beside him.

namespace game {

void AbstractFielderAction::OnAwake() {
    _fielder = GetComponent<Fielder>();
}

void AbstractFielderConditional::OnAwake() {
    _fielder = GetComponent<Fielder>();
}

}  // namespace game
