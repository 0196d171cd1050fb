/*
 * Answers the widget kit's input hooks and keeps one selection controller per device. A hook call
 * lands in a `UIKitExtensions` method, which finds the controller by the device's number and asks
 * it for a change of selection. `SetSelectedObject` only notes the target; a routine carries the
 * change out at the end of the frame, between the notices to the old and the new node. Online, the
 * node's name also goes to the peer, and what the peer sends is scheduled without being sent back.
 */
#include "game/ui/selection/ui_kit_extensions.h"

#include <algorithm>
#include <array>

#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/ui_input.h"
#include "framework/core/log.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_input_listener.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/selection/selection_mirror.h"
#include "game/ui/selection/selection_mover.h"

namespace game {
namespace {

using engine::Key;
using engine::KeyNavigation;
using engine::Node;

/// The hooks that the kit calls, and the state behind `UIKitExtensions`.
class KitHooks : public engine::UiInputHooks {
public:
    static KitHooks& Get() { return engine::Global<KitHooks>(); }

    /// Set by a screen whose players are not yet in step.
    bool isMirrorHeld = false;

    bool HandleUpdate() override { return UIKitExtensions::HandleUIKitCameraUpdate(); }
    int PointerDevice() const override { return engine::ToInt(ModelMgr::Instance().Device().Default()); }
    Node* Selected(int device) const override { return UIKitExtensions::GetSelectedObject(device); }
    void Select(Node* node, int device) override { UIKitExtensions::SetSelectedObject(node, device); }

    void WriteSelection(Node* node, int device) override {
        if (UICameraController* controller = UIKitExtensions::GetController(device)) {
            controller->SetCurrentSelection(node);
        }
    }

    void CancelPendingSelection(int device) override {
        if (UICameraController* controller = UIKitExtensions::GetController(device)) {
            controller->SetNextSelection(nullptr);
        }
    }

    bool HandleNavigate(KeyNavigation& nav, engine::UiDirection direction, Node* target) override {
        // Directions come from keys or a controller; the pointer would only stand in the way of the selection.
        engine::Global<engine::Devices>().HideCursor();
        // The cast relies on `engine::UiDirection` and `UIInputState` using the same numbers for
        // the four directions; `HandleUIKitDirectionalInput` casts the other way. Reordering one
        // enum alone would turn one move into another.
        return UIKitExtensions::HandleUIKitNavigate(nav, static_cast<UIInputState>(direction), target);
    }

    bool HandleDirectionalInput(KeyNavigation& nav, engine::UiDirection direction) override {
        return UIKitExtensions::HandleUIKitDirectionalInput(nav, static_cast<UIInputState>(direction));
    }

    bool HandleKey(KeyNavigation& nav, Key key) override { return UIKitExtensions::HandleUIKitKey(&nav, key); }
    bool HandlePress(KeyNavigation& nav, bool isPressed) override {
        return UIKitExtensions::HandleUIKitPress(nav, isPressed);
    }

    bool HandleClick(KeyNavigation& nav, Node* target, bool isValid) override {
        return UIKitExtensions::HandleUIKitClick(nav, target, isValid);
    }

    void HandleControllerChange(KeyNavigation& nav, int index) override {
        UIKitExtensions::SetUIKitController(nav, index);
    }

    // Requests made while one is pending share its routine, and the last target wins. With A
    // selected and B pending, a request for A must still be stored, or B would be selected after
    // all; so being the current node stops a request only when nothing is pending.
    void ScheduleSelection(Node* go, UICameraController& controller) {
        const bool isScheduled = controller.NextSelection() != nullptr;
        if (isScheduled || controller.CurrentSelection() != go) {
            controller.SetNextSelection(go);
            if (!isScheduled) {
                engine::StartRoutine(*this, ChangeSelection(&controller));
            }
        }
    }

    std::array<UICameraController, kDeviceCount> controllers;
    engine::Ref<UIElement> listener;
    /// The letter that stands in for a direction, and what its release sends.
    Key currentKey = Key::None;
    std::function<void()> onKeyUp;

private:
    // The current selection is read anew on each side of the move, so the old node hears of its
    // loss before the new one hears of its gain.
    engine::Routine ChangeSelection(UICameraController* controller) {
        co_await engine::EndOfFrame();
        engine::UiInput::Get().NotifySelect(controller->CurrentSelection(), false);
        controller->MoveNextSelection();
        engine::UiInput::Get().NotifySelect(controller->CurrentSelection(), true);
    }
};

// The node goes out as its network name, so one without a `KeyNavigation` is not sent. Selections
// made while the mirror is held are dropped, not queued for later.
void MirrorSelection(const Node& go) {
    if (KitHooks::Get().isMirrorHeld) {
        return;
    }
    // Only what both devices' menus know by the same name: the peer could place nothing else.
    const auto* navigation = go.GetComponent<KeyNavigation>();
    const MenuUIView* menu = ModelMgr::Instance().Menu().Data().View.Value();
    if (navigation != nullptr && menu != nullptr && menu->SyncedGameObjects().contains(navigation->NetworkName())) {
        MultiplayerManager::SendRPC("RPC_SetSelectedObject", navigation->NetworkName());
    }
}

// Selects the next active button of the enclosing `ButtonView`, or the previous one with Shift.
// False means that there is no view, that the selection is not among its buttons, or that
// `SelectionMover` does not let it go.
bool CycleButtons(const KeyNavigation& nav) {
    const ButtonView* view = nav.GetComponentInParent<ButtonView>();
    std::vector<Node*> buttons = view != nullptr ? view->Buttons() : std::vector<Node*>();
    const engine::Devices& devices = engine::Global<engine::Devices>();
    if (devices.IsHeld(Key::LeftShift) || devices.IsHeld(Key::RightShift)) {
        std::ranges::reverse(buttons);
    }
    const auto current = std::ranges::find(buttons, UIKitExtensions::GetSelectedObject(nav.Controller()));
    if (current == buttons.end() || !SelectionMover::MayMoveFrom(**current)) {
        return false;
    }
    // Puts the buttons after the current one first and the current one last. From B in A, B, C the
    // order becomes C, A, B; with Shift the list is C, B, A and becomes A, C, B.
    std::ranges::rotate(buttons, current + 1);
    const auto next = std::ranges::find_if(buttons, &Node::IsActiveInHierarchy);
    // The last entry is now the current button, so with no active button found the selection stays
    // where it is.
    UIKitExtensions::SetSelectedObject(next != buttons.end() ? *next : buttons.back(), nav.Controller());
    return true;
}

bool SendKeyAsInput(const KeyNavigation& nav, UIInputType input, UIInputState state) {
    UIInputListener::Instance().DispatchInputEvent(input, static_cast<Device>(nav.Controller()), state);
    return true;
}

bool SendKeyAsTrigger(const KeyNavigation& nav, UIInputType trigger) {
    UIInputListener::Instance().DelayDispatchInputEvent(trigger, static_cast<Device>(nav.Controller()),
                                                        UIInputState::UP);
    return SendKeyAsInput(nav, trigger, UIInputState::DOWN);
}

// Tries to move the selection first; only if that fails does the key act as a stick on `axis`. The
// stick must then be let go too, so `onKeyUp` keeps a NONE for `HandleUIKitCameraUpdate` to send
// on release.
bool SendKeyAsDirection(KeyNavigation& nav, Key key, UIInputType axis, UIInputState direction) {
    KitHooks::Get().currentKey = key;
    if (UIKitExtensions::HandleUIKitNavigate(nav, direction)) {
        return true;
    }
    // The device is copied now, since `nav` may belong to another one by the time of the release.
    // The key test silences a callback left over from an earlier key, as `currentKey` then names a
    // newer one.
    KitHooks::Get().onKeyUp = [key, axis, device = static_cast<Device>(nav.Controller())] {
        if (KitHooks::Get().currentKey == key) {
            UIInputListener::Instance().DispatchInputEvent(axis, device, UIInputState::NONE);
        }
    };
    return SendKeyAsInput(nav, axis, direction);
}

}  // namespace

void UIKitExtensions::Install() {
    engine::UiInput::Get().SetHooks(&KitHooks::Get());
    engine::Global<SelectionMover>();
}

const engine::Trackable& UIKitExtensions::RoutineHost() {
    return KitHooks::Get();
}

std::span<UICameraController> UIKitExtensions::Controllers() {
    return KitHooks::Get().controllers;
}

UICameraController* UIKitExtensions::GetController(DeviceIndex idx) {
    const bool isValid = framework::DeviceExt::IsValid(static_cast<Device>(idx.index));
    return isValid ? &Controllers()[static_cast<std::size_t>(idx.index)] : nullptr;
}

Node* UIKitExtensions::GetSelectedObject(DeviceIndex idx) {
    const UICameraController* controller = GetController(idx);
    return controller != nullptr ? controller->CurrentSelection() : nullptr;
}

// The local change waits for the end of the frame, while the message to the peer is issued at
// once, even if `go` is already selected. Null is never mirrored.
void UIKitExtensions::SetSelectedObject(Node* go, DeviceIndex idx) {
    if (UICameraController* controller = GetController(idx)) {
        KitHooks::Get().ScheduleSelection(go, *controller);
    }
    if (go != nullptr && UISession::IsOnline()) {
        MirrorSelection(*go);
    }
}

// Calls `ScheduleSelection` directly, because `SetSelectedObject` would mirror the node back to
// the peer. The device comes from the node itself, and a local user's device is refused, so a
// message moves only the selections of other devices.
void UIKitExtensions::SetNetworkSelectedObject(const std::string& objectName) {
    const MenuUIView* menu = ModelMgr::Instance().Menu().Data().View.Value();
    if (menu == nullptr) {
        return;
    }
    const auto found = menu->SyncedGameObjects().find(objectName);
    if (found == menu->SyncedGameObjects().end()) {
        framework::Log::Error("SetNetworkSelectedObject: can't locate {0}", objectName);
        return;
    }
    const Device device = NavigationDevice(found->second);
    if (framework::DeviceExt::IsValid(device) && !framework::DeviceExt::IsLocalUser(device)) {
        KitHooks::Get().ScheduleSelection(found->second, *GetController(device));
    }
}

bool UIKitExtensions::HandleUIKitCameraUpdate() {
    // The pointer belongs to the primary user, also when two play.
    const Device primary = ModelMgr::Instance().Device().Primary();
    const bool isHandled =
        framework::DeviceExt::IsLocalUser(primary) && GetController(primary)->HandleUpdate(engine::ToInt(primary));

    KitHooks& hooks = KitHooks::Get();
    if (hooks.currentKey != Key::None && engine::Global<engine::Devices>().WasReleased(hooks.currentKey)) {
        // Emptied before it runs, so one press sends at most one release. `currentKey` is cleared
        // only afterwards, because the callback compares it with its own key and would otherwise
        // send nothing.
        if (const std::function<void()> onKeyUp = std::exchange(hooks.onKeyUp, nullptr)) {
            onKeyUp();
        }
        hooks.currentKey = Key::None;
    }
    return isHandled;
}

// False means that the target is missing or already selected; `SendKeyAsDirection` then sends the
// direction as stick input instead. An override target replaces the controller's own search.
bool UIKitExtensions::HandleUIKitNavigate(KeyNavigation& nav, UIInputState direction, Node* overrideTarget) {
    Node* target = overrideTarget != nullptr ? overrideTarget : GetSelection(&nav, direction);
    if (target == nullptr || target == GetSelectedObject(nav.Controller())) {
        return false;
    }
    SetSelectedObject(target, nav.Controller());
    return true;
}

bool UIKitExtensions::HandleUIKitDirectionalInput(KeyNavigation& nav, UIInputState direction) {
    switch (direction) {
        case UIInputState::NONE:
            return false;
        case UIInputState::UP:
        case UIInputState::DOWN:
        case UIInputState::LEFT:
        case UIInputState::RIGHT:
            nav.OnNavigate(static_cast<engine::UiDirection>(direction));
            return true;
        default:
            // A message may carry any number; only the four directions lead anywhere.
            return true;
    }
}

bool UIKitExtensions::HandleUIKitKey(KeyNavigation* nav, Key key) {
    using enum UIInputType;
    using enum UIInputState;
    // A null `nav` is turned into `Key::None`, which ends in the default case, so the other cases
    // may dereference `nav`.
    switch (nav != nullptr ? key : Key::None) {
        case Key::I:
            return SendKeyAsInput(*nav, RIGHT_STICK_VERTICAL, UP);
        case Key::J:
            return SendKeyAsInput(*nav, RIGHT_STICK_HORIZONTAL, LEFT);
        case Key::K:
            return SendKeyAsInput(*nav, RIGHT_STICK_VERTICAL, DOWN);
        case Key::L:
            return SendKeyAsInput(*nav, RIGHT_STICK_HORIZONTAL, RIGHT);
        case Key::LeftBracket:
            return SendKeyAsTrigger(*nav, TRIGGER_LEFT);
        case Key::RightBracket:
            return SendKeyAsTrigger(*nav, TRIGGER_RIGHT);
        case Key::W:
            return SendKeyAsDirection(*nav, key, ANALOG_VERTICAL, UP);
        case Key::S:
            return SendKeyAsDirection(*nav, key, ANALOG_VERTICAL, DOWN);
        case Key::A:
            return SendKeyAsDirection(*nav, key, ANALOG_HORIZONTAL, LEFT);
        case Key::D:
            return SendKeyAsDirection(*nav, key, ANALOG_HORIZONTAL, RIGHT);
        case Key::Tab:
            return CycleButtons(*nav);
        case Key::Escape:
            // BACK is sent, yet the key is reported as not handled, unlike the other keys that
            // send input.
            SendKeyAsInput(*nav, BACK, DOWN);
            return false;
        default:
            return false;
    }
}

bool UIKitExtensions::HandleUIKitClick(KeyNavigation& nav, Node* obj, bool validated) {
    if (validated) {
        SetSelectedObject(obj, nav.Controller());
    }
    return validated;
}

// When the element is the old device's current or pending selection, the new device takes it over,
// but only if it has no current selection. A node selected on device 0 is thus scheduled on an
// empty device 1, while a selection already on 1 stays.
void UIKitExtensions::SetUIKitController(KeyNavigation& keyNav, int index) {
    Node* node = &keyNav.GetNode();
    const int oldIndex = keyNav.Controller();
    UICameraController* old = index != oldIndex ? GetController(oldIndex) : nullptr;
    if (old != nullptr && (old->CurrentSelection() == node || old->NextSelection() == node)) {
        if (old->CurrentSelection() == node) {
            SetSelectedObject(nullptr, oldIndex);
        } else {
            old->SetNextSelection(nullptr);
        }
        if (GetSelectedObject(index) == nullptr) {
            SetSelectedObject(node, index);
        }
    }
    keyNav.StoreController(index);
}

Node* UIKitExtensions::GetSelection(const KeyNavigation* nav, UIInputState state) {
    const UICameraController* controller = nav != nullptr ? GetController(nav->Controller()) : nullptr;
    return controller != nullptr ? controller->GetSelection(state) : nullptr;
}

bool UIKitExtensions::HandleUIKitPress(KeyNavigation& /*nav*/, bool /*isPressed*/) {
    return true;
}

UIElementInput* UIKitExtensions::InputListener() {
    engine::Ref<UIElement>& listener = KitHooks::Get().listener;
    // A missing camera is not remembered: each call looks again until one is found. After that the
    // same element is handed out for as long as the reference holds.
    if (!listener) {
        Node* camera = engine::FindWithTag(UITags::kMainCamera);
        if (camera == nullptr) {
            return nullptr;
        }
        listener = camera->AddComponent<UIElement>();
        listener->Init();
    }
    return &listener->Input();
}

int UIKitExtensions::GetDirection(Key up, Key down) {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    // `up` is tested first, so it wins when both are held.
    if (devices.IsHeld(up)) {
        return 1;
    }
    return devices.IsHeld(down) ? -1 : 0;
}

// Holds back only what goes to the peer; selections here go on changing, and letting go does not
// send the ones made meanwhile.
void HoldSelectionMirror(bool hold) {
    KitHooks::Get().isMirrorHeld = hold;
}

}  // namespace game
