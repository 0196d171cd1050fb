#pragma once

#include "engine/core/data/enum.h"
#include "game/ball/types/ball_enums.h"

/// The classes by which catches and tags are told apart, and the values that animators know them by.
namespace game {

ENGINE_ENUM(eCatchType, All = -2, None = -1, General, Reaching, Diving, Jumping, Chasing, Comebacker, Fake, ForceOut,
            FlyballGlide, Count);
ENGINE_ENUM(eCatchHeight, None = -1, Ground, Low, Medium, High, Reaching, Jump, Count);
ENGINE_ENUM(eCatchRunSpeed, None = -1, Stand, Walk, Jog, Run, Count);
ENGINE_ENUM(eTagType, None = -1, Standing, Running, Absorb, Jogging, Count);
ENGINE_ENUM(eTagHeight, None = -1, Low, Medium, Count);

/// The value of "iRunningSpeed".
constexpr int AnimValue(eCatchRunSpeed speed) {
    if (speed == eCatchRunSpeed::Run) {
        return 2;
    }
    return speed == eCatchRunSpeed::Jog ? 1 : 0;
}

/// The value of "catchSide": -1 left, 0 middle, 1 right.
constexpr int AnimValue(eCatchSide side) {
    return static_cast<int>(side) - 1;
}

}  // namespace game
