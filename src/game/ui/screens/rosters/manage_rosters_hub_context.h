#pragma once

#include <any>

#include "engine/core/lifetime/subscriptions.h"
#include "game/platform/downloads/roster_update_task.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace game {

class ManageRostersHubView;

/// Carries out what the roster hub's tiles ask for: the roster file list, a roster download, and going back.
class ManageRostersHubComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    ENGINE_NESTED_ENUM(eManageRosterMode, Global, RestrictedToGameMode);

    ManageRostersHubComponent(framework::GFId prevContext, bool globalRosterManagement);

    ManageRostersHubView* View() const { return _view; }
    Device GetDevice() override;

    void HandleRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError error, bool isRosterValid,
                                  int deviceId, int rosterVersion, bool forceRosterSelection);

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    void OnUICallback(UIEventID eventId, const std::any& payload);
    void OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device);

    bool _globalRosterManagement;
    framework::GFId _prevContext;
    engine::Ref<ManageRostersHubView> _view;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

/// The roster hub, reached from the main menu.
class ManageRostersHubContext : public MainMenuScreenContext {
public:
    ManageRostersHubContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                            UIScreenID uiScreenId, framework::GFId prevContext, bool globalRosterManagementEnabled);
};

}  // namespace game
