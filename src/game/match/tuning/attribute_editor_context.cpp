#include "game/match/tuning/attribute_editor_context.h"

#include <algorithm>
#include <cstddef>

#include "engine/assets/asset.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/match/ball_game_model.h"
#include "game/match/base_type.h"
#include "game/match/match_enums.h"

namespace game {

namespace {

constexpr float kPercentScale = 100.0f;
constexpr float kTopRating = 99.0f;

float ForDifficulty(float value, eDifficultyConstantType factor) {
    return value * BallGameModel::Instance()->GetAiDifficultyValue(factor);
}

}  // namespace

ENGINE_TYPE(StaminaThreshold) {
    type.Field("_staminaPercentOfMax", &StaminaThreshold::_staminaPercentOfMax);
    type.Field("_attributePenalty", &StaminaThreshold::_attributePenalty);
}

ENGINE_TYPE(StaminaListWrapper) {
    type.Field("_staminaList", &StaminaListWrapper::_staminaList);
}

ENGINE_TYPE(AttributeEditorContext, engine::Asset) {
    type.Field("_pitchCurveOverride", &AttributeEditorContext::_pitchCurveOverride);
    type.Field("_pitchCurveUseAttribute", &AttributeEditorContext::_pitchCurveUseAttribute);
    type.Field("_pitchCurveValue", &AttributeEditorContext::_pitchCurveValue);
    type.Field("_pitchCurveAttribute", &AttributeEditorContext::_pitchCurveAttribute);
    type.Field("_pitchCurveLowestAttribute", &AttributeEditorContext::_pitchCurveLowestAttribute);
    type.Field("_pitchCurveHighestAttribute", &AttributeEditorContext::_pitchCurveHighestAttribute);
    type.Field("_pitchCurveLowestGameValue", &AttributeEditorContext::_pitchCurveLowestGameValue);
    type.Field("_pitchCurveHighestGameValue", &AttributeEditorContext::_pitchCurveHighestGameValue);
    type.Field("_pitchSinkRoll", &AttributeEditorContext::_pitchSinkRoll);
    type.Field("_pitchSpeedOverride", &AttributeEditorContext::_pitchSpeedOverride);
    type.Field("_pitchSpeedUseAttribute", &AttributeEditorContext::_pitchSpeedUseAttribute);
    type.Field("_pitchSpeedValue", &AttributeEditorContext::_pitchSpeedValue);
    type.Field("_pitchSpeedAttribute", &AttributeEditorContext::_pitchSpeedAttribute);
    type.Field("_pitchSpeedLowestAttribute", &AttributeEditorContext::_pitchSpeedLowestAttribute);
    type.Field("_pitchSpeedHighestAttribute", &AttributeEditorContext::_pitchSpeedHighestAttribute);
    type.Field("_pitchSpeedLowestGameValue", &AttributeEditorContext::_pitchSpeedLowestGameValue);
    type.Field("_pitchSpeedHighestGameValue", &AttributeEditorContext::_pitchSpeedHighestGameValue);
    type.Field("_pitchHudSpeedLowestGameValue", &AttributeEditorContext::_pitchHudSpeedLowestGameValue);
    type.Field("_pitchHudSpeedHighestGameValue", &AttributeEditorContext::_pitchHudSpeedHighestGameValue);
    type.Field("_fastPitchSpeedLowVariance", &AttributeEditorContext::_fastPitchSpeedLowVariance);
    type.Field("_fastPitchSpeedHighVariance", &AttributeEditorContext::_fastPitchSpeedHighVariance);
    type.Field("_mediumPitchSpeedLowVariance", &AttributeEditorContext::_mediumPitchSpeedLowVariance);
    type.Field("_mediumPitchSpeedHighVariance", &AttributeEditorContext::_mediumPitchSpeedHighVariance);
    type.Field("_slowPitchSpeedLowVariance", &AttributeEditorContext::_slowPitchSpeedLowVariance);
    type.Field("_slowPitchSpeedHighVariance", &AttributeEditorContext::_slowPitchSpeedHighVariance);
    type.Field("_staminaThresholds", &AttributeEditorContext::_staminaThresholds);
    type.Field("_pitchOverrideHitProbabilities", &AttributeEditorContext::_pitchOverrideHitProbabilities);
    type.Field("_pitchHitProbabilities", &AttributeEditorContext::_pitchHitProbabilities);
    type.Field("_subPitcherMinStaminaPercent", &AttributeEditorContext::_subPitcherMinStaminaPercent);
    type.Field("_subPitcherSameHandedBonus", &AttributeEditorContext::_subPitcherSameHandedBonus);
    type.Field("_subPitcherSelectionStaminaWeight", &AttributeEditorContext::_subPitcherSelectionStaminaWeight);
    type.Field("_subPitcherSelectionAggregateWeight", &AttributeEditorContext::_subPitcherSelectionAggregateWeight);
    type.Field("_pinchHitterMinAggregateImprovement", &AttributeEditorContext::_pinchHitterMinAggregateImprovement);
    type.Field("_fielderThrowPowerOverride", &AttributeEditorContext::_fielderThrowPowerOverride);
    type.Field("_fielderThrowPowerUseAttribute", &AttributeEditorContext::_fielderThrowPowerUseAttribute);
    type.Field("_infielderThrowPowerValue", &AttributeEditorContext::_infielderThrowPowerValue);
    type.Field("_cutoffFielderThrowPowerValue", &AttributeEditorContext::_cutoffFielderThrowPowerValue);
    type.Field("_outFielderThrowPowerValue", &AttributeEditorContext::_outFielderThrowPowerValue);
    type.Field("_fielderThrowPowerAttribute", &AttributeEditorContext::_fielderThrowPowerAttribute);
    type.Field("_fielderThrowPowerLowestAttribute", &AttributeEditorContext::_fielderThrowPowerLowestAttribute);
    type.Field("_fielderThrowPowerHighestAttribute", &AttributeEditorContext::_fielderThrowPowerHighestAttribute);
    type.Field("_fielderThrowPowerLowestGameValue", &AttributeEditorContext::_fielderThrowPowerLowestGameValue);
    type.Field("_fielderThrowPowerHighestGameValue", &AttributeEditorContext::_fielderThrowPowerHighestGameValue);
    type.Field("_fielderAbilityOverride", &AttributeEditorContext::_fielderAbilityOverride);
    type.Field("_fielderAbilityUseAttribute", &AttributeEditorContext::_fielderAbilityUseAttribute);
    type.Field("_fielderAbilityValue", &AttributeEditorContext::_fielderAbilityValue);
    type.Field("_fielderAbilityAttribute", &AttributeEditorContext::_fielderAbilityAttribute);
    type.Field("_fielderAbilityLowestAttribute", &AttributeEditorContext::_fielderAbilityLowestAttribute);
    type.Field("_fielderAbilityHighestAttribute", &AttributeEditorContext::_fielderAbilityHighestAttribute);
    type.Field("_fielderReactionTimeLowestGameValue", &AttributeEditorContext::_fielderReactionTimeLowestGameValue);
    type.Field("_fielderRunSpeedOverride", &AttributeEditorContext::_fielderRunSpeedOverride);
    type.Field("_fielderRunSpeedUseAttribute", &AttributeEditorContext::_fielderRunSpeedUseAttribute);
    type.Field("_fielderRunSpeedValue", &AttributeEditorContext::_fielderRunSpeedValue);
    type.Field("_fielderRunSpeedAttribute", &AttributeEditorContext::_fielderRunSpeedAttribute);
    type.Field("_fielderRunSpeedLowestAttribute", &AttributeEditorContext::_fielderRunSpeedLowestAttribute);
    type.Field("_fielderRunSpeedHighestAttribute", &AttributeEditorContext::_fielderRunSpeedHighestAttribute);
    type.Field("_fielderRunSpeedLowestGameValue", &AttributeEditorContext::_fielderRunSpeedLowestGameValue);
    type.Field("_fielderRunSpeedHighestGameValue", &AttributeEditorContext::_fielderRunSpeedHighestGameValue);
    type.Field("_fielderRunAnimMaxUnscaled", &AttributeEditorContext::_fielderRunAnimMaxUnscaled);
    type.Field("_runnerRunAnimMaxUnscaled", &AttributeEditorContext::_runnerRunAnimMaxUnscaled);
    type.Field("_shuffleStepMaxMoveSpeed", &AttributeEditorContext::_shuffleStepMaxMoveSpeed);
    type.Field("_runnerStealOverride", &AttributeEditorContext::_runnerStealOverride);
    type.Field("_runnerStealOverrideValue", &AttributeEditorContext::_runnerStealOverrideValue);
    type.Field("_runnerSecondBaseStealRoll", &AttributeEditorContext::_runnerSecondBaseStealRoll);
    type.Field("_runnerThirdBaseStealRoll", &AttributeEditorContext::_runnerThirdBaseStealRoll);
    type.Field("_runnerHomePlateStealRoll", &AttributeEditorContext::_runnerHomePlateStealRoll);
    type.Field("_runnerStealWindowVarianceLow", &AttributeEditorContext::_runnerStealWindowVarianceLow);
    type.Field("_runnerStealWindowVarianceHigh", &AttributeEditorContext::_runnerStealWindowVarianceHigh);
    type.Field("_runnerRunSpeedOverride", &AttributeEditorContext::_runnerRunSpeedOverride);
    type.Field("_runnerRunSpeedUseAttribute", &AttributeEditorContext::_runnerRunSpeedUseAttribute);
    type.Field("_runnerRunSpeedValue", &AttributeEditorContext::_runnerRunSpeedValue);
    type.Field("_runnerRunSpeedAttribute", &AttributeEditorContext::_runnerRunSpeedAttribute);
    type.Field("_runnerRunSpeedLowestAttribute", &AttributeEditorContext::_runnerRunSpeedLowestAttribute);
    type.Field("_runnerRunSpeedHighestAttribute", &AttributeEditorContext::_runnerRunSpeedHighestAttribute);
    type.Field("_runnerRunSpeedLowestGameValue", &AttributeEditorContext::_runnerRunSpeedLowestGameValue);
    type.Field("_runnerRunSpeedHighestGameValue", &AttributeEditorContext::_runnerRunSpeedHighestGameValue);
    type.Field("_battingPowerOverride", &AttributeEditorContext::_battingPowerOverride);
    type.Field("_battingPowerUseAttribute", &AttributeEditorContext::_battingPowerUseAttribute);
    type.Field("_battingPowerAttributeValue", &AttributeEditorContext::_battingPowerAttributeValue);
    type.Field("_battingPowerGameValue", &AttributeEditorContext::_battingPowerGameValue);
    type.Field("_battingPowerLowestAttribute", &AttributeEditorContext::_battingPowerLowestAttribute);
    type.Field("_battingPowerHighestAttribute", &AttributeEditorContext::_battingPowerHighestAttribute);
    type.Field("_battingPowerLowestGameValue", &AttributeEditorContext::_battingPowerLowestGameValue);
    type.Field("_battingPowerHighestGameValue", &AttributeEditorContext::_battingPowerHighestGameValue);
    type.Field("_battingContactOverride", &AttributeEditorContext::_battingContactOverride);
    type.Field("_battingContactUseAttribute", &AttributeEditorContext::_battingContactUseAttribute);
    type.Field("_battingContactAttributeValue", &AttributeEditorContext::_battingContactAttributeValue);
    type.Field("_battingContactGameValue", &AttributeEditorContext::_battingContactGameValue);
    type.Field("_battingContactLowestAttribute", &AttributeEditorContext::_battingContactLowestAttribute);
    type.Field("_battingContactHighestAttribute", &AttributeEditorContext::_battingContactHighestAttribute);
    type.Field("_battingContactLowestGameValue", &AttributeEditorContext::_battingContactLowestGameValue);
    type.Field("_battingContactHighestGameValue", &AttributeEditorContext::_battingContactHighestGameValue);
    type.Field("_battingContactPenaltyModification", &AttributeEditorContext::_battingContactPenaltyModification);
    type.Field("_battingContactBonusModification", &AttributeEditorContext::_battingContactBonusModification);
    type.Field("_pinchHittingContactBonusModification", &AttributeEditorContext::_pinchHittingContactBonusModification);
}

float AttributeEditorContext::ComputeLinearConversion(float yMin, float yMax, float xMin, float xMax, float xCurrent) {
    if (xCurrent <= xMin) {
        return yMin;
    }
    const float slope = GetSlope(yMin, yMax, xMin, xMax);
    const float y = slope * xCurrent + GetYIntercept(yMin, xMin, slope);
    return slope >= 0.0f ? std::min(y, yMax) : std::max(y, yMax);
}

float AttributeEditorContext::GetStaminaPenalty(float currentStamina, float maxStamina, PitchType pitchType) const {
    const float percent = currentStamina / maxStamina * kPercentScale;
    float penalty = 0.0f;
    for (const StaminaThreshold& threshold : _staminaThresholds.at(static_cast<std::size_t>(pitchType)).StaminaList()) {
        if (percent <= threshold.StaminaPercentOfMax()) {
            penalty = std::min(penalty, threshold.AttributePenalty());
        }
    }
    return penalty / kPercentScale;
}

float AttributeEditorContext::GetSinkChance(float sinkAttribute) const {
    return sinkAttribute / _pitchSinkRoll * kPercentScale;
}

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

float AttributeEditorContext::ConvertFromSpeedAttribute(float pitchSpeedAttr, float attrPenalty) const {
    const float lowest = ForDifficulty(_pitchSpeedLowestGameValue, eDifficultyConstantType::ePitchingSpeedMin);
    const float highest = ForDifficulty(_pitchSpeedHighestGameValue, eDifficultyConstantType::ePitchingSpeedMax);
    if (pitchSpeedAttr <= _pitchSpeedLowestAttribute) {
        return lowest;
    }
    const float speed = ComputeLinearConversion(lowest, highest, _pitchSpeedLowestAttribute,
                                                _pitchSpeedHighestAttribute, pitchSpeedAttr);
    return std::max(lowest, (1.0f + attrPenalty) * speed);
}

float AttributeEditorContext::ConvertFromCurveAttribute(float pitchCurveAttr, float attrPenalty) const {
    const float lowest = ForDifficulty(_pitchCurveLowestGameValue, eDifficultyConstantType::ePitchingCurveMin);
    const float highest = ForDifficulty(_pitchCurveHighestGameValue, eDifficultyConstantType::ePitchingCurveMax);
    // The weakest pitch takes no penalty, whichever way the scale runs.
    if (pitchCurveAttr <= _pitchCurveLowestAttribute) {
        return lowest;
    }
    const float curve = ComputeLinearConversion(lowest, highest, _pitchCurveLowestAttribute,
                                                _pitchCurveHighestAttribute, pitchCurveAttr);
    return std::max(lowest, (1.0f + attrPenalty) * curve);
}

float AttributeEditorContext::ConvertFromHudSpeedAttribute(float pitchSpeed) const {
    const float lowest = ForDifficulty(_pitchSpeedLowestGameValue, eDifficultyConstantType::ePitchingSpeedMin);
    const float highest = ForDifficulty(_pitchSpeedHighestGameValue, eDifficultyConstantType::ePitchingSpeedMax);
    return ComputeLinearConversion(_pitchHudSpeedLowestGameValue, _pitchHudSpeedHighestGameValue, lowest, highest,
                                   pitchSpeed);
}

float AttributeEditorContext::ConvertFromThrowPowerAttribute(float throwAttribute) const {
    return ComputeLinearConversion(_fielderThrowPowerLowestGameValue, _fielderThrowPowerHighestGameValue,
                                   _fielderThrowPowerLowestAttribute, _fielderThrowPowerHighestAttribute,
                                   throwAttribute);
}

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

float AttributeEditorContext::ConvertFromRunnerRunSpeedAttribute(float speedAttribute) const {
    return ComputeLinearConversion(_runnerRunSpeedLowestGameValue, _runnerRunSpeedHighestGameValue,
                                   _runnerRunSpeedLowestAttribute, _runnerRunSpeedHighestAttribute, speedAttribute);
}

float AttributeEditorContext::GetStealChance(float runSpeedAttribute, eBaseType nextBase) const {
    switch (nextBase) {
        case eBaseType::ke_SecondBase:
            return runSpeedAttribute / _runnerSecondBaseStealRoll;
        case eBaseType::ke_ThirdBase:
            return runSpeedAttribute / _runnerThirdBaseStealRoll;
        case eBaseType::ke_HomePlate:
            return runSpeedAttribute / _runnerHomePlateStealRoll;
        default:
            return -runSpeedAttribute;
    }
}

float AttributeEditorContext::GetStealJumpTime(float stealAttribute) const {
    const float quick =
        BallGameModel::Instance()->GetAiDifficultyValue(eDifficultyConstantType::eRunnerStealJumpTimeQuickFactor);
    const float slow =
        BallGameModel::Instance()->GetAiDifficultyValue(eDifficultyConstantType::eRunnerStealJumpTimeSlowFactor);
    const auto luck =
        static_cast<float>(engine::PlayRandom().Range(_runnerStealWindowVarianceLow, _runnerStealWindowVarianceHigh));
    return ComputeLinearConversion(slow, quick, 0.0f, kTopRating, stealAttribute + luck) *
           PitchCalculator::Instance()->PitchConstants()->PitchStretchTime();
}

}  // namespace game
