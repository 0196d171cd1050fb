/*
 * Puts a number on one side of a trade and compares two such numbers. Each player's overall rating
 * goes through a polynomial, and the results are added up from the best player down with falling
 * weights. The verdict itself is left to PassesTradeTest, which gets this component's thresholds.
 */
#include "game/season/franchise/trade_ranking_calculator.h"

#include <algorithm>
#include <set>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/stats/player_stats.h"
#include "game/season/franchise/trade_rule.h"

namespace game {

ENGINE_TYPE(TradeRankingConstants, engine::Asset) {
    ENGINE_FIELD(_falloffWeight);
    ENGINE_FIELD(_curveCoefficient0);
    ENGINE_FIELD(_curveCoefficient1);
    ENGINE_FIELD(_curveCoefficient2);
    ENGINE_FIELD(_curveCoefficient3);
    ENGINE_FIELD(_curveCoefficient4);
}

ENGINE_TYPE(TradeRankingCalculator, engine::Component) {
    ENGINE_FIELD(_rankingConstants);
    ENGINE_FIELD(_relaxedTradeThreshhold);
    ENGINE_FIELD(_strictTradeThreshhold);
}

// Evaluates the polynomial by Horner's scheme, so the coefficients must run from the highest power
// to the constant. A rating of 70 gives about 0.97, one of 40 about 0.02.
float TradeRankingConstants::ValueOf(float rating) const {
    float value = 0.0f;
    for (const float coefficient :
         {_curveCoefficient4, _curveCoefficient3, _curveCoefficient2, _curveCoefficient1, _curveCoefficient0}) {
        value = value * rating + coefficient;
    }
    return value;
}

float TradeRankingCalculator::GetTradeRanking(std::span<const std::shared_ptr<PlayerData>> playersData,
                                              std::span<const std::shared_ptr<PlayerStats>> playersStats) const {
    std::vector<float> ratings;
    // A player named twice on a side is worth no more than once.
    std::set<int> counted;
    for (const auto& player : playersData) {
        // The record is checked first, so only players who count enter the set. Entries of the
        // statistics may be null, players may not.
        if (std::ranges::any_of(playersStats,
                                [&](const auto& stats) { return stats && stats->Id() == player->Id(); }) &&
            counted.insert(player->Id()).second) {
            ratings.push_back(PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall, *player));
        }
    }
    // The weight depends on the place in the list, so the best must come first.
    std::ranges::sort(ratings, std::greater());

    // Without its asset the calculator weighs by the class's own curve.
    static const TradeRankingConstants kDefaultConstants;
    const TradeRankingConstants& constants = _rankingConstants ? *_rankingConstants : kDefaultConstants;
    float sum = 0.0f;
    float weight = 1.0f;
    // With the default falloff, three players worth 1 each give 1 + 0.8 + 0.64 = 2.44. An empty
    // side gives 0.
    for (const float rating : ratings) {
        sum += weight * constants.ValueOf(rating);
        weight *= constants.FalloffWeight();
    }
    return sum;
}

bool TradeRankingCalculator::AcceptsTrade(eTradesSetting setting, float offeredRanking, float requestedRanking) const {
    return PassesTradeTest(setting, offeredRanking, requestedRanking, _relaxedTradeThreshhold, _strictTradeThreshhold);
}

}  // namespace game
