/*
 * Turns player ratings into simulation values by means of tuning numbers held in an asset. Most
 * conversions go through ComputeLinearConversion, which maps a rating range onto a game range and
 * holds the result at both ends. Pitch speed and curve first scale their game range by the match's
 * difficulty, then apply a fatigue penalty in the fractional form that GetStaminaPenalty returns.
 * A converted pitch speed can then be turned into the speed shown on screen. The methods here
 * change no state, and none of them looks at the override flags, so applying an override is up to
 * the caller.
 */
#include "game/match/tuning/attribute_editor_context.h"

#include <algorithm>
#include <cstddef>

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace {

// Used in both directions: GetStaminaPenalty multiplies by it to compare in per cent and divides
// by it to return a fraction, while GetSinkChance leaves its result in per cent.
constexpr float kPercentScale = 100.0f;

// The factor is read from the match on each call and multiplies only the local value, so the
// asset's own bounds stay as loaded. A bound of 40 with a factor of 1.5 becomes 60.
float ForDifficulty(const BallGameModel& match, float value, eDifficultyConstantType factor) {
    return value * match.GetAiDifficultyValue(factor);
}

}  // namespace

ENGINE_TYPE(StaminaThreshold) {
    ENGINE_FIELD(_staminaPercentOfMax);
    ENGINE_FIELD(_attributePenalty);
}

// Wraps one inner list, so that the asset can hold a list of lists: the outer position picks the
// kind of pitch, the inner entries are its thresholds.
ENGINE_TYPE(StaminaListWrapper) {
    ENGINE_FIELD(_staminaList);
}

// The entries stand in the order in which the class declares its members, which makes a missing
// one easy to spot.
ENGINE_TYPE(AttributeEditorContext, engine::Asset) {
    ENGINE_FIELD(_pitchCurveOverride);
    ENGINE_FIELD(_pitchCurveUseAttribute);
    ENGINE_FIELD(_pitchCurveValue);
    ENGINE_FIELD(_pitchCurveAttribute);
    ENGINE_FIELD(_pitchCurveLowestAttribute);
    ENGINE_FIELD(_pitchCurveHighestAttribute);
    ENGINE_FIELD(_pitchCurveLowestGameValue);
    ENGINE_FIELD(_pitchCurveHighestGameValue);
    // A divisor in GetSinkChance, so the data must give it a value other than 0.
    ENGINE_FIELD(_pitchSinkRoll);
    ENGINE_FIELD(_pitchSpeedOverride);
    ENGINE_FIELD(_pitchSpeedUseAttribute);
    ENGINE_FIELD(_pitchSpeedValue);
    ENGINE_FIELD(_pitchSpeedAttribute);
    ENGINE_FIELD(_pitchSpeedLowestAttribute);
    ENGINE_FIELD(_pitchSpeedHighestAttribute);
    ENGINE_FIELD(_pitchSpeedLowestGameValue);
    ENGINE_FIELD(_pitchSpeedHighestGameValue);
    ENGINE_FIELD(_pitchHudSpeedLowestGameValue);
    ENGINE_FIELD(_pitchHudSpeedHighestGameValue);
    ENGINE_FIELD(_fastPitchSpeedLowVariance);
    ENGINE_FIELD(_fastPitchSpeedHighVariance);
    ENGINE_FIELD(_mediumPitchSpeedLowVariance);
    ENGINE_FIELD(_mediumPitchSpeedHighVariance);
    ENGINE_FIELD(_slowPitchSpeedLowVariance);
    ENGINE_FIELD(_slowPitchSpeedHighVariance);
    // Needs five lists, in the order SLOW, MEDIUM, FAST, CURVE, SINK, because GetStaminaPenalty
    // uses the enum value as the index. A kind without thresholds still needs an empty list to
    // hold its place.
    ENGINE_FIELD(_staminaThresholds);
    ENGINE_FIELD(_pitchOverrideHitProbabilities);
    ENGINE_FIELD(_pitchHitProbabilities);
    ENGINE_FIELD(_subPitcherMinStaminaPercent);
    ENGINE_FIELD(_subPitcherSameHandedBonus);
    ENGINE_FIELD(_subPitcherSelectionStaminaWeight);
    ENGINE_FIELD(_subPitcherSelectionAggregateWeight);
    ENGINE_FIELD(_pinchHitterMinAggregateImprovement);
    ENGINE_FIELD(_fielderThrowPowerOverride);
    ENGINE_FIELD(_fielderThrowPowerUseAttribute);
    ENGINE_FIELD(_infielderThrowPowerValue);
    ENGINE_FIELD(_cutoffFielderThrowPowerValue);
    ENGINE_FIELD(_outFielderThrowPowerValue);
    ENGINE_FIELD(_fielderThrowPowerAttribute);
    ENGINE_FIELD(_fielderThrowPowerLowestAttribute);
    ENGINE_FIELD(_fielderThrowPowerHighestAttribute);
    ENGINE_FIELD(_fielderThrowPowerLowestGameValue);
    ENGINE_FIELD(_fielderThrowPowerHighestGameValue);
    ENGINE_FIELD(_fielderAbilityOverride);
    ENGINE_FIELD(_fielderAbilityUseAttribute);
    ENGINE_FIELD(_fielderAbilityValue);
    ENGINE_FIELD(_fielderAbilityAttribute);
    ENGINE_FIELD(_fielderAbilityLowestAttribute);
    ENGINE_FIELD(_fielderAbilityHighestAttribute);
    ENGINE_FIELD(_fielderReactionTimeLowestGameValue);
    ENGINE_FIELD(_fielderRunSpeedOverride);
    ENGINE_FIELD(_fielderRunSpeedUseAttribute);
    ENGINE_FIELD(_fielderRunSpeedValue);
    ENGINE_FIELD(_fielderRunSpeedAttribute);
    ENGINE_FIELD(_fielderRunSpeedLowestAttribute);
    ENGINE_FIELD(_fielderRunSpeedHighestAttribute);
    ENGINE_FIELD(_fielderRunSpeedLowestGameValue);
    ENGINE_FIELD(_fielderRunSpeedHighestGameValue);
    ENGINE_FIELD(_fielderRunAnimMaxUnscaled);
    ENGINE_FIELD(_runnerRunAnimMaxUnscaled);
    ENGINE_FIELD(_shuffleStepMaxMoveSpeed);
    ENGINE_FIELD(_runnerStealOverride);
    ENGINE_FIELD(_runnerStealOverrideValue);
    // This and the next two are divisors in GetStealChance and must not be 0.
    ENGINE_FIELD(_runnerSecondBaseStealRoll);
    ENGINE_FIELD(_runnerThirdBaseStealRoll);
    ENGINE_FIELD(_runnerHomePlateStealRoll);
    ENGINE_FIELD(_runnerStealWindowVarianceLow);
    ENGINE_FIELD(_runnerStealWindowVarianceHigh);
    ENGINE_FIELD(_runnerRunSpeedOverride);
    ENGINE_FIELD(_runnerRunSpeedUseAttribute);
    ENGINE_FIELD(_runnerRunSpeedValue);
    ENGINE_FIELD(_runnerRunSpeedAttribute);
    ENGINE_FIELD(_runnerRunSpeedLowestAttribute);
    ENGINE_FIELD(_runnerRunSpeedHighestAttribute);
    ENGINE_FIELD(_runnerRunSpeedLowestGameValue);
    ENGINE_FIELD(_runnerRunSpeedHighestGameValue);
    ENGINE_FIELD(_battingPowerOverride);
    ENGINE_FIELD(_battingPowerUseAttribute);
    ENGINE_FIELD(_battingPowerAttributeValue);
    ENGINE_FIELD(_battingPowerGameValue);
    ENGINE_FIELD(_battingPowerLowestAttribute);
    ENGINE_FIELD(_battingPowerHighestAttribute);
    ENGINE_FIELD(_battingPowerLowestGameValue);
    ENGINE_FIELD(_battingPowerHighestGameValue);
    ENGINE_FIELD(_battingContactOverride);
    ENGINE_FIELD(_battingContactUseAttribute);
    ENGINE_FIELD(_battingContactAttributeValue);
    ENGINE_FIELD(_battingContactGameValue);
    ENGINE_FIELD(_battingContactLowestAttribute);
    ENGINE_FIELD(_battingContactHighestAttribute);
    ENGINE_FIELD(_battingContactLowestGameValue);
    ENGINE_FIELD(_battingContactHighestGameValue);
    ENGINE_FIELD(_battingContactPenaltyModification);
    ENGINE_FIELD(_battingContactBonusModification);
    ENGINE_FIELD(_pinchHittingContactBonusModification);
}

// Follows the line through (xMin, yMin) and (xMax, yMax). xMax must be above xMin, since GetSlope
// divides by their difference. yMax may be below yMin, for values that shrink as the rating grows.
// With y from 0.5 to 0.1 over x from 0 to 100, an x of 50 gives 0.3.
float AttributeEditorContext::ComputeLinearConversion(float yMin, float yMax, float xMin, float xMax, float xCurrent) {
    if (xCurrent <= xMin) {
        return yMin;
    }
    const float slope = GetSlope(yMin, yMax, xMin, xMax);
    const float y = slope * xCurrent + GetYIntercept(yMin, xMin, slope);
    // The early return has dealt with the low end, so only yMax is left to enforce, and the
    // slope's sign tells on which side it lies. In the falling example an x of 120 would give
    // 0.02; std::max holds it at 0.1.
    return slope >= 0.0f ? std::min(y, yMax) : std::max(y, yMax);
}

// Penalties do not add up: the most negative one that applies wins, so the order of the thresholds
// does not matter. With thresholds of 50 per cent for -10 and 25 per cent for -20, a stamina of 30
// out of 120 is 25 per cent, meets both and returns -0.2.
float AttributeEditorContext::GetStaminaPenalty(float currentStamina, float maxStamina, PitchType pitchType) const {
    const float percent = currentStamina / maxStamina * kPercentScale;
    // Starting from 0 means that a pitcher above every threshold loses nothing, and that a
    // positive penalty in the data has no effect.
    float penalty = 0.0f;
    // at() throws std::out_of_range when the asset has no list for this kind of pitch.
    for (const StaminaThreshold& threshold : _staminaThresholds.at(static_cast<std::size_t>(pitchType)).StaminaList()) {
        if (percent <= threshold.StaminaPercentOfMax()) {
            penalty = std::min(penalty, threshold.AttributePenalty());
        }
    }
    return penalty / kPercentScale;
}

// A rating of 30 against a roll of 120 gives 25. The result is not capped, so a rating above the
// roll gives more than 100.
float AttributeEditorContext::GetSinkChance(float sinkAttribute) const {
    return sinkAttribute / _pitchSinkRoll * kPercentScale;
}

// Pairs with GetSpeedUpperBound. Both give 0 for a type outside the three cases, which leaves a
// range of nothing but 0.
int AttributeEditorContext::GetSpeedLowerBound(PitchSpeedType speedType) const {
    switch (speedType) {
        case PitchSpeedType::Slow:
            return _slowPitchSpeedLowVariance;
        case PitchSpeedType::Medium:
            return _mediumPitchSpeedLowVariance;
        case PitchSpeedType::Fast:
            return _fastPitchSpeedLowVariance;
        default:
            return 0;
    }
}

int AttributeEditorContext::GetSpeedUpperBound(PitchSpeedType speedType) const {
    switch (speedType) {
        case PitchSpeedType::Slow:
            return _slowPitchSpeedHighVariance;
        case PitchSpeedType::Medium:
            return _mediumPitchSpeedHighVariance;
        case PitchSpeedType::Fast:
            return _fastPitchSpeedHighVariance;
        default:
            return 0;
    }
}

// Floors the penalised speed at the difficulty's slowest pitch. With scaled bounds of 30 and 50
// over ratings 0 to 100, a rating of 50 converts to 40; a penalty of -0.2 makes it 32, and one of
// -0.4 would make it 24 but returns 30.
float AttributeEditorContext::ConvertFromSpeedAttribute(const BallGameModel& match, float pitchSpeedAttr,
                                                        float attrPenalty) const {
    const float lowest = ForDifficulty(match, _pitchSpeedLowestGameValue, eDifficultyConstantType::ePitchingSpeedMin);
    const float highest = ForDifficulty(match, _pitchSpeedHighestGameValue, eDifficultyConstantType::ePitchingSpeedMax);
    if (pitchSpeedAttr <= _pitchSpeedLowestAttribute) {
        return lowest;
    }
    const float speed = ComputeLinearConversion(lowest, highest, _pitchSpeedLowestAttribute,
                                                _pitchSpeedHighestAttribute, pitchSpeedAttr);
    // attrPenalty is a fraction of 0 or less, not a percentage: -0.2 keeps 0.8 of the speed.
    return std::max(lowest, (1.0f + attrPenalty) * speed);
}

// Takes the same steps as ConvertFromSpeedAttribute, with the curve's own ranges and difficulty
// factors.
float AttributeEditorContext::ConvertFromCurveAttribute(const BallGameModel& match, float pitchCurveAttr,
                                                        float attrPenalty) const {
    const float lowest = ForDifficulty(match, _pitchCurveLowestGameValue, eDifficultyConstantType::ePitchingCurveMin);
    const float highest = ForDifficulty(match, _pitchCurveHighestGameValue, eDifficultyConstantType::ePitchingCurveMax);
    // The weakest pitch takes no penalty, whichever way the scale runs.
    if (pitchCurveAttr <= _pitchCurveLowestAttribute) {
        return lowest;
    }
    const float curve = ComputeLinearConversion(lowest, highest, _pitchCurveLowestAttribute,
                                                _pitchCurveHighestAttribute, pitchCurveAttr);
    return std::max(lowest, (1.0f + attrPenalty) * curve);
}

// Takes a speed that is already converted, not a rating. The scaled game speeds serve as the input
// range here and must be built as in ConvertFromSpeedAttribute, so that the slowest and fastest
// pitch of any difficulty show the lowest and highest figure. With game speeds of 30 to 50 shown
// as 60 to 100, a speed of 40 shows 80.
float AttributeEditorContext::ConvertFromHudSpeedAttribute(const BallGameModel& match, float pitchSpeed) const {
    const float lowest = ForDifficulty(match, _pitchSpeedLowestGameValue, eDifficultyConstantType::ePitchingSpeedMin);
    const float highest = ForDifficulty(match, _pitchSpeedHighestGameValue, eDifficultyConstantType::ePitchingSpeedMax);
    return ComputeLinearConversion(_pitchHudSpeedLowestGameValue, _pitchHudSpeedHighestGameValue, lowest, highest,
                                   pitchSpeed);
}

// Neither difficulty nor fatigue enters here or in the conversions of running, power and contact
// below; the rating alone decides.
float AttributeEditorContext::ConvertFromThrowPowerAttribute(float throwAttribute) const {
    return ComputeLinearConversion(_fielderThrowPowerLowestGameValue, _fielderThrowPowerHighestGameValue,
                                   _fielderThrowPowerLowestAttribute, _fielderThrowPowerHighestAttribute,
                                   throwAttribute);
}

// The cap takes the place of the highest game value, so the caller sets the best fielder's delay.
// It is normally the shorter one, which makes the range fall: from 1.0 second at rating 0 to a cap
// of 0.2 at rating 100, a rating of 50 waits 0.6.
float AttributeEditorContext::ConvertFromReactionTimeAttribute(float reactionDelayCap, float abilityAttribute) const {
    return ComputeLinearConversion(_fielderReactionTimeLowestGameValue, reactionDelayCap,
                                   _fielderAbilityLowestAttribute, _fielderAbilityHighestAttribute, abilityAttribute);
}

float AttributeEditorContext::ConvertFromFielderRunSpeedAttribute(float speedAttribute) const {
    return ComputeLinearConversion(_fielderRunSpeedLowestGameValue, _fielderRunSpeedHighestGameValue,
                                   _fielderRunSpeedLowestAttribute, _fielderRunSpeedHighestAttribute, speedAttribute);
}

float AttributeEditorContext::ConvertFromHitPowerAttribute(float hitPowerAttribute) const {
    return ComputeLinearConversion(_battingPowerLowestGameValue, _battingPowerHighestGameValue,
                                   _battingPowerLowestAttribute, _battingPowerHighestAttribute, hitPowerAttribute);
}

float AttributeEditorContext::ConvertFromContactAttribute(float contactAttribute) const {
    return ComputeLinearConversion(_battingContactLowestGameValue, _battingContactHighestGameValue,
                                   _battingContactLowestAttribute, _battingContactHighestAttribute, contactAttribute);
}

// Runners have a range apart from the fielders', so the same rating may give a different speed on
// the bases than in the field.
float AttributeEditorContext::ConvertFromRunnerRunSpeedAttribute(float speedAttribute) const {
    return ComputeLinearConversion(_runnerRunSpeedLowestGameValue, _runnerRunSpeedHighestGameValue,
                                   _runnerRunSpeedLowestAttribute, _runnerRunSpeedHighestAttribute, speedAttribute);
}

// Returns a fraction, unlike GetSinkChance: a rating of 60 against a roll of 120 gives 0.5. It is
// not capped at 1.
float AttributeEditorContext::GetStealChance(float runSpeedAttribute, eBaseType nextBase) const {
    switch (nextBase) {
        case eBaseType::ke_SecondBase:
            return runSpeedAttribute / _runnerSecondBaseStealRoll;
        case eBaseType::ke_ThirdBase:
            return runSpeedAttribute / _runnerThirdBaseStealRoll;
        case eBaseType::ke_HomePlate:
            return runSpeedAttribute / _runnerHomePlateStealRoll;
        default:
            // For any other base a positive rating gives a negative result, below any chance that
            // the cases above can give for it with a positive roll.
            return -runSpeedAttribute;
    }
}

}  // namespace game
