/*
 * Checks the sums behind the franchise-over popup through two static functions of its view, so no
 * popup is built. One turns a rating into a letter; the other turns a season's summary into points
 * and adds the season to a record of totals. The second test fills in its own tunables, so its
 * expected points follow from the numbers beside them.
 */
#include <gtest/gtest.h>

#include "game/boot/records/sim_data_context.h"
#include "game/season/season_summary.h"
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"
#include "support/engine_test.h"

namespace game {
namespace {

using FranchiseGrade = EngineTest;

TEST_F(FranchiseGrade, ARatingEarnsTheHighestGradeWhoseThresholdItReaches) {
    // Neighbours on both sides of a threshold pin it as inclusive: 35 is still F and 36 is D, 87
    // is A and 88 is A+. A rating below zero is an F too.
    const std::pair<int, const char*> kCases[] = {
        {0, "F"}, {35, "F"}, {36, "D"}, {59, "B-"}, {60, "B"}, {87, "A"}, {88, "A+"}, {100, "A+"}, {-5, "F"},
    };
    for (const auto& [rating, grade] : kCases) {
        EXPECT_EQ(FranchiseOverPopupUIView::ConvertRatingToGrade(rating), grade) << rating;
    }
}

TEST_F(FranchiseGrade, ASeasonEarnsItsShareOfWinsOrTheAwardOfHowFarTheClubWentWithTheDivisionBonus) {
    constexpr eTeam kClub{3};
    constexpr eTeam kRival{7};
    constexpr int kFullSeason = 162;
    using enum eFranchiseGradeFinalPlayoffResult;
    FranchiseGradingTunables tunables;
    // Without a postseason the points are 60 * wins / 162, cut to a whole number: 81 wins give 30.
    tunables.DidNotAdvanceMaxPoints = 60;
    // Each award reads result, points, bonus. A division champion out in the division series gets
    // 50 + 5 = 55, a wild card out there just 50.
    tunables.PlayoffPointAwards = {
        {WC_eliminated, 40, 9}, {DS_eliminated, 50, 5}, {CS_eliminated, 70, 4}, {VS_Loss, 85, 3}, {VS_Win, 95, 2}};
    struct Case {
        const char* name;
        int wins;
        ePostseasonLevel finalSeries;
        bool wildCard;
        // Tells a final won from one lost: 95 + 2 = 97 with the club here, 85 + 3 = 88 with the
        // rival.
        eTeam champion;
        int points;
        /// Series won: wild card, division, championship, final.
        std::array<int, 4> seriesWon;
    };
    const Case kCases[] = {
        {"half the games, at home in October", 81, ePostseasonLevel::None, false, kRival, 30, {0, 0, 0, 0}},
        {"100 wins is 37.04 points, cut to 37", 100, ePostseasonLevel::None, false, kRival, 37, {0, 0, 0, 0}},
        {"out in the wild-card game", 90, ePostseasonLevel::WildCardSeries, true, kRival, 40, {0, 0, 0, 0}},
        {"a wild card out in the second round", 90, ePostseasonLevel::DivisionSeries, true, kRival, 50, {1, 0, 0, 0}},
        {"a division champion out there", 95, ePostseasonLevel::DivisionSeries, false, kRival, 55, {0, 0, 0, 0}},
        {"a champion out in round 3", 95, ePostseasonLevel::ChampionshipSeries, false, kRival, 74, {0, 1, 0, 0}},
        {"a division champion losing the final", 99, ePostseasonLevel::VexaSeries, false, kRival, 88, {0, 1, 1, 0}},
        {"a wild card winning the final", 92, ePostseasonLevel::VexaSeries, true, kClub, 95, {1, 1, 1, 1}},
        {"a division champion winning the final", 101, ePostseasonLevel::VexaSeries, false, kClub, 97, {0, 1, 1, 1}},
    };
    for (const Case& c : kCases) {
        SeasonSummaryItem summary;
        summary.RegularSeasonWins = c.wins;
        summary.FinalSeries = c.finalSeries;
        summary.WildCardAppearance = c.wildCard;
        summary.VexaSeriesWinner = c.champion;
        // Set even for a club that missed the postseason, so the zero games expected below show
        // that these are then left out.
        summary.PostSeasonWins = 4;
        summary.PostSeasonGames = 7;
        summary.Batting_AtBats = 5500;
        summary.Batting_Hits = 1400;
        FranchiseOverPopupUIView::AccumulatedStats stats;
        EXPECT_EQ(FranchiseOverPopupUIView::SeasonPoints(summary, kFullSeason, kClub, tunables, stats), c.points)
            << c.name;
        // The extra parentheses keep the macro from splitting the braces at their commas.
        EXPECT_EQ((std::array{stats.WC_Wins, stats.DS_Wins, stats.CS_Wins, stats.WS_Wins}), c.seriesWon) << c.name;
        EXPECT_EQ(stats.RegularSeason_PossibleGames - stats.RegularSeason_Wins, kFullSeason - c.wins) << c.name;
        EXPECT_EQ(stats.AtBats, 5500) << c.name;
        const bool reached = c.finalSeries != ePostseasonLevel::None;
        EXPECT_EQ(stats.PostSeasonAppearances, reached ? 1 : 0) << c.name;
        EXPECT_EQ(stats.PostSeason_Games, reached ? 7 : 0) << c.name;
        EXPECT_EQ(stats.WildCardAppearances, reached && c.wildCard ? 1 : 0) << c.name;
    }
}

}  // namespace
}  // namespace game
