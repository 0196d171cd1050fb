#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/match/camera_mode.h"

namespace game {

class BallGameModel;
class CameraSpline;

/// Starts the intro of a match, the same variant on both devices, and gives the match back when it is over.
class IntroCutsceneCamera : public engine::Component {
    ENGINE_DESCRIBED(IntroCutsceneCamera);

public:
    CameraMode Mode() const { return CameraMode::IntroCutScene; }
    bool IsMultiplayer() const;
    /// The camera manager that makes the rig hands it the match of the park as it takes the main camera.
    void SetMatch(BallGameModel& match);

    void Begin();
    void SkipIntroCutscene();

    /// Follows an intro of splines to its end, closes it with a flight to the batter's side, and then starts play.
    void OnSplineEnded(CameraSpline* nextSpline);

private:
    engine::Routine DelayStartIntro();
    void Watch(CameraSpline* spline);
    void PlaySideSpline();

    engine::Ref<BallGameModel> _match;
    engine::Ref<CameraSpline> introSpline;
    bool playedThirdSpline = false;
    /// The end of each spline that is followed, until it ends.
    engine::Subscriptions _splineEnd;
};

}  // namespace game
