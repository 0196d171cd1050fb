/*
 * Describes OverwrittenPlayerList to the engine as an asset with one field, its players.
 */
#include "game/season/franchise/overwritten_player_list.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(OverwrittenPlayerList, engine::Asset) {
    type.Field("_overwrittenPlayers", &OverwrittenPlayerList::_overwrittenPlayers);
}

}  // namespace game
