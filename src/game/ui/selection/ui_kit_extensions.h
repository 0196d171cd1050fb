#pragma once

#include <span>
#include <string>

#include "engine/ui/input/key_navigation.h"
#include "game/ui/selection/ui_camera_controller.h"

namespace game {

class UIElementInput;

/// Ties the widget kit to the six devices' selections, and mirrors a selection to the online peer.
class UIKitExtensions {
public:
    /// A device, given as a number or as a `Device`.
    struct DeviceIndex {
        constexpr DeviceIndex(int index) : index(index) {}
        constexpr DeviceIndex(Device device) : index(static_cast<int>(device)) {}

        int index;
    };

    /// Hands the kit its hooks, and has directions move the selections.
    static void Install();
    /// Lives as long as the run.
    static const engine::Trackable& RoutineHost();

    static std::span<UICameraController> Controllers();
    /// Null for an invalid device.
    static UICameraController* GetController(DeviceIndex idx);
    static engine::Node* GetSelectedObject(DeviceIndex idx);
    /// Takes effect at the end of the frame, with "OnSelect" notices. Null never clears a selection.
    static void SetSelectedObject(engine::Node* go, DeviceIndex idx);
    /// Applies the selection that the peer has sent.
    static void SetNetworkSelectedObject(const std::string& objectName);

    static bool HandleUIKitCameraUpdate();
    static bool HandleUIKitNavigate(engine::KeyNavigation& nav, UIInputState direction,
                                    engine::Node* overrideTarget = nullptr);
    static bool HandleUIKitDirectionalInput(engine::KeyNavigation& nav, UIInputState direction);
    static bool HandleUIKitKey(engine::KeyNavigation* nav, engine::Key key);
    static bool HandleUIKitClick(engine::KeyNavigation& nav, engine::Node* obj, bool validated);
    /// A press is the pointer's business alone; the kit adds nothing of its own.
    static bool HandleUIKitPress(engine::KeyNavigation& nav, bool isPressed);
    /// The kit simulates no touches of its own: the left mouse button already reaches it as one.
    static bool HandleUIKitProcessFakeTouches() { return true; }
    static void SetUIKitController(engine::KeyNavigation& keyNav, int index);

    /// The neighbour of the selection of the device that `nav` belongs to.
    static engine::Node* GetSelection(const engine::KeyNavigation* nav, UIInputState state);
    static engine::Node* GetLeft(const engine::KeyNavigation* nav) { return GetSelection(nav, UIInputState::LEFT); }
    static engine::Node* GetRight(const engine::KeyNavigation* nav) { return GetSelection(nav, UIInputState::RIGHT); }
    static engine::Node* GetUp(const engine::KeyNavigation* nav) { return GetSelection(nav, UIInputState::UP); }
    static engine::Node* GetDown(const engine::KeyNavigation* nav) { return GetSelection(nav, UIInputState::DOWN); }
    /// The input of an element on the interface camera, which hears the events of every device. Made on first use;
    /// null while there is no such camera.
    static UIElementInput* InputListener();

    /// 1 while `up` is held, else -1 while `down` is.
    static int GetDirection(engine::Key up, engine::Key down);
};

}  // namespace game
