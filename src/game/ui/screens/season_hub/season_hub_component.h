#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/data/registry.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/async/gf_async_task.h"
#include "framework/async/task.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace game {

class SimGameInjuryUtilities;
class SimulationUtilities;

class Franchise;
class ZarvoTeam;
class PopupFeedbackComponent;
class RateMyAppPopup;
class RosterBundleLoadTask;
class SeasonHubContext;
class SeasonHubView;

/// The home of a franchise and of a stand-alone postseason: it brings the hub up, answers its screen's events and
/// popups, starts the simulations that the player asks for and walks him through the winter between two seasons. The
/// order of a franchise year itself lives in `FranchiseYear`; this component only calls it.
class SeasonHubComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    /// The step of the winter between two seasons, read and moved on by the rollover pages.
    ENGINE_NESTED_ENUM(eRollover, None = -1, Idle = 0, DoRetirements, DidRetirements, RetirementsShowing, DoRollover,
                       DidRollover, FreeAgentsShowing, FreeAgentsDismissed, DoSimmingToFirstGame, SimmingToFirstGame,
                       Count);
    static bool IsValid(eRollover state) { return state >= eRollover::Idle && state < eRollover::Count; }
    static bool IsScreenShowing(eRollover state) {
        return state == eRollover::RetirementsShowing || state == eRollover::FreeAgentsShowing;
    }

    static constexpr const char* kLoadingIconTaskId = "SEASON_HUB_COMPONENT_LOADING_ICON_TASK_ID";

    SeasonHubComponent();
    ~SeasonHubComponent() override;

    /// The hub component of the running hub context, or null.
    static SeasonHubComponent* Current();

    Device GetDevice() override;
    std::string GetContextDescription() const override { return {}; }

    /// Writes the active season's next game into the match set-up; every hub game lasts nine innings.
    void PrepareGame(bool continueGame);
    /// The franchise's club has an injured player in a lineup or on the staff, so it may not play or simulate.
    static bool MustFixRoster();
    /// Shows the new-rosters popup when it is due; true when it was shown.
    bool ShowNewRostersPopup();
    static bool IsFranchise();
    static bool IsStandAlonePostseason();

    bool ShowNewlyInjured() const { return _showNewlyInjured; }
    bool ShowNewlyHealed() const { return _showNewlyHealed; }
    bool ShowNewlyRetired() const { return _showNewlyRetired; }
    bool IsStartupDataLoaded() const { return _isStartupDataLoaded; }
    /// Works out which injury and recovery notices the active season still owes the player.
    void InitNewlyInjured();

    /// A season routine (a simulation, the postseason set-up, the winter) is running; presses that would start
    /// another are ignored until it ends.
    static bool IsSeasonRoutineRunning();
    /// Starts one of the season routines on the database object, unless one is running already; false then.
    static bool StartSeasonRoutine(engine::Routine routine);

    eRollover GetRolloverScreenState() const { return _rolloverState; }
    /// A rollover page has finished closing: the winter moves on by one step.
    void SeasonRolloverScreenDismissed();
    engine::Routine SetupNextSeason();
    engine::Routine SetupPostseason();
    engine::Routine ResolveRemainderOfPlayoffs();
    engine::Routine SimCurrentUserGame();
    /// The calendar's simulation: the user's next game, every game through the chosen day of the year, then the league
    /// up to the user's following game; it ends as every simulation from the hub does.
    static engine::Routine SimulateToSeasonDay(int simulationEndDay);
    engine::Routine SimToFirstGame(std::shared_ptr<Franchise> franchise, bool isSeasonRollover);
    engine::Routine ShowMaxSeasonsPopupDelayed(Device device);
    void SetupNextSeasonUpdate();

    /// How far the running simulation has come, 0 to 1; the hub's progress display shows it.
    static float SimulationProgress();

    PopupFeedbackComponent* FeedbackComponent() const;
    SeasonHubView* View() const { return _view.Get(); }
    /// Requests a context of the game flow for the device, pushed on the navigation stack.
    void GoTo(eGameFlowContext context, Device device);
    /// The hub stops answering its screen until it listens again.
    void StopListening();
    void ListenAgain();
    void SuspendMenuInput() const;
    void ResumeMenuInput() const;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

private:
    void FillWorkingReferences();
    void FinishEnter();
    void LoadRosterPictures();
    void LoadStartupData();
    void LoadSavedRoster();
    void InitNewlyRetired();

    void OnUICallback(UIEventID eventId, const std::any& obj);
    void OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* popupData, Device device);
    void OnSimSingleGame(Device device);
    void ShowMustFixRosterPopup();

    void ShowNewlyInjuredPopup();
    void ShowNewlyHealedPopup();
    void OnDisplayNewInjuredDone(bool healed);
    engine::Routine DisplayNewInjuredDismissCleanup();
    void ShowRetireesNotice();
    void OnDisplayNewRetireesDone();
    engine::Routine DisplayNewRetireesDismissCleanup();
    /// What every simulation from the hub does at its end: the unfinished game goes, the files are saved, the hub is
    /// drawn again and the notices of the simulated days are worked out.
    static engine::Routine FinishSimulation();
    static void RedrawHub();
    void SetRolloverState(eRollover state, std::string_view prefix);

    engine::Ref<SeasonHubView> _view;
    std::unique_ptr<RateMyAppPopup> _rateMyApp;
    // The developers' pages of the hub, from the loaded start-up data until the hub is left.
    std::unique_ptr<SimulationUtilities> _simulationPage;
    std::unique_ptr<SimGameInjuryUtilities> _injuryPage;
    engine::RoutineHandle _bypass;
    /// The downloaded pictures of the next game's two clubs, while they load; the hub waits for them, loaded or not.
    std::shared_ptr<RosterBundleLoadTask> _rosterBundleLoadingTask;
    framework::Task::Status _trackedBundleLoadStatus = framework::Task::Status::Succeeded;
    /// Counts the hub's entries, so that each waits for its own pictures.
    int _entries = 0;
    bool _isStartupDataLoaded = false;
    bool _finishedSimToFirstUserGame = true;
    bool _listening = false;
    bool _showNewlyInjured = false;
    bool _showNewlyHealed = false;
    bool _showNewlyRetired = false;
    bool _newlyRetiredShowing = false;
    bool _showNewRostersPopup = false;
    bool _isNewFranchise = false;
    eRollover _rolloverState = eRollover::Idle;
    eRollover _prevState = eRollover::Idle;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
    /// The hub's buttons, while it listens to them.
    engine::Subscriptions _viewEvents;
};

/// The club of the franchise's player as its stored roster holds it; null without a stored roster.
std::shared_ptr<ZarvoTeam> FranchiseUserTeam(const Franchise& franchise);

/// The season hub's context: the main menu's transitions, the menu and the hub component.
class SeasonHubContext : public MainMenuScreenContext {
public:
    SeasonHubContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                     eGameFlowContext previousContext);

    SeasonHubComponent& HubComponent() const { return _hub; }

private:
    SeasonHubComponent& _hub;
};

}  // namespace game
