/*
 * Describes the swing and bunt tuning to the engine's type registry and picks the value that
 * belongs to a batting difficulty. The records nest: the swing constants hold the difficulty
 * settings, which hold one float per difficulty and read it through GetValue.
 */
#include "game/ball/types/swing_constants.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "framework/core/log.h"
#include "game/ball/types/ball_enums.h"

namespace game {

ENGINE_TYPE(BattingDifficultySettingFloat) {
    ENGINE_FIELD(_easy);
    ENGINE_FIELD(_medium);
    ENGINE_FIELD(_hard);
    ENGINE_FIELD(_aiEasy);
    ENGINE_FIELD(_aiMedium);
    ENGINE_FIELD(_aiHard);
}

ENGINE_TYPE(SwingDifficultySettings) {
    ENGINE_FIELD(_contactGracePeriodFactor);
}

ENGINE_TYPE(SwingConstants) {
    ENGINE_FIELD(_staminaPenaltyBonusFactor);
    ENGINE_FIELD(_distanceQualityMiddlePositionRatio);
    ENGINE_FIELD(_distanceQualityToleranceRatio);
    ENGINE_FIELD(_pinchHitterFirstAtBatPowerBonus);
    ENGINE_FIELD(_deltaCorrectionAngle);
    ENGINE_FIELD(_swingDifficultySettings);
    ENGINE_FIELD(_swingWaitMinDistance);
    ENGINE_FIELD(_innerBoundsDistanceFromBatter);
    ENGINE_FIELD(_innerBoundsDeviationFromMiddle);
    ENGINE_FIELD(_outerBoundsDistanceFromBatter);
    ENGINE_FIELD(_outerBoundsDeviationFromMiddle);
}

// The mean and the three deviations, one for each hit quality, of a single drawn bunt value.
ENGINE_TYPE(BuntHitProperty) {
    ENGINE_FIELD(_optimalValue);
    ENGINE_FIELD(_contactQualityFactors);
}

ENGINE_TYPE(BuntConstants) {
    ENGINE_FIELD(_speedOfTheBat);
    ENGINE_FIELD(_verticalAngle);
    ENGINE_FIELD(_horizontalAngleAimedLeft);
    ENGINE_FIELD(_horizontalAngleAimedMiddle);
    ENGINE_FIELD(_horizontalAngleAimedRight);
    ENGINE_FIELD(_barrelInnerEdgeBeginRatio);
    ENGINE_FIELD(_barrelBeginRatio);
    ENGINE_FIELD(_barrelOuterEdgeBeginRatio);
    ENGINE_FIELD(_tipBeginRatio);
}

// Each difficulty has its own field and none falls back on another: if only _easy is set, to 0.05,
// AiEasy still yields 0.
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
    // Reached only by a value that matches no case, such as a bad cast; it is logged and the easy
    // value is used, so the caller still gets a number.
    framework::Log::Error("Invalid BattingDifficulty");
    return _easy;
}

}  // namespace game
