#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/ball/types/fence_event.h"
#include "utils/math/line_segment.h"

namespace game {

class ITrajectory;

/// The outline of the park: the bottom edges of the wall meshes under this node, each with the height of its wall.
class FenceSimpleCollisionDetection : public engine::Component {
    ENGINE_DESCRIBED(FenceSimpleCollisionDetection);

public:
    /// An edge with an end higher than this is not at the foot of a wall.
    static constexpr float kMaxHeight = 0.7f;

    /// Reads the meshes of this node and its descendants.
    void Init();
    /// Adds the walls of one mesh. Its triangles must face the field.
    void AddMesh(std::span<const engine::Vec3> vertices, std::span<const std::uint32_t> triangles,
                 const engine::Mat4& localToWorld);

    const std::vector<utils::LineSegment>& BorderEdges() const { return _borderEdges; }

    /// The first crossing of the outline by a ground track. A throw ignores walls that it meets from behind. Where
    /// the track may cross, `closestSegment` is the edge that it may meet nearest its end; otherwise null.
    std::optional<TimeNormalCollision> CrossTheFence(engine::Vec2 startPos, engine::Vec2 endPos,
                                                     const ITrajectory& trajectory, bool isThrow,
                                                     const utils::LineSegment*& closestSegment) const;

private:
    std::vector<utils::LineSegment> _borderEdges;
};

struct FenceUtils {
    static constexpr float kMaxFenceDistanceCheck = 300.0f;
    static constexpr float kGroundPositionHeight = 0.1f;

    /// A horizontal ray against the wall colliders.
    static std::optional<engine::RayHit> CastFence(engine::Vec3 startPosition, engine::Vec2 direction, float distance);
};

}  // namespace game
