#pragma once

#include "game/boot/flow/game_flow_context_mgr.h"
#include "game/ui/framework/controllers/menu_context.h"

namespace game {

/// A menu context with one component for its screen, which enters after the view is shown and leaves before it goes.
class ScreenContext : public MenuContext {
public:
    using MenuContext::MenuContext;

protected:
    template <class T, class... Args>
    T& AddScreenComponent(Args&&... args) {
        T& component = AddContextComponent<T>(std::forward<Args>(args)...);
        Nest(MenuComponent(), component);
        return component;
    }

    /// `outer` enters before `inner`, and leaves after it.
    void Nest(framework::GFContextComponent& outer, framework::GFContextComponent& inner);
};

/// A screen of the front end. Coming to it from a match brings the menus' level back first.
class MainMenuScreenContext : public ScreenContext {
public:
    MainMenuScreenContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);
};

/// A screen over the ballpark. Coming to it from the menus loads the park first.
class MatchScreenContext : public ScreenContext {
public:
    MatchScreenContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId);

protected:
    framework::GFContextComponent& Transition() const { return _transition; }

private:
    framework::GFContextComponent& _transition;
};

}  // namespace game
