/*
 * Decides the outcome of an at-bat by three weighted random steps: batter or pitcher wins the
 * check, the winner's table gives a quality, and that quality's row gives the hit result.
 * PrepareForGame copies the tables from the tuning and must run before the first check of a game.
 * Modifiers kept with each winner are added to the weights in both draws.
 */
#include "game/season/simulation/sim_engine_hit_table.h"

#include <numeric>

#include "engine/core/random.h"
#include "game/season/simulation/sim_engine_logging.h"

namespace game {

// Replaces both winners whole, so modifiers left from the last game are gone. The results go in as
// Poor, Ok, Good, the order in which the quality later indexes them.
void SimEngineHitTable::PrepareForGame(const SimDataContext& data) {
    _logHitResultMinimal = data.DisplaySimHitResultMinimal;
    _logHitResultData = data.DisplaySimHitResultInfo;
    _batterWinner = {.runners = {data.BatterWithRunnersWeights,
                                 {data.BatterWithRunnersPoorResults, data.BatterWithRunnersOkResults,
                                  data.BatterWithRunnersGoodResults}},
                     .noRunners = {data.BatterNoRunnersWeights,
                                   {data.BatterNoRunnersPoorResults, data.BatterNoRunnersOkResults,
                                    data.BatterNoRunnersGoodResults}},
                     .modifiers = {}};
    _pitcherWinner = {.runners = {data.PitcherWithRunnersWeights,
                                  {data.PitcherWithRunnersPoorResults, data.PitcherWithRunnersOkResults,
                                   data.PitcherWithRunnersGoodResults}},
                      .noRunners = {data.PitcherNoRunnersWeights,
                                    {data.PitcherNoRunnersPoorResults, data.PitcherNoRunnersOkResults,
                                     data.PitcherNoRunnersGoodResults}},
                      .modifiers = {}};
    _batterWonLastCheck = false;
}

// Walks the list, taking each weight off the roll until it reaches zero or less. With weights 50,
// 30, 20 and modifiers 0, 0, 10, a roll of 85 out of 110 falls to 35, then 5, then -25, so index 2
// is returned.
template <class Member, class Weights>
Member SimEngineHitTable::Draw(std::string_view what, const Weights& weights, const Weights& modifiers) {
    const int weightsTotal = std::reduce(weights.begin(), weights.end());
    const int modifiersTotal = std::reduce(modifiers.begin(), modifiers.end());
    int roll = engine::PlayRandom().Range(1, weightsTotal + modifiersTotal);
    _logging.PrintIf(_logHitResultData,
                     " {0} random between 1 and {1} (WeightsTotal: {2} - ModifiersTotal: {3}) - {4} rolled", what,
                     weightsTotal + modifiersTotal, weightsTotal, modifiersTotal, roll);

    for (std::size_t i = 0; i < weights.size(); ++i) {
        // A modifier that outweighs its entry makes it count as zero, so it cannot add to the
        // roll.
        const int weight = std::max(weights[i] + modifiers[i], 0);
        _logging.PrintIf(_logHitResultData, " {0} Total: {1} (weight: {2} modifier: {3})", static_cast<Member>(i),
                         weight, weights[i], modifiers[i]);
        roll -= weight;
        if (roll <= 0) {
            return static_cast<Member>(i);
        }
    }
    // Means that no entry was reached. GetHitResult replaces it for a quality but returns it
    // unchanged for a result.
    return static_cast<Member>(-1);
}

HitResultType SimEngineHitTable::GetHitResult(int batterStat, int pitcherStat, bool runnersOnBase) {
    const bool logOutcome = _logHitResultData || _logHitResultMinimal;
    const int roll = engine::PlayRandom().Range(1, batterStat + pitcherStat);
    // A tie goes to the batter: with stats of 60 and 40 he wins on rolls 1 to 60.
    _batterWonLastCheck = batterStat >= roll;
    _logging.PrintIf(logOutcome, "Hit table randNum: {0} Winner: {1} Runners? {2}", roll,
                     _batterWonLastCheck ? HitCheckWinner::Batter : HitCheckWinner::Pitcher, runnersOnBase);

    const HitTableWinner& winner = Winner(_batterWonLastCheck);
    const HitTableBaseStats& table = runnersOnBase ? winner.runners : winner.noRunners;
    auto quality = Draw<HitQualityTypes>("Quality", table.qualities, winner.modifiers.qualities);
    // Also keeps the row index below from being negative.
    if (quality < HitQualityTypes::Poor) {
        quality = HitQualityTypes::Poor;
        _logging.PrintIf(_logHitResultData, " Failed to determine sim hit quality! Defaulting to {0}", quality);
    }
    _logging.PrintIf(_logHitResultData, " Quality result is {0}", quality);

    const int row = engine::ToInt(quality);
    const auto result = Draw<HitResultType>("Result", table.results[row], winner.modifiers.results[row]);
    _logging.PrintIf(logOutcome, " Selected hit result is: {0}", result);
    return result;
}

}  // namespace game
