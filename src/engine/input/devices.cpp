/*
 * Collects input reports as they arrive and turns them into the state that is read during a frame.
 * Values such as positions, text and axes wait in `_reported`, while buttons queue their changes
 * inside their own `ButtonState`. `BeginFrame` then publishes both: pointer first, then fingers,
 * keys and controllers. That order matters, since all of them write `_lastUsed` and a later device
 * wins within a frame. Resting keys and controller slots are skipped, so a report that can change
 * one must also wake it.
 */
#include "engine/input/devices.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/scene/runtime.h"

namespace engine {
namespace {

// A contact number set apart for the left mouse button, which goes through the same finger list as
// real touches. A finger reported under this number would be taken for the mouse.
constexpr std::int64_t kMouseContact = std::numeric_limits<std::int64_t>::min();
/// The gap keeps a trigger that rests near the threshold from chattering.
constexpr float kTriggerPressLevel = 0.5f;
constexpr float kTriggerReleaseLevel = 0.35f;
/// A stick must move this far, and the mouse this many pixels in a frame, to count as the device in use.
constexpr float kDeliberateStickLevel = 0.5f;
constexpr float kDeliberateMousePixels = 3.0f;
/// After a long stall, only this many presses and releases of one button are played back.
constexpr int kMostPendingChanges = 4;

const FrameStep kDevicesStep(FramePhase::Devices, "devices", [] { Global<Devices>().BeginFrame(); });

}  // namespace

// Counts flips instead of storing them, as changes strictly alternate. The rule kept is that
// `_held`, flipped `_pendingChanges` times, equals `_reportedDown`. Repeated reports of one state
// are dropped, or the count would lose step.
void ButtonState::Report(bool down) {
    if (down == _reportedDown) {
        return;
    }
    _reportedDown = down;
    ++_pendingChanges;
    if (_pendingChanges > kMostPendingChanges) {
        // Dropping two flips removes a whole press and release, so the final state still comes out
        // right. Three quick taps in one frame count 1, 2, 3, 4, then 5 becomes 3, then 4: two
        // taps are played and the button ends up.
        _pendingChanges -= 2;
    }
}

// Plays back one change a frame, so a tap within a frame shows as pressed in one frame and
// released in the next. It must run once more after the release, or `WasReleased` would stay true.
void ButtonState::BeginFrame() {
    _heldBefore = _held;
    if (_pendingChanges > 0) {
        --_pendingChanges;
        _held = !_held;
    }
}

int Devices::ConnectedPadCount() const {
    return static_cast<int>(std::ranges::count_if(_pads, &Pad::IsConnected));
}

void Devices::ReportKey(Key key, bool down) {
    const auto index = static_cast<std::size_t>(key);
    if (key != Key::None && index < kKeyCount) {
        _keys[index].Report(down);
        // Without this bit `BeginFrame` would pass the key over and its change would never show.
        // Key 224 is bit 32 of word 3.
        _keysAwake[index / 64] |= std::uint64_t{1} << (index % 64);
    }
    // Text fields take these two from the text, as typing gives no text for them.
    if (down && key == Key::Backspace) {
        // This depends on `down` alone, not on a change of state, so a repeated down report adds
        // another character though the button ignores it.
        ReportText("\b");
    } else if (down && (key == Key::Enter || key == Key::KeypadEnter)) {
        ReportText("\n");
    }
}

void Devices::ReportText(std::string_view text) {
    _reported.text += text;
}

void Devices::ReportMouseMove(Vec2 position) {
    // The jump is added to `placement`, which `AdvancePointer` takes off the delta. With the mouse
    // at 100, placed at 400 and then moved to 405, the placement is 300 and the delta 405 - 100 -
    // 300 = 5.
    if (std::exchange(_reported.placesPointer, false)) {
        _reported.placement += position - _reported.mousePosition;
    }
    _reported.mousePosition = position;
    if (_reported.leftMouseDown) {
        ReportFinger(kMouseContact, position, true);
    }
}

void Devices::ReportMouseButton(MouseButton button, bool down) {
    _mouseButtons.at(static_cast<std::size_t>(button)).Report(down);
    if (button == MouseButton::Left) {
        _reported.leftMouseDown = down;
        ReportFinger(kMouseContact, _reported.mousePosition, down);
    }
}

void Devices::ReportPointerPlaced(Vec2 position) {
    _reported.placesPointer = true;
    ReportMouseMove(position);
}

void Devices::ReportPointerEntered() {
    _reported.placesPointer = true;
}

void Devices::ReportWheel(Vec2 notches) {
    _reported.wheel += notches;
}

// Looks for a contact still on the screen. A lifted finger can remain in the list until its
// release has been played, so the same contact landing again becomes a new finger with its own id.
// A lift without a landing is ignored, as when the mouse button comes up after the focus was lost.
void Devices::ReportFinger(std::int64_t contact, Vec2 position, bool down) {
    auto finger = std::ranges::find_if(_fingers, [&](const Finger& f) { return f.contact == contact && !f.lifted; });
    if (finger == _fingers.end()) {
        if (!down) {
            return;
        }
        Finger landed;
        landed.contact = contact;
        landed.id = FreeFingerId();
        landed.position = position;
        finger = _fingers.insert(_fingers.end(), landed);
    }
    finger->reportedPosition = position;
    finger->lifted = !down;
    finger->state.Report(down);
}

// Lifted fingers still in the list keep their ids, so two touches in one frame never share one.
// With 0 and 2 taken, the result is 1.
int Devices::FreeFingerId() const {
    int id = 0;
    while (std::ranges::find(_fingers, id, &Finger::id) != _fingers.end()) {
        ++id;
    }
    return id;
}

int Devices::ReportPadConnected(std::string name) {
    for (int slot = 0; slot < kPadCount; ++slot) {
        if (!_reported.padConnected[slot]) {
            _reported.padConnected[slot] = true;
            // Wakes the slot, so that `AdvancePads` notices the connection, updates `_connected`
            // and raises the event at the next frame.
            _padsResting[slot] = false;
            _pads[slot]._name = std::move(name);
            return slot;
        }
    }
    return -1;
}

void Devices::ReportPadDisconnected(int slot) {
    _reported.padConnected.at(slot) = false;
    _padsResting[slot] = false;
    _reported.padAxes[slot].fill(0.0f);
    // Goes to the buttons directly, because `ReportPadButton` ignores a slot already marked as
    // empty. The releases play out over the coming frames, and the slot stays awake until they
    // have.
    for (ButtonState& button : _pads[slot]._buttons) {
        button.Report(false);
    }
}

void Devices::ReportPadButton(int slot, PadButton button, bool down) {
    if (_reported.padConnected.at(slot)) {
        _pads[slot]._buttons.at(static_cast<std::size_t>(button)).Report(down);
    }
}

void Devices::ReportPadAxis(int slot, PadAxis axis, float value) {
    if (!_reported.padConnected.at(slot)) {
        return;
    }
    _reported.padAxes[slot].at(static_cast<std::size_t>(axis)) = std::clamp(value, -1.0f, 1.0f);

    const bool isTrigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    // Between the two levels nothing is reported and the button keeps its state: 0.52 presses,
    // 0.45 changes nothing, 0.3 releases.
    if (isTrigger && (value >= kTriggerPressLevel || value <= kTriggerReleaseLevel)) {
        const PadButton button = axis == PadAxis::LeftTrigger ? PadButton::LeftTrigger : PadButton::RightTrigger;
        ReportPadButton(slot, button, value >= kTriggerPressLevel);
    }
}

void Devices::ReportAcceleration(Vec3 acceleration) {
    _reported.acceleration = acceleration;
}

void Devices::ReportFocusLost() {
    for (ButtonState& key : _keys) {
        key.Report(false);
    }
    _keysAwake.fill(~std::uint64_t{0});
    for (ButtonState& button : _mouseButtons) {
        button.Report(false);
    }
    // Otherwise the next mouse move would report the contact as down, find its old finger lifted
    // and land a new one.
    _reported.leftMouseDown = false;
    for (Finger& finger : _fingers) {
        // A finger that had already lifted before the focus went still ends normally; the others
        // end as canceled.
        finger.canceled = finger.canceled || !finger.lifted;
        finger.lifted = true;
        finger.state.Report(false);
    }
}

void Devices::BeginFrame() {
    _anyHeld = false;
    _typedText = std::exchange(_reported.text, {});
    _acceleration = _reported.acceleration;
    AdvancePointer();
    AdvanceFingers();

    // Only the keys reported since they last rested, in their order; a key at rest stays so until it is reported.
    for (std::size_t word = 0; word < _keysAwake.size(); ++word) {
        // Walks the set bits from the lowest up; `awake &= awake - 1` clears the one just handled.
        // The loop runs on a copy, so clearing bits in `_keysAwake` does not disturb it.
        for (std::uint64_t awake = _keysAwake[word]; awake != 0; awake &= awake - 1) {
            const std::size_t index = word * 64 + static_cast<std::size_t>(std::countr_zero(awake));
            Advance(_keys[index], DeviceKind::Keyboard);
            if (_keys[index].IsAtRest()) {
                _keysAwake[word] &= ~(std::uint64_t{1} << (index % 64));
            }
        }
    }
    AdvancePads();
}

void Devices::Advance(ButtonState& button, DeviceKind kind) {
    // Most of the keyboard and every empty controller slot rest from one frame to the next.
    if (button.IsAtRest()) {
        return;
    }
    button.BeginFrame();
    _anyHeld = _anyHeld || button.IsHeld();
    if (button.WasPressed()) {
        _lastUsed = kind;
    }
}

void Devices::AdvancePointer() {
    // A window that opens under a resting pointer, or grows under it, is nobody reaching for the mouse.
    _mouseDelta = _reported.mousePosition - _mousePosition - std::exchange(_reported.placement, Vec2(0.0f));
    // Cleared with every frame, so a pointer entry affects a move only if both are reported before
    // the same frame starts.
    _reported.placesPointer = false;
    _mousePosition = _reported.mousePosition;
    _wheelDelta = std::exchange(_reported.wheel, Vec2(0.0f));
    if (glm::length(_mouseDelta) >= kDeliberateMousePixels || _wheelDelta != Vec2(0.0f)) {
        _lastUsed = DeviceKind::Pointer;
        _cursorVisible = !_isCursorHeldHidden;
    }
    for (ButtonState& button : _mouseButtons) {
        Advance(button, DeviceKind::Pointer);
    }
}

// A new finger begins where it landed, even if it has moved since; that movement becomes the delta
// of the next frame. Landing at 10 and sliding to 14 within one frame gives Began at 10, then
// Moved at 14 with a delta of 4.
void Devices::AdvanceFingers() {
    _touches.clear();
    for (Finger& finger : _fingers) {
        Advance(finger.state, DeviceKind::Pointer);
        Touch touch{finger.id, TouchPhase::Began, finger.position, Vec2(0.0f)};
        if (!finger.state.WasPressed()) {
            touch.position = finger.reportedPosition;
            touch.delta = finger.reportedPosition - finger.position;
            if (finger.state.WasReleased()) {
                touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            } else {
                touch.phase = touch.delta == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        }
        finger.position = touch.position;
        _touches.push_back(touch);
    }
    // Runs after the touches are built, so that the last phase is still delivered before the
    // finger and its id are given up.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.state.WasReleased(); });
}

void Devices::AdvancePads() {
    for (int slot = 0; slot < kPadCount; ++slot) {
        // Most slots stand empty in every frame; nothing below would change one that rests.
        if (_padsResting[slot]) {
            continue;
        }
        Pad& pad = _pads[slot];
        pad._axes = _reported.padAxes[slot];
        // Sets `_lastUsed` aside so that, after the buttons and axes are checked, the value
        // Controller can only have come from this slot. If the slot was not used, the earlier
        // value is put back.
        const DeviceKind before = std::exchange(_lastUsed, DeviceKind::Keyboard);
        for (ButtonState& button : pad._buttons) {
            Advance(button, DeviceKind::Controller);
        }
        if (std::ranges::any_of(pad._axes, [](float value) { return std::abs(value) > kDeliberateStickLevel; })) {
            _lastUsed = DeviceKind::Controller;
        }
        if (_lastUsed == DeviceKind::Controller) {
            _lastPad = slot;
        } else {
            _lastUsed = before;
        }
        if (pad._connected != _reported.padConnected[slot]) {
            pad._connected = !pad._connected;
            // The controller in the player's hands has gone: he is back on the keys.
            if (!pad._connected && slot == _lastPad && _lastUsed == DeviceKind::Controller) {
                _lastUsed = DeviceKind::Keyboard;
            }
            OnPadConnectionChanged.Raise(slot, pad._connected);
        }
        // An unplugged controller may still have releases to play, so an empty slot rests only
        // once its buttons and axes do too.
        _padsResting[slot] = !pad._connected && !_reported.padConnected[slot] &&
                             std::ranges::all_of(pad._buttons, &ButtonState::IsAtRest) &&
                             std::ranges::all_of(pad._axes, [](float value) { return value == 0.0f; });
    }
}

}  // namespace engine
