/*
 * Finds when and where a ball's path first meets a wall, seen from above. Init walks the node's
 * tree and reduces the wall meshes to low edges in world space, each with the wall's height at its
 * two ends. CrossTheFence then tests a track against those edges, from a cheap side test to the
 * exact time of crossing. CastFence works apart from them, through the physics engine's colliders.
 */
#include "game/ball/field/fence_simple_collision_detection.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "framework/core/vector_ext.h"
#include "game/ball/field/mesh_edges_utils.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/types/fence_event.h"
#include "utils/math/line_segment.h"
#include "utils/math/vector_tools.h"
#include "utils/misc/constants.h"

namespace game {

using framework::Vector2Ext::ToVector3XZ;
using framework::Vector3Ext::ToVector2XZ;

namespace {

/// The top of the highest edge that rises from a vertex.
float FindMaxHeight(std::span<const utils::LineSegment> edges, int index) {
    float height = 0.0f;
    for (const utils::LineSegment& edge : edges) {
        if (edge.VertexIndex[0] == index || edge.VertexIndex[1] == index) {
            height = std::max({height, edge.Vertices[0].y, edge.Vertices[1].y});
        }
    }
    return height;
}

// Tests against the endless line through each edge, so a track that passes beside the edge can
// still count. The exact answer comes from Get2DIntersectionTime.
bool AnyEdgesHaveAnIntersections(engine::Vec2 startPos, engine::Vec2 endPos,
                                 std::span<const utils::LineSegment* const> edges) {
    return std::ranges::any_of(edges, [&](const utils::LineSegment* edge) {
        return !utils::VectorTools::PointsSameSide(startPos, endPos, edge->Vertices2D[0], edge->Vertices2D[1]);
    });
}

/// A wall may be drawn, solid, or both.
const engine::Mesh* WallMeshOf(const engine::Node& node) {
    // The solid mesh goes first; a collider without a mesh falls through to the drawn one, and the
    // result is null if there is neither.
    if (const auto* collider = node.GetComponent<engine::MeshCollider>(); collider != nullptr && collider->GetMesh()) {
        return collider->GetMesh().get();
    }
    const auto* renderer = node.GetComponent<engine::MeshRenderer>();
    return renderer != nullptr ? renderer->SharedMesh().get() : nullptr;
}

void AddWallsBelow(const engine::Node& node, FenceSimpleCollisionDetection& fence) {
    if (const engine::Mesh* mesh = WallMeshOf(node)) {
        fence.AddMesh(mesh->Data().positions, mesh->Data().Triangles(), node.WorldMatrix());
    }
    for (const engine::Node* child : node.Children()) {
        // An inactive child is skipped with its whole subtree. The node that the walk starts from
        // is not tested.
        if (child->IsActive()) {
            AddWallsBelow(*child, fence);
        }
    }
}

}  // namespace

ENGINE_TYPE(FenceSimpleCollisionDetection, engine::Component) {}

void FenceSimpleCollisionDetection::Init() {
    // Without this a second Init would add every wall twice. The edges are fixed in world space
    // when added, so walls that move later need another Init.
    _borderEdges.clear();
    AddWallsBelow(GetNode(), *this);
}

void FenceSimpleCollisionDetection::AddMesh(std::span<const engine::Vec3> vertices,
                                            std::span<const std::uint32_t> triangles,
                                            const engine::Mat4& localToWorld) {
    const std::vector<utils::LineSegment> edges = MeshEdgesUtils::GetAllEdges(vertices, triangles, localToWorld);
    for (const utils::LineSegment& edge : edges) {
        if (edge.Vertices[0].y <= kMaxHeight && edge.Vertices[1].y <= kMaxHeight) {
            // The heights are sought in the full list of this mesh, because the rising edges are
            // too tall to be kept and vertex indices mean nothing across meshes. A low edge whose
            // end also belongs to an upright reaching 3 metres gets 3 there.
            _borderEdges.emplace_back(edge).Height = {FindMaxHeight(edges, edge.VertexIndex[0]),
                                                      FindMaxHeight(edges, edge.VertexIndex[1])};
        }
    }
}

std::optional<TimeNormalCollision> FenceSimpleCollisionDetection::CrossTheFence(
    engine::Vec2 startPos, engine::Vec2 endPos, const ITrajectory& trajectory, bool isThrow,
    const utils::LineSegment*& closestSegment) const {
    constexpr float kPrecision = 1e-5f;

    // Only an edge whose line parts the ends of the track is crossed. Most tracks, a hop on the field, have no such
    // edge among those that they may meet, and need no list of them.
    const engine::Vec2 far = MeshEdgesUtils::LookAhead(startPos, trajectory.HorizontalVelocity());
    const bool mayCross = std::ranges::any_of(_borderEdges, [&](const utils::LineSegment& edge) {
        return !utils::VectorTools::PointsSameSide(startPos, endPos, edge.Vertices2D[0], edge.Vertices2D[1]) &&
               MeshEdgesUtils::MayMeetEdge(startPos, endPos, far, edge);
    });
    if (!mayCross) {
        // The out parameter is written on every way out, so the caller is never left with the
        // segment of an earlier track.
        closestSegment = nullptr;
        return std::nullopt;
    }

    auto candidates =
        MeshEdgesUtils::GetAllPossibleCrossingEdges(startPos, endPos, trajectory.HorizontalVelocity(), _borderEdges);
    std::ranges::stable_sort(candidates, {}, [endPos](const utils::LineSegment* edge) {
        return edge->SqrDistanceToClosestPoint(endPos, kPrecision);
    });
    // Set before the crossing is known: the caller can get the edge nearest to the track's end
    // even when nothing is returned. It points into _borderEdges, so Init or AddMesh may
    // invalidate it.
    closestSegment = candidates.empty() ? nullptr : candidates.front();
    if (!AnyEdgesHaveAnIntersections(startPos, endPos, candidates)) {
        return std::nullopt;
    }

    std::optional<TimeNormalCollision> first;
    for (const utils::LineSegment* edge : candidates) {
        const std::optional<float> time = MeshEdgesUtils::Get2DIntersectionTime(startPos, trajectory, *edge);
        // Candidates are sorted by distance from the track's end, not by time, so all must be
        // tried. On equal times, as at a shared corner, the edge nearer to the end wins.
        if (!time || (first && first->Time <= *time)) {
            continue;
        }
        // A throw is stopped only by an edge that faces it: a normal of (0, -1) against a velocity
        // of (0, 20) gives -20 and counts, while the same wall met from behind gives 20 and is
        // ignored. Other balls are stopped from both sides.
        if (!isThrow || engine::Dot(edge->Normal, ToVector2XZ(trajectory.GetVelocityAtTime(*time))) < 0.0f) {
            // The taller end stands for the whole edge: heights of 2.5 and 3 give 3.
            first = TimeNormalCollision{*time, edge->Normal, std::ranges::max(edge->Height), *edge};
        }
    }
    return first;
}

std::optional<engine::RayHit> FenceUtils::CastFence(engine::Vec3 startPosition, engine::Vec2 direction,
                                                    float distance) {
    // The layer mask leaves only fence colliders to be hit, and the flat direction keeps the ray
    // at the height of its start.
    return engine::physics::Raycast(startPosition, ToVector3XZ(direction), distance,
                                    engine::LayerBit(utils::Layers::Fence));
}

}  // namespace game
