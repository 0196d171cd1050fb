/*
 * Supplies made-up player statistics for trying out the leaderboards, with each counter drawn from
 * the cosmetic random stream within its own bound. The routine beside the generator depends on the
 * debug flag of the global data and does not call the generator, so whoever wants statistics asks
 * for them directly.
 */
#include "game/platform/leaderboards/leaderboard_unit_test.h"

#include <utility>

#include "engine/core/random.h"
#include "game/boot/records/global_data.h"
#include "game/data/stats/player_stats.h"

namespace game {

namespace {

/// Each counter's upper bound, not included.
constexpr int kCounterBound = 100;
constexpr int kStrikeOutBound = 27;

}  // namespace

engine::Routine LeaderboardUnitTest::TestLeaderboards() {
    // The validity test has to come first, since the instance is dereferenced right after it.
    // Outside a debug run the routine finishes without waiting for a frame.
    if (!GlobalData::IsValid() || !GlobalData::Instance()->CheckConfigDebugFlag()) {
        co_return;
    }
    co_await engine::NextFrame();
}

std::shared_ptr<PlayerStats> LeaderboardUnitTest::GetRandomPlayerstats() {
    using enum eStats;
    auto stats = std::make_shared<PlayerStats>();
    // Held by reference so that the draws advance the shared stream; a copy would give the same
    // numbers again on the next call.
    engine::RandomStream& random = engine::CosmeticRandom();
    // One entry has to spell out std::pair to give the list its element type; the bare braces are
    // then converted to it.
    for (const auto& [stat, bound] : {std::pair{AtBats, kCounterBound},
                                      {AtBatsAgainst, kCounterBound},
                                      {BatterGames, kCounterBound},
                                      {CaughtStealing, kCounterBound},
                                      {Doubles, kCounterBound},
                                      {GamesStarted, kCounterBound},
                                      {HitByPitch, kCounterBound},
                                      {Hits, kCounterBound},
                                      {HitsAgainst, kCounterBound},
                                      {HomeRuns, kCounterBound},
                                      {HomeRunsAgainst, kCounterBound},
                                      {Losses, 2},
                                      {OutsRecorded, kCounterBound},
                                      {PitcherGames, kCounterBound},
                                      {Runs, kCounterBound},
                                      {RunsAgainst, kCounterBound},
                                      {SacFly, kCounterBound},
                                      {Saves, kCounterBound},
                                      {StolenBases, kCounterBound},
                                      {StrikeOuts, kStrikeOutBound},
                                      {StrikeOutsThrown, kCounterBound},
                                      {Triples, kCounterBound},
                                      {Walks, kCounterBound},
                                      {WalksAgainst, kCounterBound},
                                      {Wins, 2}}) {
        // The bound is left out, so a bound of 2 can only give 1. Each counter is drawn by itself,
        // so the figures need not agree: Hits may be 90 where AtBats is 5.
        stats->SetPlayerStat(stat, eStatUpdateMode::eNormal, random.Range(1, bound));
    }
    return stats;
}

void LeaderboardUnitTest::TestInitialVsPushed(const LeaderboardData* /*initialData*/, const PlayerStats& /*player*/,
                                              const LeaderboardData* /*postPushData*/) {}

}  // namespace game
