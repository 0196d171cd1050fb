#pragma once

#include "engine/core/data/enum.h"
#include "engine/core/math.h"

namespace game {

ENGINE_ENUM(BattingState, Idle, Bunting, Swinging);

/// Where the bat of the current swing is, on the ground plane.
struct SwingInfo {
    bool IsSwinging = false;
    engine::Vec2 CurrentBatSegBegin{0.0f};
    engine::Vec2 CurrentBatSegEnd{0.0f};
    float SwingTime = 0.0f;
};

}  // namespace game
