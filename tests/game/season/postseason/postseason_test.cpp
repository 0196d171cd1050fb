/*
 * Plays a ten-club postseason from a random draw to a champion, and checks that simulated games
 * are still booked as simulated after the game mode has been cleared. Both tests sign in, set the
 * postseason mode, clear the profile's bracket and draw a new one before they simulate anything.
 * AllSeries flattens the tree of series below the final, so that the finished bracket can be
 * checked series by series.
 */
#include <algorithm>
#include <set>

#include "game/data/stats/player_stats_list.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/postseason/postseason.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

class StandAlonePostseason : public FranchiseTest {
protected:
    /// Every series of the bracket, the final first.
    static PostseasonSeries::List AllSeries(const std::shared_ptr<PostseasonSeries>& root) {
        PostseasonSeries::List all = {root};
        // The list grows while it is walked, so the loop goes by index; push_back may move the
        // elements and would invalidate an iterator.
        for (std::size_t index = 0; index < all.size(); ++index) {
            for (const auto& child : {all[index]->ChildSeries1(), all[index]->ChildSeries2()}) {
                // A side that no earlier series feeds has a null child, and each entry of the list
                // is dereferenced later.
                if (child) {
                    all.push_back(child);
                }
            }
        }
        return all;
    }
};

TEST_F(StandAlonePostseason, AFreshProfilePlaysTenClubsThroughOctoberToAChampion) {
    SignIn();
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    const std::shared_ptr<Postseason> postseason = MainUser().GameProgress()->StandalonePostseason();
    postseason->Clear();
    constexpr eTeam kUserClub{9};
    Run(postseason->SetupRandom(kUserClub, kFullRosterSize, eRosterType::Original), "the draw of the bracket");

    const std::vector<eTeam> clubs = postseason->GetPlayoffTeams();
    EXPECT_EQ(clubs.size(), 10u);
    EXPECT_EQ(std::set<eTeam>(clubs.begin(), clubs.end()).size(), 10u);
    EXPECT_TRUE(postseason->IsWildCardTeam(kUserClub));

    while (!postseason->EntireSeasonComplete()) {
        Run(postseason->SimCurrentUserGame(), "a game of the user's club");
    }
    Run(postseason->SimRemainderOfPlayoffs(), "the rest of the bracket");

    const auto all = AllSeries(postseason->GetVexaSeries());
    // Each series sends one club out, so ten clubs need nine: two wild cards, four division
    // series, two championship series and the final.
    EXPECT_EQ(all.size(), 9u);
    for (const auto& series : all) {
        EXPECT_TRUE(series->IsComplete());
        for (int game = 0; game < series->GamesPlayed(); ++game) {
            EXPECT_EQ(series->GetGameTime(game).Year(), 2019);
        }
    }
    EXPECT_TRUE(std::ranges::find(clubs, postseason->GetVexaSeries()->Winner()) != clubs.end());
    EXPECT_EQ(postseason->State(), eSeasonState::PostSeasonFinished);
}

TEST_F(StandAlonePostseason, GamesSimulatedAfterThePlayerLeftForTheMainMenuAreStillItsOwn) {
    SignIn();
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    const std::shared_ptr<Postseason> postseason = MainUser().GameProgress()->StandalonePostseason();
    postseason->Clear();
    Run(postseason->SetupRandom(eTeam{9}, kFullRosterSize, eRosterType::Original), "the draw of the bracket");
    // Counts the simulated share of the at-bats only, so a game booked under another update mode
    // would leave the total unchanged and fail the last check.
    const auto simulatedAtBats = [&] {
        int total = 0;
        const PlayerStatsList& list = *postseason->GetPlayerStatsList();
        for (const int id : list.GetPlayerIdCollection()) {
            total += list.GetPlayerStatsRecord(id)->GetStat(eStats::AtBats, eStatUpdateMode::eSimulated);
        }
        return total;
    };
    const int before = simulatedAtBats();

    // The main menu clears the mode while the bracket is still being simulated.
    GameSetup::Current().SetGameMode(eGameMode::None);
    const int gamesBefore = postseason->GamesPlayed();
    Run(postseason->SimCurrentUserGame(), "a game of the user's club");
    EXPECT_GT(postseason->GamesPlayed(), gamesBefore);
    EXPECT_GT(simulatedAtBats(), before);
}

}  // namespace
}  // namespace game
