/*
 * Reads, writes and updates a pool's player records, and runs the daily rest over those who may be
 * tired. Raw record pointers are kept in two places, a club's `ClubRecords` and `_tiredRecords`,
 * and both are trusted only while `_contents` has the value under which they were found. Whatever
 * changes the set of records must therefore renew `_contents`, and must set `_lookAtAll` where the
 * records that arrive may already be tired.
 */
#include "game/data/stats/player_stats_list.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/global.h"
#include "game/data/players/player_id_table.h"
#include "game/data/stats/team_player_stats.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

/// The players of one pass of the daily rest, as bits by `PlayerIdSlot`, so that each is rested once however often he
/// was noted. Clear between passes.
class RestPassPlayers {
public:
    /// Whether `playerId` was not among them yet; `others` are those of the pass, for a player beyond the bits' reach.
    bool Add(int playerId, const std::vector<int>& others) {
        const std::size_t slot = PlayerIdSlot(playerId);
        // `kReach` is 131072 slots, so the bits never grow past 2048 words, or 16 KB, however
        // large an id is.
        if (slot >= kReach) {
            return std::ranges::find(others, playerId) == others.end();
        }
        if (slot / kBitsPerWord >= _bits.size()) {
            _bits.resize(slot / kBitsPerWord + 1, 0);
        }
        std::uint64_t& word = _bits[slot / kBitsPerWord];
        const std::uint64_t bit = std::uint64_t{1} << (slot % kBitsPerWord);
        const bool isNew = (word & bit) == 0;
        word |= bit;
        return isNew;
    }

    void Remove(int playerId) {
        const std::size_t slot = PlayerIdSlot(playerId);
        // A slot beyond the reach never had a bit set, and the words never extend that far, so it
        // falls through here.
        if (slot / kBitsPerWord < _bits.size()) {
            _bits[slot / kBitsPerWord] &= ~(std::uint64_t{1} << (slot % kBitsPerWord));
        }
    }

private:
    static constexpr std::size_t kBitsPerWord = 64;
    static constexpr std::size_t kReach = std::size_t{1} << 17;

    std::vector<std::uint64_t> _bits;
};

/// The records by id, in the order of the file, for writing (const) and reading alike.
template <typename Stats, typename Fields>
void ListStatsListFields(Stats& statistics, Fields& fields) {
    fields.Map("a"_id, "b"_id, statistics);
}

// Overwriting replaces the record's figures with the game's; the other modes are left to the
// record itself.
void AddGameFigures(PlayerStats& stats, const PlayerStats& fromGame, eStatUpdateMode mode) {
    if (mode == eStatUpdateMode::eOverwrite) {
        stats.SetPlayerStats(fromGame);
    } else {
        stats.UpdatePlayerStats(fromGame, mode);
    }
}

[[noreturn]] void ThrowNoRecord(int playerId) {
    throw std::out_of_range("Unable to find PlayerStats for id: " + std::to_string(playerId));
}

}  // namespace

void PlayerStatsList::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListStatsListFields(_playerStatsDict, fields);
}

void PlayerStatsList::DeserializeFromBuffer(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListStatsListFields(_playerStatsDict, fields);
    // The ids in `_tired` belong to the records held before the read. The next rest drops them and
    // looks through the whole list.
    _lookAtAll = true;
    _contents = ListIdentity();
}

void PlayerStatsList::AddRange(std::span<const std::shared_ptr<PlayerStats>> statsList) {
    for (const auto& stats : statsList) {
        // `AddPlayer` reads the id through the pointer, so a null entry has to be passed over
        // here.
        if (stats) {
            AddPlayer(stats);
        }
    }
}

std::shared_ptr<PlayerStats> PlayerStatsList::GetPlayerStatsRecord(int playerId) const {
    auto stats = TryGetPlayerStatsRecord(playerId);
    if (!stats) {
        ThrowNoRecord(playerId);
    }
    return stats;
}

void PlayerStatsList::UpdatePlayerStats(const TeamPlayerStats& gameStats, eStatUpdateMode mode) {
    for (const auto& fromGame : gameStats.PlayerStatRecords()) {
        if (fromGame->Id() == PlayerStats::kEmptyId) {
            continue;
        }
        // A player without a record throws midway, and the records already updated keep their new
        // figures.
        AddGameFigures(*GetPlayerStatsRecord(fromGame->Id()), *fromGame, mode);
    }
}

void PlayerStatsList::UpdatePlayerStats(const TeamPlayerStats& gameStats, eStatUpdateMode mode, ClubRecords& club) {
    const TeamPlayerStats::Records& records = gameStats.PlayerStatRecords();
    // Empty slots are counted too, so that a slot number means the same place in `club` from one
    // game to the next.
    for (std::size_t slot = 0; slot < records.size(); ++slot) {
        const PlayerStats& fromGame = *records[slot];
        if (fromGame.Id() == PlayerStats::kEmptyId) {
            continue;
        }
        PlayerStats* stats = RecordOf(club, slot, fromGame.Id());
        if (stats == nullptr) {
            ThrowNoRecord(fromGame.Id());
        }
        AddGameFigures(*stats, fromGame, mode);
    }
}

PlayerStats* PlayerStatsList::RecordOf(ClubRecords& club, std::size_t slot, int playerId) const {
    if (playerId == PlayerStats::kEmptyId) {
        // The mark of a slot not looked up yet.
        return RecordOrNull(_playerStatsDict, playerId);
    }
    // This has to come before any kept pointer is followed: the id check below reads the record
    // itself, which may be gone once the list has changed.
    if (club._contents != _contents.Value()) {
        club._contents = _contents.Value();
        club._records.clear();
    }
    if (slot >= club._records.size()) {
        club._records.resize(slot + 1, nullptr);
    }
    PlayerStats*& record = club._records[slot];
    // If slot 3 held player 40 last game and holds 52 now, the ids differ and 52 is looked up in
    // his place. A null is not kept as an answer, so a player without a record is looked up at
    // each call.
    if (record == nullptr || record->Id() != playerId) {
        record = RecordOrNull(_playerStatsDict, playerId);
    }
    return record;
}

// `rest` must not add or remove records of this list, since both loops hold on to its contents
// while calling it.
void PlayerStatsList::RestTired(const std::function<void(PlayerStats&)>& rest) {
    const std::optional<std::span<const int>> noted = TiredPlayers::Current().Since(_tiredMark);
    if (_lookAtAll || !noted) {
        _lookAtAll = false;
        _tired.clear();
        _tiredRecords.clear();
        _tiredContents = _contents.Value();
        for (const auto& [id, record] : std::as_const(_playerStatsDict)) {
            if (record) {
                rest(*record);
                if (!record->IsRested()) {
                    _tired.push_back(id);
                    _tiredRecords.push_back(record.get());
                }
            }
        }
        return;
    }
    if (_tiredContents != _contents.Value()) {
        // Records have come or gone since they were found: each is looked up again.
        _tiredContents = _contents.Value();
        _tiredRecords.clear();
        for (const int id : _tired) {
            _tiredRecords.push_back(RecordOrNull(_playerStatsDict, id));
        }
    }
    RestPassPlayers& pass = engine::Global<RestPassPlayers>();
    for (const int id : _tired) {
        pass.Add(id, {});
    }
    for (const int id : *noted) {
        // With `_tired` at 5, 9 and 12, 9, 12 noted, only 12 is appended, and once. `_tired` grows
        // during the loop, so a repeated id beyond the bits' reach is found there as well.
        if (pass.Add(id, _tired)) {
            _tired.push_back(id);
            _tiredRecords.push_back(RecordOrNull(_playerStatsDict, id));
        }
    }
    // Every id whose bit was set is in `_tired` by now, so this clears them all, and does so
    // before `rest` is first called.
    for (const int id : _tired) {
        pass.Remove(id);
    }
    // In their order, each rested and kept while he is still short of his most; one without a record drops out.
    std::size_t kept = 0;
    for (std::size_t place = 0; place < _tired.size(); ++place) {
        PlayerStats* record = _tiredRecords[place];
        if (record == nullptr) {
            continue;
        }
        rest(*record);
        if (!record->IsRested()) {
            // `kept` never passes `place`, so no entry is overwritten before it is read. If the
            // second of three is fully rested, the third moves to place 1 and both lists shrink to
            // two.
            _tired[kept] = _tired[place];
            _tiredRecords[kept] = record;
            ++kept;
        }
    }
    _tired.resize(kept);
    _tiredRecords.resize(kept);
}

const bool kPlayerStatsListSaved = SavedRecordKinds::Add<PlayerStatsList>();

}  // namespace game
