/*
 * Checks the line that sums up one season of a club, and a table of ten such lines after it is
 * encoded and decoded. Helpers build a full season's record and a series played game by game, and
 * SetData() receives them with the last series by itself, the champion and the club's totals. The
 * expected wins and games are sums over the series, seen from the side of the user's club.
 */
#include "game/season/season_summary.h"

#include <gtest/gtest.h>

#include "game/save/format/record_file.h"

namespace game {
namespace {

constexpr eTeam kUser = eTeam::KNG;
constexpr eTeam kRival = eTeam::STW;
constexpr eTeam kChampion = eTeam::GAL;

// Losses fill the record up to 162 games, so 88 wins come with 74 losses. The number of wins has
// to lie between 0 and 162.
WinLossRecord Wins(int wins) {
    WinLossRecord record;
    record.SetWins(wins);
    record.SetLosses(162 - wins);
    return record;
}

/// A series between the user's club and a rival whose games the user's club wins as listed, game by game.
std::shared_ptr<PostseasonSeries> Series(ePostseasonLevel level, bool userHasHomeField, std::vector<bool> userWins) {
    auto series = std::make_shared<PostseasonSeries>(eLeague::American, level, 0);
    series->SetHomeFieldAdvantageTeam(userHasHomeField ? kUser : kRival);
    series->SetOtherTeam(userHasHomeField ? kRival : kUser);
    for (const bool won : userWins) {
        // Read before the result is applied: the number of games played so far is the index of the
        // one about to be played, and the home side depends on that index.
        const int game = series->GamesPlayed();
        const bool userAtHome = series->GetTeam(TeamSide::Home, game) == kUser;
        // Turns the user's result into the home side's. A win away gives false and 2 to 5; a loss
        // away gives true and 5 to 2.
        const bool homeWon = won == userAtHome;
        series->ApplyGameResult(GameResult(homeWon, homeWon ? 5 : 2, homeWon ? 2 : 5, true), -1, -1, -1);
    }
    return series;
}

// An empty list and a null last series are proper input and stand for no postseason. The champion
// is kept all the same, although it is another club.
TEST(SeasonSummaryLine, AClubThatMissedThePostseasonKeepsItsWinsAndTheChampion) {
    SeasonSummaryItem line;
    line.SetData(kUser, Wins(88), {}, nullptr, kChampion,
                 {.atBats = 5500, .hits = 1400, .earnedRuns = 600, .outsRecorded = 4300});
    EXPECT_EQ(line.RegularSeasonWins, 88);
    EXPECT_EQ(line.VexaSeriesWinner, kChampion);
    EXPECT_FALSE(line.WildCardAppearance);
    EXPECT_EQ(line.PostSeasonWins, 0);
    EXPECT_EQ(line.PostSeasonGames, 0);
    EXPECT_EQ(line.FinalSeries, ePostseasonLevel::None);
    EXPECT_EQ(line.FinalSeriesWins, 0);
    EXPECT_EQ(line.FinalSeriesGames, 0);
    EXPECT_EQ(line.Batting_AtBats, 5500);
    EXPECT_EQ(line.Batting_Hits, 1400);
    EXPECT_EQ(line.Pitching_EarnedRuns, 600);
    EXPECT_EQ(line.Pitching_OutRecorded, 4300);
}

/// The user's club counts the games won by its own side of each series, whether it had the home field or not.
TEST(SeasonSummaryLine, PostseasonWinsAreTheUserClubsOwnOverEverySeries) {
    // The series stand newest first, so front() is the one in which the club went out, described
    // by last, lastWins and lastGames. The wins and games cover the whole list.
    struct Case {
        const char* what;
        PostseasonSeries::List series;
        bool wildCard;
        int wins;
        int games;
        ePostseasonLevel last;
        int lastWins;
        int lastGames;
    };
    // The rival has the home field in the wild card and championship series and the user's club in
    // the division series, so wins are counted from both positions.
    const auto wildCardLoss = Series(ePostseasonLevel::WildCardSeries, false, {false});
    const auto wildCardWin = Series(ePostseasonLevel::WildCardSeries, false, {true});
    const auto divisionLoss = Series(ePostseasonLevel::DivisionSeries, true, {true, false, true, false, false});
    const auto divisionWin = Series(ePostseasonLevel::DivisionSeries, true, {true, true, false, true});
    const auto pennantLoss =
        Series(ePostseasonLevel::ChampionshipSeries, false, {true, false, false, true, false, false});
    // In the second case 1 win in 1 game and 2 in 5 make 3 in 6; in the third 3 in 4 and 2 in 6
    // make 5 in 10.
    const Case cases[] = {
        {"lost the one-game wild card", {wildCardLoss}, true, 0, 1, ePostseasonLevel::WildCardSeries, 0, 1},
        {"won the wild card, lost the division series",
         {divisionLoss, wildCardWin},
         true,
         3,
         6,
         ePostseasonLevel::DivisionSeries,
         2,
         5},
        {"won its division series, lost the pennant",
         {pennantLoss, divisionWin},
         false,
         5,
         10,
         ePostseasonLevel::ChampionshipSeries,
         2,
         6},
    };
    for (const Case& c : cases) {
        SeasonSummaryItem line;
        // The last series goes in as a plain pointer, and the case's own list keeps it alive.
        line.SetData(kUser, Wins(95), c.series, c.series.front().get(), kChampion, {});
        EXPECT_EQ(line.WildCardAppearance, c.wildCard) << c.what;
        EXPECT_EQ(line.PostSeasonWins, c.wins) << c.what;
        EXPECT_EQ(line.PostSeasonGames, c.games) << c.what;
        EXPECT_EQ(line.FinalSeries, c.last) << c.what;
        EXPECT_EQ(line.FinalSeriesWins, c.lastWins) << c.what;
        EXPECT_EQ(line.FinalSeriesGames, c.lastGames) << c.what;
    }
}

TEST(SeasonSummaryTable, EveryLineComesBackFromTheFile) {
    SeasonSummary table;
    ASSERT_EQ(table.Summaries().size(), 10u);
    const auto wildCard = Series(ePostseasonLevel::WildCardSeries, true, {true});
    // The four totals differ from one another, so two that were swapped on the way would show.
    table.SetData(3, kUser, Wins(91), {wildCard}, wildCard.get(), kChampion,
                  {.atBats = 1, .hits = 2, .earnedRuns = 3, .outsRecorded = 4});

    const std::unique_ptr<SeasonSummary> loaded = DecodeRecord<SeasonSummary>(EncodeRecord(table));
    ASSERT_EQ(loaded->Summaries().size(), 10u);
    for (std::size_t index = 0; index < 10; ++index) {
        const SeasonSummaryItem& written = table.Summaries()[index];
        const SeasonSummaryItem& read = loaded->Summaries()[index];
        // Comparing encodings covers what a line writes without naming its fields. It shows that
        // the two agree, not that they hold the right values, hence the checks by value below.
        EXPECT_EQ(EncodeRecord(read), EncodeRecord(written)) << "line " << index;
    }
    const SeasonSummaryItem& line = loaded->Summaries()[3];
    EXPECT_EQ(line.RegularSeasonWins, 91);
    EXPECT_TRUE(line.WildCardAppearance);
    EXPECT_EQ(line.FinalSeries, ePostseasonLevel::WildCardSeries);
    EXPECT_EQ(line.FinalSeriesWins, 1);
    EXPECT_EQ(line.VexaSeriesWinner, kChampion);
    EXPECT_EQ(line.Pitching_OutRecorded, 4);
    // The neighbour of the filled line is still blank, so writing index 3 did not spill over.
    EXPECT_EQ(loaded->Summaries()[4].FinalSeries, ePostseasonLevel::None);
    EXPECT_EQ(loaded->Summaries()[4].VexaSeriesWinner, eTeam::None);
}

}  // namespace
}  // namespace game
