#pragma once

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"

namespace game {

/// Drag, spin and how surfaces answer the ball. The match has one for batted balls and one for throws.
class BallPhysicsContext : public engine::Asset {
    ENGINE_DESCRIBED(BallPhysicsContext);

public:
    float Drag() const { return _drag; }
    float LateralVelocityTweak() const { return _lateralVelocityTweak; }
    float BackSpinVelocity() const { return _backSpinVelocity; }
    float FrontSpinVelocity() const { return _frontSpinVelocity; }
    float FullEffectiveCurveAngle() const { return _fullEffectiveCurveAngle; }
    float BallSpinSpeed() const { return _ballSpinSpeed; }
    float GrassVRestitution() const { return _grassVRestitution; }
    float DirtVRestitution() const { return _dirtVRestitution; }
    float GrassHRestitution() const { return _grassHRestitution; }
    float DirtHRestitution() const { return _dirtHRestitution; }
    float GrassRollDeceleration() const { return _grassRollDeceleration; }
    float DirtRollDeceleration() const { return _dirtRollDeceleration; }
    float SurfaceDetectionDistance() const { return _surfaceDetectionDistance; }
    float MinRollVelocity() const { return _minRollVelocity; }
    float FenceRestitution() const { return _fenceRestitution; }
    float BallJumpScaleStartSpeed() const { return _ballJumpScaleStartSpeed; }
    float GetVRestitutionBySurfaceType(SurfaceType surfaceType) const;
    float GetHRestitutionBySurfaceType(SurfaceType surfaceType) const;

    /// The spin vector of a batted ball: it slices or hooks towards the nearer foul line.
    engine::Vec3 GetSpinOffset(engine::Vec3 hitVelocity, float horizontalAngle, float ballLateralSpeed,
                               bool backspin) const;

    // Read through the property of its name where it has one, directly otherwise; the asset's data sets them, these
    // defaults stand for what it leaves out.

    /// Per second: a flight's constant horizontal deceleration, as a share of its horizontal launch velocity.
    float _drag = 0.05f;
    /// The scale of the sideways part of a batted ball's spin.
    float _lateralVelocityTweak = 5.0f;
    /// The upward part of the spin of a ball hit with backspin.
    float _backSpinVelocity = 2.0f;
    /// The size of the downward part of the spin of a ball hit with topspin.
    float _frontSpinVelocity = 2.0f;
    /// Degrees of horizontal hit angle over which the sideways spin reaches its full effect.
    float _fullEffectiveCurveAngle = 90.0f;
    /// The weight of that angle in the sideways spin.
    float _ballSpinSpeed = 4.0f;
    /// Not read.
    float _spinChanceTweak = 0.1f;
    /// The vertical restitution of grass.
    float _grassVRestitution = 0.5f;
    /// The vertical restitution of dirt.
    float _dirtVRestitution = 0.7f;
    /// The horizontal restitution of grass.
    float _grassHRestitution = 0.8f;
    /// The horizontal restitution of dirt.
    float _dirtHRestitution = 0.9f;
    /// Metres a second squared of a ball rolling on grass.
    float _grassRollDeceleration = 1.5f;
    /// Metres a second squared of a ball rolling on dirt.
    float _dirtRollDeceleration = 0.5f;
    /// Metres: the length of the probe that looks for the surface under the ball.
    float _surfaceDetectionDistance = 5.0f;
    /// Not read.
    float _surfaceDetectionResolution = 0.1f;
    /// Metres a second under which a ball stops rolling.
    float _minRollVelocity = 0.1f;
    /// The restitution of walls.
    float _fenceRestitution = 0.5f;
    /// Not read.
    int _maximumTrajectoryCount = 12;
    /// Not read.
    float _rollingBounceVerticalVelocity = 2.0f;
    /// Metres a second: a path that starts to roll faster than this is reported as badly tuned.
    float _ballJumpScaleStartSpeed = 2.0f;
    /// Not read.
    float _ballJumpMinSpeed = 0.5f;
    /// Not read.
    float _ballJumpRate = 0.5f;
    /// Not read.
    float _ballJumpVelocity = 1.0f;
    /// The vertical restitution of a foul pole or its net.
    float _foulPoleVRestitution = 0.3f;
    /// The horizontal restitution of a foul pole or its net.
    float _foulPoleHRestitution = 0.3f;
    /// The vertical restitution of the tarp.
    float _tarpVRestitution = 0.2f;
    /// The horizontal restitution of the tarp.
    float _tarpHRestitution = 0.2f;
};

}  // namespace game
