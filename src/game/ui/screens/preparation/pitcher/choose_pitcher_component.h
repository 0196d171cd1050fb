#pragma once

#include <memory>

#include "engine/core/lifetime/subscriptions.h"
#include "framework/async/task.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/screens/preparation/preparation_component.h"

namespace game {

class ChoosePitcherView;
class RosterBundleLoadTask;
class TeamRoster;

/// The flow of the screen of starting pitchers: once both are chosen it builds the match's two rosters, exchanges
/// them with an online opponent, and goes on to the lineups.
class ChoosePitcherComponent : public PreparationComponent {
public:
    explicit ChoosePitcherComponent(eGameFlowContext prevContext);

    /// Gives the starter's place in the batting order, if he has one, to the reserve who fits it best, and moves a
    /// starter from the bench to the staff. False when there is nobody to take his place.
    static bool FixLineupHoleForPitcherSelection(TeamRoster& roster, int pitcherId);

    Device GetDevice() override;
    void RequestPrevContext();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;
    void OnSessionPopupShown() override;

private:
    void OnUICallback(UIEventID eventId, const std::any& payload);
    void OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device);
    /// A downloaded roster brings the pictures of its players: the screen comes up once both clubs' have loaded.
    void LoadRosterPictures();
    void DisplayOnceRosterPicturesAreIn(float deltaTime);
    void OnContinue();
    static bool BuildMatchRosters();
    void GoToLineups();
    engine::Routine DelayedSeasonShowReadyAdvance(eGameFlowContext next, Device device);

    engine::Ref<ChoosePitcherView> View;
    std::shared_ptr<RosterBundleLoadTask> _rosterBundleLoadingTask;
    framework::Task::Status _trackedBundleLoadStatus = framework::Task::Status::Succeeded;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class ChoosePitcherContext : public MainMenuScreenContext {
public:
    ChoosePitcherContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                         eGameFlowContext prevContext);
};

}  // namespace game
