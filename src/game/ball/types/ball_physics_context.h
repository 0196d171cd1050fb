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
    /// The horizontal deceleration of a flight, as a share of its launch velocity.
    float Drag() const { return _drag; }
    float LateralVelocityTweak() const { return _lateralVelocityTweak; }
    float BackSpinVelocity() const { return _backSpinVelocity; }
    float FrontSpinVelocity() const { return _frontSpinVelocity; }
    float FullEffectiveCurveAngle() const { return _fullEffectiveCurveAngle; }
    float BallSpinSpeed() const { return _ballSpinSpeed; }
    float SpinChanceTweak() const { return _spinChanceTweak; }

    float GrassVRestitution() const { return _grassVRestitution; }
    float DirtVRestitution() const { return _dirtVRestitution; }
    float GrassHRestitution() const { return _grassHRestitution; }
    float DirtHRestitution() const { return _dirtHRestitution; }
    float GrassRollDeceleration() const { return _grassRollDeceleration; }
    float DirtRollDeceleration() const { return _dirtRollDeceleration; }
    float SurfaceDetectionDistance() const { return _surfaceDetectionDistance; }
    float SurfaceDetectionResolution() const { return _surfaceDetectionResolution; }
    float MinRollVelocity() const { return _minRollVelocity; }
    float FenceRestitution() const { return _fenceRestitution; }
    int MaximumTrajectoryCount() const { return _maximumTrajectoryCount; }
    float RollingBounceVerticalVelocity() const { return _rollingBounceVerticalVelocity; }
    float BallJumpScaleStartSpeed() const { return _ballJumpScaleStartSpeed; }
    float BallJumpMinSpeed() const { return _ballJumpMinSpeed; }
    float BallJumpRate() const { return _ballJumpRate; }
    float BallJumpVelocity() const { return _ballJumpVelocity; }
    float FoulPoleVRestitution() const { return _foulPoleVRestitution; }
    float FoulPoleHRestitution() const { return _foulPoleHRestitution; }
    float TarpVRestitution() const { return _tarpVRestitution; }
    float TarpHRestitution() const { return _tarpHRestitution; }

    float GetVRestitutionBySurfaceType(SurfaceType surfaceType) const;
    float GetHRestitutionBySurfaceType(SurfaceType surfaceType) const;

    /// The spin vector of a batted ball: it slices or hooks towards the nearer foul line.
    engine::Vec3 GetSpinOffset(engine::Vec3 hitVelocity, float horizontalAngle, float ballLateralSpeed,
                               bool backspin) const;

private:
    float _drag = 0.05f;
    float _lateralVelocityTweak = 5.0f;
    float _backSpinVelocity = 2.0f;
    float _frontSpinVelocity = 2.0f;
    float _fullEffectiveCurveAngle = 90.0f;
    float _ballSpinSpeed = 4.0f;
    float _spinChanceTweak = 0.1f;
    float _grassVRestitution = 0.5f;
    float _dirtVRestitution = 0.7f;
    float _grassHRestitution = 0.8f;
    float _dirtHRestitution = 0.9f;
    float _grassRollDeceleration = 1.5f;
    float _dirtRollDeceleration = 0.5f;
    float _surfaceDetectionDistance = 5.0f;
    float _surfaceDetectionResolution = 0.1f;
    float _minRollVelocity = 0.1f;
    float _fenceRestitution = 0.5f;
    int _maximumTrajectoryCount = 12;
    float _rollingBounceVerticalVelocity = 2.0f;
    float _ballJumpScaleStartSpeed = 2.0f;
    float _ballJumpMinSpeed = 0.5f;
    float _ballJumpRate = 0.5f;
    float _ballJumpVelocity = 1.0f;
    float _foulPoleVRestitution = 0.3f;
    float _foulPoleHRestitution = 0.3f;
    float _tarpVRestitution = 0.2f;
    float _tarpHRestitution = 0.2f;
};

}  // namespace game
