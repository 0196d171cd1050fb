#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/data/injuries/zarvo_player_injury_list.h"
#include "support/engine_test.h"

namespace game {
namespace {

using InjuryList = EngineTest;

const engine::DateTime kGameDay(2019, 6, 3);

std::shared_ptr<PlayerInjury> InjuryOf(int playerId, float days, engine::DateTime date = kGameDay) {
    return std::make_shared<PlayerInjury>(playerId, eInjury::HamstringStrain, eBodySide::Left,
                                          eInjurySeverity::Moderate, days, date);
}

/// The players due back, once the set of them has been checked to hold the same players.
std::vector<int> DueBy(const ZarvoPlayerInjuryList& list, engine::DateTime day) {
    const PlayerIdSet& dueSet = list.PlayerSetDueBy(day);
    const std::span<const int> due = list.PlayersDueBy(day);
    for (const int id : {10, 20, 30, 40}) {
        EXPECT_EQ(dueSet.Contains(id), std::ranges::count(due, id) == 1) << "player " << id << " on " << day.ToString();
    }
    return {due.begin(), due.end()};
}

TEST_F(InjuryList, ThePlayersDueBackAreThoseWhoseInjuriesEndByTheDayEarliestFirst) {
    ZarvoPlayerInjuryList list;
    list.SetInjury(InjuryOf(30, 10));
    list.SetInjury(InjuryOf(10, 3));
    list.SetInjury(InjuryOf(20, 0.5f));
    EXPECT_EQ(DueBy(list, kGameDay), std::vector<int>());
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(1)), std::vector<int>({20}));
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(3)), std::vector<int>({20, 10}));
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(40)), std::vector<int>({20, 10, 30}));

    // Healed, taken in again from a game, or hurt anew in the record that a match shares: each is seen at once.
    list.ClearInjury(20);
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(3)), std::vector<int>({10}));
    list.SetInjury(InjuryOf(10, 8));
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(3)), std::vector<int>());
    list.GetInjury(30)->SetPlayerInjury(*InjuryOf(30, 1, kGameDay.AddDays(1)));
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(3)), std::vector<int>({30}));
    list.Clear();
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(40)), std::vector<int>());
}

}  // namespace
}  // namespace game
