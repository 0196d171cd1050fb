#pragma once

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"

namespace game {

/// The ball's own tuning: spin, bobbles, bounces, rolling and how it is displayed.
class BallConstants : public engine::Asset {
    ENGINE_DESCRIBED(BallConstants);

public:
    float SideSpin() const { return _sideSpin; }
    float LiftSpin() const { return _liftSpin; }
    float ReverseSpin() const { return _reverseSpin; }

    float BobbleMax() const { return _bobbleMax; }
    float BobbleSpeedMax() const { return _bobbleSpeedMax; }
    float BobbleRandomization() const { return _bobbleRandomization; }
    float BobbleLipMax() const { return _bobbleLipMax; }
    float BobbleSpeedLipMax() const { return _bobbleSpeedLipMax; }
    float BobbleLipRandomization() const { return _bobbleLipRandomization; }
    float BobbleReboundMax() const { return _bobbleReboundMax; }
    float BobbleSpeedReboundMax() const { return _bobbleSpeedReboundMax; }
    float BobbleReboundRandomization() const { return _bobbleReboundRandomization; }
    float BobbleIllusion() const { return _bobbleIllusion; }
    float BobbleMinSpeed() const { return _bobbleMinSpeed; }
    float BobbleMinHeight() const { return _bobbleMinHeight; }

    float GrassLipSlowdown() const { return _grassLipSlowdown; }
    float BounceAddTopSpin() const { return _bounceAddTopSpin; }
    float BounceReduceSideSpin() const { return _bounceReduceSideSpin; }
    float BounceIncidenceVRestitution() const { return _bounceIncidenceVRestitution; }
    float BounceIncidenceHRestitution() const { return _bounceIncidenceHRestitution; }
    float HRestitution() const { return _hRestitution; }
    float VRestitution() const { return _vRestitution; }
    float FenceRestitution() const { return _fenceRestitution; }
    int RollingMaxBounceCount() const { return _rollingMaxBounceCount; }
    /// Flights solved before the ball rolls. Wall contacts count too.
    int BounceCount() const { return _bounceCount; }
    float RollDeceleration() const { return _rollDeceleration; }
    float MinRollSpeed() const { return _minRollSpeed; }

    float MaxHeightScaleFactor() const { return _maxHeightScaleFactor; }
    float ScalePerMeter() const { return _scalePerMeter; }
    float HeightStartScale() const { return _heightStartScale; }
    float HitSpeedFactor() const { return _hitSpeedFactor; }
    /// Degrees a second.
    float NormalSpinFactor() const { return _normalSpinFactor; }
    float SlowSpinFactor() const { return _slowSpinFactor; }
    /// Metres rolled for each degree that the mesh turns.
    float Circumference() const { return _circumference; }
    float FastGrounder() const { return _fastGrounder; }
    float FlyBallHeight() const { return _flyBallHeight; }
    float LowBallHeight() const { return _lowBallHeight; }
    float DistanceActivateFlyBallFocus() const { return _distanceActivateFlyBallFocus; }

    float GetMaxCatchHeight(eCatchZoneType catchZoneType) const;
    float GetMinCatchHeight(eCatchZoneType catchZoneType) const;

    /// The spin that is left after a bounce.
    engine::Vec3 DampSpin(engine::Vec3 spin) const;
    /// The velocity after a bounce, from the one already mirrored in the surface. A grazing ball keeps more height.
    engine::Vec3 Rebound(engine::Vec3 reflected, float hRestitution, float vRestitution) const;

private:
    float _sideSpin = 1.0f;
    float _liftSpin = 0.1f;
    float _reverseSpin = 0.2f;
    float _bobbleMax = 0.5f;
    float _bobbleSpeedMax = 0.02f;
    float _bobbleRandomization = 0.8f;
    float _bobbleLipMax = 0.5f;
    float _bobbleSpeedLipMax = 0.05f;
    float _bobbleLipRandomization = 0.0f;
    float _bobbleReboundMax = 0.5f;
    float _bobbleSpeedReboundMax = 0.25f;
    float _bobbleReboundRandomization = 0.0f;
    float _bobbleIllusion = 0.5f;
    float _bobbleMinSpeed = 2.0f;
    float _bobbleMinHeight = 0.05f;
    float _grassLipSlowdown = 0.2f;
    float _bounceAddTopSpin = 0.0f;
    float _bounceReduceSideSpin = 0.0f;
    float _bounceIncidenceVRestitution = 0.4f;
    float _bounceIncidenceHRestitution = 0.4f;
    float _hRestitution = 0.3f;
    float _vRestitution = 0.6f;
    float _fenceRestitution = 0.3f;
    int _rollingMaxBounceCount = 5;
    int _bounceCount = 5;
    float _rollDeceleration = 5.0f;
    float _minRollSpeed = 2.0f;
    float _maxHeightScaleFactor = 10.0f;
    float _scalePerMeter = 0.075f;
    float _heightStartScale = 3.0f;
    float _hitSpeedFactor = 1.0f;
    float _normalSpinFactor = 1000.0f;
    float _slowSpinFactor = -500.0f;
    float _circumference = 0.0023f;
    float _fastGrounder = 25.0f;
    float _flyBallHeight = 20.0f;
    float _lowBallHeight = 0.0f;
    float _distanceActivateFlyBallFocus = 0.0f;
};

}  // namespace game
