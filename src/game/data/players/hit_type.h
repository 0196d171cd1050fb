/*
 * Hit kinds run from 0, so `Count` is 6.
 */
#pragma once

#include "engine/core/data/enum.h"

namespace game {

ENGINE_ENUM(eHitType, None = -1, SlowGroundBall, FastGroundBall, LineDrive, FlyBall, PopUp, Bunt, Count);

}  // namespace game
