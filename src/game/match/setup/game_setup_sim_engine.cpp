// The match configuration's simulation engine, made by the modes that drive it the first time it is asked for.

#include "game/match/match_modes.h"
#include "game/match/setup/game_setup.h"

namespace game {

SimEngine& GameSetup::SimGameEngine() {
    if (!_simEngine) {
        _simEngine = MatchModes::Required("The engine of the simulated games is asked for").MakeSimEngine();
    }
    return *_simEngine;
}

}  // namespace game
