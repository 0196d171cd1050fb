#pragma once

#include "engine/core/data/enum.h"
#include "framework/core/device.h"

namespace game {

using framework::Device;

/// Each value equals that of the same logical input of the input layer. The direction pad reports as the left stick.
ENGINE_ENUM(UIInputType, SELECT, BACK, ACTION_ONE, ACTION_TWO, BUMPER_LEFT, BUMPER_RIGHT, START, ANALOG_HORIZONTAL,
            ANALOG_VERTICAL, DPAD_HORIZONTAL = 17, DPAD_VERTICAL, RIGHT_STICK_HORIZONTAL = 21, RIGHT_STICK_VERTICAL,
            TRIGGER_RIGHT, TRIGGER_LEFT, TRIGGER_BOTH = 99999);

/// For a button `DOWN` is pressed and `UP` released; for a stick these are directions and `NONE` is centred.
ENGINE_ENUM(UIInputState, NONE, UP, DOWN, LEFT, RIGHT);

}  // namespace game
