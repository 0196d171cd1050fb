/*
 * Moves between menus by closing one and creating or reopening another, and opens and closes a
 * submenu in place. Enabling a menu records its parent, starts the default selection and shows the
 * navigation bar. Leaving it for another plays its close state, hides the bar and creates the next
 * menu under the recorded parent, so ResetSelection has to run before GoToMenu. Back presses are
 * polled every frame from the primary device.
 */
#include "game/ui/helpers/menu_manager.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/call.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/models/device_model.h"
#include "game/ui/selection/ui_focus_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {
namespace {

bool DidPrimaryDevicePressBack() {
    return UIFocusController::GetButtonDown(UIFocusController::GenericInputs::Back, App::M().Device().Primary());
}

engine::Node* FindHomeMenu() {
    const eGameMode mode = UISession::GameMode();
    const bool isSeason = mode == eGameMode::Franchise || mode == eGameMode::Postseason;
    return engine::FindWithTag(isSeason ? "UISeasonHubPrefab" : "UITileMainMenuPrefab");
}

}  // namespace

ENGINE_TYPE(MenuManager, engine::Component) {
    ENGINE_FIELD(defaultSelection);
    ENGINE_FIELD(previousMenu);
    ENGINE_FIELD(button2PopsMenu);
    ENGINE_FIELD(returnToHome);
    ENGINE_FIELD(nextMenu);
    ENGINE_FIELD(navBarObject);
    type.Method("GoToNextMenu", &MenuManager::GoToNextMenu);
    type.Method("GoToMenu0", &MenuManager::GoToMenu0);
    type.Method("GoToMenu1", &MenuManager::GoToMenu1);
    type.Method("GoToMenu2", &MenuManager::GoToMenu2);
    type.Method("GoToMenu3", &MenuManager::GoToMenu3);
    type.Method("GoToMenu4", &MenuManager::GoToMenu4);
    type.Method("GoToMenu5", &MenuManager::GoToMenu5);
    type.Method("GoToMenu6", &MenuManager::GoToMenu6);
    type.Method("DoBack", &MenuManager::DoBack);
}

ENGINE_TYPE(SubmenuManager, engine::Component) {
    ENGINE_FIELD(submenu);
    ENGINE_FIELD(startDisabled);
    type.Method("OpenSubmenu", &SubmenuManager::OpenSubmenu);
    type.Method("CloseSubmenu", &SubmenuManager::CloseSubmenu);
}

void MenuManager::ResetSelection() {
    // A menu taken off its parent keeps opening its next menus where it stood.
    if (GetNode().Parent() == nullptr) {
        framework::Log::Warning("A menu manager's node has no parent");
        return;
    }
    UIParent = GetNode().Parent();
    // A MenuUIView on the same node turns the default selection off.
    if (defaultSelection && GetComponent<MenuUIView>() == nullptr) {
        StartRoutine(SelectDefaultObject());
    }
    MenuUtils::SetActive(navBarObject, true);
}

// The node is taken by value because the routine outlives the call that starts it. It is checked
// only after the wait, since it may have gone by then.
engine::Routine MenuManager::SelectObject(engine::Ref<engine::Node> obj) {
    co_await engine::EndOfFrame();
    if (obj) {
        UIKitExtensions::SetSelectedObject(obj, App::M().Device().Primary());
        MenuUtils::SetAllButtonsForObject(obj, engine::ButtonLook::Hover);
        const std::any isOver = true;
        engine::CallByName(*obj, "OnHover", {&isOver, 1});
    }
}

engine::Node* MenuManager::GoToMenu(const engine::Node* menu) {
    MenuUtils::PlayUnlessCurrent(&GetNode(), "close");
    MenuUtils::SetActive(navBarObject, false);
    // Without a menu to go to, this one still closes and the result is null.
    return menu != nullptr ? engine::Instantiate(*menu, UIParent) : nullptr;
}

void MenuManager::DoBack() {
    if (previousMenu && !returnToHome) {
        GoToMenu(previousMenu);
        return;
    }
    engine::Node* home = FindHomeMenu();
    // When returnToHome is set but no home menu is found, a menu with a previousMenu stays open,
    // as nothing would take its place. One without a previousMenu closes even then.
    if (home != nullptr || !previousMenu) {
        MenuUtils::PlayUnlessCurrent(&GetNode(), "close");
    }
    MenuUtils::PlayUnlessCurrent(home, "open");
    if (MenuManager* manager = home != nullptr ? home->GetComponent<MenuManager>() : nullptr) {
        // The home menu is already in the scene, so no copy is made; this call brings back its
        // default selection and navigation bar.
        manager->ResetSelection();
    }
}

void MenuManager::OnUpdate() {
    if (button2PopsMenu && DidPrimaryDevicePressBack()) {
        DoBack();
    }
}

void SubmenuManager::OpenSubmenu() {
    MenuUtils::SetActive(submenu, true);
}

void SubmenuManager::CloseSubmenu() {
    // Plays the state without deactivating the node, whereas OnStart hides it at once.
    MenuUtils::PlayUnlessCurrent(submenu, "close");
}

void SubmenuManager::OnStart() {
    if (startDisabled) {
        MenuUtils::SetActive(submenu, false);
    }
}

void SubmenuManager::OnUpdate() {
    if (submenu && submenu->IsActive() && DidPrimaryDevicePressBack()) {
        CloseSubmenu();
        // Moves the selection to this node, so that it does not stay on a control of the closing
        // submenu.
        UIKitExtensions::SetSelectedObject(&GetNode(), App::M().Device().Primary());
    }
}

}  // namespace game
