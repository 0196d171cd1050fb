/*
 * Each task base looks up its own figure component on waking, so derived tasks can use the stored
 * pointer directly.
 */
#include "game/fielding/trees/abstract_tasks.h"

#include "game/characters/figures/character.h"
#include "game/fielding/fielder.h"

namespace game {

void AbstractCharacterAction::OnAwake() {
    _character = GetComponent<Character>();
}

void AbstractFielderAction::OnAwake() {
    _fielder = GetComponent<Fielder>();
}

void AbstractFielderConditional::OnAwake() {
    _fielder = GetComponent<Fielder>();
}

}  // namespace game
