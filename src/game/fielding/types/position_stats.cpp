/*
 * Registers the throwing limits of a fielding position, and the asset that lists them, as
 * described types with their fields.
 */
#include "game/fielding/types/position_stats.h"

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(PositionStats) {
    ENGINE_FIELD(_maxThrowSpeed);
    ENGINE_FIELD(_maxFastThrowSpeed);
    ENGINE_FIELD(_maxThrowDistance);
}

ENGINE_TYPE(PositionStatsList, engine::Asset) {
    ENGINE_FIELD(_positionList);
}

}  // namespace game
