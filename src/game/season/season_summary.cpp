/*
 * Keeps a short account of each season of a franchise and moves it to and from the save.
 * SeasonSummary holds one line per season, and its SetData hands the season's figures to the line
 * at that index. Each type lists its fields once in ListFields, which a FieldReader or a
 * FieldWriter then runs through, so loading and saving cannot drift apart.
 */
#include "game/season/season_summary.h"

#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"
#include "game/season/franchise/franchise.h"

namespace game {

// What identifies a field is its id, not the member's name: a member can be renamed freely, but
// changing an id changes the stored form.
template <typename Self, typename Fields>
void SeasonSummaryItem::ListFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self.RegularSeasonWins);
    fields.Field("b"_id, self.WildCardAppearance);
    fields.Field("c"_id, self.PostSeasonWins);
    fields.Field("d"_id, self.PostSeasonGames);
    // None belongs to the allowed range, because a season without a series for the user leaves it
    // so.
    fields.InRange("e"_id, self.FinalSeries, ePostseasonLevel::None, ePostseasonLevel::VexaSeries);
    fields.Field("f"_id, self.FinalSeriesWins);
    fields.Field("g"_id, self.FinalSeriesGames);
    fields.InRange("h"_id, self.VexaSeriesWinner, eTeam::None, static_cast<eTeam>(kClubCount - 1));
    fields.Field("i"_id, self.Batting_AtBats);
    fields.Field("j"_id, self.Batting_Hits);
    fields.Field("k"_id, self.Pitching_EarnedRuns);
    fields.Field("l"_id, self.Pitching_OutRecorded);
}

SeasonSummaryItem::SeasonSummaryItem(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListFields(*this, fields);
}

void SeasonSummaryItem::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListFields(*this, fields);
}

// The line is reset first because the loop adds to its fields; otherwise setting the same season
// twice would count its series twice.
void SeasonSummaryItem::SetData(eTeam userTeam, const WinLossRecord& userRecord,
                                const PostseasonSeries::List& allUserSeries, const PostseasonSeries* userSeries,
                                eTeam vexaSeriesWinner, const Totals& totals) {
    *this = {};
    RegularSeasonWins = userRecord.Wins();
    VexaSeriesWinner = vexaSeriesWinner;

    // A wild card series won in its only game and a next one lost with two wins in five games give
    // 3 wins in 6 games, with WildCardAppearance staying true.
    for (const auto& series : allUserSeries) {
        WildCardAppearance |= series->Level() == ePostseasonLevel::WildCardSeries;
        PostSeasonWins += series->GetWins(userTeam);
        PostSeasonGames += series->GamesPlayed();
    }
    // Without a last series these fields keep the reset values: None and zeros.
    if (userSeries != nullptr) {
        FinalSeries = userSeries->Level();
        FinalSeriesWins = userSeries->GetWins(userTeam);
        FinalSeriesGames = userSeries->GamesPlayed();
    }

    Batting_AtBats = totals.atBats;
    Batting_Hits = totals.hits;
    Pitching_EarnedRuns = totals.earnedRuns;
    Pitching_OutRecorded = totals.outsRecorded;
}

// All lines exist from the start with default values, so SetData can write any season without
// growing the list.
SeasonSummary::SeasonSummary() : _summaries(Franchise::kMaxNumSeasons) {}

template <typename Self, typename Fields>
void SeasonSummary::ListFields(Self& self, Fields& fields) {
    fields.List("a"_id, "b"_id, self._summaries);
}

// The list is not sized here; it starts empty and ListFields fills it from the reader.
SeasonSummary::SeasonSummary(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListFields(*this, fields);
}

void SeasonSummary::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListFields(*this, fields);
}

void SeasonSummary::SetData(int seasonIdx, eTeam userTeam, const WinLossRecord& userRecord,
                            const PostseasonSeries::List& allUserSeries, const PostseasonSeries* finalUserSeries,
                            eTeam vexaSeriesWinner, const SeasonSummaryItem::Totals& totals) {
    // at() throws for an index outside the list, so seasonIdx counts from 0.
    _summaries.at(seasonIdx).SetData(userTeam, userRecord, allUserSeries, finalUserSeries, vexaSeriesWinner, totals);
}

// The constant exists for the call that initializes it, which registers both types as saved
// records at program start.
const bool kSeasonSummarySaved = SavedRecordKinds::Add<SeasonSummary, SeasonSummaryItem>();

}  // namespace game
