#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/types/ball_enums.h"

namespace game {

class FenceSimpleCollisionDetection;
struct FoulPoleData;
class ITrajectory;
class VozazeziSubTrajectory;
class VozazeziTrajectory;

/// Builds a VozazeziTrajectory segment by segment: flights until the bounces are used up, then the roll, then rest.
class TrajectorySolver {
public:
    TrajectorySolver(VozazeziTrajectory& path, const TrajectoryLaunch& launch, const TrajectoryTuning& tuning,
                     const FenceSimpleCollisionDetection* fence);

    void Solve();

private:
    /// True if the ball is still in the park and on its way after its last bounce.
    bool ComputeBounce();
    /// True if the flight leaves the field.
    bool CreateFlight(bool isLaunchFlight);
    void CreateRollingTrajectory();
    void CreateRest();
    bool HasPassedTravelLimit() const;
    VozazeziSubTrajectory& Append(std::unique_ptr<ITrajectory> motion, float duration);

    std::optional<SurfaceType> CastSurfaceBelowBall() const;
    engine::Vec3 ApplyRestitution(engine::Vec3 reflectedVelocity);
    void EnterRollingSurface();

    /// Tests the segment against the fence. If it meets the wall, ends it there, turns the ball round and says so.
    bool StopAtWall(VozazeziSubTrajectory& segment);
    void CreateFenceEvent(const VozazeziSubTrajectory& segment);
    engine::Vec3 ReflectVelocityOnFence(engine::Vec3 velocity, engine::Vec3 normal) const;

    void TestFoulPoles(const VozazeziSubTrajectory& flight);
    bool StrikesPole(const VozazeziSubTrajectory& flight, const FoulPoleData& pole);

    VozazeziTrajectory& _path;
    const TrajectoryLaunch& _launch;
    const TrajectoryTuning& _tuning;
    const FenceSimpleCollisionDetection* _fence;
    TrajectoryCalculationContext _context;
};

}  // namespace game
