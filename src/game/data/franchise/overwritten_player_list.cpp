/*
 * Describes the asset's one stored field, the list of ids, to the registry.
 */
#include "game/data/franchise/overwritten_player_list.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(OverwrittenPlayerList, engine::Asset) {
    ENGINE_FIELD(_overwrittenPlayers);
}

}  // namespace game
