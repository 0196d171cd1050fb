// The match configuration's simulation engine, which only the season's simulation of unplayed games drives, is
// defined with it.

#include <memory>

#include "game/match/setup/game_setup.h"
#include "game/season/simulation/sim_engine.h"

namespace game {

SimEngine& GameSetup::SimGameEngine() {
    if (!_simEngine) {
        _simEngine = std::make_shared<SimEngine>();
    }
    return *_simEngine;
}

}  // namespace game
