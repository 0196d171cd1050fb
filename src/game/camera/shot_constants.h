#pragma once

// The tuning records that place the match cameras. Distances are in metres, angles in degrees.

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "game/ball/types/no_doubter_constants.h"

namespace game {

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
    // The constructor resets the first three and the direction; the asset's data may set each.

    /// Degrees, between 0 and 180. Not read.
    float _fieldOfView = 0.0f;
    /// How far behind the point it frames, along its direction, the camera stands.
    float _horizontalDistance = 0.0f;
    /// How high above that point it stands.
    float _verticalDistance = 0.0f;
    /// Not read.
    float _nearClippingPlaneDistance = 0.1f;
    /// The flat direction that the camera looks along.
    engine::Vec3 _orientationXZ{0.0f};
};

/// The thresholds that choose among the fielding shots.
class SharedFieldingCameraConstants : public engine::Asset {
    ENGINE_DESCRIBED(SharedFieldingCameraConstants);

public:
    SharedFieldingCameraConstants() { ResetConstantsToDefaults(); }

    /// The first five fields only.
    void ResetConstantsToDefaults();

    // The constructor resets the first five; the asset's data may set each.

    /// Not read.
    float TransitionSpeed = 0.0f;
    /// Degrees from the line out in front of home plate at and beyond which the foul shot frames a ball that lands
    /// in the outfield, or a pop-up, and an infield pop-up is a pop foul.
    float MaxFieldingCameraAngle = 0.0f;
    /// Not read.
    float MaximumBackwardsTravel = 0.0f;
    /// Not read.
    float FoulPopupMaximumBackwardsTravel = 0.0f;
    /// A first bounce nearer than this to home plate makes an infield play, unless an outfielder is the best catcher.
    float InfieldHitThreshold = 0.0f;
    /// Not read.
    float InfieldPossessionFOV = 0.0f;
    /// Not read.
    float BaseFocusRad = 0.0f;
    /// Not read.
    float BaseFocusSpeed = 0.0f;
    /// Not read.
    float BaseFocusFOV = 0.0f;

    /// The most that the fielding shot shifts sideways, away from the foul line on the ball's side, reached at the
    /// larger angle below.
    float maxOffsetFromLine = 0.0f;
    /// Degrees off the centre line at which the shift starts; equal to the next, there is none.
    float minAngleForOffsetFromLine = 0.0f;
    /// Degrees off the centre line at which it is whole.
    float maxAngleForOffsetFromLine = 0.0f;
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
    // The constructor sets a view from behind the plate. Nothing in the game reads this pose.

    /// Not read.
    engine::Vec3 _position{0.0f};
    /// Degrees about x, y and z. Not read.
    engine::Vec3 _orienation{0.0f};
    /// Degrees. Not read.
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
    // Nothing in the game reads this pose.

    /// Degrees. Not read.
    float _fieldOfView = 0.0f;
    /// Not read.
    engine::Vec3 _positionXYZ{0.0f};
    /// Degrees about x, y and z. Not read.
    engine::Vec3 _rotationXYZ{0.0f};
};

}  // namespace game
