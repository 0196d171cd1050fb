#include "game/ui/framework/assets/ui_constants.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(HudConstants) {
    type.Field("_xOffsetMultiplier", &HudConstants::_xOffsetMultiplier);
    type.Field("_yOffsetMultiplier", &HudConstants::_yOffsetMultiplier);
    type.Field("_runnerTrackerCatchUpOffset", &HudConstants::_runnerTrackerCatchUpOffset);
    type.Field("_runnerTrackerHoldBackOffset", &HudConstants::_runnerTrackerHoldBackOffset);
}

ENGINE_TYPE(OptionsConstants) {
    type.Field("_minScreenSizeOffset", &OptionsConstants::_minScreenSizeOffset);
    type.Field("_maxScreenSizeOffset", &OptionsConstants::_maxScreenSizeOffset);
    type.Field("_sizeOffsetMultiplier", &OptionsConstants::_sizeOffsetMultiplier);
}

ENGINE_TYPE(UIConstants, engine::Asset) {
    type.Field("_hudConstants", &UIConstants::_hudConstants);
    type.Field("_optionsConstants", &UIConstants::_optionsConstants);
    type.Field("musicVolumeMultiplier", &UIConstants::musicVolumeMultiplier);
    type.Field("musicStingerVolumeMultiplier", &UIConstants::musicStingerVolumeMultiplier);
}

}  // namespace game
