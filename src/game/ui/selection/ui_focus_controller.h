#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/core/lifetime/event.h"
#include "engine/scene/component.h"
#include "game/input/input_utils.h"
#include "game/ui/selection/focus_data.h"
#include "game/ui/selection/ui_navigation.h"

namespace game {

/// Keeps, beside the selection, each device's focus in a grid that a screen has installed. It reads input, always that
/// of the first pad, only while it is active; it starts inactive.
class UIFocusController : public engine::Component {
public:
    ENGINE_NESTED_ENUM(GenericInputs, Select, Back, Action1, Action2, LeftBumper, RightBumper, Start, LeftTrigger,
                       RightTrigger);

    engine::Event<bool, Device> OnInputSelectReceived;
    engine::Event<bool, Device> OnInputBackReceived;
    engine::Event<> OnInputCustomReceived;
    engine::Event<GenericInputs, bool, Device> OnInputGenericReceived;
    engine::Event<engine::Node*, Device> OnPressEvent;
    engine::Event<engine::Node*, Device> OnReleaseEvent;
    engine::Event<engine::Node*, Device> OnUnfocusEvent;
    engine::Event<engine::Node*, Device> OnFocusEvent;

    /// A held direction moves the focus again and again.
    bool RepeatMode = true;
    /// While a direction is held, the wait between two moves of the focus.
    float RepeatDelay = 0.5f;

    /// While it is locked, these two only decide what unlocking brings back.
    void Activate() { (_isLocked ? _bufferedIsActive : _isActive) = true; }
    void Deactivate() { (_isLocked ? _bufferedIsActive : _isActive) = false; }
    void Lock();
    void Unlock();

    /// An invalid device stands for the primary one, here and in `ResetFocusGroup`.
    void SetFocusGroup(UINavigation::Grid mapNav, Device device, UINavigation::eLoopType loopType,
                       UISound::SoundEvent soundNav = UISound::SoundEvent::eGeneric, bool syncSound = true,
                       bool isPopupFocusGroup = false);
    UINavigation* GetFocusGroup(Device device) const;
    void ResetFocusGroup(Device device);

    void SetFocus(engine::Node* go, Device device, bool skipSound = false, bool isPopupFocusGroup = false);
    void ChangeFocus(engine::Node* go, Device device, bool skipSound = false);
    void UnsetFocus(bool skipSound = false);
    void UnfocusAll(bool skipSound = false);
    engine::Node* GetFocus(Device device) const;
    bool IsFocusedByOtherDevice(const engine::Node* go, Device currentDevice) const;
    FocusData GetCurrentFocusData(Device device) const;
    /// Requests that were put off while a certification popup was open.
    std::map<Device, FocusData>& RequestedFocusData() { return _requestedFocusData; }
    void HandleScrollBarNavigation(int nbSteps, Device device);

    /// The first device then drives the focus of the second.
    void SetDeviceMapping(Device device1, Device device2) { _deviceMapping[device1] = device2; }
    Device GetDeviceMapping(Device device) const;
    void MapAllDeviceToDefault();
    void ResetDevicesMapping() { _deviceMapping.clear(); }

    static InputUtils::eInput InputOf(GenericInputs input);
    static bool GetButtonDown(GenericInputs input, Device device);
    static bool GetButtonUp(GenericInputs input, Device device);
    static float GetAxis(GenericInputs input, Device device);

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(UIFocusController);

    void HandleDirections(Device device);
    bool AdvanceRepeat(float& counter) const;
    void Navigate(InputUtils::eInputQuadrant direction, Device mapped);
    void HandleSelect(Device device);
    void HandleGenericInputs(Device device);

    bool _isActive = false;
    bool _bufferedIsActive = false;
    bool _isLocked = false;
    std::map<Device, engine::Ref<engine::Node>> _currentFocus;
    std::map<Device, float> _repeatCount;
    std::map<Device, Device> _deviceMapping;
    std::map<Device, std::shared_ptr<UINavigation>> _navGroup;
    std::map<Device, FocusData> _requestedFocusData;
    std::set<std::pair<Device, GenericInputs>> _triggers;
    UISound::SoundEvent _highlightSound = UISound::SoundEvent::eGeneric;
    bool _syncSound = true;
};

/// Passes on what the focus controller says about its own node.
class UIEventDeviceListener : public engine::Component {
public:
    using Callback = std::function<void(engine::Node*, Device)>;

    /// Added when the node has none.
    static UIEventDeviceListener& Get(engine::Node& node) { return *node.GetOrAddComponent<UIEventDeviceListener>(); }

    Callback onItemFocused;
    Callback onItemUnfocused;
    Callback onItemPressed;
    Callback onItemReleased;

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(UIEventDeviceListener);
};

}  // namespace game
