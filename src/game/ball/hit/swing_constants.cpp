/*
 * Registers the tuning types of swings and bunts with the engine and picks one difficulty's number
 * out of a six-value setting. Each ENGINE_TYPE block pairs a member with the name string it is
 * known by, so the string and the member pointer on a line have to be kept in step. The numbers
 * themselves are not set here.
 */
#include "game/ball/hit/swing_constants.h"

#include "engine/core/data/registry.h"
#include "framework/core/log.h"
#include "game/ball/ball_enums.h"

namespace game {

// These six members match the six cases of GetValue one to one. A further difficulty needs a
// member, a line here and a case there.
ENGINE_TYPE(BattingDifficultySettingFloat) {
    type.Field("_easy", &BattingDifficultySettingFloat::_easy);
    type.Field("_medium", &BattingDifficultySettingFloat::_medium);
    type.Field("_hard", &BattingDifficultySettingFloat::_hard);
    type.Field("_aiEasy", &BattingDifficultySettingFloat::_aiEasy);
    type.Field("_aiMedium", &BattingDifficultySettingFloat::_aiMedium);
    type.Field("_aiHard", &BattingDifficultySettingFloat::_aiHard);
}

ENGINE_TYPE(SwingDifficultySettings) {
    type.Field("_contactGracePeriodFactor", &SwingDifficultySettings::_contactGracePeriodFactor);
}

ENGINE_TYPE(SwingConstants) {
    type.Field("_staminaPenaltyBonusFactor", &SwingConstants::_staminaPenaltyBonusFactor);
    type.Field("_distanceQualityMiddlePositionRatio", &SwingConstants::_distanceQualityMiddlePositionRatio);
    type.Field("_distanceQualityToleranceRatio", &SwingConstants::_distanceQualityToleranceRatio);
    type.Field("_pinchHitterFirstAtBatPowerBonus", &SwingConstants::_pinchHitterFirstAtBatPowerBonus);
    type.Field("_deltaCorrectionAngle", &SwingConstants::_deltaCorrectionAngle);
    type.Field("_swingDifficultySettings", &SwingConstants::_swingDifficultySettings);
    type.Field("_swingWaitMinDistance", &SwingConstants::_swingWaitMinDistance);
    type.Field("_innerBoundsDistanceFromBatter", &SwingConstants::_innerBoundsDistanceFromBatter);
    type.Field("_innerBoundsDeviationFromMiddle", &SwingConstants::_innerBoundsDeviationFromMiddle);
    type.Field("_outerBoundsDistanceFromBatter", &SwingConstants::_outerBoundsDistanceFromBatter);
    type.Field("_outerBoundsDeviationFromMiddle", &SwingConstants::_outerBoundsDeviationFromMiddle);
}

ENGINE_TYPE(BuntHitProperty) {
    type.Field("_optimalValue", &BuntHitProperty::_optimalValue);
    type.Field("_contactQualityFactors", &BuntHitProperty::_contactQualityFactors);
}

// The values are bound as they are: nothing in this block checks their range or the order of the
// four BeginRatio members along the bat.
ENGINE_TYPE(BuntConstants) {
    type.Field("_speedOfTheBat", &BuntConstants::_speedOfTheBat);
    type.Field("_verticalAngle", &BuntConstants::_verticalAngle);
    type.Field("_horizontalAngleAimedLeft", &BuntConstants::_horizontalAngleAimedLeft);
    type.Field("_horizontalAngleAimedMiddle", &BuntConstants::_horizontalAngleAimedMiddle);
    type.Field("_horizontalAngleAimedRight", &BuntConstants::_horizontalAngleAimedRight);
    type.Field("_barrelInnerEdgeBeginRatio", &BuntConstants::_barrelInnerEdgeBeginRatio);
    type.Field("_barrelBeginRatio", &BuntConstants::_barrelBeginRatio);
    type.Field("_barrelOuterEdgeBeginRatio", &BuntConstants::_barrelOuterEdgeBeginRatio);
    type.Field("_tipBeginRatio", &BuntConstants::_tipBeginRatio);
}

// Returns the chosen member unscaled. The player's and the computer's levels are separate: with
// _medium at 0.8 and _aiMedium at 0.6, AiMedium gives 0.6 and never falls back on 0.8. The switch
// has no default, which lets a compiler that checks enumerations point out a difficulty without a
// case.
float BattingDifficultySettingFloat::GetValue(BattingDifficulty difficulty) const {
    switch (difficulty) {
        case BattingDifficulty::Easy:
            return _easy;
        case BattingDifficulty::Medium:
            return _medium;
        case BattingDifficulty::Hard:
            return _hard;
        case BattingDifficulty::AiEasy:
            return _aiEasy;
        case BattingDifficulty::AiMedium:
            return _aiMedium;
        case BattingDifficulty::AiHard:
            return _aiHard;
    }
    // Reached only by a value outside the six cases, such as a number cast to the enumeration. The
    // error is logged and the easy number is returned, so a caller can't tell from the result that
    // the value was invalid.
    framework::Log::Error("Invalid BattingDifficulty");
    return _easy;
}

}  // namespace game
