/*
 * Keeps the bulky part of a franchise and moves it to and from its file. A single field list
 * drives both directions: the same template gets the const members when writing and the mutable
 * ones when reading, so the two can't drift apart. A record starts either from Clear, with empty
 * lists in place, or from a reader.
 */
#include "game/season/franchise/franchise_seasonal_data.h"

#include <algorithm>

#include "game/data/franchise/player_progress.h"
#include "game/data/players/player_data_list.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/stats/team_player_stats.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"
#include "game/season/schedule/season_schedule.h"
#include "game/season/season_summary.h"

namespace game {

namespace {

/// The fields of the seasonal data in the order of the file, for writing (the members const) and reading alike.
void ListSeasonalFields(auto& seasonsPlayed, auto& yearlyStats, auto& players, auto& ratings, auto& progress,
                        auto& schedule, auto& summaries, auto& fields) {
    // Comes first because the loop below takes its bound from it, and on reading that bound must
    // already be loaded.
    fields.InRange("f"_id, seasonsPlayed, 0, FranchiseSeasonalData::kMaxNumSeasons + 1);
    // Each club's statistics of the seasons before this one, club after club, in consecutive fields.
    FieldId cell = "a"_id;
    for (auto& club : yearlyStats) {
        // The season under way is left out: a count of 3 covers cells 0 and 1 of each club, and 0
        // or 1 covers none. The highest count, 11, ends at cell 9, the last of the ten.
        for (int season = 0; season < seasonsPlayed - 1; ++season) {
            fields.Object(cell++, club.at(season));
        }
    }
    fields.Object("b"_id, players);
    fields.Object("c"_id, ratings);
    fields.Object("d"_id, progress);
    fields.Object("e"_id, schedule);
    fields.Object("g"_id, summaries);
}

}  // namespace

FranchiseSeasonalData::FranchiseSeasonalData(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListSeasonalFields(_seasonsPlayed, _yearlyStats, _players, _ratings, _progress, _schedule, _summaries, fields);
}

void FranchiseSeasonalData::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListSeasonalFields(_seasonsPlayed, _yearlyStats, _players, _ratings, _progress, _schedule, _summaries, fields);
}

void FranchiseSeasonalData::Clear() {
    for (auto& club : _yearlyStats) {
        // The generator runs once per cell, so each gets an object of its own; filling with one
        // pointer would make all seasons share their statistics.
        std::ranges::generate(club, [] { return std::make_shared<TeamPlayerStats>(); });
    }
    _players = std::make_shared<PlayerDataList>();
    _ratings = std::make_shared<ZarvoPlayerAttributesList>();
    _progress = std::make_shared<game::PlayerProgressList>();
    _schedule = nullptr;
    _summaries = std::make_shared<SeasonSummary>();
    _seasonsPlayed = 0;
}

std::shared_ptr<PlayerData> FranchiseSeasonalData::AddDatabasePlayer(const PlayerData& player,
                                                                     const ZarvoPlayerAttributesList& ratings) {
    const auto copy = player.Clone();
    _players->AddPlayer(copy);
    _ratings->AddCopiesFrom(ratings, player.Id());
    // The caller gets the same clone that was handed to the list, not the database's object.
    return copy;
}

// Defined for its side effect: initialising it registers the record type.
const bool kFranchiseSeasonalDataSaved = SavedRecordKinds::Add<FranchiseSeasonalData>();

}  // namespace game
