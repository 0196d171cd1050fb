#pragma once

#include <memory>
#include <vector>

#include "game/data/injuries/player_injury.h"
#include "game/data/teams/team.h"

namespace game {

using InjuryRecords = std::vector<std::shared_ptr<PlayerInjury>>;

/// The injuries of one club in a match. Those it came with are the very records of the season's list.
class TeamPlayerInjuries : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.TeamPlayerInjuries";

    explicit TeamPlayerInjuries(eTeam team) : _teamId(team) {}
    /// Copies the records too.
    TeamPlayerInjuries(const TeamPlayerInjuries& other);
    explicit TeamPlayerInjuries(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    eTeam TeamId() const { return _teamId; }
    const InjuryRecords& PlayerInjuries() const { return _playerInjuries; }
    InjuryRecords& PlayerInjuries() { return _playerInjuries; }
    int Count() const { return static_cast<int>(_playerInjuries.size()); }
    void Clear() { _playerInjuries.clear(); }

    std::shared_ptr<PlayerInjury> GetPlayerInjury(int playerId) const;
    /// Adds it if the player has none.
    void ReplacePlayerInjury(const std::shared_ptr<PlayerInjury>& fromGame);
    void ClearPlayerInjury(int playerId);
    void DoTeamTradeClearAndAdd(int playerIdToClear, const std::shared_ptr<PlayerInjury>& playerTradedToTeam);
    void AppendItems(const InjuryRecords& list);
    /// Brings a snapshot's list up to date with the match's.
    void UpdateInprogressGame(const TeamPlayerInjuries& gameInjuries);

    std::string ToString() const;
    void Dump() const;

private:
    /// The fields in the order of the file, for writing (`Self` const) and reading alike.
    template <typename Self, typename Fields>
    static void ListFields(Self& self, Fields& fields);

    eTeam _teamId;
    InjuryRecords _playerInjuries;
};

}  // namespace game
