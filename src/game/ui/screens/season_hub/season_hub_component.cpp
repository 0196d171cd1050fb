/*
 * Runs the season hub for a franchise or a stand-alone postseason. Enter binds the view, then
 * chains two waits on the database object: first the roster pictures, then the start-up data,
 * after which the view loads its screen. Run is the per-frame driver: it steps the picture load
 * and opens pending notices one by one from the _show flags, which the load, the view's events and
 * the notices' close handlers set. View events arrive in OnUICallback and popup answers in
 * OnPopupFeedback; both may start a simulation, of which one at a time is allowed. Code that
 * outlives the hub reaches it through CurrentHub or the screen factory.
 */
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/popups/rate_my_app_popup.h"
#include "game/ui/screens/season_hub/hub_progress.h"
#include "game/ui/screens/season_hub/season_hub_menu_ui_controller.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"

#include <fmt/format.h>

#include "engine/core/lifetime/routine.h"
#include "framework/context/gf_context_mgr.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/data/i_season.h"
#include "game/data/player_data_manager.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/complete_roster_queries.h"
#include "game/data/roster/roster_utils.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/bundle_utils.h"
#include "game/platform/downloads/roster_bundle_tasks.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_game_injury_utilities.h"
#include "game/season/simulation/simulation_utilities.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/in_game_ad_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/notices/injury_notices.h"
#include "game/ui/screens/season_hub/season_hub_view.h"

namespace game {

namespace {

// Both contexts open the same screen with the same context class; a new franchise differs only in
// the context id it is entered under.
const auto kSeasonHubEntries = std::array{
    GameFlowContextEntry::Of<SeasonHubContext>(eGameFlowContext::eSeasonHubContext, UIScreenID::eSeasonHub,
                                               eGameFlowContext::eSeasonHubContext),
    GameFlowContextEntry::Of<SeasonHubContext>(eGameFlowContext::eSeasonHubNewFranchiseContext, UIScreenID::eSeasonHub,
                                               eGameFlowContext::eSeasonHubNewFranchiseContext),
};

constexpr float kHubAutoProceedSeconds = 2.0f;
/// Every game of a season lasts nine innings.
constexpr int kHubGameInnings = 9;
constexpr float kHubNoticeCleanupSeconds = 0.5f;
constexpr float kHubShortPauseSeconds = 0.1f;

/// The one season routine that may run at a time, hosted by the database object so that leaving the hub never stops
/// a simulation half way through a day.
struct SeasonRoutine {
    // Keeps hold of the latest routine; whether it is still going is read from the flag below, not
    // from the handle.
    engine::RoutineHandle handle;
    // Raised and lowered by RunSeasonRoutine alone; everything else only reads it.
    bool running = false;
};

// A function-local static, so the state is built on first use and is shared by all hub instances
// rather than belonging to one.
SeasonRoutine& TheSeasonRoutine() {
    static SeasonRoutine routine;
    return routine;
}

// Wraps a season routine so that the running flag spans its whole body, waits included.
engine::Routine RunSeasonRoutine(engine::Routine routine) {
    TheSeasonRoutine().running = true;
    try {
        co_await std::move(routine);
    } catch (...) {
        // The flag must drop on failure too: left up, it would make StartSeasonRoutine refuse
        // every later simulation. The exception then goes on to whoever awaits the wrapper.
        TheSeasonRoutine().running = false;
        throw;
    }
    TheSeasonRoutine().running = false;
}

/// The files are written beside the frames; the loading icon says "saving" until they are on the disk.
engine::Wait FilesWritten() {
    // The user is looked up afresh at each check, so a user who disappears during the wait ends it
    // instead of being read through a stale pointer.
    return engine::While([] { return HubMainUser() != nullptr && HubMainUser()->IsSavingUserData(); });
}

// Needs a main user, which it does not check for. It only requests the two writes; a caller that
// must have them finished awaits FilesWritten afterwards.
void SaveProgressAndCore() {
    User& user = *HubMainUser();
    user.SaveGameProgressData();
    user.SaveFranchiseCoreData();
}

// For work that must survive the hub's Leave. Such a routine cannot count on _view still being set
// when it comes back from a wait.
engine::RoutineHandle StartOnDatabase(engine::Routine routine) {
    return SimulationDataManager::Instance()->StartRoutine(std::move(routine));
}

// Returns a reference to the pointer, so callers both read it and assign through it. It is null
// while no hub is entered.
SeasonHubComponent*& CurrentHub() {
    static SeasonHubComponent* hub = nullptr;
    return hub;
}

}  // namespace

// Finds the user's club by its index in the active roster; null when there is no roster, no team
// list or no club at that index.
std::shared_ptr<ZarvoTeam> FranchiseUserTeam(const Franchise& franchise) {
    if (!franchise.ActiveRoster || !franchise.ActiveRoster->TeamList()) {
        return nullptr;
    }
    const auto& teams = *franchise.ActiveRoster->TeamList();
    // The cast lets one comparison cover both ends: an index of -1 becomes the largest size_t,
    // fails the test below and gives null, just as 30 does in a list of 30 clubs.
    const auto index = static_cast<std::size_t>(franchise.UserTeam());
    return index < teams.size() ? teams[index] : nullptr;
}

SeasonHubContext::SeasonHubContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                   UIScreenID uiScreenId, eGameFlowContext /*previousContext*/)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId), _hub(AddScreenComponent<SeasonHubComponent>()) {}

// The simulation page's callback captures nothing and goes through the static RedrawHub, so it
// does not depend on this component's view pointer.
SeasonHubComponent::SeasonHubComponent()
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenActive),
      _simulationPage(std::make_unique<SimulationUtilities>([] { RedrawHub(); })),
      _injuryPage(std::make_unique<SimGameInjuryUtilities>()) {}

// Clears the shared pointer only if it still names this hub; a newer hub may have entered already
// and must stay registered.
SeasonHubComponent::~SeasonHubComponent() {
    if (CurrentHub() == this) {
        CurrentHub() = nullptr;
    }
}

SeasonHubComponent* SeasonHubComponent::Current() {
    return CurrentHub();
}

bool SeasonHubComponent::IsSeasonRoutineRunning() {
    return TheSeasonRoutine().running;
}

// Starts the routine unless another is under way. On false the given routine is dropped, not
// queued, so the caller must not expect it to run later.
bool SeasonHubComponent::StartSeasonRoutine(engine::Routine routine) {
    if (IsSeasonRoutineRunning()) {
        framework::Log::Info("SeasonHubComponent: a season routine is running; the press is ignored");
        return false;
    }
    TheSeasonRoutine().handle = StartOnDatabase(RunSeasonRoutine(std::move(routine)));
    return true;
}

// Prefers the view's device and falls back to the primary one, so it also answers after Leave has
// let the view go.
Device SeasonHubComponent::GetDevice() {
    return _view ? _view->PrimaryDevice() : App::M().Device().Primary();
}

bool SeasonHubComponent::IsFranchise() {
    return GameSetup::Current().GameMode() == eGameMode::Franchise;
}

bool SeasonHubComponent::IsStandAlonePostseason() {
    return GameSetup::Current().GameMode() == eGameMode::Postseason;
}

PopupFeedbackComponent* SeasonHubComponent::FeedbackComponent() const {
    return &PopupFeedbackOf(*this);
}

// Called on entry and again each frame, so a view that the factory supplies late, or replaces, is
// picked up and pointed back at this component.
void SeasonHubComponent::FillWorkingReferences() {
    _view = UIScreenFactory::Get<SeasonHubView>(UIScreenID::eSeasonHub);
    if (_view) {
        _view->Component = this;
    }
}

void SeasonHubComponent::GoTo(eGameFlowContext context, Device device) {
    // A routine on the database outlives the hub: once the player has left, or is leaving, for another screen, its end
    // takes him nowhere, least of all into a season screen from outside the season.
    if (ContextMgr().CurrentContext() != &Context() || ContextMgr().PendingContextTransitionCount() > 0) {
        framework::Log::Info("SeasonHubComponent: the hub was left; no move to context {0}", engine::ToInt(context));
        return;
    }
    // Reached only while the hub is the current context with no transition pending, so of two
    // moves asked for in a row the second is dropped once the first is pending.
    ContextMgr().RequestContextTransition(context, {}, device, true);
}

// The flag is lowered even without a view, so that a later ListenAgain can subscribe to whatever
// view is there by then.
void SeasonHubComponent::StopListening() {
    if (_view && _listening) {
        _viewEvents.End(_view->OnUIScreenViewEvent);
    }
    _listening = false;
}

// The flag guards against a second subscription, which would handle each event twice. Without a
// view nothing is subscribed and the flag stays down, so a later call can still do it.
void SeasonHubComponent::ListenAgain() {
    if (_view && !_listening) {
        _viewEvents.Add(_view->OnUIScreenViewEvent, this, &SeasonHubComponent::OnUICallback);
        _listening = true;
    }
}

// Does more than pause: the event receivers are cleared as well, and ResumeMenuInput does not put
// them back. OnUICallback also reads the suspended state and ignores ordinary events while it
// lasts.
void SeasonHubComponent::SuspendMenuInput() const {
    if (_view && _view->MenuVariables() != nullptr) {
        UIElementInput& input = _view->MenuVariables()->Input();
        input.ClearEventReceivers();
        input.Suspend();
    }
}

void SeasonHubComponent::ResumeMenuInput() const {
    if (_view && _view->MenuVariables() != nullptr) {
        _view->MenuVariables()->Input().Resume();
    }
}

framework::GFAsyncTaskPtr SeasonHubComponent::Enter(std::uint32_t actionTaskUid) {
    // The last match's board pictures are let go as on the main menu; the next match loads its park's afresh.
    App::M().InGameAd().UnloadAds();
    // The hub's notices ask for portraits that no place keeps: each visit starts with none loaded.
    TeamAssets::UnloadPortraits();
    // Registered before any loading starts, so routines that look the hub up find this one.
    CurrentHub() = this;
    // Must come before ListenAgain, which does nothing while _view is null.
    FillWorkingReferences();
    _isStartupDataLoaded = false;
    Utils::HasEnteredMainMenuLoadingFlow() = false;
    ListenAgain();
    _subscriptions.Add(FeedbackComponent()->onTransitionCompleted, this, &SeasonHubComponent::OnPopupFeedback);
    MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    FinishEnter();
    GlobalData::Instance()->GamePhase = eGamePhase::IN_MENUS;
    if (IndependantMenuView* overlay = App::V().IndependentMV()) {
        overlay->ForceHideLoadingIcon();
    }
    return DoneTask();
}

// Sets up the data source for the mode and starts the loading, which goes on after this returns;
// Enter therefore completes before the hub's data is ready.
void SeasonHubComponent::FinishEnter() {
    User& user = *HubMainUser();
    PlayerDataManager::Instance()->SetRosterType(user.Options()->RosterType());
    PlayerDataManager::Instance()->SetDataSource(IsStandAlonePostseason() ? eDataSource::StandalonePostseason
                                                                          : eDataSource::Franchise);
    // While the season data is still to be created there are no games to mend; LoadStartupData
    // creates them later in the entry.
    if (IsFranchise() && !GlobalData::Instance()->ShouldCreateSeasonData()) {
        HubProgress()->Franchise()->FixupMissingSeasonGames();
    }

    // The hub's state and its panels show a saved match only while it is still the one to play.
    HubHasMatchToResume();
    // First the pictures of the next game's clubs, then the start-up data; a load that fails ends the wait as well.
    // A wait left over from an earlier entry ends without going on.
    const int entry = ++_entries;
    // The three functions start the load, tell when the wait is over and go on from there. Any
    // status but Running ends the wait, so a failed picture load does not hold the hub back.
    StartOnDatabase(LoadData(
        [this] { LoadRosterPictures(); },
        [this, entry] { return entry != _entries || _trackedBundleLoadStatus != framework::Task::Status::Running; },
        [this, entry] {
            // Entering as number 1 and leaving raises _entries to 2, so the wait with entry 1 ends
            // at its next check and returns here. Without this test it would load start-up data
            // for a hub that has been left.
            if (entry != _entries) {
                return;
            }
            framework::Log::Info("SeasonHubComponent.FinishEnter() LoadStartupData");
            // The second wait starts only now because LoadStartupData prepares the game from the
            // screen state that LoadRosterPictures has worked out.
            StartOnDatabase(LoadData([this] { LoadStartupData(); },
                                     [this] {
                                         const User* main = HubMainUser();
                                         // Three things must hold together: the data is loaded, no
                                         // save is being written, and a new franchise has been
                                         // simulated up to the user's first game. Only then does
                                         // the screen load.
                                         return _isStartupDataLoaded && main != nullptr && !main->IsSavingUserData() &&
                                                _finishedSimToFirstUserGame;
                                     },
                                     [this] {
                                         if (_view) {
                                             _view->LoadScreen();
                                         }
                                     }));
        }));

    // With the automatic franchise setting on, the hub presses its own Next button after a pause.
    if (GlobalData::Instance()->CheckConfigAutoFranchise(false)) {
        _bypass =
            engine::StartRoutine(*GlobalData::Instance(), [](engine::Ref<SeasonHubComponent> hub) -> engine::Routine {
                co_await engine::Seconds(kHubAutoProceedSeconds);
                // The hub, its view or its menu may have gone during the pause, so each is tested
                // again before the press.
                if (hub && hub->View() != nullptr && hub->View()->MenuVariables() != nullptr) {
                    hub->View()->MenuVariables()->OnPressedButton(eElementID::FranchiseHubMenu_Next);
                }
            }(this));
    }
}

// Starts the picture load for the two clubs of the next game, or reports success at once when
// there is nothing to load. Run then steps the task and copies its status.
void SeasonHubComponent::LoadRosterPictures() {
    _trackedBundleLoadStatus = framework::Task::Status::Running;
    if (_view) {
        // Brings ScreenState up to date first; the test below reads it to learn whether there is a
        // game at all.
        _view->DetermineScreenState();
    }
    // Only a downloaded roster brings pictures of its own; the shipped clubs' pictures are always there.
    const std::shared_ptr<ISeason> season = HubProgress()->ActiveSeason();
    if (!_view || !SeasonStateExt::HasValidGame(_view->ScreenState) || !season ||
        !RosterUtils::HasDownloadableRoster()) {
        // Counts as finished, so the wait in FinishEnter goes straight on to the start-up data.
        _trackedBundleLoadStatus = framework::Task::Status::Succeeded;
        return;
    }
    framework::Log::Info("SeasonHubComponent.FinishEnter() roster bundles...");
    _rosterBundleLoadingTask =
        std::make_shared<RosterBundleLoadTask>(BundleUtils::GetTeamRosterAssetBundle(season->HomeTeam()));
    _rosterBundleLoadingTask->AddBundle(BundleUtils::GetTeamRosterAssetBundle(season->AwayTeam()));
}

// Creates the season or postseason if one is due, loads the roster and prepares the next game. The
// order matters: the roster has to be in place before PrepareGame and the notice checks read the
// season.
void SeasonHubComponent::LoadStartupData() {
    // True unless a new franchise has to be simulated first; the branch below lowers it, and the
    // wait in FinishEnter holds the screen back until it is true again.
    _finishedSimToFirstUserGame = true;
    const std::shared_ptr<GameProgress> progress = HubProgress();
    GlobalData& global = *GlobalData::Instance();
    // The replacement stands before the last test, so it is carried out for a new season too; only
    // the save is skipped then.
    if (IsFranchise() && progress->Franchise()->ReplaceOverwrittenPlayers() && !global.ShouldCreateSeasonData()) {
        HubMainUser()->SaveFranchiseSeasonalData();
    }
    _isNewFranchise = false;
    if (IsFranchise() && global.ShouldCreateSeasonData()) {
        _isNewFranchise = true;
        _finishedSimToFirstUserGame = false;
        // Dropped before the simulation starts, so that a match left from before cannot be offered
        // for resuming in the new season.
        progress->Franchise()->DiscardUnfinishedMatch();
        StartSeasonRoutine(SimToFirstGame(progress->Franchise(), false));
    } else if (IsStandAlonePostseason() && global.ShouldCreatePostSeasonData()) {
        const auto postseason = progress->StandalonePostseason();
        postseason->GameHasStarted = true;
        postseason->DiscardUnfinishedMatch();
        HubMainUser()->SaveGameProgressData();
        HubMainUser()->SavePostseasonData();
        // Lowered once the creation has been handled, so that coming back to the hub does not
        // start the postseason over.
        global.SetShouldCreatePostSeasonData(false);
    }
    LoadSavedRoster();

    if (!_view) {
        framework::Log::Info("SeasonHubComponent.LoadStartupData() - deferring due to null View");
        return;
    }
    // A fresh game is set up in these two states only. In a mid-game state the choice between
    // resuming and restarting is left to the player's answer in OnPopupFeedback.
    if (_view->ScreenState == eSeasonState::InSeason || _view->ScreenState == eSeasonState::InPostSeason) {
        PrepareGame(false);
    }
    _isStartupDataLoaded = true;
    // Loaded again, the hub keeps one page of each.
    for (debug::DebuggableComponent* page : {static_cast<debug::DebuggableComponent*>(_simulationPage.get()),
                                             static_cast<debug::DebuggableComponent*>(_injuryPage.get())}) {
        page->DestroyDebugMenu();
        page->CreateDebugMenu();
    }

    if (IsFranchise()) {
        Franchise& franchise = *progress->Franchise();
        // A new franchise needs no word about new rosters, so the mark is cleared and saved at
        // once. An existing one raises a flag that ShowNewRostersPopup uses up, and its mark is
        // cleared when that popup is answered.
        if (franchise.HasDownloadedNewRoster && !franchise.CurrentSeason()->Completed()) {
            if (_isNewFranchise) {
                franchise.HasDownloadedNewRoster = false;
                SaveProgressAndCore();
            } else {
                _showNewRostersPopup = true;
            }
        }
    }
    InitNewlyRetired();
}

void SeasonHubComponent::LoadSavedRoster() {
    framework::Log::Info("SeasonHubComponent.LoadSavedRoster()");
    if (IsFranchise()) {
        FranchiseYear::Resume();
    } else {
        HubProgress()->StandalonePostseason()->LoadSavedRoster(false);
    }
}

void SeasonHubComponent::InitNewlyRetired() {
    if (IsFranchise()) {
        _showNewlyRetired = !HubProgress()->Franchise()->GetNewlyRetiredList().empty();
    }
}

// Undoes Enter. Whatever needs the view, such as unsubscribing and suspending the input, must run
// before _view is cleared. Routines on the database go on running.
framework::GFAsyncTaskPtr SeasonHubComponent::Leave(std::uint32_t actionTaskUid) {
    // Otherwise the automatic press could still come after the hub has been left.
    _bypass.Stop();
    _simulationPage->DestroyDebugMenu();
    _injuryPage->DestroyDebugMenu();
    _rateMyApp = nullptr;
    StopListening();
    _subscriptions.Clear();
    // The pictures still loading are let go, and the wait for them ends with the entry.
    _rosterBundleLoadingTask = nullptr;
    // Makes the entry number held by waiting loads out of date, which is how they learn to stop.
    ++_entries;
    MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    SuspendMenuInput();
    if (_view) {
        // Cuts the view's way back to this component, which no longer serves it.
        _view->Component = nullptr;
    }
    _view = nullptr;
    if (CurrentHub() == this) {
        CurrentHub() = nullptr;
    }
    return DoneTask();
}

// One frame of the hub: the view is found again first, then the picture load moves on, then at
// most one notice opens, and the view updates last.
void SeasonHubComponent::Run(float deltaTime) {
    FillWorkingReferences();
    if (_rosterBundleLoadingTask) {
        _trackedBundleLoadStatus = _rosterBundleLoadingTask->Execute(deltaTime);
    }
    // The calendar tells the news of its own simulation; the hub waits until it is in front again, and then tells
    // only what is still untold, one notice at a time.
    const auto* menu = _view && _view->MenuVariables() != nullptr
                           ? _view->MenuVariables()->GetComponent<SeasonHubMenuUIController>()
                           : nullptr;
    if (!App::M().Popup().open() && (menu == nullptr || !menu->IsCovered())) {
        // The lists are counted again just before showing, since the calendar may have told the
        // news since the flag was raised; in that case both flags fall and nothing opens.
        if (_showNewlyInjured || _showNewlyHealed) {
            InitNewlyInjured();
        }
        // Injuries come before recoveries, and those before retirements. The flag is lowered
        // before the popup opens, so that one notice is not opened again each frame; later notices
        // wait for a frame with no popup open.
        if (_showNewlyInjured) {
            _showNewlyInjured = false;
            ShowNewlyInjuredPopup();
        } else if (_showNewlyHealed) {
            _showNewlyHealed = false;
            ShowNewlyHealedPopup();
        } else if (_showNewlyRetired && !_newlyRetiredShowing) {
            // The second flag marks the notice as still open or being closed, so that
            // InitNewlyRetired raising the first again cannot bring up another on top.
            _showNewlyRetired = false;
            _newlyRetiredShowing = true;
            ShowRetireesNotice();
        }
    }
    if (_view) {
        _view->ComponentUpdate();
    }
    SetupNextSeasonUpdate();
    MultiplayerManagerCallbackListenerComponent::Run(deltaTime);
}

// Handles what the view reports. The two simulation notices pass first; all other events are
// dropped while the input is suspended or a popup is open, so a second press during a question has
// no effect.
void SeasonHubComponent::OnUICallback(UIEventID eventId, const std::any& obj) {
    // The notices of a finished simulation come whatever the screen is doing: Run shows them once no popup is open.
    if (eventId == UIEventID::eSeasonHubNewlyInjured || eventId == UIEventID::eSeasonHubNewlyHealed) {
        InitNewlyInjured();
        return;
    }
    if (!_view || _view->MenuVariables() == nullptr || _view->MenuVariables()->Input().Suspended() ||
        App::M().Popup().open()) {
        return;
    }
    const Device device = App::M().Device().Primary();
    const eSeasonState state = _view->ScreenState;
    switch (eventId) {
        case UIEventID::eIntroAnimationComplete:
            // In the regular season the rating popup waits until the franchise tutorial is done;
            // in the postseason it is considered straight away.
            if (SeasonStateExt::IsPostSeason(state) || OnboardingManager::IsTutorialCompleted("FranchiseMode")) {
                _rateMyApp = std::make_unique<RateMyAppPopup>(Context(), *FeedbackComponent());
                _rateMyApp->ShowIfNeeded();
            }
            break;
        case UIEventID::eMaxSeasonReached:
            if (state == eSeasonState::AllSeasonsCompleted) {
                StartOnDatabase(ShowMaxSeasonsPopupDelayed(device));
            }
            break;
        case UIEventID::eSimSingleGame:
            if ((state == eSeasonState::InSeason || state == eSeasonState::InPostSeason) && !IsSeasonRoutineRunning()) {
                // Listening and input stop before the question appears; whichever way it is
                // answered has to bring the hub back, here by entering its context again.
                StopListening();
                SuspendMenuInput();
                OnSimSingleGame(device);
            }
            break;
        case UIEventID::eCheckProfileStatus:
            GoTo(eGameFlowContext::eStartMenuContext, device);
            break;
        case UIEventID::eSimSingleGameInProgress:
            // The same action for a match already begun, but asked through the feedback component,
            // so the answer arrives in OnPopupFeedback.
            if (SeasonStateExt::IsMidGame(state) && !IsSeasonRoutineRunning()) {
                StopListening();
                SuspendMenuInput();
                FeedbackComponent()->RunGenericTransition(ePopupTransition::SimSingleGameInProgress, device);
            }
            break;
        default:
            break;
    }
}

// Asks before simulating the user's next game. A roster that must be mended comes first: the
// player is told so, or taken directly to the reserves screen in automatic play, and no game is
// simulated.
void SeasonHubComponent::OnSimSingleGame(Device device) {
    if (MustFixRoster()) {
        if (GlobalData::Instance()->CheckConfigAutoFranchise(false)) {
            GoTo(eGameFlowContext::eManageGlobalRostersFranchiseReservesContext, device);
        } else {
            ShowMustFixRosterPopup();
        }
        return;
    }
    // Either answer comes back to the hub through its own context, which listens and resumes anew.
    const auto close = [this, device] {
        ListenAgain();
        GoTo(eGameFlowContext::eSeasonHubContext, device);
    };
    ShowQuestion(
        ePopupTransition::SimSingleGame, device,
        [this, close] {
            // Started before the move, on the database, so entering the hub again does not cut the
            // simulation short.
            StartSeasonRoutine(SimCurrentUserGame());
            close();
        },
        close);
}

// Closing this popup leads to the reserves screen; there is no way back to the simulation from
// here.
void SeasonHubComponent::ShowMustFixRosterPopup() {
    const Device device = GetDevice();
    GenericPopupUIView* popup = App::V().Popup().Instantiate(ePopupTransition::MustFixRoster, [this, device] {
        SuspendMenuInput();
        GoTo(eGameFlowContext::eManageGlobalRostersFranchiseReservesContext, device);
    });
    if (popup != nullptr) {
        popup->GetNode().SetActive(true);
        popup->SetControllerIndex(device);
    }
}

// Receives the answers to popups run through the feedback component. Missing button data counts as
// Cancel, so a popup that ends without a choice takes the harmless branch.
void SeasonHubComponent::OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* popupData,
                                         Device device) {
    using enum PopupButtonData::eButtonType;
    const PopupButtonData::eButtonType answer = popupData != nullptr ? popupData->Type : Cancel;
    switch (transitionId) {
        case ePopupTransition::GameInProgress:
            // Choice1 resumes the saved match and goes straight into the game setup. Choice2
            // prepares a new one and goes to the setup screen of its mode. Anything else stays on
            // the hub, which must listen and take input again.
            if (answer == Choice1) {
                PrepareGame(true);
                if (_view) {
                    _view->GoingIntoGame = true;
                }
                GoTo(eGameFlowContext::eInGameSetupContext, device);
            } else if (answer == Choice2) {
                PrepareGame(false);
                GoTo(HubProgress()->ActiveSeason()->SeasonKind() == eSeasonKind::StandAlonePostSeason
                         ? eGameFlowContext::eStandAlonePostSeasonGameSetupContext
                         : eGameFlowContext::eFranchiseGameSetupContext,
                     device);
            } else {
                ListenAgain();
                ResumeMenuInput();
            }
            break;
        case ePopupTransition::SignedOutDuringLoadFlow:
            if (_view) {
                _view->OnForcedContextEnd();
            }
            break;
        case ePopupTransition::MaxSeasonsReached:
            if (_view && _view->MenuVariables() != nullptr) {
                // The hub stays quiet until this second popup is closed as well; its callback
                // restores listening and input.
                _view->MenuVariables()->ShowFranchiseOverPopup([this] {
                    ListenAgain();
                    ResumeMenuInput();
                });
            }
            break;
        case ePopupTransition::SimSingleGameInProgress:
            ListenAgain();
            // Only a yes simulates, but both answers enter the hub again, which rebuilds its state
            // from the season.
            if (answer == PositiveAnswer) {
                StartSeasonRoutine(SimCurrentUserGame());
            }
            GoTo(eGameFlowContext::eSeasonHubContext, device);
            break;
        case ePopupTransition::NewRostersAvailable:
            ListenAgain();
            ResumeMenuInput();
            // Cleared and then saved, so the same notice does not return at the next visit.
            HubProgress()->Franchise()->HasDownloadedNewRoster = false;
            SaveProgressAndCore();
            break;
        default:
            break;
    }
}

// Hands the season's next game to the game setup. It needs an active season, so callers make sure
// of one first.
void SeasonHubComponent::PrepareGame(bool continueGame) {
    framework::Log::Info("SeasonHubComponent.PrepareGame()");
    const std::shared_ptr<ISeason> season = HubProgress()->ActiveSeason();
    // The third argument tells whether the user plays at home: with the user's club as the home
    // team the comparison is true, as the visitor it is false.
    GameSetup::Current().PrepareGame(season->HomeTeam(), season->AwayTeam(),
                                     season->CurrentUserTeam() == season->HomeTeam(), kHubGameInnings, continueGame);
}

// True when the user's franchise club still has an injured man on its active list, for the roster
// size in force this season. A stand-alone postseason does not make this demand, and neither does
// a club that cannot be found.
bool SeasonHubComponent::MustFixRoster() {
    if (!IsFranchise()) {
        return false;
    }
    const Franchise& franchise = *HubProgress()->Franchise();
    const auto team = FranchiseUserTeam(franchise);
    return team && team->GetCompleteRosterData(franchise.CurrentSeason()->RosterSize())->Query.HasActiveInjured();
}

// Returns whether the popup was opened. The flag is used up on the first call, so a second call in
// the same visit returns false.
bool SeasonHubComponent::ShowNewRostersPopup() {
    if (!_showNewRostersPopup) {
        return false;
    }
    _showNewRostersPopup = false;
    StopListening();
    SuspendMenuInput();
    FeedbackComponent()->RunGenericTransition(ePopupTransition::NewRostersAvailable, GetDevice());
    return true;
}

// Recounts the season's untold news and sets both notice flags from it; with no active season they
// keep their values.
void SeasonHubComponent::InitNewlyInjured() {
    const std::shared_ptr<ISeason> season = HubProgress()->ActiveSeason();
    if (!season) {
        return;
    }
    int unshownInjuries = 0;
    for (const auto& [playerId, shown] : season->GetNewlyInjuredList()) {
        // Counts the entries not yet shown: three injuries of which one is shown give 2, which
        // raises the flag and becomes the display count below.
        unshownInjuries += shown ? 0 : 1;
    }
    bool unshownRecovery = false;
    for (const auto& injury : season->GetNewlyHealedList()) {
        // One untold recovery is enough, since a single popup covers them all; null entries are
        // passed over.
        unshownRecovery = unshownRecovery || (injury && !injury->ShownToUser());
    }
    _showNewlyInjured = unshownInjuries > 0;
    _showNewlyHealed = unshownRecovery;
    // Called for a count of 0 too, which tells the popup class that no notice is due.
    NewlyInjuredPopupUIView::ResetDisplayIndex(unshownInjuries, _view ? _view->PrimaryDevice() : GetDevice());
}

void SeasonHubComponent::ShowNewlyInjuredPopup() {
    SuspendMenuInput();
    PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::NewlyInjured);
    if (popup == nullptr) {
        // No popup means no close event, and that event is what would lead to the input being
        // resumed; it has to be given back here.
        ResumeMenuInput();
        return;
    }
    popup->GetNode().SetActive(true);
    popup->Init();
    popup->SetControllerIndex(GetDevice());
    // The close handler decides between the next injured player and the closing save, so input
    // stays suspended from one notice to the next.
    popup->OnPopupClose.Add(this, [this] { OnDisplayNewInjuredDone(false); });
}

void SeasonHubComponent::ShowNewlyHealedPopup() {
    SuspendMenuInput();
    PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::NewlyHealed);
    if (popup == nullptr) {
        ResumeMenuInput();
        return;
    }
    popup->GetNode().SetActive(true);
    popup->Init();
    popup->SetControllerIndex(GetDevice());
    popup->OnPopupClose.Add(this, [this] { OnDisplayNewInjuredDone(true); });
}

// Runs when either kind of notice closes. The recovery notice is a single one and goes straight to
// the save; injuries do so only after the last player.
void SeasonHubComponent::OnDisplayNewInjuredDone(bool healed) {
    const bool completed = NewlyInjuredPopupUIView::IsDisplayCompleted();
    if (healed || completed) {
        StartOnDatabase(DisplayNewInjuredDismissCleanup());
    }
    if (!healed) {
        // With players left the flag goes up again, and Run opens the next notice in a later
        // frame; after the last it stays down.
        _showNewlyInjured = !completed;
    }
}

// Saves once for the whole run of notices, not after each. Input comes back only when the files
// are written and the icon is gone.
engine::Routine SeasonHubComponent::DisplayNewInjuredDismissCleanup() {
    ShowHubLoadingIcon();
    co_await engine::RealSeconds(kHubNoticeCleanupSeconds);
    SaveProgressAndCore();
    co_await FilesWritten();
    HideHubLoadingIcon();
    co_await engine::RealSeconds(kHubShortPauseSeconds);
    ResumeMenuInput();
}

void SeasonHubComponent::ShowRetireesNotice() {
    SuspendMenuInput();
    if (_view && _view->MenuVariables() != nullptr) {
        _view->MenuVariables()->ShowRetireesReplacedPopup([this] { OnDisplayNewRetireesDone(); });
    }
}

void SeasonHubComponent::OnDisplayNewRetireesDone() {
    framework::Log::Info("Hub.OnDisplayNewRetireesDone");
    StartOnDatabase(DisplayNewRetireesDismissCleanup());
    _showNewlyRetired = false;
    _newlyRetiredShowing = false;
}

// The device is read before the first wait, while this hub is certainly there. After that the
// routine uses only shared data and looks the hub up through CurrentHub.
engine::Routine SeasonHubComponent::DisplayNewRetireesDismissCleanup() {
    const Device device = GetDevice();
    ShowHubLoadingIcon();
    co_await engine::RealSeconds(kHubShortPauseSeconds);
    framework::Log::Info("Hub.DisplayNewRetireesDismissCleanup clearing retired list");
    // Cleared before the save, so that the file holds the empty list and InitNewlyRetired finds
    // nothing to announce next time.
    HubProgress()->Franchise()->ClearNewlyRetiredList();
    SaveProgressAndCore();
    co_await FilesWritten();
    HideHubLoadingIcon();
    co_await engine::RealSeconds(kHubShortPauseSeconds);
    framework::Log::Info("Hub.DisplayNewRetireesDismissCleanup naving to reserves screen");
    // The player may have left during the waits; then there is no hub and no move to the reserves
    // screen.
    if (CurrentHub() != nullptr) {
        CurrentHub()->GoTo(eGameFlowContext::eManageGlobalRostersFranchiseReservesContext, device);
    }
}

// Mends the franchise's games even when no view exists, and only then looks for one to draw. It
// asks the factory instead of a member, so it works from routines that have outlived a hub.
void SeasonHubComponent::RedrawHub() {
    SeasonHubView* view = UIScreenFactory::Get<SeasonHubView>(UIScreenID::eSeasonHub);
    if (IsFranchise()) {
        HubProgress()->Franchise()->FixupMissingSeasonGames();
    }
    if (view == nullptr) {
        return;
    }
    const eSeasonState before = view->ScreenState;
    view->RedrawView();
    // The intro plays again only when the redraw has changed the state, for example from InSeason
    // to InPostSeason; another day within the season redraws quietly.
    if (view->ScreenState != before) {
        view->PlayIntroAnim();
    }
}

// The closing steps of a simulation: mend, write, redraw, write the rest, then announce. It uses
// no member of a particular hub, since the player may have left while the days were simulated.
engine::Routine SeasonHubComponent::FinishSimulation() {
    // The season that the user's club has played out is mended before its files are written, and the redraw finds it
    // mended already.
    if (IsFranchise()) {
        HubProgress()->Franchise()->FixupMissingSeasonGames();
    }
    // Each file and the redraw take a frame of their own, so that the hub never stops answering for long.
    const eGameMode written = SimulationUtilities({}).OnSimulationFinished();
    co_await engine::NextFrame();
    RedrawHub();
    if (IsFranchise()) {
        // The simulated days belong to the season summary too, which a quit would otherwise lose. The franchise's own
        // file has been written with the empty match, unless the player has left its mode meanwhile.
        if (written != eGameMode::Franchise) {
            co_await engine::NextFrame();
            HubMainUser()->SaveFranchiseCoreData();
        }
        co_await engine::NextFrame();
        HubMainUser()->SaveFranchiseSeasonalData();
        // The icon must stay up until the writes are done, so the wait comes before it is hidden.
        co_await FilesWritten();
    }
    HideHubLoadingIcon();
    // The simulated days' injuries and recoveries reach the hub as its screen's own notices.
    if (SeasonHubView* view = UIScreenFactory::Get<SeasonHubView>(UIScreenID::eSeasonHub)) {
        // Either event makes OnUICallback count both lists anew and set the flags; the popups
        // themselves open later from Run. They come after the redraw, so the notices appear over
        // an up-to-date hub.
        view->DispatchEvent(UIEventID::eSeasonHubNewlyInjured);
        view->DispatchEvent(UIEventID::eSeasonHubNewlyHealed);
    }
}

}  // namespace game
