#include "game/online/rank_mode_constants.h"

#include "engine/assets/asset.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(RankModeConstants, engine::Asset) {
    type.Field("_noRunnersOnResetDelayOnline", &RankModeConstants::_noRunnersOnResetDelayOnline);
    type.Field("_runnersOnResetDelayOnline", &RankModeConstants::_runnersOnResetDelayOnline);
    type.Field("_forfeitMessageDisplayTime", &RankModeConstants::_forfeitMessageDisplayTime);
    type.Field("_automaticPitchLimit", &RankModeConstants::_automaticPitchLimit);
    type.Field("_automaticPitchWarningTrigger", &RankModeConstants::_automaticPitchWarningTrigger);
    type.Field("_autopitchingWarningDisplayTime", &RankModeConstants::_autopitchingWarningDisplayTime);
    type.Field("_delayBeforeAutomaticPitch", &RankModeConstants::_delayBeforeAutomaticPitch);
}

}  // namespace game
