#pragma once

#include "game/save/session.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace game {

class RosterCheckView : public UIScreenView {
    ENGINE_DESCRIBED(RosterCheckView);

public:
    void Show() override;
    void Hide() override;
};

/// Looks for new content and rosters once a boot, on the way from the start screen to the main menu.
class RosterCheckComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    RosterCheckComponent();

    Device GetDevice() override;
    std::string GetContextDescription() const override { return {}; }

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    /// Gives the server a limited time, counted while no question waits for the player; Back skips the rest.
    engine::Routine LimitTheCheck();
    void HandleRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError error, bool isRosterValid,
                                  int deviceId, int rosterVersion, bool forceRosterSelection);
    void TransitionToMainMenu();

    bool _isChecking = false;
};

class RosterCheckContext : public MainMenuScreenContext {
public:
    RosterCheckContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

}  // namespace game
