#include <gtest/gtest.h>

#include "engine/core/data/enum.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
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

// The postseason goes on from where the regular season left each club's rotation.
TEST_F(FranchiseRotation, APostseasonGameCountsAfterTheRegularSeasonsGamesLong) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{3}}, FranchiseYear::eSaving::Never),
        "the first day");
    const Season& season = *TheFranchise().CurrentSeason();
    const Postseason& postseason = *season.Postseason();
    constexpr int kMostSteps = 400;
    int postseasonGamesSeen = 0;
    for (int step = 0; step < kMostSteps && (!season.Completed() || postseason.GamesPlayed() == 0); ++step) {
        Run(FranchiseYear::Advance(FranchiseYear::eSaving::Never), "the next step of the season");
        if (!season.Completed()) {
            continue;
        }
        for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
            postseasonGamesSeen += postseason.GetTotalGamesPlayed(club);
            const int games = season.GetGamesPlayed(club) + postseason.GetTotalGamesPlayed(club);
            EXPECT_EQ(GameSetup::Current().GetSeasonStartingPitcherIndex(eGameMode::Franchise, club, kFullRosterSize),
                      games % 5)
                << engine::EnumName(club);
        }
    }
    ASSERT_TRUE(season.Completed());
    EXPECT_GT(postseasonGamesSeen, 0);
    EXPECT_GT(season.GetGamesPlayed(TheFranchise().UserTeam()), 50) << "the whole regular season was played";
}

}  // namespace
}  // namespace game
