/*
 * Clears the catcher's enable flag and the fielder tasks before the base reset, unless DeferReset
 * puts it all off.
 */
#include "game/fielding/trees/catcher_bt.h"

#include "engine/core/data/registry.h"
#include "game/characters/figures/player_bt.h"

namespace game {

ENGINE_TYPE(CatcherBT, PlayerBT) {}

void CatcherBT::Reset() {
    if (DeferReset()) {
        return;
    }
    Value(_enableCatcher) = false;
    ResetFielderTasks();
    PlayerBT::Reset();
}

}  // namespace game
