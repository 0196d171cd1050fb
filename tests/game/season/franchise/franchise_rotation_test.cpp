#include <gtest/gtest.h>

#include "engine/core/data/enum.h"
#include "game/data/roster_type.h"
#include "game/data/season_enums.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "game/season/season_state.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using FranchiseRotation = FranchiseTest;

// A club's starters take their turns game by game through the season, the user's as well as the computer's, played or
// simulated: the hub's next-game tile and the pitcher chosen for the match name the same man.
TEST_F(FranchiseRotation, EachGameAClubPlaysMovesItsRotationOnByOne) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{3}}, FranchiseYear::eSaving::Never),
        "the first day");
    const GameSetup& setup = GameSetup::Current();
    const eTeam club = TheFranchise().UserTeam();
    const Season& season = *TheFranchise().CurrentSeason();
    for (int game = 0; game < 6; ++game) {
        const int played = season.GetGamesPlayed(club);
        EXPECT_EQ(played, game);
        EXPECT_EQ(setup.GetSeasonStartingPitcherIndex(eGameMode::Franchise, club, kFullRosterSize), played % 5);
        EXPECT_EQ(setup.GetSeasonStartingPitcherIndex(eGameMode::Franchise, club, kClassicRosterSize), played % 3);
        EXPECT_EQ(setup.GetStartingPitcherIndex(club, false), played % 5) << "a franchise has five-man rotations";
        Run(FranchiseYear::Advance(FranchiseYear::eSaving::Never), "the user's next game");
    }
}

// The postseason goes on from where the regular season left each club's rotation. The season and its postseason are
// looked up again after every step, and the walk stops when the postseason is over, before the winter that replaces
// them: a club left out of the postseason sees the whole of it played in one step.
TEST_F(FranchiseRotation, APostseasonGameCountsAfterTheRegularSeasonsGamesLong) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{3}}, FranchiseYear::eSaving::Never),
        "the first day");
    const int year = TheFranchise().CurrentSeason()->CurrentYear();
    constexpr int kMostSteps = 400;
    const auto postseasonOver = [] {
        const eSeasonState state = FranchiseYear::State();
        return state == eSeasonState::PostSeasonFinished || state == eSeasonState::AllSeasonsCompleted;
    };
    int postseasonGamesSeen = 0;
    for (int step = 0; step < kMostSteps && postseasonGamesSeen == 0 && !postseasonOver(); ++step) {
        Run(FranchiseYear::Advance(FranchiseYear::eSaving::Never), "the next step of the season");
        const Season& season = *TheFranchise().CurrentSeason();
        ASSERT_EQ(season.CurrentYear(), year) << "the walk stops before the winter";
        if (!season.Completed()) {
            continue;
        }
        const Postseason& postseason = *season.Postseason();
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            postseasonGamesSeen += postseason.GetTotalGamesPlayed(club);
            const int games = season.GetGamesPlayed(club) + postseason.GetTotalGamesPlayed(club);
            EXPECT_EQ(GameSetup::Current().GetSeasonStartingPitcherIndex(eGameMode::Franchise, club, kFullRosterSize),
                      games % 5)
                << engine::EnumName(club);
        }
    }
    const Season& season = *TheFranchise().CurrentSeason();
    ASSERT_TRUE(season.Completed());
    EXPECT_GT(postseasonGamesSeen, 0);
    EXPECT_GT(season.GetGamesPlayed(TheFranchise().UserTeam()), 50) << "the whole regular season was played";
}

}  // namespace
}  // namespace game
