/*
 * Plays a franchise into its postseason and feeds it games of the user's club, to check which
 * records, statistics, counters and analytics react. Each test begins with StartInThePostseason,
 * because everything read later hangs off the season's Postseason pointer. Results then go in as
 * booked matches, on the season alone or on the season and the franchise together, or as simulated
 * games. Counts are judged against a value read before the game, so the tests do not depend on how
 * the season went.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/stats/team_player_stats.h"
#include "game/platform/analytics/analytics.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_level.h"
#include "game/season/postseason/postseason_series.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;
constexpr eTeam kUserClub{7};

class PostseasonResults : public FranchiseTest {
protected:
    /// A franchise whose club won every game of a short season, at the first game of its division series.
    void StartInThePostseason() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}, eSaving::Never),
            "the start");
        // One Advance moves on by one game, so the loop needs no season length; it ends when the
        // state leaves InSeason.
        while (FranchiseYear::State() == eSeasonState::InSeason) {
            Run(FranchiseYear::Advance(eSaving::Never), "a game of the season");
        }
        ASSERT_EQ(FranchiseYear::State(), eSeasonState::SeasonFinished);
        WinLossRecord& record = TheSeason().GetWinLossRecord(kUserClub);
        // The count has to be read first, because record refers to the season's own entry and the
        // next statement empties it. Putting the same number back as wins leaves the games played
        // unchanged.
        const int played = record.GamesPlayed();
        record = WinLossRecord();
        record.SetWins(played);
        // The perfect record must be in place before this call, since this is the step that sets
        // up the postseason from the finished season.
        Run(FranchiseYear::Advance(eSaving::Never), "the set-up of the postseason");
        ASSERT_EQ(FranchiseYear::State(), eSeasonState::InPostSeason);
    }

    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }

    /// A played game of the user's club, booked as the end of a match books it.
    static void BookUserGame(bool userWins) {
        const Postseason& postseason = *TheSeason().Postseason();
        const bool userIsHome = postseason.HomeTeam() == kUserClub;
        // Level runs count for the visitors.
        const bool homeWins = userWins == userIsHome;
        // The two flags agree when the user wins at home or loses away, and in both cases the home
        // side wins. A visiting user who loses gives false == false, hence 4 to 2 with the home
        // runs first.
        TheSeason().ApplyUserGameResult(LWGameScore(homeWins ? 4 : 2, homeWins ? 2 : 4, false), -1, -1, -1);
    }
};

TEST_F(PostseasonResults, EachPlayedGameTellsTheAnalyticsWhetherTheClubIsStillIn) {
    // A failed ASSERT inside the helper only returns from the helper; this wrapper makes it end
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(StartInThePostseason());
    std::vector<std::string> actions;
    // The listener holds the local vector by reference, so it has to be cleared again before the
    // test returns.
    Analytics::OnAction().Add(&engine::Global<engine::Trackable>(),
                              [&](const std::string& action) { actions.push_back(action); });

    // A division series is lost in three games.
    const char* const expected[] = {"Made Playoffs", "Made Playoffs", "Missed Playoffs"};
    for (const char* action : expected) {
        // Emptied before each game, so that the comparison below demands exactly one action per
        // game and fails on a missing or a repeated one.
        actions.clear();
        BookUserGame(false);
        EXPECT_EQ(actions, std::vector<std::string>{action});
    }
    Analytics::OnAction().Clear();
    EXPECT_TRUE(TheSeason().Postseason()->IsUserEliminated());
}

TEST_F(PostseasonResults, OnceTheSeasonIsOverAUsersResultAndAGamesStatisticsGoToThePostseasonAlone) {
    ASSERT_NO_FATAL_FAILURE(StartInThePostseason());
    Season& season = TheSeason();
    const Postseason& postseason = *season.Postseason();
    const int played = season.GamesPlayed();
    // Taken by value on purpose: GetWinLossRecord hands out the live entry, and a reference would
    // change along with it and always compare equal.
    const WinLossRecord record = season.GetWinLossRecord(kUserClub);
    const std::vector<bool> history = season.GetLastGamesResults(kUserClub);
    const int streak = season.GetCurrentStreakLength(kUserClub);
    const int postseasonGames = postseason.GetTotalGamesPlayed(kUserClub);

    BookUserGame(false);
    EXPECT_EQ(postseason.GetTotalGamesPlayed(kUserClub), postseasonGames + 1);
    EXPECT_EQ(season.GamesPlayed(), played);
    EXPECT_EQ(season.GetWinLossRecord(kUserClub).Wins(), record.Wins());
    EXPECT_EQ(season.GetWinLossRecord(kUserClub).Losses(), record.Losses());
    EXPECT_EQ(season.GetLastGamesResults(kUserClub), history);
    EXPECT_EQ(season.GetCurrentStreakLength(kUserClub), streak);

    const std::vector<int> ids = postseason.GetPlayerStatsList()->GetPlayerIdCollection();
    ASSERT_FALSE(ids.empty());
    const int id = ids.front();
    // The player comes from the postseason's list, so his presence in the season's list is
    // confirmed before it is dereferenced.
    ASSERT_TRUE(season.GetPlayerStatsByPlayerId(id));
    const int seasonHits = season.GetPlayerStatsByPlayerId(id)->GetTotalStat(eStats::Hits);
    const int postseasonHits = postseason.GetPlayerStatsByPlayerId(id)->GetTotalStat(eStats::Hits);
    TeamPlayerStats game(1);
    auto line = std::make_shared<PlayerStats>();
    line->InitRecord(id, 100.0f);
    line->UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 3);
    game.AddPlayer(line);
    season.UpdateStatsFromGame(kUserClub, game, eStatUpdateMode::eNormal);
    // The three hits must show up once, in the postseason total. A season total that also rose by
    // 3 would mean that the game was counted in both places.
    EXPECT_EQ(postseason.GetPlayerStatsByPlayerId(id)->GetTotalStat(eStats::Hits), postseasonHits + 3);
    EXPECT_EQ(season.GetPlayerStatsByPlayerId(id)->GetTotalStat(eStats::Hits), seasonHits);
}

TEST_F(PostseasonResults, TheFranchiseCountsEachGameOfItsSeriesUpToTheOneThatWinsItThroughTheSeries) {
    ASSERT_NO_FATAL_FAILURE(StartInThePostseason());
    Franchise& franchise = TheFranchise();
    const int won = franchise.GamesWon();
    const int lost = franchise.GamesLost();
    // Fetched before the first game and kept, so that the winner can still be read from this
    // series after the club has moved on to another.
    const auto series = TheSeason().Postseason()->GetUserSeries();
    ASSERT_TRUE(series);
    const int winsNeeded = PostseasonLevelExt::WinsNeeded(series->Level());

    // A game lost, then every win that the series needs, each booked as the end of a match books it. The last is
    // booked before the next round has its clubs, so only the series can tell who won it.
    std::vector<bool> results{false};
    // With three wins needed this gives one loss and three wins, four games in all.
    results.insert(results.end(), winsNeeded, true);
    int games = 0;
    for (const bool userWins : results) {
        // Asked afresh before every booking, because the home side belongs to the game about to be
        // booked and may differ from one game to the next.
        const bool userIsHome = TheSeason().Postseason()->HomeTeam() == kUserClub;
        const bool homeWins = userWins == userIsHome;
        const LWGameScore score(homeWins ? 4 : 2, homeWins ? 2 : 4, false);
        TheSeason().ApplyUserGameResult(score, -1, -1, -1);
        franchise.ApplyUserGameResult(score);
        ++games;
        // The first game is the loss, so after game 1 the wins are still at won + 0, and after
        // game 4 they stand at won + 3. The losses stay at lost + 1 throughout.
        EXPECT_EQ(franchise.GamesWon(), won + games - 1) << "game " << games;
        EXPECT_EQ(franchise.GamesLost(), lost + 1) << "game " << games;
        EXPECT_EQ(franchise.GamesPlayed(), franchise.GamesWon() + franchise.GamesLost()) << "game " << games;
    }
    EXPECT_EQ(series->Winner(), kUserClub);
    EXPECT_FALSE(TheSeason().Postseason()->IsUserEliminated());
}

TEST_F(PostseasonResults, ASimulatedGameThatPutsTheClubOutEndsTheSimulationThere) {
    ASSERT_NO_FATAL_FAILURE(StartInThePostseason());
    Season& season = TheSeason();
    const Postseason& postseason = *season.Postseason();
    const auto series = postseason.GetUserSeries();
    ASSERT_TRUE(series);
    // One loss from going out: every further game is either the last or a win that the season follows up.
    for (int game = 1; game < PostseasonLevelExt::WinsNeeded(series->Level()); ++game) {
        // The loop stops one short of the wins needed: where three decide the series, it books two
        // losses.
        BookUserGame(false);
    }
    // Adds up the games of the whole bracket by walking the tree of series from the top one down,
    // with a vector as the stack.
    const auto bracketGames = [&] {
        int games = 0;
        std::vector<std::shared_ptr<PostseasonSeries>> open{postseason.GetVexaSeries()};
        while (!open.empty()) {
            // A copy of the pointer, since pop_back destroys the element that a reference would
            // name.
            const std::shared_ptr<PostseasonSeries> next = open.back();
            open.pop_back();
            games += next->GamesPlayed();
            // Series at the foot of the bracket have no children, so null ones are left out.
            for (const auto& child : {next->ChildSeries1(), next->ChildSeries2()}) {
                if (child) {
                    open.push_back(child);
                }
            }
        }
        return games;
    };
    while (!postseason.IsUserEliminated() && !postseason.EntireSeasonComplete()) {
        // Counted anew on each pass, because a game that the club survives may be followed by
        // games of other series.
        const int before = bracketGames();
        Run(season.SimCurrentUserGame(), "a game of the user's club");
        if (postseason.IsUserEliminated()) {
            EXPECT_EQ(bracketGames(), before + 1) << "only the user's own game";
            EXPECT_FALSE(postseason.GetVexaSeries()->IsComplete());
        }
    }
    // The loop also ends when the whole postseason is complete; this tells the two endings apart.
    EXPECT_TRUE(postseason.IsUserEliminated());
}

}  // namespace
}  // namespace game
