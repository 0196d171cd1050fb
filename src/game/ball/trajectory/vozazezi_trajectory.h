#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/fence_event.h"

namespace game {

class BallConstants;
class FenceSimpleCollisionDetection;

/// The ball's whole path from a launch to rest: flights, rolling pieces and last a point that lasts for ever. It is
/// solved once and never changes; a new motion is a new path. All times are play times.
class VozazeziTrajectory {
public:
    /// Solves with the tuning of the running match. `fence` may be null.
    VozazeziTrajectory(const TrajectoryLaunch& launch, const BallConstants& ballConstants,
                       const FenceSimpleCollisionDetection* fence);
    VozazeziTrajectory(const TrajectoryLaunch& launch, const TrajectoryTuning& tuning,
                       const FenceSimpleCollisionDetection* fence);

    float StartTime() const { return _startTime; }
    /// The launch velocity as it was given, before the tuning's slowdown.
    engine::Vec3 HitVelocity() const { return _hitVelocity; }
    /// The launch velocity on the ground plane, after the slowdown.
    engine::Vec2 StartHorizontalVelocity() const { return _startHorizontalVelocity; }
    /// When the ball comes to rest.
    float EndTime() const { return _subTrajectories.back().StartTime(); }
    /// The first landing or wall contact.
    float FirstBounceTime() const { return _subTrajectories.front().EndTime(); }
    float GetNextBounceTime(float time) const { return SegmentAt(time).EndTime(); }

    const std::vector<VozazeziSubTrajectory>& SubTrajectory() const { return _subTrajectories; }
    int LastTrajectoryIndex() const { return static_cast<int>(_subTrajectories.size()) - 1; }
    /// Null before the start. At a boundary the earlier segment wins.
    const VozazeziSubTrajectory* GetSubTrajectory(float time) const;
    int GetSubTrajectoryIndex(float time) const;

    /// Before the start this is the end position.
    engine::Vec3 GetPosition(float time) const;
    engine::Vec3 GetVelocityAtTime(float time) const;
    engine::Vec3 GetStartPosition() const { return _subTrajectories.front().StartPosition(); }
    engine::Vec3 GetEndPosition() const { return _subTrajectories.back().StartPosition(); }
    float GetMaxHeight() const;
    float GetBounceHeight(float time) const { return SegmentAt(time).GetMaxHeight(); }
    float GetHeightAtPosXZ(int index, engine::Vec2 groundPos) const;
    bool IsRolling(float time) const { return SegmentAt(time).IsRolling(); }
    bool IsBallistic(float time) const { return SegmentAt(time).IsBallistic(); }
    bool HasStopped(float time) const { return SegmentAt(time).IsPoint(); }

    /// The first time after `minTime` at which the ground track enters or leaves a circle.
    bool Solve(engine::Vec2 center, float radius, float minTime, float& solution) const;
    /// When a ground distance has been covered; the end time and false if it never is.
    bool Solve(float distance, float& solution) const;
    /// The same, with each flight slowed by its drag: when the ball really is that far along the ground.
    bool SolveCoveredDistance(float distance, float& solution) const;

    int FenceEventCount() const { return static_cast<int>(_fenceEvents.size()); }
    const FenceEvent* GetFenceEvent(int index) const;
    const FenceEvent* FirstFenceEvent() const { return GetFenceEvent(0); }
    const FenceEvent* LastFenceEvent() const { return GetFenceEvent(FenceEventCount() - 1); }
    float FirstFenceTime() const;
    /// Whether the ball leaves the field over the fence.
    bool TerminateOutside() const;
    float OutsideTime() const;
    bool IsOutsideAtTime(float time) const { return time >= OutsideTime(); }
    bool BounceInside() const;
    const std::optional<game::FoulPoleCollisionEvent>& FoulPoleCollisionEvent() const {
        return _foulPoleCollisionEvent;
    }
    eFoulPoleCollisionState FoulPoleCollisionState() const { return _foulPoleCollisionState; }

    static float ClampToTrajectory(float time, const VozazeziSubTrajectory& segment);

    void DebugDraw(unsigned resolution, bool showLine) const;

private:
    friend class TrajectorySolver;

    /// A time before the start gives the first segment.
    const VozazeziSubTrajectory& SegmentAt(float time) const;

    float _startTime = 0.0f;
    engine::Vec3 _hitVelocity{0.0f};
    engine::Vec2 _startHorizontalVelocity{0.0f};
    eFoulPoleCollisionState _foulPoleCollisionState = eFoulPoleCollisionState::None;
    std::vector<VozazeziSubTrajectory> _subTrajectories;
    std::vector<FenceEvent> _fenceEvents;
    std::optional<game::FoulPoleCollisionEvent> _foulPoleCollisionEvent;
};

}  // namespace game
