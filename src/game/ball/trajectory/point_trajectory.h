/*
 * Models the stationary ball as a motion whose position, velocity and distance do not depend on
 * time, so that it can stand in a path beside the moving segments.
 */
#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/types/sim_math_constants.h"

namespace game {

/// The ball at rest.
class PointTrajectory final : public ITrajectory {
public:
    explicit PointTrajectory(engine::Vec3 point) : _point(point) {}

    eTrajectoryType GetTrajectoryType() const override { return eTrajectoryType::Point; }
    engine::Vec2 HorizontalAcceleration() const override { return engine::Vec2(0.0f); }
    engine::Vec2 HorizontalVelocity() const override { return engine::Vec2(0.0f); }
    bool IsBarehandedCatchPossible() const override { return true; }
    float TimeAtVelocityZero() const override { return 0.0f; }
    // Rest has no end of its own, which lets the solver close a path with it; it appends this
    // motion last.
    float Duration() const override { return kNever; }
    // A rest cannot be shortened: the length passed in is dropped and `Duration` goes on answering
    // `kNever`.
    void SetDuration(float) override {}

    float GetDistance(float) const override { return 0.0f; }
    // Ground coordinates are x and z, so the point (3, 1, 7) gives (3, 7).
    engine::Vec2 GetPosition2D(float) const override { return {_point.x, _point.z}; }
    engine::Vec3 GetPositionAtTime(float, bool) const override { return _point; }
    float GetBallHeightAtXZ(engine::Vec2) const override { return kBallRadius; }
    engine::Vec3 GetVelocityAtTime(float) const override { return engine::Vec3(0.0f); }
    float GetMaxHeight() const override { return _point.y; }
    unsigned Solve(float value, float& solution1, float& solution2, eAxisType axis) const override;
    bool Solve(float distance, float& solution) const override;

    void DebugDraw(float startTime, float endTime, unsigned resolution, bool showLine) const override;
    std::string DebugTrajectoryInfo() const override { return {}; }

private:
    engine::Vec3 _point;
};

}  // namespace game
