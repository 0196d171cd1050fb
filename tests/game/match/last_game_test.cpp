/*
 * Pins the short texts that GameStatistic makes for the box after a game: each club's record, the
 * wins and losses of the pitchers of record, and the saver's saves. The mode held by
 * GameSetup::Current() decides the source: an exhibition gives blanks, a franchise game reads the
 * season and the player statistics, and a postseason game reads the user's series. Since that mode
 * is shared state, a test that asks for team records sets it first. Figures are planted in the
 * source objects and then read back through GameStatistic.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include "framework/core/device.h"
#include "game/data/player_data_manager.h"
#include "game/data/season_enums.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/match_modes.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_level.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/season.h"
#include "game/season/standings/game_result.h"
#include "game/season/standings/win_loss_record.h"
#include "support/game/database_test.h"
#include "support/game/franchise_test.h"
#include "support/uninstalled.h"

namespace game {
namespace {

using LastGame = DatabaseTest;

// The post-game scoreboard of a series names each pitcher of record with his wins and losses in it, and the saver
// with his saves; a game without a saver names nobody.
TEST_F(LastGame, APitchersRecordInASeriesCountsOnlyHisOwnDecisions) {
    constexpr int kAce = 101;
    constexpr int kCloser = 102;
    constexpr int kRival = 201;
    PostseasonSeries series(eLeague::American, ePostseasonLevel::ChampionshipSeries, 0);
    // After the result come the winner, the loser and the saver. The ace wins the first and third
    // games and loses the second, hence "2-1", and the rival has the mirror image, "1-2".
    series.ApplyGameResult(GameResult(true, 3, 2, false), kAce, kRival, kCloser);
    series.ApplyGameResult(GameResult(false, 1, 4, false), kRival, kAce, PostseasonSeries::kNoPitcher);
    series.ApplyGameResult(GameResult(true, 5, 0, false), kAce, kRival, PostseasonSeries::kNoPitcher);

    // The last argument makes no difference for a pitcher who has decisions: both calls give the
    // same text.
    EXPECT_EQ(GameStatistic::GetPitcherBracketRecord(series, kAce, true), "2-1");
    EXPECT_EQ(GameStatistic::GetPitcherBracketRecord(series, kAce, false), "2-1");
    EXPECT_EQ(GameStatistic::GetPitcherBracketRecord(series, kRival, false), "1-2");
    // A pitcher with a save but no decision reads "0-0"; the blank is kept for kNoPitcher.
    EXPECT_EQ(GameStatistic::GetPitcherBracketRecord(series, kCloser, false), "0-0");
    EXPECT_EQ(GameStatistic::GetPitcherBracketSaves(series, kCloser), "1");
    EXPECT_EQ(GameStatistic::GetPitcherBracketSaves(series, kAce), "0");
    EXPECT_EQ(GameStatistic::GetPitcherBracketRecord(series, PostseasonSeries::kNoPitcher, true), "");
    EXPECT_EQ(GameStatistic::GetPitcherBracketSaves(series, PostseasonSeries::kNoPitcher), "");
}

TEST_F(LastGame, AnExhibitionShowsNoRecordsAndASideThatIsNeitherReadsAsTheVisitors) {
    GameSetup::Current().SetGameMode(eGameMode::Exhibition);
    GameStatistic game;
    game.HomeTeam = eTeam::SOL;
    game.AwayTeam = eTeam::HRB;
    EXPECT_FALSE(game.ShowWinLossRecords());
    // The strings start filled, so a blank afterwards proves that the call overwrites them and
    // does not merely leave them alone.
    std::string home = "old";
    std::string away = "old";
    game.GetTeamRecords(home, away);
    EXPECT_EQ(home + away, "");
    std::string win = "old";
    std::string loss = "old";
    std::string saves = "old";
    game.GetPitcherRecords(win, loss, saves);
    EXPECT_EQ(win + loss + saves, "");

    game.SetWinningTeamSide(TeamSide::Away, framework::Device::Invalid);
    EXPECT_EQ(game.GetWinningTeam(), eTeam::HRB);
    EXPECT_EQ(game.GetLosingTeam(), eTeam::SOL);
    // With None the two answers are no longer opposites: the losing side and the winning team both
    // come out as the visitors.
    game.SetWinningTeamSide(TeamSide::None, framework::Device::Invalid);
    EXPECT_EQ(game.GetLosingTeamSide(), TeamSide::Away) << "the loser is the other side of any winner but the visitors";
    EXPECT_EQ(game.GetWinningTeam(), eTeam::HRB) << "a side that is not home reads as the visitors";
}

// The records of a game of the season come from the season through the modes that it installs; read while none are
// installed they fail loudly rather than leave the box blank, while an exhibition, which shows none, asks nobody.
TEST_F(LastGame, ASeasonGamesRecordsReadWithoutTheModesThrow) {
    ASSERT_NE(MatchModes::Installed(), nullptr) << "the season installs the modes as the program starts";
    // The guard needs a name: a nameless temporary would be destroyed at the end of its own
    // statement, before the reads below.
    const support::Uninstalled<MatchModes> uninstalled;
    GameStatistic game;
    game.HomeTeam = eTeam::SOL;
    game.AwayTeam = eTeam::HRB;
    std::string home;
    std::string away;
    std::string win;
    std::string loss;
    std::string saves;
    // The same object and strings serve both halves of the test, so the mode alone accounts for
    // the change from blanks to exceptions.
    GameSetup::Current().SetGameMode(eGameMode::Exhibition);
    game.GetTeamRecords(home, away);
    game.GetPitcherRecords(win, loss, saves);
    EXPECT_EQ(home + away + win + loss + saves, "");

    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    // If this were false, the getters could return blanks as they do for an exhibition, and the
    // throws expected below would have no ground.
    ASSERT_TRUE(game.ShowWinLossRecords());
    EXPECT_THROW(game.GetTeamRecords(home, away), std::logic_error);
    EXPECT_THROW(game.GetPitcherRecords(win, loss, saves), std::logic_error);
    // A series can be built without the modes; it is reading a pitcher's figures from it that
    // throws, even though the series is handed in directly.
    const PostseasonSeries series(eLeague::American, ePostseasonLevel::ChampionshipSeries, 0);
    EXPECT_THROW(GameStatistic::GetPitcherBracketRecord(series, 101, true), std::logic_error);
    EXPECT_THROW(GameStatistic::GetPitcherBracketSaves(series, 101), std::logic_error);
}

using LastFranchiseGame = FranchiseTest;

// The box of a franchise game shows each club's record in the season and each pitcher of record's wins and losses,
// and the saver's saves, from the franchise that the season keeps; a side with no pitcher of that kind shows nothing.
TEST_F(LastFranchiseGame, ShowsTheClubsSeasonRecordsAndThePitchersDecisions) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{3}}, FranchiseYear::eSaving::Never),
        "the first day");
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    Season& season = *TheFranchise().CurrentSeason();
    GameStatistic game;
    game.HomeTeam = TheFranchise().UserTeam();
    // The opponent must be another club, or the second pass of the loop would overwrite the first
    // and the home side would read "3-6" instead of "7-2".
    game.AwayTeam = game.HomeTeam == eTeam{5} ? eTeam{6} : eTeam{5};
    for (const auto& [club, wins, losses] : {std::tuple{game.HomeTeam, 7, 2}, std::tuple{game.AwayTeam, 3, 6}}) {
        WinLossRecord& record = season.GetWinLossRecord(club);
        record.SetWins(wins);
        record.SetLosses(losses);
    }
    const auto& staff = Database().GetZarvoTeam(game.HomeTeam, season.RosterType())->FullPitcherList();
    // The winner and the saver have to be two different men, taken from the first two places of
    // the staff.
    ASSERT_GE(staff.size(), 2u);
    game.WinPitcherId = staff[0].PlayerId;
    game.SavePitcherId = staff[1].PlayerId;
    game.LosePitcherId = PostseasonSeries::kNoPitcher;
    PlayerStats& winner = *PlayerDataManager::Instance()->GetPlayerStats(game.WinPitcherId);
    // Wins go in as played and losses as simulated, so a reader that looked at one mode only would
    // show "4-0" or "0-1" instead of "4-1".
    winner.SetPlayerStat(eStats::Wins, eStatUpdateMode::eNormal, 4);
    winner.SetPlayerStat(eStats::Losses, eStatUpdateMode::eSimulated, 1);
    PlayerDataManager::Instance()
        ->GetPlayerStats(game.SavePitcherId)
        ->SetPlayerStat(eStats::Saves, eStatUpdateMode::eNormal, 5);

    ASSERT_TRUE(game.ShowWinLossRecords());
    std::string home;
    std::string away;
    game.GetTeamRecords(home, away);
    EXPECT_EQ(home, "7-2");
    EXPECT_EQ(away, "3-6");
    std::string win;
    // Only this string starts filled, because it is the only one expected to come back blank.
    std::string loss = "old";
    std::string saves;
    game.GetPitcherRecords(win, loss, saves);
    EXPECT_EQ(win, "4-1") << "played and simulated games count alike";
    EXPECT_EQ(loss, "");
    EXPECT_EQ(saves, "5");
}

// The box of a game of the stand-alone postseason shows the user's series instead: each club's wins against the other
// in it, and each pitcher of record's decisions in it alone.
using LastPostseasonGame = FranchiseTest;

TEST_F(LastPostseasonGame, ShowsTheSeriesWinsAndThePitchersDecisionsInTheSeries) {
    constexpr int kAce = 101;
    constexpr int kCloser = 102;
    constexpr int kRival = 201;
    SignIn();
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    const std::shared_ptr<Postseason> postseason = MainUser().GameProgress()->StandalonePostseason();
    // The postseason belongs to the user's progress, so it is emptied before a new bracket is
    // drawn.
    postseason->Clear();
    Run(postseason->SetupRandom(eTeam{9}, kFullRosterSize, eRosterType::Original), "the draw of the bracket");
    // This has to be a reference: the result applied below must reach the series that the
    // postseason holds, since GameStatistic is never handed the series itself.
    PostseasonSeries& series = *postseason->GetUserSeries();
    ASSERT_TRUE(series.Initialized());
    series.ApplyGameResult(GameResult(true, 3, 2, false), kAce, kRival, kCloser);
    GameStatistic game;
    // The draw is random, so the clubs are read from the series instead of being written out. The
    // result applied above is a home win, which is why the home club reads "1-0" and the visitors
    // "0-1".
    game.HomeTeam = series.GetTeam(TeamSide::Home, 0);
    game.AwayTeam = series.GetTeam(TeamSide::Away, 0);
    game.WinPitcherId = kAce;
    game.LosePitcherId = kRival;
    game.SavePitcherId = kCloser;

    ASSERT_TRUE(game.ShowWinLossRecords());
    std::string home;
    std::string away;
    game.GetTeamRecords(home, away);
    EXPECT_EQ(home, "1-0");
    EXPECT_EQ(away, "0-1");
    std::string win;
    std::string loss;
    std::string saves;
    game.GetPitcherRecords(win, loss, saves);
    EXPECT_EQ(win, "1-0");
    EXPECT_EQ(loss, "0-1");
    EXPECT_EQ(saves, "1");
}

}  // namespace
}  // namespace game
