/*
 * Drives the in-match HUD by turning match, camera, pause, tutorial and popup events into calls on
 * HUDView. Enter subscribes and pushes the present score, inning and player cards, since events
 * report only later changes. Delayed effects are tasks held in slots of _state; Run executes them,
 * and replacing or clearing a slot cancels what was in it. Unfocus notes which displays were
 * pending and Focus starts them again. Enter and Leave both reset _state, so no timer or flag
 * there outlives a visit.
 */
#include "game/ui/screens/hud/hud_component.h"

#include <algorithm>
#include <utility>

#include "engine/audio/sound_clip.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/math.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "framework/async/gf_async_task.h"
#include "framework/async/task.h"
#include "framework/context/gf_context_system.h"
#include "framework/context/gf_context_types.h"
#include "game/audio/audio_scripts.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/graphics_quality.h"
#include "game/camera/camera_manager.h"
#include "game/characters/figures/player.h"
#include "game/data/players/positions.h"
#include "game/debug/records/debug_pages.h"
#include "game/fielding/base.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/fielder.h"
#include "game/input/device_input_writer.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/rank_mode_constants.h"
#include "game/running/runner.h"
#include "game/save/game_progress.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/screens/hud/hud_player_cards.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"

namespace game {

namespace {

// Seconds an out call holds the panel before the next one may replace it.
constexpr float kOutMessageSpacing = 2.25f;
// Total time of a home run's count-up, shared by its runs: four runs step once a second, a single
// run takes the full four seconds.
constexpr float kHomeRunCountUpSeconds = 4.0f;
constexpr float kShortUpdaterCloseDelay = 1.0f;

void PlayScoreSound() {
    if (AudioScripts::IsValid()) {
        AudioScripts::Instance()->ScoreUpdate->Play();
    }
}

bool CameraShows(CameraMode mode) {
    return CameraManager::Instance()->CurrentMode() == mode;
}

}  // namespace

ENGINE_TYPE(HUDComponent) {
    type.Method("ToggleFirstBaseCamera", &HUDComponent::ToggleFirstBaseCamera).Invoke("Toggle First Base Camera");
    type.Method("ToggleThirdBaseCamera", &HUDComponent::ToggleThirdBaseCamera).Invoke("Toggle Third Base Camera");
    type.Method("HideHUD", &HUDComponent::HideHUDFromPage).Invoke("Hide HUD");
    type.Method("ShowHUD", &HUDComponent::ShowHUDFromPage).Invoke("Show HUD");
}

HUDComponent::HUDComponent()
    : MultiplayerGlobalDataListenerComponent({0, 0, 1, 1, 1, 1}, framework::GFContextRunScope::eRunWhenEntered) {}

// Gives a reference, so callers must know that the view exists. Code that can run without one,
// such as Run, Focus and DisplayMessage, tests the instance first.
HUDView& HUDComponent::Hud() {
    return *engine::Ref<HUDView>(UIScreenFactory::HUDMenuViewInstance());
}

// Builds a wait followed by a callback but starts nothing. The result has to go into one of the
// slots that Run executes; a timer stored anywhere else never fires.
framework::TaskPtr HUDComponent::Timer(float delay, std::function<void()> onFinished) {
    return std::make_shared<framework::TaskSequence>(
        framework::TaskList{std::make_shared<framework::TimerTask>(delay, true),
                            std::make_shared<framework::DelegateTask>(std::move(onFinished))});
}

void HUDComponent::DisplayMessage(const EventPanelContent& content, int swingTimingCode) {
    // Delayed calls can end up here, so a missing view just loses the message.
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetGameEventMessage(content, kGameEventDelay, swingTimingCode);
    }
}

framework::GFAsyncTaskPtr HUDComponent::Enter(std::uint32_t actionTaskUid) {
    _state = {};
    // The page of an earlier visit is removed before a new one is added, so entering twice does
    // not list the HUD twice.
    debug::RemovePage(_debugPage);
    _debugPage = debug::AddPageWhileAlive("Hud", *this);
    // Needs the view and the match to exist already, because it attaches to events of both.
    Subscribe();
    for (const TeamSide side : kBothSides) {
        Hud().SetScorePanelTeams(Setup().GetTeam(side), side == TeamSide::Home);
    }
    ShowScore();
    ShowInningAndOuts();
    Hud().SetMiniMapVisibility(false);
    SetCurrentPitcherInformations();
    StartPitcherPanelTimer();
    SetCurrentBatterInformations();
    if (CameraShows(CameraMode::Bat)) {
        Hud().SetBattingOrPitchingMobileInputVisibility(true);
    }
    DeviceInputWriter::Instance().SetMatchHasFocus(true);
    return MultiplayerGlobalDataListenerComponent::Enter(actionTaskUid);
}

void HUDComponent::Subscribe() {
    // Everything goes into one list, which Unsubscribe clears in a single step. A handler attached
    // some other way would survive Leave and be called on a HUD that is no longer active.
    BallGameModel& match = Match();
    _subscriptions.Add(match.OnFieldingModeEnabled, this, &HUDComponent::OnFieldingModeEnabled);
    _subscriptions.Add(match.OnLeaveGame, this, &HUDComponent::OnLeaveGame);
    _subscriptions.Add(match.OnPlayReset, this, &HUDComponent::OnPlayReset);
    _subscriptions.Add(match.OnRestoreInProgressGame, this, &HUDComponent::OnRestoreInProgressGame);
    _subscriptions.Add(match.OnPlayStarted, this, &HUDComponent::OnPlayStarted);
    _subscriptions.Add(match.OnOffenseEvent, this, &HUDComponent::OnOffenseEvent);
    _subscriptions.Add(match.OnOut, this, &HUDComponent::OnOut);
    _subscriptions.Add(match.OnRunScored, this, &HUDComponent::OnRuns);
    _subscriptions.Add(match.OnStrikeCountChanged, this, &HUDComponent::OnStrikeCount);
    _subscriptions.Add(match.OnHalfInningOver, this, &HUDComponent::OnHalfInningOver);
    _subscriptions.Add(match.OnHalfInningChanged, this, &HUDComponent::OnHalfInningChanged);
    _subscriptions.Add(match.OnSafeCall, this, &HUDComponent::OnSafeCall);
    _subscriptions.Add(match.OnFocusedFielderChanged, this, &HUDComponent::OnFocusedFielderChanged);
    _subscriptions.Add(match.OnBatterSubstitution, this, &HUDComponent::OnBatterSubstitution);
    _subscriptions.Add(match.OnPitcherSubstitution, this, &HUDComponent::OnPitcherSubstitution);
    _subscriptions.Add(match.OnPitchStarted, this, &HUDComponent::OnPitchStarted);
    _subscriptions.Add(match.OnBallCaught, this, &HUDComponent::OnBallCaught);
    _subscriptions.Add(match.OnOverthrow, this, &HUDComponent::OnOverthrow);
    _subscriptions.Add(match.OnInfieldFly, this, &HUDComponent::OnInfieldFly);
    _subscriptions.Add(match.OnGameOver, this, &HUDComponent::OnGameOver);
    _subscriptions.Add(match.OnPlayHomeRunSequence, this, &HUDComponent::OnPlayHomeRunSequence);
    _subscriptions.Add(match.OnPickOffIntent, this, &HUDComponent::OnPickOffIntent);
    _subscriptions.Add(match.OnFielderIsCutoff, this, &HUDComponent::OnFielderIsCutoff);
    _subscriptions.Add(match.OnBallThrown, this, &HUDComponent::OnBallThrown);
    _subscriptions.Add(match.OnEarlySwing, this, &HUDComponent::OnEarlySwing);
    _subscriptions.Add(match.OnLateSwing, this, &HUDComponent::OnLateSwing);
    _subscriptions.Add(CameraManager::Instance()->OnSideCameraChange, this, &HUDComponent::OnSideCameraChange);
    _subscriptions.Add(CameraManager::Instance()->OnCameraModeChanged, this, &HUDComponent::OnCameraModeChanged);
    _subscriptions.Add(SimulationManager::Instance()->OnPauseChanged, this, &HUDComponent::OnPauseChanged);
    // The tutorial manager can be absent, in which case the HUD simply runs without its events.
    if (OnboardingManager* tutorials = OnboardingManager::Instance()) {
        _subscriptions.Add(tutorials->OnInstructionCompleted, this, &HUDComponent::OnInstructionCompleted);
        _subscriptions.Add(tutorials->OnSettingsOnboardingCompleted, this,
                           &HUDComponent::OnSettingsOnboardingCompleted);
        _subscriptions.Add(tutorials->OnboardingTriggerReached, this, &HUDComponent::OnboardingTriggerReached);
    }
    _subscriptions.Add(Hud().OnUIScreenViewEvent, this, &HUDComponent::OnUICallback);
    _subscriptions.Add(PopupFeedbackOf(*this).onTransitionCompleted, this, &HUDComponent::OnPopupFeedback);
    if (Setup().IsMultiplayer()) {
        _subscriptions.Add(MultiplayerManager::Get().onOffenseEventUpdate, this, &HUDComponent::OnOffenseEventUpdate);
    }
}

void HUDComponent::Unsubscribe() {
    _subscriptions.Clear();
}

framework::GFAsyncTaskPtr HUDComponent::Leave(std::uint32_t actionTaskUid) {
    debug::RemovePage(_debugPage);
    MultiplayerGlobalDataListenerComponent::Leave(actionTaskUid);
    Unsubscribe();
    // Dropping the state also drops the tasks in its slots, so no callback is left to touch the
    // view after leaving.
    _state = {};
    DeviceInputWriter::Instance().SetMatchHasFocus(false);
    return DoneTask();
}

framework::GFAsyncTaskPtr HUDComponent::Unfocus(std::uint32_t actionTaskUid) {
    MultiplayerGlobalDataListenerComponent::Unfocus(actionTaskUid);
    DeviceInputWriter::Instance().SetMatchHasFocus(false);
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetHudVisibility(false);
    }
    // Only the fact that something was pending is kept, not the time it had left.
    _state.needToResetScorePanelPitchSpeedTimer = _state.scorePanelPitchSpeedTask != nullptr;
    _state.needToResetScoreUpdaterTimer = _state.closeScoreUpdaterTask != nullptr;
    _state.needToResetOnlineGameEventTimer = _state.onlineGameEventIsDisplayed;
    OnboardingPanel::SetPanelActive(false);
    return DoneTask();
}

framework::GFAsyncTaskPtr HUDComponent::Focus(std::uint32_t actionTaskUid) {
    MultiplayerGlobalDataListenerComponent::Focus(actionTaskUid);
    // Returning here leaves the three reset flags as they are, so a later Focus can still act on
    // them.
    if (UIScreenFactory::HUDMenuViewInstance() == nullptr || !BallGameModel::IsValid()) {
        return DoneTask();
    }
    // Once the game is over, regaining focus no longer gives the match its input back.
    DeviceInputWriter::Instance().SetMatchHasFocus(!Match().IsGameOver());
    // A home run sequence keeps the HUD hidden; showing it here would lay it over the sequence.
    if (!Match().IsHomeRunSequencePlaying()) {
        Hud().SetHudVisibility(true);
        if (Match().GameOverType() != eGameOverType::QuitGame) {
            OnboardingPanel::SetPanelActive(true);
        }
    }
    StartPitcherPanelTimer();
    // Each flag is cleared as it is read, so one loss of focus restarts a display once. The pitch
    // speed gets its full delay again, the score updater closes after a short second, and the
    // banner gets the whole warning time.
    if (std::exchange(_state.needToResetScorePanelPitchSpeedTimer, false)) {
        StartPitchSpeedTimer();
    }
    if (std::exchange(_state.needToResetScoreUpdaterTimer, false)) {
        CloseScoreUpdaterAfter(kShortUpdaterCloseDelay);
    }
    if (std::exchange(_state.needToResetOnlineGameEventTimer, false)) {
        ShowOnlineBanner(Match().RankConstants()->AutopitchingWarningDisplayTime());
    }
    return DoneTask();
}

void HUDComponent::Run(float deltaTime) {
    MultiplayerGlobalDataListenerComponent::Run(deltaTime);
    if (UIScreenFactory::HUDMenuViewInstance() == nullptr || !BallGameModel::IsValid()) {
        return;
    }
    CheckConnection();
    // The local copy in the loop keeps a task alive while its own callback replaces or clears the
    // slot, as ShowCount does. Comparing the slot with that copy afterwards protects a successor.
    // The closing timer comes last in the list, so when the score updater starts it, it already
    // receives this pass's delta.
    for (framework::TaskPtr* slot : {&_state.onlineGameEventTasks, &_state.kBoxTask, &_state.scorePanelPitchSpeedTask,
                                     &_state.pitcherPanelTask, &_state.pitcherCalloutTask, &_state.strikeOutWalkTask,
                                     &_state.scoreUpdaterTask, &_state.closeScoreUpdaterTask}) {
        // A timer may put its successor in its own place.
        const framework::TaskPtr timer = *slot;
        if (timer && timer->Execute(deltaTime) == framework::Task::Status::Succeeded && *slot == timer) {
            slot->reset();
        }
    }
    if (_state.updateCutsceneScore) {
        CountUpHomeRun();
    }
    UpdateOnlineBanner(deltaTime);
    // Repeated on each pass while the camera is in one of the fielding modes. OnCameraModeChanged
    // has to clear the flag before its own hide can last.
    if (_state.basesVisibilityTracking) {
        Hud().SetMiniMapVisibility(true);
    }
}

void HUDComponent::ShowScore() {
    for (const TeamSide side : kBothSides) {
        Hud().SetTeamRunScore(Match().Score()->GetTotalTeamRuns(side), side == TeamSide::Home);
    }
}

void HUDComponent::ShowInningAndOuts() {
    // Inning() counts from zero, so the first inning's 0 is shown as 1. The flag is true in the
    // top half.
    Hud().SetInningCount(Match().Inning() + 1, Match().InningSide() == eInningSide::Top);
    Hud().SetOutCount(Match().Outs());
    Hud().ResetScorePanelState();
}

void HUDComponent::SetCurrentBatterInformations(bool batterSubsCalled) {
    if (!Match().GetCurrentBatterEntry()) {
        return;
    }
    // Despite its name the flag is false until the first call and true from then on, so the panel
    // is hidden once at the start and later only for a substitution. It sits outside _state, so
    // resetting that does not bring the first-time case back.
    if (!std::exchange(_setBatterInfoFirstTime, true) || batterSubsCalled) {
        InitCurrentBatterPanel();
    }
    Hud().SetCurrentBatterInformation(HUDPlayerCards::Batter());
    // An observer in a multiplayer match skips this local update; the relay in CameraManager makes
    // the same view call from a player id sent by the peer.
    if (Runner* batter = Match().CurrentBatter();
        batter != nullptr && !(Match().IsMultiplayer() && Match().IsNetworkObserver())) {
        Hud().UpdateRunnerTrackers(*batter);
    }
}

void HUDComponent::SetCurrentPitcherInformations() {
    // Between pitchers there may be no entry; the card and stamina bar then keep what they showed.
    if (const std::shared_ptr<PitcherEntry> pitcher = Match().GetCurrentPitcherEntry()) {
        Hud().SetCurrentPitcherInformations(HUDPlayerCards::Pitcher());
        Hud().SetPitcherStaminaBar(pitcher->GameData()->MaxStamina(), pitcher->GameData()->Stamina());
    }
}

void HUDComponent::OnStrikeCount(eStrikeCountChange change, bool foul, const PitchData* pitchData) {
    const bool hasSpeed = change != eStrikeCountChange::None && pitchData != nullptr;
    // -1 marks a missing speed. It goes with the None unit in the SetPitchSpeed call below, so the
    // view gets a matching pair.
    const float speed = hasSpeed ? pitchData->HUDSpeed : -1.0f;
    if (change == eStrikeCountChange::Strike) {
        CallStrike(foul, engine::RoundToInt(speed));
    } else if (change == eStrikeCountChange::Ball) {
        DisplayMessage({eEventPanelType::LabelValue, UILocalization::LocalizedMessage::Ball,
                        UILocalization::LocalizedMessage::MilesPerHour, engine::RoundToInt(speed)});
    } else if (foul) {
        DisplayCall(UILocalization::LocalizedMessage::Foul);
    }
    // Cleared only after CallStrike has read it, and on each count event, so the timing of one
    // swing is not shown with a later pitch.
    showSwingTiming = SwingTimingCode::kNone;
    Hud().SetPitchSpeed(
        speed, hasSpeed ? UILocalization::LocalizedMessage::MilesPerHour : UILocalization::LocalizedMessage::None);
    // A timer already running is left alone, so quick changes do not push the count back again and
    // again. Nothing is lost by that, as the callback reads balls and strikes when it fires.
    if (!_state.scorePanelPitchSpeedTask) {
        StartPitchSpeedTimer();
    }
}

void HUDComponent::CallStrike(bool foul, int speed) {
    // The strike has already been counted at this point. A full count adds a delayed out call on
    // top of the strike message shown below.
    if (Match().CurrentAtBat()->Strikes() == AtBat::kMaxStrikeCount) {
        _state.strikeOutWalkTask = Timer(kStrikeOutDelay, [] { DisplayCall(UILocalization::LocalizedMessage::Out); });
        // A foul third strike gets the out call but not the strikeout panel. The box timer ends
        // the strikeout display and clears recentStrikeout, which until then stops OnPlayReset
        // from wiping the count.
        if (!foul) {
            Hud().SetScorePanelState(eScorePanelState::StrikeOut);
            _state.kBoxTask = Timer(kKboxDelay, [this] {
                Hud().UpdateScorePanelBox();
                _state.recentStrikeout = false;
            });
        }
    }
    // Timing feedback appears when a person bats against the computer, and not in a pause or a
    // gameplay tutorial. In other pairings the code sent is kNotShown, even if a swing timing was
    // recorded.
    const bool facesComputer = Setup().GetOffenseDevice() != Device::Ai && Setup().GetDefenseDevice() == Device::Ai;
    const bool showsTiming = showSwingTiming != SwingTimingCode::kNone && facesComputer &&
                             !SimulationManager::Instance()->IsPaused() &&
                             !OnboardingManager::IsAnyGameplayTutorialRunning();
    // A foul is shown as two labels without a speed, while other strikes carry the rounded speed:
    // 92.6 appears as 93.
    const EventPanelContent content =
        foul ? EventPanelContent{eEventPanelType::LabelLabel, UILocalization::LocalizedMessage::Strike,
                                 UILocalization::LocalizedMessage::Foul}
             : EventPanelContent{eEventPanelType::LabelValue, UILocalization::LocalizedMessage::Strike,
                                 UILocalization::LocalizedMessage::MilesPerHour, speed};
    DisplayMessage(content, showsTiming ? showSwingTiming : SwingTimingCode::kNotShown);
}

void HUDComponent::StartPitchSpeedTimer() {
    _state.scorePanelPitchSpeedTask = Timer(kPitchSpeedTextDelay, [this] {
        // The at-bat can be gone when the delay ends. The count is then left as it is, and Run
        // empties the slot.
        if (const std::shared_ptr<AtBat>& atBat = Match().CurrentAtBat()) {
            ShowCount(atBat->Balls(), atBat->Strikes());
        }
    });
}

void HUDComponent::ShowCount(int balls, int strikes) {
    Hud().SetBatterBallScore(balls);
    Hud().SetBatterStrikeScore(strikes);
    // The count takes the place of the speed text, so a pending switch to it is no longer needed.
    // When this is called from that very timer, the copy held by Run keeps the task alive until it
    // returns.
    _state.scorePanelPitchSpeedTask.reset();
}

void HUDComponent::OnOut(Runner* runner, eOutType outType, int playOutCount) {
    // Indexed by the number of outs in the play: 1 gives Out, 2 DoublePlay, 3 TriplePlay. Zero and
    // anything past the table show no call, and strikeouts are left to CallStrike, which announces
    // them itself.
    constexpr UILocalization::LocalizedMessage kCallByOutsOfPlay[] = {
        UILocalization::LocalizedMessage::None, UILocalization::LocalizedMessage::Out,
        UILocalization::LocalizedMessage::DoublePlay, UILocalization::LocalizedMessage::TriplePlay};
    Hud().SetOutCount(Match().Outs());
    if (outType != eOutType::StrikeOut && playOutCount > 0 && playOutCount < std::ssize(kCallByOutsOfPlay)) {
        StartLastingRoutine(DisplayOutMessage(kCallByOutsOfPlay[playOutCount]));
    }
    _state.recentStrikeout = outType == eOutType::StrikeOut;
    Hud().SetRecentOutType(outType);
}

engine::Routine HUDComponent::DisplayOutMessage(UILocalization::LocalizedMessage message) {
    // Calls queue up here, because several outs of one play start one routine each. With two outs
    // a second apart, the later call waits about 1.25 seconds more and then replaces the first.
    co_await engine::While([this] { return _outMessageIsPlaying; });
    _outMessageIsPlaying = true;
    DisplayCall(message);
    co_await engine::Seconds(kOutMessageSpacing);
    _outMessageIsPlaying = false;
}

void HUDComponent::OnOffenseEvent(eOffenseEvent offenseEvent, Runner* runner, int runnersOnBase) {
    const bool hasSwung = Match().CurrentBatter() && Match().CurrentBatter()->Swung();
    // Only the side that is not observing sends, and only while connected. The event crosses as a
    // plain integer that OnOffenseEventUpdate compares on arrival.
    if (Match().IsMultiplayer() && !Match().IsNetworkObserver() && MultiplayerManager::IsConnected()) {
        MultiplayerManager::SendRPC("OnOffenseEventUpdate", engine::ToInt(offenseEvent), runnersOnBase, hasSwung);
    }
    if (offenseEvent == eOffenseEvent::Walk) {
        _state.walkOrHBP = true;
        DisplayCall(UILocalization::LocalizedMessage::Walk);
    } else if (offenseEvent == eOffenseEvent::GroundRuleDouble) {
        DisplayMessage({eEventPanelType::LabelLong, UILocalization::LocalizedMessage::GroundRuleDouble});
    } else if (offenseEvent == eOffenseEvent::HitByPitch && !hasSwung) {
        // A batter who swung at the pitch gets no hit-by-pitch message, and walkOrHBP stays unset.
        _state.walkOrHBP = true;
        DisplayMessage({eEventPanelType::LabelLong, UILocalization::LocalizedMessage::HitByPitch});
    }
    // Both events clear the callouts and side cameras, even a hit by pitch with a swing. Passing
    // true stands for fielding mode, in which occupied bases alone do not bring the side cameras
    // up.
    if (offenseEvent == eOffenseEvent::Walk || offenseEvent == eOffenseEvent::HitByPitch) {
        UpdateFieldingMode(true);
        Hud().HideAllCallouts();
    }
}

void HUDComponent::OnOffenseEventUpdate(int offenseEvent, int runnersOnBase, bool hasBatterSwung) {
    // Comparing integers means that a number matching neither event is ignored. The |= keeps an
    // earlier walk or hit by pitch in force until OnPlayReset clears it, so callouts are hidden
    // again on later updates too.
    _state.walkOrHBP |= offenseEvent == engine::ToInt(eOffenseEvent::Walk) ||
                        (offenseEvent == engine::ToInt(eOffenseEvent::HitByPitch) && !hasBatterSwung);
    if (_state.walkOrHBP) {
        Hud().HideAllCallouts();
    }
}

void HUDComponent::OnRuns(int qty) {
    // A home run's total is held back so that the count-up does not give the result away. Demo
    // games show it at once.
    if (!Match().IsBallHomeRun() || Setup().GameMode() == eGameMode::Demo) {
        ShowScore();
    } else {
        _state.homeRunScore += qty;
        _state.justHitHomeRun = true;
    }
    if (qty <= 0) {
        return;
    }
    // CloseScoreUpdaterAfter leaves the counter at -1, so adding the runs gives one less than
    // their number. Two runs make it 1, and OnUpdaterTimerFinished then fires twice: 1 to 0 with
    // another timer, 0 to -1 with the close.
    _state.moreRunsScored += qty;
    if (_state.justHitHomeRun && _state.homeRunScore > 0) {
        // Worked out again each time runs arrive, from all that are still uncounted, and the step
        // begins anew. Four runs give 4.0 / 4 = 1 second per step; the test above guarantees that
        // the divisor is positive.
        _state.scoreUpdateDelay = kHomeRunCountUpSeconds / static_cast<float>(_state.homeRunScore);
        _state.currentScoreUpdateDelay = 0.0f;
        _state.updateCutsceneScore = true;
    } else {
        _state.scoreUpdaterTask = Timer(kTopScorePanelDelay, [this] { OnUpdaterTimerFinished(); });
    }
}

void HUDComponent::OnUpdaterTimerFinished() {
    PlayScoreSound();
    // The old value is tested and then lowered, so the sound plays once for each run, the last one
    // included.
    if (_state.moreRunsScored-- > 0) {
        _state.scoreUpdaterTask = Timer(kTopScorePanelDelay, [this] { OnUpdaterTimerFinished(); });
    } else {
        CloseScoreUpdaterAfter(kTopScorePanelDelay);
    }
}

void HUDComponent::CountUpHomeRun() {
    _state.currentScoreUpdateDelay += engine::Time::Delta();
    if (_state.currentScoreUpdateDelay < _state.scoreUpdateDelay) {
        return;
    }
    _state.currentScoreUpdateDelay = 0.0f;
    // Lowered before the totals are written, so the run being counted is already included. With 7
    // total runs after a four-run homer, the first step leaves 3 uncounted and shows 4.
    --_state.homeRunScore;
    PlayScoreSound();
    // Two passes go to the view in the same step: first the running figure for the offense with
    // the flag true, then the full totals with the flag false. The other side's number is the same
    // in both, because only the offense has runs held back.
    for (const bool isCounting : {true, false}) {
        for (const TeamSide side : kBothSides) {
            const int uncounted = isCounting && side == Match().GetOffenseSide() ? _state.homeRunScore : 0;
            Hud().SetUpdaterTeamRunScore(Match().Score()->GetTotalTeamRuns(side) - uncounted, side == TeamSide::Home,
                                         isCounting);
        }
    }
    // The step that counts the last run also stops further steps and starts the short wait before
    // closing.
    if (_state.homeRunScore <= 0) {
        _state.updateCutsceneScore = false;
        _state.scoreUpdateDelay = 0.0f;
        CloseScoreUpdaterAfter(kShortUpdaterCloseDelay);
    }
}

void HUDComponent::CloseScoreUpdaterAfter(float delay) {
    // A second call replaces a close that is still waiting, so the delay starts over. The figures
    // are reset at the end of the delay and not at once; until then, new runs add to the present
    // ones.
    _state.closeScoreUpdaterTask = Timer(delay, [this] {
        _state.justHitHomeRun = false;
        _state.homeRunScore = 0;
        _state.moreRunsScored = -1;
    });
}

void HUDComponent::OnPlayReset(bool newHalfInning, bool newBatter) {
    _state.currentFocusFielder = nullptr;
    Hud().SetFocusedFielder(nullptr);
    Hud().EnableHudCutscene(false);
    // Kept for OnPlayStarted, which introduces the pitcher once more in a new half inning.
    _state.newHalfInningOnLastPlayReset = newHalfInning;
    _state.walkOrHBP = false;
    if (newBatter) {
        SetCurrentBatterInformations();
        // After a strikeout the new batter's 0-0 is held back, so the strikeout display is not
        // overwritten at the moment the play resets.
        if (!_state.recentStrikeout) {
            ShowCount(0, 0);
        }
    }
    if (newBatter || newHalfInning) {
        Hud().SetCurrentBatterInformationsVisibility(true);
    }
    Hud().SetBattingOrPitchingMobileInputVisibility(true);
    if (newHalfInning) {
        IntroducePitcher();
    } else {
        SetCurrentPitcherInformations();
    }
    Hud().SetScorePanelVisibility(true);
    Hud().UpdateScorePanelBox();
    UpdateFieldingMode(false);
    DisplayCallout();
}

void HUDComponent::OnRestoreInProgressGame() {
    _state.currentFocusFielder = nullptr;
    _state.walkOrHBP = false;
    Hud().SetFocusedFielder(nullptr);
    Hud().UpdateScorePanelBox();
    SetCurrentBatterInformations();
    // The count comes from the saved match and not from zero: a game saved at two balls and one
    // strike comes back as 2-1.
    if (const std::shared_ptr<GameInProgress> saved = BallGameModel::SavedMatch(); saved && !_state.recentStrikeout) {
        ShowCount(saved->AtBatInfo.AtBatBalls, saved->AtBatInfo.AtBatStrikes);
    }
    Hud().SetCurrentBatterInformationsVisibility(true);
    Hud().SetBattingOrPitchingMobileInputVisibility(true);
    IntroducePitcher();
    UpdateFieldingMode(false);
}

void HUDComponent::IntroducePitcher() {
    // The card is filled before it is shown, so the previous pitcher does not flash up, and the
    // hiding timer starts last.
    SetCurrentPitcherInformations();
    Hud().SetCurrentPitcherInformationsVisibility(true);
    StartPitcherPanelTimer();
}

void HUDComponent::StartPitcherPanelTimer() {
    // Storing a new timer discards the old one, so the panel gets its full time from the latest
    // introduction. If the context is out of focus when it fires, the panel stays in, which is why
    // Focus starts this timer again.
    _state.pitcherPanelTask = Timer(kPitcherPanelDelay, [this] {
        // Whatever the camera shows: a panel still in when the batting view comes back would stay in.
        if (FocusStatus() == framework::GFContextFocusStatus::eFocused) {
            Hud().SetCurrentPitcherInformationsVisibility(false);
        }
    });
}

void HUDComponent::DisplayCallout() {
    // The panel gives way to the callout, and its timer goes with it, as there is nothing left for
    // it to hide.
    Hud().SetCurrentPitcherInformationsVisibility(false);
    _state.pitcherPanelTask.reset();
    Hud().UpdatePitcherCalloutInformation();
    const engine::Ref<Fielder> pitcher = Match().GetFielder(eDefensePosition::ke_Pitcher);
    // The callout needs a pitcher who holds the ball. An observer is let through without that
    // test.
    if (!pitcher || !(pitcher->HasBall() || Match().IsNetworkObserver())) {
        return;
    }
    Hud().UpdateRunnersCalloutInformation();
    // The callout is placed first and hidden by the second task, but only while focused. Each new
    // callout replaces the sequence and so restarts its time.
    _state.pitcherCalloutTask = std::make_shared<framework::TaskSequence>(framework::TaskList{
        std::make_shared<framework::TimedDelegateTask>(kPitcherCalloutDelay, [] { Hud().SetPitcherCalloutPosition(); }),
        std::make_shared<framework::DelegateTask>([this] {
            if (FocusStatus() == framework::GFContextFocusStatus::eFocused) {
                Hud().SetCurrentPitcherCalloutVisibility(false);
            }
        })});
}

void HUDComponent::OnPlayStarted() {
    WarnOfAutomaticPitches();
    // Taken once, so later plays of the same half inning do not introduce the pitcher again.
    if (std::exchange(_state.newHalfInningOnLastPlayReset, false)) {
        IntroducePitcher();
    }
    if (!Match().IsHomeRunSequencePlaying()) {
        Hud().CheckPitcherStamina();
    }
    DisplayCallout();
}

void HUDComponent::OnPitchStarted() {
    Hud().SetCurrentPitcherCalloutVisibility(false);
    // The second argument takes the card straight out, so that it is not still sliding away over
    // the pitch.
    Hud().SetCurrentPitcherInformationsVisibility(false, true);
    if (_state.onlineGameEventIsDisplayed && Setup().GameMode() == eGameMode::Ranked) {
        HideOnlineBanner();
        // Without this, a loss of focus noted earlier would bring the banner back on the next
        // Focus.
        _state.needToResetOnlineGameEventTimer = false;
    }
}

void HUDComponent::OnHalfInningOver() {
    // While this is set, OnBallCaught leaves the minimap controls alone. OnHalfInningChanged
    // clears it.
    _state.inningHasEnded = true;
    _state.recentStrikeout = false;
    Hud().SetMiniMapVisibility(false);
    SetRightSideCameraVisibility(false);
    SetLeftSideCameraVisibility(false);
}

void HUDComponent::OnHalfInningChanged() {
    _state.inningHasEnded = false;
    ShowInningAndOuts();
}

void HUDComponent::OnPauseChanged(bool pause, bool comeFromPauseMenu) {
    // Pausing itself needs no work here; the rest runs on resuming, and only for a match under
    // way.
    if (pause || !Match().IsUnderWay()) {
        return;
    }
    // Has to come before the pitcher's panel is shown, because DisplayCallout hides that panel.
    DisplayCallout();
    if (std::exchange(_state.showPitcherInfoAfterPause, false)) {
        Hud().SetCurrentPitcherInformationsVisibility(true);
    }
    SetCurrentBatterInformations();
    // The play reset that follows builds the pitcher's card in any case, after whatever the reset still changes.
    if (!Match().IsPlayResetFollowingPause()) {
        SetCurrentPitcherInformations();
    }
    // The batter's card belongs to the batting view, so resuming in the middle of a play keeps it
    // hidden.
    Hud().SetCurrentBatterInformationsVisibility(CameraShows(CameraMode::Bat));
}

void HUDComponent::OnPitcherSubstitution(bool forcedSubstitution, bool dueToInjury) {
    SetCurrentPitcherInformations();
    // A reliever brought in behind a menu is introduced once the match goes on.
    if (SimulationManager::Instance()->IsPaused()) {
        _state.showPitcherInfoAfterPause = true;
    } else {
        Hud().SetCurrentPitcherInformationsVisibility(true);
    }
    StartPitcherPanelTimer();
    Hud().ResetPitcherStaminaWarningIcon();
}

void HUDComponent::OnUICallback(UIEventID eventId, const std::any& obj) {
    if (eventId == UIEventID::eLeavePostGameScoreboard) {
        Match().DispatchGameFinished();
    } else if (eventId == UIEventID::ePitcherCalloutDisplayNoBaserunners) {
        Hud().SetCurrentPitcherInformationsVisibility(false);
        _state.pitcherPanelTask.reset();
    } else if (eventId == UIEventID::ePitcherPanelDisplay) {
        // This event must carry a Device, or std::any_cast throws std::bad_any_cast.
        const auto device = std::any_cast<Device>(obj);
        SetCurrentPitcherInformations();
        // The data is refreshed in any case, but the panel comes in only in the batting view and
        // only for a device that plays one of the two sides.
        if (CameraShows(CameraMode::Bat) &&
            (device == DeviceOfSide(TeamSide::Home) || device == DeviceOfSide(TeamSide::Away))) {
            IntroducePitcher();
        }
    }
}

void HUDComponent::OnPlayHomeRunSequence() {
    // The peer's figures of this home run come after this; any still kept are those of a show left unfinished.
    HomeRunSequenceView::ForgetReceivedHRStats();
    // The cutscene state is switched on before the popup is requested. OnPlayReset and the switch
    // to the scoreboard camera switch it off again.
    Hud().EnableHudCutscene(true);
    ContextSystem().GetContextMgr<PopupFlowContextMgr>().RequestContextTransition(
        PopupFlowContextMgr::ContextUid::eHomeRunSequencePopupContext, {}, MainUserDevice());
}

void HUDComponent::OnCameraModeChanged(CameraMode mode) {
    using enum CameraMode;
    HUDView& hud = Hud();
    // Set before anything else here, as the callouts, the minimap and Run depend on it. A steal
    // attempt follows the play as well but does not count as tracking the bases.
    _state.basesVisibilityTracking = mode == Fielding || mode == CurrentFielder;
    if (_state.basesVisibilityTracking || mode == Scoreboard || mode == NoDoubter) {
        hud.HideAllCallouts();
    }
    const bool followsPlay = mode == Fielding || mode == OnGoingStealAttempt;
    const bool showsNoPlay = mode == PostHomerunMovie || mode == HomeRunSequence || mode == Scoreboard;
    // Both groups take the player cards away; they differ in the off-screen tracker, which runs
    // while the play is followed and is off for modes that show none.
    if (followsPlay || showsNoPlay) {
        hud.SetCurrentBatterInformationsVisibility(false);
        hud.SetCurrentPitcherInformationsVisibility(false, true);
        hud.ToggleOffScreenCameraTracker(followsPlay);
    }
    if (followsPlay) {
        _state.recentStrikeout = false;
        hud.SetScorePanelState(eScorePanelState::Default);
        // Hands over the fielder that OnFocusedFielderChanged put aside while the camera was
        // elsewhere, and empties the slot so that a later switch does not focus an old one.
        if (Player* waiting = std::exchange(_state.currentFocusFielder, nullptr)) {
            hud.SetFocusedFielder(waiting);
        }
        hud.SetMinimapMobileInputVisibility(true, mode != Fielding, false, false);
    } else if (showsNoPlay) {
        hud.HideAllControls();
        hud.SetScorePanelVisibility(false);
    } else if (mode == Bat && !Match().IsHomeRunSequencePlaying()) {
        hud.SetCurrentBatterInformationsVisibility(true);
        hud.SetScorePanelVisibility(true);
        hud.ToggleOffScreenCameraTracker(false);
    }
    // Scoreboard has already gone through the branch above. The hiding is done again because it
    // has to hold after the cutscene state is switched off.
    if (mode == Scoreboard) {
        hud.EnableHudCutscene(false);
        hud.SetCurrentBatterInformationsVisibility(false);
        // Straight out: the card's gentler exit brings it back from hidden, over the scoreboard.
        hud.SetCurrentPitcherInformationsVisibility(false, true);
        hud.SetScorePanelVisibility(false);
    }
    if (mode == Bat || mode == IntroCutScene) {
        UpdateFieldingMode(false);
    }
    hud.SetScoreBoardVisibility(mode == Scoreboard);
    // In the two modes named here the minimap stays as it was, shown or hidden, so a throw does
    // not make it flicker.
    if (!_state.basesVisibilityTracking && mode != CameraMode::Vozazezi && mode != Overthrow) {
        hud.SetMiniMapVisibility(false);
    }
}

void HUDComponent::OnSideCameraChange(bool first, bool third) {
    // Sides follow the field as seen from home plate: third base is on the left and first base on
    // the right.
    Hud().SetLeftSideCameraVisibility(third);
    Hud().SetRightSideCameraVisibility(first);
}

void HUDComponent::UpdateFieldingMode(bool fieldingModeEnabled) {
    const bool isFielding = fieldingModeEnabled || CameraShows(CameraMode::IntroCutScene);
    // The debug switch wins over both fielding mode and an empty base. Otherwise a side picture
    // needs a runner on its base and no fielding under way, with the intro cutscene counted as
    // fielding.
    SetRightSideCameraVisibility(firstBaseCameraAlwaysVisible ||
                                 (!isFielding && Match().IsRunnerAtLocation(eBaseType::ke_FirstBase)));
    SetLeftSideCameraVisibility(thirdBaseCameraAlwaysVisible ||
                                (!isFielding && Match().IsRunnerAtLocation(eBaseType::ke_ThirdBase)));
}

void HUDComponent::SetRightSideCameraVisibility(bool isVisible) {
    // The graphics quality has the last word, even over the debug switch. This sets the camera
    // itself; the HUD's picture is switched in OnSideCameraChange.
    CameraManager::Instance()->SetSideCameraActive(eThrowLocation::ke_FirstBase,
                                                   isVisible && GraphicsQuality::ShouldDisplayFirstOrThirdCamera());
}

void HUDComponent::SetLeftSideCameraVisibility(bool isVisible) {
    CameraManager::Instance()->SetSideCameraActive(eThrowLocation::ke_ThirdBase,
                                                   isVisible && GraphicsQuality::ShouldDisplayFirstOrThirdCamera());
}

void HUDComponent::OnFocusedFielderChanged(Fielder* fielder) {
    // A computer defense needs no marker, because nobody is steering the fielder.
    if (fielder == nullptr || Setup().GetDefenseDevice() == Device::Ai) {
        return;
    }
    if (CameraShows(CameraMode::Fielding)) {
        Hud().SetFocusedFielder(fielder);
    } else {
        // Outside the Fielding camera the latest fielder is remembered, replacing an earlier one,
        // until the camera follows the play or OnPlayReset forgets it.
        _state.currentFocusFielder = fielder;
    }
}

void HUDComponent::OnBallThrown(eThrowLocation throwLocation, eThrowType throwType) {
    Hud().SetMinimapMobileInputVisibility(true, true, false, false);
}

void HUDComponent::OnBallCaught(Fielder* ballCatcher) {
    Hud().SetFocusedFielder(ballCatcher);
    if (_state.inningHasEnded || !_state.basesVisibilityTracking) {
        return;
    }
    // A cutoff throw is offered only for a catch by someone other than an infielder, with a cutoff
    // fielder in place and the catcher not under AI control.
    const bool cutoffAvailable =
        !ballCatcher->IsInfielder() && Match().IsThereACutoffFielder() && !ballCatcher->FielderController()->AiMode();
    Hud().SetMinimapMobileInputVisibility(true, true, cutoffAvailable, false);
}

void HUDComponent::OnOverthrow(eThrowLocation throwLocation, engine::Vec3 ballVelocity) {
    if (_state.basesVisibilityTracking) {
        // The last flag is raised after an overthrow only while the camera tracks the bases.
        Hud().SetMinimapMobileInputVisibility(true, true, false, true);
    }
}

void HUDComponent::OnFielderIsCutoff(Fielder* fielder) {
    // With the ball in flight or in nobody's hands, the controls stay as they are. Otherwise
    // exactly one of the last two flags is set: the first of them with a cutoff fielder, the
    // second without.
    if (!Match().Vozazezi()->IsThrown() && Match().Vozazezi()->Owner()) {
        Hud().SetMinimapMobileInputVisibility(true, true, fielder != nullptr, fielder == nullptr);
    }
}

void HUDComponent::OnPickOffIntent(eThrowLocation loc) {
    Hud().SetCurrentPitcherCalloutVisibility(false);
}

bool HUDComponent::AllBasesVisible() {
    const engine::Camera& camera = *CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main);
    const engine::Rect picture = camera.PixelRect();
    // The margin comes off each edge, so width and height shrink by twice its size. A margin of 10
    // on a picture 1920 wide leaves 10 to 1910, and a base right at the border does not count as
    // visible.
    const engine::Rect inside{picture.x + kBaseDeltaPosition, picture.y + kBaseDeltaPosition,
                              picture.width - 2.0f * kBaseDeltaPosition, picture.height - 2.0f * kBaseDeltaPosition};
    return std::ranges::all_of(Match().Bases(), [&](const engine::Ref<Base>& base) {
        const engine::Vec3 onScreen = camera.WorldToScreenPoint(base->GetNode().Position());
        // A base behind the camera projects into the picture too, mirrored.
        return onScreen.z > camera.nearClip && inside.Contains(engine::Vec2(onScreen));
    });
}

void HUDComponent::ToggleFirstBaseCamera() {
    firstBaseCameraAlwaysVisible = !firstBaseCameraAlwaysVisible;
    // Applied with the match's present mode, so the switch takes effect at once and not at the
    // next play.
    UpdateFieldingMode(Match().FieldingMode());
}

void HUDComponent::ToggleThirdBaseCamera() {
    thirdBaseCameraAlwaysVisible = !thirdBaseCameraAlwaysVisible;
    UpdateFieldingMode(Match().FieldingMode());
}

void HUDComponent::HideHUD() {
    Hud().SetHudVisibility(false);
}

void HUDComponent::ShowHUD() {
    Hud().SetHudVisibility(true);
}

void HUDComponent::SetHudScoreBoardVisibility(bool isVisible) {
    Hud().SetScoreBoardVisibility(isVisible);
}

void HUDComponent::InitCurrentBatterPanel() {
    // Only hides the panel. SetCurrentBatterInformations fills it afterwards, and bringing it back
    // is left to callers such as OnPlayReset.
    Hud().SetCurrentBatterInformationsVisibility(false);
}

}  // namespace game
