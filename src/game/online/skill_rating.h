#pragma once

namespace game {

/// The rating by which ranked opponents are matched.
struct SkillRatingCalculator {
    static constexpr int kInitialSR = 1000;
    static constexpr int kMinSR = 100;
    static constexpr int kMaxSR = 100'000'000;
    static constexpr int K = 24;
    static constexpr int kMatchmakingSteps = 50;

    /// `ar` is 1 for a win and 0 for a loss. A player's rating of 0 stands for a newcomer's.
    static int ComputeSR(float ar, int playerSR, int opponentSR, int winnerScore, int loserScore);
};

/// A rating that also counts the home advantage and the margin.
struct Ranking {
    static double GetHomeTeamWinChance(int homeTeamSkillRating, int awayTeamSkillRating);
    static void UpdateSkillRatings(int& home, int& away, int homeTeamRuns, int awayTeamRuns, int kRating);
};

}  // namespace game
