#pragma once

#include "engine/core/math.h"

namespace engine {
class RigidBody;
}

namespace framework {
class Kelm_GameObject;
}

namespace utils::PhysicsTools {

/// The named layers that this one collides with, one bit each.
std::uint32_t GetCollisionLayerMask(int layer);

/// The velocity that rises to `heightAboveTarget` and falls onto the target. The apex must not lie below the start.
engine::Vec3 GetLaunchSpeed(engine::Vec3 start, engine::Vec3 target, float heightAboveTarget);
engine::Vec3 GetLaunchSpeed(engine::Vec3 start, engine::Vec3 target, float heightAboveTarget, float gravity);

/// A mass of 0 or less cannot be moved.
float GetImpulseMagnitude(float mass1, float mass2, engine::Vec2 impactNormal, engine::Vec2 impactVelocity,
                          float elasticity);

// Call these once per fixed step. They slow down over the last two steps, and return whether the actor has arrived.
bool FixedMoveToMoveTarget(framework::Kelm_GameObject& actor, engine::RigidBody& body, engine::Vec3 target, float speed,
                           float minimumMoveThreshold, bool faceMovementDirection = true);
bool FixedMoveToMoveTarget_XZ(framework::Kelm_GameObject& actor, engine::RigidBody& body, engine::Vec3 target,
                              float speed, float minimumMoveThreshold, bool faceMovementDirection = true);
bool FixedMoveToMoveTarget(framework::Kelm_GameObject& actor, engine::Vec3 target, float speed,
                           float minimumMoveThreshold, bool faceMovementDirection = true);

}  // namespace utils::PhysicsTools
