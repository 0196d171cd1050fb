/*
 * These tests check how a player id finds its slot in a table, how a set of ids is refilled, and
 * how sorted ids are searched. The slot function is tried on an unbroken run of ids on both sides
 * of zero, the set on two fillings one after the other. The search is compared with the standard
 * library's answers on the same data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <span>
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
        // The run has 6001 ids and the bound allows 6001 slots, 0 to 6000, so distinct slots
        // within it leave no gap in the table.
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
    // These are neighbours of the held ids, which a wrong shift or sign would mistake for them.
    for (const int id : {1, 6, 8, -1, -99, -102, kFar - 1, kFarBelow}) {
        EXPECT_FALSE(set.Contains(id)) << id;
    }

    const std::vector<int> second = {8, kFarBelow};
    // A second filling replaces the first, including the far id that lies outside the bits.
    set.Assign(second);
    for (const int id : first) {
        EXPECT_FALSE(set.Contains(id)) << id;
    }
    EXPECT_TRUE(set.Contains(8));
    EXPECT_TRUE(set.Contains(kFarBelow));
}

TEST(PlayerIdTable, TheSearchOfSortedIdsFindsWhatALowerBoundFindsAtEverySizeAndForEveryIdBetweenAndBeyond) {
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    // The franchise's ids below the league's, runs with gaps and a repeated id, as a club's sorted men can hold them.
    const std::vector<int> held = {kLeast, -130, -101, -100, 0, 3, 4, 4, 9, 10, 11, 40, kMost};
    const std::vector<int> asked = {kLeast, -131, -130, -129, -101, -100, -99, -1, 0,  1,
                                    3,      4,    5,    9,    10,   11,   12,  40, 41, kMost};
    // Each prefix is searched, from the empty one up. For id 4, which is held twice, the place
    // must be 6, the first of the two.
    for (std::size_t size = 0; size <= held.size(); ++size) {
        const std::span<const int> sorted(held.data(), size);
        for (const int id : asked) {
            const auto expected = static_cast<std::size_t>(std::ranges::lower_bound(sorted, id) - sorted.begin());
            EXPECT_EQ(PlaceOfFirstIdNotBelow(sorted, id, [](int value) { return value; }), expected)
                << "size " << size << ", id " << id;
            EXPECT_EQ(SortedIdsHold(sorted, id), std::ranges::binary_search(sorted, id))
                << "size " << size << ", id " << id;
        }
    }
}

}  // namespace
}  // namespace game
