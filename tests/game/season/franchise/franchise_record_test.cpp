#include <gtest/gtest.h>

#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

class FranchiseRecord : public FranchiseTest {
protected:
    FranchiseRecord() { SignIn(); }

    static std::shared_ptr<PlayerInjury> InjuryOf(int playerId) {
        return std::make_shared<PlayerInjury>(playerId, eInjury::HamstringStrain, eBodySide::Left,
                                              eInjurySeverity::Moderate, 3.0f, engine::DateTime(2019, 6, 3));
    }
};

TEST_F(FranchiseRecord, ClearingForgetsTheClubAndItsTotalsButKeepsItsRostersBeatenClubsAndRetirees) {
    Franchise& franchise = TheFranchise();
    franchise.SetUserTeam(eTeam::ARC);
    franchise.SetGamesWon(3);
    franchise.SetGamesLost(1);
    franchise.SetGamesPlayed(4);
    franchise.SetIsMercy(false);
    franchise.FreeAgentPlayers() = {41};
    franchise.AlumniPlayers() = {42};
    const auto roster = std::make_shared<ZarvoRoster>("Franchise", std::make_shared<ZarvoTeamArray>());
    franchise.ActiveRoster = roster;
    franchise.ActiveRosterVersion = 3;
    franchise.HasDownloadedNewRoster = true;
    franchise.DefeatedTeams = {eTeam::HRB};
    franchise.GetNewlyRetiredList()[7] = 8;
    const std::shared_ptr<Season> season = franchise.CurrentSeason();

    franchise.Clear();
    EXPECT_EQ(franchise.UserTeam(), eTeam::None);
    EXPECT_EQ(franchise.GamesWon(), 0);
    EXPECT_EQ(franchise.GamesLost(), 0);
    EXPECT_EQ(franchise.GamesPlayed(), 0);
    EXPECT_TRUE(franchise.IsMercy());
    EXPECT_TRUE(franchise.FreeAgentPlayers().empty());
    EXPECT_TRUE(franchise.AlumniPlayers().empty());
    EXPECT_NE(franchise.CurrentSeason(), season);
    EXPECT_FALSE(franchise.Initialized());

    EXPECT_EQ(franchise.ActiveRoster, roster);
    EXPECT_EQ(franchise.ActiveRosterVersion, 3);
    EXPECT_TRUE(franchise.HasDownloadedNewRoster);
    EXPECT_EQ(franchise.DefeatedTeams, std::vector{eTeam::HRB});
    EXPECT_EQ(franchise.GetNewlyRetiredList().size(), 1u);
}

TEST_F(FranchiseRecord, ClearingEveryInjuryDuringTheRegularSeasonLeavesThePostseasonsOwn) {
    Franchise& franchise = TheFranchise();
    Season& season = *franchise.CurrentSeason();
    season.GetInjuries()->SetInjury(InjuryOf(11));
    season.GetNewlyInjuredList()[11] = true;
    season.GetNewlyHealedList().push_back(InjuryOf(12));
    season.Postseason()->GetInjuries()->SetInjury(InjuryOf(13));
    ASSERT_FALSE(season.Completed());

    franchise.ClearAllInjuries();
    EXPECT_EQ(season.GetInjuries()->Count(), 0);
    EXPECT_TRUE(season.GetNewlyInjuredList().empty());
    EXPECT_TRUE(season.GetNewlyHealedList().empty());
    EXPECT_EQ(season.Postseason()->GetInjuries()->Count(), 1);
}

}  // namespace
}  // namespace game
