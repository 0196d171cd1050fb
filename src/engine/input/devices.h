#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

/// One key or button in this frame. A tap shorter than a frame is held for one frame and released in the next.
class ButtonState {
public:
    bool IsHeld() const { return _held; }
    bool WasPressed() const { return _held && !_heldBefore; }
    bool WasReleased() const { return !_held && _heldBefore; }
    /// Up in this frame and the last, with nothing reported since: a new frame leaves it as it is.
    bool IsAtRest() const { return !_held && !_heldBefore && _pendingChanges == 0; }

    void Report(bool down);
    void BeginFrame();

private:
    bool _held = false;
    bool _heldBefore = false;
    bool _reportedDown = false;
    int _pendingChanges = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the left mouse button. Positions are in pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};
};

/// One of the four controller slots. An empty slot holds nothing down and has its sticks centred.
class Pad {
public:
    bool IsConnected() const { return _connected; }
    const std::string& Name() const { return _name; }
    const ButtonState& Button(PadButton button) const { return _buttons.at(static_cast<std::size_t>(button)); }
    float Axis(PadAxis axis) const { return _axes.at(static_cast<std::size_t>(axis)); }
    Vec2 LeftStick() const { return {Axis(PadAxis::LeftX), Axis(PadAxis::LeftY)}; }
    Vec2 RightStick() const { return {Axis(PadAxis::RightX), Axis(PadAxis::RightY)}; }

private:
    friend class Devices;

    std::array<ButtonState, static_cast<std::size_t>(PadButton::RightTrigger) + 1> _buttons;
    std::array<float, static_cast<std::size_t>(PadAxis::RightTrigger) + 1> _axes{};
    std::string _name;
    bool _connected = false;
};

/// The state of the keyboard, mouse, touches and controllers in this frame: `Global<Devices>()`. The window reports
/// what happens through the `Report` functions, and so do tests; a report shows at the start of the next frame.
class Devices : public Trackable {
public:
    static constexpr int kPadCount = 4;

    /// The slot, and whether a controller is now in it.
    Event<int, bool> OnPadConnectionChanged;

    const ButtonState& Button(Key key) const { return _keys.at(static_cast<std::size_t>(key)); }
    const ButtonState& Button(MouseButton button) const { return _mouseButtons.at(static_cast<std::size_t>(button)); }
    bool IsHeld(Key key) const { return Button(key).IsHeld(); }
    bool WasPressed(Key key) const { return Button(key).WasPressed(); }
    bool WasReleased(Key key) const { return Button(key).WasReleased(); }
    /// Keys, mouse buttons, fingers and controller buttons all count.
    bool IsAnyHeld() const { return _anyHeld; }
    /// What was typed since the last frame, as UTF-8. A backspace is '\b' and Enter is '\n'.
    const std::string& TypedText() const { return _typedText; }

    /// In pixels from the bottom-left corner.
    Vec2 MousePosition() const { return _mousePosition; }
    Vec2 MouseDelta() const { return _mouseDelta; }
    /// Notches of the wheel in this frame; away from the player is positive y.
    Vec2 WheelDelta() const { return _wheelDelta; }
    /// The left mouse button is one of them, with the lowest free finger id.
    std::span<const Touch> Touches() const { return _touches; }

    const Pad& PadAt(int slot) const { return _pads.at(slot); }
    int ConnectedPadCount() const;
    /// In units of gravity; zero without an accelerometer.
    Vec3 Acceleration() const { return _acceleration; }
    /// The kind of device that the player used last; the keyboard again once the controller used last is unplugged.
    DeviceKind LastUsed() const { return _lastUsed; }

    /// The mouse pointer hides while keys or a controller move the selection, and shows again once the mouse moves.
    bool IsCursorVisible() const { return _cursorVisible; }
    void HideCursor() { _cursorVisible = false; }
    /// A pointer held hidden stays hidden when the mouse moves, as while the mouse turns a view; let go, it shows.
    void HoldCursorHidden(bool held) {
        _isCursorHeldHidden = held;
        _cursorVisible = !held;
    }

    void ReportKey(Key key, bool down);
    void ReportText(std::string_view text);
    void ReportMouseMove(Vec2 position);
    /// The pointer is somewhere else in the window without the mouse having moved: the window came under it, or
    /// changed its size. That is no use of the mouse.
    void ReportPointerPlaced(Vec2 position);
    /// The pointer has come into the window: the next move places it.
    void ReportPointerEntered();
    void ReportMouseButton(MouseButton button, bool down);
    void ReportWheel(Vec2 notches);
    /// `contact` is any number that stays the same from a finger's landing to its lifting.
    void ReportFinger(std::int64_t contact, Vec2 position, bool down);
    /// Takes the lowest free slot and returns it; -1 when all are taken.
    int ReportPadConnected(std::string name);
    void ReportPadDisconnected(int slot);
    void ReportPadButton(int slot, PadButton button, bool down);
    void ReportPadAxis(int slot, PadAxis axis, float value);
    void ReportAcceleration(Vec3 acceleration);
    /// Lets go of keys, mouse buttons and fingers, whose release an unfocused window would never hear of.
    void ReportFocusLost();

    /// Makes the reports so far the state of the new frame. The frame loop calls it.
    void BeginFrame();

private:
    static constexpr std::size_t kKeyCount = 256;

    struct Finger {
        std::int64_t contact = 0;
        int id = 0;
        ButtonState state;
        Vec2 position{0.0f};
        Vec2 reportedPosition{0.0f};
        bool lifted = false;
        bool canceled = false;
    };

    void Advance(ButtonState& button, DeviceKind kind);
    void AdvancePointer();
    void AdvanceFingers();
    void AdvancePads();
    int FreeFingerId() const;

    bool _cursorVisible = true;
    bool _isCursorHeldHidden = false;
    std::array<ButtonState, kKeyCount> _keys;
    /// A bit for each key that has been reported since it was last seen at rest; only those can be other than at rest.
    std::array<std::uint64_t, kKeyCount / 64> _keysAwake{};
    std::array<ButtonState, 3> _mouseButtons;
    std::array<Pad, kPadCount> _pads;
    /// Whether a slot was left empty by the last frame, every button at rest and the sticks centred: a new frame
    /// leaves it so until a controller is reported in it.
    std::array<bool, kPadCount> _padsResting{};
    std::vector<Finger> _fingers;
    std::vector<Touch> _touches;
    std::string _typedText;
    Vec2 _mousePosition{0.0f};
    Vec2 _mouseDelta{0.0f};
    Vec2 _wheelDelta{0.0f};
    Vec3 _acceleration{0.0f};
    DeviceKind _lastUsed = DeviceKind::Keyboard;
    /// The slot of the controller that was used last.
    int _lastPad = -1;
    bool _anyHeld = false;

    struct Reported {
        std::string text;
        Vec2 mousePosition{0.0f};
        /// How far the pointer was placed since the last frame, which its moves leave out.
        Vec2 placement{0.0f};
        bool placesPointer = false;
        Vec2 wheel{0.0f};
        Vec3 acceleration{0.0f};
        bool leftMouseDown = false;
        std::array<bool, kPadCount> padConnected{};
        std::array<decltype(Pad::_axes), kPadCount> padAxes{};
    } _reported;
};

}  // namespace engine
