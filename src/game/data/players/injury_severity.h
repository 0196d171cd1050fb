/*
 * Injury grades run from 0 to 2; -1 is none.
 */
#pragma once

#include "engine/core/data/enum.h"

namespace game {

ENGINE_ENUM(eInjurySeverity, None = -1, Minor, Moderate, Severe, Count);

}  // namespace game
