/*
 * Keeps the focused node and the navigation grid of each device, and turns pad input into focus
 * changes and events. Each active update reads the first pad: a direction steps the grid, and
 * ChangeFocus then passes the new item on to nodes and listeners. Directions and presses are read
 * from the physical device but act on the focus of the device it is mapped to. A device needs a
 * grid before directions can move its focus. While the controller disconnect popup is open, grids
 * requested from outside it are parked in _requestedFocusData.
 */
#include "game/ui/selection/ui_focus_controller.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/ui_input.h"
#include "framework/core/log.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/ui/framework/views/ui_screen_view_mgr.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"

namespace game {
namespace {

using InputUtils::eInputQuadrant;

constexpr float kFocusTriggerThreshold = 0.3f;
// Only has to differ from zero: it marks a direction as held, so that AdvanceRepeat does not step
// again.
constexpr float kHeldWithoutRepeat = 0.1f;

Device OrPrimaryDevice(Device device) {
    return device == Device::Invalid ? ModelMgr::Instance().Device().Primary() : device;
}

bool IsCertificationPopupOpen() {
    return ModelMgr::Instance().Popup().IsControllerDisconnectPopupOpen();
}

void SendDirection(engine::Node* node, eInputQuadrant direction) {
    engine::UiInput::Notify(node, "OnDirectionalInput", engine::Json(engine::ToInt(direction)));
}

// Cells of the grid may be null, and nodes without a hit area are passed over.
void EnableGridAreas(const UINavigation& grid, bool enabled) {
    for (const auto& row : grid.Map()) {
        for (const engine::Node* item : row) {
            if (auto* area = item != nullptr ? item->GetComponent<engine::HitArea>() : nullptr) {
                area->SetEnabled(enabled);
            }
        }
    }
}

}  // namespace

ENGINE_TYPE(UIFocusController, engine::Component) {
    ENGINE_FIELD(RepeatMode);
    ENGINE_FIELD(RepeatDelay);
}

ENGINE_TYPE(UIEventDeviceListener, engine::Component) {}

// Locks do not nest. A second Lock leaves _bufferedIsActive alone, which would otherwise be
// overwritten with false, and a single Unlock brings back the state from before the first.
void UIFocusController::Lock() {
    if (!std::exchange(_isLocked, true)) {
        _bufferedIsActive = std::exchange(_isActive, false);
    }
}

void UIFocusController::Unlock() {
    if (std::exchange(_isLocked, false)) {
        _isActive = _bufferedIsActive;
    }
}

// Sets the grid but leaves the focus where it is, so SetFocus has to follow. An empty grid is
// ignored and the old one stays. The highlight sound and its sync flag are shared by all devices,
// so the latest call decides them.
void UIFocusController::SetFocusGroup(UINavigation::Grid mapNav, Device device, UINavigation::eLoopType loopType,
                                      UISound::SoundEvent soundNav, bool syncSound, bool isPopupFocusGroup) {
    if (mapNav.empty()) {
        return;
    }
    device = OrPrimaryDevice(device);
    const auto grid = std::make_shared<UINavigation>(std::move(mapNav), loopType);
    if (!isPopupFocusGroup && IsCertificationPopupOpen()) {
        // The present focus goes into the parked request, so that it names a node even if no
        // SetFocus follows; a later SetFocus replaces it.
        _requestedFocusData[device] = {GetFocus(device), grid, GetDeviceMapping(device), soundNav, syncSound};
        return;
    }
    _navGroup[device] = grid;
    _highlightSound = soundNav;
    _syncSound = syncSound;
}

UINavigation* UIFocusController::GetFocusGroup(Device device) const {
    return _navGroup.contains(device) ? _navGroup.at(device).get() : nullptr;
}

// The erasing is done inside the argument, so this call is more than logging and cannot be dropped
// with it. The device's focus is not touched.
void UIFocusController::ResetFocusGroup(Device device) {
    framework::Log::Warning(_navGroup.erase(OrPrimaryDevice(device)) > 0,
                            "UIFocusController: Trying to reset a focus group that doesn't exist...");
}

// A request is parked only if SetFocusGroup has already parked a grid for this device; otherwise
// it is applied even under the popup. Clearing the focus is not held back.
void UIFocusController::SetFocus(engine::Node* go, Device device, bool skipSound, bool isPopupFocusGroup) {
    const Device mapped = GetDeviceMapping(device);
    if (go != nullptr && IsCertificationPopupOpen() && !isPopupFocusGroup && _requestedFocusData.contains(device)) {
        _requestedFocusData[device].DeviceMapping = mapped;
        _requestedFocusData[device].Focus = go;
        return;
    }
    if (UINavigation* grid = GetFocusGroup(device)) {
        const auto* area = go != nullptr ? go->GetComponent<engine::HitArea>() : nullptr;
        // Clearing a local user's focus switches off the hit areas of his whole grid. Focusing a
        // node whose area is off switches them all on again, so the two calls undo each other.
        if (framework::DeviceExt::IsLocalUser(device) && (go == nullptr || (area != nullptr && !area->IsEnabled()))) {
            EnableGridAreas(*grid, go != nullptr);
        }
        // The grid is told before ChangeFocus raises its events, so that listeners find both in
        // step.
        grid->SetCurrentFocusItem(go);
    } else if (go != nullptr) {
        framework::Log::Warning(
            "UIFocusController: Trying to focus a gameObject when no focus group has been defined!");
    }
    ChangeFocus(go, mapped);
}

// Focusing the same node again raises nothing. The old node is told first, and during
// OnUnfocusEvent GetFocus still returns it; during OnFocusEvent it returns the new one.
void UIFocusController::ChangeFocus(engine::Node* go, Device device, bool skipSound) {
    engine::Node* old = GetFocus(device);
    if (old == go) {
        return;
    }
    if (old != nullptr) {
        // The hover state belongs to the node and not to the device, so it stays on while another
        // device still focuses the node.
        if (!IsFocusedByOtherDevice(old, device)) {
            engine::UiInput::Notify(old, "OnHover", false);
        }
        OnUnfocusEvent.Raise(old, device);
    }
    // A device without a focus keeps no entry, so that it never counts as focusing nothing.
    _currentFocus.erase(device);
    if (go != nullptr) {
        _currentFocus[device] = go;
        engine::UiInput::Notify(go, "OnHover", true);
        OnFocusEvent.Raise(go, device);
    }
}

// Goes through SetFocus, so the grids lose their current item too and the hit areas of local
// users' grids are switched off.
void UIFocusController::UnsetFocus(bool skipSound) {
    for (int device = 0; device < engine::ToInt(Device::Count); ++device) {
        SetFocus(nullptr, static_cast<Device>(device), skipSound);
    }
}

// Takes the focus away but leaves the grids alone: they keep their current item and their hit
// areas. Devices are used as they are, without mapping.
void UIFocusController::UnfocusAll(bool skipSound) {
    for (int device = 0; device < engine::ToInt(Device::Count); ++device) {
        ChangeFocus(nullptr, static_cast<Device>(device), skipSound);
    }
}

engine::Node* UIFocusController::GetFocus(Device device) const {
    return _currentFocus.contains(device) ? _currentFocus.at(device).Get() : nullptr;
}

bool UIFocusController::IsFocusedByOtherDevice(const engine::Node* go, Device currentDevice) const {
    return go != nullptr && std::ranges::any_of(_currentFocus, [=](const auto& one) {
               return one.first != currentDevice && one.second == go;
           });
}

FocusData UIFocusController::GetCurrentFocusData(Device device) const {
    return {GetFocus(device), _navGroup.contains(device) ? _navGroup.at(device) : nullptr, GetDeviceMapping(device),
            _highlightSound, _syncSound};
}

// Positive steps go down and negative ones up: -3 navigates up three times. The group is checked
// before each step, since a listener may remove it during the previous one and Navigate requires
// it.
void UIFocusController::HandleScrollBarNavigation(int nbSteps, Device device) {
    for (int step = 0; step < std::abs(nbSteps) && GetFocusGroup(device) != nullptr; ++step) {
        Navigate(nbSteps > 0 ? eInputQuadrant::Down : eInputQuadrant::Up, device);
    }
}

// A valid device without an entry maps to itself.
Device UIFocusController::GetDeviceMapping(Device device) const {
    if (!framework::DeviceExt::IsValid(device)) {
        return Device::Invalid;
    }
    return _deviceMapping.contains(device) ? _deviceMapping.at(device) : device;
}

void UIFocusController::MapAllDeviceToDefault() {
    for (int device = 0; device <= engine::ToInt(Device::NetworkDevice); ++device) {
        SetDeviceMapping(static_cast<Device>(device), ModelMgr::Instance().Device().Primary());
    }
}

// The table is indexed by the enumerator's number, so its order must follow GenericInputs.
InputUtils::eInput UIFocusController::InputOf(GenericInputs input) {
    using enum InputUtils::eInput;
    constexpr InputUtils::eInput kInputNames[] = {UI_Select,  UI_Back,        UI_Action1,
                                                  UI_Action2, UI_LeftBumper,  UI_RightBumper,
                                                  UI_Start,   UI_LeftTrigger, UI_RightTrigger};
    return kInputNames[engine::ToInt(input)];
}

bool UIFocusController::GetButtonDown(GenericInputs input, Device device) {
    return InputManagerAbstractionLayer::Instance()->GetButtonDown(InputUtils::GetInputName(InputOf(input), device));
}

bool UIFocusController::GetButtonUp(GenericInputs input, Device device) {
    return InputManagerAbstractionLayer::Instance()->GetButtonUp(InputUtils::GetInputName(InputOf(input), device));
}

float UIFocusController::GetAxis(GenericInputs input, Device device) {
    return InputManagerAbstractionLayer::Instance()->GetAxis(InputUtils::GetInputName(InputOf(input), device));
}

// _isActive is read once, so a listener that locks the controller stops it from the next update
// on.
void UIFocusController::OnUpdate() {
    if (!_isActive) {
        return;
    }
    constexpr Device kDevice = Device::LocalPadDevice1;
    OnInputCustomReceived.Raise();
    HandleDirections(kDevice);
    HandleSelect(kDevice);
    if (GetButtonDown(GenericInputs::Back, kDevice) || GetButtonUp(GenericInputs::Back, kDevice)) {
        OnInputBackReceived.Raise(GetButtonDown(GenericInputs::Back, kDevice), kDevice);
    }
    HandleGenericInputs(kDevice);
}

// Without a grid or a focus the repeat counter is left as it was.
void UIFocusController::HandleDirections(Device device) {
    const Device mapped = GetDeviceMapping(device);
    const UINavigation* grid = GetFocusGroup(mapped);
    if (grid == nullptr || GetFocus(mapped) == nullptr) {
        return;
    }
    const eInputQuadrant direction = InputUtils::GetInputQuadrantForUI(device);
    float& counter = _repeatCount[device];
    if (direction == eInputQuadrant::None) {
        // A counter above zero means that a direction was held, so the release is sent once and
        // not on each idle update.
        if (std::exchange(counter, 0.0f) > 0.0f) {
            SendDirection(GetFocus(mapped), direction);
        }
    } else if (grid->HasFocus() && AdvanceRepeat(counter)) {
        Navigate(direction, mapped);
    }
}

// True when the focus should step. With RepeatMode, a RepeatDelay of 0.5 and frames of 0.25, the
// counter goes 0.25, 0.5, 0 and the held direction steps in frames 1, 4 and 7. Without RepeatMode
// it steps once and then waits for the counter to be cleared, so going from Left to Up without
// passing None does not step.
bool UIFocusController::AdvanceRepeat(float& counter) const {
    // Real time: the menus of a paused match run while the game's clock stands still, and a counter that never grew
    // would step the focus in every frame.
    if (counter == 0.0f) {
        counter = RepeatMode ? engine::Time::RealDelta() : kHeldWithoutRepeat;
        return true;
    }
    if (RepeatMode) {
        counter = counter < RepeatDelay ? counter + engine::Time::RealDelta() : 0.0f;
    }
    return false;
}

// The device must have a group, or at() throws. The shared pointer is copied so that the grid
// outlives a receiver that replaces or resets the group.
void UIFocusController::Navigate(eInputQuadrant direction, Device mapped) {
    const std::shared_ptr<UINavigation> grid = _navGroup.at(mapped);
    if (direction == eInputQuadrant::Up) {
        grid->NavigateUp();
    } else if (direction == eInputQuadrant::Down) {
        grid->NavigateDown();
    } else if (direction == eInputQuadrant::Left) {
        grid->NavigateLeft();
    } else {
        grid->NavigateRight();
    }
    engine::Global<engine::Devices>().HideCursor();
    // The direction goes to the node that is being left, after the grid has moved but before the
    // focus does.
    SendDirection(GetFocus(mapped), direction);
    ChangeFocus(grid->GetCurrentFocusItem(), mapped);
}

// The select event is raised before the focus is read, so if a listener moves the focus, the press
// lands on the new node. The node itself is notified only of the press; a release goes out through
// OnReleaseEvent.
void UIFocusController::HandleSelect(Device device) {
    const bool isDown = GetButtonDown(GenericInputs::Select, device);
    if (!isDown && !GetButtonUp(GenericInputs::Select, device)) {
        return;
    }
    OnInputSelectReceived.Raise(isDown, device);
    engine::Node* focus = GetFocus(GetDeviceMapping(device));
    if (focus != nullptr && isDown) {
        engine::UiInput::Notify(focus, "OnPress", true);
        OnPressEvent.Raise(focus, device);
    } else if (focus != nullptr) {
        OnReleaseEvent.Raise(focus, device);
    }
}

// Reports at most one button, the one with the lowest number, and at most one trigger change per
// update.
void UIFocusController::HandleGenericInputs(Device device) {
    for (int number = 0; number <= engine::ToInt(GenericInputs::Start); ++number) {
        const auto button = static_cast<GenericInputs>(number);
        if (GetButtonDown(button, device) || GetButtonUp(button, device)) {
            OnInputGenericReceived.Raise(button, GetButtonDown(button, device), device);
            break;
        }
    }
    for (const GenericInputs trigger : {GenericInputs::LeftTrigger, GenericInputs::RightTrigger}) {
        const bool isPulled = std::abs(GetAxis(trigger, device)) > kFocusTriggerThreshold;
        // With no listener the state is not recorded, so a trigger already held when one is added
        // is still announced as pulled.
        if (OnInputGenericReceived.IsEmpty() || isPulled == _triggers.contains({device, trigger})) {
            continue;
        }
        if (isPulled) {
            _triggers.insert({device, trigger});
        } else {
            _triggers.erase({device, trigger});
        }
        OnInputGenericReceived.Raise(trigger, isPulled, device);
        // A change of the second trigger stays unrecorded here and is found again on the next
        // update.
        return;
    }
}

// If no controller exists at creation, the listener stays unconnected, as nothing here tries
// again.
void UIEventDeviceListener::OnCreate() {
    UIFocusController* controller = UIScreenViewMgr::Instance().FocusController();
    if (controller == nullptr) {
        return;
    }
    // The callback is captured by reference to the member, so one assigned after creation is used
    // as well, and an empty one is skipped. The events are raised for any node, hence the
    // comparison with its own.
    const auto relay = [this](engine::Event<engine::Node*, Device>& event, const Callback& callback) {
        event.Add(this, [this, &callback](engine::Node* node, Device device) {
            if (node == &GetNode() && callback) {
                callback(node, device);
            }
        });
    };
    relay(controller->OnFocusEvent, onItemFocused);
    relay(controller->OnUnfocusEvent, onItemUnfocused);
    relay(controller->OnPressEvent, onItemPressed);
    relay(controller->OnReleaseEvent, onItemReleased);
}

}  // namespace game
