/*
 * Turns triangle meshes into wall edges seen from above, and finds when a ground track meets such
 * an edge. The edge builders move vertices to world space, skip faces without a usable ground
 * normal and merge edges that faces share. For crossings, a cheap wedge test first picks the edges
 * that a track may meet. A quadratic then gives the times at which the track is on an edge's
 * endless line, and Get2DIntersectionTime keeps the first positive one that falls on the edge
 * itself.
 */
#include "game/ball/field/mesh_edges_utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "framework/core/vector_ext.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "utils/math/line_segment.h"
#include "utils/math/vector_tools.h"

namespace game {

using framework::Vector3Ext::ToVector2XZ;

namespace {

using Corners = std::array<int, 3>;

Corners CornersOf(std::span<const std::uint32_t> triangles, std::size_t first) {
    return {static_cast<int>(triangles[first]), static_cast<int>(triangles[first + 1]),
            static_cast<int>(triangles[first + 2])};
}

/// The ground part of a face's normal in world space, following its winding.
engine::Vec2 GroundNormal(std::span<const engine::Vec3> vertices, const Corners& corners,
                          const engine::Mat4& localToWorld) {
    // The cross product is not normalised, so the result grows with the size of the face. It is
    // zero for a face that lies flat or has no area.
    const engine::Vec3 first = vertices[corners[0]];
    return ToVector2XZ(engine::TransformVector(
        localToWorld, engine::Cross(vertices[corners[1]] - first, vertices[corners[2]] - first)));
}

// Keeps the order of the vertices, so the triangle indices fit the result too.
std::vector<engine::Vec3> ToWorld(std::span<const engine::Vec3> vertices, const engine::Mat4& localToWorld) {
    std::vector<engine::Vec3> world;
    world.reserve(vertices.size());
    for (const engine::Vec3& vertex : vertices) {
        world.push_back(engine::TransformPoint(localToWorld, vertex));
    }
    return world;
}

utils::LineSegment MakeEdge(int from, int to, std::span<const engine::Vec3> world, engine::Vec2 normal) {
    // The points are already in world space, hence the identity matrix; passing the mesh's own
    // would apply it twice.
    return {from, to, world, engine::Mat4(1.0f), normal, std::vector{world[from].y, world[to].y}};
}

}  // namespace

std::vector<utils::LineSegment> MeshEdgesUtils::GetAllEdges(std::span<const engine::Vec3> vertices,
                                                            std::span<const std::uint32_t> triangles,
                                                            const engine::Mat4& localToWorld) {
    const std::vector<engine::Vec3> world = ToWorld(vertices, localToWorld);
    std::vector<utils::LineSegment> edges;
    // Keys put the smaller index first, so 3 to 5 and 5 to 3 are one edge. They compare indices,
    // not positions: vertices duplicated at one place give separate edges.
    std::set<std::pair<int, int>> known;
    // An incomplete triple at the end is ignored, and an empty mesh gives no edges.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Corners corners = CornersOf(triangles, i);
        const engine::Vec2 normal = GroundNormal(vertices, corners, localToWorld);
        if (engine::Approximately(normal, engine::Vec2(0.0f))) {
            continue;
        }
        for (std::size_t side = 0; side < corners.size(); ++side) {
            const int from = corners[side];
            const int to = corners[(side + 1) % corners.size()];
            // The first face that brings an edge sets its direction and normal; later faces add
            // nothing.
            if (known.insert(std::minmax(from, to)).second) {
                edges.push_back(MakeEdge(from, to, world, normal));
            }
        }
    }
    return edges;
}

std::vector<utils::LineSegment> MeshEdgesUtils::GetBorderEdges(std::span<const engine::Vec3> vertices,
                                                               std::span<const std::uint32_t> triangles,
                                                               const engine::Mat4& localToWorld,
                                                               engine::Vec2 direction) {
    const std::vector<engine::Vec3> world = ToWorld(vertices, localToWorld);
    // Each edge once, in the order first met, with how many of the faces have it.
    std::vector<std::pair<utils::LineSegment, int>> edges;
    // Holds positions in `edges` rather than pointers, because the vector moves its elements as it
    // grows.
    std::map<std::pair<int, int>, std::size_t> known;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Corners corners = CornersOf(triangles, i);
        const engine::Vec2 normal = GroundNormal(vertices, corners, localToWorld);
        // A horizontal face has a zero ground normal, so this one test drops it together with the
        // faces seen edge-on.
        if (engine::Dot(normal, direction) == 0.0f) {
            continue;
        }
        for (std::size_t side = 0; side < corners.size(); ++side) {
            const int from = corners[side];
            const int to = corners[(side + 1) % corners.size()];
            // The current size is the position that a new edge is about to take, so the edge must
            // be appended before the next lookup.
            const auto [entry, isNew] = known.try_emplace(std::minmax(from, to), edges.size());
            if (isNew) {
                edges.emplace_back(MakeEdge(from, to, world, normal), 0);
            }
            ++edges[entry->second].second;
        }
    }

    std::vector<utils::LineSegment> border;
    for (auto& [edge, faces] : edges) {
        // In a wall of triangles (0, 1, 2) and (0, 2, 3), the diagonal 0-2 is counted twice and
        // dropped, which leaves the four outer edges.
        if (faces == 1) {
            border.push_back(std::move(edge));
        }
    }
    return border;
}

float MeshEdgesUtils::IsLeft(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2) {
    return framework::Vector2Ext::Cross(p1 - p0, p2 - p0);
}

// Opposite signs mean that the point is between the two lines. With `p0` at the origin, `p1` (1,
// 0) and `p2` (0, 1), the point (1, 1) gives 1 and -1 and is inside, while (-1, 1) gives 1 twice
// and is outside.
bool MeshEdgesUtils::IsBetweenTwoVectors(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p) {
    const float sideOfFirst = IsLeft(p0, p1, p);
    const float sideOfSecond = IsLeft(p0, p2, p);
    return sideOfFirst == 0.0f || sideOfSecond == 0.0f || (sideOfFirst < 0.0f) != (sideOfSecond < 0.0f);
}

engine::Vec2 MeshEdgesUtils::LookAhead(engine::Vec2 startPos, engine::Vec2 startVelocity) {
    constexpr float kLookAhead = 1000.0f;
    return startPos + engine::Normalized(startVelocity) * kLookAhead;
}

bool MeshEdgesUtils::MayMeetEdge(engine::Vec2 startPos, engine::Vec2 endPos, engine::Vec2 far,
                                 const utils::LineSegment& edge) {
    // A track that curves stays between its chord and its first direction.
    const auto [a, b] = edge.Vertices2D;
    engine::Vec2 crossing(0.0f);
    // The two intersection tests catch a long edge that spans the wedge with both ends outside it.
    // The wedge test also accepts edges behind the start, so a true result only means that the
    // exact crossing time is worth computing.
    return IsBetweenTwoVectors(startPos, endPos, far, a) || IsBetweenTwoVectors(startPos, endPos, far, b) ||
           utils::VectorTools::LineSegmentsIntersect(startPos, endPos, a, b, crossing) ||
           utils::VectorTools::LineSegmentsIntersect(startPos, far, a, b, crossing);
}

// The pointers refer to the caller's edges and are valid only as long as that storage stays in
// place.
std::vector<const utils::LineSegment*> MeshEdgesUtils::GetAllPossibleCrossingEdges(
    engine::Vec2 startPos, engine::Vec2 endPos, engine::Vec2 startVelocity, std::span<const utils::LineSegment> edges) {
    const engine::Vec2 far = LookAhead(startPos, startVelocity);
    std::vector<const utils::LineSegment*> candidates;
    for (const utils::LineSegment& edge : edges) {
        if (MayMeetEdge(startPos, endPos, far, edge)) {
            candidates.push_back(&edge);
        }
    }
    return candidates;
}

// Solves for the times at which the track's offset from `lineP` is parallel to the line. The line
// is endless and the times unbounded, so callers must reject negative times and points off the
// segment. Both solutions are -1 when the track never moves across the line, and 0 when it does
// not reach it. A single root leaves the second at 0, and two roots come in ascending order.
unsigned MeshEdgesUtils::GetTimeTrajectoryIntersectWithLine(engine::Vec2 startPos, const ITrajectory& trajectory,
                                                            engine::Vec2 lineP, engine::Vec2 lineQ, float& solution1,
                                                            float& solution2) {
    const engine::Vec2 along = lineQ - lineP;
    const double a = 0.5 * framework::Vector2Ext::Cross(trajectory.HorizontalAcceleration(), along);
    const double b = framework::Vector2Ext::Cross(trajectory.HorizontalVelocity(), along);
    const double c = framework::Vector2Ext::Cross(startPos - lineP, along);
    solution1 = -1.0f;
    solution2 = -1.0f;
    if (a == 0.0 && b == 0.0) {
        return 0;
    }

    solution1 = 0.0f;
    solution2 = 0.0f;
    const double discriminant = b * b - 4.0 * a * c;
    if (discriminant < 0.0) {
        return 0;
    }
    if (a == 0.0 || discriminant == 0.0) {
        solution1 = static_cast<float>(a == 0.0 ? -c / b : -b / (2.0 * a));
        return 1;
    }

    // The textbook formula loses the small root of a nearly straight track, by more than a rebound's clearance.
    const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
    solution1 = static_cast<float>(std::min(q / a, c / q));
    solution2 = static_cast<float>(std::max(q / a, c / q));
    return 2;
}

std::optional<float> MeshEdgesUtils::Get2DIntersectionTime(engine::Vec2 startPos, const ITrajectory& trajectory,
                                                           const utils::LineSegment& edge) {
    float times[2] = {};
    if (GetTimeTrajectoryIntersectWithLine(startPos, trajectory, edge.Vertices2D[0], edge.Vertices2D[1], times[0],
                                           times[1]) == 0) {
        return std::nullopt;
    }
    for (const float time : times) {
        // A track that starts on the line has a root at 0, which does not count as a crossing. The
        // same test drops the unused second value of a single root.
        if (time > 0.0f && edge.IsPointOnSegment(trajectory.GetPosition2D(time), kFenceHitprecision)) {
            return time;
        }
    }
    return std::nullopt;
}

bool MeshEdgesUtils::IsPointOnSegment(engine::Vec2 segmentPt1, engine::Vec2 segmentPt2, engine::Vec2 checkPoint,
                                      float tolerance) {
    return utils::LineSegment(segmentPt1, segmentPt2).IsPointOnSegment(checkPoint, tolerance);
}

}  // namespace game
