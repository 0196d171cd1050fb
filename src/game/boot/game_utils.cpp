/*
 * Brings the game back to the start menu from wherever it is, by ending the session, the
 * connection and the open flows before the start menu is requested. While the return is being
 * delayed, GoToStartMenu only notes the context system, and ShouldDelayGoToStartMenu(false)
 * carries the return out later. Both share one global FlowNotes.
 */
#include "game/boot/game_utils.h"

#include <utility>

#include "engine/core/global.h"
#include "framework/context/gf_context_system.h"
#include "game/boot/boot_manager.h"
#include "game/boot/flow/session_context.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/match/ball_game_model.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/post_game/post_game_stats_view.h"
#include "game/ui/screens/settings/settings_context.h"

namespace game::Utils {

namespace {

// Holds at most one request: a second one made during the delay replaces the first.
struct FlowNotes {
    bool delayGoToStartMenu = false;
    engine::Ref<framework::GFContextSystem> savedContextSystem;
};

// The previous context is cleared first, so that the end request finds none recorded.
void EndFlow(framework::GFContextMgr& flow) {
    flow.SetPreviousContextUid({});
    flow.RequestContextEnd();
}

}  // namespace

bool CheckIfStartMenuTransitionValid() {
    return !HasEnteredMainMenuLoadingFlow();
}

void GoToStartMenu(framework::GFContextSystem& contextSystem) {
    App::M().Menu().SetReturningToStart(true);
    // The returning flag is already set above, so transitions that ask for it see the return even
    // while it is held back.
    if (FlowNotes& notes = engine::Global<FlowNotes>(); notes.delayGoToStartMenu) {
        notes.savedContextSystem = &contextSystem;
        return;
    }
    contextSystem.GetContextMgr<SessionContextMgr>().RequestContextEnd();
    // Read before anything below is told to end, which is what decides the screen that has to be let go of.
    GameFlowContextMgr& gameFlow = contextSystem.GetContextMgr<GameFlowContextMgr>();
    const auto current = gameFlow.Current();
    GlobalData::Instance()->DisconnectionStatus = GlobalData::eDisconnectionStatus::CancelConnection;
    MultiplayerManager::Get().SetSkipBarrier(true);
    MultiplayerManager::Get().StartDestroyConnection();
    if (BallGameModel::IsValid()) {
        BallGameModel::Instance()->SetChangeTimeOfDay(nullptr);
    }
    BootManager::Instance()->ForceContextEnd();
    EndFlow(contextSystem.GetContextMgr<PauseMenuFlowContextMgr>());
    EndFlow(contextSystem.GetContextMgr<PopupFlowContextMgr>());
    EndFlow(contextSystem.GetContextMgr<SettingsFlowContextMgr>());

    if (current == eGameFlowContext::eHomeRunDerbyModeContext) {
        EndFlow(gameFlow);
    } else if (current == eGameFlowContext::eLeaderboardContext) {
        gameFlow.SetPreviousContextUid({});
    } else if (current == eGameFlowContext::ePostGameStatsContext) {
        gameFlow.SetPreviousContextUid({});
        // The view may not exist, in which case only the previous context is cleared.
        if (PostGameStatsView* view = UIScreenFactory::PostGameStatsViewInstance()) {
            view->LeavePostGameStats();
        }
    }
    gameFlow.RequestContextTransition(eGameFlowContext::eStartMenuContext);
}

void ShouldDelayGoToStartMenu(bool delayGoToStartMenu) {
    FlowNotes& notes = engine::Global<FlowNotes>();
    notes.delayGoToStartMenu = delayGoToStartMenu;
    if (delayGoToStartMenu) {
        App::M().Menu().SetReturningToStart(true);
    } else if (const auto heldBack = std::exchange(notes.savedContextSystem, nullptr)) {
        GoToStartMenu(*heldBack);
    }
}

}  // namespace game::Utils
