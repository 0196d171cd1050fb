/*
 * Describes the running tuning to the data system and looks up the two steal tables. The row types
 * and the halfway settings have descriptions of their own, since the asset holds them as fields.
 * Both tables start empty, so without data each lookup gives 0.
 */
#include "game/running/types/running_constants.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/at_bat.h"

namespace game {

ENGINE_TYPE(BattingCountStealFactor) {
    ENGINE_FIELD(Count);
    ENGINE_FIELD(Factor);
}

ENGINE_TYPE(BaseOutsStealFactor) {
    ENGINE_FIELD(Base);
    ENGINE_FIELD(Factors);
}

ENGINE_TYPE(HalfWayRunnerInfo) {
    ENGINE_FIELD(TimeOfArrivalBeforeCatch);
    ENGINE_FIELD(TimeOfArrivalBeforeThrow);
    ENGINE_FIELD(MinimumSpeed);
    ENGINE_FIELD(MaxAdvance);
}

ENGINE_TYPE(RunningConstants, engine::Asset) {
    ENGINE_FIELD(_globalStealFrequencyFactor);
    ENGINE_FIELD(_battingCountStealFactor);
    ENGINE_FIELD(_baseOutsStealFactor);
    ENGINE_FIELD(_ballDistanceToSlide);
    ENGINE_FIELD(_globalBaserunningSpeedFactor);
    ENGINE_FIELD(_walkSpeed);
    ENGINE_FIELD(_batterLoadSwingDelay);
    ENGINE_FIELD(_flyBallCaughtTimePaddingValue);
    ENGINE_FIELD(_touchBaseCalcDistance);
    ENGINE_FIELD(_touchBaseActualDistance);
    ENGINE_FIELD(_minRunningSpeed);
    ENGINE_FIELD(_maxRunningSpeed);
    ENGINE_FIELD(_maxFactorAtMaxSpeed);
    ENGINE_FIELD(_maxRangeWeight);
    ENGINE_FIELD(_minFactorAtMaxSpeed);
    ENGINE_FIELD(_stealingSpeedFactor);
    ENGINE_FIELD(_hitToRFSpeedFloorToFirst);
    ENGINE_FIELD(_halfwayRunner);
    ENGINE_FIELD(_safeAtHomeCallTimeAllowed);
    ENGINE_FIELD(_safetyRandomization);
    ENGINE_FIELD(_linedriveThinkDistance);
    ENGINE_FIELD(_linedriveThinkHeight);
}

// Needs a current at-bat, which is dereferenced unchecked. Two balls and one strike give 2 * 3 + 1
// = 7, which is Two_One; the first row with that count wins.
float RunningConstants::GetBattingCountStealFactor(const BallGameModel& match) const {
    const AtBat& atBat = *match.CurrentAtBat();
    const auto count = static_cast<BattingCount>(atBat.Balls() * AtBat::kMaxStrikeCount + atBat.Strikes());
    // The game:: prefix is needed because the accessor of the same name hides the struct inside
    // this class.
    const auto row = std::ranges::find(_battingCountStealFactor, count, &game::BattingCountStealFactor::Count);
    return row != _battingCountStealFactor.end() ? row->Factor : 0.0f;
}

float RunningConstants::GetBaseOutsStealFactor(const BallGameModel& match, eBaseType baseToSteal) const {
    const auto outs = static_cast<std::size_t>(match.Outs());
    for (const auto& row : _baseOutsStealFactor) {
        // Outs index the factors, so two outs need a row of at least three. A shorter row is
        // passed over, and a later one for the same base may still answer.
        if (row.Base == baseToSteal && row.Factors.size() > outs) {
            return row.Factors[outs];
        }
    }
    return 0.0f;
}

}  // namespace game
