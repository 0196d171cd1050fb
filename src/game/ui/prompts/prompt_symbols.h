#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/input/key.h"
#include "framework/core/device.h"

namespace engine {
class Devices;
class Trackable;
}  // namespace engine

namespace game {

/// Keeps what labels draw for "[button_1]", "[swing]" and the like in step with the bindings and the device that the
/// player used last: key caps for the keyboard, buttons for a controller, and for the mouse or a finger the match's
/// on-screen buttons and a click for what goes on, with the menus' keys where neither stands.
class PromptSymbols {
public:
    /// The frame loop calls it while there is an interface.
    void Refresh();
    /// While two people share the screen, what speaks to one of them shows the prompts of his device, whichever was
    /// used last; `Device::Invalid` gives them back to the device used last.
    void HoldDevice(framework::Device device);
    /// The same for as long as a screen that one person owns is up: the latest such screen that still stands wins
    /// over the others and over `HoldDevice`, and one that is gone lets go by itself.
    void Hold(const engine::Trackable& owner, framework::Device device);
    void Release(const engine::Trackable& owner);
    /// In a match between two people at this machine, what neither a screen nor `HoldDevice` gives to one of them
    /// (the callouts at the bases, the scoreboard) asks this device's person, for as long as the owner stands.
    void HoldForTheMatch(const engine::Trackable& owner, framework::Device device);
    framework::Device HeldDevice() const;
    /// The text with its keys and buttons drawn as a controller's, whatever device the prompts show: for what speaks
    /// to a second person at this machine, who plays on a controller of his own.
    static std::string ForAController(std::string_view text);
    /// The kind of device for which the match's on-screen buttons and the clickable prompts are shown: that of the
    /// prompts. They stand in for the first person's device, so while someone else plays on a controller of his own
    /// beside him, that controller's presses leave them as they are; alone, they follow the device used last.
    engine::DeviceKind PointerKind(const engine::Devices& devices) const;

private:
    /// The keyboard and the first controller are one device; this says which of them its person holds.
    void NoteFirstDevice(const engine::Devices& devices);
    engine::DeviceKind ShownKind(const engine::Devices& devices) const;

    std::optional<engine::DeviceKind> _shown;
    framework::Device _held = framework::Device::Invalid;
    std::vector<std::pair<engine::Ref<const engine::Trackable>, framework::Device>> _owners;
    std::pair<engine::Ref<const engine::Trackable>, framework::Device> _match{nullptr, framework::Device::Invalid};
    engine::DeviceKind _firstDevice = engine::DeviceKind::Keyboard;
    std::string _captions;
};

}  // namespace game
