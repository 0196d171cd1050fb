#include "game/data/stats/player_stats_list.h"

#include <stdexcept>

#include "game/data/stats/team_player_stats.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

/// The records by id, in the order of the file, for writing (const) and reading alike.
template <typename Stats, typename Fields>
void ListStatsListFields(Stats& statistics, Fields& fields) {
    fields.Map("a"_id, "b"_id, statistics);
}

}  // namespace

void PlayerStatsList::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListStatsListFields(_playerStatsDict, fields);
}

void PlayerStatsList::DeserializeFromBuffer(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListStatsListFields(_playerStatsDict, fields);
}

void PlayerStatsList::AddRange(std::span<const std::shared_ptr<PlayerStats>> statsList) {
    for (const auto& stats : statsList) {
        if (stats) {
            AddPlayer(stats);
        }
    }
}

std::shared_ptr<PlayerStats> PlayerStatsList::GetPlayerStatsRecord(int playerId) const {
    auto stats = TryGetPlayerStatsRecord(playerId);
    if (!stats) {
        throw std::out_of_range("Unable to find PlayerStats for id: " + std::to_string(playerId));
    }
    return stats;
}

void PlayerStatsList::UpdatePlayerStats(const TeamPlayerStats& gameStats, eStatUpdateMode mode) {
    for (const auto& fromGame : gameStats.PlayerStatRecords()) {
        if (fromGame->Id() == PlayerStats::kEmptyId) {
            continue;
        }
        const auto stats = GetPlayerStatsRecord(fromGame->Id());
        if (mode == eStatUpdateMode::eOverwrite) {
            stats->SetPlayerStats(*fromGame);
        } else {
            stats->UpdatePlayerStats(*fromGame, mode);
        }
    }
}

const bool kPlayerStatsListSaved = SavedRecordKinds::Add<PlayerStatsList>();

}  // namespace game
