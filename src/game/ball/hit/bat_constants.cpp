/*
 * Describes BatConstants to the engine's data registry as an asset, pairing each field name with
 * the member that holds its value. No values are set here.
 */
#include "game/ball/hit/bat_constants.h"

#include "engine/assets/asset.h"
#include "engine/core/data/registry.h"

namespace game {

// Each name is a plain string apart from its member pointer, so renaming a member leaves the name
// in the data as it was, and a pair that is mixed up still compiles when the types allow it.
ENGINE_TYPE(BatConstants, engine::Asset) {
    type.Field("_batLength", &BatConstants::_batLength);
    type.Field("_armRadiusSwing", &BatConstants::_armRadiusSwing);
    type.Field("_batHandleLength", &BatConstants::_batHandleLength);
    type.Field("_armRadiusBunt", &BatConstants::_armRadiusBunt);
    type.Field("_startAngleSwing", &BatConstants::_startAngleSwing);
    type.Field("_endAngleSwing", &BatConstants::_endAngleSwing);
    // The bunt has a start angle and a delta, where the swing has a start and an end angle.
    type.Field("_startAngleBunt", &BatConstants::_startAngleBunt);
    type.Field("_buntAngleDelta", &BatConstants::_buntAngleDelta);
    type.Field("_validAnalogInputThreshold", &BatConstants::_validAnalogInputThreshold);
    type.Field("_verticalAngleFromInputAverage", &BatConstants::_verticalAngleFromInputAverage);
    type.Field("_verticalAngleFromInputStandardDeviation", &BatConstants::_verticalAngleFromInputStandardDeviation);
    type.Field("_verticalAngleFromInputModificatorThreshold",
               &BatConstants::_verticalAngleFromInputModificatorThreshold);
    type.Field("_horizontalHitAngle", &BatConstants::_horizontalHitAngle);
    type.Field("_realBatDuration", &BatConstants::_realBatDuration);
    type.Field("_pauseOnBallHit", &BatConstants::_pauseOnBallHit);
    type.Field("_pauseOnSwing", &BatConstants::_pauseOnSwing);
}

}  // namespace game
