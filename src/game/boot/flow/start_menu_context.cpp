/*
 * Runs the title screen, from signing in to the way onward. Enter starts a session and a loading
 * routine; Run shows the start prompt once both the session and the view are ready, then counts
 * quiet time towards a demo match. Pressing start binds the main user and reads the saved matches,
 * which ends in ContinueGame or in GoToNextMenu. An online invitation can delay that last step:
 * the next context waits in _storedNextContext until a popup's feedback releases it or a
 * connection takes over.
 */
#include "game/boot/flow/start_menu_context.h"

#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/ui/text/text_table.h"
#include "framework/context/gf_context_system.h"
#include "framework/core/log.h"
#include "game/boot/flow/idle_context.h"
#include "game/boot/flow/session_context.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/core.h"
#include "game/save/autosave_game_type.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/season/competition_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/overlay/loading_icon_operation_ids.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/main_menu/tile_main_menu_ui_controller.h"
#include "game/ui/screens/start/start_menu_view.h"

namespace game {

namespace {

using LoadingIconOperationIDs::START_MENU_COMPONENT_LOADING_ICON_TASK_ID_GAME_IN_PROGRESS;
using LoadingIconOperationIDs::START_MENU_COMPONENT_LOADING_ICON_TASK_ID_NEXT_MENU;

constexpr int kLeastAgeForInvitations = 6;

const auto kStartMenuEntry =
    GameFlowContextEntry::Of<StartMenuContext>(eGameFlowContext::eStartMenuContext, UIScreenID::eStartMenu);

// Modes other than the two named, None included, get the exhibition record.
std::shared_ptr<AutosaveGameType> AutosaveRecordOf(const GameProgress& progress, eGameMode mode) {
    switch (mode) {
        case eGameMode::Franchise:
            return progress.Franchise();
        case eGameMode::Postseason:
            return progress.StandalonePostseason();
        default:
            return progress.Exhibition();
    }
}

/// A franchise or postseason begun anew, or given up, leaves the file of its last unfinished match behind; that match
/// belongs to no competition any more and cannot be continued.
bool HasCompetitionFor(const GameProgress& progress, eGameMode mode) {
    switch (mode) {
        case eGameMode::Franchise:
            return progress.Franchise()->Initialized();
        case eGameMode::Postseason:
            return progress.StandalonePostseason()->Initialized();
        default:
            return true;
    }
}

}  // namespace

StartMenuContext::StartMenuContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                   UIScreenID uiScreenId)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<StartMenuComponent>().OnStartSelected.Add(this, &StartMenuContext::OnStartSelected);
}

void StartMenuContext::OnStartSelected(bool started) {
    // False comes from LoadStartupData and changes nothing here; true comes from OnUICallback,
    // once start has been pressed.
    if (started) {
        ContextSystem().GetContextMgr<IdleContextMgr>().RequestContextEnd();
    }
}

StartMenuComponent::StartMenuComponent()
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered) {}

framework::GFAsyncTaskPtr StartMenuComponent::Enter(std::uint32_t actionTaskUid) {
    _startButtonDisplayed = false;
    _quietSeconds = 0.0f;
    // Back from a demo match, whichever way it ended: input is the title's own again.
    ContextSystem().GetContextMgr<IdleContextMgr>().RequestContextEnd();
    // Demo exempts a match from InGameComponent's check for a ready session, so the mode must not
    // outlast the demo.
    if (GameSetup::Current().GameMode() == eGameMode::Demo) {
        GameSetup::Current().SetGameMode(eGameMode::None);
    }
    // Cleared before the routine starts: a true left from an earlier visit could satisfy the wait
    // below before the data is loaded.
    _isStartupDataLoaded = false;
    GlobalData::Instance()->GamePhase = eGamePhase::IN_MENUS;
    // A season left for the start screen leaves no clubs of its own to the demo or the profile read next.
    SimulationDataManager::Instance()->DropSeasonTeamList();
    // Comes before the routine, which waits for the session to be ready.
    StartSession();
    // The routine belongs to this component, and its callbacks capture it; Leave stops it.
    engine::StartRoutine(
        *this,
        LoadData([this] { LoadStartupData(); }, [this] { return _isStartupDataLoaded && Session::Current().IsReady(); },
                 engine::Bind(UIScreenFactory::StartMenuViewInstance(), &StartMenuView::LoadDataCallback)));
    return MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
}

void StartMenuComponent::StartSession() {
    Session& session = Session::Current();
    // A session still ready from an earlier visit is reset first, so that the title starts with a
    // new sign-in.
    if (session.IsReady()) {
        session.Reset();
    }
    _mainDevice = Device::LocalPadDevice1;
    session.SetStartingDevice(_mainDevice);
    // The device travels as user data; SessionComponent::Enter reads it back and retrieves the
    // profiles for it.
    ContextSystem().GetContextMgr<SessionContextMgr>().RequestContextTransition(
        SessionContextMgr::ContextUid::eSessionContext, {}, _mainDevice);
}

void StartMenuComponent::LoadStartupData() {
    const User* user = Session::Current().MainUser();
    PlayerDataManager::Instance()->SetDataSource(eDataSource::Default);
    // With no main user, or one without options, the original roster is used.
    PlayerDataManager::Instance()->SetRosterType(user != nullptr && user->Options() ? user->Options()->RosterType()
                                                                                    : eRosterType::Original);
    OnStartSelected.Raise(false);
    // eNoContext means that nothing is held; the popup and connection handlers test for it.
    _storedNextContext = eGameFlowContext::eNoContext;
    _subscriptions.Add(static_cast<MenuContext&>(Context()).PopupUserFeedbackComponent().onTransitionCompleted, this,
                       &StartMenuComponent::OnPopupFeedback);
    // The start button is heard only from here on, after the roster has been chosen. Leave drops
    // both handlers.
    _subscriptions.Add(UIScreenFactory::StartMenuViewInstance()->MenuVariables()->OnButtonPressed, this,
                       &StartMenuComponent::OnUICallback);
    _isStartupDataLoaded = true;
}

void StartMenuComponent::Run(float deltaTime) {
    MultiplayerManagerCallbackListenerComponent::Run(deltaTime);
    const StartMenuView* view = UIScreenFactory::StartMenuViewInstance();
    // Passes once for each showing of the prompt. SignInMainDevice clears the flag to have it
    // shown again after a failed load.
    if (!_startButtonDisplayed && Session::Current().IsReady() && view->IsAnimationComplete) {
        _startButtonDisplayed = true;
        // Until start is pressed, any controller may be the main one.
        App::M().Device().SetPrimary(Device::Invalid);
        view->MenuVariables()->HandleLoadDataComplete();
    }
    WatchForIdleness();
}

void StartMenuComponent::WatchForIdleness() {
    StartMenuVariables* title = UIScreenFactory::StartMenuViewInstance()->MenuVariables();
    // Any key, a hidden prompt or a title that is no longer waiting starts the count over. With a
    // limit of 30 seconds, a key after 29 means another full 30.
    if (!_startButtonDisplayed || !title->IsWaitingForStart() || InputManagerAbstractionLayer::Instance()->anyKey()) {
        _quietSeconds = 0.0f;
        return;
    }
    // Measured by the real clock and not by the deltaTime given to Run.
    _quietSeconds += engine::Time::RealDelta();
    if (_quietSeconds >= title->_demoAfterIdleSeconds) {
        // Reset before the attempt: if StartDemo gives up, the next try comes after a full quiet
        // period and not on the next Run.
        _quietSeconds = 0.0f;
        StartDemo();
    }
}

void StartMenuComponent::StartDemo() {
    Session& session = Session::Current();
    User* computer = session.FindUser(Device::Ai);
    // Checked before GameSetup is touched, so giving up here leaves the setup as it was.
    if (computer == nullptr) {
        framework::Log::Warning("StartMenuComponent: no computer player for a demo match");
        return;
    }
    engine::RandomStream random(static_cast<std::uint64_t>(engine::FreshSeed()));
    const eTeamExtension::Teams& clubs = eTeamExtension::GetAllNormalTeams();
    const eTeam home = random.Pick(clubs);
    eTeam away = home;
    // Draws again until the clubs differ, so the list must hold at least two different clubs.
    while (away == home) {
        away = random.Pick(clubs);
    }
    const eRosterType rosterType = PlayerDataManager::Instance()->RosterType();

    GameSetup& setup = GameSetup::Current();
    setup.SetGameMode(eGameMode::Demo);
    // The tutorial flag and the stadium override are written explicitly, as GameSetup is shared
    // and may hold values from an earlier match.
    setup.SetIsTutorialMatch(false);
    setup.SetStadiumOverrideTeam(eTeam::None);
    // One computer user plays both sides, in two different player slots.
    setup.SetUser(TeamSide::Home, PlayingUser::Player1, computer->shared_from_this());
    setup.SetUser(TeamSide::Away, PlayingUser::Player2, computer->shared_from_this());
    SetUpClubWithStarter(TeamSide::Home, home, rosterType, 0);
    SetUpClubWithStarter(TeamSide::Away, away, rosterType, 0);
    setup.SetDayTime(random.Chance(0.5f));
    // Without a lineup the mode goes back to None and no transition is requested, so the title
    // stays up.
    if (!setup.InitLineup()) {
        framework::Log::Warning("StartMenuComponent: no lineup for a demo match of {0} at {1}", away, home);
        setup.SetGameMode(eGameMode::None);
        return;
    }
    UIScreenFactory::StartMenuViewInstance()->ContinuingGame = true;
    // The idle context lasts through the demo. Enter ends it on the way back to the title, and so
    // does a press of start.
    ContextSystem().GetContextMgr<IdleContextMgr>().RequestContextTransition(IdleContextMgr::ContextUid::eIdleContext,
                                                                             {}, _mainDevice);
    ContextMgr().RequestContextTransition(eGameFlowContext::eInGameSetupContext, {}, _mainDevice);
}

framework::GFAsyncTaskPtr StartMenuComponent::Leave(std::uint32_t actionTaskUid) {
    // Stopped first, so that a suspended load or sign-in cannot resume and open a popup or request
    // a transition after the screen has been left.
    engine::StopAllRoutines(*this);
    // Run made the primary device invalid while waiting for start; this puts a real one back. It
    // is the first local pad if nobody pressed start.
    App::M().Device().SetPrimary(_mainDevice);
    _subscriptions.Clear();
    return MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
}

void StartMenuComponent::OnUICallback(UIEventID eventId, const std::any& argument) {
    if (eventId != UIEventID::eNavContinue) {
        return;
    }
    // The continue event must carry a Device; any_cast throws on any other type.
    _mainDevice = std::any_cast<Device>(argument);
    Session::Current().SetStartingDevice(_mainDevice);
    // Bound before the sign-in routine starts, because that routine reads the progress of the main
    // user.
    Session::Current().BindMainUser(_mainDevice);
    App::M().Device().SetPrimary(_mainDevice);
    engine::StartRoutine(*this, SignInMainDevice());
    OnStartSelected.Raise(true);
}

engine::Routine StartMenuComponent::SignInMainDevice() {
    // The shared pointer keeps the progress alive while the routine is suspended.
    const std::shared_ptr<GameProgress> progress = Session::Current().MainUser()->GameProgress();
    for (const eGameMode mode : {eGameMode::Franchise, eGameMode::Postseason, eGameMode::Exhibition}) {
        bool isLoaded = false;
        AutosaveRecordOf(*progress, mode)->EnableAutosave();
        // Success is told only by the callback being called. The flag lives in the coroutine's
        // frame, so the captured reference stays valid across the wait.
        co_await progress->LoadInProgressGameAsync(mode, [&isLoaded](AutosaveGameType&) { isLoaded = true; });
        if (!isLoaded) {
            // One failed mode stops the whole sign-in. With the flag cleared, Run shows the prompt
            // again and lets any controller become the main one.
            _startButtonDisplayed = false;
            co_return;
        }
    }
    if (const eGameMode latest = FindLatestGameInProgress(*progress); latest != eGameMode::None) {
        ShowGameInProgressPopup(latest);
    } else {
        TransitionToRosterOrScreenSize();
    }
}

// Picks the newest autosave whose competition still exists. Saves at 10 for exhibition and 30 for
// both franchise and postseason give franchise, since an equal time does not replace the best so
// far. If that franchise is no longer initialized, postseason wins with 30 against 10. None means
// that there is nothing to continue.
eGameMode StartMenuComponent::FindLatestGameInProgress(const GameProgress& progress) {
    std::shared_ptr<AutosaveGameType> best;
    for (const eGameMode mode : {eGameMode::Exhibition, eGameMode::Franchise, eGameMode::Postseason}) {
        const std::shared_ptr<AutosaveGameType> record = AutosaveRecordOf(progress, mode);
        if (record->HasAutoSave() && HasCompetitionFor(progress, mode) &&
            (!best || record->SaveTime() > best->SaveTime())) {
            best = record;
        }
    }
    return best ? best->GameMode() : eGameMode::None;
}

void StartMenuComponent::ShowGameInProgressPopup(eGameMode mode) {
    using enum PopupButtonData::eButtonType;
    const GameProgress& progress = *Session::Current().MainUser()->GameProgress();
    const std::shared_ptr<AutosaveGameType> record = AutosaveRecordOf(progress, mode);
    record->EnableAutosave();
    // Nothing to offer after all: the start must still lead on.
    if (!record->HasAutoSave()) {
        TransitionToRosterOrScreenSize();
        return;
    }
    // Both answers lead on: one to the saved match, with the device that answered, the other to
    // the menus.
    App::V().Popup().Ask(
        engine::Localize("ContinueGameInProgressPopupTitle"), progress.GetGameInfoString(mode),
        {{PositiveAnswer, engine::Localize("ContinueGameInProgressButtonLabel"),
          engine::Bind(this, [this, mode](Device device) { engine::StartRoutine(*this, ContinueGame(mode, device)); })},
         {Cancel, engine::Localize("PromptCancel"),
          engine::Bind(this, [this](Device) { TransitionToRosterOrScreenSize(); })}});
}

engine::Routine StartMenuComponent::ContinueGame(eGameMode mode, Device device) {
    const std::shared_ptr<GameProgress> progress = Session::Current().MainUser()->GameProgress();
    const std::shared_ptr<AutosaveGameType> record = AutosaveRecordOf(*progress, mode);
    // Loaded without a callback this time; the record itself tells, just below, whether a match
    // came back.
    co_await progress->LoadInProgressGameAsync(mode, {});
    if (!record->HasGameInProgress()) {
        TransitionToRosterOrScreenSize();
        co_return;
    }
    GameSetup::Current().SetDoStartupDownloadRosterCheck(false);
    // Set before the check that follows, so a refusal has to put None back before going to the
    // menus.
    GameSetup::Current().SetGameMode(record->GameMode());
    if (!CompetitionSetup::IsNextGameOfItsCompetition(*progress, *record)) {
        framework::Log::Warning("StartMenuComponent: the saved {0} match is no longer its competition's next game",
                                record->GameMode());
        GameSetup::Current().SetGameMode(eGameMode::None);
        TransitionToRosterOrScreenSize();
        co_return;
    }
    UIScreenFactory::StartMenuViewInstance()->ContinuingGame = true;
    // Prepared before the transition is requested, because the setup context starts the
    // initialization task as it is entered.
    record->PrepareGame(true);
    ContextMgr().RequestContextTransition(eGameFlowContext::eInGameSetupContext, {}, device);
}

void StartMenuComponent::TransitionToRosterOrScreenSize() {
    // Team select is asked first, so it wins if both settings are on.
    if (GlobalData::Instance()->CheckConfigSkipToTeamSelect()) {
        GoToNextMenu(eGameFlowContext::eExhibitionModeContext);
    } else if (GlobalData::Instance()->CheckConfigSkipToHomeRunDerby()) {
        GoToNextMenu(eGameFlowContext::eDerbySelectBatterContext);
    } else {
        GoToNextMenu(eGameFlowContext::eRosterCheckContext);
    }
}

void StartMenuComponent::GoToNextMenu(eGameFlowContext next) {
    App::V().IndependentMV()->HideLoadingIcon(START_MENU_COMPONENT_LOADING_ICON_TASK_ID_GAME_IN_PROGRESS);
    MultiplayerManager& multiplayer = MultiplayerManager::Get();
    // The order decides: an invitation from outside the game comes first, then one in process,
    // then one already accepted, and only without any of them does the next menu open at once.
    if (GlobalData::Instance()->HasReceivedOutgameInvite()) {
        FollowOutsideInvitation(next);
    } else if (multiplayer.IsInviteInProcess()) {
        // The exchange below is not reached in this case, so an accepted invitation stays marked
        // for a later call.
        Hold(next);
    } else if (std::exchange(multiplayer.InviteAcceptedOnIIS, false)) {
        // Only remembered: unlike Hold, this shows no loading icon. The flag was consumed by the
        // exchange, so the next call does not come here for the same invitation.
        _storedNextContext = next;
    } else {
        Release(next);
    }
}

void StartMenuComponent::FollowOutsideInvitation(eGameFlowContext next) {
    if (MultiplayerManager::IsConnected()) {
        // Calls the base handler directly, since the override in this class does nothing unless a
        // context is held, and none need be held yet.
        MultiplayerManagerCallbackListenerComponent::GenericOnConnectedToSomeone();
        return;
    }
    // While a join is already being processed, no second one is started; the next menu is just
    // held.
    if (!MultiplayerManager::Get().IsProcessingJoin) {
        // Not signed in or not up to date: the player goes on to the menu as if there were no
        // invitation.
        if (!Core::IsUserSignedIn(_mainDevice, true) || !Core::IsVersionUpdated()) {
            Release(next);
            return;
        }
        if (Core::IsRestrictedByParentalControl(kLeastAgeForInvitations)) {
            // The feedback of this popup reaches OnPopupFeedback, which releases the menu held
            // below.
            DisplayPopUp(ePopupTransition::ParentalControlEnabled, _mainDevice, true);
        } else if (Core::IsMultiplayerAllowed(_mainDevice)) {
            MultiplayerManager::Get().JoinSession();
        }
    }
    Hold(next);
}

// Keeps the next menu back under a loading icon. Release hides the icon with the same id, so the
// two must go on using one id.
void StartMenuComponent::Hold(eGameFlowContext next) {
    _storedNextContext = next;
    App::V().IndependentMV()->ShowLoadingIcon(START_MENU_COMPONENT_LOADING_ICON_TASK_ID_NEXT_MENU,
                                              IndependantMenuView::LoadingIconStatus::LOADING);
}

void StartMenuComponent::Release(eGameFlowContext next) {
    App::V().IndependentMV()->HideLoadingIcon(START_MENU_COMPONENT_LOADING_ICON_TASK_ID_NEXT_MENU);
    ContextMgr().RequestContextTransition(next, {}, _mainDevice);
}

void StartMenuComponent::OnPopupFeedback(ePopupTransition popup, const PopupButtonData*, Device) {
    using enum ePopupTransition;
    // Only these four popups end an invitation; feedback from others is ignored here.
    if (popup != FriendlySessionUnavailableAutoDecline && popup != FriendlyJoinFailed &&
        popup != ParentalControlEnabled && popup != MissingPrivileges) {
        return;
    }
    GlobalData::Instance()->ResetOutgameInviteFlag();
    // For example, with eRosterCheckContext held, closing the parental control popup resets the
    // invitation flag and opens the roster check. With nothing held, the title simply stays.
    if (_storedNextContext != eGameFlowContext::eNoContext) {
        Release(_storedNextContext);
    }
    App::V().IndependentMV()->HideLoadingIcon(START_MENU_COMPONENT_LOADING_ICON_TASK_ID_GAME_IN_PROGRESS);
}

void StartMenuComponent::GenericOnConnectedToSomeone() {
    // A connection made before the player has got past the title has no held context, and is not
    // acted on here.
    if (_storedNextContext != eGameFlowContext::eNoContext) {
        App::V().IndependentMV()->HideLoadingIcon(START_MENU_COMPONENT_LOADING_ICON_TASK_ID_NEXT_MENU);
        MultiplayerManagerCallbackListenerComponent::GenericOnConnectedToSomeone();
    }
}

void StartMenuComponent::GenericOnFailedToConnect(ConnectionError error) {
    // If the error maps to one of the popups listed in OnPopupFeedback, closing it releases the
    // held menu.
    DisplayPopUp(FailedJoinPopup(error), GetDevice(), true);
}

}  // namespace game
