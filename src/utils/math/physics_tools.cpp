/*
 * Works out collision masks, launch velocities and impulses, and moves actors toward a target one
 * fixed step at a time. The movers share ApproachAlong, which turns the offset to the target into
 * a velocity and an arrival flag. They differ in how that velocity is applied: as a velocity
 * change on a rigid body, in full or only horizontally, or as a direct change of position.
 */
#include "utils/math/physics_tools.h"

#include <cmath>

#include "engine/core/time/clocks.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layers.h"
#include "framework/core/vector_ext.h"
#include "framework/scene/kelm_game_object.h"

namespace utils::PhysicsTools {
namespace {

using engine::Vec3;
using framework::Vector3Ext::WithY;

// Arrival comes with a zero velocity, so callers can apply the velocity without checking the flag.
struct Approach {
    Vec3 velocity;
    bool hasArrived;
};

Approach ApproachAlong(Vec3 toTarget, float speed, float threshold) {
    const float distance = engine::Length(toTarget);
    if (distance <= threshold) {
        return {engine::kZero, true};
    }
    // Within two steps of the target, cover half of what is left in this one.
    const float step = engine::Time::FixedDelta();
    // With a step of 0.02 and a speed of 5 the limit is 0.2. From 0.1 away the speed drops to 2.5,
    // which covers 0.05. At the limit itself both speeds agree, so there is no jump. The remaining
    // distance halves each step, so the threshold is what ends the approach.
    if (distance <= step * speed * 2.0f) {
        speed = distance * 0.5f / step;
    }
    return {engine::Normalized(toTarget) * speed, false};
}

Approach FaceAndApproach(framework::Kelm_GameObject& actor, Vec3 target, float speed, float threshold, bool face) {
    const Vec3 toTarget = target - actor.GetPosition();
    const Approach approach = ApproachAlong(toTarget, speed, threshold);
    // On arrival the offset may be zero and give no direction to face.
    if (face && !approach.hasArrived) {
        actor.FaceDirection(toTarget);
    }
    return approach;
}

}  // namespace

// Layers without a name are left out. If only layers 0 and 3 qualify, the mask is 1 | 8 = 9.
std::uint32_t GetCollisionLayerMask(int layer) {
    std::uint32_t mask = 0;
    for (int other = 0; other < engine::kLayerCount; ++other) {
        if (!engine::LayerName(other).empty() && !engine::physics::IsLayerPairIgnored(layer, other)) {
            mask |= std::uint32_t{1} << other;
        }
    }
    return mask;
}

Vec3 GetLaunchSpeed(Vec3 start, Vec3 target, float heightAboveTarget) {
    // The other overload wants gravity as a positive magnitude and takes it to pull straight down
    // along y.
    return GetLaunchSpeed(start, target, heightAboveTarget, engine::Length(engine::physics::Gravity()));
}

Vec3 GetLaunchSpeed(Vec3 start, Vec3 target, float heightAboveTarget, float gravity) {
    // The rise is measured from the start, the fall from the apex to the target. With the start 15
    // above the target, a height of 20 and gravity 10, the rise of 5 takes 1 s and the fall 2 s.
    // The upward speed is then 10, and a flat distance of 12 is covered at 4.
    const float timeUp = std::sqrt(2.0f * (heightAboveTarget - (start.y - target.y)) / gravity);
    const float timeDown = std::sqrt(2.0f * heightAboveTarget / gravity);
    const Vec3 flat = WithY(target - start, 0.0f);
    const float horizontalSpeed = engine::Length(flat) / (timeUp + timeDown);
    return Vec3(0.0f, timeUp * gravity, 0.0f) + engine::Normalized(flat) * horizontalSpeed;
}

// At least one mass must be positive, since the sum of the inverse masses is a divisor. The result
// scales `impactNormal` as passed, which need not be of unit length. Two masses of 2, elasticity 1
// and an approach of -3 along a unit normal give 2 * 3 / 1 = 6.
float GetImpulseMagnitude(float mass1, float mass2, engine::Vec2 impactNormal, engine::Vec2 impactVelocity,
                          float elasticity) {
    const auto inverse = [](float mass) { return mass > 0.0f ? 1.0f / mass : 0.0f; };
    const float inverseMassSum = inverse(mass1) + inverse(mass2);
    return -(elasticity + 1.0f) * engine::Dot(impactVelocity, impactNormal) /
           engine::Dot(impactNormal, impactNormal * inverseMassSum);
}

bool FixedMoveToMoveTarget(framework::Kelm_GameObject& actor, engine::RigidBody& body, Vec3 target, float speed,
                           float minimumMoveThreshold, bool faceMovementDirection) {
    const Approach approach = FaceAndApproach(actor, target, speed, minimumMoveThreshold, faceMovementDirection);
    // Adding the difference replaces whatever velocity the body had, and on arrival it brings the
    // body to rest.
    body.AddVelocityChange(approach.velocity - body.Velocity());
    return approach.hasArrived;
}

bool FixedMoveToMoveTarget_XZ(framework::Kelm_GameObject& actor, engine::RigidBody& body, Vec3 target, float speed,
                              float minimumMoveThreshold, bool faceMovementDirection) {
    const Vec3 toTarget = WithY(target - actor.GetPosition(), 0.0f);
    const Approach approach = ApproachAlong(toTarget, speed, minimumMoveThreshold);
    if (faceMovementDirection && !approach.hasArrived) {
        actor.FaceDirection_XZ(toTarget);
    }
    // The vertical part is cleared so that falling or jumping carries on. Height was also left out
    // of the offset, so arrival is judged on the ground plane alone.
    body.AddVelocityChange(WithY(approach.velocity - body.Velocity(), 0.0f));
    return approach.hasArrived;
}

bool FixedMoveToMoveTarget(framework::Kelm_GameObject& actor, Vec3 target, float speed, float minimumMoveThreshold,
                           bool faceMovementDirection) {
    const Approach approach = FaceAndApproach(actor, target, speed, minimumMoveThreshold, faceMovementDirection);
    actor.SetPosition(actor.GetPosition() + approach.velocity * engine::Time::FixedDelta());
    return approach.hasArrived;
}

}  // namespace utils::PhysicsTools
