/*
 * Registers the bat's tuning values as fields of an asset type; the accessors that read them are
 * inline in the class.
 */
#include "game/ball/types/bat_constants.h"

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

// Each entry names a member of the class, so renaming or removing one there means changing its
// entry here as well.
ENGINE_TYPE(BatConstants, engine::Asset) {
    ENGINE_FIELD(_batLength);
    ENGINE_FIELD(_armRadiusSwing);
    ENGINE_FIELD(_batHandleLength);
    ENGINE_FIELD(_armRadiusBunt);
    ENGINE_FIELD(_startAngleSwing);
    ENGINE_FIELD(_endAngleSwing);
    ENGINE_FIELD(_startAngleBunt);
    ENGINE_FIELD(_buntAngleDelta);
    ENGINE_FIELD(_validAnalogInputThreshold);
    ENGINE_FIELD(_verticalAngleFromInputAverage);
    ENGINE_FIELD(_verticalAngleFromInputStandardDeviation);
    ENGINE_FIELD(_verticalAngleFromInputModificatorThreshold);
    ENGINE_FIELD(_horizontalHitAngle);
    ENGINE_FIELD(_realBatDuration);
    ENGINE_FIELD(_pauseOnBallHit);
    ENGINE_FIELD(_pauseOnSwing);
}

}  // namespace game
