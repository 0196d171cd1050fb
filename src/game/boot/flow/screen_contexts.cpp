/*
 * Fixes the order in which a screen's parts enter and leave, by nesting them: the transition is
 * outermost, then the menu component, then the screen's own components.
 */
#include "game/boot/flow/screen_contexts.h"

#include "game/boot/flow/transition_components.h"

namespace game {

void ScreenContext::Nest(framework::GFContextComponent& outer, framework::GFContextComponent& inner) {
    AddContextComponentDependency(framework::GFContextAction::eEnter, outer, inner);
    // The arguments are swapped on purpose: entering runs outer, inner and leaving runs inner,
    // outer.
    AddContextComponentDependency(framework::GFContextAction::eLeave, inner, outer);
}

MainMenuScreenContext::MainMenuScreenContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                             UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    Nest(AddContextComponent<TransitionMainMenusComponent>(), MenuComponent());
}

MatchScreenContext::MatchScreenContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                       UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId),
      _transition(AddContextComponent<TransitionInGameComponent>()) {
    // The transition is created in the initializer list because the member is a reference.
    Nest(_transition, MenuComponent());
}

}  // namespace game
