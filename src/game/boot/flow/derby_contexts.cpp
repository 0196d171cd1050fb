/*
 * Assembles the context of a derby from the menu component, a transition and InDerbyComponent, and
 * orders them by dependencies. The entry below ties the flow's derby id to this context and its
 * screen.
 */
#include "game/boot/flow/derby_contexts.h"

#include "game/boot/flow/transition_components.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"

namespace game {

namespace {

const auto kInDerbyEntry =
    GameFlowContextEntry::Of<InDerbyContext>(eGameFlowContext::eHomeRunDerbyModeContext, UIScreenID::eDerbyMode);

}  // namespace

InDerbyComponent::InDerbyComponent()
    : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered) {}

framework::GFAsyncTaskPtr InDerbyComponent::Enter(std::uint32_t actionTask) {
    Utils::HasEnteredBackEndLoadingFlow() = false;
    return GFContextComponent::Enter(actionTask);
}

framework::GFAsyncTaskPtr InDerbyComponent::Leave(std::uint32_t actionTask) {
    // The task the base class returns is dropped and a finished one is handed back, so leaving
    // does not wait for this component.
    GFContextComponent::Leave(actionTask);
    return DoneTask();
}

InDerbyContext::InDerbyContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                               UIScreenID uiScreenId)
    : MenuContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    auto& transition = AddContextComponent<TransitionInDerbyComponent>();
    auto& inDerby = AddContextComponent<InDerbyComponent>();
    using framework::GFContextAction;
    // Both other components are tied to the transition, but not to each other. The leaving pairs
    // are the entering pairs with their sides swapped, so the transition stands at opposite ends
    // of the two orders; a component added here needs a pair for each action.
    AddContextComponentDependency(GFContextAction::eEnter, transition, MenuComponent());
    AddContextComponentDependency(GFContextAction::eEnter, transition, inDerby);
    AddContextComponentDependency(GFContextAction::eLeave, inDerby, transition);
    AddContextComponentDependency(GFContextAction::eLeave, MenuComponent(), transition);
}

}  // namespace game
