/*
 * Registers the asset's private fields under their own names, so that its data can set each one in
 * place of the default given in the class.
 */
#include "game/online/rank_mode_constants.h"

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(RankModeConstants, engine::Asset) {
    ENGINE_FIELD(_noRunnersOnResetDelayOnline);
    ENGINE_FIELD(_runnersOnResetDelayOnline);
    ENGINE_FIELD(_forfeitMessageDisplayTime);
    ENGINE_FIELD(_automaticPitchLimit);
    ENGINE_FIELD(_automaticPitchWarningTrigger);
    ENGINE_FIELD(_autopitchingWarningDisplayTime);
    ENGINE_FIELD(_delayBeforeAutomaticPitch);
}

}  // namespace game
