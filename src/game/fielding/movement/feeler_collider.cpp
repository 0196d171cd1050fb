/*
 * Measures the distance from a figure to the fence with a ray while a trigger box touches
 * something. Entering and staying call Measure, which stores the distance and a steering push;
 * leaving, or a ray that misses, puts the values back to no contact through Reset. OnEnable must
 * run first, since it reads the box's length, on which the push depends.
 */
#include "game/fielding/movement/feeler_collider.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/scene/component.h"
#include "game/fielding/shortcuts.h"
#include "utils/misc/constants.h"

namespace game {

namespace {
constexpr float kFeelerRayLength = 10.0f;
}  // namespace

ENGINE_TYPE(FeelerCollider, engine::Component) {
    ENGINE_FIELD(_parent);
    ENGINE_FIELD(_feeler);
    ENGINE_FIELD(_debugColor);
    ENGINE_FIELD(_debugDraw);
    ENGINE_FIELD(_checkEveryXFrame);
}

engine::Vec3 FeelerCollider::ParentPosition() const {
    return _parent->Position();
}

engine::Vec3 FeelerCollider::Position() const {
    return GetNode().Position() + GetNode().Rotation() * _feeler->Center();
}

void FeelerCollider::OnEnable() {
    _feelerLength = _feeler->Size().z;
    Reset();
}

void FeelerCollider::OnTriggerEnter(engine::Collider& /*other*/) {
    Measure();
    if (CollisionCallback) {
        CollisionCallback();
    }
}

void FeelerCollider::OnTriggerStay(engine::Collider& /*other*/) {
    // With `_checkEveryXFrame` at 3, two calls pass and the third measures. The floor of 1
    // prevents a modulo by zero.
    _frameIndex = (_frameIndex + 1) % std::max(1, _checkEveryXFrame);
    if (_frameIndex == 0) {
        Measure();
    }
}

void FeelerCollider::OnTriggerExit(engine::Collider& /*other*/) {
    Reset();
}

void FeelerCollider::Reset() {
    _colliding = false;
    _collisionDistance = engine::kInfinity;
    _steerForce = engine::kZero;
}

void FeelerCollider::Measure() {
    // The ray starts at the parent's ground position raised to the feeler's height, so it runs
    // level.
    const engine::Vec3 origin = Flat(ParentPosition()) + engine::kUp * Position().y;
    const engine::Vec3 toFeeler = Position() - origin;
    const auto hit =
        engine::physics::Raycast(origin, toFeeler, kFeelerRayLength, engine::LayerBit(utils::Layers::Fence));
    engine::DebugLines& debugLines = engine::Global<engine::DebugLines>();
    if (debugLines.visible) {
        const engine::Vec3 direction = engine::Normalized(toFeeler);
        debugLines.Line(origin, origin + direction * (hit ? hit->distance : kFeelerRayLength),
                        hit ? engine::kYellow : engine::kRed);
    }
    if (!hit) {
        Reset();
        return;
    }
    _colliding = true;
    _collisionDistance = hit->distance;
    // A feeler of length 3 with the fence at 2 pushes with strength 1 along the normal; a hit
    // beyond its length gives no push.
    _steerForce = hit->normal * std::max(0.0f, _feelerLength - hit->distance);
    if (_debugDraw) {
        debugLines.Line(origin, origin + _steerForce, _debugColor);
    }
}

}  // namespace game
