#include <gtest/gtest.h>

#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "game/season/season_enums.h"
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

}  // namespace
}  // namespace game
