/*
 * Lists the fields of the three tuning types for the engine's data system, so that data can fill
 * even the private ones; the two nested groups are themselves fields of the one asset.
 */
#include "game/ui/records/ui_constants.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(HudConstants) {
    ENGINE_FIELD(_xOffsetMultiplier);
    ENGINE_FIELD(_yOffsetMultiplier);
    ENGINE_FIELD(_runnerTrackerCatchUpOffset);
    ENGINE_FIELD(_runnerTrackerHoldBackOffset);
}

ENGINE_TYPE(OptionsConstants) {
    ENGINE_FIELD(_minScreenSizeOffset);
    ENGINE_FIELD(_maxScreenSizeOffset);
    ENGINE_FIELD(_sizeOffsetMultiplier);
}

ENGINE_TYPE(UIConstants, engine::Asset) {
    ENGINE_FIELD(_hudConstants);
    ENGINE_FIELD(_optionsConstants);
    ENGINE_FIELD(musicVolumeMultiplier);
    ENGINE_FIELD(musicStingerVolumeMultiplier);
}

}  // namespace game
