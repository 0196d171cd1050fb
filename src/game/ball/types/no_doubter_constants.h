#pragma once

// The tuning of the shot of a certain home run, which the match and the ball's flight read to tell such a hit and the
// camera reads to film it. Distances are in metres, angles in degrees.

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace game {

/// What every shot that stands off from its target has. A field of view outside 0 to 180 is refused.
class GenericCameraConstants {
public:
    /// The shot that a constants record starts from.
    static constexpr float kDefaultShotFieldOfView = 20.0f;
    static constexpr float kDefaultShotDistance = 59.2f;
    static constexpr float kDefaultShotHeight = 41.5f;

    /// Stores the angle unless it lies outside 0 to 180 degrees.
    static void StoreFieldOfView(float& field, float degrees);

    virtual ~GenericCameraConstants() = default;

    virtual void ResetConstantsToDefaults() = 0;
    virtual float FieldOfView() const = 0;
    virtual void SetFieldOfView(float degrees) = 0;
    virtual float HorizontalDistance() const = 0;
    virtual void SetHorizontalDistance(float distance) = 0;
    virtual float VerticalDistance() const = 0;
    virtual void SetVerticalDistance(float distance) = 0;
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
    // The constructor's reset sets the defaults; only the two distances are read.

    /// Degrees.
    float _fieldOfView = 0.0f;
    /// Metres from the target along the ground.
    float _horizontalDistance = 0.0f;
    /// Metres above the target.
    float _verticalDistance = 0.0f;
    /// Degrees about the up axis.
    float _orientationXZ = 0.0f;
    /// Seconds of a fade.
    float _fadeDuration = 0.0f;
    /// Degrees.
    float _cameraTilt = 0.0f;
};

/// A camera that stands still somewhere in the park.
struct StationaryCameraConstants {
    ENGINE_DESCRIBED(StationaryCameraConstants);

    /// Where the camera stands in the park.
    engine::Vec3 Position{0.0f};
    /// Whether the shot may be used.
    bool Enabled = true;
    /// Degrees, vertical.
    float FieldOfView = 23.0f;
};

/// When a hit is a certain home run, and how it is shown.
class SharedNoDoubterCameraConstants : public engine::Asset {
    ENGINE_DESCRIBED(SharedNoDoubterCameraConstants);

public:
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
    /// Not read.
    float Elasticity = 1.3f;
    /// Not read.
    float BallTargetVerticalViewportOffset = 0.5f;
    float FramingOffset = 2.0f;  ///< The largest sideways shift of the shot.
    /// Metres: the shot's extra shift back for a left-handed batter's hit to left field.
    float LHBatterCamDistOnHitsToLF = 1.0f;

private:
    /// Metres by which a home run must clear the fence to be beyond doubt.
    float _noDoubterThreshold = 8.0f;
    /// Metres; not read by the match.
    float _cutToFieldingCameraDistance = 65.0f;
    /// The shot of a home run beyond doubt.
    NoDoubterCameraConstants _noDoubterCamera;
    /// Metres: a ball passing a foul pole nearer than this is a very near one.
    float _distanceLimitFromFoulPoleForNoDoubterCamera = 2.5f;
};

}  // namespace game
