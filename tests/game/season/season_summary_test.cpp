#include <gtest/gtest.h>

#include "game/season/season_summary.h"
#include "game/season/simulation/sim_data_context.h"

namespace game {
namespace {

constexpr eTeam kClub{4};
constexpr eTeam kOther{20};
constexpr int kLength = 162;

FranchiseGradingTunables Grading() {
    FranchiseGradingTunables grading;
    grading.DidNotAdvanceMaxPoints = 90;
    for (const auto& [result, points, bonus] : {std::tuple{eFranchiseGradeFinalPlayoffResult::WC_eliminated, 60, 7},
                                                {eFranchiseGradeFinalPlayoffResult::DS_eliminated, 68, 5},
                                                {eFranchiseGradeFinalPlayoffResult::CS_eliminated, 78, 4},
                                                {eFranchiseGradeFinalPlayoffResult::VS_Loss, 88, 3},
                                                {eFranchiseGradeFinalPlayoffResult::VS_Win, 100, 2}}) {
        grading.PlayoffPointAwards.push_back(
            {.GradeText = result, .Points = points, .DivisionChampBonusPoints = bonus});
    }
    grading.GradeThresholds = {{"D", 0.4f}, {"C", 0.6f}, {"B", 0.75f}, {"A", 0.9f}};
    return grading;
}

SeasonSummaryItem Line(int wins, ePostseasonLevel last, bool wildCard, eTeam champion) {
    SeasonSummaryItem line;
    line.RegularSeasonWins = wins;
    line.FinalSeries = last;
    line.WildCardAppearance = wildCard;
    line.VexaSeriesWinner = champion;
    return line;
}

TEST(FranchiseGrade, EachSeasonEarnsItsPoints) {
    struct Case {
        SeasonSummaryItem line;
        int points;
    };
    const Case cases[] = {
        {Line(81, ePostseasonLevel::None, false, kOther), 45},  // Half of the most for a season without a series.
        {Line(100, ePostseasonLevel::WildCardSeries, true, kOther), 60},
        {Line(100, ePostseasonLevel::DivisionSeries, true, kOther), 68},  // A wild card earns no bonus.
        {Line(100, ePostseasonLevel::DivisionSeries, false, kOther), 73},
        {Line(100, ePostseasonLevel::ChampionshipSeries, false, kOther), 82},
        {Line(100, ePostseasonLevel::VexaSeries, false, kOther), 91},
        {Line(100, ePostseasonLevel::VexaSeries, false, kClub), 102},
        {Line(100, ePostseasonLevel::VexaSeries, true, kClub), 100},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(SeasonSummary::GetSeasonRating(test.line, kClub, kLength, Grading()), test.points)
            << test.line.RegularSeasonWins << " " << engine::EnumName(test.line.FinalSeries);
    }
}

TEST(FranchiseGrade, TheMeanOfThePlayedSeasonsPicksTheHighestLetterItReaches) {
    SeasonSummary summary;
    const PostseasonSeries::List none;
    WinLossRecord record;
    record.SetWins(81);
    summary.SetData(0, kClub, record, none, nullptr, kOther, {});
    // One season of 45 points: a D.
    EXPECT_EQ(summary.GetFranchiseGrade(kClub, kLength, 1, Grading()), "D");
    // Nine seasons more, without a win, pull the mean under every letter.
    EXPECT_EQ(summary.GetFranchiseGrade(kClub, kLength, 10, Grading()), "F");
}

}  // namespace
}  // namespace game
