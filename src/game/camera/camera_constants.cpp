/*
 * Describes the camera's private tuning values for the engine's registry, so that the asset's data
 * can set what other code reads through the getters.
 */
#include "game/camera/camera_constants.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(CameraConstants, engine::Asset) {
    ENGINE_FIELD(_ballPlayerRatio);
    ENGINE_FIELD(_battingToFieldingDelay);
    ENGINE_FIELD(_fieldingToBattingDelay);
    ENGINE_FIELD(_fieldingViewScale);
    ENGINE_FIELD(_battingViewScale);
    ENGINE_FIELD(_closePlayTimeDifference);
    ENGINE_FIELD(_tensionSpring);
    ENGINE_FIELD(_bounceSpring);
    ENGINE_FIELD(_maxSpeedActivateLowBall);
}

}  // namespace game
