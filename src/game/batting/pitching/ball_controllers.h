#pragma once

#include <deque>

#include "engine/core/math.h"
#include "game/ball/pitch/ball_controller.h"

namespace game {

// The ball's controllers of the three kinds of pitcher: the user, the computer and the peer.

/// The stick steers the pitch.
class UserBallController : public BallController {
public:
    using BallController::BallController;

    float GetLateralAcceleration(float deltaTime) override;
};

/// Plays back pushes that it has timed at the release so that the pitch ends on its target.
class AiBallController : public BallController {
public:
    using BallController::BallController;

    /// A push between two moments of the play clock, the second excluded.
    struct CurveTrigger {
        float StartTime = 0.0f;
        float EndTime = 0.0f;
        float Acceleration = 0.0f;
    };

    float GetLateralAcceleration(float deltaTime) override;
    void InitiatePitching() override;
    void Dispose() override { _curveTriggers.clear(); }

    /// Pushes to and fro that together move the ball by `shift`, ending at `arrival` if they can start after `now`.
    static std::deque<CurveTrigger> PlanDoubleCurve(float shift, float acceleration, int segments, float now,
                                                    float arrival);

private:
    std::deque<CurveTrigger> _curveTriggers;
};

/// On the device that only observes, the stream moves the ball.
class NetworkBallController : public BallController {
public:
    using BallController::BallController;

    float GetLateralAcceleration(float /*deltaTime*/) override { return 0.0f; }
};

}  // namespace game
