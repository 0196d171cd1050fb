#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/physics/collision_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/render/meshes/mesh.h"

namespace engine {
namespace {

/// What a ball from the parent gives for the rounding of the node's world matrix and of the point that it takes the
/// centre to: this, and this share of the sizes of what is multiplied and added, hundreds of times the rounding.
constexpr float kBallRounding = 1e-3f;
constexpr float kBallRoundingShare = 1e-4f;

float LargestPart(Vec3 v) {
    return std::max(std::abs(v.x), std::max(std::abs(v.y), std::abs(v.z)));
}

/// At least the most that a matrix's turn and scale lengthen anything: the root of the largest sum of the sizes of a
/// row of the products of its axes, which no eigenvalue of that product exceeds.
float MostStretch(const Mat4& frame) {
    const Vec3 x(frame[0]);
    const Vec3 y(frame[1]);
    const Vec3 z(frame[2]);
    const float xy = std::abs(Dot(x, y));
    const float xz = std::abs(Dot(x, z));
    const float yz = std::abs(Dot(y, z));
    return std::sqrt(std::max({Dot(x, x) + xy + xz, xy + Dot(y, y) + yz, xz + yz + Dot(z, z)}));
}

}  // namespace

// The fields are read, cloned and animated through their setters, so that the shape hears of every change.
ENGINE_TYPE(Collider, Component) {
    type.Property("_isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
    type.Property("_contactLayers", &Collider::ContactLayers, &Collider::SetContactLayers);
    type.Property("_center", &Collider::Center, &Collider::SetCenter);
}

ENGINE_TYPE(SphereCollider, Collider) {
    type.Property("_radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

ENGINE_TYPE(BoxCollider, Collider) {
    type.Property("_size", &BoxCollider::Size, &BoxCollider::SetSize);
}

ENGINE_TYPE(CapsuleCollider, Collider) {
    type.Property("_radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius);
    type.Property("_height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}

ENGINE_TYPE(MeshCollider, Collider) {
    type.Property("_mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh);
}

Collider::Collider() : _shape(std::make_unique<CollisionShape>()) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
    Global<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Global<PhysicsWorld>().Remove(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) {
        Global<PhysicsWorld>().NoteTraitsChange();
    }
}

void Collider::SetContactLayers(LayerMask layers) {
    if (std::exchange(_contactLayers, layers) != layers) {
        Global<PhysicsWorld>().NoteTraitsChange();
    }
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    _placedVersion.reset();
}

const CollisionShape& Collider::PlaceAndGiveForm() const {
    const Node& node = GetNode();
    const std::uint32_t version = node.WorldVersion();
    if (_placedVersion != version) {
        _placedVersion = version;
        const Vec3 scale = node.WorldScale();
        // The form follows the scale alone; a move leaves it as it is.
        _isFormGiven = _isFormGiven && scale == _worldScale;
        _worldScale = scale;
        _shape->Place(node.TransformPoint(_center), node.Rotation());
    }
    if (!_isFormGiven) {
        _isFormGiven = true;
        GiveForm(*_shape, _worldScale);
    }
    return *_shape;
}

std::optional<Ball> Collider::BallFromParent(PlaceInParent& kept) const {
    const Node& node = GetNode();
    const Node* parent = node.Parent();
    // The node's world scale, as `Node::WorldScale` has it.
    if (!_isFormGiven || parent == nullptr || node.GetPoseSource() != nullptr ||
        parent->WorldScale() * node.LocalScale() != _worldScale) {
        return std::nullopt;
    }
    // The node's world matrix is the parent's times that of its local transform, and the shape stands where the node's
    // takes the centre: where the parent's takes the node's local position, moved by no more than the parent's matrix
    // stretches the centre as the local transform scales it; its turn keeps the length. The ball is about the first,
    // which siblings at one position share.
    const Vec3& position = node.LocalPosition();
    const std::uint32_t version = parent->WorldVersion();
    static_assert(sizeof(Vec3) == sizeof(std::array<std::uint32_t, 3>));
    std::array<std::uint32_t, 3> positionBits{};
    std::memcpy(positionBits.data(), &position.x, sizeof(positionBits));
    if (kept.parent != parent || kept.parentVersion != version || kept.localPosition != positionBits) {
        const Mat4& frame = parent->WorldMatrix();
        kept = {parent,
                version,
                positionBits,
                TransformPoint(frame, position),
                MostStretch(frame),
                LargestPart(Vec3(frame[3])),
                LargestPart(position)};
    }
    const float offset = Length(node.LocalScale() * _center);
    // No part of the matrix is larger than its stretch, so nine times it is at least the sum of the sizes of its parts;
    // and the centre, scaled and turned, has no part larger than twice its length.
    const float sizes = kept.placeSize + 9.0f * kept.stretch * (kept.localPositionSize + 2.0f * offset);
    return Ball{kept.at, _shape->Radius() + kept.stretch * offset + kBallRounding + kBallRoundingShare * sizes};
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
