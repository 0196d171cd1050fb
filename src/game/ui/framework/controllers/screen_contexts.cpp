/*
 * Orders the components of a screen's context so that the change of world is entered before the
 * screen's menu component and left after it. The main flow hands its transitions in through a
 * shared slot, and the constructors of the screen contexts read that slot, so the hand-in has to
 * come before the first of them runs.
 */
#include "game/ui/framework/controllers/screen_contexts.h"

#include <stdexcept>

#include "engine/core/global.h"

namespace game {

namespace {

/// The main flow's, for the run that made it.
struct HandedInWorldTransitions {
    const ScreenWorldTransitions* transitions = nullptr;
};

}  // namespace

void ScreenContext::SetWorldTransitions(const ScreenWorldTransitions& transitions) {
    engine::Global<HandedInWorldTransitions>().transitions = &transitions;
}

const ScreenWorldTransitions& ScreenContext::WorldTransitions() {
    const ScreenWorldTransitions* transitions = engine::Global<HandedInWorldTransitions>().transitions;
    if (transitions == nullptr) {
        throw std::logic_error("a screen's context is made before the main flow that moves between its worlds");
    }
    return *transitions;
}

void ScreenContext::Nest(framework::GFContextComponent& outer, framework::GFContextComponent& inner) {
    AddContextComponentDependency(framework::GFContextAction::eEnter, outer, inner);
    // The arguments swap for leaving: with a transition as `outer` and the menu as `inner`, the
    // transition enters first and the menu leaves first.
    AddContextComponentDependency(framework::GFContextAction::eLeave, inner, outer);
}

MainMenuScreenContext::MainMenuScreenContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                             UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    Nest(WorldTransitions().AddMainMenus(*this), MenuComponent());
}

MatchScreenContext::MatchScreenContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                       UIScreenID uiScreenId)
    : ScreenContext(asyncTaskMgr, uiLayerName, uiScreenId), _transition(WorldTransitions().AddInGame(*this)) {
    Nest(_transition, MenuComponent());
}

}  // namespace game
