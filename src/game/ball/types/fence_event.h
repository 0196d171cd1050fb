#pragma once

#include <string>

#include "engine/core/math.h"
#include "utils/math/line_segment.h"

namespace game {

/// Where a segment's ground track crosses the foot of the fence.
struct TimeNormalCollision {
    float Time = 0.0f;  // local to the segment
    engine::Vec2 Normal{0.0f};
    float Height = 0.0f;
    utils::LineSegment CollidingEdge;
};

/// The ball meets the fence or passes over it.
struct FenceEvent {
    bool IsInFairTerritory() const { return BallPosition.x > 0.0f && BallPosition.z > 0.0f; }

    float Time = 0.0f;
    float LocalTime = 0.0f;
    bool Collide = false;
    float WallHeight = 0.0f;
    engine::Vec3 BallPosition{0.0f};
    engine::Vec3 Normal{0.0f};  // horizontal, into the field
    utils::LineSegment CollidingEdge;
    utils::LineSegment ClosestSegmentCrossingTheFence;
};

/// The ball strikes a foul pole.
struct FoulPoleCollisionEvent {
    std::string ToString() const;

    float Time = 0.0f;
    engine::Vec3 Normal{0.0f};
    engine::Vec3 BallPosition{0.0f};
    engine::Vec3 OffsetVelocity{0.0f};
};

}  // namespace game
