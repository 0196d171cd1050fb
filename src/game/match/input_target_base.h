#pragma once

#include "game/input/input_utils.h"
#include "game/match/scoring/records/base_type.h"

namespace game::InputUtils {

/// The diamond seen from home plate: right is first base, up second, left third, down home.
eThrowLocation GetTargetBaseFromQuandrant(Controller device, bool ignoreDpad = false, bool ignoreAnalog = false);

}  // namespace game::InputUtils
