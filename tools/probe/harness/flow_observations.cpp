#include "game/boot/boot_manager.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/popups/popup_transition.h"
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

/// The name of the catalogue's popup that is open.
const Observation kPopup("popup", []() -> std::string {
    if (game::BootManager::GameFlow() == nullptr) {
        return {};
    }
    const auto* popup = game::BootManager::Instance()->GameContextSystem().PopupFlowContextMgr().CurrentContext();
    return popup != nullptr ? engine::EnumName(static_cast<game::ePopupTransition>(popup->TransitionId())) : "";
});

}  // namespace
}  // namespace probe
