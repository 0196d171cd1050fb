#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/data/players/ratings_revision.h"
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

    /// The records that one club's games read and add to, found once and kept slot by slot of the club's records of a
    /// game, so that a club's games go from one to the next without a look through the tables of every player the
    /// league has had. They answer while the list holds the records it held when they were found.
    class ClubRecords {
    private:
        friend class PlayerStatsList;

        std::uint64_t _contents = 0;  // None yet.
        // Null where none has been found. A record found holds for the slot while the slot's player is the record's:
        // its id lies in the line that its reader reads next, and no list of ids need be read beside the records.
        std::vector<PlayerStats*> _records;
    };

    void Clear() {
        _playerStatsDict.clear();
        _tired.clear();
        _tiredRecords.clear();
        _contents = ListIdentity();
    }
    void AddPlayer(const std::shared_ptr<PlayerStats>& stats) {
        _playerStatsDict[stats->Id()] = stats;
        _lookAtAll = true;
        _contents = ListIdentity();
    }
    void AddRange(std::span<const std::shared_ptr<PlayerStats>> statsList);
    std::shared_ptr<PlayerStats> RemovePlayer(int playerId) {
        _contents = ListIdentity();
        return TakeRecord(_playerStatsDict, playerId);
    }

    /// Throws `std::out_of_range` for a player without a record.
    std::shared_ptr<PlayerStats> GetPlayerStatsRecord(int playerId) const;
    std::shared_ptr<PlayerStats> TryGetPlayerStatsRecord(int id) const { return FindRecord(_playerStatsDict, id); }
    std::vector<int> GetPlayerIdCollection() const { return RecordIds(_playerStatsDict); }
    const RecordMap<PlayerStats>& Records() const { return _playerStatsDict; }
    /// The record of the player in `slot` of a club's records of a game, as `club` keeps it; null where he has none.
    PlayerStats* RecordOf(ClubRecords& club, std::size_t slot, int playerId) const;

    void InitPlayerStatsRecord(int playerId, const PlayerData& playerData);
    void UpdatePlayerStats(const TeamPlayerStats& gameStats, eStatUpdateMode mode);
    /// The same, with the records found through `club`, the club's kept records.
    void UpdatePlayerStats(const TeamPlayerStats& gameStats, eStatUpdateMode mode, ClubRecords& club);
    /// Rests by `rest` each player whose record may be short of its most stamina; the others' are at their most.
    void RestTired(const std::function<void(PlayerStats&)>& rest);

private:
    RecordMap<PlayerStats> _playerStatsDict;
    // Made anew whenever a record comes, goes or is replaced: the same value is the same records.
    ListIdentity _contents;
    // The players of the list who may be short of their most stamina, besides those that `TiredPlayers` has noted
    // since `_tiredMark`. Every record is looked at while `_lookAtAll` holds: records that came from elsewhere may be
    // tired already.
    std::vector<int> _tired;
    // The record of each of `_tired`, place by place, found while the list held the records that `_tiredContents`
    // names: the daily rest goes to them directly rather than through the table of every player the league has had,
    // whose entries for a club's men lie farther apart as the franchise's generated players join the clubs.
    std::vector<PlayerStats*> _tiredRecords;
    std::uint64_t _tiredContents = 0;  // None yet.
    std::uint64_t _tiredMark = 0;
    bool _lookAtAll = true;
};

}  // namespace game
