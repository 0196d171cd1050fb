/*
 * Runs the button selection of a menu screen and hands its navigation components either to a local
 * controller or to the online opponent. Init and OnStart both lead to ResetButtonSelection, which
 * picks a node and starts a routine that waits for the end of the frame before it touches the
 * selection. A node kept by RememberSelection takes part in the next reset and is then forgotten.
 * OnDestroy resets the device's selection and turns multi-touch, which OnStart switches off, back
 * on. The manager at the end copies a menu from its prefab onto the menu layer.
 */
#include "game/ui/framework/views/menu_ui_view.h"

#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/ui_input.h"
#include "framework/core/log.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

ENGINE_TYPE(MenuUIView, ButtonView) {
    ENGINE_FIELD(selectsFirstButton);
    type.Method("OnAnimationCallback", &MenuUIView::OnAnimationCallback);
}

ENGINE_TYPE(TemporaryMenuUIView, MenuUIView) {}

// Shared is local to this function, so other code cannot name the type and has to come through
// here to subscribe or raise.
engine::Event<MenuUIView::eMenuAnimationList>& MenuUIView::OnAnimationFinished() {
    struct Shared {
        engine::Event<eMenuAnimationList> event;
    };
    return engine::Global<Shared>().event;
}

void MenuUIView::Init(UIScreenView* view) {
    UIElement::Init(view);
    ListenForLostControllers();
    ResetButtonSelection(NavigationDevice(&GetNode()));
    // A view can be set up without a controller; it then gets its selection but no receiver for
    // SELECT.
    if (UIController* controller = Controller()) {
        Input().AddEventReceiver(UIInputType::SELECT, controller, &UIController::HandleSelectInput);
    }
}

MenuUIController* MenuUIView::MenuController() const {
    // Null both when there is no controller and when the controller is of another kind, so callers
    // have to check the result.
    return dynamic_cast<MenuUIController*>(Controller());
}

void MenuUIView::SetControllerIndex(Device device) {
    HandOver(GetComponentsInChildren<engine::KeyNavigation>(), device);
}

void MenuUIView::SetControllerIndexForButtons(Device device) {
    HandOver(ButtonNavigations(), device);
}

void MenuUIView::HandOver(const std::vector<engine::KeyNavigation*>& navigations, Device device) {
    for (engine::KeyNavigation* navigation : navigations) {
        if (framework::DeviceExt::IsLocalUser(device)) {
            navigation->SetController(engine::ToInt(device));
        } else {
            UseForNetworkSynching(*navigation, device);
        }
    }
}

// HandOver has already ruled out a local device, but the method is public and so tests it again.
// Outside an online session nothing is registered, and SyncedGameObjects stays as it was.
void MenuUIView::UseForNetworkSynching(engine::KeyNavigation& keyNav, Device device) {
    if (!keyNav.IsNetworked() || !UISession::IsOnline() || framework::DeviceExt::IsLocalUser(device)) {
        return;
    }
    // The index operator adds an empty reference for a new name, so an empty one means that the
    // name is free. The first node to claim a name keeps it: if two navigations share a name, the
    // second one logs the warning and changes nothing.
    engine::Ref<engine::Node>& synced = _syncedGameObjects[keyNav.NetworkName()];
    if (synced) {
        framework::Log::Warning("MenuUIView: the network name {0} is already in use", keyNav.NetworkName());
        return;
    }
    synced = &keyNav.GetNode();
    ModelMgr::Instance().Menu().Data().View.SetValue(this);
}

// A selection outside this view is ignored and leaves an earlier remembered node in place.
void MenuUIView::RememberSelection(Device device) {
    engine::Node* selection = UIKitExtensions::GetSelectedObject(device);
    if (selection != nullptr && selection->IsInside(GetNode())) {
        _interruptedSelection = selection;
    }
}

void MenuUIView::ResetButtonSelection(Device device) {
    // Taking the node out makes it count once: the next reset goes back to the last button hit,
    // unless RememberSelection has run again. A remembered node is restored even when
    // selectsFirstButton is off.
    engine::Node* interrupted = std::exchange(_interruptedSelection, nullptr);
    if (interrupted != nullptr || selectsFirstButton) {
        SelectObject(interrupted != nullptr ? interrupted : GetButton(ModelMgr::Instance().Menu().GetButtonHit(id())),
                     device);
    }
}

void MenuUIView::SelectButton(eElementID id, Device device) {
    SelectObject(GetButton(id), device);
}

void MenuUIView::SelectObject(engine::Node* obj, Device device) {
    // The view is often set up before it is shown, so the routine must not depend on its node being active.
    engine::StartRoutine(UIKitExtensions::RoutineHost(), SelectIfNothingIs(obj, device));
}

// The wanted node is a by-value parameter, so the reference lives in the coroutine across the
// wait. Whether the node can still be selected is decided after the wait, not when the routine is
// started.
engine::Routine MenuUIView::SelectIfNothingIs(engine::Ref<engine::Node> wanted, Device device) {
    co_await engine::EndOfFrame();
    // A node that is null or hidden by now gives way to the first active button, so callers may
    // pass the result of a failed lookup.
    engine::Node* button = wanted && wanted->IsActiveInHierarchy() ? wanted.Get() : FirstActiveButton();
    const Device owner = framework::DeviceExt::IsValid(device) ? device : NavigationDevice(button);
    const UICameraController* selection = UIKitExtensions::GetController(owner);
    // The routine gives up when there is no button or no controller for the device, when another
    // selection is already lined up, when this view lacks focus, or when a popup is open. These
    // are tested after the wait because they can change during the frame.
    if (button == nullptr || selection == nullptr || selection->NextSelection() != nullptr || !focused() ||
        ModelMgr::Instance().Popup().open()) {
        co_return;
    }
    const engine::Node* current = selection->CurrentSelection();
    // An active selection inside this view is left alone. One that sits on a hidden node or on
    // another screen is replaced.
    if (current == nullptr || !current->IsActiveInHierarchy() || !current->IsInside(GetNode())) {
        HoverAndSelect(*button, owner);
    }
}

engine::Node* MenuUIView::GetButtonByName(std::string_view name) const {
    for (engine::Node* button : Buttons()) {
        // Names must match exactly, and the first match in the order of Buttons wins if two
        // buttons share a name.
        if (button->Name() == name) {
            return button;
        }
    }
    throw std::out_of_range(fmt::format("{} has no button named {}", GetNode().Name(), name));
}

// Listeners receive the number as an eMenuAnimationList, so the ids sent by the animations have to
// agree with the order of that enum.
void MenuUIView::OnAnimationCallback(int animationId) {
    OnAnimationFinished().Raise(static_cast<eMenuAnimationList>(animationId));
}

void MenuUIView::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    if (!isShown) {
        ResetButtonSelection(lostDevice);
        Input().Resume();
        return;
    }
    const engine::Node* selection = UIKitExtensions::GetSelectedObject(lostDevice);
    if (selection == nullptr) {
        return;
    }
    // The selection may belong to a menu other than this one, so the hit is stored under the id of
    // the menu that holds it. ResetButtonSelection of that menu reads it back under the same id.
    const MenuUIView* menu = selection->GetComponentInParent<MenuUIView>();
    if (menu != nullptr && selection->GetComponent<UIElementID>() != nullptr) {
        ModelMgr::Instance().Menu().SetButtonHit(menu->id(), UIElementID::Of(selection));
    }
    Input().Suspend();
}

void MenuUIView::OnStart() {
    engine::UiInput::Get().SetAllowsMultiTouch(false);
    // Init already includes the reset, so a view that has a controller by now needs just the
    // reset.
    if (Controller() == nullptr) {
        Init(View());
    } else {
        ResetButtonSelection(NavigationDevice(&GetNode()));
    }
}

void MenuUIView::OnDestroy() {
    // The device is taken from the controller, else from the navigation, and if that is not valid
    // the primary device stands in, so that the reset below has a device to work on.
    Device device = Controller() != nullptr ? Controller()->UserDevice() : NavigationDevice(&GetNode());
    device = framework::DeviceExt::IsValid(device) ? device : ModelMgr::Instance().Device().Primary();
    _syncedGameObjects.clear();
    if (UICameraController* selection = UIKitExtensions::GetController(device)) {
        selection->Reset();
    }
    engine::UiInput::Get().SetAllowsMultiTouch(true);
    UIView::OnDestroy();
}

void TemporaryMenuUIView::OnStart() {
    if (UIController* controller = Controller()) {
        controller->Init(this, nullptr, nullptr);
    }
    Input().AddEventReceiver(UIInputType::BACK, this, &TemporaryMenuUIView::HandleBackInput);
}

// Reacts to the press and not to the release, so one push of the button closes the menu once. The
// result is false whether or not the menu was closed.
bool TemporaryMenuUIView::HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (state == UIInputState::DOWN && framework::DeviceExt::IsPrimary(device) && MenuController() != nullptr) {
        MenuUtils::PlayUnlessCurrent(&GetNode(), "close");
        MenuController()->Close(false);
    }
    return false;
}

MenuUIViewManager& MenuUIViewManager::Instance() {
    return engine::Global<MenuUIViewManager>();
}

// Null when the id has no prefab, in which case nothing is added to the layer.
MenuUIView* MenuUIViewManager::Instantiate(eElementID id, bool initiallyActive) {
    const engine::Node* prototype = UIView::RetrievePrefab(id);
    if (prototype == nullptr) {
        return nullptr;
    }
    engine::Node* copy = engine::Instantiate(*prototype, engine::FindWithTag(UITags::kMenuLayer));
    MenuUIView* view = copy->GetComponent<MenuUIView>();
    if (view != nullptr) {
        // A template may have been authored at another size: on the layer every menu stands at its own.
        copy->SetLocalScale(engine::Vec3(1.0f, 1.0f, 1.0f));
        copy->SetActive(initiallyActive);
    }
    return view;
}

}  // namespace game
