#pragma once

#include <deque>

#include "engine/core/math.h"
#include "game/match/controller.h"

namespace game {

class Vozazezi;
struct AiPitchData;

/// Bends one pitch sideways while it flies.
class BallController : public Controller {
public:
    virtual float GetLateralAcceleration(float deltaTime) = 0;
    virtual void Update(float deltaTime);
    /// At the release.
    virtual void InitiatePitching() {}

    /// The point on the ground at which a pitch is launched from a place on the rubber, from -1 to 1; and back.
    static engine::Vec2 GetTargetForRubberRatio(float rubberRatio);
    static float GetBestRubberRatioForTarget(engine::Vec2 target);
    /// The middle of the strike zone's front edge, from which the computer measures its targets.
    static engine::Vec2 ZoneReferencePoint();
    static engine::Vec2 ZoneRight();
    static engine::Vec3 CalculatePitchDirection(engine::Vec3 target);
};

/// The stick steers the pitch.
class UserBallController : public BallController {
public:
    float GetLateralAcceleration(float deltaTime) override;
};

/// Plays back pushes that it has timed at the release so that the pitch ends on its target.
class AiBallController : public BallController {
public:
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
    float GetLateralAcceleration(float /*deltaTime*/) override { return 0.0f; }
};

}  // namespace game
