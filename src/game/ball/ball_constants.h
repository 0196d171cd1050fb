#pragma once

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"

namespace game {

class BallGameModel;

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
    int BounceCount() const { return _bounceCount; }
    float RollDeceleration() const { return _rollDeceleration; }

    float MaxHeightScaleFactor() const { return _maxHeightScaleFactor; }
    float ScalePerMeter() const { return _scalePerMeter; }
    float HeightStartScale() const { return _heightStartScale; }
    float HitSpeedFactor() const { return _hitSpeedFactor; }
    float NormalSpinFactor() const { return _normalSpinFactor; }
    float SlowSpinFactor() const { return _slowSpinFactor; }
    float Circumference() const { return _circumference; }
    float FastGrounder() const { return _fastGrounder; }
    float LowBallHeight() const { return _lowBallHeight; }
    /// The catch heights of a zone, from the fielders' tuning of the match that the ball is in play in.
    float GetMaxCatchHeight(const BallGameModel& match, eCatchZoneType catchZoneType) const;
    float GetMinCatchHeight(const BallGameModel& match, eCatchZoneType catchZoneType) const;

    /// The spin that is left after a bounce.
    engine::Vec3 DampSpin(engine::Vec3 spin) const;
    /// The velocity after a bounce, from the one already mirrored in the surface. A grazing ball keeps more height.
    engine::Vec3 Rebound(engine::Vec3 reflected, float hRestitution, float vRestitution) const;

    // Read through the property of its name where it has one, directly otherwise; the asset's data sets them, these
    // defaults stand for what it leaves out.

    /// From the spin's horizontal part to the flight's constant sideways acceleration.
    float _sideSpin = 1.0f;
    /// The share of backspin turned into lift at launch.
    float _liftSpin = 0.1f;
    /// The share of backspin turned into horizontal speed lost at launch.
    float _reverseSpin = 0.2f;
    /// Metres: the largest bobble of a rolling ball.
    float _bobbleMax = 0.5f;
    /// The scale of a bobble's speed.
    float _bobbleSpeedMax = 0.02f;
    /// The random share of a bobble.
    float _bobbleRandomization = 0.8f;
    /// Metres: the largest bobble at the grass lip.
    float _bobbleLipMax = 0.5f;
    /// The scale of a bobble's speed at the lip.
    float _bobbleSpeedLipMax = 0.05f;
    /// The random share of a bobble at the lip.
    float _bobbleLipRandomization = 0.0f;
    /// Metres: the largest bobble after a rebound.
    float _bobbleReboundMax = 0.5f;
    /// The scale of a bobble's speed after a rebound.
    float _bobbleSpeedReboundMax = 0.25f;
    /// The random share of a bobble after a rebound.
    float _bobbleReboundRandomization = 0.0f;
    /// How a bobble's height is shaped over its time.
    float _bobbleIllusion = 0.5f;
    /// Metres a second: a ball rolling slower than this does not bobble.
    float _bobbleMinSpeed = 2.0f;
    /// Metres: the smallest bobble.
    float _bobbleMinHeight = 0.05f;
    /// How much a rolling ball slows as it crosses the grass lip.
    float _grassLipSlowdown = 0.2f;
    /// Topspin added to the spin at each bounce.
    float _bounceAddTopSpin = 0.0f;
    /// The share of sidespin taken off at each bounce.
    float _bounceReduceSideSpin = 0.0f;
    /// How much the angle of incidence weighs in a bounce's vertical restitution.
    float _bounceIncidenceVRestitution = 0.4f;
    /// How much the angle of incidence weighs in the speed kept at a wall.
    float _bounceIncidenceHRestitution = 0.4f;
    /// The horizontal restitution of a solved path where no known surface lies under a bounce.
    float _hRestitution = 0.3f;
    /// The vertical restitution of a solved path where no known surface lies under a bounce.
    float _vRestitution = 0.6f;
    /// Not read: walls take the physics tuning's value.
    float _fenceRestitution = 0.3f;
    /// Not read.
    int _rollingMaxBounceCount = 5;
    /// Flights solved before the ball rolls. Wall contacts count too.
    int _bounceCount = 5;
    /// Metres a second squared: the rolling deceleration of a solved path where no known surface lies under it.
    float _rollDeceleration = 5.0f;
    /// Not read.
    float _minRollSpeed = 2.0f;
    /// The largest that the ball's mesh is drawn, as a scale, however high it flies.
    float _maxHeightScaleFactor = 10.0f;
    /// The scale added to the mesh for each metre above the height it starts to grow from.
    float _scalePerMeter = 0.075f;
    /// Metres: the height from which the mesh grows.
    float _heightStartScale = 3.0f;
    /// A factor on the launch velocity of a path that asks for it; gravity takes its square.
    float _hitSpeedFactor = 1.0f;
    /// Degrees a second that the mesh spins.
    float _normalSpinFactor = 1000.0f;
    /// Degrees a second that the mesh of a slow pitch spins.
    float _slowSpinFactor = -500.0f;
    /// Metres rolled for each degree that the mesh turns.
    float _circumference = 0.0023f;
    /// Metres a second: faster than this, a fielder who covers no base takes a ball at ground height as a fast
    /// grounder.
    float _fastGrounder = 25.0f;
    /// Not read.
    float _flyBallHeight = 20.0f;
    /// Metres: a batted ball whose path peaks lower than this is a low ball for the fielding camera.
    float _lowBallHeight = 0.0f;
    /// Not read.
    float _distanceActivateFlyBallFocus = 0.0f;
};

}  // namespace game
