#pragma once

// The tuning records that place the match cameras. Distances are in metres, angles in degrees.

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace game {

/// What every shot that stands off from its target has. A field of view outside 0 to 180 is refused.
class GenericCameraConstants {
public:
    virtual ~GenericCameraConstants() = default;

    virtual void ResetConstantsToDefaults() = 0;
    virtual float FieldOfView() const = 0;
    virtual void SetFieldOfView(float degrees) = 0;
    virtual float HorizontalDistance() const = 0;
    virtual void SetHorizontalDistance(float distance) = 0;
    virtual float VerticalDistance() const = 0;
    virtual void SetVerticalDistance(float distance) = 0;
};

/// One fielding shot.
class FieldingCameraConstants final : public engine::Asset, public GenericCameraConstants {
    ENGINE_DESCRIBED(FieldingCameraConstants);

public:
    FieldingCameraConstants() { ResetConstantsToDefaults(); }

    /// Leaves the near clipping distance alone.
    void ResetConstantsToDefaults() override;
    float FieldOfView() const override { return _fieldOfView; }
    void SetFieldOfView(float degrees) override;
    float HorizontalDistance() const override { return _horizontalDistance; }
    void SetHorizontalDistance(float distance) override { _horizontalDistance = distance; }
    float VerticalDistance() const override { return _verticalDistance; }
    void SetVerticalDistance(float distance) override { _verticalDistance = distance; }
    float NearClippingPlaneDistance() const { return _nearClippingPlaneDistance; }
    void SetNearClippingPlaneDistance(float distance) { _nearClippingPlaneDistance = distance; }

    /// The direction that the camera looks along; the selector writes it for every play.
    engine::Vec3 OrientationXZ() const { return _orientationXZ; }
    void SetOrientationXZ(engine::Vec3 direction) { _orientationXZ = direction; }

private:
    float _fieldOfView = 0.0f;
    float _horizontalDistance = 0.0f;
    float _verticalDistance = 0.0f;
    float _nearClippingPlaneDistance = 0.1f;
    engine::Vec3 _orientationXZ{0.0f};
};

/// The shot of a certain home run.
class NoDoubterCameraConstants final : public GenericCameraConstants {
    ENGINE_DESCRIBED(NoDoubterCameraConstants);

public:
    NoDoubterCameraConstants() { ResetConstantsToDefaults(); }

    /// Leaves the tilt alone.
    void ResetConstantsToDefaults() override;
    float FieldOfView() const override { return _fieldOfView; }
    void SetFieldOfView(float degrees) override;
    float HorizontalDistance() const override { return _horizontalDistance; }
    void SetHorizontalDistance(float distance) override { _horizontalDistance = distance; }
    float VerticalDistance() const override { return _verticalDistance; }
    void SetVerticalDistance(float distance) override { _verticalDistance = distance; }
    float OrientationXZ() const { return _orientationXZ; }
    void SetOrientationXZ(float degrees) { _orientationXZ = degrees; }
    float FadeDuration() const { return _fadeDuration; }
    void SetFadeDuration(float seconds) { _fadeDuration = seconds; }
    float CameraTilt() const { return _cameraTilt; }
    void SetCameraTilt(float degrees) { _cameraTilt = degrees; }

private:
    float _fieldOfView = 0.0f;
    float _horizontalDistance = 0.0f;
    float _verticalDistance = 0.0f;
    float _orientationXZ = 0.0f;
    float _fadeDuration = 0.0f;
    float _cameraTilt = 0.0f;
};

/// The thresholds that choose among the fielding shots.
class SharedFieldingCameraConstants : public engine::Asset {
    ENGINE_DESCRIBED(SharedFieldingCameraConstants);

public:
    SharedFieldingCameraConstants() { ResetConstantsToDefaults(); }

    /// The first five fields only.
    void ResetConstantsToDefaults();

    float TransitionSpeed = 0.0f;
    float MaxFieldingCameraAngle = 0.0f;  ///< From the centre line; beyond it the foul shot frames the play.
    float MaximumBackwardsTravel = 0.0f;
    float FoulPopupMaximumBackwardsTravel = 0.0f;
    float InfieldHitThreshold = 0.0f;  ///< A first bounce nearer to home plate makes an infield play.
    float InfieldPossessionFOV = 0.0f;
    float BaseFocusRad = 0.0f;
    float BaseFocusSpeed = 0.0f;
    float BaseFocusFOV = 0.0f;

    /// The camera's sideways shift grows to this between the two angles.
    float maxOffsetFromLine = 0.0f;
    float minAngleForOffsetFromLine = 0.0f;
    float maxAngleForOffsetFromLine = 0.0f;
};

/// A camera that stands still somewhere in the park.
struct StationaryCameraConstants {
    ENGINE_DESCRIBED(StationaryCameraConstants);

    engine::Vec3 Position{0.0f};
    bool Enabled = true;
    float FieldOfView = 23.0f;
};

/// When a hit is a certain home run, and how it is shown.
class SharedNoDoubterCameraConstants : public engine::Asset {
    ENGINE_DESCRIBED(SharedNoDoubterCameraConstants);

public:
    /// By how much the ball must clear the fence.
    float NoDoubterThreshold() const { return _noDoubterThreshold; }
    void SetNoDoubterThreshold(float height) { _noDoubterThreshold = height; }
    float CutToFieldingCameraDistance() const { return _cutToFieldingCameraDistance; }
    void SetCutToFieldingCameraDistance(float distance) { _cutToFieldingCameraDistance = distance; }
    const NoDoubterCameraConstants& NoDoubterCamera() const { return _noDoubterCamera; }
    void SetNoDoubterCamera(const NoDoubterCameraConstants& camera) { _noDoubterCamera = camera; }
    float DistanceLimitFromFoulPoleForNoDoubterCamera() const { return _distanceLimitFromFoulPoleForNoDoubterCamera; }
    void SetDistanceLimitFromFoulPoleForNoDoubterCamera(float distance) {
        _distanceLimitFromFoulPoleForNoDoubterCamera = distance;
    }

    std::vector<StationaryCameraConstants> StationaryFieldCameras;
    float Elasticity = 1.3f;
    float BallTargetVerticalViewportOffset = 0.5f;
    float FramingOffset = 2.0f;  ///< The largest sideways shift of the shot.
    float LHBatterCamDistOnHitsToLF = 1.0f;

private:
    float _noDoubterThreshold = 8.0f;
    float _cutToFieldingCameraDistance = 65.0f;
    NoDoubterCameraConstants _noDoubterCamera;
    float _distanceLimitFromFoulPoleForNoDoubterCamera = 2.5f;
};

/// A free pose for a camera; it starts as a view from behind the plate.
class AdjustableCameraConstants : public engine::Asset {
    ENGINE_DESCRIBED(AdjustableCameraConstants);

public:
    AdjustableCameraConstants() { ResetConstantsToDefaults(); }

    void ResetConstantsToDefaults();
    engine::Vec3 Position() const { return _position; }
    void SetPosition(engine::Vec3 position) { _position = position; }
    engine::Quat Orienation() const { return engine::FromEuler(_orienation); }
    float RotationX() const { return _orienation.x; }
    void SetRotationX(float degrees) { _orienation.x = degrees; }
    float RotationY() const { return _orienation.y; }
    void SetRotationY(float degrees) { _orienation.y = degrees; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);

private:
    engine::Vec3 _position{0.0f};
    engine::Vec3 _orienation{0.0f};
    float _fieldOfView = 0.0f;
};

/// A pose for a camera of the home-run sequence.
class HomeRunSequenceCameraConstants : public engine::Asset {
    ENGINE_DESCRIBED(HomeRunSequenceCameraConstants);

public:
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    engine::Vec3 PositionXYZ() const { return _positionXYZ; }
    void SetPositionXYZ(engine::Vec3 position) { _positionXYZ = position; }
    engine::Vec3 RotationXYZ() const { return _rotationXYZ; }
    void SetRotationXYZ(engine::Vec3 degrees) { _rotationXYZ = degrees; }

private:
    float _fieldOfView = 0.0f;
    engine::Vec3 _positionXYZ{0.0f};
    engine::Vec3 _rotationXYZ{0.0f};
};

}  // namespace game
