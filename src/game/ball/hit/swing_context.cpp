/*
 * Turns a dice roll and a batter's contact attribute into a swing timing. The attribute sets the
 * width of a middle band around _targetRandomValue, with an early band before it and a late band
 * after it. The chosen band then maps the roll linearly onto its own range of values, taken from
 * the asset's fields.
 */
#include "game/ball/hit/swing_context.h"

#include "engine/assets/asset.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"

namespace game {

// Each string repeats its member's spelling, `_swingConverageAngle` included, so a rename has to
// change both together.
ENGINE_TYPE(SwingContext, engine::Asset) {
    type.Field("_swingAnimStartDelay", &SwingContext::_swingAnimStartDelay);
    type.Field("_swingAnimEndDelay", &SwingContext::_swingAnimEndDelay);
    type.Field("_swingConverageAngle", &SwingContext::_swingConverageAngle);
    type.Field("_minimumDiceRoll", &SwingContext::_minimumDiceRoll);
    type.Field("_maximumDiceRoll", &SwingContext::_maximumDiceRoll);
    type.Field("_minEarlyBandValue", &SwingContext::_minEarlyBandValue);
    type.Field("_maxEarlyBandValue", &SwingContext::_maxEarlyBandValue);
    type.Field("_minMiddleBandValue", &SwingContext::_minMiddleBandValue);
    type.Field("_maxMiddleBandValue", &SwingContext::_maxMiddleBandValue);
    type.Field("_minLateBandValue", &SwingContext::_minLateBandValue);
    type.Field("_maxLateBandValue", &SwingContext::_maxLateBandValue);
    type.Field("_targetRandomValue", &SwingContext::_targetRandomValue);
    type.Field("_swingMovementDelay", &SwingContext::_swingMovementDelay);
    type.Field("_launchCorrectionAngle", &SwingContext::_launchCorrectionAngle);
    type.Field("_disableAiModifications", &SwingContext::_disableAiModifications);
    type.Field("_centerPowerPercentage", &SwingContext::_centerPowerPercentage);
    type.Field("_oppositePowerPercentage", &SwingContext::_oppositePowerPercentage);
    type.Field("_centerHitAngleThreshold", &SwingContext::_centerHitAngleThreshold);
}

float SwingContext::ComputeLinearConversion(float yMin, float yMax, float xMin, float xMax, float xCurrent) {
    if (xCurrent <= xMin) {
        return xMin;
    }
    if (xCurrent >= xMax) {
        return yMax;
    }
    // Here xCurrent lies strictly between xMin and xMax, so the span that InverseLerp divides by
    // can't be zero. For example, 25 between 20 and 40 is a quarter of the way, which turns a
    // range of 10 to 30 into 15.
    return engine::Lerp(yMin, yMax, engine::InverseLerp(xMin, xMax, xCurrent));
}

float SwingContext::GetTimingFromBandSize(int randRoll, float contactAttribute) const {
    // The attribute loses its fraction first and is then halved as an integer: 45.9 becomes 45,
    // then 22. Around a target of 50 the band's edges are 28 and 72.
    const int halfWidth = engine::TruncateToInt(contactAttribute) / 2;
    const int middleStart = _targetRandomValue - halfWidth;
    const int middleEnd = _targetRandomValue + halfWidth;
    const auto isInRun = [randRoll](int start, int count) { return randRoll >= start && randRoll < start + count; };
    const auto map = [randRoll](float yMin, float yMax, int xMin, int xMax) {
        return ComputeLinearConversion(yMin, yMax, static_cast<float>(xMin), static_cast<float>(xMax),
                                       static_cast<float>(randRoll));
    };

    // The early band is tested first, so it wins any roll that the middle test would accept too.
    if (isInRun(_minimumDiceRoll, middleStart)) {
        return map(_minEarlyBandValue, _maxEarlyBandValue, _minimumDiceRoll, middleStart);
    }
    if (isInRun(middleStart, middleEnd)) {
        return map(_minMiddleBandValue, _maxMiddleBandValue, middleStart, middleEnd);
    }
    // No test guards the late band: it takes whatever the other two left, so every roll gets a
    // result.
    return map(_minLateBandValue, _maxLateBandValue, middleEnd, _maximumDiceRoll);
}

}  // namespace game
