/*
 * Formats a catch zone as one line of text, with times to two decimals and ground positions to
 * one.
 */
#include "game/fielding/catching/catch_zone.h"

#include <fmt/format.h>

#include "engine/core/data/enum.h"

namespace game {

std::string CatchZone::ToString() const {
    return fmt::format("{} zone from {:.2f} s ({:.1f}, {:.1f}) to {:.2f} s ({:.1f}, {:.1f})", engine::EnumName(Type),
                       StartTime, StartPosition.x, StartPosition.y, EndTime, EndPosition.x, EndPosition.y);
}

}  // namespace game
