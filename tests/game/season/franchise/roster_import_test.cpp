#include <algorithm>

#include "game/data/players/player_data.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise_year.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

class RosterImport : public FranchiseTest {
protected:
    /// A franchise of the shipped rosters, and a newer roster on the machine, which is a copy of the shipped one.
    void StartWithANewerRoster() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{6}},
                                    FranchiseYear::eSaving::Never),
            "the start");
        MainUser().GameProgress()->LocalRosterVersions()[GameProgress::kStandardRosterVersionIndex] = 3;
    }
};

TEST_F(RosterImport, ANewerRosterWhosePlayersTheFranchiseHasAlreadyChangesNoListAndComesInOnce) {
    StartWithANewerRoster();
    Franchise& franchise = TheFranchise();
    const auto newPlayers = franchise.GetNewPlayerListFromUpdatedRosters();
    ASSERT_TRUE(newPlayers);
    // Every club player, free agent and former player of the download is one of the franchise's already.
    for (const auto& [id, team] : *newPlayers) {
        EXPECT_FALSE(eTeamExtension::IsRegular(team)) << id;
        EXPECT_TRUE(std::ranges::find(franchise.FreeAgentPlayers(), id) == franchise.FreeAgentPlayers().end());
    }
    const std::size_t freeAgents = franchise.FreeAgentPlayers().size();

    franchise.ImportUpdatedRosters(eImportRostersType::NewPlayersToReserves);
    EXPECT_EQ(franchise.CurrentSeason()->RosterType(), eRosterType::Current);
    EXPECT_EQ(franchise.ActiveRosterVersion, 3);
    EXPECT_EQ(franchise.FreeAgentPlayers().size(), freeAgents + newPlayers->size());
    EXPECT_FALSE(franchise.GetNewPlayerListFromUpdatedRosters());

    // A second import of the same version does nothing.
    franchise.ImportUpdatedRosters(eImportRostersType::OverwriteRosters);
    EXPECT_EQ(franchise.FreeAgentPlayers().size(), freeAgents + newPlayers->size());

    // The franchise plays on with the downloaded rosters.
    Run(FranchiseYear::PlayOutSeason(FranchiseYear::eSaving::Never), "the season");
    EXPECT_EQ(franchise.State(), eSeasonState::PostSeasonFinished);
}

TEST_F(RosterImport, OverwritingForgetsTradesAndKeepsTheGeneratedFreeAgentsFirst) {
    StartWithANewerRoster();
    Franchise& franchise = TheFranchise();
    franchise.PlayerTrades()->AddTradeInfo(Players().GetPlayerIdsByTeam(eTeam{6}).front(), eTeam{7});
    std::vector<int> generated;
    std::ranges::copy_if(franchise.FreeAgentPlayers(), std::back_inserter(generated), [](int id) { return id < 0; });
    ASSERT_FALSE(generated.empty());

    franchise.ImportUpdatedRosters(eImportRostersType::OverwriteRosters);
    EXPECT_FALSE(franchise.PlayerTrades()->TryGetTradeInfo(Players().GetPlayerIdsByTeam(eTeam{6}).front()));
    const std::vector<int>& pool = franchise.FreeAgentPlayers();
    ASSERT_GT(pool.size(), generated.size());
    EXPECT_TRUE(std::equal(generated.begin(), generated.end(), pool.begin()));
    for (std::size_t index = generated.size(); index < pool.size(); ++index) {
        EXPECT_EQ(Players().GetPlayerData(pool[index])->PlayerType(), ePlayerDataType::FreeAgent);
        EXPECT_TRUE(Players().GetPlayerStats(pool[index]));
    }
}

}  // namespace
}  // namespace game
