#include "game/ui/framework/controllers/screen_contexts.h"

#include <stdexcept>

namespace game {

namespace {

const ScreenWorldTransitions* gWorldTransitions = nullptr;

}  // namespace

void ScreenContext::SetWorldTransitions(const ScreenWorldTransitions& transitions) {
    gWorldTransitions = &transitions;
}

const ScreenWorldTransitions& ScreenContext::WorldTransitions() {
    if (gWorldTransitions == nullptr) {
        throw std::logic_error("a screen's context is made before the main flow that moves between its worlds");
    }
    return *gWorldTransitions;
}

void ScreenContext::Nest(framework::GFContextComponent& outer, framework::GFContextComponent& inner) {
    AddContextComponentDependency(framework::GFContextAction::eEnter, outer, inner);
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
