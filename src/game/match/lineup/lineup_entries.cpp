/*
 * Builds and reuses the lines of a lineup card and settles the stamina behind them. A line holds
 * shared game data and its own copy of the player's id, and a Rewrite resets it in place for
 * another game. Pitchers take a starting stamina unless told otherwise, while a batter's line made
 * from a player record leaves it at zero.
 */
#include "game/match/lineup/lineup_entries.h"

#include <memory>
#include <string>
#include <utility>

#include "game/data/i_season.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster_type.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

namespace {

bool CarriesStaminaBetweenGames() {
    return GameSetup::Current().IsSeasonMode() &&
           Session::Current().MainUser()->GameProgress()->ActiveSeason()->RosterSize() == kFullRosterSize;
}

}  // namespace

GamePlayerData::GamePlayerData(std::shared_ptr<game::PlayerData> playerData, bool setStamina)
    : _playerData(std::move(playerData)) {
    if (!setStamina) {
        return;
    }
    // Full stamina is the fallback, both where staminas are not carried over and where the player
    // has no season statistics.
    const auto season =
        CarriesStaminaBetweenGames() ? PlayerDataManager::Instance()->GetPlayerStats(_playerData->Id()) : nullptr;
    SetStamina(season ? season->SavedStamina() : MaxStamina());
}

float GamePlayerData::MaxStamina() const {
    // Read where it lies: nothing is held past this.
    const PitchingAttributes* attributes =
        _playerData ? PlayerDataManager::Instance()->FindPitchingAttributes(_playerData->Id()) : nullptr;
    return attributes ? attributes->Stamina() : kDefaultStamina;
}

void GamePlayerData::Cheat_SetStamina(float newValue) {
    SetStamina(newValue);
    // Sends the stored value, not the one asked for: SetStamina turns -5 into 0.
    BallGameModel::MirrorToClient("RPC_UpdateCurrentPitcherStamina", _playerData->Id(), _stamina);
}

// The id is read through the member, since the parameter has been moved from by then. This relies
// on `_gameData` being declared ahead of `_playerId`.
PlayerEntry::PlayerEntry(std::shared_ptr<GamePlayerData> gameData)
    : _gameData(std::move(gameData)),
      _playerId(_gameData && _gameData->PlayerData() ? _gameData->PlayerData()->Id() : kNoPlayer) {}

void PlayerEntry::Rewrite(std::shared_ptr<GamePlayerData> gameData, int playerId) {
    _gameData = std::move(gameData);
    // The given id counts only if a player record stands behind the game data. `_simulatedPlace`
    // keeps its old value, as its readers check the id themselves.
    _playerId = _gameData && _gameData->PlayerData() ? playerId : kNoPlayer;
    FieldingResults = {};
}

std::string PlayerEntry::ToString() const {
    return PlayerData()->ToString();
}

BatterEntry::BatterEntry(std::shared_ptr<game::PlayerData> player)
    : PlayerEntry(std::make_shared<GamePlayerData>(std::move(player), false)) {}

void BatterEntry::Rewrite(std::shared_ptr<GamePlayerData> gameData, int playerId) {
    PlayerEntry::Rewrite(std::move(gameData), playerId);
    BattingResults = {};
    FirstAtBat = true;
}

PitcherEntry::PitcherEntry(std::shared_ptr<game::PlayerData> player, bool takesStamina)
    : PlayerEntry(std::make_shared<GamePlayerData>(std::move(player), takesStamina)) {}

void PitcherEntry::Rewrite(std::shared_ptr<GamePlayerData> gameData, int playerId) {
    PlayerEntry::Rewrite(std::move(gameData), playerId);
    PitchingResults = {};
}

}  // namespace game
