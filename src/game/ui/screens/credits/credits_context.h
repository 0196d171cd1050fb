#pragma once

#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/settings/settings_context.h"

namespace game {

/// Drives the roll of the credits, and goes back when it ends.
class CreditsComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    CreditsComponent();

    Device GetDevice() override;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

private:
    void OnUICallback(UIEventID eventId, const std::any& sender);
};

class CreditsContext : public MainMenuScreenContext {
public:
    /// The roll is the same whichever settings it is opened from, so the kind of settings is only noted.
    CreditsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                   SettingsType settingsType);
};

}  // namespace game
