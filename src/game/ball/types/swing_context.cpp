/*
 * Registers the tunable swing values with the engine and turns a dice roll into a swing timing.
 * The roll is tried against the early band, then the middle one, and falls through to the late
 * one. The chosen band's borders and end values then go through the linear conversion. The caller
 * supplies the roll, so nothing here is random.
 */
#include "game/ball/types/swing_context.h"

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"

namespace game {

ENGINE_TYPE(SwingContext, engine::Asset) {
    ENGINE_FIELD(_swingAnimStartDelay);
    ENGINE_FIELD(_swingAnimEndDelay);
    ENGINE_FIELD(_swingConverageAngle);
    ENGINE_FIELD(_minimumDiceRoll);
    ENGINE_FIELD(_maximumDiceRoll);
    ENGINE_FIELD(_minEarlyBandValue);
    ENGINE_FIELD(_maxEarlyBandValue);
    ENGINE_FIELD(_minMiddleBandValue);
    ENGINE_FIELD(_maxMiddleBandValue);
    ENGINE_FIELD(_minLateBandValue);
    ENGINE_FIELD(_maxLateBandValue);
    ENGINE_FIELD(_targetRandomValue);
    ENGINE_FIELD(_swingMovementDelay);
    ENGINE_FIELD(_launchCorrectionAngle);
    ENGINE_FIELD(_disableAiModifications);
    ENGINE_FIELD(_centerPowerPercentage);
    ENGINE_FIELD(_oppositePowerPercentage);
    ENGINE_FIELD(_centerHitAngleThreshold);
}

float SwingContext::ComputeLinearConversion(float yMin, float yMax, float xMin, float xMax, float xCurrent) {
    if (xCurrent <= xMin) {
        return xMin;
    }
    if (xCurrent >= xMax) {
        return yMax;
    }
    return engine::Lerp(yMin, yMax, engine::InverseLerp(xMin, xMax, xCurrent));
}

// The two x values must differ, since their difference is the divisor. From (0, 20) to (100, 100)
// the slope is 80 / 100 = 0.8.
float SwingContext::GetSlope(float yMin, float yMax, float xMin, float xMax) {
    return (yMax - yMin) / (xMax - xMin);
}

// With a slope of 0.8 through (100, 100) this gives 100 - 80 = 20.
float SwingContext::GetYIntercept(float y, float x, float slope) {
    return y - slope * x;
}

float SwingContext::GetTimingFromBandSize(int randRoll, float contactAttribute) const {
    // The fraction goes first, then the integer division drops an odd remainder: 45.9 becomes 45,
    // then 22. Around a target of 100 the borders are 78 and 122, the same as for an attribute of
    // 44.
    const int halfWidth = engine::TruncateToInt(contactAttribute) / 2;
    const int middleStart = _targetRandomValue - halfWidth;
    const int middleEnd = _targetRandomValue + halfWidth;
    const auto isInRun = [randRoll](int start, int count) { return randRoll >= start && randRoll < start + count; };
    const auto map = [randRoll](float yMin, float yMax, int xMin, int xMax) {
        return ComputeLinearConversion(yMin, yMax, static_cast<float>(xMin), static_cast<float>(xMax),
                                       static_cast<float>(randRoll));
    };

    if (isInRun(_minimumDiceRoll, middleStart)) {
        return map(_minEarlyBandValue, _maxEarlyBandValue, _minimumDiceRoll, middleStart);
    }
    if (isInRun(middleStart, middleEnd)) {
        return map(_minMiddleBandValue, _maxMiddleBandValue, middleStart, middleEnd);
    }
    // Whatever the two tests above turn down ends here without a test of its own.
    return map(_minLateBandValue, _maxLateBandValue, middleEnd, _maximumDiceRoll);
}

}  // namespace game
