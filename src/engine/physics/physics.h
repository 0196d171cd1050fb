#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

/// Questions to the world of colliders, and its few settings.
namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

enum class Triggers { Hit, Ignore };

namespace physics {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The nearest hit. A ray does not hit a sphere, box or capsule that it starts in. `direction` need not be a unit.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                              LayerMask layers = kAllLayers, Triggers triggers = Triggers::Hit);

/// The hits of every collider that the ray meets, nearest first, as many as `hits` holds; their count. Allocates
/// nothing.
std::size_t RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::span<RayHit> hits,
                       LayerMask layers = kAllLayers, Triggers triggers = Triggers::Hit);

/// The collider of the hit that `Raycast` finds, for those who need nothing more of it. Where each collider is surely
/// crossed or surely missed, and the nearest crossing stands clear of the next, it is told without the library.
Collider* RaycastCollider(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited, LayerMask layers = kAllLayers,
                          Triggers triggers = Triggers::Hit);

/// The collider that `RaycastCollider` finds for each ray in `direction` from any point of the row between `from`
/// and `to` (or within `CollisionShape::kRowSlack` of it), where that is certain and the same for all of them: null
/// where none meets anything. None where it may differ from one ray of the row to another, or is not certain.
std::optional<Collider*> RaycastColliderAlong(Vec3 from, Vec3 to, Vec3 direction, float maxDistance,
                                              LayerMask layers = kAllLayers, Triggers triggers = Triggers::Hit);

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kAllLayers, Triggers triggers = Triggers::Hit);

/// A ray against one collider only.
std::optional<RayHit> Raycast(Collider& collider, Vec3 origin, Vec3 direction, float maxDistance = kUnlimited);

/// What lies within `radius` of the segment between two points.
std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers = kAllLayers,
                                          Triggers triggers = Triggers::Hit);

/// (0, -9.81, 0) unless set.
Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// All pairs of layers touch until told otherwise.
void IgnoreLayerPair(int first, int second, bool ignore = true);
bool IsLayerPairIgnored(int first, int second);

}  // namespace physics
}  // namespace engine
