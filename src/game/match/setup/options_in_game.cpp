// The options' question of the match's configuration, defined with it.

#include "game/match/setup/game_setup.h"
#include "game/save/options.h"

namespace game {

bool Options::IsMultiplayer() const {
    return GameSetup::Current().IsMultiplayer();
}

}  // namespace game
