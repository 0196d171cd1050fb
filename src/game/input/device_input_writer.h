#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/input/input_bindings.h"

namespace engine {
class Devices;
}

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
    /// it does nothing is written, and what is held when it lets go starts nothing until it has been let go.
    void SetHeldBack(bool heldBack) { _heldBack = heldBack; }
    bool IsHeldBack() const { return _heldBack; }

    /// Back and Start held together on a controller open a developers' overlay (the debug menu): while a controller's
    /// Back is held its Start is not written, and a Start held when Back is let go starts nothing until let go, so the
    /// press that opens the overlay does not also pause the match.
    void SetBackStartIsOverlays(bool isOverlays) { _backStartIsOverlays = isOverlays; }

    /// The frame loop calls it.
    void WriteFrame();

private:
    static constexpr int kDeviceCount = 4;

    struct BindingState {
        float value = 0.0f;
        float holdSecondsLeft = 0.0f;
        bool awaitsRelease = false;
    };

    void WriteDevice(const engine::Devices& devices, int device);
    float ReadControls(const InputBinding& binding, const engine::Devices& devices, int device) const;
    float Advance(const InputBinding& binding, BindingState& state, float value, bool heldBack) const;

    std::shared_ptr<InputBindings> _bindings;
    eInputScope _scope = eInputScope::Menus;
    bool _heldBack = false;
    bool _backStartIsOverlays = false;
    std::array<std::vector<BindingState>, kDeviceCount> _states;
};

}  // namespace game
