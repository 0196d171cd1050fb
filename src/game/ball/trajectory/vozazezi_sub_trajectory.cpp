/*
 * Places a motion that counts its own time from zero on the play clock. Queries by play time
 * subtract the start time before they reach the motion, and the times its solvers give back have
 * the start time added. The circle search reduces each crossing to a distance and hands it to the
 * distance search, so both share one conversion. The end time is zero until SetEndTime runs, and
 * position queries, range checks and Duration depend on it, so it has to be set before the segment
 * is used.
 */
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/behaviour/navigation.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "framework/core/log.h"
#include "framework/core/vector_ext.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/trajectory/trajectory_util.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/match/simulation/simulation_manager.h"
#include "utils/containers/time_range.h"
#include "utils/math/vector_tools.h"

namespace game {

using framework::Vector3Ext::ToVector2XZ;

VozazeziSubTrajectory::VozazeziSubTrajectory(float startTime, std::unique_ptr<ITrajectory> motion)
    : _trajectory(std::move(motion)), _startTime(startTime) {}

// The end time is stored first because Duration() reads it: start 2 and end 5 give the motion a
// duration of 3. SetStartTime does not pass a new duration on, so the start has to be final before
// this call.
void VozazeziSubTrajectory::SetEndTime(float endTime) {
    _endTime = endTime;
    _trajectory->SetDuration(Duration());
}

engine::Vec3 VozazeziSubTrajectory::GetPosition(float time) const {
    if (time < _startTime) {
        framework::Log::Warning("Below range. StartTime({0}) <= time({1}) <= EndTime({2}). Clamping...", _startTime,
                                time, _endTime);
    } else if (time > _endTime) {
        framework::Log::Warning("Beyond range. StartTime({0}) <= time({1}) <= EndTime({2}). Clamping...", _startTime,
                                time, _endTime);
    }
    // With start 2 and end 5, a time of 6 is clamped to 5 and the motion is asked for its local
    // time 3.
    return _trajectory->GetPositionAtTime(engine::Clamp(time, _startTime, _endTime) - _startTime, true);
}

// Unlike GetPosition this does not clamp, so the caller keeps the time within the segment, as
// VozazeziTrajectory does.
engine::Vec3 VozazeziSubTrajectory::GetVelocityAtTime(float time) const {
    return _trajectory->GetVelocityAtTime(time - _startTime);
}

// Treats the ground track as the straight line from start to end position. The count returned is
// the number of crossings of that line.
unsigned VozazeziSubTrajectory::Solve(engine::Vec2 center, float radius, float& solution1, float& solution2) const {
    constexpr float kDistanceMargin = 0.001f;

    solution1 = 0.0f;
    solution2 = 0.0f;
    // A resting ball has no track to cross the circle; both outputs are already zero by then.
    if (IsPoint()) {
        return 0;
    }

    const engine::Vec2 start = ToVector2XZ(StartPosition());
    engine::Vec2 first(0.0f);
    engine::Vec2 second(0.0f);
    const unsigned count = utils::VectorTools::CircleLineSegmentIntersect(center, radius, start,
                                                                          ToVector2XZ(EndPosition()), first, second);
    // Asking for slightly less than the measured distance keeps a crossing at the very end of the
    // segment from being lost to rounding. The lower bound of zero serves a start on the circle,
    // where the margin would make the distance negative.
    if (count > 0) {
        Solve(std::max(engine::Distance(start, first) - kDistanceMargin, 0.0f), solution1);
    }
    if (count > 1) {
        Solve(std::max(engine::Distance(start, second) - kDistanceMargin, 0.0f), solution2);
    }
    return count;
}

// The start time is added even when the motion finds nothing, so the output means something only
// when the result is true. Both ends of the segment count as inside.
bool VozazeziSubTrajectory::Solve(float distance, float& solution) const {
    const bool found = _trajectory->Solve(distance, solution);
    solution += _startTime;
    return found && solution >= _startTime && solution <= _endTime;
}

unsigned VozazeziSubTrajectory::Solve(float height, float& solution1, float& solution2) const {
    const unsigned found = _trajectory->Solve(height, solution1, solution2, eAxisType::Y_AXIS);
    solution1 += _startTime;
    solution2 += _startTime;
    if (found == 0) {
        return 0;
    }

    const auto isOutside = [this](float time) { return time < _startTime || time > _endTime; };
    unsigned count = found;
    // The later time moves into the first slot, so one remaining answer is in solution1: with a
    // segment from 10 to 12, the times 9 and 11 become a count of 1 and solution1 = 11.
    if (isOutside(solution1)) {
        solution1 = solution2;
        --count;
    }
    // Tests found, not count, which may already have dropped to 1. With a single solution the
    // second slot holds no answer, and a further decrement could wrap the unsigned count below
    // zero.
    if (found == 2 && isOutside(solution2)) {
        --count;
    }
    return count;
}

std::optional<std::vector<utils::TimeRange>> VozazeziSubTrajectory::GetCatchRanges(
    float catchDistance, float lowerLimit, float max, float fielderAcc, float fielderVel, engine::Vec2 fielderPos,
    float fielderDelay, bool& runningCatch, bool& foundSolutionsBelowLimit) const {
    runningCatch = false;
    foundSolutionsBelowLimit = false;
    if (lowerLimit > max) {
        return std::nullopt;
    }
    // A ball at rest can be caught from now on without end, so the fielder's position, speed and
    // delay play no part here.
    if (IsPoint()) {
        runningCatch = true;
        return std::vector{utils::TimeRange(SimulationManager::Instance()->CurrentPlayTime(), kNever)};
    }
    return TrajectoryUtil::Get2DCollisionAcceleratedVozazeziAcceleratedFielder(
        lowerLimit, max, _trajectory->HorizontalAcceleration(), _trajectory->HorizontalVelocity(),
        ToVector2XZ(StartPosition()), fielderAcc, fielderVel, fielderPos, fielderDelay, catchDistance, runningCatch,
        foundSolutionsBelowLimit);
}

void VozazeziSubTrajectory::DebugDraw(unsigned resolution, bool showLine) const {
    _trajectory->DebugDraw(0.0f, Duration(), resolution, showLine);
}

std::string VozazeziSubTrajectory::ToString() const {
    // typeid on a reference to a polymorphic object gives its concrete class, so the text names
    // the actual kind of motion.
    const ITrajectory& motion = *_trajectory;
    return fmt::format("Trajectory type: {}  StartTime: {}  EndTime: {} Start Pos: {} End Pos: {}",
                       engine::ClassName(typeid(motion)), _startTime, _endTime,
                       framework::Vector3Ext::ToString(StartPosition()),
                       framework::Vector3Ext::ToString(EndPosition()));
}

}  // namespace game
