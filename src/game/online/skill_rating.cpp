/*
 * Computes ratings in the Elo manner: a rating moves by the gap between the result and the chance
 * that the lead gave beforehand.
 */
#include "game/online/skill_rating.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// A lead of this many points makes a win ten times as likely as a loss.
constexpr double kRatingScale = 400.0;
constexpr int kHomeRatingEdge = 25;

double ChanceWithLead(int lead) {
    // A lead of 0 gives 0.5, 400 gives about 0.91 and -400 about 0.09.
    return 1.0 / (1.0 + std::pow(10.0, -lead / kRatingScale));
}

int RoundRating(double rating) {
    return static_cast<int>(std::nearbyint(rating));
}

}  // namespace

int SkillRatingCalculator::ComputeSR(float ar, int playerSR, int opponentSR, int /*winnerScore*/, int /*loserScore*/) {
    const int rating = playerSR == 0 ? kInitialSR : playerSR;
    // A newcomer who beats an opponent rated 1000 gets 1000 + 24 * (1 - 0.5) = 1012.
    return std::max(kMinSR, RoundRating(rating + K * (ar - ChanceWithLead(rating - opponentSR))));
}

double Ranking::GetHomeTeamWinChance(int homeTeamSkillRating, int awayTeamSkillRating) {
    return ChanceWithLead(homeTeamSkillRating + kHomeRatingEdge - awayTeamSkillRating);
}

void Ranking::UpdateSkillRatings(int& home, int& away, int homeTeamRuns, int awayTeamRuns, int kRating) {
    // A margin of 8 runs doubles kRating and a margin of 1 leaves it as it is; equal scores give
    // 0, so neither rating moves.
    const double factor = kRating * std::cbrt(std::abs(homeTeamRuns - awayTeamRuns));
    const double homeGain = ((homeTeamRuns > awayTeamRuns ? 1.0 : 0.0) - GetHomeTeamWinChance(home, away)) * factor;
    home = RoundRating(home + homeGain);
    away = RoundRating(away - homeGain);
}

}  // namespace game
