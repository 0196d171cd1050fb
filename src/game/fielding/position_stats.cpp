/*
 * Binds string names to members for the engine's registry; a renamed member has to keep its string
 * as long as stored data uses it.
 */
#include "game/fielding/position_stats.h"

#include "engine/assets/asset.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(PositionStats) {
    type.Field("_maxThrowSpeed", &PositionStats::_maxThrowSpeed);
    type.Field("_maxFastThrowSpeed", &PositionStats::_maxFastThrowSpeed);
    type.Field("_maxThrowDistance", &PositionStats::_maxThrowDistance);
}

ENGINE_TYPE(PositionStatsList, engine::Asset) {
    type.Field("_positionList", &PositionStatsList::_positionList);
}

}  // namespace game
