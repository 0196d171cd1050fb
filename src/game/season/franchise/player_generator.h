#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "game/data/players/player_enums.h"
#include "game/data/players/positions.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"

namespace game {

class BattingAttributes;
class FieldingAttributes;
class PitchingAttributes;
class PlayerData;
class ZarvoTeam;

/// Makes the young players that a franchise needs for its free agents and minor leagues: each is a copy of a real
/// player of the right age, under a new id below the database's, with a new name from his country, a free number and
/// ratings that differ by up to 2.5 % either way. The caller keeps the player; the generator keeps his ratings.
class PlayerGenerator {
public:
    ENGINE_NESTED_ENUM(eGeneratedPlayerType, None = -1, MinorLeaguer, FreeAgent, Count);

    static constexpr int kStartingGeneratedPlayerId = -100;

    PlayerGenerator();

    bool IsSetup() const { return !_freeAgentReferencePlayerIds.empty(); }
    /// Takes the references from the players that the lookups serve now. Once prepared, it keeps them.
    void Setup(eRosterType rosterType);
    /// Null when no reference player can be found. `newTeam` may be null.
    std::shared_ptr<PlayerData> GenerateNewPlayer(eGeneratedPlayerType playerType, eZarvoTeamPosition position,
                                                  eTeam newTeamId, const ZarvoTeam* newTeam, int rosterSize,
                                                  eRosterType rosterType);

    void GetNewPlayerName(const std::string& birthCountry, std::string& firstName, std::string& lastName,
                          std::string& displayName) const;
    int GetNewPlayerNumber(const ZarvoTeam* team, int rosterSize, eZarvoTeamPosition playerPosition) const;
    static std::shared_ptr<BattingAttributes> CloneAndAdjustBattingAttributes(int newPlayerId,
                                                                              const BattingAttributes& existing);
    static std::shared_ptr<PitchingAttributes> CloneAndAdjustPitchingAttributes(int newPlayerId,
                                                                                const PitchingAttributes& existing);
    static std::shared_ptr<FieldingAttributes> CloneAndAdjustFieldingAttributes(int newPlayerId,
                                                                                const FieldingAttributes& existing);

    /// The lowest id that the lookups serve, less one, and never above the first generated id.
    static int NextPlayerId();
    /// The numbers worn on the club's roster, minor leaguers aside.
    static std::set<int> NumbersInUse(const ZarvoTeam& team, int rosterSize, int exceptPlayerId = -1);

private:
    const std::vector<int>* ReferencesFor(eGeneratedPlayerType playerType, eZarvoTeamPosition position) const;

    static constexpr int _minorLeagueMinAge = 0;
    static constexpr int _minorLeagueMaxAge = 28;
    static constexpr int _freeAgentMinAge = 23;
    static constexpr int _freeAgentMaxAge = 28;

    std::vector<int> _minorLeagueReferencePlayerIds;
    std::vector<int> _freeAgentReferencePlayerIds;
    std::map<eZarvoTeamPosition, std::vector<int>> _freeAgentReferencePlayerIdsByPosition;
    std::set<std::string> _existingPlayerNames;
};

namespace PlayerGeneratorExt {

constexpr bool IsValid(PlayerGenerator::eGeneratedPlayerType type) {
    return type == PlayerGenerator::eGeneratedPlayerType::MinorLeaguer ||
           type == PlayerGenerator::eGeneratedPlayerType::FreeAgent;
}

ePlayerDataType ToPlayerDataType(PlayerGenerator::eGeneratedPlayerType type);

}  // namespace PlayerGeneratorExt

}  // namespace game
