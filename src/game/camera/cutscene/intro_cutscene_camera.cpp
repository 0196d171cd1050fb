/*
 * Runs the opening of a match and reports its end through BallGameModel::OnIntroSplineEnded. Begin
 * leads to a timeline cutscene that gets that method as its callback, while an intro made of
 * splines goes through OnSplineEnded from one spline to the next and closes with a side flight.
 * SetMatch has to come before either path, as both dereference `_match`.
 */
#include "game/camera/cutscene/intro_cutscene_camera.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"
#include "game/ball/vozazezi.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/camera/spline/camera_spline_manager.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/running/runner.h"

namespace game {

ENGINE_TYPE(IntroCutsceneCamera, engine::Component) {
    ENGINE_FIELD(introSpline);
}

bool IntroCutsceneCamera::IsMultiplayer() const {
    return GameSetup::Current().IsMultiplayer();
}

void IntroCutsceneCamera::SetMatch(BallGameModel& match) {
    _match = &match;
}

void IntroCutsceneCamera::Begin() {
    StartRoutine(DelayStartIntro());
}

engine::Routine IntroCutsceneCamera::DelayStartIntro() {
    co_await engine::EndOfFrame();

    BallGameModel& match = *_match;
    // On the device that follows an online match the ball may come a little after the intro starts.
    if (match.Vozazezi()) {
        match.Vozazezi()->Mesh()->SetActive(false);
    }
    // A dummy match gets no cutscene, but its ball has already been hidden above.
    if (match.IsDummy()) {
        co_return;
    }
    TimelineCutsceneManager& cutscenes = *TimelineCutsceneManager::Instance();
    // Drawn once and sent along with the remote call, because a second draw on the other device
    // could pick another variant.
    const int variant = cutscenes.GetRandomTrackByType(CutsceneType::Intro);
    cutscenes.Play(CutsceneType::Intro, true, engine::Bind(&match, &BallGameModel::OnIntroSplineEnded), variant);
    MultiplayerManager::SendRPC("RPC_PlayIntroCutscene", CutsceneType::Intro, variant);
}

// Acts on this device alone; OnSplineEnded sends the remote call that makes the other side skip
// too.
void IntroCutsceneCamera::SkipIntroCutscene() {
    if (introSpline) {
        introSpline->Stop();
    }
    CameraSplineManager::StopAllSplines();
    _match->OnIntroSplineEnded();
}

void IntroCutsceneCamera::OnSplineEnded(CameraSpline* nextSpline) {
    // Unsubscribes from the finished spline first, because Watch overwrites `introSpline` and the
    // old event could then no longer be reached through it.
    if (introSpline) {
        _splineEnd.End(introSpline->OnSplineEnd);
    }
    BallGameModel& match = *_match;
    if (nextSpline != nullptr) {
        Watch(nextSpline);
    } else if (playedThirdSpline) {
        match.OnIntroSplineEnded();
    } else if (IsMultiplayer() && !match.CurrentBatter()) {
        SkipIntroCutscene();
        MultiplayerManager::SendRPC("RPC_SkipIntroCutscene");
    } else {
        PlaySideSpline();
    }
}

void IntroCutsceneCamera::Watch(CameraSpline* spline) {
    introSpline = spline;
    _splineEnd.Add(introSpline->OnSplineEnd, this, &IntroCutsceneCamera::OnSplineEnded);
}

void IntroCutsceneCamera::PlaySideSpline() {
    using Kind = CameraSplineManager::eCameraSplineType;
    const BallGameModel& match = *_match;
    // Subscribes before RunBezier starts the flight, so its end can't be missed.
    // `playedThirdSpline` then makes that end start play instead of another side flight.
    Watch(CameraSplineManager::Get(match.CurrentAtBat()->BattingRightHanded() ? Kind::IntroRightSide
                                                                              : Kind::IntroLeftSide));
    introSpline->m_Camera = GetComponent<engine::Camera>();
    introSpline->m_FocusTransform = match.CurrentBatter()->GetFocusPoint();
    introSpline->RunBezier();
    playedThirdSpline = true;
}

}  // namespace game
