/*
 * Declares the derby standings board and the pieces that place it in the game flow. The context
 * adds the component, the component puts itself on the view when entered, the view finds the
 * script on its object, and the script's OnStart passes view and component to the controller.
 * isStartTournamentScreen decides between hub and results page, and so which SELECT handler
 * responds. Script and controller each keep their own start time for ignoring early input.
 */
#pragma once

#include <array>
#include <functional>

#include "game/platform/leaderboards/generic_leaderboard_behavior.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/views/menu_base_view.h"
#include "game/ui/screens/derby/derby_ui.h"
#include "game/ui/screens/leaderboard/leaderboard_rows.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace game {

/// The script of the derby's standings: three columns that the person moves between, and in the derby hub the button
/// that starts a tournament. After a derby the same screen shows the standings until it is confirmed.
class DerbyLeaderboardVariables : public LeaderboardBaseVariables, public IDerbyUIFinishedCallback {
public:
    // The order in which the highlight moves to the right. The animations list is indexed by the
    // same positions, so change both together.
    static constexpr std::array DerbySortingStats{
        eLeaderboardColumn::DerbyWins, eLeaderboardColumn::DerbyTotalHRDistance, eLeaderboardColumn::DerbyHomeRuns};
    static constexpr float kMenuReceiveInputTimeThreshold = 0.5f;

    eLeaderboardColumn SortingColumn() const { return _sortingColumn; }
    void SetSortingColumn(eLeaderboardColumn column);
    // Not const, because the first call that finds a row stores it.
    engine::Node* CurrentLeaderboardRow();
    bool IsStartTournamentHovered() const { return _startTournamentHovered; }
    bool IsLoading() const { return loading; }

    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    void ResetButtonSelection(Device device) override;
    // The callback is called with true when the results page is confirmed, just before its node is
    // destroyed.
    void SetFinishCallback(std::function<void(bool)> callback) override {
        OnDerbyEndScreenDestroy = std::move(callback);
    }
    // Does nothing here; HandleSelectInput runs the callback.
    void CallAndClearFinishCallback() override {}
    virtual bool HandleBumperRightInput(UIElement* element, Device device, UIInputType type, UIInputState state);

    // Accepts null, which is treated as a failed retrieval.
    void SetLeaderboardMenu(const GenericLeaderboardBehavior::Page* records);
    void LeaderboardTimeoutOrEmptyOrNull();
    void EnableStartTournamentButton(bool on);
    float MenuStartTime() const { return menuStartTime; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// The board is shown before the derby, to start it, rather than after it.
    bool isStartTournamentScreen = true;

    // May be null; EnableStartTournamentButton then does nothing and the controller refuses to
    // start.
    engine::Ref<engine::Node> startTournamentButton;

private:
    ENGINE_DESCRIBED(DerbyLeaderboardVariables);

    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleStartInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    // Replaces any retrieval already in progress.
    void StartRetrieval(float delay);
    void FocusColumn();
    int ColumnPosition() const;

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Node> _standeeAnchor;
    engine::Ref<engine::Label> NameTitle;
    engine::Ref<engine::Label> WinsTitle;
    engine::Ref<engine::Label> HomeRunsTitle;
    engine::Ref<engine::Label> TotalDistanceTitle;
    std::vector<engine::Ref<engine::Label>> stringsToClearOnAwake;
    // One entry per column, in the order of DerbySortingStats.
    std::vector<std::string> animations{"DERBY_WINS", "AVG_DIS", "TOTAL_HR"};

    // Lets the results page fetch once more after its first answer; the hub ignores it.
    bool firstDerbyRetrievalPostGame = true;
    // Counts filled pages and stops at 3; until then each one returns the hub to its button.
    int firstTime = 0;
    // Set by a refresh from the bumper, not by the retrievals that OnStart or the results page
    // begin themselves.
    bool loading = false;
    // While true, _sortingColumn keeps the last column visited.
    bool _startTournamentHovered = false;
    float menuStartTime = 0.0f;
    eLeaderboardColumn _sortingColumn = eLeaderboardColumn::DerbyWins;
    engine::Ref<engine::Node> _currentLeaderboardRow;
    std::function<void(bool)> OnDerbyEndScreenDestroy;
    GenericLeaderboardBehavior _leaderboardBehavior;
    // Kept so that a new retrieval or OnDestroy can stop the running one.
    engine::RoutineHandle derbyStatsRetrieval;
};

/// Starts a tournament from the hub's button, and leaves the hub on back.
class DerbyLeaderboardMenuUIController : public MenuUIController {
public:
    static constexpr float menuReceiveInputTimeThreshold = 0.5f;

    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

private:
    ENGINE_DESCRIBED(DerbyLeaderboardMenuUIController);

    // Whether enough time has passed since Init for select and back to act.
    bool Settled() const;

    engine::Ref<DerbyLeaderboardVariables> _view;
    float menuStartTime = 0.0f;
};

// Hands itself to the view on entering, which gives the controller its way to the context manager.
class DerbyLeaderboardComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    DerbyLeaderboardComponent();

    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
};

class DerbyLeaderboardView : public MenuBaseView {
public:
    DerbyLeaderboardVariables* MenuVariables() const { return _menuVariables; }
    void ResolveAssets() override;

private:
    ENGINE_DESCRIBED(DerbyLeaderboardView);

    engine::Ref<DerbyLeaderboardVariables> _menuVariables;
};

class DerbyLeaderboardContext : public MainMenuScreenContext {
public:
    DerbyLeaderboardContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                            UIScreenID uiScreenId);
};

}  // namespace game
