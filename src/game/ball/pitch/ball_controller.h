#pragma once

#include "engine/core/math.h"
#include "game/match/controller.h"

namespace game {

/// Bends one pitch sideways while it flies. The ball owns it and drives it each frame; the user's, the computer's and
/// the peer's kinds are the pitching's (batting/pitching/ball_controllers.h).
class BallController : public Controller {
public:
    using Controller::Controller;

    virtual float GetLateralAcceleration(float deltaTime) = 0;
    virtual void Update(float deltaTime);
    /// At the release.
    virtual void InitiatePitching() {}

    /// The point on the ground at which a pitch is launched from a place on the rubber, from -1 to 1; and back. The
    /// zone is the strike zone of the match that the pitch is thrown in.
    static engine::Vec2 GetTargetForRubberRatio(const BallGameModel& match, float rubberRatio);
    static float GetBestRubberRatioForTarget(const BallGameModel& match, engine::Vec2 target);
    /// The middle of the strike zone's front edge, from which the computer measures its targets.
    static engine::Vec2 ZoneReferencePoint(const BallGameModel& match);
    static engine::Vec2 ZoneRight(const BallGameModel& match);
    static engine::Vec3 CalculatePitchDirection(const BallGameModel& match, engine::Vec3 target);
};

}  // namespace game
