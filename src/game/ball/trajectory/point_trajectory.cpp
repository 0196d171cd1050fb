/*
 * Answers time queries for a ball that does not move, so no crossing time exists.
 */
#include "game/ball/trajectory/point_trajectory.h"

#include "engine/core/math.h"
#include "framework/core/debug_ext.h"
#include "game/ball/trajectory/i_trajectory.h"

namespace game {

unsigned PointTrajectory::Solve(float, float& solution1, float& solution2, eAxisType) const {
    solution1 = 0.0f;
    solution2 = 0.0f;
    return 0;
}

bool PointTrajectory::Solve(float distance, float& solution) const {
    solution = 0.0f;
    // At rest, distance 0 is covered at time 0 and no other distance is reached.
    return distance == 0.0f;
}

void PointTrajectory::DebugDraw(float, float, unsigned, bool) const {
    constexpr float kMarkSize = 5.0f;
    framework::DebugExt::DrawPoint(_point, kMarkSize, engine::kGreen);
}

}  // namespace game
