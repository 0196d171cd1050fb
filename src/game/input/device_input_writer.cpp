/*
 * Turns the state of pads and keyboard into named input values, once per frame, right after the
 * devices are read. Each device is read through the bindings into a set of values, where the
 * stronger of two rivals wins, and the sets are then added to the input table under the name for
 * each device number. Between the raw control and the written value stand the scope, a wait for
 * release, a minimum hold and the special handling of Start together with Back. These keep state
 * per device and binding from frame to frame, so a device is skipped only once all of that has
 * settled.
 */
#include "game/input/device_input_writer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/scene/runtime.h"

namespace game {
namespace {

using engine::PadAxis;

constexpr int kAfterDevicesOrder = 100;

// The table's frame is begun before the writer adds to it, and the order value places both after
// the devices' own step.
const engine::FrameStep kNamedInputsStep(
    engine::FramePhase::Devices, "named inputs",
    [] {
        InputManagerAbstractionLayer::Instance()->BeginFrame();
        DeviceInputWriter::Instance().WriteFrame();
    },
    kAfterDevicesOrder);

// Compares sizes without the sign and keeps the first on a tie: 0.5 and -0.8 give -0.8, while 1
// and -1 give 1.
float StrongerOf(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

/// How far the control that an axis belongs to is pushed; a stick's dead zone is round.
float TravelOf(const engine::Pad& pad, PadAxis axis) {
    switch (axis) {
        case PadAxis::LeftX:
        case PadAxis::LeftY:
            return engine::Length(pad.LeftStick());
        case PadAxis::RightX:
        case PadAxis::RightY:
            return engine::Length(pad.RightStick());
        default:
            return pad.Axis(axis);
    }
}

template <class Control, class Source>
float HeldValue(const Source& source, const std::vector<Control>& positive, const std::vector<Control>& negative) {
    const auto isHeld = [&](Control control) { return source.Button(control).IsHeld(); };
    // Opposite keys held together cancel to 0, and empty lists count as not held.
    return (std::ranges::any_of(positive, isHeld) ? 1.0f : 0.0f) -
           (std::ranges::any_of(negative, isHeld) ? 1.0f : 0.0f);
}

}  // namespace

DeviceInputWriter& DeviceInputWriter::Instance() {
    return engine::Global<DeviceInputWriter>();
}

void DeviceInputWriter::WriteFrame() {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    if (!_bindings) {
        // A run that nobody ever touches, such as a tool's, needs no bindings.
        if (!devices.IsAnyHeld() && devices.ConnectedPadCount() == 0) {
            return;
        }
        _bindings = InputBindings::Shipped();
    }
    std::array<Written, kDeviceCount> written{};
    // What no device was read into holds only zeros, which give the table nothing.
    std::array<bool, kDeviceCount> isWritten{};
    for (int device = 0; device < kDeviceCount; ++device) {
        // An empty slot holds nothing and has its sticks centred: while nothing at all is held, a device that was at
        // rest writes nothing and stays at rest.
        if (!_atRest[device] || devices.IsAnyHeld() || devices.PadAt(device).IsConnected()) {
            // State is kept under the device's own number, but values go to the number it writes
            // as, so several devices may merge into one set.
            ReadDevice(devices, device, written[WritesAs(device)]);
            isWritten[WritesAs(device)] = true;
        }
    }
    // Adding waits until every device is read, so devices that share a number give each input one
    // merged value.
    for (int device = 0; device < kDeviceCount; ++device) {
        if (isWritten[device]) {
            Add(written[device], device);
        }
    }
}

int DeviceInputWriter::WritesAs(int device) const {
    // A number outside the range of devices is ignored, and the device writes as itself.
    return _onePersonPlaysAs && *_onePersonPlaysAs >= 0 && *_onePersonPlaysAs < kDeviceCount ? *_onePersonPlaysAs
                                                                                             : device;
}

void DeviceInputWriter::ReadDevice(const engine::Devices& devices, int device, Written& into) {
    std::vector<BindingState>& states = _states[device];
    // States match bindings by index, so the order of the bindings must not change while states
    // are kept.
    states.resize(_bindings->bindings.size());
    std::array<float, InputUtils::kInputCount>& values = into.values;
    std::array<float, InputUtils::kInputCount>& heldBackValues = into.heldBackValues;
    // Called once per device and frame, because the call itself advances the chord's timer.
    const StartUse start = UseOfStart(devices.PadAt(device), _startChords[device]);
    for (std::size_t i = 0; i < states.size(); ++i) {
        const InputBinding& binding = _bindings->bindings[i];
        const bool heldBack = start == StartUse::Overlay &&
                              std::ranges::find(binding.buttons, engine::PadButton::Start) != binding.buttons.end();
        const float controls = ReadControls(binding, devices, device, start);
        const float value = Advance(binding, states[i], controls, heldBack);
        for (const InputUtils::eInput input : binding.inputs) {
            float& merged = values[engine::ToInt(input)];
            merged = StrongerOf(merged, value);
            // While inputs are held back, Advance yields no new press, so the raw controls are
            // recorded separately for the table.
            if (_heldBack) {
                float& held = heldBackValues[engine::ToInt(input)];
                held = StrongerOf(held, controls);
            }
        }
    }
    // A waiting chord, a control not yet released or a running minimum hold all need further
    // frames; skipping the device would freeze them.
    _atRest[device] = !_startChords[device].waiting && std::ranges::all_of(states, [](const BindingState& state) {
        return state.value == 0.0f && !state.awaitsRelease && state.holdSecondsLeft <= 0.0f;
    });
}

void DeviceInputWriter::Add(const Written& written, int device) {
    InputManagerAbstractionLayer& table = *InputManagerAbstractionLayer::Instance();
    for (int input = 0; input < InputUtils::kInputCount; ++input) {
        // Most inputs of most devices are at rest in most frames: a name is only looked up for a value to give.
        if (written.values[input] == 0.0f && written.heldBackValues[input] == 0.0f) {
            continue;
        }
        const std::string& name = InputUtils::GetInputName(static_cast<InputUtils::eInput>(input), device);
        if (written.values[input] != 0.0f) {
            table.AddInput(name, written.values[input]);
        }
        if (written.heldBackValues[input] != 0.0f) {
            table.AddHeldBackInput(name, written.heldBackValues[input]);
        }
    }
}

// Delays a press of Start until it is clear whether Back joins it. Back gives Overlay at once,
// letting go early gives one frame of Tapped, and holding on long enough gives Held. If
// kChordSeconds were 0.25, frames of 0.1 would wait at 0.1 and 0.2 and turn to Held at 0.3, the
// frame of the press being counted.
DeviceInputWriter::StartUse DeviceInputWriter::UseOfStart(const engine::Pad& pad, StartChord& chord) const {
    if (!_backStartIsOverlays) {
        chord = {};
        return StartUse::Held;
    }
    const bool start = pad.Button(engine::PadButton::Start).IsHeld();
    // Dropping the chord here means that Start reads as Held once Back is let go; the wait for
    // release in Advance then keeps its bindings silent until Start is up.
    if (pad.Button(engine::PadButton::Back).IsHeld()) {
        chord = {};
        return StartUse::Overlay;
    }
    if (start && pad.Button(engine::PadButton::Start).WasPressed()) {
        chord = {.waiting = true};
    }
    if (!chord.waiting) {
        return StartUse::Held;
    }
    if (!start) {
        chord = {};
        return StartUse::Tapped;
    }
    chord.heldSeconds += engine::Time::RealDelta();
    if (chord.heldSeconds >= kChordSeconds) {
        chord = {};
        return StartUse::Held;
    }
    return StartUse::Waiting;
}

float DeviceInputWriter::ReadControls(const InputBinding& binding, const engine::Devices& devices, int device,
                                      StartUse start) const {
    const engine::Pad& pad = devices.PadAt(device);
    const auto isHeld = [&](engine::PadButton button) {
        if (button != engine::PadButton::Start) {
            return pad.Button(button).IsHeld();
        }
        switch (start) {
            case StartUse::Waiting:
                return false;
            case StartUse::Tapped:
                // The button is already up by now, so the short press is reported for this one
                // frame.
                return true;
            case StartUse::Held:
            case StartUse::Overlay:
                break;
        }
        return pad.Button(button).IsHeld();
    };
    float value = (std::ranges::any_of(binding.buttons, isHeld) ? 1.0f : 0.0f) -
                  (std::ranges::any_of(binding.negativeButtons, isHeld) ? 1.0f : 0.0f);
    // The keyboard belongs to device 0 alone.
    if (device == 0) {
        value = StrongerOf(value, HeldValue(devices, binding.keys, binding.negativeKeys));
    }
    for (const PadAxis axis : binding.axes) {
        const float travel = TravelOf(pad, axis);
        // A resting stick writes nothing. Past that the travel goes in as it is: the readers apply the dead zones of
        // play and of the menus to it, and a fielder runs at full speed from half a stick.
        if (travel > _bindings->deadZone) {
            value = StrongerOf(value, pad.Axis(axis));
        }
    }
    return value;
}

// Applies scope and timing to one binding, and must run each frame while its state is unsettled.
float DeviceInputWriter::Advance(const InputBinding& binding, BindingState& state, float value, bool heldBack) const {
    const bool isInScope = !_heldBack && !heldBack && (binding.when == eInputScope::Always || binding.when == _scope);
    // A control that is down while out of scope stays silent even when its scope returns, until it
    // reads 0 once. A button held through a change of scope therefore does not act as a fresh
    // press.
    state.awaitsRelease = value != 0.0f && (state.awaitsRelease || !isInScope);
    if (state.awaitsRelease) {
        value = 0.0f;
    }
    // Counting down before the hold is set leaves the first frame of a press its full minimum.
    // With a minimum of 0.1 and frames of 0.04, a press of one frame leaves 0.06 and then 0.02, so
    // it is written for three frames and ends in the fourth.
    state.holdSecondsLeft -= engine::Time::RealDelta();
    if (value != 0.0f && state.value == 0.0f) {
        state.holdSecondsLeft = binding.minimumHold;
    }
    state.value = value;
    return value == 0.0f && state.holdSecondsLeft > 0.0f ? 1.0f : value;
}

}  // namespace game
