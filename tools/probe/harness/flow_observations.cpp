#include "game/boot/boot_manager.h"
#include "game/debug/menu/debug_menu.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "probe/harness/observation.h"

namespace probe {
namespace {

/// The number of the main flow's context, once it has been entered.
const Observation kContext("context", []() -> std::string {
    const game::GameFlowContextMgr* flow = game::BootManager::GameFlow();
    const framework::GFContext* context = flow != nullptr ? flow->CurrentContext() : nullptr;
    if (context == nullptr) {
        return {};
    }
    const bool isEntered = context->EnterStatus() == framework::GFContextEnterStatus::eEntered;
    return std::to_string(flow->CurrentContextUid().Value()) + (isEntered ? "" : "-changing");
});

/// The title of the debug page on show, or nothing while the debug menu is hidden or absent.
const Observation kDebugPage("debug-page", []() -> std::string {
    if (!game::debug::DebugMenu::IsValid() || !game::debug::DebugMenu::Instance()->IsVisible()) {
        return {};
    }
    return game::debug::DebugMenu::Instance()->TopPage()->Title();
});

/// The name of the catalogue's popup that is open, or of the other screen that the popup flow has put in front.
const Observation kPopup("popup", []() -> std::string {
    if (game::BootManager::GameFlow() == nullptr) {
        return {};
    }
    using Uid = game::PopupFlowContextMgr::ContextUid;
    const game::PopupFlowContextMgr& popups = game::BootManager::Instance()->GameContextSystem().PopupFlowContextMgr();
    const auto* popup = popups.CurrentContext();
    if (popup == nullptr) {
        return {};
    }
    // Only the generic popup is filled from the catalogue; the others have no entry in it.
    const auto uid = static_cast<Uid>(popups.CurrentContextUid().Value());
    if (uid != Uid::eGenericPopupContext) {
        return std::string(engine::EnumName(uid));
    }
    return engine::EnumName(static_cast<game::ePopupTransition>(popup->TransitionId()));
});

/// The online session: "hosting" while the host waits, "host" or "guest" once the peer is linked.
const Observation kOnline("online", []() -> std::string {
    if (game::MultiplayerManager::IsConnected()) {
        return game::MultiplayerManager::IsHost() ? "host" : "guest";
    }
    return game::MultiplayerManager::HasConnection() ? "hosting" : "";
});

/// "simulating" while a simulation started from the hub or its calendar runs, saves included; a script waits for
/// its end with "wait not season-work simulating".
const Observation kSeasonWork("season-work", []() -> std::string {
    return game::SeasonHubComponent::IsSeasonRoutineRunning() ? "simulating" : "";
});

}  // namespace
}  // namespace probe
