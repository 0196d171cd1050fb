#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "utils/containers/time_range.h"

namespace game {

class Fielder;
class VozazeziSubTrajectory;

/// Answers when a point, a circle or a running fielder can be at the ball during one segment of its path. Positions
/// are on the ground and times are local to the segment. No answer means that the reach condition has no root.
struct TrajectoryUtil {
    using Ranges = std::vector<utils::TimeRange>;

    static bool IsWithinHeightReach(engine::Vec3 pos1, engine::Vec3 pos2, float minHeight, float maxHeight,
                                    float epsilon);
    static bool IsWithinRangeReach(engine::Vec2 fielderPos, engine::Vec2 pos1, engine::Vec2 pos2, float maxRange,
                                   engine::Vec2& closestPoint, float& dist);
    static bool IsWithinRangeReach(engine::Vec2 fielderPos, engine::Vec2 pos1, engine::Vec2 pos2, float maxRange);
    static bool IsTrajectoryReachable(engine::Vec2 startPos, engine::Vec2 endPos, engine::Vec2 center, float radius,
                                      float precision);
    static bool IsTrajectoryReachable(const VozazeziSubTrajectory& traj, engine::Vec2 fielderPos, float startTime,
                                      float endTime, float radius);

    static std::optional<Ranges> Get2DCollisionTimeTrajectoryWithCircle(float min, float max, engine::Vec2 center,
                                                                        float radius, engine::Vec2 horizontalVelocity,
                                                                        engine::Vec3 trajectoryStartPos);
    static std::optional<Ranges> Get2DCollisionTimeAcceleratedTrajectoryWithCircle(float min, float max,
                                                                                   engine::Vec2 center, float radius,
                                                                                   engine::Vec2 horizontalAcceleration,
                                                                                   engine::Vec2 horizontalVelocity,
                                                                                   engine::Vec3 trajectoryStartPos);
    /// `fielderDelay` is a head start: a fielder who reacts late passes a negative one. `foundSolutionsBelowLimit`
    /// tells that the ball is also within reach between 0 and `lowerLimit`.
    static std::optional<Ranges> Get2DCollisionAcceleratedVozazeziAcceleratedFielder(
        float lowerLimit, float max, engine::Vec2 ballAcc, engine::Vec2 ballVel, engine::Vec2 ballPos, float fielderAcc,
        float fielderVel, engine::Vec2 fielderPos, float fielderDelay, float catchRange, bool& runningCatch,
        bool& foundSolutionsBelowLimit);
    static std::vector<float> Get2DCollisionConstantSpeedVozazeziFielder(engine::Vec2 ballVel, engine::Vec2 ballPos,
                                                                         float fielderVel, engine::Vec2 fielderPos);

    /// Appends the range, clipped to the window, unless it lies outside it.
    static void AddValidRange(Ranges& list, float min, float max, float rangeStart, float rangeEnd);
    /// Whether the range touches the interval from 0 to `value`.
    static bool IsValueBetween(float value, float range1, float range2);

    /// The times at which the ball is no higher than `height`.
    static Ranges GetCatchableRanges(const VozazeziSubTrajectory& traj, float height);
    static eCatchSide GetCatchSide(const VozazeziSubTrajectory& traj, engine::Vec2 forward, engine::Vec2 right);
    static bool IsOnTheSide(engine::Vec2 fielderPos, engine::Vec2 forward, engine::Vec2 fielderRight,
                            engine::Vec2 ballPosAfterAnim, eCatchSide sideToCheck);
    static float GetTimeToClosestPoint(engine::Vec2 position, float speed, float delay, engine::Vec2 from,
                                       engine::Vec2 to);
    static float GetBestTimesForSegments(engine::Vec2 position, float speed, float delay, const Ranges& ranges,
                                         const VozazeziSubTrajectory& traj);
    /// Defined with the fielders (fielding/catching/fielders_by_reach.cpp), since it asks each how fast he runs.
    static void SortFielderByProximityOfCatchableRanges(std::vector<Fielder*>& fielders, float delay,
                                                        const Ranges& ranges, const VozazeziSubTrajectory& traj);
};

}  // namespace game
