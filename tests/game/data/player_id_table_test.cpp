#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "game/data/players/player_id_table.h"

namespace game {
namespace {

TEST(PlayerIdTable, EveryPlayerOfTheLeagueAndOfTheFranchiseHasASlotOfHisOwnNearTheStartOfTheTable) {
    // The league's ids from 0 up, the franchise's from -100 down, and the empty slots' -1 and -999.
    constexpr int kReach = 3000;
    std::set<std::size_t> slots;
    for (int id = -kReach; id <= kReach; ++id) {
        const std::size_t slot = PlayerIdSlot(id);
        EXPECT_TRUE(slots.insert(slot).second) << "id " << id << " shares slot " << slot;
        EXPECT_LE(slot, std::size_t{2} * kReach) << id;
    }
}

TEST(PlayerIdTable, ASetHoldsJustThePlayersLastGivenItEvenThoseOfIdsFarBeyondItsBits) {
    constexpr int kFar = std::numeric_limits<int>::max();
    constexpr int kFarBelow = std::numeric_limits<int>::min();
    PlayerIdSet set;
    EXPECT_FALSE(set.Contains(0));
    const std::vector<int> first = {0, 7, -100, -101, kFar};
    set.Assign(first);
    for (const int id : first) {
        EXPECT_TRUE(set.Contains(id)) << id;
    }
    for (const int id : {1, 6, 8, -1, -99, -102, kFar - 1, kFarBelow}) {
        EXPECT_FALSE(set.Contains(id)) << id;
    }

    const std::vector<int> second = {8, kFarBelow};
    set.Assign(second);
    for (const int id : first) {
        EXPECT_FALSE(set.Contains(id)) << id;
    }
    EXPECT_TRUE(set.Contains(8));
    EXPECT_TRUE(set.Contains(kFarBelow));
}

}  // namespace
}  // namespace game
