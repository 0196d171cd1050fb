#pragma once

#include <optional>

#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/types/sim_math_constants.h"

namespace game {

class BallConstants;
class BallPhysicsContext;

/// How a path begins.
struct TrajectoryLaunch {
    engine::Vec3 position{0.0f};
    engine::Vec3 velocity{0.0f};
    float startTime = 0.0f;
    engine::Vec3 offsetVelocity{0.0f};  // the spin vector
    bool useSlowdownFactor = false;
    bool slowDownBeforeFence = false;
    bool useThrowBallPhysic = false;
    bool wasHit = false;
    /// No bounce is solved beyond this ground point. For estimates of a throw's time.
    std::optional<engine::Vec2> travelLimit = std::nullopt;
};

/// The tuning that solving a path reads. It is not kept once the path is solved.
struct TrajectoryTuning {
    static TrajectoryTuning FromMatch(const BallConstants& ball);

    const BallConstants& ball;
    const BallPhysicsContext& batted;
    const BallPhysicsContext& thrown;
    float bareHandedCatchMaxBallVelocity;
    float veryNearFoulPoleDistance;
    int bobbleSeed;
};

/// The cursor of the solver: the ball at the start of the next segment.
struct TrajectoryCalculationContext {
    engine::Vec3 StartPositionGround() const { return {StartPosition.x, 0.1f, StartPosition.z}; }
    engine::Vec2 StartHorizontalVelocity() const { return {StartVelocity.x, StartVelocity.z}; }
    float FenceTime() const { return FenceEvent ? FenceEvent->Time : kNever; }
    bool FenceValid() const { return FenceTime() != kNever; }

    const BallPhysicsContext& ballPhysicContext;
    engine::Vec3 StartPosition{0.0f};
    engine::Vec3 StartVelocity{0.0f};
    engine::Vec3 OffsetVelocity{0.0f};
    float StartTime = 0.0f;
    float HRestitution = 1.0f;
    float VRestitution = 1.0f;
    float RollDeceleration = 0.0f;
    bool TrajectoryForThrow = false;
    SurfaceType ContactSurface = SurfaceType::None;
    std::optional<game::FenceEvent> FenceEvent = std::nullopt;
};

}  // namespace game
