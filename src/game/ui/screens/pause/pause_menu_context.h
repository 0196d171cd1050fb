#pragma once

#include <string_view>

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context_component.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"

namespace game {

/// Carries out what is chosen in the pause menu.
class PauseMenuComponent : public framework::GFContextComponent {
public:
    PauseMenuComponent() : GFContextComponent({0, 0, 1, 1, 0, 0}) {}

    /// Entered and not yet left: the peer's resume reaches the menu.
    static bool IsListeningToPeer();

    /// Online, both peers leave the menu a little later.
    void ClosePauseMenu(bool skipOnlineDelay);
    void Resume();
    void HandleSubstitutionClick(Device device);

    void HandleSettingsClick(Device device) { Open(ePauseFlowContext::eSettingsInGameContext, device); }

    void HandleControlsClick(Device device) { Open(ePauseFlowContext::eControlsInGameContext, device); }

    void HandleViewGameClick(Device device) { Open(ePauseFlowContext::eCurrentGameStatsContext, device); }

    void SaveAndQuitGame(Device device);
    void QuitGame(Device device);
    /// The pauser has used up his time.
    void ClaimForfeit();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    void Open(ePauseFlowContext context, Device device) { ContextMgr().RequestContextTransition(context, {}, device); }

    engine::Routine CloseWithPeer();
    void BeginQuitting();
    /// False when the peer could not be told.
    static bool QuitOnlineMatch(Device device);
    void HandleOpponentClosePauseMenu();
    void HandleOpponentTransitFromPauseToPlayerSubstitution(bool pitcherSelection);
    /// The pauser has run out of time: the waiting user may now claim the match.
    void ShowForfeitPrompt();
    void OnForceContextEnd();

    engine::RoutineHandle _closingRoutine;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class PauseMenuContext : public ScreenContext {
public:
    PauseMenuContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

}  // namespace game
