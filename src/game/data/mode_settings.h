/*
 * Two enums give the levels for injuries and for trades.
 */
#pragma once

#include "engine/core/data/enum.h"

namespace game {

ENGINE_ENUM(eInjurySetting, None = -1, Off, Minor, Medium, Severe);
ENGINE_ENUM(eTradesSetting, Unrestricted, Limited, Strict, Off, Count);

}  // namespace game
