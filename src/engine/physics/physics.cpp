/*
 * Answers ray and overlap queries by visiting the colliders that `PhysicsWorld` yields for the
 * given layers and triggers, and asking the shape of each. Exact ray hits go through one helper,
 * which turns a shape's crossing into a hit. The two queries that return just a collider ask the
 * shapes for a foreseen crossing instead; one falls back to the exact cast where that is unsure,
 * the other gives no answer. No results are kept between calls; gravity and the ignored layer
 * pairs are read from and written to the shared world.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/global.h"
#include "engine/physics/physics_world.h"

namespace engine::physics {
namespace {

std::optional<RayHit> HitCollider(Collider& collider, const Ray& ray, float maxDistance) {
    // NaN compares unequal to zero, so the finite checks are needed beside the first one; a ray
    // that fails any of them hits nothing and the shape is not asked.
    if (ray.direction == kZero || !IsFinite(ray.origin) || !IsFinite(ray.direction)) {
        return std::nullopt;
    }
    const auto crossing = collider.Shape().Raycast(ray, maxDistance);
    if (!crossing) {
        return std::nullopt;
    }
    return RayHit{&collider, ray.PointAt(crossing->distance), crossing->normal, crossing->distance};
}

}  // namespace

std::optional<RayHit> Raycast(Collider& collider, Vec3 origin, Vec3 direction, float maxDistance) {
    return HitCollider(collider, Ray(origin, direction), maxDistance);
}

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    const Ray ray(origin, direction);
    std::optional<RayHit> nearest;
    Global<PhysicsWorld>().ForEachCollider(layers, triggers, [&](Collider& collider) {
        // Each hit shortens the reach for the colliders after it: with a limit of 50 and a hit at
        // 12, the rest are asked up to 12 only. Of equal distances the first visited stays.
        const std::optional<RayHit> hit = HitCollider(collider, ray, nearest ? nearest->distance : maxDistance);
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
        }
    });
    return nearest;
}

std::size_t RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::span<RayHit> hits, LayerMask layers,
                       Triggers triggers) {
    const Ray ray(origin, direction);
    std::size_t count = 0;
    // With no room, a count of 0 would already pass for full, and `hits[count - 1]` would index
    // before the start.
    if (hits.empty()) {
        return count;
    }
    Global<PhysicsWorld>().ForEachCollider(layers, triggers, [&](Collider& collider) {
        // Once the buffer is full, only a hit nearer than its farthest can take a place.
        const bool isFull = count == hits.size();
        const float reach = isFull ? hits[count - 1].distance : maxDistance;
        const std::optional<RayHit> hit = HitCollider(collider, ray, reach);
        // An equal distance must be turned away too: with 2, 5, 9 in a full buffer of three,
        // another 9 would get place 3, past the end.
        if (!hit || (isFull && hit->distance >= reach)) {
            return;
        }
        const auto used = hits.first(count);
        const auto place = std::ranges::upper_bound(used, hit->distance, {}, &RayHit::distance);
        const auto at = static_cast<std::size_t>(place - used.begin());
        if (!isFull) {
            ++count;
        }
        // Opens a gap by shifting the later hits up one place, from the back because the ranges
        // overlap. In a full buffer the farthest is overwritten: 2, 5, 9 and a new 4 become 2, 4,
        // 5.
        std::move_backward(hits.begin() + static_cast<std::ptrdiff_t>(at),
                           hits.begin() + static_cast<std::ptrdiff_t>(count - 1),
                           hits.begin() + static_cast<std::ptrdiff_t>(count));
        hits[at] = *hit;
    });
    return count;
}

Collider* RaycastCollider(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    const Ray ray(origin, direction);
    if (ray.direction == kZero || !IsFinite(ray.origin) || !IsFinite(ray.direction)) {
        return nullptr;
    }
    // Where every collider is surely crossed or surely missed, and the nearest crossing lies clear of the others, it
    // is the one that the library would find nearest.
    using enum CollisionShape::Foresight::Kind;
    // Two foreseen distances can be wrong by 0.0001 each, so their order is certain only beyond a
    // gap of 0.0002; this asks for twice that, 0.0004.
    constexpr double kClearOfOthers = 4.0 * CollisionShape::kForeseenDistanceError;
    Collider* first = nullptr;
    double firstDistance = 0.0;
    // Infinite until a second crossing turns up, so that a lone one counts as clear.
    double secondDistance = kUnlimited;
    bool isSure = true;
    Global<PhysicsWorld>().ForEachCollider(layers, triggers, [&](Collider& collider) {
        if (!isSure) {
            return;
        }
        const CollisionShape::Foresight foresight = collider.Shape().ForeseeRaycast(ray, maxDistance);
        if (foresight.kind == Unsure) {
            isSure = false;
        } else if (foresight.kind == Crosses && (first == nullptr || foresight.distance < firstDistance)) {
            // The former nearest is never farther than the former second, so it takes that place
            // without a comparison. Crossings at 8, 5 and 6 leave 5 as first and 6 as second.
            secondDistance = first == nullptr ? secondDistance : firstDistance;
            first = &collider;
            firstDistance = foresight.distance;
        } else if (foresight.kind == Crosses) {
            secondDistance = std::min(secondDistance, foresight.distance);
        }
    });
    if (isSure && (first == nullptr || secondDistance - firstDistance > kClearOfOthers)) {
        return first;
    }
    const std::optional<RayHit> hit = Raycast(origin, direction, maxDistance, layers, triggers);
    return hit ? hit->collider.Get() : nullptr;
}

// An empty optional means undecided, while a held null means that every ray of the row misses, so
// callers must tell the two apart.
std::optional<Collider*> RaycastColliderAlong(Vec3 from, Vec3 to, Vec3 direction, float maxDistance, LayerMask layers,
                                              Triggers triggers) {
    const Ray ray(from, direction);
    if (ray.direction == kZero || !IsFinite(ray.origin) || !IsFinite(ray.direction) || !IsFinite(to)) {
        return std::nullopt;
    }
    // Each collider's crossing distance runs along a line from the first ray of the row to the last, so the nearest
    // at both ends, clear of every other there, is the nearest for every ray between.
    using enum CollisionShape::Foresight::Kind;
    // Adds the row slack once for each of the two distances compared, which makes 0.0006.
    constexpr double kClearOfOthers = 4.0 * CollisionShape::kForeseenDistanceError + 2.0 * CollisionShape::kRowSlack;
    constexpr std::size_t kMostCrossed = 4;
    struct Crossed {
        Collider* collider = nullptr;
        double first = 0.0;
        double last = 0.0;
    };
    std::array<Crossed, kMostCrossed> crossed;
    std::size_t crossedCount = 0;
    bool isSure = true;
    Global<PhysicsWorld>().ForEachCollider(layers, triggers, [&](Collider& collider) {
        if (!isSure) {
            return;
        }
        const CollisionShape::Foresight foresight = collider.Shape().ForeseeRaycastRow(ray, to, maxDistance);
        // The count is tested before the write below, so a fifth crossing makes the answer unsure
        // instead of overrunning the array.
        if (foresight.kind == Unsure || (foresight.kind == Crosses && crossedCount == kMostCrossed)) {
            isSure = false;
        } else if (foresight.kind == Crosses) {
            crossed[crossedCount++] = {&collider, foresight.distance, foresight.lastDistance};
        }
    });
    if (!isSure) {
        return std::nullopt;
    }
    if (crossedCount == 0) {
        return nullptr;
    }
    const std::span<const Crossed> all(crossed.data(), crossedCount);
    // Chosen by the first end alone; the loop then checks the last end. If one runs from 5 to 9
    // and another from 7 to 6, they swap order on the way and no answer is given.
    const Crossed& nearest = *std::ranges::min_element(all, {}, &Crossed::first);
    for (const Crossed& other : all) {
        if (&other != &nearest &&
            !(other.first - nearest.first > kClearOfOthers && other.last - nearest.last > kClearOfOthers)) {
            return std::nullopt;
        }
    }
    return nearest.collider;
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // The limit is the length of the segment, so nothing beyond `to` is hit.
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    if (!IsFinite(from) || !IsFinite(to)) {
        return found;
    }
    CollisionShape capsule;
    // The form is built upright about its middle, then turned onto the segment. From (0, 0, 0) to
    // (0, 4, 0) with radius 1, the half length is 2, the middle (0, 2, 0), and the caps reach y =
    // -1 and y = 5.
    capsule.SetCapsule(radius, Distance(from, to) / 2.0f);
    capsule.Place((from + to) / 2.0f, FromToRotation(kUp, to - from));
    Global<PhysicsWorld>().ForEachCollider(layers, triggers, [&](Collider& collider) {
        if (capsule.DeepestContact(collider.Shape())) {
            found.push_back(&collider);
        }
    });
    return found;
}

Vec3 Gravity() {
    return Global<PhysicsWorld>().gravity;
}

void SetGravity(Vec3 gravity) {
    Global<PhysicsWorld>().gravity = gravity;
}

void IgnoreLayerPair(int first, int second, bool ignore) {
    auto& ignored = Global<PhysicsWorld>().ignoredLayers;
    // Writes both directions to keep the table symmetric, since the query below reads only the row
    // of its first layer. For 2 and 5, bit 5 changes in row 2 and bit 2 in row 5.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        std::uint32_t& bits = ignored.at(layer);
        bits = ignore ? bits | LayerBit(other) : bits & ~LayerBit(other);
    }
}

bool IsLayerPairIgnored(int first, int second) {
    return LayerMask(Global<PhysicsWorld>().ignoredLayers.at(first)).Contains(second);
}

}  // namespace engine::physics
