/*
 * Compares the batter list of the derby popup with the player database it is drawn from. The model
 * finds the pool of a batter, sorts that pool by pull power and keeps the outcome in a record that
 * the tests read through Data(). The fixture's helpers fetch the same pool unsorted and read the
 * same attribute, which gives the tests an independent order to hold the sorted list against. The
 * sorted list is also available from a static method, so it can be checked without a model.
 */
#include <algorithm>

#include "game/data/game_utils.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/ui/screens/derby/derby_choose_batter_popup.h"
#include "support/game/database_test.h"

namespace game {
namespace {

class DerbyBatterPools : public DatabaseTest {
protected:
    static float Pull(const PlayerData& player) {
        return Players().GetPlayerBattingAttributes(player.Id())->GetAttribute(eAttributes::Pwr_Pull);
    }

    // Reduces a list to its ids, so that two lists can be compared for both members and order with
    // a readable failure message.
    static std::vector<int> Ids(const std::vector<std::shared_ptr<PlayerData>>& players) {
        std::vector<int> ids;
        for (const auto& player : players) {
            ids.push_back(player->Id());
        }
        return ids;
    }

    /// The pool's candidates in the order in which the database lists them.
    static std::vector<std::shared_ptr<PlayerData>> Candidates(HRDBatterPool pool) {
        if (pool == HRDBatterPool::Free_Agents) {
            return Utils::GetFreeAgentPlayersData();
        }
        if (pool == HRDBatterPool::Legends) {
            return Utils::GetLegendPlayersData();
        }
        // Pools other than the two above are taken for clubs by casting the number to eTeam, so
        // callers must pass a club here.
        std::vector<std::shared_ptr<PlayerData>> players;
        for (const int id : Players().GetPlayerIdsByTeam(static_cast<eTeam>(pool))) {
            players.push_back(Players().GetPlayerData(id));
        }
        return players;
    }

    HRDBracketChooseBatterPopupModel model;
};

/// The popup opens on the pool the batter comes from, his club's or, for one of no club, the free agents or the former
/// players, with that pool's strongest pull hitter on top.
TEST_F(DerbyBatterPools, ThePopupOpensOnTheBattersOwnPoolStrongestPullHitterFirst) {
    const std::shared_ptr<PlayerData> freeAgent = Utils::GetFreeAgentPlayersData().front();
    const std::shared_ptr<PlayerData> formerPlayer = Utils::GetLegendPlayersData().front();
    // Takes the fourth player, so the club needs at least four in the database.
    const std::shared_ptr<PlayerData> clubPlayer = Players().GetPlayerData(Players().GetPlayerIdsByTeam(eTeam::KNG)[3]);
    const struct {
        std::shared_ptr<PlayerData> batter;
        HRDBatterPool pool;
    } cases[] = {
        {freeAgent, HRDBatterPool::Free_Agents},
        {formerPlayer, HRDBatterPool::Legends},
        {clubPlayer, static_cast<HRDBatterPool>(eTeam::KNG)},
    };
    // The same model serves all rows, so each call must replace the pool and the batter left by
    // the row before.
    for (const auto& row : cases) {
        model.InitBatterModelData(row.batter->Id(), 5, 8);
        const HRDBracketChooseBatterModelData& data = model.Data();
        EXPECT_EQ(data.playerTeam, row.pool) << row.batter->LastName();
        EXPECT_EQ(data.playerID, row.batter->Id()) << "the slot's batter stays chosen until the user picks another";
        // Compares shared pointers, so it requires the very object that the database handed out
        // and not an equal copy.
        EXPECT_EQ(data.curPlayerData, row.batter);
        EXPECT_EQ(data.playerSlotIndex, 5);
        EXPECT_EQ(data.numberOfBatters, 8);
        ASSERT_FALSE(data.playersOnTeam.empty());
        // With greater as the order, equal neighbours still count as sorted; the order among them
        // is the subject of the next test.
        EXPECT_TRUE(std::ranges::is_sorted(data.playersOnTeam, std::ranges::greater{}, [](const auto& player) {
            return Pull(*player);
        })) << row.batter->LastName();
        EXPECT_TRUE(std::ranges::find(data.playersOnTeam, row.batter) != data.playersOnTeam.end());
    }

    // The last row left the club player in slot 5 of 8. A call that stored its arguments before
    // looking the batter up would leave slot 1 here.
    model.InitBatterModelData(-7, 1, 2);
    EXPECT_EQ(model.Data().playerID, clubPlayer->Id()) << "an unknown batter leaves the record as it was";
    EXPECT_EQ(model.Data().playerSlotIndex, 5);
}

/// Batters of equal pull power keep the order in which their pool lists them, whichever way the list is sorted.
TEST_F(DerbyBatterPools, BattersOfEqualPullPowerKeepTheirPoolsOrder) {
    // Counts the equal pairs met, so that the test cannot pass merely because the data has none.
    int ties = 0;
    for (const HRDBatterPool pool : {static_cast<HRDBatterPool>(eTeam::KNG), static_cast<HRDBatterPool>(eTeam::FRP),
                                     HRDBatterPool::Free_Agents, HRDBatterPool::Legends}) {
        const std::vector<int> listed = Ids(Candidates(pool));
        const auto positionOf = [&listed](const std::shared_ptr<PlayerData>& player) {
            return std::ranges::find(listed, player->Id()) - listed.begin();
        };
        // Both directions are needed, because reversing a descending list would also reverse its
        // ties. With pulls a=50, b=50, c=40 the descending list is a, b, c and the ascending one
        // must be c, a, b, not c, b, a.
        for (const bool ascending : {false, true}) {
            const auto sorted = HRDBracketChooseBatterPopupModel::GetTeamPlayerListSorted(pool, ascending);
            ASSERT_EQ(sorted.size(), listed.size());
            for (std::size_t i = 1; i < sorted.size(); ++i) {
                const float before = Pull(*sorted[i - 1]);
                const float after = Pull(*sorted[i]);
                EXPECT_TRUE(ascending ? before <= after : before >= after) << "row " << i;
                // Equal batters stand next to each other in a sorted list, so comparing neighbours
                // is enough to prove the order of a whole run of ties.
                if (before == after) {
                    ++ties;
                    EXPECT_LT(positionOf(sorted[i - 1]), positionOf(sorted[i])) << "row " << i;
                }
            }
        }
    }
    EXPECT_GT(ties, 0) << "batters of equal pull power among the pools";
    EXPECT_TRUE(HRDBracketChooseBatterPopupModel::GetTeamPlayerListSorted(HRDBatterPool::None, false).empty());
}

/// A switch of pools also chooses the new pool's top batter; a pool without batters changes nothing.
TEST_F(DerbyBatterPools, ASwitchOfPoolsChoosesItsTopBatterAndAnEmptyPoolChangesNothing) {
    // Starts from a club, so that the switch to the former players has to change the pool, the
    // batter and the list.
    const int slugger = Players().GetPlayerIdsByTeam(eTeam::KNG).back();
    model.InitBatterModelData(slugger, 0, 2);
    model.ChangeBatterModelTeam(HRDBatterPool::Legends);
    const auto legends = HRDBracketChooseBatterPopupModel::GetTeamPlayerListSorted(HRDBatterPool::Legends, false);
    EXPECT_EQ(model.Data().playerTeam, HRDBatterPool::Legends);
    EXPECT_EQ(model.Data().playerID, legends.front()->Id());
    EXPECT_EQ(model.Data().curPlayerData, legends.front());
    EXPECT_EQ(Ids(model.Data().playersOnTeam), Ids(legends));

    // None yields an empty list. The pool, the batter and the list are checked separately, so a
    // switch that changes one of them before noticing the empty list is caught.
    model.ChangeBatterModelTeam(HRDBatterPool::None);
    EXPECT_EQ(model.Data().playerTeam, HRDBatterPool::Legends);
    EXPECT_EQ(model.Data().playerID, legends.front()->Id());
    EXPECT_EQ(model.Data().playersOnTeam.size(), legends.size());
}

}  // namespace
}  // namespace game
