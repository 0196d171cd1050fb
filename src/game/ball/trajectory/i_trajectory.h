#pragma once

#include <string>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"

namespace game {

ENGINE_ENUM(eTrajectoryType, Point, DynamicBallistic, Ballistic, Rolling, Debug);

ENGINE_ENUM(eAxisType, X_AXIS, Y_AXIS, Z_AXIS);

/// The motion of one segment of the ball's path, in closed form. Times are local: 0 is the segment's start.
class ITrajectory {
public:
    virtual ~ITrajectory() = default;

    virtual eTrajectoryType GetTrajectoryType() const = 0;
    virtual engine::Vec2 HorizontalAcceleration() const = 0;
    virtual engine::Vec2 HorizontalVelocity() const = 0;
    virtual bool IsBarehandedCatchPossible() const = 0;
    virtual float TimeAtVelocityZero() const = 0;
    virtual float Duration() const = 0;
    virtual void SetDuration(float duration) = 0;

    /// The ground distance from the start.
    virtual float GetDistance(float time) const = 0;
    virtual engine::Vec2 GetPosition2D(float time) const = 0;
    /// With `groundAtZero` the ball's centre is never lower than its radius.
    virtual engine::Vec3 GetPositionAtTime(float time, bool groundAtZero) const = 0;
    virtual float GetBallHeightAtXZ(engine::Vec2 groundPos) const = 0;
    virtual engine::Vec3 GetVelocityAtTime(float time) const = 0;
    virtual float GetMaxHeight() const = 0;

    /// Counts the times at which the coordinate on `axis` has the value. Unused outputs are 0.
    virtual unsigned Solve(float value, float& solution1, float& solution2, eAxisType axis) const = 0;
    /// The time at which a distance has been covered.
    virtual bool Solve(float distance, float& solution) const = 0;

    /// Lines for the developers over a span of the motion; with `showLine` also one in the world, once
    /// (TrajectoryLine).
    virtual void DebugDraw(float startTime, float endTime, unsigned resolution, bool showLine) const = 0;
    virtual std::string DebugTrajectoryInfo() const = 0;
};

}  // namespace game
