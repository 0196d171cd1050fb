#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "utils/containers/time_range.h"

namespace game {

/// One segment of the ball's path, placed on the play clock.
class VozazeziSubTrajectory {
public:
    VozazeziSubTrajectory(float startTime, std::unique_ptr<ITrajectory> motion);

    const ITrajectory& Trajectory() const { return *_trajectory; }

    float StartTime() const { return _startTime; }
    void SetStartTime(float value) { _startTime = value; }
    float EndTime() const { return _endTime; }
    void SetEndTime(float endTime);
    float Duration() const { return _endTime - _startTime; }

    engine::Vec3 StartPosition() const { return GetPosition(_startTime); }
    engine::Vec3 EndPosition() const { return GetPosition(_endTime); }
    /// The time is clamped to the segment.
    engine::Vec3 GetPosition(float time) const;
    engine::Vec3 GetVelocityAtTime(float time) const;
    float GetMaxHeight() const { return _trajectory->GetMaxHeight(); }

    bool IsDynamicBallistic() const { return _trajectory->GetTrajectoryType() == eTrajectoryType::DynamicBallistic; }
    bool IsBallistic() const { return IsDynamicBallistic(); }
    bool IsRolling() const { return _trajectory->GetTrajectoryType() == eTrajectoryType::Rolling; }
    bool IsPoint() const { return _trajectory->GetTrajectoryType() == eTrajectoryType::Point; }

    /// The play times at which the ground track crosses a circle.
    unsigned Solve(engine::Vec2 center, float radius, float& solution1, float& solution2) const;
    /// The play time at which a distance has been covered; false when that lies outside the segment.
    bool Solve(float distance, float& solution) const;
    /// The play times within the segment at which the ball is at a height.
    unsigned Solve(float height, float& solution1, float& solution2) const;

    /// When a running fielder can be at the ball, in local time. A ball at rest answers in play time.
    std::optional<std::vector<utils::TimeRange>> GetCatchRanges(float catchDistance, float lowerLimit, float max,
                                                                float fielderAcc, float fielderVel,
                                                                engine::Vec2 fielderPos, float fielderDelay,
                                                                bool& runningCatch,
                                                                bool& foundSolutionsBelowLimit) const;

    void DebugDraw(unsigned resolution, bool showLine) const;
    std::string ToString() const;

private:
    std::unique_ptr<ITrajectory> _trajectory;
    float _startTime = 0.0f;
    float _endTime = 0.0f;
};

}  // namespace game
