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
    /// The main device's back press goes back a menu.
    bool button2PopsMenu = true;
    /// Back goes to the home menu rather than the one before.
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
    /// The targets of the template's buttons: entry 0 to 6 of `nextMenu`, which must be there.
    engine::Node* GoToNextMenu(int index) { return GoToMenu(nextMenu.at(index)); }
    engine::Node* GoToMenu0() { return GoToNextMenu(0); }
    engine::Node* GoToMenu1() { return GoToNextMenu(1); }
    engine::Node* GoToMenu2() { return GoToNextMenu(2); }
    engine::Node* GoToMenu3() { return GoToNextMenu(3); }
    engine::Node* GoToMenu4() { return GoToNextMenu(4); }
    engine::Node* GoToMenu5() { return GoToNextMenu(5); }
    engine::Node* GoToMenu6() { return GoToNextMenu(6); }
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
    /// The submenu is hidden when it starts.
    bool startDisabled = true;

    void OpenSubmenu();
    void CloseSubmenu();

    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(SubmenuManager);
};

}  // namespace game
