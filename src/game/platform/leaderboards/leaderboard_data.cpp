/*
 * Makes a starting row whose earned-run average ranks behind any real one, and writes a row's
 * match figures to the log as a single line.
 */
#include "game/platform/leaderboards/leaderboard_data.h"

#include <fmt/format.h>
#include <limits>

#include "framework/core/log.h"

namespace game {

LeaderboardData LeaderboardData::GetDefault() {
    // A lower ERA is better, so the field's usual 0.0 would pass for a perfect pitcher. All other
    // fields keep their defaults, which leaves Rank at 0, no place.
    return {.ERA = std::numeric_limits<std::int32_t>::max()};
}

void LeaderboardData::Print() const {
    // The finished text goes in as an argument, so braces in a GamerTag are not taken for
    // placeholders.
    framework::Log::Info(
        "{0}",
        fmt::format("Rank: {}, Wins: {}, Losses: {}, Win Percentage: {}, Win Streak: {}, Runs: {}, Hits: {}, "
                    "Doubles: {}, Triples: {}, HomeRuns: {}, Walks: {}, StolenBases: {}, Caught Stealing: {}, "
                    "AtBats: {}, Hit Against: {}, Walk Against: {}, Hits by Pitch: {}, Sac Fly: {}, "
                    "Strikeouts: {}, Outs: {}, AVG: {}, Slugging Per: {}, Earned Runs: {}, Innings Pitched: {}, "
                    "ERA: {}, WHIP: {}, SkillRating: {}, GamerTag: {}",
                    Rank, Wins, Losses, WinPer, WinStreak, Runs, Hits, Doubles, Triples, HomeRuns, Walks, StolenBases,
                    CaughtStealing, AtBats, HitsAgainst, WalksAgainst, HitsByPitch, SacFly, Strikeouts, Outs, AVG,
                    SluggingPer, EarnedRuns, InningsPitched, ERA, Whip, SkillRating, GamerTag));
}

}  // namespace game
