/*
 * Sets up the main flow: it registers the ids of its contexts, makes the contexts through
 * GameFlowContextEntry and gives the screens their way of adding world transitions. The
 * constructor installs those transitions before it registers an id.
 */
#include "game/boot/flow/game_flow_context_mgr.h"

#include "framework/core/log.h"
#include "game/boot/flow/transition_components.h"
#include "game/ui/framework/controllers/screen_contexts.h"

namespace game {

namespace {

/// The screens of the main flow cross between the menus' level and the park through the flow's own transitions.
class FlowWorldTransitions final : public ScreenWorldTransitions {
public:
    framework::GFContextComponent& AddMainMenus(framework::GFContext& context) const override {
        return context.AddContextComponent<TransitionMainMenusComponent>();
    }
    framework::GFContextComponent& AddInGame(framework::GFContext& context) const override {
        return context.AddContextComponent<TransitionInGameComponent>();
    }
};

const FlowWorldTransitions kFlowWorldTransitions;

}  // namespace

GameFlowContextMgr::GameFlowContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContextMgr(asyncTaskMgr) {
    ScreenContext::SetWorldTransitions(kFlowWorldTransitions);
    // Ids start at 1 and COUNT itself is included, so 0 is never registered here; a COUNT of 3
    // would register 1, 2 and 3.
    for (std::uint32_t uid = 1; uid <= static_cast<std::uint32_t>(eGameFlowContext::COUNT); ++uid) {
        RegisterContextUid(uid);
    }
}

void GameFlowContextMgr::PreloadContexts() {
    // These two are loaded ahead of need, and the logos context is also the entry point of the
    // whole system.
    LoadContext(ContextUid::eLogosContext);
    LoadContext(ContextUid::eInitialLoadingContext);
}

std::unique_ptr<framework::GFContext> GameFlowContextMgr::CreateContext(framework::GFId contextUid) {
    auto context = GameFlowContextEntry::Make(static_cast<ContextUid>(contextUid), AsyncTaskMgr());
    // An id without an entry is logged and the null is still returned, so the caller has to cope
    // with it.
    if (context == nullptr) {
        framework::Log::Error("Invalid context Uid: {0}", contextUid.Value());
    }
    return context;
}

}  // namespace game
