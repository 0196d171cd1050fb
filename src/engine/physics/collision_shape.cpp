#include "engine/physics/collision_shape.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/global.h"
#include "engine/render/meshes/mesh.h"

namespace engine {
namespace {

using Crossing = CollisionShape::Crossing;

/// Keeps a ray that grazes a flat mesh's bounds from being turned away by rounding.
constexpr float kBoundsPadding = 0.01f;
constexpr int kContactPoolSize = 16;
/// A mesh's triangles are filed in up to this many columns along each of its local x and z.
constexpr int kTriangleColumns = 64;
constexpr float kNarrowestColumn = 1.0f;
/// Added to what the library adds around a solid before it tests a triangle: far more than the rounding of either
/// side's placement, so that no triangle that the library would test is left out.
constexpr float kTriangleSearchRoom = 0.05f;
/// And this much more for each metre of the mesh's size, for the rounding of its own index of triangles.
constexpr float kTriangleSearchRoomPerMetre = 1e-4f;
/// More than the rounding of a turned box's extents beyond the half diagonal that bounds them.
constexpr float kBoxTurnRounding = 1e-3f;
/// A ray's stretch through a mesh is looked at in at most this many pieces before the library is asked.
constexpr float kMostStretchPieces = 16.0f;
/// More than the steps between any two columns.
constexpr std::uint8_t kFarthestClearance = 2 * kTriangleColumns + 2;
/// A ray's stretch is foreseen without the library only when its box, widened, lies within this many columns of a
/// mesh along x and along z.
constexpr int kMostForeseenColumns = 2;
/// And a row of rays only when its box covers no more columns than this.
constexpr int kMostForeseenRowColumns = 1024;
/// How far inside a triangle a ray's stretch must cross it, and how far beyond its edge's tolerance it must pass it,
/// to be sure of what the library finds: far more than its roundings of coordinates of a few hundred metres.
constexpr double kSureCrossingRoom = 0.05;
/// How far from a triangle's plane both ends of a stretch must lie to be sure of whether it crosses the plane: the
/// library's roundings of that are below a ten-thousandth of a metre in a park.
constexpr double kSurePlaneRoom = 1e-3;
/// The library takes a point as inside an edge of a triangle if it lies no farther outside than this share of
/// twice the triangle's area over the edge's length; twice what was measured.
constexpr double kEdgeToleranceShare = 2e-4;
/// The library takes a ray as crossing a triangle a little outside it: its tolerance at the edges widens the triangle
/// about its middle by three ten-thousandths, less than 6e-4 of the mesh's size for its longest triangle. Before it is
/// asked, a ray's stretch is looked at this much wider for each metre of that size, as well as `kTriangleSearchRoom`.
constexpr float kRaySearchRoomPerMetre = 1e-3f;

btVector3 ToSolver(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromSolver(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// The library's machinery for finding the contacts of one pair. Its world stays empty.
struct NarrowPhase {
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
        info.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
        return info;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadPhase;
    btCollisionWorld world{&dispatcher, &broadPhase, &configuration};
};

struct NearestTriangle : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
        normal = FromSolver(hitNormal);
        return fraction;
    }

    std::optional<Vec3> normal;
};

/// A solid as a stretch in a mesh's own space, and how near to it a triangle must come for the library to find a
/// contact with it.
struct Reach {
    glm::dvec3 from{0.0};
    glm::dvec3 to{0.0};
    double room = 0.0;
};

/// What the test of a triangle against a reach works out of the triangle alone: its plane and how far it reaches to
/// either side of it, and the outward direction of each edge and how far the triangle reaches along it. Kept for each
/// triangle that a test meets, with its corners as the library hands them, to know it by.
struct TriangleSides {
    std::array<float, 9> corners{};
    bool isKnown = false;
    bool hasPlane = false;
    glm::dvec3 normal{0.0};
    double lowest = 0.0;  ///< Along the normal.
    double highest = 0.0;
    std::array<bool, 3> hasEdge{};
    std::array<glm::dvec3, 3> outwards{};
    std::array<double, 3> beyond{};  ///< Along each edge's outward direction.

    static std::array<float, 9> CornersOf(const btVector3* triangle) {
        return {triangle[0].x(), triangle[0].y(), triangle[0].z(), triangle[1].x(), triangle[1].y(),
                triangle[1].z(), triangle[2].x(), triangle[2].y(), triangle[2].z()};
    }

    static TriangleSides Of(const btVector3* triangle) {
        TriangleSides sides;
        sides.corners = CornersOf(triangle);
        sides.isKnown = true;
        const std::array<glm::dvec3, 3> corners = {glm::dvec3(triangle[0].x(), triangle[0].y(), triangle[0].z()),
                                                   glm::dvec3(triangle[1].x(), triangle[1].y(), triangle[1].z()),
                                                   glm::dvec3(triangle[2].x(), triangle[2].y(), triangle[2].z())};
        const glm::dvec3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        const double twiceArea = glm::length(across);
        if (!(twiceArea > 0.0)) {
            return sides;
        }
        sides.hasPlane = true;
        sides.normal = across / twiceArea;
        // Where each side of the triangle lies along a direction, rather than where it should lie, so that the rounding
        // of the corners cannot move the triangle out of what it is measured against.
        const auto farthest = [&](const glm::dvec3& direction) {
            return std::max(
                {glm::dot(direction, corners[0]), glm::dot(direction, corners[1]), glm::dot(direction, corners[2])});
        };
        sides.lowest = -farthest(-sides.normal);
        sides.highest = farthest(sides.normal);
        for (std::size_t edge = 0; edge < 3; ++edge) {
            const glm::dvec3 outwards = glm::cross(corners[(edge + 1) % 3] - corners[edge], sides.normal);
            const double length = glm::length(outwards);
            if (!(length > 0.0)) {
                continue;
            }
            sides.hasEdge[edge] = true;
            sides.outwards[edge] = outwards / length;
            sides.beyond[edge] = farthest(sides.outwards[edge]);
        }
        return sides;
    }
};

/// Whether every point of the triangle lies surely farther than the room from every point of the stretch: the part
/// of the stretch that comes within the room of the triangle's plane, if any, lies beyond one of its edges by more
/// than the room.
bool IsOutOfReach(const TriangleSides& sides, const Reach& reach) {
    if (!sides.hasPlane) {
        return false;
    }
    const glm::dvec3& normal = sides.normal;
    const double lowest = sides.lowest - reach.room;
    const double highest = sides.highest + reach.room;
    const double fromHeight = glm::dot(normal, reach.from);
    const double toHeight = glm::dot(normal, reach.to);
    double first = 0.0;
    double last = 1.0;
    if (fromHeight == toHeight) {
        if (fromHeight < lowest || fromHeight > highest) {
            return true;
        }
    } else {
        const double atLowest = (lowest - fromHeight) / (toHeight - fromHeight);
        const double atHighest = (highest - fromHeight) / (toHeight - fromHeight);
        first = std::max(first, std::min(atLowest, atHighest));
        last = std::min(last, std::max(atLowest, atHighest));
        if (first > last) {
            return true;
        }
    }
    const glm::dvec3 nearFrom = reach.from + (reach.to - reach.from) * first;
    const glm::dvec3 nearTo = reach.from + (reach.to - reach.from) * last;
    for (std::size_t edge = 0; edge < 3; ++edge) {
        if (!sides.hasEdge[edge]) {
            continue;
        }
        const glm::dvec3& direction = sides.outwards[edge];
        const double beyond = sides.beyond[edge] + reach.room;
        if (glm::dot(direction, nearFrom) > beyond && glm::dot(direction, nearTo) > beyond) {
            return true;
        }
    }
    return false;
}

/// Hands the library's test only the triangles within the reach, in the order that they come.
struct TrianglesInReach : btTriangleCallback {
    TrianglesInReach(btTriangleCallback& test, const Reach& reach, std::vector<TriangleSides>& kept)
        : test(test), reach(reach), kept(kept) {}

    void processTriangle(btVector3* triangle, int part, int index) override {
        if (!IsOutOfReach(SidesOf(triangle, index), reach)) {
            test.processTriangle(triangle, part, index);
        }
    }

    /// The triangle's sides as kept for its index, if they are of the same corners; worked out and kept otherwise.
    const TriangleSides& SidesOf(const btVector3* triangle, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= kept.size()) {
            spare = TriangleSides::Of(triangle);
            return spare;
        }
        TriangleSides& sides = kept[static_cast<std::size_t>(index)];
        const std::array<float, 9> corners = TriangleSides::CornersOf(triangle);
        if (!sides.isKnown || std::memcmp(corners.data(), sides.corners.data(), sizeof(corners)) != 0) {
            sides = TriangleSides::Of(triangle);
        }
        return sides;
    }

    btTriangleCallback& test;
    const Reach& reach;
    std::vector<TriangleSides>& kept;
    TriangleSides spare;
};

/// A mesh as the library knows it. While a contact test of a solid sets a reach, the library tests the solid only
/// against the triangles within it: a triangle farther off can give no contact, but its box may meet the solid's,
/// as a lying bat's box meets the ground's triangles beside the one under it.
class TriangleMesh : public btBvhTriangleMeshShape {
public:
    TriangleMesh(btStridingMeshInterface* triangles, std::size_t count)
        : btBvhTriangleMeshShape(triangles, true), _sides(count) {}

    void processAllTriangles(btTriangleCallback* callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) const override {
        if (!reach) {
            btBvhTriangleMeshShape::processAllTriangles(callback, aabbMin, aabbMax);
            return;
        }
        TrianglesInReach inReach(*callback, *reach, _sides);
        btBvhTriangleMeshShape::processAllTriangles(&inReach, aabbMin, aabbMax);
    }

    std::optional<Reach> reach;

private:
    /// By triangle, for those that a reach has met.
    mutable std::vector<TriangleSides> _sides;
};

/// A mesh's triangles filed by the columns of its local x and z that their boxes cross. A park's wall surrounds the
/// field, so its bounds meet everything on it; the columns tell at once that a body in the middle is near none of it.
class TriangleColumns {
public:
    void Build(const std::vector<Vec3>& vertices, const std::vector<std::uint32_t>& indices) {
        _boxes.clear();
        _faces.clear();
        Vec3 lowest(kInfinity);
        Vec3 highest(-kInfinity);
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            const Vec3& a = vertices[indices[first]];
            const Vec3& b = vertices[indices[first + 1]];
            const Vec3& c = vertices[indices[first + 2]];
            const Box box{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
            _boxes.push_back(box);
            _faces.push_back(Face::Of(a, b, c));
            lowest = glm::min(lowest, box.min);
            highest = glm::max(highest, box.max);
        }
        if (_boxes.empty()) {
            return;
        }
        _origin = {lowest.x, lowest.z};
        _columnSize = std::max(
            {(highest.x - lowest.x) / kTriangleColumns, (highest.z - lowest.z) / kTriangleColumns, kNarrowestColumn});
        _size = std::max({highest.x - lowest.x, highest.y - lowest.y, highest.z - lowest.z});
        // The far edge lies at most kTriangleColumns widths from the near one.
        _columnsX = kTriangleColumns + 1;
        _columnsZ = kTriangleColumns + 1;
        _columnsX = ColumnX(highest.x) + 1;
        _columnsZ = ColumnZ(highest.z) + 1;
        // Counted first, then filed, so that each column's triangles lie together.
        _starts.assign(static_cast<std::size_t>(_columnsX * _columnsZ) + 1, 0);
        ForEachColumn([&](std::size_t, std::size_t column) { ++_starts[column + 1]; });
        for (std::size_t column = 1; column < _starts.size(); ++column) {
            _starts[column] += _starts[column - 1];
        }
        _members.resize(_starts.back());
        std::vector<std::uint32_t> filled(_starts.begin(), _starts.end() - 1);
        ForEachColumn([&](std::size_t triangle, std::size_t column) {
            _members[filled[column]++] = static_cast<std::uint32_t>(triangle);
        });
        MeasureClearances();
    }

    /// The size of the mesh's box along its longest side.
    float Size() const { return _size; }

    /// Whether the box of every triangle lies farther than `reach` from `at` along x or z, in the mesh's own space:
    /// told by the columns around `at` alone.
    bool IsClearAround(Vec3 at, float reach) const { return _boxes.empty() || (IsFinite(at) && Clearance(at) > reach); }
    /// How far along x or z the box of every triangle lies from `at` by the columns around it, as `IsClearAround`
    /// compares it with a reach: infinite without triangles, below every reach for a point that is not finite, and
    /// finite otherwise.
    float ClearanceAround(Vec3 at) const {
        return _boxes.empty() ? kInfinity : IsFinite(at) ? Clearance(at) : -kInfinity;
    }

    /// Whether the box of some triangle meets the box from `min` to `max`, in the mesh's own space.
    bool AnyMeets(Vec3 min, Vec3 max) const {
        if (_boxes.empty()) {
            return false;
        }
        if (!IsFinite(min) || !IsFinite(max)) {
            return true;
        }
        const int lastX = ColumnX(max.x);
        const int lastZ = ColumnZ(max.z);
        for (int z = ColumnZ(min.z); z <= lastZ; ++z) {
            for (int x = ColumnX(min.x); x <= lastX; ++x) {
                const auto column = static_cast<std::size_t>(z * _columnsX + x);
                for (std::uint32_t at = _starts[column]; at < _starts[column + 1]; ++at) {
                    const Box& box = _boxes[_members[at]];
                    if (glm::all(glm::lessThanEqual(box.min, max)) && glm::all(glm::greaterThanEqual(box.max, min))) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    /// Whether the box of some triangle meets the stretch from `from` to `to`, widened by `room`, in the mesh's own
    /// space. Through columns far from every triangle the stretch is passed over as far as the nearest allows; the rest
    /// is taken in pieces no longer than a column, so that a long stretch across the middle of a surrounding wall is
    /// not told that it meets the wall because its box does.
    bool AnyMeetsStretch(Vec3 from, Vec3 to, float room) const {
        if (_boxes.empty()) {
            return false;
        }
        if (!IsFinite(from) || !IsFinite(to)) {
            return true;
        }
        const Vec3 along = to - from;
        const float across = std::max(std::abs(along.x), std::abs(along.z));
        float share = 0.0f;
        while (share < 1.0f) {
            const float clear = Clearance(from + along * share) - room;
            if (!(clear > 0.0f)) {
                break;
            }
            if (!(across > 0.0f)) {
                return false;
            }
            share += clear / across;
        }
        if (share >= 1.0f) {
            return false;
        }
        const Vec3 rest = from + along * share;
        const float left = across * (1.0f - share);
        const int pieces = static_cast<int>(std::clamp(std::ceil(left / _columnSize), 1.0f, kMostStretchPieces));
        // Each piece's ends are worked out alike from both sides, so that neighbours share them and no gap opens.
        Vec3 start = rest;
        for (int piece = 1; piece <= pieces; ++piece) {
            const Vec3 end = piece == pieces ? to : rest + (to - rest) * (static_cast<float>(piece) / pieces);
            if (AnyMeets(glm::min(start, end) - Vec3(room), glm::max(start, end) + Vec3(room))) {
                return true;
            }
            start = end;
        }
        return false;
    }

    /// Whether the stretch from `from` to `to` crosses the mesh, and how far along it the nearest crossing lies,
    /// where that is certain: every triangle whose box meets the stretch's, widened by `room` as for
    /// `AnyMeetsStretch`, is crossed well inside or passed well clear of. None for a stretch whose box spans more
    /// columns than are looked at.
    std::optional<CollisionShape::Foresight> Foresee(Vec3 from, Vec3 to, float room) const {
        using enum CollisionShape::Foresight::Kind;
        if (_boxes.empty()) {
            return CollisionShape::Foresight{Misses};
        }
        const Vec3 min = glm::min(from, to) - Vec3(room);
        const Vec3 max = glm::max(from, to) + Vec3(room);
        if (!IsFinite(min) || !IsFinite(max)) {
            return std::nullopt;
        }
        const int firstX = ColumnX(min.x);
        const int lastX = ColumnX(max.x);
        const int firstZ = ColumnZ(min.z);
        const int lastZ = ColumnZ(max.z);
        if (lastX - firstX >= kMostForeseenColumns || lastZ - firstZ >= kMostForeseenColumns) {
            return std::nullopt;
        }
        const glm::dvec3 start(from);
        const glm::dvec3 end(to);
        std::optional<double> nearest;
        for (int z = firstZ; z <= lastZ; ++z) {
            for (int x = firstX; x <= lastX; ++x) {
                const auto column = static_cast<std::size_t>(z * _columnsX + x);
                for (std::uint32_t at = _starts[column]; at < _starts[column + 1]; ++at) {
                    const Box& box = _boxes[_members[at]];
                    if (!glm::all(glm::lessThanEqual(box.min, max)) || !glm::all(glm::greaterThanEqual(box.max, min))) {
                        continue;
                    }
                    const std::optional<double> share = _faces[_members[at]].CrossingShare(start, end);
                    if (!share) {
                        return CollisionShape::Foresight{Unsure};
                    }
                    if (*share >= 0.0 && (!nearest || *share < *nearest)) {
                        nearest = *share;
                    }
                }
            }
        }
        if (!nearest) {
            return CollisionShape::Foresight{Misses};
        }
        return CollisionShape::Foresight{Crosses, *nearest * glm::distance(start, end)};
    }

    /// The same for a row of parallel stretches, as long as the one from `from` to `to`, that start at each point
    /// between `from` and `lastFrom`: sure only where each triangle near the row is crossed well inside by all of
    /// them, or passed clear of by all, and at most one is crossed.
    CollisionShape::Foresight ForeseeRow(Vec3 from, Vec3 to, Vec3 lastFrom, float room) const {
        using enum CollisionShape::Foresight::Kind;
        const Vec3 lastTo = lastFrom + (to - from);
        const float reach = room + static_cast<float>(CollisionShape::kRowSlack);
        const Vec3 min = glm::min(glm::min(from, to), glm::min(lastFrom, lastTo)) - Vec3(reach);
        const Vec3 max = glm::max(glm::max(from, to), glm::max(lastFrom, lastTo)) + Vec3(reach);
        if (_boxes.empty()) {
            return {Misses};
        }
        if (!IsFinite(min) || !IsFinite(max)) {
            return {Unsure};
        }
        const int firstX = ColumnX(min.x);
        const int lastX = ColumnX(max.x);
        const int firstZ = ColumnZ(min.z);
        const int lastZ = ColumnZ(max.z);
        if ((lastX - firstX + 1) * (lastZ - firstZ + 1) > kMostForeseenRowColumns) {
            return {Unsure};
        }
        const std::array<glm::dvec3, 4> ends = {glm::dvec3(from), glm::dvec3(to), glm::dvec3(lastFrom),
                                                glm::dvec3(lastTo)};
        std::optional<std::uint32_t> crossed;
        std::pair<double, double> shares;
        for (int z = firstZ; z <= lastZ; ++z) {
            for (int x = firstX; x <= lastX; ++x) {
                const auto column = static_cast<std::size_t>(z * _columnsX + x);
                for (std::uint32_t at = _starts[column]; at < _starts[column + 1]; ++at) {
                    const std::uint32_t triangle = _members[at];
                    const Box& box = _boxes[triangle];
                    if (!glm::all(glm::lessThanEqual(box.min, max)) || !glm::all(glm::greaterThanEqual(box.max, min)) ||
                        triangle == crossed) {
                        continue;
                    }
                    const auto crossing = _faces[triangle].RowCrossingShares(ends);
                    if (!crossing || (crossing->first >= 0.0 && crossed)) {
                        return {Unsure};
                    }
                    if (crossing->first >= 0.0) {
                        crossed = triangle;
                        shares = *crossing;
                    }
                }
            }
        }
        if (!crossed) {
            return {Misses};
        }
        const double length = glm::distance(ends[0], ends[1]);
        return {Crosses, shares.first * length, shares.second * length};
    }

private:
    struct Box {
        Vec3 min;
        Vec3 max;
    };

    /// A triangle's plane and the lines of its edges in it, in double, each with its unit normal and its offset.
    struct Face {
        /// The edges' normals point inwards. A triangle too small to be sure of has no normal.
        glm::dvec3 normal{0.0};
        double offset = 0.0;
        std::array<glm::dvec3, 3> inwards{};
        std::array<double, 3> edgeOffsets{};
        /// How far outside each edge a point must lie for the library surely to take it as outside the triangle.
        std::array<double, 3> clear{};

        static Face Of(Vec3 a, Vec3 b, Vec3 c) {
            Face face;
            const std::array<glm::dvec3, 3> corners = {glm::dvec3(a), glm::dvec3(b), glm::dvec3(c)};
            const glm::dvec3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            const double twiceArea = glm::length(across);
            if (!(twiceArea > kSureCrossingRoom * kSureCrossingRoom)) {
                return face;
            }
            face.normal = across / twiceArea;
            face.offset = glm::dot(face.normal, corners[0]);
            for (std::size_t edge = 0; edge < 3; ++edge) {
                const glm::dvec3& tail = corners[edge];
                const glm::dvec3 side = corners[(edge + 1) % 3] - tail;
                const double sideLength = glm::length(side);
                face.inwards[edge] = glm::cross(face.normal, side) / sideLength;
                face.edgeOffsets[edge] = glm::dot(face.inwards[edge], tail);
                face.clear[edge] = kSureCrossingRoom + kEdgeToleranceShare * twiceArea / sideLength;
            }
            return face;
        }

        /// How far along the stretch it crosses the triangle, as a share of its length; negative where it surely
        /// passes clear of it, none where only the library can tell.
        std::optional<double> CrossingShare(const glm::dvec3& start, const glm::dvec3& end) const {
            constexpr double kClear = -1.0;
            if (normal == glm::dvec3(0.0)) {
                return std::nullopt;
            }
            const double above = glm::dot(normal, start) - offset;
            const double aboveAtEnd = glm::dot(normal, end) - offset;
            if ((above > kSurePlaneRoom && aboveAtEnd > kSurePlaneRoom) ||
                (above < -kSurePlaneRoom && aboveAtEnd < -kSurePlaneRoom)) {
                return kClear;
            }
            if (!(std::abs(above) > kSurePlaneRoom && std::abs(aboveAtEnd) > kSurePlaneRoom)) {
                return std::nullopt;
            }
            const double share = above / (above - aboveAtEnd);
            const glm::dvec3 crossing = start + (end - start) * share;
            bool isWellInside = true;
            for (std::size_t edge = 0; edge < 3; ++edge) {
                const double inside = glm::dot(inwards[edge], crossing) - edgeOffsets[edge];
                if (inside < -clear[edge]) {
                    return kClear;
                }
                isWellInside = isWellInside && inside > kSureCrossingRoom;
            }
            return isWellInside ? std::optional(share) : std::nullopt;
        }

        /// For the row of parallel stretches from the first to the second of `ends` and from the third to the
        /// fourth, and from each point between: the shares of their lengths at which the first and the last cross
        /// the triangle, where every one of them surely does; negative where all surely pass clear of it; none where
        /// that is not certain. Both the crossings and their distances lie on a line along the row, so the two ends
        /// tell of all between, with `kRowSlack` more room.
        std::optional<std::pair<double, double>> RowCrossingShares(const std::array<glm::dvec3, 4>& ends) const {
            constexpr std::pair kClear(-1.0, -1.0);
            if (normal == glm::dvec3(0.0)) {
                return std::nullopt;
            }
            const double plane = kSurePlaneRoom + CollisionShape::kRowSlack;
            std::array<double, 4> above{};
            for (std::size_t end = 0; end < ends.size(); ++end) {
                above[end] = glm::dot(normal, ends[end]) - offset;
            }
            if (std::ranges::all_of(above, [&](double height) { return height > plane; }) ||
                std::ranges::all_of(above, [&](double height) { return height < -plane; })) {
                return kClear;
            }
            const bool isDown = above[0] > plane && above[2] > plane && above[1] < -plane && above[3] < -plane;
            const bool isUp = above[0] < -plane && above[2] < -plane && above[1] > plane && above[3] > plane;
            if (!isDown && !isUp) {
                return std::nullopt;
            }
            const double first = above[0] / (above[0] - above[1]);
            const double last = above[2] / (above[2] - above[3]);
            const std::array<glm::dvec3, 2> crossings = {ends[0] + (ends[1] - ends[0]) * first,
                                                         ends[2] + (ends[3] - ends[2]) * last};
            bool isWellInside = true;
            for (std::size_t edge = 0; edge < 3; ++edge) {
                const double insideFirst = glm::dot(inwards[edge], crossings[0]) - edgeOffsets[edge];
                const double insideLast = glm::dot(inwards[edge], crossings[1]) - edgeOffsets[edge];
                const double outside = -(clear[edge] + CollisionShape::kRowSlack);
                if (insideFirst < outside && insideLast < outside) {
                    return kClear;
                }
                isWellInside =
                    isWellInside && std::min(insideFirst, insideLast) > kSureCrossingRoom + CollisionShape::kRowSlack;
            }
            return isWellInside ? std::optional(std::pair(first, last)) : std::nullopt;
        }
    };

    // Each rises with its coordinate, so that two boxes that overlap along it share a column.
    int ColumnX(float x) const { return Column(x - _origin.x, _columnsX); }
    int ColumnZ(float z) const { return Column(z - _origin.y, _columnsZ); }

    int Column(float offset, int columns) const {
        const float column = std::floor(offset / _columnSize);
        return static_cast<int>(std::clamp(column, 0.0f, static_cast<float>(columns - 1)));
    }

    /// How near, along x or z, the box of a triangle may come to `at`: none lies in the columns around its own out to
    /// one short of its clearance, and one more column is given up for the roundings of the filing.
    float Clearance(Vec3 at) const {
        const int columns = _clearances[static_cast<std::size_t>(ColumnZ(at.z) * _columnsX + ColumnX(at.x))];
        return static_cast<float>(std::max(columns - 2, 0)) * _columnSize;
    }

    /// Each column's clearance: the fewest steps, along x, z or aslant, to a column that holds a triangle.
    void MeasureClearances() {
        const std::size_t count = _starts.size() - 1;
        _clearances.assign(count, kFarthestClearance);
        for (std::size_t column = 0; column < count; ++column) {
            if (_starts[column] != _starts[column + 1]) {
                _clearances[column] = 0;
            }
        }
        // Two sweeps, each taking the nearer of what its four neighbours already behind it give, tell each column
        // its steps exactly.
        const auto sweep = [&](int z, int x, int step) {
            const auto at = [&](int otherZ, int otherX) {
                return static_cast<std::size_t>(otherZ * _columnsX + otherX);
            };
            int nearest = _clearances[at(z, x)];
            const int neighbours[4][2] = {{0, -step}, {-step, -step}, {-step, 0}, {-step, step}};
            for (const auto& [dz, dx] : neighbours) {
                const int otherZ = z + dz;
                const int otherX = x + dx;
                if (otherZ >= 0 && otherZ < _columnsZ && otherX >= 0 && otherX < _columnsX) {
                    nearest = std::min(nearest, _clearances[at(otherZ, otherX)] + 1);
                }
            }
            _clearances[at(z, x)] = static_cast<std::uint8_t>(nearest);
        };
        for (int z = 0; z < _columnsZ; ++z) {
            for (int x = 0; x < _columnsX; ++x) {
                sweep(z, x, 1);
            }
        }
        for (int z = _columnsZ - 1; z >= 0; --z) {
            for (int x = _columnsX - 1; x >= 0; --x) {
                sweep(z, x, -1);
            }
        }
    }

    /// Each triangle with each column that its box crosses.
    template <class Visit>
    void ForEachColumn(Visit visit) const {
        for (std::size_t triangle = 0; triangle < _boxes.size(); ++triangle) {
            const Box& box = _boxes[triangle];
            for (int z = ColumnZ(box.min.z); z <= ColumnZ(box.max.z); ++z) {
                for (int x = ColumnX(box.min.x); x <= ColumnX(box.max.x); ++x) {
                    visit(triangle, static_cast<std::size_t>(z * _columnsX + x));
                }
            }
        }
    }

    std::vector<Box> _boxes;             ///< By triangle.
    std::vector<Face> _faces;            ///< By triangle.
    std::vector<std::uint32_t> _starts;  ///< Where each column's triangles begin in `_members`, and the end.
    std::vector<std::uint32_t> _members;
    std::vector<std::uint8_t> _clearances;  ///< By column.
    Vec2 _origin{0.0f};
    float _columnSize = kNarrowestColumn;
    float _size = 0.0f;
    int _columnsX = 0;
    int _columnsZ = 0;
};

/// The stretch of a ray that lies within a box around the origin; `entry` is negative if it starts there.
struct BoxPassage {
    float entry = -kInfinity;
    float exit = kInfinity;
    Vec3 normal{0.0f};
};

std::optional<BoxPassage> PassThroughBox(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    BoxPassage passage;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.0f) {
            if (std::abs(origin[axis]) > halfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float facing = -Sign(direction[axis]);
        const float entry = (facing * halfSize[axis] - origin[axis]) / direction[axis];
        if (entry > passage.entry) {
            passage.entry = entry;
            passage.normal = kZero;
            passage.normal[axis] = facing;
        }
        passage.exit = std::min(passage.exit, (-facing * halfSize[axis] - origin[axis]) / direction[axis]);
    }
    return passage.entry <= passage.exit && passage.exit >= 0.0f ? std::optional(passage) : std::nullopt;
}

/// Where a line first comes within `radius` of the origin. `direction` may be any length.
std::optional<Crossing> EnterSphere(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = SqrLength(direction);
    if (speedSquared == 0.0f) {
        return std::nullopt;
    }
    const float nearest = -Dot(origin, direction) / speedSquared;
    const float spare = radius * radius - SqrLength(origin + direction * nearest);
    const float distance = nearest - std::sqrt(std::max(spare, 0.0f) / speedSquared);
    if (spare < 0.0f || distance < 0.0f) {
        return std::nullopt;
    }
    return Crossing{distance, Normalized(origin + direction * distance)};
}

std::optional<Crossing> EnterCapsule(const Ray& ray, float radius, float halfLength) {
    if (Distance(ray.origin, kUp * Clamp(ray.origin.y, -halfLength, halfLength)) < radius) {
        return std::nullopt;
    }
    const Vec3 flatten(1.0f, 0.0f, 1.0f);
    const std::optional<Crossing> side = EnterSphere(ray.origin * flatten, ray.direction * flatten, radius);
    if (side && std::abs(ray.PointAt(side->distance).y) <= halfLength) {
        return side;
    }
    const std::optional<Crossing> top = EnterSphere(ray.origin - kUp * halfLength, ray.direction, radius);
    const std::optional<Crossing> bottom = EnterSphere(ray.origin + kUp * halfLength, ray.direction, radius);
    return !bottom || (top && top->distance < bottom->distance) ? top : bottom;
}

}  // namespace

/// Takes the contacts of a pair as the library finds them, either all or only the deepest.
struct CollisionShape::Collector : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= m_closestDistanceThreshold) {
            const float side = first->getCollisionObject() == own ? 1.0f : -1.0f;
            const Contact contact{FromSolver((point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2.0f),
                                  FromSolver(point.m_normalWorldOnB) * side, -point.getDistance()};
            if (keepsAll) {
                contacts.push_back(contact);
            } else if (!deepest || deepest->depth < contact.depth) {
                deepest = contact;
            }
        }
        return 0.0f;
    }

    bool keepsAll = true;
    const btCollisionObject* own = nullptr;
    std::vector<Contact> contacts;
    std::optional<Contact> deepest;
};

/// The shape as the library knows it. Made when first needed.
struct CollisionShape::Solid {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    TriangleColumns columns;
    TriangleMesh* mesh = nullptr;  ///< The shape, for a mesh.

    void BuildMesh(const MeshData& data, Vec3 scale) {
        for (const Vec3& position : data.positions) {
            vertices.push_back(position * scale);
        }
        indices = data.Triangles();
        triangles = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()), 3 * sizeof(std::uint32_t),
            static_cast<int>(vertices.size()), &vertices.front().x, sizeof(Vec3));
        auto triangleMesh = std::make_unique<TriangleMesh>(triangles.get(), indices.size() / 3);
        mesh = triangleMesh.get();
        shape = std::move(triangleMesh);
        columns.Build(vertices, indices);
    }
};

CollisionShape::CollisionShape() = default;
CollisionShape::~CollisionShape() = default;

void CollisionShape::SetSphere(float radius) {
    SetForm(Kind::Sphere, {radius, 0.0f, 0.0f}, Vec3(radius));
}

void CollisionShape::SetBox(Vec3 halfSize) {
    SetForm(Kind::Box, halfSize, halfSize);
}

void CollisionShape::SetCapsule(float radius, float halfLength) {
    SetForm(Kind::Capsule, {radius, halfLength, 0.0f}, {radius, halfLength + radius, radius});
}

void CollisionShape::SetForm(Kind kind, Vec3 size, Vec3 halfExtents) {
    if (kind != _kind || size != _size) {
        _kind = kind;
        _size = size;
        _localBounds = {kZero, halfExtents};
        _radius = glm::length(halfExtents);
        _solid.reset();
        Moved();
    }
}

void CollisionShape::SetMesh(const std::shared_ptr<Mesh>& mesh, Vec3 scale) {
    if (mesh == _mesh && Approximately(scale, _size)) {
        return;
    }
    _mesh = mesh;
    _size = scale;
    _kind = mesh && mesh->Data().TriangleCount() > 0 ? Kind::Mesh : Kind::Nothing;
    const Bounds unscaled = _kind == Kind::Mesh ? mesh->Data().ComputeBounds() : Bounds();
    _localBounds = {unscaled.center * scale, glm::abs(unscaled.extents * scale)};
    _radius = glm::length(_localBounds.center) + glm::length(_localBounds.extents);
    _solid.reset();
    Moved();
}

void CollisionShape::Place(Vec3 position, const Quat& rotation) {
    if (position != _position || rotation != _rotation) {
        _position = position;
        _rotation = rotation;
        Moved();
    }
}

void CollisionShape::Moved() {
    ++_version;
    if (_kind == Kind::Sphere || _kind == Kind::Capsule) {
        _bounds = {_position, glm::abs(_rotation * (kUp * _size.y)) + Vec3(_size.x)};
    } else {
        // What the bounds transformed by the matrix of the place come to, term by term, without making the matrix.
        const glm::mat3 axes = glm::mat3_cast(_rotation);
        const Vec3& center = _localBounds.center;
        Vec3 extents = kZero;
        for (int axis = 0; axis < 3; ++axis) {
            extents += glm::abs(axes[axis]) * _localBounds.extents[axis];
        }
        _bounds = {axes[0] * center.x + axes[1] * center.y + axes[2] * center.z + _position, extents};
    }
}

CollisionShape::Solid& CollisionShape::GetSolid() const {
    // Made once for each form, and read in every contact test after: the reading is kept apart from the making.
    return _solid ? *_solid : MakeSolid();
}

CollisionShape::Solid& CollisionShape::MakeSolid() const {
    _solid = std::make_unique<Solid>();
    if (_kind == Kind::Mesh) {
        _solid->BuildMesh(_mesh->Data(), _size);
    } else if (_kind == Kind::Box) {
        _solid->shape = std::make_unique<btBoxShape>(ToSolver(_size));
    } else if (_kind == Kind::Capsule && _size.y > 0.0f) {
        _solid->shape = std::make_unique<btCapsuleShape>(_size.x, 2.0f * _size.y);
    } else {
        _solid->shape = std::make_unique<btSphereShape>(_size.x);
    }
    _solid->object.setCollisionShape(_solid->shape.get());
    return *_solid;
}

std::optional<Crossing> CollisionShape::Raycast(const Ray& ray, float maxDistance) const {
    const std::optional<BoxPassage> near =
        PassThroughBox(ray.origin - _bounds.center, ray.direction, _bounds.extents + Vec3(kBoundsPadding));
    if (_kind == Kind::Nothing || !near || near->entry > maxDistance) {
        return std::nullopt;
    }
    const Quat toLocal = glm::conjugate(_rotation);
    const Ray local(toLocal * (ray.origin - _position), toLocal * ray.direction);
    std::optional<Crossing> crossing;
    if (_kind == Kind::Mesh) {
        // The library is asked along the whole stretch to the far side of the bounds, and what it finds beyond
        // `maxDistance` is turned away below. It reports a triangle only where that stretch crosses it, give or take
        // its tolerance, which the room covers with the roundings of the index and of the hit's distance. So when the
        // part of the stretch up to `maxDistance` comes near no triangle's box, as a ray across the middle of a park's
        // wall does, nothing is found.
        const TriangleColumns& triangles = GetSolid().columns;
        const float room = kTriangleSearchRoom + kRaySearchRoomPerMetre * triangles.Size();
        if (!triangles.AnyMeetsStretch(local.origin, local.PointAt(std::clamp(maxDistance, 0.0f, near->exit)), room)) {
            return std::nullopt;
        }
        crossing = RaycastMesh(local, near->exit);
    } else if (_kind != Kind::Box) {
        crossing = EnterCapsule(local, _size.x, _size.y);
    } else if (const auto passage = PassThroughBox(local.origin, local.direction, _size);
               passage && passage->entry >= 0.0f) {
        crossing = Crossing{passage->entry, passage->normal};
    }
    if (!crossing || crossing->distance > maxDistance) {
        return std::nullopt;
    }
    return Crossing{crossing->distance, _rotation * crossing->normal};
}

CollisionShape::Foresight CollisionShape::ForeseeRaycast(const Ray& ray, float maxDistance) const {
    using enum Foresight::Kind;
    if (_kind != Kind::Mesh) {
        const std::optional<Crossing> crossing = Raycast(ray, maxDistance);
        return crossing ? Foresight{Crosses, crossing->distance} : Foresight{Misses};
    }
    // As `Raycast` looks at a mesh, up to asking the library.
    const std::optional<BoxPassage> near =
        PassThroughBox(ray.origin - _bounds.center, ray.direction, _bounds.extents + Vec3(kBoundsPadding));
    if (!near || near->entry > maxDistance) {
        return {Misses};
    }
    const Quat toLocal = glm::conjugate(_rotation);
    const Ray local(toLocal * (ray.origin - _position), toLocal * ray.direction);
    const TriangleColumns& triangles = GetSolid().columns;
    const float room = kTriangleSearchRoom + kRaySearchRoomPerMetre * triangles.Size();
    const Vec3 end = local.PointAt(std::clamp(maxDistance, 0.0f, near->exit));
    if (const std::optional<Foresight> foresight = triangles.Foresee(local.origin, end, room)) {
        return *foresight;
    }
    return triangles.AnyMeetsStretch(local.origin, end, room) ? Foresight{Unsure} : Foresight{Misses};
}

CollisionShape::Foresight CollisionShape::ForeseeRaycastRow(const Ray& ray, Vec3 lastOrigin, float maxDistance) const {
    using enum Foresight::Kind;
    if (!std::isfinite(maxDistance) || !IsFinite(lastOrigin)) {
        return {Unsure};
    }
    // A ray is turned away unless its stretch meets the padded bounds, within which every crossing lies.
    const Vec3 reach = ray.direction * maxDistance;
    const Vec3 lowest = glm::min(glm::min(ray.origin, ray.origin + reach), glm::min(lastOrigin, lastOrigin + reach));
    const Vec3 highest = glm::max(glm::max(ray.origin, ray.origin + reach), glm::max(lastOrigin, lastOrigin + reach));
    const Bounds row{(lowest + highest) / 2.0f, (highest - lowest) / 2.0f + Vec3(static_cast<float>(kRowSlack))};
    if (_kind == Kind::Nothing || !row.Intersects({_bounds.center, _bounds.extents + Vec3(kBoundsPadding)})) {
        return {Misses};
    }
    if (_kind != Kind::Mesh) {
        return {Unsure};
    }
    const Quat toLocal = glm::conjugate(_rotation);
    const Vec3 from = toLocal * (ray.origin - _position);
    const TriangleColumns& triangles = GetSolid().columns;
    const float room = kTriangleSearchRoom + kRaySearchRoomPerMetre * triangles.Size();
    return triangles.ForeseeRow(from, from + toLocal * reach, toLocal * (lastOrigin - _position), room);
}

std::optional<Crossing> CollisionShape::RaycastMesh(const Ray& local, float maxDistance) const {
    const btVector3 from = ToSolver(local.origin);
    const btVector3 to = ToSolver(local.PointAt(maxDistance));
    NearestTriangle nearest(from, to);
    static_cast<btBvhTriangleMeshShape&>(*GetSolid().shape).performRaycast(&nearest, from, to);
    if (!nearest.normal) {
        return std::nullopt;
    }
    return Crossing{nearest.m_hitFraction * maxDistance, *nearest.normal};
}

std::vector<CollisionShape::Contact> CollisionShape::Contacts(const CollisionShape& other, float gap) const {
    Collector collector;
    Collect(other, gap, collector);
    return std::move(collector.contacts);
}

Vec3 CollisionShape::InMeshSpace(const CollisionShape& mesh, Vec3 point) {
    // A park's meshes stand unturned, and then the mesh's space is the world's, moved.
    return mesh._rotation != kNoRotation ? glm::conjugate(mesh._rotation) * (point - mesh._position)
                                         : point - mesh._position;
}

float CollisionShape::TriangleSearchRoom(const CollisionShape& mesh, float gap) const {
    const Solid& triangles = mesh.GetSolid();
    return gap + triangles.shape->getMargin() + GetSolid().shape->getMargin() + kTriangleSearchRoom +
           kTriangleSearchRoomPerMetre * triangles.columns.Size();
}

bool CollisionShape::MayMeetTriangles(const CollisionShape& mesh, float gap) const {
    // The library tests a triangle only if its box meets the solid's box in the mesh's space, widened by the gap and
    // the mesh's margin; the solid's box is that of a box around it (a capsule's is a box around its caps).
    const Vec3 halfBox = _kind == Kind::Box       ? _size
                         : _kind == Kind::Capsule ? Vec3(_size.x, _size.y + _size.x, _size.x)
                                                  : Vec3(_size.x);
    const Vec3 center = InMeshSpace(mesh, _position);
    const TriangleColumns& triangles = mesh.GetSolid().columns;
    const float room = TriangleSearchRoom(mesh, gap);
    // However the box below is turned, it reaches no farther from its middle along any axis than the half diagonal
    // of the solid's box and the room: a solid in the middle of a park that a wall surrounds is told at once.
    if (triangles.IsClearAround(center, glm::length(halfBox) + room + kBoxTurnRounding)) {
        return false;
    }
    const glm::mat3 turn =
        glm::mat3_cast(mesh._rotation != kNoRotation ? glm::conjugate(mesh._rotation) * _rotation : _rotation);
    const glm::mat3 reach(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
    const Vec3 extents = reach * halfBox + Vec3(room);
    return triangles.AnyMeets(center - extents, center + extents);
}

bool CollisionShape::IsSurelyApart(const CollisionShape& still, const Ball& ball, float gap,
                                   KeptClearance& kept) const {
    if (_kind != Kind::Sphere && _kind != Kind::Box && _kind != Kind::Capsule) {
        return false;
    }
    if (still._kind != Kind::Mesh) {
        // The bounds of the pair do not meet, as a pair's test first asks, nor would they from anywhere in the ball.
        return !Bounds{ball.center, Vec3(ball.radius + gap)}.Intersects(still._bounds);
    }
    // The box that `MayMeetTriangles` looks around, wherever in the ball the shape stands and however it is turned,
    // lies within the radius and the room of the ball's middle along every axis; so no triangle is near it.
    static_assert(sizeof(Vec3) == sizeof(kept.middle));
    std::array<std::uint32_t, 3> middle{};
    std::memcpy(middle.data(), &ball.center.x, sizeof(middle));
    if (kept.mesh != &still || kept.version != still._version || kept.middle != middle) {
        kept = {&still, still._version, middle,
                still.GetSolid().columns.ClearanceAround(InMeshSpace(still, ball.center))};
    }
    // Only a mesh without triangles is infinitely clear, and it is clear of every reach.
    return kept.clearance == kInfinity ||
           kept.clearance > ball.radius + TriangleSearchRoom(still, gap) + kBoxTurnRounding;
}

std::optional<CollisionShape::Contact> CollisionShape::DeepestContact(const CollisionShape& other, float gap) const {
    Collector collector;
    collector.keepsAll = false;
    Collect(other, gap, collector);
    return collector.deepest;
}

void CollisionShape::Collect(const CollisionShape& other, float gap, Collector& collector) const {
    const Bounds reach{_bounds.center, _bounds.extents + Vec3(gap)};
    if (_kind == Kind::Nothing || other._kind == Kind::Nothing || (_kind == Kind::Mesh && other._kind == Kind::Mesh) ||
        !reach.Intersects(other._bounds)) {
        return;
    }
    if (_kind == Kind::Mesh ? !other.MayMeetTriangles(*this, gap)
                            : other._kind == Kind::Mesh && !MayMeetTriangles(other, gap)) {
        return;
    }
    for (const CollisionShape* shape : {this, &other}) {
        const Quat& turn = shape->_rotation;
        shape->GetSolid().object.setWorldTransform(
            btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToSolver(shape->_position)));
    }
    collector.own = &_solid->object;
    collector.m_closestDistanceThreshold = gap;
    const CollisionShape& mesh = _kind == Kind::Mesh ? *this : other;
    if (mesh._kind == Kind::Mesh) {
        // A sphere or a box as its middle, a capsule as the segment between its caps' centres, with the room in
        // which the library looks for triangles around its box, and its radius; a box's is that of its corners.
        const CollisionShape& solid = _kind == Kind::Mesh ? other : *this;
        const double radius = solid._kind == Kind::Box ? glm::length(glm::dvec3(solid._size)) : solid._size.x;
        const double halfLength = solid._kind == Kind::Capsule ? solid._size.y : 0.0;
        const Quat& meshTurn = mesh._rotation;
        const Quat& solidTurn = solid._rotation;
        const glm::dquat toMesh = glm::conjugate(glm::dquat(meshTurn.w, meshTurn.x, meshTurn.y, meshTurn.z));
        const glm::dquat turn(solidTurn.w, solidTurn.x, solidTurn.y, solidTurn.z);
        const glm::dvec3 center = toMesh * (glm::dvec3(solid._position) - glm::dvec3(mesh._position));
        const glm::dvec3 half = toMesh * (turn * glm::dvec3(0.0, halfLength, 0.0));
        const Solid& triangles = *mesh._solid;
        const double room = radius + gap + triangles.shape->getMargin() + solid._solid->shape->getMargin() +
                            kTriangleSearchRoom + kTriangleSearchRoomPerMetre * triangles.columns.Size();
        triangles.mesh->reach = Reach{center - half, center + half, room};
    }
    Global<NarrowPhase>().world.contactPairTest(&_solid->object, &other._solid->object, collector);
    if (mesh._kind == Kind::Mesh) {
        mesh._solid->mesh->reach.reset();
    }
}

}  // namespace engine
