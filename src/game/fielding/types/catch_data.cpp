/*
 * Writes the main facts of a catch as one line of text, for reading rather than for parsing back.
 */
#include "game/fielding/types/catch_data.h"

#include <string>

#include "framework/core/vector_ext.h"
#include "game/fielding/types/catch_enums.h"

namespace game {

std::string CatchData::ToString() const {
    // Arguments fill the placeholders by position, so both lists must change together. Id, Height
    // and the wall measurements are not printed.
    return fmt::format(
        "CatchData : {} BallPositionAtCatch: {} FielderCatchPosition: {} AnimTime: {} CatchTime: {} MissCatch: {} "
        "IsError: {} IsWallCatch: {} RunningSpeed: {} Side: {} IsForceCatch: {} IsFlyballGlideCatch: {}",
        Type, framework::Vector3Ext::ToString(BallPositionAtCatch),
        fmt::format("({0}, {1})", FielderCatchPosition.x, FielderCatchPosition.y), AnimTime, CatchTime, MissCatch,
        IsError, IsWallCatch, RunningSpeed, Side, IsForceCatch, IsFlyballGlideCatch);
}

}  // namespace game
