/*
 * Builds the game's flow managers and wires them together, all within the constructor. Each
 * manager is handed to the base class, while a plain pointer is kept for later use. Once all are
 * registered, the focus links are made, the logos context becomes the entry point, the debug menu
 * is opened if it was made, and the main flow preloads its contexts.
 */
#include "game/boot/flow/game_context_system.h"

#include "game/boot/flow/debug_menu_flow.h"
#include "game/boot/flow/idle_context.h"
#include "game/boot/flow/session_context.h"
#include "game/boot/loading/loading_flow_context_mgr.h"
#include "game/boot/records/global_data.h"
#include "game/save/save_game_context.h"
#include "game/save/session.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/settings/settings_context.h"

namespace game {

// The raw pointer is taken before the move, which leaves the unique_ptr empty. Extra arguments
// travel as lvalue references, so the session manager is given the caller's Session and not a
// temporary.
template <class T, class... Args>
T* GameContextSystem::Register(ContextMgrUid uid, Args&... args) {
    auto manager = std::make_unique<T>(AsyncTaskMgr(), args...);
    T* registered = manager.get();
    AddContextMgr(uid, std::move(manager));
    return registered;
}

GameContextSystem::GameContextSystem(Session& session) {
    _gameFlow = Register<game::GameFlowContextMgr>(ContextMgrUid::eGameFlowContextMgr);
    _session = Register<game::SessionContextMgr>(ContextMgrUid::eSessionContextMgr, session);
    _idle = Register<game::IdleContextMgr>(ContextMgrUid::eIdleContextMgr);
    _pauseMenuFlow = Register<game::PauseMenuFlowContextMgr>(ContextMgrUid::ePauseMenuContextMgr);
    _saveGame = Register<game::SaveGameContextMgr>(ContextMgrUid::eSaveGameContextMgr);
    // Without the debug flag nothing of the debug menu exists.
    DebugMenuFlow* const debugFlow = DebugMenuFlow::Installed();
    // Stays null unless the manager is made below, so a non-null value later also proves that
    // debugFlow can be used.
    framework::GFContextMgr* debugMenu = nullptr;
    // The order of the tests matters: GlobalData is asked for its instance only once it is known
    // to be valid.
    if (debugFlow != nullptr && GlobalData::IsValid() && GlobalData::Instance()->CheckConfigDebugFlag()) {
        std::unique_ptr<framework::GFContextMgr> manager = debugFlow->MakeContextMgr(AsyncTaskMgr());
        debugMenu = manager.get();
        AddContextMgr(ContextMgrUid::eDebugMenuContextMgr, std::move(manager));
    }
    _popupFlow = Register<game::PopupFlowContextMgr>(ContextMgrUid::ePopupContextMgr);
    _settingsFlow = Register<game::SettingsFlowContextMgr>(ContextMgrUid::eSettingsContextMgr);
    _loadingFlow = Register<game::LoadingFlowContextMgr>(ContextMgrUid::eLoadingContextMgr);

    // Each link names two managers, so both must be registered by now. Popups are tied to the
    // pause menu, which is itself tied to the main flow; settings and saving are tied to the main
    // flow directly.
    _pauseMenuFlow->AddFocusPriority(*_gameFlow);
    _popupFlow->AddFocusPriority(*_pauseMenuFlow);
    _settingsFlow->AddFocusPriority(*_gameFlow);
    _saveGame->AddFocusPriority(*_gameFlow);

    SetEntryPoint<game::GameFlowContextMgr>(eGameFlowContext::eLogosContext);
    if (debugMenu != nullptr) {
        debugFlow->Open(*debugMenu);
    }
    _gameFlow->PreloadContexts();
}

}  // namespace game
