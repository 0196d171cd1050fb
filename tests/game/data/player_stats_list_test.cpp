#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/data/stats/player_stats.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/stats/team_player_stats.h"

namespace game {
namespace {

constexpr float kMost = 100.0f;

std::shared_ptr<PlayerStats> Pitcher(int id, float stamina) {
    auto record = std::make_shared<PlayerStats>();
    record->InitRecord(id, kMost);
    record->SetSavedStamina(stamina);
    return record;
}

/// Who a pass of the daily rest looks at; each is given ten points of stamina.
std::set<int> RestOnce(PlayerStatsList& list) {
    std::set<int> rested;
    list.RestTired([&rested](PlayerStats& record) {
        rested.insert(record.Id());
        if (!record.IsRested()) {
            record.SetSavedStamina(std::min(record.SavedStamina() + 10.0f, record.MaxStamina()));
        }
    });
    return rested;
}

TEST(DailyRest, LooksAtEveryRecordOnceAndThenAtThoseWhoCameShortOfTheirMostHoweverTheyDid) {
    PlayerStatsList list;
    for (int id = 1; id <= 6; ++id) {
        list.AddPlayer(Pitcher(id, kMost));
    }
    list.AddPlayer(Pitcher(-101, 95.0f));  // Tired as he came in.
    EXPECT_EQ(RestOnce(list).size(), 7u) << "records from elsewhere are all looked at";
    EXPECT_EQ(list.GetPlayerStatsRecord(-101)->SavedStamina(), kMost);
    EXPECT_TRUE(RestOnce(list).empty()) << "everybody is rested";

    // A game's figures, a direct write to the record that the league hands out, and a game record that is not the
    // list's, whose player is rested in the list.
    TeamPlayerStats game(3);
    game.AddPlayer(Pitcher(2, 60.0f));
    list.UpdatePlayerStats(game, eStatUpdateMode::eSimulated);
    list.GetPlayerStatsRecord(4)->SetSavedStamina(85.0f);
    const auto elsewhere = Pitcher(5, 10.0f);
    EXPECT_EQ(RestOnce(list), (std::set<int>{2, 4, 5}));
    EXPECT_EQ(list.GetPlayerStatsRecord(2)->SavedStamina(), 70.0f);
    EXPECT_EQ(list.GetPlayerStatsRecord(4)->SavedStamina(), 95.0f);
    EXPECT_EQ(list.GetPlayerStatsRecord(5)->SavedStamina(), kMost);

    // Each is looked at until he is rested; a player rested since he was noted, or gone from the list, drops out.
    list.RemovePlayer(4);
    EXPECT_EQ(RestOnce(list), (std::set<int>{2}));
    EXPECT_EQ(RestOnce(list).size(), 1u);
    EXPECT_EQ(RestOnce(list).size(), 1u);
    EXPECT_EQ(list.GetPlayerStatsRecord(2)->SavedStamina(), kMost);
    EXPECT_TRUE(RestOnce(list).empty());

    // A higher most stamina leaves him short of it too.
    list.GetPlayerStatsRecord(3)->SetMaxStamina(120.0f);
    EXPECT_EQ(RestOnce(list), (std::set<int>{3}));
}

TEST(DailyRest, LooksAtEveryRecordAgainWhenMorePlayersCameShortThanAreKeptInTheMeantime) {
    PlayerStatsList list;
    list.AddPlayer(Pitcher(1, kMost));
    list.AddPlayer(Pitcher(2, kMost));
    (void)RestOnce(list);
    list.GetPlayerStatsRecord(1)->SetSavedStamina(50.0f);
    // Tens of thousands of game records come short of their most, and the note of player 1 is let go.
    auto record = Pitcher(7, kMost);
    for (int game = 0; game < 40000; ++game) {
        record->SetSavedStamina(kMost);
        record->SetSavedStamina(50.0f);
    }
    EXPECT_EQ(RestOnce(list), (std::set<int>{1, 2}));
    EXPECT_EQ(list.GetPlayerStatsRecord(1)->SavedStamina(), 60.0f);
}

}  // namespace
}  // namespace game
