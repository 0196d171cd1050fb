/*
 * Registers the fields of the camera tuning records and supplies their defaults. Three of the
 * records reset themselves in their constructors, so values set later, from an asset or a setter,
 * replace the defaults. Each field of view setter goes through StoreFieldOfView, which keeps the
 * handling of that value in one place.
 */
#include "game/camera/shot_constants.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/ball/types/sim_math_constants.h"

namespace game {

ENGINE_TYPE(FieldingCameraConstants, engine::Asset) {
    ENGINE_FIELD(_fieldOfView);
    ENGINE_FIELD(_horizontalDistance);
    ENGINE_FIELD(_verticalDistance);
    ENGINE_FIELD(_nearClippingPlaneDistance);
    ENGINE_FIELD(_orientationXZ);
}

void FieldingCameraConstants::ResetConstantsToDefaults() {
    _fieldOfView = kDefaultShotFieldOfView;
    _horizontalDistance = kDefaultShotDistance;
    _verticalDistance = kDefaultShotHeight;
    _orientationXZ = SimMathConstants::InFrontOfHomePlate;
}

void FieldingCameraConstants::SetFieldOfView(float degrees) {
    StoreFieldOfView(_fieldOfView, degrees);
}

ENGINE_TYPE(SharedFieldingCameraConstants, engine::Asset) {
    ENGINE_FIELD(TransitionSpeed);
    ENGINE_FIELD(MaxFieldingCameraAngle);
    ENGINE_FIELD(MaximumBackwardsTravel);
    ENGINE_FIELD(FoulPopupMaximumBackwardsTravel);
    ENGINE_FIELD(InfieldHitThreshold);
    ENGINE_FIELD(InfieldPossessionFOV);
    ENGINE_FIELD(BaseFocusRad);
    ENGINE_FIELD(BaseFocusSpeed);
    ENGINE_FIELD(BaseFocusFOV);
    ENGINE_FIELD(maxOffsetFromLine);
    ENGINE_FIELD(minAngleForOffsetFromLine);
    ENGINE_FIELD(maxAngleForOffsetFromLine);
}

// The other fields keep their initial zeros in a new record, and a later reset leaves them
// untouched. Zero for both offset angles makes them equal, which means no sideways shift.
void SharedFieldingCameraConstants::ResetConstantsToDefaults() {
    TransitionSpeed = 0.05f;
    MaxFieldingCameraAngle = 70.0f;
    MaximumBackwardsTravel = 2.0f;
    FoulPopupMaximumBackwardsTravel = 7.0f;
    InfieldHitThreshold = 45.0f;
}

ENGINE_TYPE(AdjustableCameraConstants, engine::Asset) {
    ENGINE_FIELD(_position);
    ENGINE_FIELD(_orienation);
    ENGINE_FIELD(_fieldOfView);
}

void AdjustableCameraConstants::ResetConstantsToDefaults() {
    // Equal x and z offsets put the camera on the ground's diagonal, about 8.084 × 1.414 = 11.43 m
    // from the origin, in line with the 45 degrees about y.
    _position = {-8.084f, 5.044f, -8.084f};
    _orienation = {14.48f, 45.0f, 0.0f};
    _fieldOfView = 23.0f;
}

void AdjustableCameraConstants::SetFieldOfView(float degrees) {
    // This class does not derive from GenericCameraConstants, so the shared helper has to be named
    // in full.
    GenericCameraConstants::StoreFieldOfView(_fieldOfView, degrees);
}

// Has no reset, so a new record holds zeros, including its field of view, until data or a setter
// fills it.
ENGINE_TYPE(HomeRunSequenceCameraConstants, engine::Asset) {
    ENGINE_FIELD(_fieldOfView);
    ENGINE_FIELD(_positionXYZ);
    ENGINE_FIELD(_rotationXYZ);
}

void HomeRunSequenceCameraConstants::SetFieldOfView(float degrees) {
    GenericCameraConstants::StoreFieldOfView(_fieldOfView, degrees);
}

}  // namespace game
