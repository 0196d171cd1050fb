#pragma once

#include <string>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "framework/core/device.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/match/records/game_mode.h"

namespace engine {
class Camera;
}

namespace game {

/// Names the logical inputs, and reads a controller's sticks and direction pad from the input table.
namespace InputUtils {

ENGINE_ENUM(eInput, UI_Select, UI_Back, UI_Action1, UI_Action2, UI_LeftBumper, UI_RightBumper, UI_Start,
            AnalogHorizontal, AnalogVertical, Fielding_Throw, Fielding_Switch, Batting_Swing, Batting_Bunt,
            Running_Advance, Running_Return, Pitching_Pitch, Pitching_PickOff, DPad_Horizontal, DPad_Vertical,
            DPad_Horizontal_Alternate, DPad_Vertical_Alternate, RightStick_Horizontal, RightStick_Vertical,
            RightTrigger, LeftTrigger, UI_LeftTrigger, UI_RightTrigger, Modern_ThrowHome, Modern_ThrowFirst,
            Modern_ThrowSecond, Modern_ThrowThird, UI_LeftStickClick, UI_RightStickClick, NumInputs);

ENGINE_ENUM(eInputQuadrant, None, Up, Down, Left, Right);

inline constexpr int kInputCount = static_cast<int>(eInput::NumInputs);
/// The four local devices and the online peer.
inline constexpr int kControllerCount = 5;
/// Radial, for play.
inline constexpr float kJoystickDeadZone = 0.3f;
/// For each axis, for menus.
inline constexpr float kJoystickDeadZoneForUINav = 0.75f;

/// A controller's index, given as a number or as a Device.
struct Controller {
    constexpr Controller(int index) : index(index) {}
    constexpr Controller(framework::Device device) : index(static_cast<int>(device)) {}

    int index;
};

/// Builds the names now; otherwise the first lookup does.
void Initialize();
/// As in "UI_Select_C0". Empty for an input or a controller that has no name, such as the computer.
const std::string& GetInputName(eInput input, Controller device);

/// The left stick outside its dead zone, else the direction pad. The two bypass flags have no effect.
engine::Vec2 GetInputDirection(Controller device, bool ignoreDpad = false, bool ignoreAnalog = false,
                               bool cancelDPadNormalize = false, bool bypassForDebugMenu = false,
                               bool ignoreDeadzone = false, bool bypassForUI = false);
engine::Vec2 GetInputDirectionForUI(Controller device, bool ignoreDpad = false, bool ignoreAnalog = false,
                                    bool cancelDPadNormalize = false, bool bypassForDebugMenu = false,
                                    bool ignoreDeadzone = false, bool bypassForUI = false);
engine::Vec2 GetInputDirectionDpad(Controller device, bool cancelNormalize = false);
engine::Vec2 GetRightStickDirection(Controller device, bool bypassForDebugMenu = false, bool ignoreDeadZone = false);

/// Of the exact diagonals, up-left counts as Up and the others as horizontal.
eInputQuadrant ConvertVector2ToQuadrant(engine::Vec2 direction);
eInputQuadrant GetInputQuadrant(Controller device, bool ignoreDpad = false, bool ignoreAnalog = false,
                                bool bypassForDebugMenu = false, bool bypassForUI = false);
eInputQuadrant GetInputQuadrantForUI(Controller device, bool ignoreDpad = false, bool ignoreAnalog = false,
                                     bool bypassForDebugMenu = false, bool bypassForUI = false);

/// Flat on the ground, and shorter than 1 when the camera is pitched.
engine::Vec3 InputDirectionToWorldDirection(engine::Vec2 inputDirection, const engine::Camera& camera);

}  // namespace InputUtils

namespace eInputQuadrantExt {

constexpr bool IsNone(InputUtils::eInputQuadrant quadrant) {
    return quadrant == InputUtils::eInputQuadrant::None;
}

constexpr bool IsUp(InputUtils::eInputQuadrant quadrant) {
    return quadrant == InputUtils::eInputQuadrant::Up;
}

constexpr bool IsDown(InputUtils::eInputQuadrant quadrant) {
    return quadrant == InputUtils::eInputQuadrant::Down;
}

constexpr bool IsLeft(InputUtils::eInputQuadrant quadrant) {
    return quadrant == InputUtils::eInputQuadrant::Left;
}

constexpr bool IsRight(InputUtils::eInputQuadrant quadrant) {
    return quadrant == InputUtils::eInputQuadrant::Right;
}

}  // namespace eInputQuadrantExt

namespace PlayingUserExt {

constexpr bool IsValid(PlayingUser playingUser) {
    return playingUser == PlayingUser::Player1 || playingUser == PlayingUser::Player2;
}

}  // namespace PlayingUserExt

}  // namespace game
