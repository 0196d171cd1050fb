// The members of the global data that ask the match: its configuration, which the global data holds from one screen
// to the next, and the fielders' animation switch that it passes on. They stand with the match, so that the record
// itself stays on the records floor.

#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"

namespace game {

GameSetup& GlobalData::GameSetup() {
    if (!_gameSetup) {
        _gameSetup = std::make_shared<game::GameSetup>();
    }
    return *_gameSetup;
}

bool GlobalData::CheckConfigDebugFielderAnimation() const {
    const bool isOn = RosterUpdateSettings().DebugFielderAnimation;
    if (BallGameModel::IsValid()) {
        BallGameModel::Instance()->SetShowFielderAnimationStates(isOn);
    }
    return isOn;
}

}  // namespace game
