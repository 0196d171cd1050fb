#pragma once

#include <any>
#include <memory>

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace game {

class Postseason;
class PostSeasonView;
class SimGameInjuryUtilities;
class SimulationUtilities;

/// The flow of the playoff bracket: it answers the screen's back and simulate requests, asks for the confirmation and
/// simulates the user club's next playoff game on the database object, so that a screen change cannot cut it short.
class PostSeasonComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    static constexpr const char* kLoadingIconTaskId = "POST_SEASON_COMPONENT_LOADING_ICON_TASK_ID";

    PostSeasonComponent();
    ~PostSeasonComponent() override;

    Device GetDevice() override;
    std::string GetContextDescription() const override { return {}; }

    /// Draws the bracket of the active postseason.
    void InitGraph();
    PostSeasonView* View() const { return _view.Get(); }

    /// The user club's next playoff game, simulated on the database object.
    static engine::Routine SimCurrentPostSeasonGame(engine::Ref<PostSeasonComponent> component);
    /// Starts the simulation unless a season routine runs already; false then.
    bool StartSimulation();
    /// A season routine, of this screen or of the hub, is running.
    static bool IsSimulating();

    /// The main user's active postseason: the stand-alone one, or the franchise season's; null without one.
    static std::shared_ptr<Postseason> ActivePostseason();
    /// A franchise club with an injured player in its active roster may neither play nor simulate.
    static bool MustFixRoster();
    /// The game progress, then the franchise's or the stand-alone postseason's file.
    static void SaveModeFiles();
    void GoTo(eGameFlowContext context, Device device);

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

private:
    void InitHelperVars();
    void OnUICallback(UIEventID eventId, const std::any& payload);
    void OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* buttonData, Device device);
    void Listen(bool listen);

    engine::Ref<PostSeasonView> _view;
    std::unique_ptr<SimulationUtilities> _simUtilities;
    std::unique_ptr<SimGameInjuryUtilities> _injuryUtilities;
    bool _shouldShowSignOutPopup = false;
    bool _listening = false;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
    /// The bracket's buttons, while it listens to them.
    engine::Subscriptions _viewEvents;
};

/// The bracket's context, for a stand-alone postseason and for a franchise's alike.
class PostSeasonContext : public MainMenuScreenContext {
public:
    PostSeasonContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                      eGameFlowContext previousContext);

    PostSeasonComponent& Component() const { return _component; }

private:
    PostSeasonComponent& _component;
};

}  // namespace game
