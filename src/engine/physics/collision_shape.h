#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Mesh;

/// A ball that surely holds a shape.
struct Ball {
    Vec3 center{0.0f};
    float radius = 0.0f;
};

/// A sphere, box, capsule or triangle mesh at a place in the world, and the geometry questions about it.
class CollisionShape {
public:
    struct Crossing {
        float distance = 0.0f;
        Vec3 normal{0.0f};
    };

    struct Contact {
        Vec3 point{0.0f};
        Vec3 normal{0.0f};   ///< Points from the other shape to this one.
        float depth = 0.0f;  ///< Negative for a gap.
    };

    CollisionShape();
    ~CollisionShape();

    // Giving the form that it already has costs nothing.
    void SetSphere(float radius);
    void SetBox(Vec3 halfSize);
    /// `halfLength` is that of the segment between the caps' centres, along y.
    void SetCapsule(float radius, float halfLength);
    void SetMesh(const std::shared_ptr<Mesh>& mesh, Vec3 scale);
    void Place(Vec3 position, const Quat& rotation);

    const Bounds& WorldBounds() const { return _bounds; }

    /// Changes with the form or the place.
    unsigned Version() const { return _version; }

    std::optional<Crossing> Raycast(const Ray& ray, float maxDistance) const;

    /// What `Raycast` answers, told without asking the library where that is certain: that the ray misses, or that
    /// it crosses, within `kForeseenDistanceError` of `distance`; otherwise unsure.
    struct Foresight {
        enum class Kind { Misses, Crosses, Unsure };
        Kind kind = Kind::Unsure;
        double distance = 0.0;
        /// For a row of rays, the last one's; the distance of each between lies on the line between the two.
        double lastDistance = 0.0;
    };
    static constexpr double kForeseenDistanceError = 1e-4;
    /// How far from the line between the first and the last ray of a row the origin of each may lie.
    static constexpr double kRowSlack = 1e-4;
    Foresight ForeseeRaycast(const Ray& ray, float maxDistance) const;
    /// The same for every ray as `ray` from each point between its origin and `lastOrigin`: misses or crosses for
    /// all of them, or unsure.
    Foresight ForeseeRaycastRow(const Ray& ray, Vec3 lastOrigin, float maxDistance) const;

    /// Where the two overlap or come closer than `gap`. Two meshes never touch.
    std::vector<Contact> Contacts(const CollisionShape& other, float gap = 0.0f) const;
    /// The deepest of those, the first found of equal ones.
    std::optional<Contact> DeepestContact(const CollisionShape& other, float gap = 0.0f) const;

    /// The radius of a ball about its place that holds it, in the form that it has.
    float Radius() const { return _radius; }
    /// What a mesh tells of the middle of a ball: how near to it the triangles may come. Kept by the caller for the
    /// balls of other shapes about the same middle, as the feelers of a fielder share theirs, while the mesh stands
    /// as it stood; one for each mesh, that goes with it.
    struct KeptClearance {
        const CollisionShape* mesh = nullptr;
        unsigned version = 0;
        std::array<std::uint32_t, 3> middle{};  ///< As bits, so that each value is only ever its own.
        float clearance = 0.0f;
    };
    /// Whether a sphere, box or capsule of this form, placed and turned in any way within `ball`, is surely found to
    /// touch nothing of `still` by `Contacts` and `DeepestContact` with `gap`, either way round, and is not told so
    /// by the library: the bounds of the two do not meet, or no triangle of a mesh comes near. False where unsure.
    bool IsSurelyApart(const CollisionShape& still, const Ball& ball, float gap, KeptClearance& kept) const;

private:
    enum class Kind { Nothing, Sphere, Box, Capsule, Mesh };
    struct Solid;
    struct Collector;

    void Collect(const CollisionShape& other, float gap, Collector& collector) const;
    /// False when no triangle of `mesh` comes near enough to this solid for the library to test it.
    bool MayMeetTriangles(const CollisionShape& mesh, float gap) const;
    static Vec3 InMeshSpace(const CollisionShape& mesh, Vec3 point);
    /// How much nearer than its box a triangle's box must come to this solid for the library to test the triangle.
    float TriangleSearchRoom(const CollisionShape& mesh, float gap) const;

    void SetForm(Kind kind, Vec3 size, Vec3 halfExtents);
    void Moved();
    Solid& GetSolid() const;
    [[gnu::noinline]] Solid& MakeSolid() const;
    std::optional<Crossing> RaycastMesh(const Ray& local, float maxDistance) const;

    Kind _kind = Kind::Nothing;
    Vec3 _size{0.0f};  ///< Radius and half length, half size, or a mesh's scale.
    std::shared_ptr<Mesh> _mesh;
    Vec3 _position{0.0f};
    Quat _rotation = kNoRotation;
    Bounds _localBounds;
    float _radius = 0.0f;
    Bounds _bounds;
    unsigned _version = 0;
    mutable std::unique_ptr<Solid> _solid;
};

}  // namespace engine
