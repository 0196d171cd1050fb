#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/match/types/base_type.h"

namespace game {

/// From this share of his stamina downwards a pitcher loses a share of a rating. Both are percentages.
class StaminaThreshold {
    ENGINE_DESCRIBED(StaminaThreshold);

public:
    float StaminaPercentOfMax() const { return _staminaPercentOfMax; }
    /// Negative.
    float AttributePenalty() const { return _attributePenalty; }

private:
    float _staminaPercentOfMax = 0.0f;
    float _attributePenalty = 0.0f;
};

class StaminaListWrapper {
    ENGINE_DESCRIBED(StaminaListWrapper);

public:
    const std::vector<StaminaThreshold>& StaminaList() const { return _staminaList; }

private:
    std::vector<StaminaThreshold> _staminaList;
};

/// Maps the players' ratings to the values that the simulation uses. Each range runs linearly from its lowest game
/// value at the lowest attribute to its highest at the highest. An override replaces the player's rating by a fixed
/// attribute, or the converted value by a fixed value.
class AttributeEditorContext : public engine::Asset {
    ENGINE_DESCRIBED(AttributeEditorContext);

public:
    enum class PitchType { SLOW, MEDIUM, FAST, CURVE, SINK };

    static float ComputeLinearConversion(float yMin, float yMax, float xMin, float xMax, float xCurrent);
    static float GetSlope(float yMin, float yMax, float xMin, float xMax) { return (yMax - yMin) / (xMax - xMin); }
    static float GetYIntercept(float y, float x, float slope) { return y - x * slope; }

    /// A fraction: -0.2 takes a fifth away.
    float GetStaminaPenalty(float currentStamina, float maxStamina, PitchType pitchType) const;
    /// In percent.
    float GetSinkChance(float sinkAttribute) const;
    int GetSpeedLowerBound(PitchSpeedType speedType) const;
    int GetSpeedUpperBound(PitchSpeedType speedType) const;

    float ConvertFromSpeedAttribute(float pitchSpeedAttr, float attrPenalty) const;
    float ConvertFromCurveAttribute(float pitchCurveAttr, float attrPenalty) const;
    float ConvertFromHudSpeedAttribute(float pitchSpeed) const;
    float ConvertFromThrowPowerAttribute(float throwAttribute) const;
    /// The best fielder reacts after `reactionDelayCap`.
    float ConvertFromReactionTimeAttribute(float reactionDelayCap, float abilityAttribute) const;
    float ConvertFromFielderRunSpeedAttribute(float speedAttribute) const;
    float ConvertFromHitPowerAttribute(float hitPowerAttribute) const;
    float ConvertFromContactAttribute(float contactAttribute) const;
    float ConvertFromRunnerRunSpeedAttribute(float speedAttribute) const;

    float GetStealChance(float runSpeedAttribute, eBaseType nextBase) const;
    /// How long after the pitcher starts the runner breaks. Draws a random number.
    float GetStealJumpTime(float stealAttribute) const;

    bool PitchCurveOverride() const { return _pitchCurveOverride; }
    bool PitchCurveUseAttribute() const { return _pitchCurveUseAttribute; }
    float PitchCurveValue() const { return _pitchCurveValue; }
    int PitchCurveAttribute() const { return _pitchCurveAttribute; }
    float PitchCurveLowestAttribute() const { return _pitchCurveLowestAttribute; }
    float PitchCurveHighestAttribute() const { return _pitchCurveHighestAttribute; }
    float PitchCurveLowestGameValue() const { return _pitchCurveLowestGameValue; }
    float PitchCurveHighestGameValue() const { return _pitchCurveHighestGameValue; }
    float PitchSinkRoll() const { return _pitchSinkRoll; }

    bool PitchSpeedOverride() const { return _pitchSpeedOverride; }
    bool PitchSpeedUseAttribute() const { return _pitchSpeedUseAttribute; }
    float PitchSpeedValue() const { return _pitchSpeedValue; }
    int PitchSpeedAttribute() const { return _pitchSpeedAttribute; }
    float PitchSpeedLowestAttribute() const { return _pitchSpeedLowestAttribute; }
    float PitchSpeedHighestAttribute() const { return _pitchSpeedHighestAttribute; }
    float PitchSpeedLowestGameValue() const { return _pitchSpeedLowestGameValue; }
    float PitchSpeedHighestGameValue() const { return _pitchSpeedHighestGameValue; }
    float PitchHudSpeedLowestGameValue() const { return _pitchHudSpeedLowestGameValue; }
    float PitchHudSpeedHighestGameValue() const { return _pitchHudSpeedHighestGameValue; }
    int FastPitchSpeedLowVariance() const { return _fastPitchSpeedLowVariance; }
    int FastPitchSpeedHighVariance() const { return _fastPitchSpeedHighVariance; }
    int MediumPitchSpeedLowVariance() const { return _mediumPitchSpeedLowVariance; }
    int MediumPitchSpeedHighVarience() const { return _mediumPitchSpeedHighVariance; }
    int SlowPitchSpeedLowVariance() const { return _slowPitchSpeedLowVariance; }
    int SlowPitchSpeedHighVariance() const { return _slowPitchSpeedHighVariance; }

    /// By PitchType.
    const std::vector<StaminaListWrapper>& StaminaThresholds() const { return _staminaThresholds; }
    bool PitchOverrideHitProbabilities() const { return _pitchOverrideHitProbabilities; }
    /// By eHitType.
    const std::vector<float>& PitchHitProbabilities() const { return _pitchHitProbabilities; }

    int SubPitcherMinStaminaPercent() const { return _subPitcherMinStaminaPercent; }
    int SubPitcherSameHandedBonus() const { return _subPitcherSameHandedBonus; }
    int SubPitcherSelectionStaminaWeight() const { return _subPitcherSelectionStaminaWeight; }
    int SubPitcherSelectionAggregateWeight() const { return _subPitcherSelectionAggregateWeight; }
    int PinchHitterMinAggregateImprovement() const { return _pinchHitterMinAggregateImprovement; }

    bool FielderThrowPowerOverride() const { return _fielderThrowPowerOverride; }
    bool FielderThrowPowerUseAttribute() const { return _fielderThrowPowerUseAttribute; }
    float InfielderThrowPowerValue() const { return _infielderThrowPowerValue; }
    float CutoffFielderThrowPowerValue() const { return _cutoffFielderThrowPowerValue; }
    float OutFielderThrowPowerValue() const { return _outFielderThrowPowerValue; }
    int FielderThrowPowerAttribute() const { return _fielderThrowPowerAttribute; }
    float FielderThrowPowerLowestAttribute() const { return _fielderThrowPowerLowestAttribute; }
    float FielderThrowPowerHighestAttribute() const { return _fielderThrowPowerHighestAttribute; }
    float FielderThrowPowerLowestGameValue() const { return _fielderThrowPowerLowestGameValue; }
    float FielderThrowPowerHighestGameValue() const { return _fielderThrowPowerHighestGameValue; }

    bool FielderAbilityOverride() const { return _fielderAbilityOverride; }
    bool FielderAbilityUseAttribute() const { return _fielderAbilityUseAttribute; }
    float FielderAbilityValue() const { return _fielderAbilityValue; }
    int FielderAbilityAttribute() const { return _fielderAbilityAttribute; }
    float FielderAbilityLowestAttribute() const { return _fielderAbilityLowestAttribute; }
    float FielderAbilityHighestAttribute() const { return _fielderAbilityHighestAttribute; }
    float FielderReactionTimeLowestGameValue() const { return _fielderReactionTimeLowestGameValue; }

    bool FielderRunSpeedOverride() const { return _fielderRunSpeedOverride; }
    bool FielderRunSpeedUseAttribute() const { return _fielderRunSpeedUseAttribute; }
    float FielderRunSpeedValue() const { return _fielderRunSpeedValue; }
    int FielderRunSpeedAttribute() const { return _fielderRunSpeedAttribute; }
    float FielderRunSpeedLowestAttribute() const { return _fielderRunSpeedLowestAttribute; }
    float FielderRunSpeedHighestAttribute() const { return _fielderRunSpeedHighestAttribute; }
    float FielderRunSpeedLowestGameValue() const { return _fielderRunSpeedLowestGameValue; }
    float FielderRunSpeedHighestGameValue() const { return _fielderRunSpeedHighestGameValue; }

    float FielderRunAnimMaxUnscaled() const { return _fielderRunAnimMaxUnscaled; }
    float RunnerRunAnimMaxUnscaled() const { return _runnerRunAnimMaxUnscaled; }
    float ShuffleStepMaxMoveSpeed() const { return _shuffleStepMaxMoveSpeed; }

    bool RunnerStealOverride() const { return _runnerStealOverride; }
    float RunnerStealOverrideValue() const { return _runnerStealOverrideValue; }
    float RunnerSecondBaseStealRoll() const { return _runnerSecondBaseStealRoll; }
    float RunnerThirdBaseStealRoll() const { return _runnerThirdBaseStealRoll; }
    float RunnerHomePlateStealRoll() const { return _runnerHomePlateStealRoll; }
    int RunnerStealWindowVarianceLow() const { return _runnerStealWindowVarianceLow; }
    int RunnerStealWindowVarianceHigh() const { return _runnerStealWindowVarianceHigh; }

    bool RunnerRunSpeedOverride() const { return _runnerRunSpeedOverride; }
    bool RunnerRunSpeedUseAttribute() const { return _runnerRunSpeedUseAttribute; }
    float RunnerRunSpeedValue() const { return _runnerRunSpeedValue; }
    int RunnerRunSpeedAttribute() const { return _runnerRunSpeedAttribute; }
    float RunnerRunSpeedLowestAttribute() const { return _runnerRunSpeedLowestAttribute; }
    float RunnerRunSpeedHighestAttribute() const { return _runnerRunSpeedHighestAttribute; }
    float RunnerRunSpeedLowestGameValue() const { return _runnerRunSpeedLowestGameValue; }
    float RunnerRunSpeedHighestGameValue() const { return _runnerRunSpeedHighestGameValue; }

    bool BattingPowerOverride() const { return _battingPowerOverride; }
    bool BattingPowerUseAttribute() const { return _battingPowerUseAttribute; }
    int BattingPowerAttributeValue() const { return _battingPowerAttributeValue; }
    float BattingPowerGameValue() const { return _battingPowerGameValue; }
    float BattingPowerLowestAttribute() const { return _battingPowerLowestAttribute; }
    float BattingPowerHighestAttribute() const { return _battingPowerHighestAttribute; }
    float BattingPowerLowestGameValue() const { return _battingPowerLowestGameValue; }
    float BattingPowerHighestGameValue() const { return _battingPowerHighestGameValue; }

    bool BattingContactOverride() const { return _battingContactOverride; }
    bool BattingContactUseAttribute() const { return _battingContactUseAttribute; }
    int BattingContactAttributeValue() const { return _battingContactAttributeValue; }
    float BattingContactGameValue() const { return _battingContactGameValue; }
    float BattingContactLowestAttribute() const { return _battingContactLowestAttribute; }
    float BattingContactHighestAttribute() const { return _battingContactHighestAttribute; }
    float BattingContactLowestGameValue() const { return _battingContactLowestGameValue; }
    float BattingContactHighestGameValue() const { return _battingContactHighestGameValue; }
    float BattingContactPenaltyModification() const { return _battingContactPenaltyModification; }
    float BattingContactBonusModification() const { return _battingContactBonusModification; }
    float PinchHittingContactBonusModification() const { return _pinchHittingContactBonusModification; }

private:
    bool _pitchCurveOverride = false;
    bool _pitchCurveUseAttribute = false;
    float _pitchCurveValue = 0.0f;
    int _pitchCurveAttribute = 0;
    float _pitchCurveLowestAttribute = 0.0f;
    float _pitchCurveHighestAttribute = 0.0f;
    float _pitchCurveLowestGameValue = 0.0f;
    float _pitchCurveHighestGameValue = 0.0f;
    float _pitchSinkRoll = 0.0f;
    bool _pitchSpeedOverride = false;
    bool _pitchSpeedUseAttribute = false;
    float _pitchSpeedValue = 0.0f;
    int _pitchSpeedAttribute = 0;
    float _pitchSpeedLowestAttribute = 0.0f;
    float _pitchSpeedHighestAttribute = 0.0f;
    float _pitchSpeedLowestGameValue = 0.0f;
    float _pitchSpeedHighestGameValue = 0.0f;
    float _pitchHudSpeedLowestGameValue = 0.0f;
    float _pitchHudSpeedHighestGameValue = 0.0f;
    int _fastPitchSpeedLowVariance = 0;
    int _fastPitchSpeedHighVariance = 0;
    int _mediumPitchSpeedLowVariance = 0;
    int _mediumPitchSpeedHighVariance = 0;
    int _slowPitchSpeedLowVariance = 0;
    int _slowPitchSpeedHighVariance = 0;
    std::vector<StaminaListWrapper> _staminaThresholds;
    bool _pitchOverrideHitProbabilities = false;
    std::vector<float> _pitchHitProbabilities;
    int _subPitcherMinStaminaPercent = 0;
    int _subPitcherSameHandedBonus = 0;
    int _subPitcherSelectionStaminaWeight = 0;
    int _subPitcherSelectionAggregateWeight = 0;
    int _pinchHitterMinAggregateImprovement = 0;
    bool _fielderThrowPowerOverride = false;
    bool _fielderThrowPowerUseAttribute = false;
    float _infielderThrowPowerValue = 0.0f;
    float _cutoffFielderThrowPowerValue = 0.0f;
    float _outFielderThrowPowerValue = 0.0f;
    int _fielderThrowPowerAttribute = 0;
    float _fielderThrowPowerLowestAttribute = 0.0f;
    float _fielderThrowPowerHighestAttribute = 0.0f;
    float _fielderThrowPowerLowestGameValue = 0.0f;
    float _fielderThrowPowerHighestGameValue = 0.0f;
    bool _fielderAbilityOverride = false;
    bool _fielderAbilityUseAttribute = false;
    float _fielderAbilityValue = 0.0f;
    int _fielderAbilityAttribute = 0;
    float _fielderAbilityLowestAttribute = 0.0f;
    float _fielderAbilityHighestAttribute = 0.0f;
    float _fielderReactionTimeLowestGameValue = 0.0f;
    bool _fielderRunSpeedOverride = false;
    bool _fielderRunSpeedUseAttribute = false;
    float _fielderRunSpeedValue = 0.0f;
    int _fielderRunSpeedAttribute = 0;
    float _fielderRunSpeedLowestAttribute = 0.0f;
    float _fielderRunSpeedHighestAttribute = 0.0f;
    float _fielderRunSpeedLowestGameValue = 0.0f;
    float _fielderRunSpeedHighestGameValue = 0.0f;
    float _fielderRunAnimMaxUnscaled = 0.0f;
    float _runnerRunAnimMaxUnscaled = 0.0f;
    float _shuffleStepMaxMoveSpeed = 0.0f;
    bool _runnerStealOverride = false;
    float _runnerStealOverrideValue = 0.0f;
    float _runnerSecondBaseStealRoll = 0.0f;
    float _runnerThirdBaseStealRoll = 0.0f;
    float _runnerHomePlateStealRoll = 0.0f;
    int _runnerStealWindowVarianceLow = 0;
    int _runnerStealWindowVarianceHigh = 0;
    bool _runnerRunSpeedOverride = false;
    bool _runnerRunSpeedUseAttribute = false;
    float _runnerRunSpeedValue = 0.0f;
    int _runnerRunSpeedAttribute = 0;
    float _runnerRunSpeedLowestAttribute = 0.0f;
    float _runnerRunSpeedHighestAttribute = 0.0f;
    float _runnerRunSpeedLowestGameValue = 0.0f;
    float _runnerRunSpeedHighestGameValue = 0.0f;
    bool _battingPowerOverride = false;
    bool _battingPowerUseAttribute = false;
    int _battingPowerAttributeValue = 0;
    float _battingPowerGameValue = 0.0f;
    float _battingPowerLowestAttribute = 0.0f;
    float _battingPowerHighestAttribute = 0.0f;
    float _battingPowerLowestGameValue = 0.0f;
    float _battingPowerHighestGameValue = 0.0f;
    bool _battingContactOverride = false;
    bool _battingContactUseAttribute = false;
    int _battingContactAttributeValue = 0;
    float _battingContactGameValue = 0.0f;
    float _battingContactLowestAttribute = 0.0f;
    float _battingContactHighestAttribute = 0.0f;
    float _battingContactLowestGameValue = 0.0f;
    float _battingContactHighestGameValue = 0.0f;
    float _battingContactPenaltyModification = 0.0f;
    float _battingContactBonusModification = 0.0f;
    float _pinchHittingContactBonusModification = 0.0f;
};

}  // namespace game
