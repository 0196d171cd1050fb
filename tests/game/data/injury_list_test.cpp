#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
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

TEST_F(InjuryList, ThePlayersDueBackStayInOrderThroughManyInjuriesSetAndClearedBetweenLooks) {
    // Many players share a day of return, and ids come in no order: each change goes into the order that a look has
    // made, and the players due must be those that a sort of the list as it stands would give.
    ZarvoPlayerInjuryList list;
    std::mt19937 draw(29);
    std::uniform_int_distribution<int> player(1, 60);
    std::uniform_int_distribution<int> days(0, 12);
    std::uniform_int_distribution<int> action(0, 9);
    for (int step = 0; step < 400; ++step) {
        const int id = player(draw);
        switch (action(draw)) {
            case 0:
            case 1:
                list.ClearInjury(id);
                break;
            case 2:
                // The same record of the list takes another date in place.
                if (const auto kept = list.GetInjury(id)) {
                    kept->SetPlayerInjury(*InjuryOf(id, static_cast<float>(days(draw))));
                    break;
                }
                [[fallthrough]];
            default:
                list.SetInjury(InjuryOf(id, static_cast<float>(days(draw)), kGameDay.AddDays(days(draw))));
                break;
        }
        if (step % 7 != 0) {
            continue;
        }
        const engine::DateTime day = kGameDay.AddDays(days(draw) * 2);
        std::vector<std::pair<engine::DateTime, int>> expected;
        for (const auto& [playerId, injury] : list.Records()) {
            if (injury->CanReturn(day)) {
                expected.emplace_back(injury->DateOfReturn(), playerId);
            }
        }
        std::ranges::sort(expected);
        std::vector<int> expectedIds;
        for (const auto& [date, playerId] : expected) {
            expectedIds.push_back(playerId);
        }
        const std::span<const int> due = list.PlayersDueBy(day);
        ASSERT_EQ(std::vector<int>(due.begin(), due.end()), expectedIds) << "after step " << step;
        const PlayerIdSet& dueSet = list.PlayerSetDueBy(day);
        for (int playerId = 1; playerId <= 60; ++playerId) {
            ASSERT_EQ(dueSet.Contains(playerId), std::ranges::count(expectedIds, playerId) == 1)
                << "player " << playerId << " after step " << step;
        }
    }
}

}  // namespace
}  // namespace game
