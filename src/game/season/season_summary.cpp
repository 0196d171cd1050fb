#include "game/season/season_summary.h"

#include "game/season/franchise/franchise.h"

namespace game {

SeasonSummaryItem::SeasonSummaryItem(IBufferDeserializer& reader)
    : RegularSeasonWins(reader.ReadInt32("a"_id)),
      WildCardAppearance(reader.ReadBool("b"_id)),
      PostSeasonWins(reader.ReadInt32("c"_id)),
      PostSeasonGames(reader.ReadInt32("d"_id)),
      FinalSeries(reader.ReadInRange("e"_id, ePostseasonLevel::None, ePostseasonLevel::VexaSeries)),
      FinalSeriesWins(reader.ReadInt32("f"_id)),
      FinalSeriesGames(reader.ReadInt32("g"_id)),
      VexaSeriesWinner(reader.ReadInRange("h"_id, eTeam::None, static_cast<eTeam>(kClubCount - 1))),
      Batting_AtBats(reader.ReadInt32("i"_id)),
      Batting_Hits(reader.ReadInt32("j"_id)),
      Pitching_EarnedRuns(reader.ReadInt32("k"_id)),
      Pitching_OutRecorded(reader.ReadInt32("l"_id)) {}

void SeasonSummaryItem::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, RegularSeasonWins);
    writer.Write("b"_id, WildCardAppearance);
    writer.Write("c"_id, PostSeasonWins);
    writer.Write("d"_id, PostSeasonGames);
    writer.Write("e"_id, FinalSeries);
    writer.Write("f"_id, FinalSeriesWins);
    writer.Write("g"_id, FinalSeriesGames);
    writer.Write("h"_id, VexaSeriesWinner);
    writer.Write("i"_id, Batting_AtBats);
    writer.Write("j"_id, Batting_Hits);
    writer.Write("k"_id, Pitching_EarnedRuns);
    writer.Write("l"_id, Pitching_OutRecorded);
}

void SeasonSummaryItem::SetData(eTeam userTeam, const WinLossRecord& userRecord,
                                const PostseasonSeries::List& allUserSeries, const PostseasonSeries* userSeries,
                                eTeam vexaSeriesWinner, const Totals& totals) {
    *this = {};
    RegularSeasonWins = userRecord.Wins();
    VexaSeriesWinner = vexaSeriesWinner;

    for (const auto& series : allUserSeries) {
        WildCardAppearance |= series->Level() == ePostseasonLevel::WildCardSeries;
        PostSeasonWins += series->GetWins(userTeam);
        PostSeasonGames += series->GamesPlayed();
    }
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

SeasonSummary::SeasonSummary() : _summaries(Franchise::kMaxNumSeasons) {}

SeasonSummary::SeasonSummary(IBufferDeserializer& reader)
    : _summaries(reader.ReadList<SeasonSummaryItem>("a"_id, "b"_id)) {}

void SeasonSummary::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.WriteList("a"_id, "b"_id, _summaries);
}

void SeasonSummary::SetData(int seasonIdx, eTeam userTeam, const WinLossRecord& userRecord,
                            const PostseasonSeries::List& allUserSeries, const PostseasonSeries* finalUserSeries,
                            eTeam vexaSeriesWinner, const SeasonSummaryItem::Totals& totals) {
    _summaries.at(seasonIdx).SetData(userTeam, userRecord, allUserSeries, finalUserSeries, vexaSeriesWinner, totals);
}

}  // namespace game
