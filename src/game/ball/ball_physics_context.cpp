/*
 * Looks up the restitution of a surface and works out the velocity that a hit's spin adds. Both
 * restitution getters run through one switch and differ only in the four members they hand it. The
 * spin offset joins the hit's angle, the pitch's sideways speed and the tuning, which the
 * registration binds to named data fields. These methods only read the members, so no call affects
 * the next.
 */
#include "game/ball/ball_physics_context.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "framework/core/vector_ext.h"
#include "game/ball/ball_enums.h"

namespace game {

using framework::Vector3Ext::WithY;

namespace {

constexpr float kUnknownSurfaceRestitution = 0.8f;
constexpr float kPitchCurveShareOfSpin = 0.25f;

// The four values have the same type, so a swapped argument would still compile: keep the order
// grass, dirt, foul pole, tarp. Redslag counts as dirt, and the pole's net as the pole.
float RestitutionOf(SurfaceType surface, float grass, float dirt, float foulPole, float tarp) {
    switch (surface) {
        case SurfaceType::Grass:
            return grass;
        case SurfaceType::Dirt:
        case SurfaceType::Redslag:
            return dirt;
        case SurfaceType::FoulPole:
        case SurfaceType::FoulPoleNet:
            return foulPole;
        case SurfaceType::Tarp:
            return tarp;
        default:
            return kUnknownSurfaceRestitution;
    }
}

}  // namespace

// The strings are the keys of the data, separate from the members' names: changing one would cut
// its field off from data stored under the old key.
ENGINE_TYPE(BallPhysicsContext, engine::Asset) {
    type.Field("_drag", &BallPhysicsContext::_drag);
    type.Field("_lateralVelocityTweak", &BallPhysicsContext::_lateralVelocityTweak);
    type.Field("_backSpinVelocity", &BallPhysicsContext::_backSpinVelocity);
    type.Field("_frontSpinVelocity", &BallPhysicsContext::_frontSpinVelocity);
    type.Field("_fullEffectiveCurveAngle", &BallPhysicsContext::_fullEffectiveCurveAngle);
    type.Field("_ballSpinSpeed", &BallPhysicsContext::_ballSpinSpeed);
    type.Field("_spinChanceTweak", &BallPhysicsContext::_spinChanceTweak);
    type.Field("_grassVRestitution", &BallPhysicsContext::_grassVRestitution);
    type.Field("_dirtVRestitution", &BallPhysicsContext::_dirtVRestitution);
    type.Field("_grassHRestitution", &BallPhysicsContext::_grassHRestitution);
    type.Field("_dirtHRestitution", &BallPhysicsContext::_dirtHRestitution);
    type.Field("_grassRollDeceleration", &BallPhysicsContext::_grassRollDeceleration);
    type.Field("_dirtRollDeceleration", &BallPhysicsContext::_dirtRollDeceleration);
    type.Field("_surfaceDetectionDistance", &BallPhysicsContext::_surfaceDetectionDistance);
    type.Field("_surfaceDetectionResolution", &BallPhysicsContext::_surfaceDetectionResolution);
    type.Field("_minRollVelocity", &BallPhysicsContext::_minRollVelocity);
    type.Field("_fenceRestitution", &BallPhysicsContext::_fenceRestitution);
    type.Field("_maximumTrajectoryCount", &BallPhysicsContext::_maximumTrajectoryCount);
    type.Field("_rollingBounceVerticalVelocity", &BallPhysicsContext::_rollingBounceVerticalVelocity);
    type.Field("_ballJumpScaleStartSpeed", &BallPhysicsContext::_ballJumpScaleStartSpeed);
    type.Field("_ballJumpMinSpeed", &BallPhysicsContext::_ballJumpMinSpeed);
    type.Field("_ballJumpRate", &BallPhysicsContext::_ballJumpRate);
    type.Field("_ballJumpVelocity", &BallPhysicsContext::_ballJumpVelocity);
    type.Field("_foulPoleVRestitution", &BallPhysicsContext::_foulPoleVRestitution);
    type.Field("_foulPoleHRestitution", &BallPhysicsContext::_foulPoleHRestitution);
    type.Field("_tarpVRestitution", &BallPhysicsContext::_tarpVRestitution);
    type.Field("_tarpHRestitution", &BallPhysicsContext::_tarpHRestitution);
}

float BallPhysicsContext::GetVRestitutionBySurfaceType(SurfaceType surfaceType) const {
    return RestitutionOf(surfaceType, _grassVRestitution, _dirtVRestitution, _foulPoleVRestitution, _tarpVRestitution);
}

float BallPhysicsContext::GetHRestitutionBySurfaceType(SurfaceType surfaceType) const {
    return RestitutionOf(surfaceType, _grassHRestitution, _dirtHRestitution, _foulPoleHRestitution, _tarpHRestitution);
}

engine::Vec3 BallPhysicsContext::GetSpinOffset(engine::Vec3 hitVelocity, float horizontalAngle, float ballLateralSpeed,
                                               bool backspin) const {
    // The angle as a share of half the full curve angle, with its sign turned: for a full angle of
    // 90, -45 gives 1 and 22.5 gives -0.5. It is not clamped, so -90 gives 2. The full angle must
    // not be zero.
    const float towardsRight = horizontalAngle / (_fullEffectiveCurveAngle * -0.5f);
    // With towardsRight 1, a lateral speed of 3 and a _ballSpinSpeed of 2, this is min(3, 1) *
    // 0.25 + 1 * 2 = 2.25.
    const float curve =
        std::min(ballLateralSpeed, std::abs(towardsRight)) * kPitchCurveShareOfSpin + towardsRight * _ballSpinSpeed;
    // The horizontal perpendicular of the hit: a velocity of (0, 5, 20) gives (1, 0, 0).
    // Normalizing keeps the hit's speed out of the offset.
    const engine::Vec3 right = engine::Normalized(engine::Vec3(hitVelocity.z, 0.0f, -hitVelocity.x));
    // Only the sideways part grows with the angle; the vertical part depends on the backspin flag
    // alone.
    return WithY(right * (curve * _lateralVelocityTweak), backspin ? _backSpinVelocity : -_frontSpinVelocity);
}

}  // namespace game
