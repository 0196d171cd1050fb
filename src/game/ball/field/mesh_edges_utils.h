#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "utils/math/line_segment.h"

namespace game {

class ITrajectory;

/// Edges of a mesh, and where a ground track under constant acceleration crosses them.
struct MeshEdgesUtils {
    /// How far from an edge a crossing of its line still counts as on it.
    static constexpr float kFenceHitprecision = 0.5f;

    /// Each edge of the faces that are not horizontal, once, in world space.
    static std::vector<utils::LineSegment> GetAllEdges(std::span<const engine::Vec3> vertices,
                                                       std::span<const std::uint32_t> triangles,
                                                       const engine::Mat4& localToWorld);
    /// The rim of the faces that turn towards `direction` or away from it (not those seen edge-on, nor horizontal
    /// ones): each edge that only one of those faces has, in world space, with the normal of its face.
    static std::vector<utils::LineSegment> GetBorderEdges(std::span<const engine::Vec3> vertices,
                                                          std::span<const std::uint32_t> triangles,
                                                          const engine::Mat4& localToWorld, engine::Vec2 direction);

    /// Positive when `p2` lies to the left of the direction from `p0` to `p1`.
    static float IsLeft(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2);
    /// Whether `p` lies in the wedge at `p0` between `p1` and `p2`, or in the opposite wedge.
    static bool IsBetweenTwoVectors(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p);
    /// A point far along a track's first direction, which with its chord bounds where a curving track may go.
    static engine::Vec2 LookAhead(engine::Vec2 startPos, engine::Vec2 startVelocity);
    /// Whether a track from `startPos` to `endPos` that set off towards `far` may meet the edge.
    static bool MayMeetEdge(engine::Vec2 startPos, engine::Vec2 endPos, engine::Vec2 far,
                            const utils::LineSegment& edge);
    static std::vector<const utils::LineSegment*> GetAllPossibleCrossingEdges(
        engine::Vec2 startPos, engine::Vec2 endPos, engine::Vec2 startVelocity,
        std::span<const utils::LineSegment> edges);

    static unsigned GetTimeTrajectoryIntersectWithLine(engine::Vec2 startPos, const ITrajectory& trajectory,
                                                       engine::Vec2 lineP, engine::Vec2 lineQ, float& solution1,
                                                       float& solution2);
    /// The first local time after 0 at which the ground track is on the edge.
    static std::optional<float> Get2DIntersectionTime(engine::Vec2 startPos, const ITrajectory& trajectory,
                                                      const utils::LineSegment& edge);
    static bool IsPointOnSegment(engine::Vec2 segmentPt1, engine::Vec2 segmentPt2, engine::Vec2 checkPoint,
                                 float tolerance);
};

}  // namespace game
