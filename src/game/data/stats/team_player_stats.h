#pragma once

#include "game/data/roster_type.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team.h"

namespace game {

class PlayerData;
class TeamRoster;

/// The statistics of one team's players in one game or season. Every slot holds a record; a free one has id -1. The
/// free slots that a new team is given are made when something first reads or writes it: a franchise keeps a club's
/// statistics for each season to come, and most of those are never touched.
class TeamPlayerStats : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.TeamPlayerStats";
    static constexpr int kDefaultMaxPlayersPerTeam = 55;

    using Records = std::vector<std::shared_ptr<PlayerStats>>;

    explicit TeamPlayerStats(int teamSize = kDefaultMaxPlayersPerTeam);
    /// Takes the team, the roster type and a copy of each record with its staminas: a match continued from a copy
    /// goes on with the staminas that it was left with.
    TeamPlayerStats(const TeamPlayerStats& other);
    /// The same copy, which shares with an earlier copy of `other` each record that has not changed since that copy
    /// was made, rather than making it again. Only for copies whose records are never changed in place.
    TeamPlayerStats(const TeamPlayerStats& other, const TeamPlayerStats& earlierCopy);
    TeamPlayerStats(TeamPlayerStats&&) = default;
    TeamPlayerStats& operator=(TeamPlayerStats&&) = default;
    explicit TeamPlayerStats(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    eTeam TeamId() const { return _teamId; }
    eRosterType RosterType() const { return _rosterType; }
    void SetRosterType(eRosterType rosterType) { _rosterType = rosterType; }
    const Records& PlayerStatRecords() const;

    /// Becomes what a new `TeamPlayerStats(teamSize)` is. The records are cleared and kept where nothing else holds any
    /// of them; else the team takes new ones and leaves the old to their holders. Renewed from game to game, the
    /// records lie side by side in one block that stays where it is, rather than scattered over the heap as it grows.
    void Renew(int teamSize);
    void InitLineupStats(eTeam team, const TeamRoster& roster, eRosterType rosterType, bool usingDH);
    bool Holds(int playerId) const;
    /// Never null: a player without a slot gets a record that belongs to no team.
    std::shared_ptr<PlayerStats> GetPlayerStatsRecord(int playerId) const;
    /// The record of the first slot that holds the player, looked at where it is; null without one, and nothing told.
    const PlayerStats* FindPlayerStatsRecord(int playerId) const;
    void UpdatePlayerStats(const TeamPlayerStats& gameStats, eStatUpdateMode mode);
    void AddPlayer(const std::shared_ptr<PlayerStats>& stats);
    std::shared_ptr<PlayerStats> RemovePlayer(int playerId);
    void UpdatePlayersBackFromDL(std::span<const std::shared_ptr<PlayerData>> healed);

    void Dump(eRosterType rosterType) const;
    std::string ToString() const;

private:
    /// Makes the free slots that the team was given and nothing has needed yet.
    void MakeSlots() const;
    void ResetSlots(int count);
    /// Whether each of the first `count` slots holds the record of the block at its place, and nothing else holds any.
    bool HoldsBlockAlone(std::size_t count) const;

    eRosterType _rosterType = eRosterType::Original;
    mutable Records _playerStatsRecords;
    /// Free slots still to be made after the records.
    mutable int _slotsToMake = 0;
    eTeam _teamId = eTeam::None;
    // The records that the last renewal made, one after the other; the slots share it.
    std::shared_ptr<PlayerStats[]> _block;
    std::size_t _blockSize = 0;
};

}  // namespace game
