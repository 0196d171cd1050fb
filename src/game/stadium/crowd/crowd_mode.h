#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// How many live fans the crowd's picture is drawn from.
ENGINE_ENUM(eCrowdMode, SourceDisabled, LowVariety, HighVariety, Count);

}  // namespace game
