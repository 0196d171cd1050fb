#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"

namespace game {

class VozazeziTrajectory;

/// A stretch of the ball's ground path between two moments, at the height band of one kind of catch.
struct CatchZone {
    /// A text form for the logs.
    std::string ToString() const;

    const VozazeziTrajectory* Trajectory = nullptr;
    eCatchZoneType Type = eCatchZoneType::None;
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    engine::Vec2 StartPosition{0.0f};
    engine::Vec2 EndPosition{0.0f};
    /// Ground metres a second.
    engine::Vec2 HorizontalVelocity{0.0f};
};

}  // namespace game
