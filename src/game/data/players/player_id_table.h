#pragma once

#include <cstddef>

namespace game {

/// The place of a player in a table by player id. The league's players have small positive ids and those made in a
/// franchise small negative ones (counting down from -100), so the two take turns: 0, -1, 1, -2, 2 ...
constexpr std::size_t PlayerIdSlot(int playerId) {
    const auto magnitude = static_cast<std::size_t>(playerId >= 0 ? playerId : -(playerId + 1));
    return 2 * magnitude + (playerId >= 0 ? 0 : 1);
}

}  // namespace game
