#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/input/input_bindings.h"

namespace engine {
class Devices;
class Pad;
}  // namespace engine

namespace game {

/// Writes the keyboard and the controllers into the input table, each name at most once a frame and before anything
/// reads it. The keyboard and the first controller are device 0; further controllers are devices 1 to 3.
class DeviceInputWriter {
public:
    static DeviceInputWriter& Instance();

    /// The match says when it is being played, which is when no menu or popup lies over it. What is held at the change
    /// does not start anything new until it has been let go, so one press of Escape pauses and does not also go back.
    void SetMatchHasFocus(bool hasFocus) { _scope = hasFocus ? eInputScope::Play : eInputScope::Menus; }
    bool MatchHasFocus() const { return _scope == eInputScope::Play; }

    /// A developers' overlay that reads the devices itself (the open debug menu) holds them back from the game: while
    /// it does nothing is written for the game, only for the readers that pass the overlay's block, and what is held
    /// when it lets go starts nothing until it has been let go.
    void SetHeldBack(bool heldBack) { _heldBack = heldBack; }
    bool IsHeldBack() const { return _heldBack; }

    /// Back and Start held together on a controller open a developers' overlay (the debug menu), pressed in either
    /// order: while a controller's Back is held its Start is not written, and a Start held when Back is let go starts
    /// nothing until let go. A Start pressed alone waits up to `kChordSeconds` for a Back; let go or held past that, it
    /// reaches the game as an ordinary press. So the press that opens the overlay does not also pause the match.
    void SetBackStartIsOverlays(bool isOverlays) { _backStartIsOverlays = isOverlays; }

    /// How long a controller's Start waits for the Back that would make it the overlay's (real seconds).
    static constexpr float kChordSeconds = 0.25f;

    /// The frame loop calls it.
    void WriteFrame();

    /// Online nobody else plays on this machine: every local device, the touches and the mouse write as the main
    /// user's, whichever of them he started the game with, so that his keyboard, mouse and controllers all play his
    /// side. Nothing, and each device writes as itself.
    void SetOnePersonPlaysAs(std::optional<int> device) { _onePersonPlaysAs = device; }
    /// The device whose input names a local device writes.
    int WritesAs(int device) const;

private:
    static constexpr int kDeviceCount = 4;

    struct BindingState {
        float value = 0.0f;
        float holdSecondsLeft = 0.0f;
        bool awaitsRelease = false;
    };

    /// What a controller's Start gives the game this frame while Back and Start open the overlay.
    enum class StartUse {
        /// As it is held.
        Held,
        /// Not yet: it may still become the overlay's.
        Waiting,
        /// Let go while it waited: the game gets the press now.
        Tapped,
        /// The overlay's: nothing until let go.
        Overlay,
    };
    /// A controller's Start that waits for a Back.
    struct StartChord {
        bool waiting = false;
        float heldSeconds = 0.0f;
    };

    /// What one device gives this frame, under the input names of the device that it writes as.
    struct Written {
        std::array<float, InputUtils::kInputCount> values{};
        /// While an overlay holds the devices back, what they give goes to the overlay's readers alone.
        std::array<float, InputUtils::kInputCount> heldBackValues{};
    };

    void ReadDevice(const engine::Devices& devices, int device, Written& into);
    static void Add(const Written& written, int device);
    StartUse UseOfStart(const engine::Pad& pad, StartChord& chord) const;
    float ReadControls(const InputBinding& binding, const engine::Devices& devices, int device, StartUse start) const;
    float Advance(const InputBinding& binding, BindingState& state, float value, bool heldBack) const;

    std::shared_ptr<InputBindings> _bindings;
    eInputScope _scope = eInputScope::Menus;
    bool _heldBack = false;
    bool _backStartIsOverlays = false;
    std::optional<int> _onePersonPlaysAs;
    std::array<std::vector<BindingState>, kDeviceCount> _states;
    std::array<StartChord, kDeviceCount> _startChords{};
    /// Whether the device's last writing left every binding let go, with no hold or wait under way.
    std::array<bool, kDeviceCount> _atRest{};
};

}  // namespace game
