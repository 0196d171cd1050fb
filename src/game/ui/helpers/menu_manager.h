#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Moves between menus whose animators have the states "open" and "close", apart from the screen registry.
class MenuManager : public engine::Component {
public:
    engine::Ref<engine::Node> defaultSelection;
    /// A template, like those of `nextMenu`.
    engine::Ref<engine::Node> previousMenu;
    bool button2PopsMenu = true;
    bool returnToHome = false;
    std::vector<engine::Ref<engine::Node>> nextMenu;
    engine::Ref<engine::Node> UIParent;
    engine::Ref<engine::Node> navBarObject;

    void ResetSelection();
    engine::Routine SelectDefaultObject() { return SelectObject(defaultSelection); }
    /// At the end of the frame.
    engine::Routine SelectObject(engine::Ref<engine::Node> obj);

    /// Closes this menu, whose animation disposes of it, and gives the copy of the next one.
    engine::Node* GoToMenu(const engine::Node* menu);
    void GoToNextMenu(int index) { GoToMenu(nextMenu.at(index)); }
    void DoBack();

    void OnEnable() override { ResetSelection(); }
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(MenuManager);
};

/// Shows one child panel, and closes it on the back button.
class SubmenuManager : public engine::Component {
public:
    engine::Ref<engine::Node> submenu;
    bool startDisabled = true;

    void OpenSubmenu();
    void CloseSubmenu();

    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(SubmenuManager);
};

}  // namespace game
