#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/data/record_map.h"
#include "game/data/stats/player_stats.h"

namespace game {

class PlayerData;
class TeamPlayerStats;

/// The statistics of a pool of players: a season's, a postseason's, or last year's in the database.
class PlayerStatsList : public IBufferSerializable, public IBufferDeserializable {
public:
    static constexpr std::string_view kTypeName = "Game.PlayerStatsList";

    void SerializeToBuffer(IBufferSerializer& writer) const override;
    void DeserializeFromBuffer(IBufferDeserializer& reader) override;

    void Clear() {
        _playerStatsDict.clear();
        _tired.clear();
    }
    void AddPlayer(const std::shared_ptr<PlayerStats>& stats) {
        _playerStatsDict[stats->Id()] = stats;
        _lookAtAll = true;
    }
    void AddRange(std::span<const std::shared_ptr<PlayerStats>> statsList);
    std::shared_ptr<PlayerStats> RemovePlayer(int playerId) { return TakeRecord(_playerStatsDict, playerId); }

    /// Throws `std::out_of_range` for a player without a record.
    std::shared_ptr<PlayerStats> GetPlayerStatsRecord(int playerId) const;
    std::shared_ptr<PlayerStats> TryGetPlayerStatsRecord(int id) const { return FindRecord(_playerStatsDict, id); }
    std::vector<int> GetPlayerIdCollection() const { return RecordIds(_playerStatsDict); }
    const RecordMap<PlayerStats>& Records() const { return _playerStatsDict; }

    void InitPlayerStatsRecord(int playerId, const PlayerData& playerData);
    void UpdatePlayerStats(const TeamPlayerStats& gameStats, eStatUpdateMode mode);
    /// Rests by `rest` each player whose record may be short of its most stamina; the others' are at their most.
    void RestTired(const std::function<void(PlayerStats&)>& rest);

private:
    RecordMap<PlayerStats> _playerStatsDict;
    // The players of the list who may be short of their most stamina, besides those that `TiredPlayers` has noted
    // since `_tiredMark`. Every record is looked at while `_lookAtAll` holds: records that came from elsewhere may be
    // tired already.
    std::vector<int> _tired;
    std::uint64_t _tiredMark = 0;
    bool _lookAtAll = true;
};

}  // namespace game
