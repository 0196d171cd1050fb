/*
 * Couples a player's shared statistics record with the rank, names and other details of his row,
 * and declares the two column sets by which its text is asked for.
 */
#pragma once

#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats.h"

namespace game {

ENGINE_ENUM(eBattingStat, GamesPlayed, AtBats, Runs, Hits, Doubles, Triples, HomeRuns, RunsBattedIn, BasesOnBalls,
            StrikeOuts, StolenBases, CaughtStealing, BattingAverage, OnBasePercentage, OnBasePlusSlugging);

// Several names also stand in `eBattingStat`, but there they select the batter's counters, here
// what the pitcher did or allowed.
ENGINE_ENUM(ePitchingStat, GamesPlayed, GamesStarted, Wins, Losses, Saves, InningsPitched, StrikeOuts, BasesOnBalls,
            EarnedRunAverage, WHIP, Hits, HomeRuns, Runs, EarnedRuns, BattingAverageAgainst);

/// One row of a statistics screen.
struct PlayerStatData {
    using eBattingStat = game::eBattingStat;
    using ePitchingStat = game::ePitchingStat;

    std::string GetBattingStats(eBattingStat column) const;
    std::string GetPitchingStats(ePitchingStat column) const;
    std::string ToString() const;

    // Must be set before a column is asked for; `ToString` alone does without it.
    std::shared_ptr<PlayerStats> StatsObj;
    std::shared_ptr<PlayerData> PlayerDataObj;
    int RankNumber = 0;
    eZarvoTeamPosition Position{};
    std::string PlayerFirstName;
    std::string PlayerLastName;
    eTeam PlayerTeam{};
    // Makes the `BattingAverageAgainst` column show `BAA` instead of the average worked out from
    // the record.
    bool useBAAStat = false;
    std::string BAA;
    int PitcherRotation = -1;
    bool ShowPForPitcher = false;
};

}  // namespace game
