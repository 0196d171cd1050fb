/*
 * Holds the registration of the ball's tuning values and the two calculations built on them: the
 * restitution of a surface and the spin of a batted ball. Vertical and horizontal restitution
 * share one surface switch and differ only in the four values handed to it.
 */
#include "game/ball/types/ball_physics_context.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "framework/core/vector_ext.h"
#include "game/ball/types/ball_enums.h"

namespace game {

using framework::Vector3Ext::WithY;

namespace {

constexpr float kUnknownSurfaceRestitution = 0.8f;
constexpr float kPitchCurveShareOfSpin = 0.25f;

// The four values are plain floats told apart by position alone, so both callers must keep this
// order; a swapped pair would still compile. Red slag counts as dirt, and the net as the pole.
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

ENGINE_TYPE(BallPhysicsContext, engine::Asset) {
    ENGINE_FIELD(_drag);
    ENGINE_FIELD(_lateralVelocityTweak);
    ENGINE_FIELD(_backSpinVelocity);
    ENGINE_FIELD(_frontSpinVelocity);
    ENGINE_FIELD(_fullEffectiveCurveAngle);
    ENGINE_FIELD(_ballSpinSpeed);
    ENGINE_FIELD(_spinChanceTweak);
    ENGINE_FIELD(_grassVRestitution);
    ENGINE_FIELD(_dirtVRestitution);
    ENGINE_FIELD(_grassHRestitution);
    ENGINE_FIELD(_dirtHRestitution);
    ENGINE_FIELD(_grassRollDeceleration);
    ENGINE_FIELD(_dirtRollDeceleration);
    ENGINE_FIELD(_surfaceDetectionDistance);
    ENGINE_FIELD(_surfaceDetectionResolution);
    ENGINE_FIELD(_minRollVelocity);
    ENGINE_FIELD(_fenceRestitution);
    ENGINE_FIELD(_maximumTrajectoryCount);
    ENGINE_FIELD(_rollingBounceVerticalVelocity);
    ENGINE_FIELD(_ballJumpScaleStartSpeed);
    ENGINE_FIELD(_ballJumpMinSpeed);
    ENGINE_FIELD(_ballJumpRate);
    ENGINE_FIELD(_ballJumpVelocity);
    ENGINE_FIELD(_foulPoleVRestitution);
    ENGINE_FIELD(_foulPoleHRestitution);
    ENGINE_FIELD(_tarpVRestitution);
    ENGINE_FIELD(_tarpHRestitution);
}

float BallPhysicsContext::GetVRestitutionBySurfaceType(SurfaceType surfaceType) const {
    return RestitutionOf(surfaceType, _grassVRestitution, _dirtVRestitution, _foulPoleVRestitution, _tarpVRestitution);
}

float BallPhysicsContext::GetHRestitutionBySurfaceType(SurfaceType surfaceType) const {
    return RestitutionOf(surfaceType, _grassHRestitution, _dirtHRestitution, _foulPoleHRestitution, _tarpHRestitution);
}

engine::Vec3 BallPhysicsContext::GetSpinOffset(engine::Vec3 hitVelocity, float horizontalAngle, float ballLateralSpeed,
                                               bool backspin) const {
    // The sign flips here: with a full angle of 90, a hit angle of -45 gives 1 and 45 gives -1.
    // Nothing limits the result, so 90 gives -2. The full angle must not be zero.
    const float towardsRight = horizontalAngle / (_fullEffectiveCurveAngle * -0.5f);
    // The lateral speed counts only up to the size of the angle's share. With a share of 1, a
    // lateral speed of 0.6 and a spin speed of 4, the curve is 0.6 * 0.25 + 4 = 4.15.
    const float curve =
        std::min(ballLateralSpeed, std::abs(towardsRight)) * kPitchCurveShareOfSpin + towardsRight * _ballSpinSpeed;
    // Perpendicular to the hit on the ground plane: a velocity along +z gives +x. The climb of the
    // hit is left out.
    const engine::Vec3 right = engine::Normalized(engine::Vec3(hitVelocity.z, 0.0f, -hitVelocity.x));
    // The vertical part is set after the scaling, so the lateral tweak does not affect it. Topspin
    // is stored as a positive size and negated here.
    return WithY(right * (curve * _lateralVelocityTweak), backspin ? _backSpinVelocity : -_frontSpinVelocity);
}

}  // namespace game
