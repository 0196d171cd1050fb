/*
 * Checks that a franchise written to disk and loaded after a restart shows what it showed before.
 * The fixture sums up the franchise in a snapshot, and the tests compare one taken before the
 * restart with one taken after it, or read the saved summaries directly. They walk through the
 * year with FranchiseYear and choose by eSaving whether the steps themselves write files. Saves
 * have to be finished before each restart, and the franchise resumed before a second snapshot is
 * taken.
 */
#include <functional>
#include <map>

#include "game/data/players/player_data.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/teams/team_extension.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season_summary.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;

/// What a player of the franchise sees of it, and must find again after a restart.
struct Snapshot {
    int year = 0;
    int seasonsPlayed = 0;
    int userGames = 0;
    // Wins and losses, one pair for each club in the order of GetAllNormalTeams. The position
    // alone tells which club a pair belongs to.
    std::vector<std::pair<int, int>> standings;
    // Regular-season wins, postseason wins, postseason games and the champion's number, in that
    // order.
    std::vector<std::tuple<int, int, int, int>> summaries;
    std::map<int, float> rankings;
    std::size_t freeAgents = 0;

    bool operator==(const Snapshot&) const = default;
};

class FranchiseSaves : public FranchiseTest {
protected:
    static Snapshot Take() {
        const Franchise& franchise = TheFranchise();
        const Season& season = *franchise.CurrentSeason();
        Snapshot snapshot{.year = season.CurrentYear(),
                          .seasonsPlayed = franchise.SeasonsPlayed(),
                          .userGames = franchise.GamesPlayed(),
                          .freeAgents = TheFranchise().FreeAgentPlayers().size()};
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            snapshot.standings.emplace_back(season.GetWinLossRecord(club).Wins(),
                                            season.GetWinLossRecord(club).Losses());
        }
        for (const SeasonSummaryItem& line : franchise.SeasonSummaries()->Summaries()) {
            snapshot.summaries.emplace_back(line.RegularSeasonWins, line.PostSeasonWins, line.PostSeasonGames,
                                            engine::ToInt(line.VexaSeriesWinner));
        }
        // The players of one club, whose ratings their careers have moved.
        for (const int id : Players().GetPlayerIdsByTeam(eTeam{7})) {
            // A player without data is left out of the map, so data lost in the restart shows up
            // as a missing key.
            if (const auto player = Players().GetPlayerData(id)) {
                snapshot.rankings[id] =
                    PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall, *player);
            }
        }
        return snapshot;
    }

    void SaveRestartAndResume() {
        FranchiseYear::Save();
        // The restart must wait for the writes, or the new session could read files that are not
        // yet complete.
        FinishSaving();
        RestartAndSignIn();
        FranchiseYear::Resume();
    }

    void ExpectTheSameAfterARestart() {
        // Holds plain values only, so nothing in it depends on the franchise that the restart
        // replaces.
        const Snapshot before = Take();
        SaveRestartAndResume();
        const Snapshot after = Take();
        EXPECT_EQ(after.year, before.year);
        EXPECT_EQ(after.seasonsPlayed, before.seasonsPlayed);
        EXPECT_EQ(after.userGames, before.userGames);
        EXPECT_EQ(after.standings, before.standings);
        EXPECT_EQ(after.summaries, before.summaries);
        // The ratings are floats compared without a tolerance, so the careers behind them must
        // come back exactly, not merely rounded.
        EXPECT_EQ(after.rankings, before.rankings);
        EXPECT_EQ(after.freeAgents, before.freeAgents);
    }
};

// The parts build on one another: after each check the year goes on from the franchise just
// loaded, so something lost in loading can also surface in a later part.
TEST_F(FranchiseSaves, AFranchiseComesBackAsItWasSavedInEachPartOfItsYear) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{12}}, eSaving::Never), "the start");
    for (int game = 0; game < 20; ++game) {
        Run(FranchiseYear::Advance(eSaving::Never), "a game");
    }
    ASSERT_EQ(TheFranchise().State(), eSeasonState::InSeason);
    {
        // The label lasts until the closing brace, so a failure is marked with the one part of the
        // year it belongs to.
        SCOPED_TRACE("in the middle of the season");
        ExpectTheSameAfterARestart();
    }

    Run(FranchiseYear::PlayOutSeason(eSaving::Never), "the rest of the season");
    ASSERT_EQ(TheFranchise().State(), eSeasonState::PostSeasonFinished);
    {
        SCOPED_TRACE("at the end of the postseason");
        ExpectTheSameAfterARestart();
    }

    Run(FranchiseYear::Rollover(eSaving::Never), "the winter");
    // The season just finished and the one that the winter has opened.
    ASSERT_EQ(TheFranchise().SeasonsPlayed(), 2);
    {
        SCOPED_TRACE("after the winter");
        ExpectTheSameAfterARestart();
    }

    // The loaded franchise plays on.
    Run(FranchiseYear::PlayOutSeason(eSaving::Never), "the second season");
    EXPECT_EQ(TheFranchise().State(), eSeasonState::PostSeasonFinished);
    // Index 1 is the second season, played wholly after a restart; a regular club as its winner
    // shows that the loaded list went on being filled.
    EXPECT_TRUE(eTeamExtension::IsRegular(TheFranchise().SeasonSummaries()->Summaries().at(1).VexaSeriesWinner));
}

TEST_F(FranchiseSaves, APostseasonSavedAtEveryStepComesBackAsItWasLeft) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{12}}, eSaving::Milestones),
        "the start");
    // Only the finished postseason ends this loop, so every step has to bring the year nearer to
    // it.
    while (TheFranchise().State() != eSeasonState::PostSeasonFinished) {
        // The regular season writes the files at its milestones only; from the set-up of the postseason on, every step
        // writes what it changed.
        const bool inSeason =
            TheFranchise().State() == eSeasonState::InSeason || TheFranchise().State() == eSeasonState::InSeasonMidGame;
        // The state was read before the step, so the step that leaves the regular season still
        // saves by milestones, and the next one is the first to write whatever happens.
        Run(FranchiseYear::Advance(inSeason ? eSaving::Milestones : eSaving::EveryStep), "a step");
    }

    // Nothing is saved but what the steps wrote.
    FinishSaving();
    const Snapshot before = Take();
    RestartAndSignIn();
    FranchiseYear::Resume();
    const Snapshot after = Take();
    EXPECT_EQ(after.seasonsPlayed, before.seasonsPlayed);
    EXPECT_EQ(after.userGames, before.userGames);
    EXPECT_EQ(after.standings, before.standings);
    EXPECT_EQ(after.summaries, before.summaries);
    EXPECT_EQ(after.rankings, before.rankings);
    EXPECT_EQ(TheFranchise().State(), eSeasonState::PostSeasonFinished);
}

TEST_F(FranchiseSaves, TheSummaryOfAFinishedSeasonIsOnDiskBeforeTheWinter) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{20}}, eSaving::Never), "the start");
    Run(FranchiseYear::PlayOutSeason(eSaving::Never), "the season");
    // Taken from the series itself and not from the summary, so the last check also ties the saved
    // line to the real result.
    const eTeam champion = TheFranchise().CurrentSeason()->Postseason()->GetVexaSeries()->Winner();
    // A copy, because the list it comes from belongs to the session that the restart ends.
    const SeasonSummaryItem line = TheFranchise().SeasonSummaries()->Summaries().at(0);

    // Only the franchise's core is saved at the end of a postseason, as the hub does; the summary has saved itself.
    MainUser().SaveFranchiseCoreData();
    FinishSaving();
    RestartAndSignIn();

    // Read from the user's seasonal data without resuming the franchise, so the values are those
    // the sign-in brought back.
    const auto& summaries = MainUser().FranchiseSeasonalData()->SeasonSummaries()->Summaries();
    EXPECT_EQ(summaries[0].RegularSeasonWins, line.RegularSeasonWins);
    EXPECT_EQ(summaries[0].VexaSeriesWinner, champion);
}

}  // namespace
}  // namespace game
