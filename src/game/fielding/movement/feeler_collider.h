#pragma once

#include <functional>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace game {

/// A trigger ahead of or beside a fielder that measures how far away the wall is while it touches it.
class FeelerCollider : public engine::Component, public engine::ContactListener {
    ENGINE_DESCRIBED(FeelerCollider);

public:
    std::function<void()> CollisionCallback;

    float FeelerLength() const { return _feelerLength; }
    bool Colliding() const { return _colliding; }
    float CollisionDistance() const { return _collisionDistance; }
    /// The wall's normal, as long as the feeler is deep in the wall.
    engine::Vec3 SteerForce() const { return _steerForce; }
    engine::Vec3 ParentPosition() const;
    engine::Vec3 Position() const;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Reset();
    void Measure();

    engine::Ref<engine::Node> _parent;
    engine::Ref<engine::BoxCollider> _feeler;
    /// The colour of the steering push that `_debugDraw` shows.
    engine::Color _debugColor = engine::kWhite;
    /// Draws the steering push while the feeler touches something, for debugging.
    bool _debugDraw = false;
    /// Frames between two measures while the feeler is inside a trigger.
    int _checkEveryXFrame = 1;
    int _frameIndex = 0;
    float _feelerLength = 0.0f;
    bool _colliding = false;
    float _collisionDistance = engine::kInfinity;
    engine::Vec3 _steerForce = engine::kZero;
};

}  // namespace game
