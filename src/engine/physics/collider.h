#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;
class CollisionShape;
class Mesh;
struct Ball;

inline constexpr LayerMask kAllLayers = LayerMask::All();

constexpr LayerMask LayerBit(int layer) {
    return 1u << layer;
}

/// A touch between two solid colliders, as one of them sees it.
struct Collision {
    Ref<Collider> collider;  ///< The other one.
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  ///< Points away from the other one.
};

/// A second base for components that want the notices of the colliders on their node, or of those that belong to a
/// rigid body on it. Notices come in the fixed step, for pairs of which at least one has a `RigidBody` on or above it
/// or is a `CharacterBody`. A collider that is switched off leaves without a notice, and enters anew when it is back.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

/// A shape that queries find and other shapes touch. Its layer and tag are its node's, and it follows that node at
/// once: there is nothing to synchronise.
class Collider : public Component {
    ENGINE_DESCRIBED(Collider);

public:
    Collider();
    ~Collider() override;

    /// A trigger reports what overlaps it and stops nothing.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    /// The layers that it can touch; both of a pair must agree. Queries ignore this. Narrow it on anything that moves.
    LayerMask ContactLayers() const { return _contactLayers; }
    void SetContactLayers(LayerMask layers);

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    /// The world-aligned box around the shape.
    Bounds WorldBounds() const;

    /// The shape where it stands now; for the physics world. Most readings find it placed and formed already.
    const CollisionShape& Shape() const {
        return _isFormGiven && _placedVersion == GetNode().WorldVersion() ? *_shape : PlaceAndGiveForm();
    }
    /// What the balls from the parent of the colliders of sibling nodes at one local position share, as the feelers
    /// ahead of a fielder do: where the parent's world matrix takes that position, and how much it may stretch what
    /// lies about it. Kept from one collider's ball to the next while neither the parent nor the position changes;
    /// its keeper empties it whenever a node may have gone since.
    struct PlaceInParent {
        const Node* parent = nullptr;
        std::uint32_t parentVersion = 0;
        std::array<std::uint32_t, 3> localPosition{};  ///< As bits, so that each value is only ever its own.
        Vec3 at{0.0f};
        float stretch = 0.0f;            ///< At least the most that the matrix lengthens anything.
        float placeSize = 0.0f;          ///< The largest part of the matrix's place.
        float localPositionSize = 0.0f;  ///< The largest part of the local position.
    };
    /// A ball that holds the shape where the node stands now, told from the parent's world matrix and the node's own
    /// transform without working out the node's world matrix or placing the shape; for the physics world. None for a
    /// node without a parent or with a pose source, and where the shape's form is not given for the node's scale.
    std::optional<Ball> BallFromParent(PlaceInParent& kept) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Gives `shape` this collider's form at the node's world scale.
    virtual void GiveForm(CollisionShape& shape, Vec3 scale) const = 0;
    /// Every writer of a field that `GiveForm` reads calls this, the registry's too, since it goes through the
    /// setters: the form is given again at the next reading of the shape.
    void FormChanged() { _isFormGiven = false; }

private:
    const CollisionShape& PlaceAndGiveForm() const;

    bool _isTrigger = false;
    LayerMask _contactLayers = kAllLayers;
    Vec3 _center{0.0f};

    std::unique_ptr<CollisionShape> _shape;
    mutable std::optional<std::uint32_t> _placedVersion;
    mutable Vec3 _worldScale{1.0f};
    /// Whether the shape has the form of the fields and the scale as they stand.
    mutable bool _isFormGiven = false;
};

class SphereCollider : public Collider {
    ENGINE_DESCRIBED(SphereCollider);

public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        FormChanged();
    }

protected:
    void GiveForm(CollisionShape& shape, Vec3 scale) const override;

private:
    float _radius = 0.5f;
};

class BoxCollider : public Collider {
    ENGINE_DESCRIBED(BoxCollider);

public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) {
        _size = size;
        FormChanged();
    }

protected:
    void GiveForm(CollisionShape& shape, Vec3 scale) const override;

private:
    Vec3 _size{1.0f};
};

/// A capsule along its node's y axis; the height includes both caps.
class CapsuleCollider : public Collider {
    ENGINE_DESCRIBED(CapsuleCollider);

public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        FormChanged();
    }
    float Height() const { return _height; }
    void SetHeight(float height) {
        _height = height;
        FormChanged();
    }

protected:
    void GiveForm(CollisionShape& shape, Vec3 scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
};

/// The triangles of a mesh, indexed for fast rays. They are hit from both sides, with the normal facing the ray.
class MeshCollider : public Collider {
    ENGINE_DESCRIBED(MeshCollider);

public:
    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        _mesh = std::move(mesh);
        FormChanged();
    }

protected:
    void GiveForm(CollisionShape& shape, Vec3 scale) const override;

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
