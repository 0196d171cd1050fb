#include "game/camera/shot_constants.h"

#include "engine/core/data/registry.h"
#include "game/ball/sim_math_constants.h"

namespace game {
namespace {

constexpr float kDefaultShotFieldOfView = 20.0f;
constexpr float kDefaultShotDistance = 59.2f;
constexpr float kDefaultShotHeight = 41.5f;

void StoreFieldOfView(float& field, float degrees) {
    constexpr float kStraightAngle = 180.0f;
    if (degrees > 0.0f && degrees < kStraightAngle) {
        field = degrees;
    }
}

}  // namespace

ENGINE_TYPE(FieldingCameraConstants, engine::Asset) {
    type.Field("_fieldOfView", &FieldingCameraConstants::_fieldOfView);
    type.Field("_horizontalDistance", &FieldingCameraConstants::_horizontalDistance);
    type.Field("_verticalDistance", &FieldingCameraConstants::_verticalDistance);
    type.Field("_nearClippingPlaneDistance", &FieldingCameraConstants::_nearClippingPlaneDistance);
    type.Field("_orientationXZ", &FieldingCameraConstants::_orientationXZ);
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

ENGINE_TYPE(NoDoubterCameraConstants) {
    type.Field("_fieldOfView", &NoDoubterCameraConstants::_fieldOfView);
    type.Field("_horizontalDistance", &NoDoubterCameraConstants::_horizontalDistance);
    type.Field("_verticalDistance", &NoDoubterCameraConstants::_verticalDistance);
    type.Field("_orientationXZ", &NoDoubterCameraConstants::_orientationXZ);
    type.Field("_fadeDuration", &NoDoubterCameraConstants::_fadeDuration);
    type.Field("_cameraTilt", &NoDoubterCameraConstants::_cameraTilt);
}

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

ENGINE_TYPE(SharedFieldingCameraConstants, engine::Asset) {
    type.Field("TransitionSpeed", &SharedFieldingCameraConstants::TransitionSpeed);
    type.Field("MaxFieldingCameraAngle", &SharedFieldingCameraConstants::MaxFieldingCameraAngle);
    type.Field("MaximumBackwardsTravel", &SharedFieldingCameraConstants::MaximumBackwardsTravel);
    type.Field("FoulPopupMaximumBackwardsTravel", &SharedFieldingCameraConstants::FoulPopupMaximumBackwardsTravel);
    type.Field("InfieldHitThreshold", &SharedFieldingCameraConstants::InfieldHitThreshold);
    type.Field("InfieldPossessionFOV", &SharedFieldingCameraConstants::InfieldPossessionFOV);
    type.Field("BaseFocusRad", &SharedFieldingCameraConstants::BaseFocusRad);
    type.Field("BaseFocusSpeed", &SharedFieldingCameraConstants::BaseFocusSpeed);
    type.Field("BaseFocusFOV", &SharedFieldingCameraConstants::BaseFocusFOV);
    type.Field("maxOffsetFromLine", &SharedFieldingCameraConstants::maxOffsetFromLine);
    type.Field("minAngleForOffsetFromLine", &SharedFieldingCameraConstants::minAngleForOffsetFromLine);
    type.Field("maxAngleForOffsetFromLine", &SharedFieldingCameraConstants::maxAngleForOffsetFromLine);
}

void SharedFieldingCameraConstants::ResetConstantsToDefaults() {
    TransitionSpeed = 0.05f;
    MaxFieldingCameraAngle = 70.0f;
    MaximumBackwardsTravel = 2.0f;
    FoulPopupMaximumBackwardsTravel = 7.0f;
    InfieldHitThreshold = 45.0f;
}

ENGINE_TYPE(StationaryCameraConstants) {
    type.Field("Position", &StationaryCameraConstants::Position);
    type.Field("Enabled", &StationaryCameraConstants::Enabled);
    type.Field("FieldOfView", &StationaryCameraConstants::FieldOfView);
}

ENGINE_TYPE(SharedNoDoubterCameraConstants, engine::Asset) {
    type.Field("_noDoubterThreshold", &SharedNoDoubterCameraConstants::_noDoubterThreshold);
    type.Field("_cutToFieldingCameraDistance", &SharedNoDoubterCameraConstants::_cutToFieldingCameraDistance);
    type.Field("_noDoubterCamera", &SharedNoDoubterCameraConstants::_noDoubterCamera);
    type.Field("_distanceLimitFromFoulPoleForNoDoubterCamera",
               &SharedNoDoubterCameraConstants::_distanceLimitFromFoulPoleForNoDoubterCamera);
    type.Field("StationaryFieldCameras", &SharedNoDoubterCameraConstants::StationaryFieldCameras);
    type.Field("Elasticity", &SharedNoDoubterCameraConstants::Elasticity);
    type.Field("BallTargetVerticalViewportOffset", &SharedNoDoubterCameraConstants::BallTargetVerticalViewportOffset);
    type.Field("FramingOffset", &SharedNoDoubterCameraConstants::FramingOffset);
    type.Field("LHBatterCamDistOnHitsToLF", &SharedNoDoubterCameraConstants::LHBatterCamDistOnHitsToLF);
}

ENGINE_TYPE(AdjustableCameraConstants, engine::Asset) {
    type.Field("_position", &AdjustableCameraConstants::_position);
    type.Field("_orienation", &AdjustableCameraConstants::_orienation);
    type.Field("_fieldOfView", &AdjustableCameraConstants::_fieldOfView);
}

void AdjustableCameraConstants::ResetConstantsToDefaults() {
    _position = {-8.084f, 5.044f, -8.084f};
    _orienation = {14.48f, 45.0f, 0.0f};
    _fieldOfView = 23.0f;
}

void AdjustableCameraConstants::SetFieldOfView(float degrees) {
    StoreFieldOfView(_fieldOfView, degrees);
}

ENGINE_TYPE(HomeRunSequenceCameraConstants, engine::Asset) {
    type.Field("_fieldOfView", &HomeRunSequenceCameraConstants::_fieldOfView);
    type.Field("_positionXYZ", &HomeRunSequenceCameraConstants::_positionXYZ);
    type.Field("_rotationXYZ", &HomeRunSequenceCameraConstants::_rotationXYZ);
}

void HomeRunSequenceCameraConstants::SetFieldOfView(float degrees) {
    StoreFieldOfView(_fieldOfView, degrees);
}

}  // namespace game
