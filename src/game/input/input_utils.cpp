/*
 * Turns an input and a controller into the name under which the input table keeps it, and builds
 * directions from the values read under those names. A direction starts in `ReadAxes`, passes a
 * dead zone, and falls back to the direction pad where the flags allow it. The quadrant functions
 * then reduce it to one of four sides or none. The names are built once and shared by all lookups.
 */
#include "game/input/input_utils.h"

#include <array>
#include <cmath>

#include "engine/core/global.h"
#include "engine/render/camera.h"

namespace game::InputUtils {
namespace {

using engine::Vec2;

// Formatting all names in advance lets a lookup return a reference without building a string. The
// casts rely on the inputs being numbered from 0 without gaps.
struct InputNames {
    InputNames() {
        for (int controller = 0; controller < kControllerCount; ++controller) {
            for (int input = 0; input < kInputCount; ++input) {
                names[controller][input] = fmt::format("{0}_C{1}", static_cast<eInput>(input), controller);
            }
        }
        // The automation service takes the names of controller 0 itself, when it is made.
    }

    std::array<std::array<std::string, kInputCount>, kControllerCount> names;
    std::string none;
};

// The device has to be one of the `kControllerCount` that have names: any other gets the empty
// name, which the table refuses by throwing.
Vec2 ReadAxes(eInput horizontal, eInput vertical, Controller device, bool bypassForDebugMenu = false) {
    const InputManagerAbstractionLayer& table = *InputManagerAbstractionLayer::Instance();
    return {table.GetAxis(GetInputName(horizontal, device), bypassForDebugMenu),
            table.GetAxis(GetInputName(vertical, device), bypassForDebugMenu)};
}

bool IsZeroDirection(Vec2 direction) {
    return engine::Approximately(direction, Vec2(0.0f));
}

// Measures the length of the whole stick, so (0.25, 0.25) passes with about 0.35 although neither
// axis reaches 0.3. What passes is not rescaled, so values start just above 0.3 and not at 0.
Vec2 OutsideDeadZone(Vec2 stick, bool ignoreDeadZone) {
    return ignoreDeadZone || engine::Length(stick) > kJoystickDeadZone ? stick : Vec2(0.0f);
}

Vec2 StickOrDpad(Vec2 stick, Controller device, bool ignoreDpad, bool ignoreAnalog, bool cancelDPadNormalize) {
    // The stick must already be through its dead zone, since only a zero here hands over to the
    // direction pad. With `ignoreDpad` a zero stick is returned as it is; `ignoreAnalog` is
    // decided first and leads to the pad whatever the other flag says.
    if (!ignoreAnalog && (ignoreDpad || !IsZeroDirection(stick))) {
        return stick;
    }
    return GetInputDirectionDpad(device, cancelDPadNormalize);
}

}  // namespace

void Initialize() {
    engine::Global<InputNames>();
}

const std::string& GetInputName(eInput input, Controller device) {
    const InputNames& table = engine::Global<InputNames>();
    const int index = engine::ToInt(input);
    if (device.index < 0 || device.index >= kControllerCount || index < 0 || index >= kInputCount) {
        return table.none;
    }
    return table.names[device.index][index];
}

Vec2 GetInputDirection(Controller device, bool ignoreDpad, bool ignoreAnalog, bool cancelDPadNormalize,
                       bool /*bypassForDebugMenu*/, bool ignoreDeadzone, bool /*bypassForUI*/) {
    const Vec2 stick = ReadAxes(eInput::AnalogHorizontal, eInput::AnalogVertical, device);
    return StickOrDpad(OutsideDeadZone(stick, ignoreDeadzone), device, ignoreDpad, ignoreAnalog, cancelDPadNormalize);
}

Vec2 GetInputDirectionForUI(Controller device, bool ignoreDpad, bool ignoreAnalog, bool cancelDPadNormalize,
                            bool /*bypassForDebugMenu*/, bool ignoreDeadzone, bool /*bypassForUI*/) {
    // Each axis is judged alone, which keeps a slightly slanted push straight: (0.8, 0.5) becomes
    // (0.8, 0). A diagonal of (0.7, 0.7) becomes zero and leaves the answer to the direction pad.
    const auto filter = [ignoreDeadzone](float axis) {
        return ignoreDeadzone || std::abs(axis) > kJoystickDeadZoneForUINav ? axis : 0.0f;
    };
    const Vec2 stick = ReadAxes(eInput::AnalogHorizontal, eInput::AnalogVertical, device);
    return StickOrDpad({filter(stick.x), filter(stick.y)}, device, ignoreDpad, ignoreAnalog, cancelDPadNormalize);
}

Vec2 GetInputDirectionDpad(Controller device, bool cancelNormalize) {
    const Vec2 pad = ReadAxes(eInput::DPad_Horizontal, eInput::DPad_Vertical, device);
    // Normalizing gives a diagonal the same length as a straight press: (1, 1) becomes about
    // (0.71, 0.71). Without it the raw pair comes back.
    return cancelNormalize ? pad : engine::Normalized(pad);
}

Vec2 GetRightStickDirection(Controller device, bool bypassForDebugMenu, bool ignoreDeadZone) {
    return OutsideDeadZone(
        ReadAxes(eInput::RightStick_Horizontal, eInput::RightStick_Vertical, device, bypassForDebugMenu),
        ignoreDeadZone);
}

eInputQuadrant ConvertVector2ToQuadrant(Vec2 direction) {
    if (IsZeroDirection(direction)) {
        return eInputQuadrant::None;
    }
    // The second test settles the ties. (-1, 1) meets it and gives Up, while (1, 1), (1, -1) and
    // (-1, -1) fall through to the sign of x.
    if (std::abs(direction.x) < std::abs(direction.y) || (direction.x < 0.0f && direction.y == -direction.x)) {
        return direction.y > 0.0f ? eInputQuadrant::Up : eInputQuadrant::Down;
    }
    return direction.x > 0.0f ? eInputQuadrant::Right : eInputQuadrant::Left;
}

eInputQuadrant GetInputQuadrant(Controller device, bool ignoreDpad, bool ignoreAnalog, bool /*bypassForDebugMenu*/,
                                bool /*bypassForUI*/) {
    return ConvertVector2ToQuadrant(GetInputDirection(device, ignoreDpad, ignoreAnalog));
}

eInputQuadrant GetInputQuadrantForUI(Controller device, bool ignoreDpad, bool ignoreAnalog, bool /*bypassForDebugMenu*/,
                                     bool /*bypassForUI*/) {
    return ConvertVector2ToQuadrant(GetInputDirectionForUI(device, ignoreDpad, ignoreAnalog));
}

engine::Vec3 InputDirectionToWorldDirection(Vec2 inputDirection, const engine::Camera& camera) {
    // The input's y becomes depth. Height is dropped after normalizing, so the tilt costs length:
    // with a camera pitched by 60 degrees, a push straight forward comes out 0.5 long.
    const engine::Vec3 world =
        engine::Normalized(camera.GetNode().TransformDirection({inputDirection.x, 0.0f, inputDirection.y}));
    return {world.x, 0.0f, world.z};
}

}  // namespace game::InputUtils
