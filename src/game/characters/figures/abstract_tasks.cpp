/*
 * Looks up the figure's Character once, when the task awakes.
 */
#include "game/characters/figures/abstract_tasks.h"

#include "game/characters/figures/character.h"

namespace game {

void AbstractCharacterAction::OnAwake() {
    _character = GetComponent<Character>();
}

}  // namespace game
