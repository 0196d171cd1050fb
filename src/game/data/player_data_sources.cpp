/*
 * Throws `std::logic_error` when the stores are asked for before being installed.
 */
#include "game/data/player_data_sources.h"

#include <stdexcept>

namespace game {

void PlayerDataSources::ThrowNoneInstalled() {
    throw std::logic_error("No mode has installed the stores of its players.");
}

}  // namespace game
