/*
 * Registers the tuning values for base running and looks up two of the factors for stealing. Both
 * lookups take the present situation from BallGameModel, search a table held in the asset and fall
 * back to 0 when no row fits. A match must therefore be under way when they are called.
 */
#include "game/running/running_constants.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/at_bat.h"

namespace game {

ENGINE_TYPE(BattingCountStealFactor) {
    type.Field("Count", &BattingCountStealFactor::Count);
    type.Field("Factor", &BattingCountStealFactor::Factor);
}

ENGINE_TYPE(BaseOutsStealFactor) {
    type.Field("Base", &BaseOutsStealFactor::Base);
    type.Field("Factors", &BaseOutsStealFactor::Factors);
}

ENGINE_TYPE(HalfWayRunnerInfo) {
    type.Field("TimeOfArrivalBeforeCatch", &HalfWayRunnerInfo::TimeOfArrivalBeforeCatch);
    type.Field("TimeOfArrivalBeforeThrow", &HalfWayRunnerInfo::TimeOfArrivalBeforeThrow);
    type.Field("MinimumSpeed", &HalfWayRunnerInfo::MinimumSpeed);
    type.Field("MaxAdvance", &HalfWayRunnerInfo::MaxAdvance);
}

// Each string is the name the registry is given for the member beside it. A new tuning value needs
// its own line here, and a member can be renamed in code as long as its string stays the same.
ENGINE_TYPE(RunningConstants, engine::Asset) {
    type.Field("_globalStealFrequencyFactor", &RunningConstants::_globalStealFrequencyFactor);
    type.Field("_battingCountStealFactor", &RunningConstants::_battingCountStealFactor);
    type.Field("_baseOutsStealFactor", &RunningConstants::_baseOutsStealFactor);
    type.Field("_ballDistanceToSlide", &RunningConstants::_ballDistanceToSlide);
    type.Field("_globalBaserunningSpeedFactor", &RunningConstants::_globalBaserunningSpeedFactor);
    type.Field("_walkSpeed", &RunningConstants::_walkSpeed);
    type.Field("_batterLoadSwingDelay", &RunningConstants::_batterLoadSwingDelay);
    type.Field("_flyBallCaughtTimePaddingValue", &RunningConstants::_flyBallCaughtTimePaddingValue);
    type.Field("_touchBaseCalcDistance", &RunningConstants::_touchBaseCalcDistance);
    type.Field("_touchBaseActualDistance", &RunningConstants::_touchBaseActualDistance);
    type.Field("_minRunningSpeed", &RunningConstants::_minRunningSpeed);
    type.Field("_maxRunningSpeed", &RunningConstants::_maxRunningSpeed);
    type.Field("_maxFactorAtMaxSpeed", &RunningConstants::_maxFactorAtMaxSpeed);
    type.Field("_maxRangeWeight", &RunningConstants::_maxRangeWeight);
    type.Field("_minFactorAtMaxSpeed", &RunningConstants::_minFactorAtMaxSpeed);
    type.Field("_stealingSpeedFactor", &RunningConstants::_stealingSpeedFactor);
    type.Field("_hitToRFSpeedFloorToFirst", &RunningConstants::_hitToRFSpeedFloorToFirst);
    type.Field("_halfwayRunner", &RunningConstants::_halfwayRunner);
    type.Field("_safeAtHomeCallTimeAllowed", &RunningConstants::_safeAtHomeCallTimeAllowed);
    type.Field("_safetyRandomization", &RunningConstants::_safetyRandomization);
    type.Field("_linedriveThinkDistance", &RunningConstants::_linedriveThinkDistance);
    type.Field("_linedriveThinkHeight", &RunningConstants::_linedriveThinkHeight);
}

// Needs a current at-bat, since the pointer is followed without a test.
float RunningConstants::GetBattingCountStealFactor() const {
    const AtBat& atBat = *BallGameModel::Instance()->CurrentAtBat();
    // Packs balls and strikes into one number, which stays unique while strikes are below
    // kMaxStrikeCount. If that constant were 3, two balls and one strike would give 2 * 3 + 1 = 7.
    // The BattingCount values must keep this same order.
    const auto count = static_cast<BattingCount>(atBat.Balls() * AtBat::kMaxStrikeCount + atBat.Strikes());
    // The first row with this count wins, so a later duplicate has no effect.
    const auto row = std::ranges::find(_battingCountStealFactor, count, &game::BattingCountStealFactor::Count);
    return row != _battingCountStealFactor.end() ? row->Factor : 0.0f;
}

float RunningConstants::GetBaseOutsStealFactor(eBaseType baseToSteal) const {
    const auto outs = static_cast<std::size_t>(BallGameModel::Instance()->Outs());
    for (const auto& row : _baseOutsStealFactor) {
        // A row too short for the present outs is passed over and the search goes on. With 2 outs,
        // a row of two factors is skipped, while a row of three gives Factors[2].
        if (row.Base == baseToSteal && row.Factors.size() > outs) {
            return row.Factors[outs];
        }
    }
    return 0.0f;
}

}  // namespace game
