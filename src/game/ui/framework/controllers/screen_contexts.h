#pragma once

#include "game/ui/framework/controllers/game_flow_context_entry.h"
#include "game/ui/framework/controllers/menu_context.h"

namespace game {

/// Makes the component that takes down the world a screen leaves and builds the one it comes to, when the flow crosses
/// between the menus and a match. The main flow hands its own in when it is made.
class ScreenWorldTransitions {
public:
    /// Coming to the menus from a match brings the menus' level back first.
    virtual framework::GFContextComponent& AddMainMenus(framework::GFContext& context) const = 0;
    /// Coming to a match from the menus loads the park first.
    virtual framework::GFContextComponent& AddInGame(framework::GFContext& context) const = 0;

protected:
    ~ScreenWorldTransitions() = default;
};

/// A menu context with one component for its screen, which enters after the view is shown and leaves before it goes.
class ScreenContext : public MenuContext {
public:
    using MenuContext::MenuContext;

    /// The transitions that every screen context made from now on uses; they outlive those contexts.
    static void SetWorldTransitions(const ScreenWorldTransitions& transitions);

protected:
    template <class T, class... Args>
    T& AddScreenComponent(Args&&... args) {
        T& component = AddContextComponent<T>(std::forward<Args>(args)...);
        Nest(MenuComponent(), component);
        return component;
    }

    /// `outer` enters before `inner`, and leaves after it.
    void Nest(framework::GFContextComponent& outer, framework::GFContextComponent& inner);

    /// Throws while no flow has handed its transitions in.
    static const ScreenWorldTransitions& WorldTransitions();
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
