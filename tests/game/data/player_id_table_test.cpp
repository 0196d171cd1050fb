#include <gtest/gtest.h>

#include <set>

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

}  // namespace
}  // namespace game
