/*
 * Holds what a franchise keeps from season to season: yearly player statistics per club, players,
 * ratings, progress, schedule and summaries. The constructor and SerializeToBuffer must use the
 * same ids and the same loop bounds, since the statistics are found only by their position in one
 * running id. Clear sets up an empty state, after which database players can be added.
 */
#include "game/save/franchise_seasonal_data.h"

#include <algorithm>

#include "game/data/players/player_data_list.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/stats/team_player_stats.h"
#include "game/season/franchise/player_progress.h"
#include "game/season/schedule/season_schedule.h"
#include "game/season/season_summary.h"

namespace game {

FranchiseSeasonalData::FranchiseSeasonalData(IBufferDeserializer& reader)
    : _seasonsPlayed(reader.ReadInRange("f"_id, 0, kMaxNumSeasons + 1)) {
    // The ids run on from club to club. With _seasonsPlayed at 3, each club has two cells, so the
    // second club starts at "a"_id + 2. That makes the count part of the layout, and it must be
    // read first. Counts of 0 and 1 give no cells.
    FieldId cell = "a"_id;
    for (auto& club : _yearlyStats) {
        for (int season = 0; season < _seasonsPlayed - 1; ++season) {
            club[season] = reader.ReadObject<TeamPlayerStats>(cell++);
        }
    }
    _players = reader.ReadObject<PlayerDataList>("b"_id);
    _ratings = reader.ReadObject<ZarvoPlayerAttributesList>("c"_id);
    _progress = reader.ReadObject<game::PlayerProgressList>("d"_id);
    _schedule = reader.ReadObject<SeasonSchedule>("e"_id);
    _summaries = reader.ReadObject<SeasonSummary>("g"_id);
}

void FranchiseSeasonalData::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("f"_id, _seasonsPlayed);
    FieldId cell = "a"_id;
    for (const auto& club : _yearlyStats) {
        for (int season = 0; season < _seasonsPlayed - 1; ++season) {
            writer.Write(cell++, club.at(season));
        }
    }
    writer.Write("b"_id, _players);
    writer.Write("c"_id, _ratings);
    writer.Write("d"_id, _progress);
    writer.Write("e"_id, _schedule);
    writer.Write("g"_id, _summaries);
}

void FranchiseSeasonalData::Clear() {
    for (auto& club : _yearlyStats) {
        // Makes a separate object for each slot; filling with one pointer would have all seasons
        // share their statistics.
        std::ranges::generate(club, [] { return std::make_shared<TeamPlayerStats>(); });
    }
    _players = std::make_shared<PlayerDataList>();
    _ratings = std::make_shared<ZarvoPlayerAttributesList>();
    _progress = std::make_shared<game::PlayerProgressList>();
    // The schedule alone starts as null, so code that uses it after a clear must expect that.
    _schedule = nullptr;
    _summaries = std::make_shared<SeasonSummary>();
    _seasonsPlayed = 0;
}

// Adds a clone, so the database's own player stays untouched, and returns the same pointer that
// was handed to the list. Both _players and _ratings must exist by then.
std::shared_ptr<PlayerData> FranchiseSeasonalData::AddDatabasePlayer(const PlayerData& player,
                                                                     const ZarvoPlayerAttributesList& ratings) {
    const auto copy = player.Clone();
    _players->AddPlayer(copy);
    _ratings->AddCopiesFrom(ratings, player.Id());
    return copy;
}

}  // namespace game
