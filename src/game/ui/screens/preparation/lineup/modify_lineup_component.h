#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/screens/preparation/preparation_component.h"

namespace game {

class ModifyLineupView;

/// The flow of the screen of lineups: it has the lineup cards built from what the two sides have arranged, and starts
/// the match.
class ModifyLineupComponent : public PreparationComponent {
public:
    explicit ModifyLineupComponent(eGameFlowContext prevContext);

    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;
    void OnSessionPopupShown() override;

private:
    void OnUICallback(UIEventID eventId, const std::any& payload);
    void OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device);
    void OnBack();
    void OnContinue();

    engine::Ref<ModifyLineupView> View;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class ModifyLineupContext : public MainMenuScreenContext {
public:
    ModifyLineupContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                        eGameFlowContext prevContext);
};

}  // namespace game
