/*
 * Describes the home run camera tuning to the engine's type registry and implements the defaults
 * and the field of view check of the shot that follows the target.
 */
#include "game/ball/types/no_doubter_constants.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

// Takes the field by reference because the base class stores no angle itself. Both ends are
// excluded, and a refused value, NaN included, silently leaves the old one: after 20, setting 180
// keeps 20 and setting 23 stores 23.
void GenericCameraConstants::StoreFieldOfView(float& field, float degrees) {
    constexpr float kStraightAngle = 180.0f;
    if (degrees > 0.0f && degrees < kStraightAngle) {
        field = degrees;
    }
}

ENGINE_TYPE(NoDoubterCameraConstants) {
    ENGINE_FIELD(_fieldOfView);
    ENGINE_FIELD(_horizontalDistance);
    ENGINE_FIELD(_verticalDistance);
    ENGINE_FIELD(_orientationXZ);
    ENGINE_FIELD(_fadeDuration);
    ENGINE_FIELD(_cameraTilt);
}

// Runs from the constructor too, where the virtual call is sure to land here because the class is
// final.
void NoDoubterCameraConstants::ResetConstantsToDefaults() {
    _fieldOfView = kDefaultShotFieldOfView;
    _horizontalDistance = kDefaultShotDistance;
    _verticalDistance = kDefaultShotHeight;
    _orientationXZ = 0.0f;
    _fadeDuration = 1.0f;
}

void NoDoubterCameraConstants::SetFieldOfView(float degrees) {
    StoreFieldOfView(_fieldOfView, degrees);
}

ENGINE_TYPE(StationaryCameraConstants) {
    ENGINE_FIELD(Position);
    ENGINE_FIELD(Enabled);
    ENGINE_FIELD(FieldOfView);
}

ENGINE_TYPE(SharedNoDoubterCameraConstants, engine::Asset) {
    ENGINE_FIELD(_noDoubterThreshold);
    ENGINE_FIELD(_cutToFieldingCameraDistance);
    ENGINE_FIELD(_noDoubterCamera);
    ENGINE_FIELD(_distanceLimitFromFoulPoleForNoDoubterCamera);
    ENGINE_FIELD(StationaryFieldCameras);
    ENGINE_FIELD(Elasticity);
    ENGINE_FIELD(BallTargetVerticalViewportOffset);
    ENGINE_FIELD(FramingOffset);
    ENGINE_FIELD(LHBatterCamDistOnHitsToLF);
}

}  // namespace game
