#include "game/ui/framework/controllers/menu_ui_controller.h"

#include <utility>

#include "engine/core/data/registry.h"
#include "engine/ui/input/key_navigation.h"
#include "game/save/user.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

ENGINE_TYPE(MenuUIController, UIController) {
    type.Method("OnButtonHit", &MenuUIController::OnButtonHit);
}

void MenuUIController::Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) {
    UIController::Init(element, component, view);
    _menuView = dynamic_cast<MenuUIView*>(element);
    if (!_menuView) {
        return;
    }
    _menuView->Init(view);
    for (const engine::Node* button : _menuView->Buttons()) {
        auto* navigation = button->GetComponent<engine::KeyNavigation>();
        if (navigation != nullptr && framework::DeviceExt::IsValid(UserDevice())) {
            navigation->SetController(engine::ToInt(UserDevice()));
        }
    }
    auto& popupChanged = App::M().Popup().Data().View().OnValueChanged;
    constexpr auto handler =
        static_cast<void (MenuUIController::*)(PopupUIView*)>(&MenuUIController::HandlePopupViewChanged);
    if (!popupChanged.Contains(this, handler)) {
        _subscriptions.Add(popupChanged, this, handler);
    }
}

bool MenuUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (App::M().Popup().IsControllerDisconnectPopupOpen()) {
        return false;
    }
    const bool baseResult = UIController::HandleSelectInput(element, device, type, state);
    return (state == UIInputState::DOWN && MenuUtils::ClickSelection(device)) || baseResult;
}

void MenuUIController::HandlePopupViewChanged(PopupUIView* popup) {
    if (App::M().Popup().IsControllerDisconnectPopupOpen()) {
        // The question for a lost controller keeps the screen's focus and selection for when it has gone, but its
        // presses are the question's alone: a screen whose own handlers do not ask about it would take them too.
        if (_menuView && !_menuView->Input().FullManualSuspension) {
            _menuView->Input().Suspend();
        }
        return;
    }
    HandlePopupViewChanged(App::M().Popup().open());
    if (popup != nullptr) {
        popup->ControllingDevice().OnValueChanged.Add(
            this, [this, popup](Device device) { HandlePopupViewControllingDeviceChanged(popup, device); });
    }
}

void MenuUIController::HandlePopupViewChanged(bool open) {
    if (!_menuView) {
        return;
    }
    // One popup after another must not record the focus that the first one took away.
    const bool wasUnderPopup = std::exchange(_isUnderPopup, open);
    if (open && !wasUnderPopup) {
        _menuViewWasFocused = _menuView->focused();
        _menuView->RememberSelection(UserDevice());
    }
    _menuView->SetFocused(!open && _menuViewWasFocused);

    UIElementInput& input = _menuView->Input();
    if (open && !input.FullManualSuspension) {
        input.Suspend();
    }
    if (!_menuView->focused() || !_menuView->GetNode().IsActive()) {
        return;
    }
    if (GetButton(UIElementID::Of(UIKitExtensions::GetSelectedObject(UserDevice()))) == nullptr) {
        _menuView->ResetButtonSelection(Device::Invalid);
    }
    if (!input.FullManualSuspension) {
        input.Resume();
    }
}

void MenuUIController::OnButtonHit(UIElementID* button) {
    if (button == nullptr) {
        return;
    }
    MenuModel& menus = App::M().Menu();
    menus.SetButtonHit(_menuView ? _menuView->id() : eElementID::Unknown, button->id);
    if (const CommonButtonData* data = menus.GetCommonButtonData(button->id)) {
        DispatchButtonHit(*data);
    }
}

void MenuUIController::DispatchButtonHit(const CommonButtonData& buttonData) {
    ExecuteButtonPressedEvent(UIEventID::eItemSelection, EventData::ItemSelectionData{UserDevice(), buttonData});
}

void MenuUIController::Open(UIElement* element, bool addToStack) {
    MenuModel& menus = App::M().Menu();
    if (addToStack) {
        menus.PushMenu(element->id());
        const MenuUIView* current = menus.Data().View.Value();
        if (current != nullptr && current->MenuController() != nullptr) {
            current->MenuController()->Close(false);
        }
    }
    Init(element, nullptr, nullptr);
    menus.DispatchMenuOpenEvent(element->id());
}

void MenuUIController::Close(bool popMenuStack) {
    if (!_menuView) {
        return;
    }
    MenuModel& menus = App::M().Menu();
    const eElementID id = _menuView->id();
    _menuView->PlayCloseViewAnim();
    menus.DispatchMenuCloseEvent(id);
    if (!popMenuStack) {
        return;
    }
    if (menus.GetTopMenu() == id) {
        menus.PopMenu();
    }
    if (menus.GetTopMenu() == eElementID::Unknown) {
        return;
    }
    if (MenuUIView* below = App::V().MenuView().Instantiate(menus.GetTopMenu(), false)) {
        Open(below, false);
        below->GetNode().SetActive(true);
    }
}

engine::Node* MenuUIController::GetButton(eElementID id) const {
    return _menuView ? _menuView->GetButton(id) : nullptr;
}

void MenuUIController::SelectButton(engine::Node* button, Device device) {
    if (device == Device::Invalid) {
        device = UISession::MainUser() != nullptr ? UISession::MainUser()->Device() : App::M().Device().Default();
    }
    if (button != nullptr) {
        StartRoutine(SelectAtEndOfFrame(button, device));
    }
}

engine::Routine MenuUIController::SelectAtEndOfFrame(engine::Ref<engine::Node> button, Device device) {
    co_await engine::EndOfFrame();
    if (button) {
        HoverAndSelect(*button, device);
    }
}

engine::Routine MenuUIController::ResetSelectButtonAsync(Device device) {
    co_await engine::EndOfFrame();
}

void MenuUIController::OnDestroy() {
    OnButtonPressedEvent.Clear();
    ModelData::Property<engine::Ref<MenuUIView>>& current = App::M().Menu().Data().View;
    if (current.Value() == _menuView) {
        current.SetValue(nullptr);
    }
    _subscriptions.Clear();
}

}  // namespace game
