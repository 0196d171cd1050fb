// The members of the global data that ask the match: its configuration, which the global data holds from one screen
// to the next, the switches that follow its mode, and the fielders' animation switch that it passes on. They stand
// with the match, so that the record itself stays on the records floor.

#include "engine/core/time/clocks.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"

namespace game {

namespace {

constexpr float kAutoFranchisePause = 2.0f;

}  // namespace

GameSetup& GlobalData::GameSetup() {
    if (!_gameSetup) {
        _gameSetup = std::make_shared<game::GameSetup>();
    }
    return *_gameSetup;
}

bool GlobalData::ShouldHandleResourceAvailabilityChanged() const {
    return _gameSetup && _gameSetup->GameMode() != eGameMode::Derby;
}

bool GlobalData::CheckConfigAutoFranchise(bool timer) const {
    return RosterUpdateSettings().autoFranchise && game::GameSetup::Current().GameMode() == eGameMode::Franchise &&
           (!timer || engine::Time::Now() - _autoFranchiseTimer >= kAutoFranchisePause);
}

bool GlobalData::CheckConfigDebugFielderAnimation() const {
    const bool isOn = RosterUpdateSettings().DebugFielderAnimation;
    if (BallGameModel::IsValid()) {
        BallGameModel::Instance()->SetShowFielderAnimationStates(isOn);
    }
    return isOn;
}

void GlobalData::OnSuspended() {
    _suspended = _suspended || game::GameSetup::Current().GameMode() == eGameMode::Ranked;
}

}  // namespace game
