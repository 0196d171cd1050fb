#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/sim_math_constants.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

struct TrajectoryTuning;

/// One straight piece of a roll, slowing at a constant rate, with small hops. A piece ends where the surface changes,
/// where the ball gets slow enough for a bare hand, or where it stops.
class RollingTrajectory final : public ITrajectory {
public:
    RollingTrajectory(engine::Vec3 startPosition, engine::Vec3 startVelocity, float decelerationForce,
                      SurfaceType surfaceType, const RollingTrajectory* previous, const TrajectoryTuning& tuning);

    SurfaceType ContactSurface() const { return _contactSurface; }
    float LocalEndTime() const { return _localEndTime; }
    /// Whether the ball has stopped at the end of this piece.
    bool Finishes() const { return _finishes; }
    bool HitWall() const { return _hitWall; }
    void SetHitWall(bool value) { _hitWall = value; }

    /// A negative index gives the last bobble; one that does not exist gives 0.
    float GetBobbleStartTime(int index) const;
    float GetBobbleStartForce(int index) const;
    float GetBobbleHeight(float time) const;
    float GetSpeedAtTime(float time) const;
    float GetTimeAtSpeed(float speed) const;
    float GetTimeAtDistance(float distance) const;

    eTrajectoryType GetTrajectoryType() const override { return eTrajectoryType::Rolling; }
    engine::Vec2 HorizontalAcceleration() const override;
    engine::Vec2 HorizontalVelocity() const override;
    bool IsBarehandedCatchPossible() const override { return _isBarehandedCatchPossible; }
    float TimeAtVelocityZero() const override { return _timeAtVelocityZero; }
    float Duration() const override { return _duration; }
    void SetDuration(float duration) override { _duration = duration; }

    float GetDistance(float time) const override;
    engine::Vec2 GetPosition2D(float time) const override;
    engine::Vec3 GetPositionAtTime(float time, bool groundAtZero) const override;
    float GetBallHeightAtXZ(engine::Vec2) const override { return kBallRadius; }
    engine::Vec3 GetVelocityAtTime(float time) const override;
    float GetMaxHeight() const override { return _startPosition.y; }
    unsigned Solve(float value, float& solution1, float& solution2, eAxisType axis) const override;
    bool Solve(float distance, float& solution) const override;

    /// The developers' line over the whole roll, to where the ball would stop.
    void DebugDraw(unsigned resolution) const;
    void DebugDraw(float startTime, float endTime, unsigned resolution, bool showLine) const override;
    std::string DebugTrajectoryInfo() const override;

private:
    struct Bobble {
        float startTime = 0.0f;
        float force = 0.0f;  // upward speed
    };

    bool GetTimeToNewSurfaceOrEnd(float bareHandedSpeed);
    void CreateBobbles(const RollingTrajectory* previous, const TrajectoryTuning& tuning);
    Bobble GetBobble(int index) const;

    engine::Vec3 _startPosition;
    engine::Vec3 _startDirection;
    float _startSpeed;
    float _decelerationForce;
    float _bobbleIllusion;
    float _timeAtVelocityZero = 0.0f;
    float _duration = -1.0f;
    bool _isBarehandedCatchPossible = false;
    SurfaceType _contactSurface = SurfaceType::None;
    float _localEndTime = 0.0f;
    bool _finishes = false;
    bool _hitWall = false;
    std::vector<Bobble> _bobbles;  /// Shown once; the play reset takes it away again.
    mutable engine::Ref<engine::Node> _line;
};

}  // namespace game
