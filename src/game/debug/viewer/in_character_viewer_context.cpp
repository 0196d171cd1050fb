/*
 * Sets up the game-flow context that opens the character viewer, and the screen view it shows. The
 * context's constructor adds a transition component and the viewer's own component to the menu
 * component, then ties them together with dependencies for entering and for leaving. Entering
 * clears the back-end loading flag, and leaving disposes of the figure's umpires.
 */
#include "game/debug/viewer/in_character_viewer_context.h"

#include "engine/core/data/registry.h"
#include "game/boot/flow/transition_components.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/debug/viewer/character_viewer_player.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"

namespace game {
namespace {

const auto kCharacterViewerEntry = GameFlowContextEntry::Of<InCharacterViewerContext>(
    eGameFlowContext::eCharacterViewerContext, UIScreenID::eCharacterViewer);

}  // namespace

ENGINE_TYPE(CharacterViewerView, UIScreenView) {}

InCharacterViewerComponent::InCharacterViewerComponent()
    : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered) {}

framework::GFAsyncTaskPtr InCharacterViewerComponent::Enter(std::uint32_t actionTaskUid) {
    // The accessor returns a reference, so this assignment writes the shared flag itself, before
    // the base class starts its own entering.
    Utils::HasEnteredBackEndLoadingFlow() = false;
    return GFContextComponent::Enter(actionTaskUid);
}

framework::GFAsyncTaskPtr InCharacterViewerComponent::Leave(std::uint32_t actionTaskUid) {
    if (CharacterViewerPlayer* figure = CharacterViewerPlayer::Find()) {
        figure->DisposeUmpires();
    }
    GFContextComponent::Leave(actionTaskUid);
    return DoneTask();
}

InCharacterViewerContext::InCharacterViewerContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                   std::string_view uiLayerName, UIScreenID uiScreenId)
    : MenuContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    auto& transition = AddContextComponent<TransitionToCharacterViewerComponent>();
    auto& viewer = AddContextComponent<InCharacterViewerComponent>();
    using framework::GFContextAction;
    // The leave pairs mirror the enter pairs: the transition stands first in both of these and
    // second in both of those. No pair names the viewer together with the menu component, so these
    // calls set no order between the two.
    AddContextComponentDependency(GFContextAction::eEnter, transition, MenuComponent());
    AddContextComponentDependency(GFContextAction::eEnter, transition, viewer);
    AddContextComponentDependency(GFContextAction::eLeave, viewer, transition);
    AddContextComponentDependency(GFContextAction::eLeave, MenuComponent(), transition);
}

void CharacterViewerView::Show() {
    UIScreenView::Show();
    Reset();
}

void CharacterViewerView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

void CharacterViewerView::Destroy() {
    // Reset has to come before the base Destroy, whereas Show runs it after the base Show.
    Reset();
    UIScreenView::Destroy();
}

}  // namespace game
