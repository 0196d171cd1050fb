/*
 * Presses the developers' season and postseason simulation buttons from code and checks which
 * games they book and with what score. One fixture starts a franchise, the other draws a
 * stand-alone postseason, and both hand SimulationUtilities a callback that counts redraws. The
 * user's next game is booked by the time WinNextGame or LoseNextGame returns, while the other
 * clubs' games and new bracket rounds need frames to run, so the tests let frames pass before they
 * read those. The game mode and the cheats are shared state reached through Current(), not members
 * of the fixtures.
 */
#include <gtest/gtest.h>

#include "game/boot/records/global_data.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/roster/roster_lookup.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_level.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_engine.h"
#include "game/season/simulation/sim_game_injury_utilities.h"
#include "game/season/simulation/simulation_utilities.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A franchise's first regular season, at the user's first game, with the developers' season pages over it.
class SeasonDebugPages : public ScenarioTest {
protected:
    // The callback only touches redraws, which is declared ahead of simulation and so already
    // holds zero when the callback is handed over. The mode is set in the body, once the franchise
    // exists.
    SeasonDebugPages()
        : franchise(probe::StartFranchise(*this, {.team = eTeam::SOL})), simulation([this] { ++redraws; }) {
        GameSetup::Current().SetGameMode(eGameMode::Franchise);
    }

    // The state behind SimCheats::Current() outlives the fixture, so it goes back to its defaults
    // here and nothing a test leaves in it reaches the next one.
    ~SeasonDebugPages() override { SimCheats::Current() = {}; }

    Season& CurrentSeason() const { return *franchise.CurrentSeason(); }

    /// The user's runs and the other side's in one of his booked games.
    std::pair<int, int> UserScore(int gameNumber) const {
        // The schedule tells which side the user's club has in this game, and the runs are read
        // from that side: home 1, away 2 gives {2, 1} when the club is the visitor. The number is
        // a zero-based index into the schedule.
        const Season& season = CurrentSeason();
        const TeamSide user = season.UserSchedule().at(gameNumber)->GetPlayerSide(season.CurrentUserTeam());
        const LWGameScore& score = season.GetGameScore(gameNumber);
        return {score.GetTeamRuns(user), score.GetTeamRuns(SimScoreboard::Opponent(user))};
    }

    Franchise& franchise;
    int redraws = 0;
    SimulationUtilities simulation;
};

TEST_F(SeasonDebugPages, WinNextAndLoseNextBookTheUsersNextGamesTwoToOneAndRedrawTheScreen) {
    // The count of games played doubles as the index of the next game, so first names the game won
    // and first + 1 the game lost.
    const int first = CurrentSeason().GamesPlayed();
    simulation.WinNextGame();
    simulation.LoseNextGame();
    ASSERT_EQ(CurrentSeason().GamesPlayed(), first + 2);
    EXPECT_EQ(UserScore(first), std::pair(2, 1));
    EXPECT_EQ(UserScore(first + 1), std::pair(1, 2));
    EXPECT_EQ(redraws, 2);
}

TEST_F(SeasonDebugPages, WinAllExceptLastRegSeasonLeavesExactlyOneGameAndTheOtherClubsCatchUp) {
    const int length = static_cast<int>(CurrentSeason().UserSchedule().size());
    simulation.WinAllExceptLastRegSeason();
    EXPECT_EQ(CurrentSeason().GamesPlayed(), length - 1);
    EXPECT_EQ(redraws, 1);
    for (int game = 0; game < length - 1; ++game) {
        // The all-star game has a place in the user's schedule too, so it counts towards length,
        // but its score is not held to a win of his club.
        if (!CurrentSeason().UserSchedule()[game]->IsAllStarGame()) {
            ASSERT_GT(UserScore(game).first, UserScore(game).second) << game;
        }
    }
    // The other clubs' games are simulated over the following frames, up to the user's last game.
    RunUntil(
        [&] { return !CurrentSeason().AllGamesPlayed() && CurrentSeason().GetGamesPlayed(eTeam::HRB) >= length - 2; },
        "the other clubs' games", 20000);

    // One game is left, which the button has to spare, so a second press must change nothing: with
    // a schedule of 30 the count stays at 29.
    simulation.WinAllExceptLastRegSeason();
    EXPECT_EQ(CurrentSeason().GamesPlayed(), length - 1) << "nothing is left to book";
}

TEST_F(SeasonDebugPages, WinAllExceptVexaSeriesWinsThroughTheBracketAndStopsWhereTheSeriesIsNotYetDrawn) {
    // Bounds the loop below, so that a bracket that stops moving ends in a failed check and not in
    // an endless loop.
    constexpr int kPressesAtMost = 20;
    simulation.WinAllExceptVexaSeries();
    RunUntil([&] { return CurrentSeason().AllGamesPlayed(); }, "the end of the regular season", 20000);
    // The postseason has to be drawn before the button can work through it, hence this step
    // between the last regular game and the presses.
    probe::RunRoutine(*this, FranchiseYear::Advance(FranchiseYear::eSaving::Never), "the postseason's draw", 2000);
    ASSERT_TRUE(CurrentSeason().Completed());

    // A series that is won leaves the user without a game until the bracket's next round is drawn, in a later frame:
    // each press returns, and the next goes on from there.
    const Postseason& postseason = *CurrentSeason().Postseason();
    int presses = 0;
    while (!SimulationUtilities::IsLastPostSeasonGame() && presses++ < kPressesAtMost) {
        simulation.WinAllExceptVexaSeries();
        RunFrames(120);
    }
    ASSERT_TRUE(postseason.GetUserSeries());
    EXPECT_EQ(postseason.GetUserSeries()->Level(), ePostseasonLevel::VexaSeries);
    // Where a level needs four wins, three games are expected: the next win can decide the series
    // only if none of the three was lost.
    EXPECT_EQ(postseason.GetUserSeries()->GamesPlayed(),
              PostseasonLevelExt::WinsNeeded(ePostseasonLevel::VexaSeries) - 1);
    EXPECT_FALSE(postseason.IsUserEliminated());
}

TEST_F(SeasonDebugPages, WinUntilAllStarStopsBeforeTheAllStarGameAndOnceItIsBehindWinsTheRest) {
    const int length = static_cast<int>(CurrentSeason().UserSchedule().size());
    simulation.WinUntilAllStarGame();
    EXPECT_TRUE(CurrentSeason().NextIsAllStarGame());
    const int allStarGame = CurrentSeason().GamesPlayed();
    ASSERT_LT(allStarGame, length);

    // The next game is now the all-star game itself, so a second press has nothing to win before
    // it and must leave the count alone.
    simulation.WinUntilAllStarGame();
    EXPECT_EQ(CurrentSeason().GamesPlayed(), allStarGame) << "the all-star game is left unplayed";
    // This gets past the all-star game, after which the same button finds none ahead and runs to
    // the end of the schedule.
    simulation.WinNextGame();
    simulation.WinUntilAllStarGame();
    EXPECT_EQ(CurrentSeason().GamesPlayed(), length);
    EXPECT_GT(UserScore(length - 1).first, UserScore(length - 1).second);
}

TEST_F(SeasonDebugPages, AForcedWinIsTheUsersAloneAndLeavesTheOtherClubsGamesAsTheyWerePlayed) {
    SimEngine& engine = GameSetup::Current().SimGameEngine();
    const engine::DateTime when = CurrentSeason().TimeOfNextGame();
    SimulationUtilities::ToggleNextSimWillWin();
    // The user's club is the visitor here, so the forced win has to show in the away runs.
    const LWGameScore user = engine.SimulateAiGame(eTeam::HRB, eTeam::SOL, eRosterType::Original, when);
    EXPECT_GT(user.GetTeamRuns(TeamSide::Away), user.GetTeamRuns(TeamSide::Home));

    // The season goes on being simulated once its hub is left for the main menu, which clears the mode: the user's
    // club of the last game is kept, and plays in none of these.
    const SimEngine::CompetitionScope competition(CurrentSeason(), true);
    GameSetup::Current().SetGameMode(eGameMode::None);
    constexpr int kGames = 20;
    // Neither club is the user's, so both should win some of the games: a switch that still forced
    // the away club would leave this at 0, and one that forced the home club would bring it to 20.
    int homeWins = 0;
    for (int game = 0; game < kGames; ++game) {
        const LWGameScore score = engine.SimulateAiGame(eTeam::HRB, eTeam::KNG, eRosterType::Original, when);
        homeWins += score.GetTeamRuns(TeamSide::Home) > score.GetTeamRuns(TeamSide::Away) ? 1 : 0;
    }
    EXPECT_EQ(engine.UserTeam(), eTeam::SOL);
    EXPECT_GT(homeWins, 0) << "the away club is not made to win";
    EXPECT_LT(homeWins, kGames);
}

TEST_F(SeasonDebugPages, TheTwoForcingSwitchesAreNeverOnTogether) {
    SimulationUtilities::ToggleNextSimWillLose();
    EXPECT_TRUE(SimulationUtilities::ForceSimLoss());
    // Switching the win on has to clear the loss switched on just before.
    SimulationUtilities::ToggleNextSimWillWin();
    EXPECT_TRUE(SimulationUtilities::ForceSimWin());
    EXPECT_FALSE(SimulationUtilities::ForceSimLoss());
    // A second toggle switches the win off and must not bring the earlier loss back.
    SimulationUtilities::ToggleNextSimWillWin();
    EXPECT_FALSE(SimulationUtilities::ForceSimWin());
    EXPECT_FALSE(SimulationUtilities::ForceSimLoss());
}

TEST_F(SeasonDebugPages, WithoutAPostseasonThePostseasonButtonsStopAtOnce) {
    // Without a postseason the answer is true, so a loop that presses until the last game is
    // reached ends before its first press.
    EXPECT_TRUE(SimulationUtilities::IsLastPostSeasonGame());
    // The mode now says postseason although the fixture has only started a season; the buttons
    // must not fall back to booking that season's games.
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    const int before = CurrentSeason().GamesPlayed();
    simulation.WinNextGame();
    simulation.WinAllExceptVexaSeries();
    EXPECT_EQ(CurrentSeason().GamesPlayed(), before);
}

TEST_F(SeasonDebugPages, TheRotationIsHurtOnceAndHealedAtOnce) {
    SimGameInjuryUtilities injuries;
    ZarvoPlayerInjuryList& list = *CurrentSeason().PlayerInjuries();
    const int before = list.Count();
    injuries.InjureStartingRotation();
    const int hurt = list.Count() - before;
    EXPECT_GE(hurt, 5) << "five starters and the closer";
    injuries.InjureStartingRotation();
    EXPECT_EQ(list.Count() - before, hurt) << "a pitcher already hurt is skipped";
    injuries.HealAllUserPlayers();
    // Healing is checked against an empty list and not against the earlier count, so injuries from
    // before the presses must be gone as well.
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(SeasonDebugPages, ForcedInjuriesAreUsedUpByTheUsersSimulatedGames) {
    SimGameInjuryUtilities injuries;
    for (int press = 0; press < 3; ++press) {
        injuries.ForceInjury();
    }
    EXPECT_EQ(injuries.ForceUserTeamInjuryCountDisplay, 3);
    const int before = CurrentSeason().PlayerInjuries()->Count();
    for (int game = 0; game < 3; ++game) {
        probe::RunRoutine(*this, CurrentSeason().SimCurrentUserGame(), "a simulated user game", 600);
    }
    EXPECT_EQ(SimGameInjuryUtilities::ForceUserTeamInjuryCount(), 0);
    EXPECT_EQ(injuries.ForceUserTeamInjuryCountDisplay, 0);
    // Only growth is asked for, not exactly three more entries.
    EXPECT_GT(CurrentSeason().PlayerInjuries()->Count(), before);
    // A forced injury that no game has used up yet can still be withdrawn.
    injuries.ForceInjury();
    injuries.ClearForceInjury();
    EXPECT_EQ(injuries.ForceUserTeamInjuryCountDisplay, 0);
}

/// A stand-alone postseason freshly drawn, at the user's first game, with the developers' simulation page over it.
class PostseasonDebugPages : public ScenarioTest {
protected:
    static constexpr int kDrawFrames = 2000;

    PostseasonDebugPages() : simulation([this] { ++redraws; }) {
        probe::BootToMainMenu(*this);
        GameSetup::Current().SetGameMode(eGameMode::Postseason);
        postseason = Session::Current().MainUser()->GameProgress()->StandalonePostseason();
        // The postseason belongs to the user's progress and not to this test, so whatever it held
        // is dropped before the new draw.
        postseason->Clear();
        probe::RunRoutine(*this,
                          postseason->SetupRandom(eTeam::SOL, GlobalData::kFullRosterSize, eRosterType::Original),
                          "the draw of the bracket", kDrawFrames);
    }

    /// The user's runs and the other side's in a game of his series.
    std::pair<int, int> UserScore(const PostseasonSeries& series, int gameNumber) const {
        const GameResult& result = series.GameResults().at(gameNumber);
        // The home side is asked for by game number, since it need not be the same club throughout
        // a series. Home 0, away 1 gives {1, 0} when the user is the visitor.
        const bool userIsHome = series.GetTeam(TeamSide::Home, gameNumber) == postseason->CurrentUserTeam();
        return userIsHome ? std::pair(result.HomeTeamScore(), result.AwayTeamScore())
                          : std::pair(result.AwayTeamScore(), result.HomeTeamScore());
    }

    std::shared_ptr<Postseason> postseason;
    int redraws = 0;
    SimulationUtilities simulation;
};

// A series may be a single game: the next one is drawn by the simulation over the following frames.
TEST_F(PostseasonDebugPages, WinNextAndLoseNextBookTheUsersNextSeriesGameOneToNothing) {
    for (const bool win : {true, false}) {
        RunUntil(
            [&] {
                // The user may have no series between rounds, one that is not initialized yet, or
                // one already decided; a game can be booked only when none of these holds.
                const auto series = postseason->GetUserSeries();
                return series && series->Initialized() && !series->IsComplete();
            },
            "a game of the user's series", kDrawFrames);
        // Holding the series keeps its results readable even if this game decides it and the
        // user's current series becomes another.
        const std::shared_ptr<PostseasonSeries> series = postseason->GetUserSeries();
        const int game = series->GamesPlayed();
        if (win) {
            simulation.WinNextGame();
        } else {
            simulation.LoseNextGame();
        }
        ASSERT_EQ(series->GamesPlayed(), game + 1);
        EXPECT_EQ(UserScore(*series, game), win ? std::pair(1, 0) : std::pair(0, 1));
    }
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(simulation.OnSimulationFinished(), eGameMode::Postseason) << "the stand-alone postseason's own record";
}

}  // namespace
}  // namespace game
