/*
 * Declares the system that holds the game's flow managers, the ids they are registered under and
 * typed access to them. The accessors dereference their fields without a check and so rely on the
 * constructor having filled all eight.
 */
#pragma once

#include "framework/context/gf_context_system.h"
#include "game/boot/flow/game_flow_context_mgr.h"

namespace game {

// Declarations are enough here, since the accessors only hand out references; code that calls into
// one of these managers must include its own header.
class IdleContextMgr;
class LoadingFlowContextMgr;
class PauseMenuFlowContextMgr;
class PopupFlowContextMgr;
class SaveGameContextMgr;
class Session;
class SessionContextMgr;
class SettingsFlowContextMgr;

/// The game's flows, and which of them takes the focus from which. BootManager holds the only one.
class GameContextSystem : public framework::GFContextSystem {
public:
    // Values follow position, from 0 for the game flow to 11 for the favorite team, so inserting
    // an entry renumbers those after it. They do not give the order of creation: the popup
    // manager, 2, is added after the idle manager, 6.
    enum class ContextMgrUid : std::uint32_t {
        eGameFlowContextMgr,
        eSessionContextMgr,
        ePopupContextMgr,
        eOptionsContextMgr,
        eSettingsContextMgr,
        eTRCContextMgr,
        eIdleContextMgr,
        ePauseMenuContextMgr,
        eSaveGameContextMgr,
        eDebugMenuContextMgr,
        eLoadingContextMgr,
        eSetFavoriteTeamContextMgr,
    };

    enum class eContextTagGroup { MainMenus, InGame };

    explicit GameContextSystem(Session& session);

    // Each accessor bears the name of the type it returns and hides it inside the class, which is
    // why the types are written with game:: here and in the fields.
    game::GameFlowContextMgr& GameFlowContextMgr() const { return *_gameFlow; }
    game::SessionContextMgr& SessionContextMgr() const { return *_session; }
    game::IdleContextMgr& IdleContextMgr() const { return *_idle; }
    game::PauseMenuFlowContextMgr& PauseMenuFlowContextMgr() const { return *_pauseMenuFlow; }
    game::SaveGameContextMgr& SaveGameContextMgr() const { return *_saveGame; }
    game::PopupFlowContextMgr& PopupFlowContextMgr() const { return *_popupFlow; }
    game::SettingsFlowContextMgr& SettingsFlowContextMgr() const { return *_settingsFlow; }
    game::LoadingFlowContextMgr& LoadingFlowContextMgr() const { return *_loadingFlow; }

private:
    // Defined in the source file, so it can be instantiated only there.
    template <class T, class... Args>
    T* Register(ContextMgrUid uid, Args&... args);

    // These fields do not own the managers, whose unique_ptr goes to the base class. The debug
    // menu's manager has no field, as it may not exist.
    engine::Ref<game::GameFlowContextMgr> _gameFlow;
    engine::Ref<game::SessionContextMgr> _session;
    engine::Ref<game::IdleContextMgr> _idle;
    engine::Ref<game::PauseMenuFlowContextMgr> _pauseMenuFlow;
    engine::Ref<game::SaveGameContextMgr> _saveGame;
    engine::Ref<game::PopupFlowContextMgr> _popupFlow;
    engine::Ref<game::SettingsFlowContextMgr> _settingsFlow;
    engine::Ref<game::LoadingFlowContextMgr> _loadingFlow;
};

}  // namespace game
