/*
 * Runs the two in-match screens that replace a player, the quick list and the injury notice, as
 * context components whose Enter returns a task that stays open while the screen is up. The shared
 * base creates that task, listens to the view, the popups and the session, and ends the task in
 * Complete; PopContextComponent then goes back, ends the flow or leaves a requested transition
 * alone. A pick or an answer arrives in OnUICallback, is applied by SubstitutePlayer and is
 * followed by Close, whose routine waits before it calls Complete. Run looks for a lost session
 * and, in the derived classes, plays the computer's part. Data is copied from the context in Enter
 * and must be set before InitScreen reads it.
 */
#include "game/ui/screens/substitutions/substitution_contexts.h"

#include <any>
#include <utility>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/time/clocks.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context_mgr.h"
#include "framework/context/gf_context_types.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/boot/records/main_flow.h"
#include "game/camera/camera_manager.h"
#include "game/camera/spline/camera_spline_manager.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/elements/event_data.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/overlay/loading_icon_operation_ids.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/pause/pause_component.h"
#include "game/ui/screens/pause/pause_flow.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/substitutions/injury_notification_view.h"
#include "game/ui/screens/substitutions/player_substitution_data.h"
#include "game/ui/screens/substitutions/player_substitution_view.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"

namespace game {

namespace {

// In real seconds. It spaces out both the return to an offline match and the computer's restart
// after an injury notice.
constexpr float kSubstitutionCloseDelay = 0.5f;
// Applies to a user's notice while CheckConfigAutoFranchise holds; the computer's own notice uses
// kAiAcceptSpeed, 1.5 seconds.
constexpr float kAutomaticAcceptSeconds = 2.0f;

// The match can end during the wait, so its validity is asked after the delay and not before.
engine::Routine ResumeComputerAfterInjury() {
    co_await engine::RealSeconds(kSubstitutionCloseDelay);
    if (BallGameModel::IsValid()) {
        Match().OnAiInjuryNotificationDismissed();
    }
}

}  // namespace

// Runs once the screen's task has ended and picks one of three ways out: nothing, one step back,
// or the end of the flow.
framework::GFAsyncTaskPtr PopContextComponent::Enter(std::uint32_t actionTaskUid) {
    GlobalData::Instance()->SetQuickSubsToPause(false);
    // A final context other than the current one means that a transition has already been
    // requested, as after eGotoFullSubstitutions. A request to go back or to end would compete
    // with it.
    if (ContextMgr().FinalContextUid() != ContextMgr().CurrentContextUid()) {
        return DoneTask();
    }
    // A uid of zero stands for no previous context. Abandon and ResetPreviousContextUid clear it
    // on purpose, to reach the branch that ends the flow.
    if (ContextMgr().PreviousContextUid().Value() != 0) {
        ContextMgr().RequestContextBackTransition({}, {}, Context().UserDataAs<SubstitutionRequest>()->device);
    } else {
        ContextMgr().RequestContextEnd();
    }
    return DoneTask();
}

// The run scope is the entering phase because Enter's task stays unfinished until Complete, so Run
// gets its frames for as long as the screen is up.
SubstitutionScreenComponent::SubstitutionScreenComponent(PlayerSubtitutionType kind)
    : MultiplayerGlobalDataListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntering),
      _substitutionType(kind) {}

// Needs a context that is a MenuContext, since a failed cast to a reference throws, and a view
// that already exists.
UIScreenView& SubstitutionScreenComponent::Screen() const {
    return *dynamic_cast<MenuContext&>(Context()).MenuComponent().View();
}

framework::GFAsyncTaskPtr SubstitutionScreenComponent::Enter(std::uint32_t actionTaskUid) {
    MultiplayerGlobalDataListenerComponent::Enter(actionTaskUid);
    // The context's user data must hold a SubstitutionRequest. The copy serves Run, the callbacks
    // and Leave later on.
    Data = *Context().UserDataAs<SubstitutionRequest>();
    if (Data.ResetPreviousContextUid) {
        ContextMgr().SetPreviousContextUid({});
    }
    // Close and Complete leave this true, so without the reset a second entry would ignore its
    // input.
    _closing = false;
    // Outside the demo, a session that is not ready counts as ended from the start: InitScreen is
    // skipped below and the first Run completes the task.
    _sessionEnded = !Session::Current().IsReady() && Setup().GameMode() != eGameMode::Demo;
    _task = AsyncTaskMgr().CreateMasterTask(GetContextDescription());
    // Only a flag is set here. Run acts on it in a later frame, so the task is not terminated from
    // inside the event.
    _subscriptions.Add(MainFlow::OnForceContextEnd(), this, [this] { _sessionEnded = true; });
    Screen().OnUIScreenViewEvent.Add(this, &SubstitutionScreenComponent::OnUICallback);
    _subscriptions.Add(PopupFeedbackOf(*this).onTransitionCompleted, this,
                       &SubstitutionScreenComponent::OnPopupFeedback);
    PauseFlow::ListenToRankedTimer(*this);
    if (!_sessionEnded) {
        InitScreen();
    }
    // With no previous context the pause begins with this screen, which therefore starts the timer
    // itself. It is not started when the defense's last pitcher has been removed.
    if (ContextMgr().PreviousContextUid().Value() == 0 && !Match().GetDefenseLineup()->LastPitcherRemoved()) {
        PauseFlow::StartRankedTimer(IsObserver());
    }
    return _task;
}

framework::GFAsyncTaskPtr SubstitutionScreenComponent::Leave(std::uint32_t actionTaskUid) {
    MultiplayerGlobalDataListenerComponent::Leave(actionTaskUid);
    // Stopped early, so that a close still waiting for its delay or for the peer cannot move the
    // camera once the screen has gone.
    _closingRoutine.Stop();
    _task = nullptr;
    _subscriptions.Clear();
    PauseFlow::ForgetRankedTimer(*this);
    if (LeaveStopsRankedTimer()) {
        PauseFlow::StopRankedTimer();
    }
    Match().TryUpdateDataForGameInProgress();
    Match().SetIsSubstitutionButtonPressAllowed(true);
    return DoneTask();
}

// A friendly match stops the timer on every leave, a ranked one only when the pause is over or the
// session is lost. For example, a ranked list opened from the pause menu has a previous uid other
// than zero, so with the session ready this returns false and the count goes on.
bool SubstitutionScreenComponent::LeaveStopsRankedTimer() {
    switch (Setup().GameMode()) {
        case eGameMode::Ranked: {
            // The pause menu before or the screen after goes on counting the same pause.
            const bool flowGoesOn =
                ContextMgr().PreviousContextUid().Value() != 0 || ContextMgr().NextContextUid().Value() != 0;
            return !flowGoesOn || !Session::Current().IsReady();
        }
        case eGameMode::Friendly:
            return true;
        default:
            return false;
    }
}

// The lost session is handled first. Complete empties _task, so the roster check below is then
// skipped in the same frame and the screen is not ended twice.
void SubstitutionScreenComponent::Run(float deltaTime) {
    if (_task && _sessionEnded) {
        const LineupCard& fielders = *Match().GetDefenseLineup();
        // The mound is never left empty.
        if (_substitutionType == PlayerSubtitutionType::Pitcher && !fielders.GetCurrentPitcherData() &&
            !fielders.GetAvailablePitchers().empty()) {
            // The first available pitcher steps in. The test above has made sure that the list is
            // not empty, which front() needs.
            SubstitutePlayer(
                PlayerDataManager::Instance()->GetPlayerData(fielders.GetAvailablePitchers().front().PlayerId));
        }
        Complete();
    }
    if (_task && Setup().IsRosterTypeInvalid()) {
        MainFlow::ForceContextEnd();
        GlobalData::Instance()->GamePhase = eGamePhase::LOADING_SCREEN;
        MainFlow::Get()->RequestContextTransition(
            eGameFlowContext::eTileMainMenuContext, {},
            std::vector<std::any>{MainUserDevice(), ePopupTransition::StorageDeviceRemoved});
        // Abandon comes last and clears the previous context, so that PopContextComponent does not
        // bring back a pause screen of the match being left.
        Abandon();
    }
    MultiplayerGlobalDataListenerComponent::Run(deltaTime);
}

void SubstitutionScreenComponent::GenericConnectedToServer() {
    MainFlow::ForceContextEnd();
    MultiplayerGlobalDataListenerComponent::GenericConnectedToServer();
}

// Applies the change to the match and then updates the autosave, so callers need not do so. A
// fielder is placed by Data.BatterPosition, a runner by his base as well. Count is not a kind of
// substitution and returns before the autosave is touched.
void SubstitutionScreenComponent::SubstitutePlayer(const std::shared_ptr<PlayerData>& player) const {
    switch (_substitutionType) {
        case PlayerSubtitutionType::Pitcher:
            Match().ReplacePitcher(player);
            break;
        case PlayerSubtitutionType::Batter:
            Match().ReplaceBatter(player);
            break;
        case PlayerSubtitutionType::Fielder:
            Match().ReplaceFielder(Data.BatterPosition, player);
            break;
        case PlayerSubtitutionType::Runner:
            Match().ReplaceRunner(Data.RunnerBase, Data.BatterPosition, player);
            break;
        case PlayerSubtitutionType::Count:
            return;
    }
    Match().UpdateAutosaveAfterSubstitution();
}

// May be called more than once: the exchange empties _task before TerminateTask runs, so a nested
// or later call finds nothing to end. Setting _closing also stops the derived classes from taking
// input or playing the computer's steps.
void SubstitutionScreenComponent::Complete() {
    _closing = true;
    if (const framework::GFMasterAsyncTaskPtr task = std::exchange(_task, nullptr)) {
        task->TerminateTask(true);
    }
}

// The uid is cleared before the task ends, because PopContextComponent reads it to choose between
// going back and ending the flow.
void SubstitutionScreenComponent::Abandon() {
    ContextMgr().SetPreviousContextUid({});
    Complete();
}

// Only the first call starts the routine, as the exchange returns the former value. A second
// answer during the fade does nothing, and neither does a call after Complete.
void SubstitutionScreenComponent::Close() {
    if (!std::exchange(_closing, true)) {
        PauseFlow::EndPopups();
        _closingRoutine = StartLastingRoutine(CloseRoutine());
    }
}

engine::Routine SubstitutionScreenComponent::CloseRoutine() {
    // Only the quick list knows how to fade; the injury notice is hidden at once.
    if (auto* list = dynamic_cast<PlayerSubstitutionView*>(&Screen())) {
        list->FadeOut();
    } else {
        SetShown(Screen().UIObject(), false);
    }
    const bool returnsToMatch = ContextMgr().PreviousContextUid().Value() == 0;
    // There are three cases: back to the match online waits for the peer, back to the match
    // offline waits half a second, and back to a pause screen does not wait at all.
    if (returnsToMatch && Setup().IsMultiplayer()) {
        co_await PauseFlow::WaitForPeer(LoadingIconOperationIDs::PAUSE_MENU_COMPONENT_LOADING_ICON_TASK_ID);
    } else if (returnsToMatch) {
        co_await engine::RealSeconds(kSubstitutionCloseDelay);
    }
    // The splines are stopped before the mode changes, and both are done before Complete lets the
    // context move on.
    if (CameraSplineManager::IsValid()) {
        CameraSplineManager::Instance()->StopAllSplines();
    }
    CameraManager::Instance()->ChangeMode(CameraMode::Bat, 0.0f, true);
    Complete();
}

// Takes the events that both screens share; the derived classes forward theirs to it. A quit only
// opens the question here, and its answer comes back through OnPopupFeedback. Once the game is
// over a quit is ignored.
void SubstitutionScreenComponent::OnUICallback(UIEventID eventId, const std::any& obj) {
    if (eventId == UIEventID::eNavQuit && !Match().IsGameOver()) {
        PopupFeedbackOf(*this).RunGenericTransition(PauseFlow::QuitPopup(), MainUserDevice());
    } else if (eventId == UIEventID::eForfeitRankedMatch) {
        Match().ForceForfeit(eForfeitType::ExceedPauseTimerLimit, false);
    }
}

// The popups fall into three groups: an opponent's quit just closes this screen, a lost or
// unavailable session leads to the main menu, and the user's own quit counts only when he confirms
// it.
void SubstitutionScreenComponent::OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button,
                                                  Device device) {
    using enum ePopupTransition;
    switch (popup) {
        case RankedSessionQuittedByOpponent:
            Abandon();
            break;
        case RankedSessionDualDisconnected:
        case UserLoseRankedSession:
        case RankedSessionLostByOpponent:
        case FriendlyDualDisconnectionInGame:
        case FriendlySessionUnavailable:
            PauseFlow::StopRankedTimer();
            MainFlow::ForceContextEnd();
            PauseFlow::GoToMainMenu(device);
            break;
        case QuitGame:
        case PauserQuitRankedSession:
            // A popup that ends without a button passes null, and then, as with a refusal, the
            // screen stays as it was.
            if (button != nullptr && button->Type == PopupButtonData::eButtonType::PositiveAnswer) {
                Utils::HasEnteredMainMenuLoadingFlow() = true;
                // The peer is told before the disconnection starts, since the message needs the
                // connection. Only a ranked match whose message was sent disconnects here.
                if (MultiplayerManager::SendRPC("RPC_PlayerSubstitution_OpponentLeft") && PauseFlow::IsRanked()) {
                    StartLastingRoutine(PauseFlow::Disconnect());
                }
                // RankedQuitContext is virtual: the injury notice leads to the ranked mode and the
                // list to the main menu.
                PauseFlow::LeaveMatchFor(
                    PauseFlow::IsRanked() ? RankedQuitContext() : eGameFlowContext::eTileMainMenuContext, device);
                Abandon();
            }
            break;
        default:
            break;
    }
}

// The HUD and the tutorial panel are settled before the base class builds the list.
framework::GFAsyncTaskPtr PlayerSubstitutionComponent::Enter(std::uint32_t actionTaskUid) {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetHudVisibility(false);
    }
    // Over the board between half innings, the panel may teach the pitching change being made.
    _keepsTutorialPanel = _substitutionType == PlayerSubtitutionType::Pitcher && CameraManager::IsValid() &&
                          CameraManager::Instance()->CurrentMode() == CameraMode::Scoreboard;
    // Called with false as well, so a panel left up from the match is taken down for any other
    // substitution.
    if (OnboardingPanel::IsValid()) {
        OnboardingPanel::SetPanelActive(_keepsTutorialPanel);
    }
    return SubstitutionScreenComponent::Enter(actionTaskUid);
}

framework::GFAsyncTaskPtr PlayerSubstitutionComponent::Leave(std::uint32_t actionTaskUid) {
    // The match shows the panel again when the pause ends; a screen of the pause that follows does not show it.
    const bool pauseGoesOn = ContextMgr().PreviousContextUid().Value() != 0 ||
                             ContextMgr().NextContextUid().Value() != 0 || GlobalData::Instance()->QuickSubsToPause();
    // The exchange stands first in the condition, so the flag is reset whatever the other two
    // tests say.
    if (std::exchange(_keepsTutorialPanel, false) && pauseGoesOn && OnboardingPanel::IsValid()) {
        OnboardingPanel::SetPanelActive(false);
    }
    return SubstitutionScreenComponent::Leave(actionTaskUid);
}

// Where no peer has to be met, MeetPeer goes on at once, so CompleteCreation may already have run
// when this returns.
void PlayerSubstitutionComponent::InitScreen() {
    PlayerSubstitutionView* view = UIScreenFactory::PlayerSubstitutionViewInstance();
    view->SetPlayerSelectionMenu(_substitutionType, Data.device,
                                 PlayerSubstitutionData::Candidates(_substitutionType, Data));
    // Online, the list is complete once both peers have built theirs.
    view->MeetPeer(BarrierId::InitializeMenu, [view] { view->CompleteCreation(); });
    App::V().IndependentMV()->onShowForfeitPrompt.Add(view, [view] { view->SetForfeitPromptEnable(true); });
    // The computer's count starts here, which puts its first step a little over 0.7 seconds after
    // the list is set up.
    _lastRunTime = engine::Time::Real();
}

void PlayerSubstitutionComponent::Run(float deltaTime) {
    SubstitutionScreenComponent::Run(deltaTime);
    // Real time is compared, so a stopped game clock does not hold the computer up. With the last
    // step at 10.0, a frame at 10.6 returns here and one at 10.8 moves the highlight. The base Run
    // goes first because it may set _closing.
    if (_closing || Data.device != Device::Ai || engine::Time::Real() - _lastRunTime <= kAutoSelectionSpeed) {
        return;
    }
    _lastRunTime = engine::Time::Real();
    // The computer may want a man whom the list leaves out.
    if (!UIScreenFactory::PlayerSubstitutionViewInstance()->AutoSelectFrame(Data.SuggestedSub->Id())) {
        SubstitutePlayer(Data.SuggestedSub);
        Close();
    }
}

// Once closing has begun nothing more is taken, so a pick cannot be followed by another during the
// fade.
void PlayerSubstitutionComponent::OnUICallback(UIEventID eventId, const std::any& obj) {
    if (_closing) {
        return;
    }
    switch (eventId) {
        case UIEventID::eItemSelection:
            // On the observing side the opponent has made the pick, so the list only closes and no
            // player is put in from here.
            if (!IsObserver()) {
                SubstitutePlayer(EventData::ItemSelectionData::From(obj)->ObjectAs<PlayerSubstitutionData>()->Data);
            }
            Close();
            break;
        case UIEventID::eNavBack:
            Close();
            break;
        // The event carries the refused row's position as an int. Both answers share one callback,
        // so the highlight returns to that row however the question is answered.
        case UIEventID::eInvalidPitcherSubMustFaceBatter: {
            PlayerSubstitutionView* list = UIScreenFactory::PlayerSubstitutionViewInstance();
            const int position = std::any_cast<int>(obj);
            const auto backToTheList = engine::Bind(list, [list, position] { list->ReturnToRefusedRow(position); });
            ShowQuestion(ePopupTransition::FullSubstitutionsMustFaceBatter, Data.device, backToTheList, backToTheList);
            break;
        }
        case UIEventID::eGotoFullSubstitutions:
            UIScreenFactory::PlayerSubstitutionViewInstance()->SkipMultiplayerBarriers();
            // Requested before Complete, so that PopContextComponent finds a transition pending
            // and leaves it alone. Complete is used rather than Close because another screen
            // follows: there is no fade, no wait and no camera change.
            ContextMgr().RequestContextTransition(ePauseFlowContext::eFullSubstitutionsFromQuickSubsContext, {},
                                                  Data.device);
            MultiplayerManager::SendRPC("RPC_PlayerSubstitution_CloseFriendlyOpponentPlayerSubstitutionMenu", true);
            Complete();
            break;
        case UIEventID::eQuickSubsToPause:
            // This flag and the skipped barrier are set before the pause menu opens, so that they
            // are in place when it starts. The menu is opened for the network device, as the
            // opponent drives it.
            GlobalData::Instance()->SetQuickSubsToPause(true);
            PauseComponent::SkipPauseEntryBarrier() = true;
            PauseComponent::OpenPauseMenu(Device::NetworkDevice, false, false);
            Complete();
            break;
        default:
            SubstitutionScreenComponent::OnUICallback(eventId, obj);
            break;
    }
}

void InGameInjuryNotificationComponent::InitScreen() {
    const LineupCard& card = *Match().GetLineup(PlayerSubstitutionData::SideOf(_substitutionType));
    // A pitcher is shown as the starting pitcher whatever his role. For the other kinds the
    // request holds a batting position, which the card turns into a field position.
    const eZarvoTeamPosition position = _substitutionType == PlayerSubtitutionType::Pitcher
                                            ? eZarvoTeamPosition::StartingPitcher
                                            : card.GetZarvoPosForBattingPos(Data.BatterPosition);
    auto& view = dynamic_cast<InGameInjuryNotificationView&>(Screen());
    view.SetPlayerSelectionMenu(Data, card.Team(), position);
    // Online, the notice is complete once both peers have built theirs.
    PauseFlow::MeetPeer(view, BarrierId::InitializeMenu, !PauseFlow::IsShownOnBothPeers(),
                        [notice = &view] { notice->CompleteCreation(); });
    _lastRunTime = engine::Time::Real();
}

void InGameInjuryNotificationComponent::Run(float deltaTime) {
    SubstitutionScreenComponent::Run(deltaTime);
    // The count starts over in each frame of the disconnect popup, so the full wait runs again
    // after it closes.
    if (App::M().Popup().IsControllerDisconnectPopupOpen()) {
        _lastRunTime = engine::Time::Real();
    }
    const float waited = engine::Time::Real() - _lastRunTime;
    // The computer accepts after 1.5 seconds. A user's notice accepts itself after 2.0 seconds,
    // and only while CheckConfigAutoFranchise holds; otherwise it waits for an answer. At 1.8
    // seconds, then, the computer has accepted and the user's notice is still open.
    if (!_closing && (Data.device == Device::Ai
                          ? waited > kAiAcceptSpeed
                          : GlobalData::Instance()->CheckConfigAutoFranchise() && waited > kAutomaticAcceptSeconds)) {
        Accept();
    }
}

framework::GFAsyncTaskPtr InGameInjuryNotificationComponent::Leave(std::uint32_t actionTaskUid) {
    // Tested in Leave rather than in Accept, so the computer resumes however its notice came to an
    // end.
    if (Data.device == Device::Ai) {
        StartLastingRoutine(ResumeComputerAfterInjury());
    }
    return SubstitutionScreenComponent::Leave(actionTaskUid);
}

// Quit and forfeit go to the base class, continue and back are the two answers, and other events
// are logged. eScreenEntered is expected and needs nothing.
void InGameInjuryNotificationComponent::OnUICallback(UIEventID eventId, const std::any& obj) {
    if (_closing) {
        return;
    }
    const bool isAnswer = eventId == UIEventID::eNavContinue || eventId == UIEventID::eNavBack;
    if (eventId == UIEventID::eNavQuit || eventId == UIEventID::eForfeitRankedMatch) {
        SubstitutionScreenComponent::OnUICallback(eventId, obj);
    } else if (!isAnswer) {
        if (eventId != UIEventID::eScreenEntered) {
            framework::Log::Warning("InGameInjury unhandled UIEventID: {0}", engine::EnumName(eventId));
        }
    } else if (IsObserver()) {
        // For an observer both answers just close the notice; the substitution is not made from
        // here.
        Close();
    } else if (eventId == UIEventID::eNavContinue) {
        Accept();
    } else {
        Decline();
    }
}

// Run calls this too, when the wait is over, so the sound is kept to a notice that belongs to the
// main user's device.
void InGameInjuryNotificationComponent::Accept() {
    MultiplayerManager::SendRPC("RPC_InGameInjuryNotificaton_AcceptedSuggestion");
    if (Data.device == MainUserDevice()) {
        UISound::Play(UISound::SoundType::eSelect);
    }
    SubstitutePlayer(Data.SuggestedSub);
    Close();
}

// Hands the choice to a selection screen. Its context is found by adding the kind's number to
// ePitcherSelectContext, so those contexts must stand in the same order as PlayerSubtitutionType:
// a kind numbered 1 gives the context right after ePitcherSelectContext.
void InGameInjuryNotificationComponent::Decline() {
    MultiplayerManager::SendRPC("RPC_InjuryNotification_CloseInjuryNotification", false);
    Match().DispatchOnInjuryQuickSub(
        engine::ToInt(ePauseFlowContext::ePitcherSelectContext) + engine::ToInt(_substitutionType), Data.Injured,
        Data.BatterPosition, Data.RunnerBase);
    // Complete and not Close: the fade, the delay and the camera change belong to a return to
    // play, and here a choice of player comes next.
    Complete();
}

}  // namespace game
