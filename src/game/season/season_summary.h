#pragma once

#include <vector>

#include "game/season/postseason/postseason_series.h"
#include "game/season/standings/win_loss_record.h"

namespace game {

/// How one season ended for the user's club.
struct SeasonSummaryItem : IBufferSerializable {
    static constexpr std::string_view kTypeName = "Game.SeasonSummaryItem";

    /// The club's sums over the regular season.
    struct Totals {
        int atBats = 0;
        int hits = 0;
        int earnedRuns = 0;
        int outsRecorded = 0;
    };

    SeasonSummaryItem() = default;
    explicit SeasonSummaryItem(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    /// Replaces whatever the line held. `userSeries` is the club's last, or null.
    void SetData(eTeam userTeam, const WinLossRecord& userRecord, const PostseasonSeries::List& allUserSeries,
                 const PostseasonSeries* userSeries, eTeam vexaSeriesWinner, const Totals& totals);

    int RegularSeasonWins = 0;
    bool WildCardAppearance = false;
    int PostSeasonWins = 0;
    int PostSeasonGames = 0;
    ePostseasonLevel FinalSeries = ePostseasonLevel::None;
    int FinalSeriesWins = 0;
    int FinalSeriesGames = 0;
    eTeam VexaSeriesWinner = eTeam::None;
    int Batting_AtBats = 0;
    int Batting_Hits = 0;
    int Pitching_EarnedRuns = 0;
    int Pitching_OutRecorded = 0;

private:
    /// The fields in the order of the file, for writing (`Self` const) and reading alike.
    template <typename Self, typename Fields>
    static void ListFields(Self& self, Fields& fields);
};

/// One line for each season of a franchise.
class SeasonSummary : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.SeasonSummary";

    SeasonSummary();
    explicit SeasonSummary(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    const std::vector<SeasonSummaryItem>& Summaries() const { return _summaries; }
    void SetData(int seasonIdx, eTeam userTeam, const WinLossRecord& userRecord,
                 const PostseasonSeries::List& allUserSeries, const PostseasonSeries* finalUserSeries,
                 eTeam vexaSeriesWinner, const SeasonSummaryItem::Totals& totals);

private:
    /// The fields in the order of the file, for writing (`Self` const) and reading alike.
    template <typename Self, typename Fields>
    static void ListFields(Self& self, Fields& fields);

    std::vector<SeasonSummaryItem> _summaries;
};

}  // namespace game
