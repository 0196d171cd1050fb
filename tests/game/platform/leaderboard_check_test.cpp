/*
 * Draws many random stat records and checks that the filled counters stay within their ranges and
 * that two others read zero.
 */
#include "game/platform/leaderboards/leaderboard_unit_test.h"

#include <gtest/gtest.h>

#include "game/data/stats/player_stats.h"

namespace game {
namespace {

TEST(LeaderboardCheck, EveryRandomRecordHasOneWinOneLossAndAtMost26StrikeOuts) {
    using enum eStats;
    // The values are random, so a single record proves little; 200 draws make it likely that a
    // bound which is off by one shows up.
    for (int record = 0; record < 200; ++record) {
        const auto stats = LeaderboardUnitTest::GetRandomPlayerstats();
        EXPECT_EQ(stats->GetStat(Wins, eStatUpdateMode::eNormal), 1);
        EXPECT_EQ(stats->GetStat(Losses, eStatUpdateMode::eNormal), 1);
        EXPECT_GE(stats->GetStat(StrikeOuts, eStatUpdateMode::eNormal), 1);
        EXPECT_LE(stats->GetStat(StrikeOuts, eStatUpdateMode::eNormal), 26);
        for (const eStats counter : {AtBats, Hits, Walks, OutsRecorded}) {
            EXPECT_GE(stats->GetStat(counter, eStatUpdateMode::eNormal), 1);
            EXPECT_LE(stats->GetStat(counter, eStatUpdateMode::eNormal), 99);
        }
        EXPECT_EQ(stats->GetStat(RunsBattedIn, eStatUpdateMode::eNormal), 0);
        EXPECT_EQ(stats->GetStat(DerbyHomeRuns, eStatUpdateMode::eNormal), 0);
    }
}

}  // namespace
}  // namespace game
