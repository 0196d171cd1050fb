/*
 * Fills and drives the boards that show how a home run changes the score. A snapshot of the match
 * becomes label texts, with the batting side's score given before and after the hit, and an
 * animator then plays the variant for the home or the away side. The HUD board is fed through its
 * model and outlives the sequence, going away on a later camera change or play reset. The
 * cutscene's board reads the match itself and is destroyed on closing. Clip events arrive through
 * the methods registered by name and go on to the sequence view if there is one.
 */
#include "game/ui/screens/home_run/home_run_scoreboard.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/camera/camera_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/home_run/home_run_sequence_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

ENGINE_TYPE(HomeRunScoreLabels, SegmentUIView) {
    ENGINE_FIELD(_leftTeamScore);
    ENGINE_FIELD(_leftTeamScoreIncreased);
    ENGINE_FIELD(_rightTeamScore);
    ENGINE_FIELD(_rightTeamScoreIncreased);
    ENGINE_FIELD(_leftTeamName);
    ENGINE_FIELD(_rightTeamName);
}

ENGINE_TYPE(HUD_HomerunScoreboardView, HomeRunScoreLabels) {
    ENGINE_FIELD(delayBeforePlaySound);
    type.Method("CloseView", &HUD_HomerunScoreboardView::CloseView);
    type.Method("DestroyScoreboard", &HUD_HomerunScoreboardView::DestroyScoreboard);
}

ENGINE_TYPE(HomerunScoreboard, HomeRunScoreLabels) {
    type.Method("CloseView", &HomerunScoreboard::CloseView);
}

ENGINE_TYPE(CutsceneAnimationCallback, engine::Component) {
    type.Method("OnCutsceneAnimation", &CutsceneAnimationCallback::OnCutsceneAnimation);
}

HUDHomeRunScoreboardDataInformation HUDHomeRunScoreboardDataInformation::FromMatch() {
    const GameScore& score = *Match().Score();
    // The totals are taken to include the home run already, so the earlier score is the total less
    // the runs batted in: 5 after a three-run homer gives 2. The max keeps the result from falling
    // below zero if the total lags behind the hit.
    return {.isHomeTeamOnOffense = Match().GetOffenseSide() == TeamSide::Home,
            .homeTeamName = eTeamExtension::GetTeamName(Setup().GetTeam(TeamSide::Home)),
            .awayTeamName = eTeamExtension::GetTeamName(Setup().GetTeam(TeamSide::Away)),
            .offenseTeamScoreBeforeHR =
                std::max(0, score.GetTotalTeamRuns(Match().GetOffenseSide()) - Match().mostRecentHomeRunRBIs),
            .homeTeamScore = score.GetTotalTeamRuns(TeamSide::Home),
            .awayTeamScore = score.GetTotalTeamRuns(TeamSide::Away)};
}

void HomeRunScoreLabels::ShowScores(const HUDHomeRunScoreboardDataInformation& data) const {
    SetLabel(_leftTeamName, data.awayTeamName);
    SetLabel(_rightTeamName, data.homeTeamName);
    // Only the batting side gets two different figures. If the home team goes from 2 to 5 against
    // 4, the left pair reads 4 and 4 and the right pair 2 and 5, so the flip leaves the fielding
    // side's number as it was.
    SetLabel(_leftTeamScore, data.isHomeTeamOnOffense ? data.awayTeamScore : data.offenseTeamScoreBeforeHR);
    SetLabel(_rightTeamScore, data.isHomeTeamOnOffense ? data.offenseTeamScoreBeforeHR : data.homeTeamScore);
    SetLabel(_leftTeamScoreIncreased, data.awayTeamScore);
    SetLabel(_rightTeamScoreIncreased, data.homeTeamScore);
}

void HUD_HomerunScoreboardView::UpdateViewBaseOnModel(std::shared_ptr<HUDHomeRunScoreboardDataInformation> data) {
    ShowScores(*data);
    FireTrigger(GetComponent<engine::Animator>(),
                data->isHomeTeamOnOffense ? "HomeRunScoreboardShowHome" : "HomeRunScoreboardShowAway");
    // A later model update rewrites the labels and fires the trigger again, but must not repeat
    // the sound or add a second game-over handler.
    if (!std::exchange(hasPlayedSound, true)) {
        StartRoutine(PlaySoundLater());
        _subscriptions.Add(Match().OnGameOver, this, &HUD_HomerunScoreboardView::CloseVideoIfGameEnding);
    }
}

engine::Routine HUD_HomerunScoreboardView::PlaySoundLater() {
    co_await engine::Seconds(delayBeforePlaySound);
    engine::Global<engine::Audio>().Play("sfx_ui_ready");
}

void HUD_HomerunScoreboardView::CloseView() {
    // Only what happens after the sequence may take the board down.
    _subscriptions.Add(CameraManager::Instance()->OnCameraModeChanged, this,
                       &HUD_HomerunScoreboardView::CloseScoreboardOnFinalScoreboard);
    _subscriptions.Add(Match().OnPlayReset, this, &HUD_HomerunScoreboardView::CloseScoreboardOnReset);
    // The handlers above are added first because closing the sequence tells the match that the
    // cutscene is finished, and an event raised from there would otherwise be missed.
    if (HomeRunSequenceView* sequence = UIScreenFactory::HomeRunSequenceViewInstance()) {
        sequence->CloseView();
    }
}

void HUD_HomerunScoreboardView::CloseScoreboardOnFinalScoreboard(CameraMode mode) {
    // In multiplayer the bat camera removes the board at once. Otherwise that camera, like the
    // scoreboard camera in any match, only starts the closing animation; other modes leave the
    // board up.
    if (mode == CameraMode::Bat && Setup().IsMultiplayer()) {
        DestroyScoreboard();
    } else if (mode == CameraMode::Bat || mode == CameraMode::Scoreboard) {
        CloseScoreboardOnReset(false, false);
    }
}

void HUD_HomerunScoreboardView::CloseScoreboardOnReset(bool newHalfInning, bool newBatter) {
    FireTrigger(GetComponent<engine::Animator>(), "close");
}

void HUD_HomerunScoreboardView::CloseVideoIfGameEnding(TeamSide winningSide, eForfeitType forfeitType) {
    HomeRunSequenceView::StopVideo();
}

void HUD_HomerunScoreboardView::DestroyScoreboard() {
    // This is a static call, so it still stops a running cutscene and resets the fielders' heads
    // when the sequence view is gone.
    HomeRunSequenceView::StopShow();
    engine::Destroy(&GetNode());
}

void HomerunScoreboard::OnEnable() {
    const auto data = HUDHomeRunScoreboardDataInformation::FromMatch();
    ShowScores(data);
    GetComponent<engine::Animator>()->Play(data.isHomeTeamOnOffense ? "showHome" : "showAway");
}

void HomerunScoreboard::CloseView() {
    if (HomeRunSequenceView* sequence = UIScreenFactory::HomeRunSequenceViewInstance()) {
        sequence->CloseView();
    }
    // The sequence holds a reference to the HUD board alone, so this board has to remove itself.
    engine::Destroy(&GetNode());
}

void CutsceneAnimationCallback::OnCutsceneAnimation(int clip) {
    if (HomeRunSequenceView* sequence = UIScreenFactory::HomeRunSequenceViewInstance()) {
        // HRS2D is index 0. If that slot has no animator, PlayAnim counts the animation as
        // finished at once.
        sequence->PlayAnim(HomeRunSequenceVariables::HRS2D, clip);
    }
}

}  // namespace game
