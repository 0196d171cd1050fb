#pragma once

#include <cstdint>
#include <string>

#include "engine/core/data/enum.h"

namespace game {

/// One player's place on one board, with all that the screens show of him. It is never saved.
struct LeaderboardData {
    /// The values are those of the service.
    ENGINE_NESTED_ENUM(eBoardId, Wins, WinPer, DerbyHomeRuns, DerbyTotalHRDistance, WinStreak, Runs, Hits, Doubles,
                       Triples, HomeRuns, Walks, StolenBases, CaughtStealing, BattingAvg, SluggingPer, Era, Strikeouts,
                       Whip, DerbyWins, Count);

    /// With the worst earned-run average there can be.
    static LeaderboardData GetDefault();
    void Print() const;

    /// 1 is the top, and 0 no place at all.
    std::uint32_t Rank = 0;
    /// An `eTeam`, or -1.
    std::int64_t FavTeam = 0;
    std::string GamerTag;
    std::int64_t Wins = 0;
    std::int64_t Losses = 0;
    double WinPer = 0.0;
    std::int64_t WinStreak = 0;
    std::int64_t Runs = 0;
    std::int64_t Hits = 0;
    std::int64_t Doubles = 0;
    std::int64_t Triples = 0;
    std::int64_t HomeRuns = 0;
    std::int64_t Walks = 0;
    std::int64_t StolenBases = 0;
    std::int64_t CaughtStealing = 0;
    std::int64_t AtBats = 0;
    std::int64_t HitsAgainst = 0;
    std::int64_t WalksAgainst = 0;
    std::int64_t HitsByPitch = 0;
    std::int64_t SacFly = 0;
    std::int64_t Strikeouts = 0;
    std::int64_t Outs = 0;
    double AVG = 0.0;
    double SluggingPer = 0.0;
    std::int64_t EarnedRuns = 0;
    double InningsPitched = 0.0;
    double ERA = 0.0;
    double Whip = 0.0;
    int DerbyHomeRuns = 0;
    int DerbyWins = 0;
    float DerbyTotalHRDistance = 0.0f;
    std::int64_t SkillRating = 0;
};

}  // namespace game
