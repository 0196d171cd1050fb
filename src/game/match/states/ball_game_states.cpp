/*
 * Carries out the phases of a match. Each sets its work going on entry; the phases that lead on to
 * another report their completion by an event, while the outro waits for the match to say that the
 * game is finished. Play steps the fielder and runner controllers and counts down before it ends,
 * and the scoreboards of the break and the outro are timed by callbacks that run on match time.
 * Subscriptions, timers and controllers belong to a single stay in a phase, so Out releases them.
 */
#include "game/match/states/ball_game_states.h"

#include <memory>
#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/time/clocks.h"
#include "framework/core/log.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/global_data.h"
#include "game/fielding/control/fielder_dispatcher_controller.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/controller_factory.h"
#include "game/match/match_link.h"
#include "game/match/presentation.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/setup/game_booking.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/delayed_callback_mockup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/states/ball_game_state_machine.h"
#include "game/match/types/match_enums.h"
#include "game/online/rank_mode_constants.h"
#include "game/running/controllers/runner_dispatcher_controller.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/runner_dispatcher.h"
#include "utils/fsm/state.h"

namespace game {

ENGINE_TYPE(BallGameStateIntro, utils::State) {}
ENGINE_TYPE(BallGameStateReset, utils::State) {}
ENGINE_TYPE(BallGameStateRestoreInProgressGame, utils::State) {}
ENGINE_TYPE(BallGameStatePlay, utils::State) {}

ENGINE_TYPE(BallGameStateBetweenHalfInning, utils::State) {
    ENGINE_FIELD(_halfInningDurationDelay);
    ENGINE_FIELD(_scoreboardCameraTransitionDelay);
}

ENGINE_TYPE(BallGameStateOutro, utils::State) {
    ENGINE_FIELD(_scoreboardCameraTransitionDelay);
}

bool BallGameStateIntro::In() {
    // The base entry is left to KickOffIntro, so the match's state does not change to the intro
    // until the popup step calls back.
    Presentation::AfterSystemPopup(true, engine::Bind(this, &BallGameStateIntro::KickOffIntro));
    return false;
}

void BallGameStateIntro::KickOffIntro() {
    BallGameState::In();
    Match().DispatchIntroStarted();
    // The change of scene has already sped the clock up: the intro sets the pace of automatic play, it does not add
    // to it.
    if (GlobalData::Instance()->CheckConfigAutoPlayTimeScaleEnabled()) {
        engine::Time::SetScale(GlobalData::Instance()->GetConfigAutoPlayTimeScaleValue());
    }
    if (GameSetup::Current().GameMode() != eGameMode::Demo) {
        Match().FinishedInitializing();
    }
    // Leads to a reset, or to a restore when the setup says that a saved game is being continued.
    SendEvent(eBallGameEvent::IntroCompleted);
}

bool BallGameStateReset::In() {
    BallGameState::In();
    BallGameModel& model = Match();
    // Online, the peer leads the reset until this device has had a state of its own.
    if (model.IsMultiplayer() && (model.IsNetworkObserver() || !SM()->GetLastState())) {
        // No play is reset on this path, but the event must still be sent, because the move to
        // play waits for it.
        SendEvent(eBallGameEvent::ResetCompleted);
    } else {
        // Subscribed before the routine starts, so that a reset which finishes at once is still
        // heard.
        _subscriptions.Add(model.OnPlayReset, this, &BallGameStateReset::OnPlayReset);
        model.StartRoutine(model.ResetPlay());
    }
    return false;
}

void BallGameStateReset::OnPlayReset(bool /*newHalfInning*/, bool /*newBatter*/) {
    Match().UpdateAutosaveAfterReset();
    SendEvent(eBallGameEvent::ResetCompleted);
}

void BallGameStateReset::Out() {
    // This phase is entered again for later pitches; handlers left behind would pile up and send
    // the completion more than once.
    _subscriptions.Clear();
}

bool BallGameStateRestoreInProgressGame::In() {
    BallGameState::In();
    BallGameModel& model = Match();
    // The observer of an online game starts no restore of its own; everyone else does.
    if (!model.IsNetworkObserver() || !MatchLink::IsOnlineGame()) {
        _subscriptions.Add(model.OnRestoreInProgressGame, this,
                           [this] { SendEvent(eBallGameEvent::RestoreInProgressGameCompleted); });
        model.StartRoutine(model.RestoreInProgressGame());
    }
    return false;
}

void BallGameStateRestoreInProgressGame::Out() {
    _subscriptions.Clear();
    if (GlobalData::IsValid()) {
        // Cleared once used: while it is set, a completed intro leads to a restore and not to a
        // reset.
        GameSetup::Current().ResetIsContinuingGameInProgress();
    }
}

bool BallGameStatePlay::In() {
    BallGameState::In();
    BallGameModel& model = Match();
    // The play clock counts from here, so CurrentPlayTime is the time since this play was entered.
    SimulationManager::Instance()->ResetTime();
    _fielderDispatcherController = ControllerFactory::CreateFielderDispatcherController(
        model, *model.FielderDispatcher(), GameSetup::Current().GetDefenseDevice());
    _runnerDispatcherController = ControllerFactory::CreateRunnerDispatcherController(
        model, *model.RunnerDispatcher(), GameSetup::Current().GetOffenseDevice());
    // Subscribed ahead of StartPlay so that no out of this play can be missed.
    _subscriptions.Add(model.OnOut, this, &BallGameStatePlay::OnOut);
    model.StartPlay();
    return false;
}

bool BallGameStatePlay::Execute() {
    BallGameModel& model = Match();
    // Controllers and countdown both stand still during the home run sequence.
    if (model.IsHomeRunSequencePlaying()) {
        return true;
    }
    const float deltaTime = SM()->DeltaTime();
    _fielderDispatcherController->Execute(deltaTime);
    _runnerDispatcherController->Execute(deltaTime);
    if (!model.CheckPlayEnd()) {
        // Rewritten on each pass while the play is live, so the countdown starts from the delay
        // that fits the latest situation. If the play comes alive again, the count starts over: a
        // delay of 2 seconds that has run down to 1.5 goes back to 2.
        _endPlayTimer = EndOfPlayDelay(model);
        return true;
    }
    _endPlayTimer -= deltaTime;
    if (_endPlayTimer <= 0.0f) {
        EndPlay();
    }
    return true;
}

// The first case that applies decides: a home run comes before fielding mode, and the at-bat's
// result counts only when neither of these nor a no-doubter holds.
float BallGameStatePlay::EndOfPlayDelay(const BallGameModel& model) {
    // An online opponent who quits takes his copies of the match's objects, the ball among them, with him.
    if (model.Vozazezi() && model.Vozazezi()->IsHomeRun()) {
        return model.BattingModeResetDelayHomeRun();
    }
    if (model.FieldingMode()) {
        return model.RunnerCollection()->ActiveRunners().Count() == 0 ? model.NoRunnersOnResetDelay()
                                                                      : model.RunnersOnResetDelay();
    }
    if (model.IsNoDoubter()) {
        return model.BattingModeResetDelayNoDoubter();
    }
    switch (model.CurrentAtBat()->Result()) {
        case AtBat::AtBatResult::Walk:
            return model.BattingModeResetDelayWalk();
        case AtBat::AtBatResult::StrikeOut:
            return model.BattingModeResetDelayOut();
        default:
            return model.BattingModeResetDelay();
    }
}

void BallGameStatePlay::OnOut(Runner* /*runner*/, eOutType /*outType*/, int /*playOutCount*/) {
    framework::Log::Info("OnOut called - checking for end of inning");
    // An out that closes the half inning ends the play at once, without the countdown in Execute.
    if (Match().IsHalfInningOver()) {
        framework::Log::Info("OnOut says half inning is over, calling EndPlay");
        EndPlay();
    }
}

void BallGameStatePlay::EndPlay() {
    framework::Log::Info("BallGameStatePlay.EndPlay called, going to send PlayCompleted event");
    // The event is sent from the callback, so the machine does not move on until the match has
    // answered.
    Match().EndPlay(engine::Bind(this, [this] { SendEvent(eBallGameEvent::PlayCompleted); }));
}

void BallGameStatePlay::Out() {
    _subscriptions.Clear();
    if (BallGameModel* const model = MatchStillInPlay()) {
        if (model->FielderDispatcher()) {
            model->FielderDispatcher()->ClearFocusedFielder();
        }
    }
    // The member is emptied before the controller is disposed of, so a second Out finds nothing
    // left to dispose of.
    if (const auto controller = std::exchange(_fielderDispatcherController, nullptr)) {
        controller->Dispose();
    }
    if (const auto controller = std::exchange(_runnerDispatcherController, nullptr)) {
        controller->Dispose();
    }
}

bool BallGameStateBetweenHalfInning::In() {
    BallGameState::In();
    _pending = std::make_unique<DelayedCallbackMockup>(_scoreboardCameraTransitionDelay,
                                                       [this] { OnScoreboardCameraTransition(); });
    Match().DispatchBetweenHalfInningStarted();
    return false;
}

void BallGameStateBetweenHalfInning::OnScoreboardCameraTransition() {
    Match().TriggerScreenWipeOnClient();
    Match().SetIsSubstitutionButtonPressAllowed(false);
    // The rest waits for the wipe's callback, so the figures and the camera do not change before
    // it.
    Presentation::CloseWipe(engine::Bind(this, &BallGameStateBetweenHalfInning::ShowScoreboard));
}

void BallGameStateBetweenHalfInning::ShowScoreboard() {
    // The game may have been given up while the wipe closed.
    if (SM()->GetCurrentState() != this) {
        return;
    }
    Match().LowerFigures(false);
    // Takes the place of the timer that began the wipe. Should the wipe call back at once, that
    // timer is destroyed inside its own callback, which its Tick allows for.
    _pending = std::make_unique<DelayedCallbackMockup>(_halfInningDurationDelay,
                                                       [this] { Match().TransitionOutScoreboard(); });
    Match().SetIsPauseButtonPressAllowed(false);
    Presentation::ChangeCamera(CameraMode::Scoreboard, kConfiguredCameraDelay, true);
    Presentation::PlayHalfInningMusic();
    Presentation::OpenWipe(0.0f, &Presentation::PlayMidInningScoreboardIntro);
}

bool BallGameStateBetweenHalfInning::Execute() {
    // Reads and clears the flag in one step; left set, it would change the half inning again on
    // the next pass.
    if (std::exchange(Match().ScoreboardTransitionOutComplete, false)) {
        Match().ChangeHalfInning();
        SendEvent(eBallGameEvent::BetweenHalfInningCompleted);
    }
    return true;
}

void BallGameStateBetweenHalfInning::Out() {
    // A forfeit can cut the break short, and destroying the timer keeps its callback from running
    // in the outro.
    _pending.reset();
}

bool BallGameStateOutro::In() {
    BallGameState::In();
    BallGameModel& model = Match();
    // The scoreboard timer below runs on the logic phase, which a paused match does not reach. The
    // clock's scale goes back to normal as well, since automatic play may have raised it.
    SimulationManager::Instance()->SetPause(false);
    engine::Time::SetScale(1.0f);
    model.OnGameOverStats.Raise(GlobalData::Instance()->LastGameStatistics().get());
    _subscriptions.Add(model.OnGameFinished, this, &BallGameStateOutro::LeaveGame);
    if (GameSetup::Current().GameMode() != eGameMode::Demo) {
        GameBooking::UpdateGameProgress(model);
    }
    _pending = std::make_unique<DelayedCallbackMockup>(ScoreboardDelay(), [this] {
        Match().SendServerToClientRPC("RPC_HudView_ShowEndOfGameScoreboard");
        Match().ShowEndOfGameScoreboard();
    });
    model.DispatchOutroStarted();
    return false;
}

// A forfeit for exceeding a limit waits as long as its message is displayed. For an observer after
// a disconnection the delay is zero, which still means the next logic frame, because the timer
// fires from its tick.
float BallGameStateOutro::ScoreboardDelay() const {
    switch (Match().ForfeitType()) {
        case eForfeitType::ExceedAutomaticPitchLimit:
        case eForfeitType::ExceedPauseTimerLimit:
            return Match().RankConstants()->ForfeitMessageDisplayTime();
        case eForfeitType::Disconnected:
            return Match().IsNetworkObserver() ? 0.0f : _scoreboardCameraTransitionDelay;
        default:
            return _scoreboardCameraTransitionDelay;
    }
}

void BallGameStateOutro::LeaveGame() {
    // Leaving before the delay is over cancels the scoreboard that is still to come.
    _pending.reset();
    Match().DispatchLeaveGame();
}

void BallGameStateOutro::Out() {
    _pending.reset();
    // The link is closed even when the match has already gone; only the dispatch below needs the
    // match.
    MatchLink::CloseAfterGameOver();
    _subscriptions.Clear();
    if (BallGameModel* const model = MatchStillInPlay()) {
        model->DispatchOutroDone();
    }
}

}  // namespace game
