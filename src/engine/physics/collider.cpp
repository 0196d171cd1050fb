#include "engine/physics/collider.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/physics/physics_world.h"
#include "engine/render/meshes/mesh.h"

namespace engine {

ENGINE_TYPE(Collider, Component) {
    ENGINE_FIELD(_isTrigger);
    ENGINE_FIELD(_contactLayers);
    ENGINE_FIELD(_center);
}

ENGINE_TYPE(SphereCollider, Collider) {
    ENGINE_FIELD(_radius);
}

ENGINE_TYPE(BoxCollider, Collider) {
    ENGINE_FIELD(_size);
}

ENGINE_TYPE(CapsuleCollider, Collider) {
    ENGINE_FIELD(_radius);
    ENGINE_FIELD(_height);
}

ENGINE_TYPE(MeshCollider, Collider) {
    ENGINE_FIELD(_mesh);
}

Collider::Collider() : _shape(std::make_unique<CollisionShape>()) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
    Global<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Global<PhysicsWorld>().Remove(*this);
}

const CollisionShape& Collider::Shape() const {
    const Node& node = GetNode();
    const std::uint32_t version = node.WorldVersion();
    if (_placedVersion != version) {
        _placedVersion = version;
        _worldScale = node.WorldScale();
        _shape->Place(node.TransformPoint(_center), node.Rotation());
    }
    GiveForm(*_shape, _worldScale);
    return *_shape;
}

Bounds Collider::WorldBounds() const {
    return Shape().WorldBounds();
}

void SphereCollider::GiveForm(CollisionShape& shape, Vec3 scale) const {
    scale = glm::abs(scale);
    shape.SetSphere(_radius * std::max({scale.x, scale.y, scale.z}));
}

void BoxCollider::GiveForm(CollisionShape& shape, Vec3 scale) const {
    shape.SetBox(glm::abs(_size * scale) / 2.0f);
}

void CapsuleCollider::GiveForm(CollisionShape& shape, Vec3 scale) const {
    scale = glm::abs(scale);
    const float radius = _radius * std::max(scale.x, scale.z);
    shape.SetCapsule(radius, std::max(_height * scale.y / 2.0f - radius, 0.0f));
}

void MeshCollider::GiveForm(CollisionShape& shape, Vec3 scale) const {
    shape.SetMesh(_mesh, scale);
}

}  // namespace engine
