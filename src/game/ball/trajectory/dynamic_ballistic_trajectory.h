#pragma once

#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/types/sim_math_constants.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class BallConstants;

/// A flight under constant acceleration. Drag and spin are folded in once, at launch.
class DynamicBallisticTrajectory final : public ITrajectory {
public:
    DynamicBallisticTrajectory(engine::Vec3 startPosition, engine::Vec3 startVelocity, engine::Vec3 spinVelocity,
                               float drag, const BallConstants& constants);

    /// The flatter throw at `maxSpeed` that reaches the target; one out of reach leaves at the angle limit (degrees).
    static engine::Vec3 GetLaunchVelocity(engine::Vec3 startPosition, engine::Vec3 targetPosition, float maxSpeed,
                                          float gravity, float maxThrowingAngle);
    static engine::Vec3 GetLaunchVelocity(engine::Vec3 startPosition, engine::Vec3 targetPosition,
                                          engine::Vec2 horizontalVelocity, float gravity);
    /// In radians, although the limit is in degrees.
    static float GetLaunchAngle(float distanceX, float distanceY, float gravity, float speed, float maxThrowingAngle);
    static engine::Vec3 LimitToMaximumHeight(engine::Vec3 velocity, float gravity, float maxHeight);

    engine::Vec3 StartVelocity() const { return _startVelocity; }
    void SetStartVelocity(engine::Vec3 value) { _startVelocity = value; }
    engine::Vec3 Acceleration() const { return _acceleration; }
    void SetAcceleration(engine::Vec3 value) { _acceleration = value; }

    eTrajectoryType GetTrajectoryType() const override { return eTrajectoryType::DynamicBallistic; }
    engine::Vec2 HorizontalAcceleration() const override { return {_acceleration.x, _acceleration.z}; }
    engine::Vec2 HorizontalVelocity() const override { return {_startVelocity.x, _startVelocity.z}; }
    bool IsBarehandedCatchPossible() const override { return false; }
    float TimeAtVelocityZero() const override { return kNever; }
    float Duration() const override { return _duration; }
    void SetDuration(float duration) override { _duration = duration; }

    float GetDistance(float time) const override;
    engine::Vec2 GetPosition2D(float time) const override;
    engine::Vec3 GetPositionAtTime(float time, bool groundAtZero) const override;
    float GetBallHeightAtXZ(engine::Vec2 groundPos) const override;
    engine::Vec3 GetVelocityAtTime(float time) const override;
    float GetMaxHeight() const override;
    unsigned Solve(float value, float& solution1, float& solution2, eAxisType axis) const override;
    bool Solve(float distance, float& solution) const override;

    /// Draws the whole arc above the ground.
    void DebugDraw(unsigned resolution) const;
    void DebugDraw(float startTime, float endTime, unsigned resolution, bool showLine) const override;
    std::string DebugTrajectoryInfo() const override;

private:
    engine::Vec3 _startPosition;
    engine::Vec3 _startVelocity{0.0f};
    engine::Vec3 _acceleration{0.0f};
    /// Set by the path that holds the flight; -1 until then.
    float _duration = -1.0f;
    /// The drawn line, made once; the play reset takes it away again.
    mutable engine::Ref<engine::Node> _line;
};

}  // namespace game
