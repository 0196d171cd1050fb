#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "game/data/players/ai_pitch_type.h"
#include "game/match/scoring/records/simulation_results.h"

namespace game {

class PlayerData;

/// What a player carries through one game: his stamina.
class GamePlayerData {
public:
    static constexpr float kDefaultStamina = 25.0f;

    GamePlayerData(std::shared_ptr<game::PlayerData> playerData, bool setStamina);

    const std::shared_ptr<game::PlayerData>& PlayerData() const { return _playerData; }
    float Stamina() const { return _stamina; }
    void SetStamina(float stamina) { _stamina = std::max(stamina, 0.0f); }
    float MaxStamina() const;

    /// Pays for one pitch.
    void LowerStamina(PitchSpeedType type);
    void Cheat_SetStamina(float newValue);

private:
    std::shared_ptr<game::PlayerData> _playerData;
    float _stamina = 0.0f;
};

/// A player's line on a lineup card.
class PlayerEntry {
    // First of all the members, right behind the shared count in front of a line made shared: a simulated game reads
    // both of the line of the man at the plate and of the man on the mound in each plate appearance, and the box score
    // that follows only when something is booked in it.
    std::shared_ptr<GamePlayerData> _gameData;
    int _playerId = kNoPlayer;
    // Where the simulated game that last looked at the line kept its man, as that game left it; whoever reads it
    // checks that the man kept there bears the line's id. Beside the id, in room that the line has anyway.
    mutable std::uint32_t _simulatedPlace = 0;

public:
    virtual ~PlayerEntry() = default;

    const std::shared_ptr<GamePlayerData>& GameData() const { return _gameData; }
    const std::shared_ptr<game::PlayerData>& PlayerData() const { return _gameData->PlayerData(); }
    /// Whether the line names a player; read without a look at his game data.
    bool HasPlayer() const { return _playerId != kNoPlayer; }
    /// Kept on the line itself: the simulated games ask for it many times a game, and his game data and his record
    /// each lie elsewhere in the heap. A player's id never changes.
    int PlayerId() const { return _playerId; }
    /// A hint for the simulated games, of no meaning to anybody else: see `SimScoreboard`.
    std::uint32_t SimulatedPlace() const { return _simulatedPlace; }
    void SetSimulatedPlace(std::uint32_t place) const { _simulatedPlace = place; }
    std::string ToString() const;
    /// Lets go of the game data, for a line that is put by to be written over for another game.
    std::shared_ptr<GamePlayerData> TakeGameData() { return std::move(_gameData); }

    game::FieldingResults FieldingResults;

protected:
    explicit PlayerEntry(std::shared_ptr<GamePlayerData> gameData);

    /// Makes the line over as a new one with this game data, whose player has `playerId`: the caller knows it
    /// without a look at his record.
    void Rewrite(std::shared_ptr<GamePlayerData> gameData, int playerId);

private:
    static constexpr int kNoPlayer = std::numeric_limits<int>::min();
};

class BatterEntry : public PlayerEntry {
public:
    explicit BatterEntry(std::shared_ptr<game::PlayerData> player);
    /// A pitcher who bats shares his game data between his two entries.
    explicit BatterEntry(std::shared_ptr<GamePlayerData> gameData) : PlayerEntry(std::move(gameData)) {}

    /// Becomes what the constructors above make of the same game data, in its own room.
    void Rewrite(std::shared_ptr<GamePlayerData> gameData, int playerId);

    game::BattingResults BattingResults;
    bool FirstAtBat = true;
};

class PitcherEntry : public PlayerEntry {
public:
    /// Without `takesStamina` his game data has no stamina: for a game that keeps its pitchers' staminas elsewhere.
    explicit PitcherEntry(std::shared_ptr<game::PlayerData> player, bool takesStamina = true);
    explicit PitcherEntry(std::shared_ptr<GamePlayerData> gameData) : PlayerEntry(std::move(gameData)) {}

    /// Becomes what the constructor above makes of the same game data, in its own room.
    void Rewrite(std::shared_ptr<GamePlayerData> gameData, int playerId);

    game::PitchingResults PitchingResults;
};

}  // namespace game
