#pragma once

#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

/// From this share of his stamina downwards a pitcher loses a share of a rating. Both are percentages.
class BallGameModel;

class StaminaThreshold {
    ENGINE_DESCRIBED(StaminaThreshold);

public:
    float StaminaPercentOfMax() const { return _staminaPercentOfMax; }
    float AttributePenalty() const { return _attributePenalty; }

private:
    /// Per cent of the pitcher's full stamina at or below which the penalty applies; the largest penalty that applies
    /// counts.
    float _staminaPercentOfMax = 0.0f;
    /// Per cent, 0 or less, taken off the rating's game value.
    float _attributePenalty = 0.0f;
};

class StaminaListWrapper {
    ENGINE_DESCRIBED(StaminaListWrapper);

public:
    const std::vector<StaminaThreshold>& StaminaList() const { return _staminaList; }

private:
    /// The thresholds of one kind of pitch.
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

    /// A pitch's speed and curve, and the speed that the screen shows, within the bounds that the difficulty of the
    /// match that it is thrown in scales.
    float ConvertFromSpeedAttribute(const BallGameModel& match, float pitchSpeedAttr, float attrPenalty) const;
    float ConvertFromCurveAttribute(const BallGameModel& match, float pitchCurveAttr, float attrPenalty) const;
    float ConvertFromHudSpeedAttribute(const BallGameModel& match, float pitchSpeed) const;
    float ConvertFromThrowPowerAttribute(float throwAttribute) const;
    /// The best fielder reacts after `reactionDelayCap`.
    float ConvertFromReactionTimeAttribute(float reactionDelayCap, float abilityAttribute) const;
    float ConvertFromFielderRunSpeedAttribute(float speedAttribute) const;
    float ConvertFromHitPowerAttribute(float hitPowerAttribute) const;
    float ConvertFromContactAttribute(float contactAttribute) const;
    float ConvertFromRunnerRunSpeedAttribute(float speedAttribute) const;

    float GetStealChance(float runSpeedAttribute, eBaseType nextBase) const;
    /// How long after the pitcher starts the runner breaks, by the difficulty of the match that he runs in. Draws a
    /// random number.
    float GetStealJumpTime(const BallGameModel& match, float stealAttribute) const;

    bool PitchCurveOverride() const { return _pitchCurveOverride; }
    void SetPitchCurveOverride(bool value) { _pitchCurveOverride = value; }
    bool PitchCurveUseAttribute() const { return _pitchCurveUseAttribute; }
    void SetPitchCurveUseAttribute(bool value) { _pitchCurveUseAttribute = value; }
    float PitchCurveValue() const { return _pitchCurveValue; }
    void SetPitchCurveValue(float value) { _pitchCurveValue = value; }
    int PitchCurveAttribute() const { return _pitchCurveAttribute; }
    void SetPitchCurveAttribute(int value) { _pitchCurveAttribute = value; }
    float PitchCurveLowestAttribute() const { return _pitchCurveLowestAttribute; }
    void SetPitchCurveLowestAttribute(float value) { _pitchCurveLowestAttribute = value; }
    float PitchCurveHighestAttribute() const { return _pitchCurveHighestAttribute; }
    void SetPitchCurveHighestAttribute(float value) { _pitchCurveHighestAttribute = value; }
    float PitchCurveLowestGameValue() const { return _pitchCurveLowestGameValue; }
    void SetPitchCurveLowestGameValue(float value) { _pitchCurveLowestGameValue = value; }
    float PitchCurveHighestGameValue() const { return _pitchCurveHighestGameValue; }
    void SetPitchCurveHighestGameValue(float value) { _pitchCurveHighestGameValue = value; }

    float PitchSinkRoll() const { return _pitchSinkRoll; }
    void SetPitchSinkRoll(float value) { _pitchSinkRoll = value; }

    bool PitchSpeedOverride() const { return _pitchSpeedOverride; }
    void SetPitchSpeedOverride(bool value) { _pitchSpeedOverride = value; }
    bool PitchSpeedUseAttribute() const { return _pitchSpeedUseAttribute; }
    void SetPitchSpeedUseAttribute(bool value) { _pitchSpeedUseAttribute = value; }
    float PitchSpeedValue() const { return _pitchSpeedValue; }
    void SetPitchSpeedValue(float value) { _pitchSpeedValue = value; }
    int PitchSpeedAttribute() const { return _pitchSpeedAttribute; }
    void SetPitchSpeedAttribute(int value) { _pitchSpeedAttribute = value; }
    float PitchSpeedLowestAttribute() const { return _pitchSpeedLowestAttribute; }
    void SetPitchSpeedLowestAttribute(float value) { _pitchSpeedLowestAttribute = value; }
    float PitchSpeedHighestAttribute() const { return _pitchSpeedHighestAttribute; }
    void SetPitchSpeedHighestAttribute(float value) { _pitchSpeedHighestAttribute = value; }
    float PitchSpeedLowestGameValue() const { return _pitchSpeedLowestGameValue; }
    void SetPitchSpeedLowestGameValue(float value) { _pitchSpeedLowestGameValue = value; }
    float PitchSpeedHighestGameValue() const { return _pitchSpeedHighestGameValue; }
    void SetPitchSpeedHighestGameValue(float value) { _pitchSpeedHighestGameValue = value; }

    float PitchHudSpeedLowestGameValue() const { return _pitchHudSpeedLowestGameValue; }
    void SetPitchHudSpeedLowestGameValue(float value) { _pitchHudSpeedLowestGameValue = value; }
    float PitchHudSpeedHighestGameValue() const { return _pitchHudSpeedHighestGameValue; }
    void SetPitchHudSpeedHighestGameValue(float value) { _pitchHudSpeedHighestGameValue = value; }

    int FastPitchSpeedLowVariance() const { return _fastPitchSpeedLowVariance; }
    void SetFastPitchSpeedLowVariance(int value) { _fastPitchSpeedLowVariance = value; }
    int FastPitchSpeedHighVariance() const { return _fastPitchSpeedHighVariance; }
    void SetFastPitchSpeedHighVariance(int value) { _fastPitchSpeedHighVariance = value; }
    int MediumPitchSpeedLowVariance() const { return _mediumPitchSpeedLowVariance; }
    void SetMediumPitchSpeedLowVariance(int value) { _mediumPitchSpeedLowVariance = value; }
    int MediumPitchSpeedHighVarience() const { return _mediumPitchSpeedHighVariance; }
    void SetMediumPitchSpeedHighVarience(int value) { _mediumPitchSpeedHighVariance = value; }
    int SlowPitchSpeedLowVariance() const { return _slowPitchSpeedLowVariance; }
    void SetSlowPitchSpeedLowVariance(int value) { _slowPitchSpeedLowVariance = value; }
    int SlowPitchSpeedHighVariance() const { return _slowPitchSpeedHighVariance; }
    void SetSlowPitchSpeedHighVariance(int value) { _slowPitchSpeedHighVariance = value; }

    const std::vector<StaminaListWrapper>& StaminaThresholds() const { return _staminaThresholds; }
    void SetStaminaThresholds(std::vector<StaminaListWrapper> value) { _staminaThresholds = std::move(value); }

    bool PitchOverrideHitProbabilities() const { return _pitchOverrideHitProbabilities; }
    void SetPitchOverrideHitProbabilities(bool value) { _pitchOverrideHitProbabilities = value; }
    const std::vector<float>& PitchHitProbabilities() const { return _pitchHitProbabilities; }
    void SetPitchHitProbabilities(std::vector<float> value) { _pitchHitProbabilities = std::move(value); }

    int SubPitcherMinStaminaPercent() const { return _subPitcherMinStaminaPercent; }
    void SetSubPitcherMinStaminaPercent(int value) { _subPitcherMinStaminaPercent = value; }
    int SubPitcherSameHandedBonus() const { return _subPitcherSameHandedBonus; }
    void SetSubPitcherSameHandedBonus(int value) { _subPitcherSameHandedBonus = value; }
    int SubPitcherSelectionStaminaWeight() const { return _subPitcherSelectionStaminaWeight; }
    void SetSubPitcherSelectionStaminaWeight(int value) { _subPitcherSelectionStaminaWeight = value; }
    int SubPitcherSelectionAggregateWeight() const { return _subPitcherSelectionAggregateWeight; }
    void SetSubPitcherSelectionAggregateWeight(int value) { _subPitcherSelectionAggregateWeight = value; }
    int PinchHitterMinAggregateImprovement() const { return _pinchHitterMinAggregateImprovement; }
    void SetPinchHitterMinAggregateImprovement(int value) { _pinchHitterMinAggregateImprovement = value; }

    bool FielderThrowPowerOverride() const { return _fielderThrowPowerOverride; }
    void SetFielderThrowPowerOverride(bool value) { _fielderThrowPowerOverride = value; }
    bool FielderThrowPowerUseAttribute() const { return _fielderThrowPowerUseAttribute; }
    void SetFielderThrowPowerUseAttribute(bool value) { _fielderThrowPowerUseAttribute = value; }
    float InfielderThrowPowerValue() const { return _infielderThrowPowerValue; }
    void SetInfielderThrowPowerValue(float value) { _infielderThrowPowerValue = value; }
    float CutoffFielderThrowPowerValue() const { return _cutoffFielderThrowPowerValue; }
    void SetCutoffFielderThrowPowerValue(float value) { _cutoffFielderThrowPowerValue = value; }
    float OutFielderThrowPowerValue() const { return _outFielderThrowPowerValue; }
    void SetOutFielderThrowPowerValue(float value) { _outFielderThrowPowerValue = value; }
    int FielderThrowPowerAttribute() const { return _fielderThrowPowerAttribute; }
    void SetFielderThrowPowerAttribute(int value) { _fielderThrowPowerAttribute = value; }
    float FielderThrowPowerLowestAttribute() const { return _fielderThrowPowerLowestAttribute; }
    void SetFielderThrowPowerLowestAttribute(float value) { _fielderThrowPowerLowestAttribute = value; }
    float FielderThrowPowerHighestAttribute() const { return _fielderThrowPowerHighestAttribute; }
    void SetFielderThrowPowerHighestAttribute(float value) { _fielderThrowPowerHighestAttribute = value; }
    float FielderThrowPowerLowestGameValue() const { return _fielderThrowPowerLowestGameValue; }
    void SetFielderThrowPowerLowestGameValue(float value) { _fielderThrowPowerLowestGameValue = value; }
    float FielderThrowPowerHighestGameValue() const { return _fielderThrowPowerHighestGameValue; }
    void SetFielderThrowPowerHighestGameValue(float value) { _fielderThrowPowerHighestGameValue = value; }

    bool FielderAbilityOverride() const { return _fielderAbilityOverride; }
    void SetFielderAbilityOverride(bool value) { _fielderAbilityOverride = value; }
    bool FielderAbilityUseAttribute() const { return _fielderAbilityUseAttribute; }
    void SetFielderAbilityUseAttribute(bool value) { _fielderAbilityUseAttribute = value; }
    float FielderAbilityValue() const { return _fielderAbilityValue; }
    void SetFielderAbilityValue(float value) { _fielderAbilityValue = value; }
    int FielderAbilityAttribute() const { return _fielderAbilityAttribute; }
    void SetFielderAbilityAttribute(int value) { _fielderAbilityAttribute = value; }
    float FielderAbilityLowestAttribute() const { return _fielderAbilityLowestAttribute; }
    void SetFielderAbilityLowestAttribute(float value) { _fielderAbilityLowestAttribute = value; }
    float FielderAbilityHighestAttribute() const { return _fielderAbilityHighestAttribute; }
    void SetFielderAbilityHighestAttribute(float value) { _fielderAbilityHighestAttribute = value; }
    float FielderReactionTimeLowestGameValue() const { return _fielderReactionTimeLowestGameValue; }
    void SetFielderReactionTimeLowestGameValue(float value) { _fielderReactionTimeLowestGameValue = value; }

    bool FielderRunSpeedOverride() const { return _fielderRunSpeedOverride; }
    void SetFielderRunSpeedOverride(bool value) { _fielderRunSpeedOverride = value; }
    bool FielderRunSpeedUseAttribute() const { return _fielderRunSpeedUseAttribute; }
    void SetFielderRunSpeedUseAttribute(bool value) { _fielderRunSpeedUseAttribute = value; }
    float FielderRunSpeedValue() const { return _fielderRunSpeedValue; }
    void SetFielderRunSpeedValue(float value) { _fielderRunSpeedValue = value; }
    int FielderRunSpeedAttribute() const { return _fielderRunSpeedAttribute; }
    void SetFielderRunSpeedAttribute(int value) { _fielderRunSpeedAttribute = value; }
    float FielderRunSpeedLowestAttribute() const { return _fielderRunSpeedLowestAttribute; }
    void SetFielderRunSpeedLowestAttribute(float value) { _fielderRunSpeedLowestAttribute = value; }
    float FielderRunSpeedHighestAttribute() const { return _fielderRunSpeedHighestAttribute; }
    void SetFielderRunSpeedHighestAttribute(float value) { _fielderRunSpeedHighestAttribute = value; }
    float FielderRunSpeedLowestGameValue() const { return _fielderRunSpeedLowestGameValue; }
    void SetFielderRunSpeedLowestGameValue(float value) { _fielderRunSpeedLowestGameValue = value; }
    float FielderRunSpeedHighestGameValue() const { return _fielderRunSpeedHighestGameValue; }
    void SetFielderRunSpeedHighestGameValue(float value) { _fielderRunSpeedHighestGameValue = value; }

    float FielderRunAnimMaxUnscaled() const { return _fielderRunAnimMaxUnscaled; }
    void SetFielderRunAnimMaxUnscaled(float value) { _fielderRunAnimMaxUnscaled = value; }
    float RunnerRunAnimMaxUnscaled() const { return _runnerRunAnimMaxUnscaled; }
    void SetRunnerRunAnimMaxUnscaled(float value) { _runnerRunAnimMaxUnscaled = value; }
    float ShuffleStepMaxMoveSpeed() const { return _shuffleStepMaxMoveSpeed; }
    void SetShuffleStepMaxMoveSpeed(float value) { _shuffleStepMaxMoveSpeed = value; }

    bool RunnerStealOverride() const { return _runnerStealOverride; }
    void SetRunnerStealOverride(bool value) { _runnerStealOverride = value; }
    float RunnerStealOverrideValue() const { return _runnerStealOverrideValue; }
    void SetRunnerStealOverrideValue(float value) { _runnerStealOverrideValue = value; }
    float RunnerSecondBaseStealRoll() const { return _runnerSecondBaseStealRoll; }
    void SetRunnerSecondBaseStealRoll(float value) { _runnerSecondBaseStealRoll = value; }
    float RunnerThirdBaseStealRoll() const { return _runnerThirdBaseStealRoll; }
    void SetRunnerThirdBaseStealRoll(float value) { _runnerThirdBaseStealRoll = value; }
    float RunnerHomePlateStealRoll() const { return _runnerHomePlateStealRoll; }
    void SetRunnerHomePlateStealRoll(float value) { _runnerHomePlateStealRoll = value; }
    int RunnerStealWindowVarianceLow() const { return _runnerStealWindowVarianceLow; }
    void SetRunnerStealWindowVarianceLow(int value) { _runnerStealWindowVarianceLow = value; }
    int RunnerStealWindowVarianceHigh() const { return _runnerStealWindowVarianceHigh; }
    void SetRunnerStealWindowVarianceHigh(int value) { _runnerStealWindowVarianceHigh = value; }

    bool RunnerRunSpeedOverride() const { return _runnerRunSpeedOverride; }
    void SetRunnerRunSpeedOverride(bool value) { _runnerRunSpeedOverride = value; }
    bool RunnerRunSpeedUseAttribute() const { return _runnerRunSpeedUseAttribute; }
    void SetRunnerRunSpeedUseAttribute(bool value) { _runnerRunSpeedUseAttribute = value; }
    float RunnerRunSpeedValue() const { return _runnerRunSpeedValue; }
    void SetRunnerRunSpeedValue(float value) { _runnerRunSpeedValue = value; }
    int RunnerRunSpeedAttribute() const { return _runnerRunSpeedAttribute; }
    void SetRunnerRunSpeedAttribute(int value) { _runnerRunSpeedAttribute = value; }
    float RunnerRunSpeedLowestAttribute() const { return _runnerRunSpeedLowestAttribute; }
    void SetRunnerRunSpeedLowestAttribute(float value) { _runnerRunSpeedLowestAttribute = value; }
    float RunnerRunSpeedHighestAttribute() const { return _runnerRunSpeedHighestAttribute; }
    void SetRunnerRunSpeedHighestAttribute(float value) { _runnerRunSpeedHighestAttribute = value; }
    float RunnerRunSpeedLowestGameValue() const { return _runnerRunSpeedLowestGameValue; }
    void SetRunnerRunSpeedLowestGameValue(float value) { _runnerRunSpeedLowestGameValue = value; }
    float RunnerRunSpeedHighestGameValue() const { return _runnerRunSpeedHighestGameValue; }
    void SetRunnerRunSpeedHighestGameValue(float value) { _runnerRunSpeedHighestGameValue = value; }

    bool BattingPowerOverride() const { return _battingPowerOverride; }
    void SetBattingPowerOverride(bool value) { _battingPowerOverride = value; }
    bool BattingPowerUseAttribute() const { return _battingPowerUseAttribute; }
    void SetBattingPowerUseAttribute(bool value) { _battingPowerUseAttribute = value; }
    int BattingPowerAttributeValue() const { return _battingPowerAttributeValue; }
    void SetBattingPowerAttributeValue(int value) { _battingPowerAttributeValue = value; }
    float BattingPowerGameValue() const { return _battingPowerGameValue; }
    void SetBattingPowerGameValue(float value) { _battingPowerGameValue = value; }
    float BattingPowerLowestAttribute() const { return _battingPowerLowestAttribute; }
    void SetBattingPowerLowestAttribute(float value) { _battingPowerLowestAttribute = value; }
    float BattingPowerHighestAttribute() const { return _battingPowerHighestAttribute; }
    void SetBattingPowerHighestAttribute(float value) { _battingPowerHighestAttribute = value; }
    float BattingPowerLowestGameValue() const { return _battingPowerLowestGameValue; }
    void SetBattingPowerLowestGameValue(float value) { _battingPowerLowestGameValue = value; }
    float BattingPowerHighestGameValue() const { return _battingPowerHighestGameValue; }
    void SetBattingPowerHighestGameValue(float value) { _battingPowerHighestGameValue = value; }

    bool BattingContactOverride() const { return _battingContactOverride; }
    void SetBattingContactOverride(bool value) { _battingContactOverride = value; }
    bool BattingContactUseAttribute() const { return _battingContactUseAttribute; }
    void SetBattingContactUseAttribute(bool value) { _battingContactUseAttribute = value; }
    int BattingContactAttributeValue() const { return _battingContactAttributeValue; }
    void SetBattingContactAttributeValue(int value) { _battingContactAttributeValue = value; }
    float BattingContactGameValue() const { return _battingContactGameValue; }
    void SetBattingContactGameValue(float value) { _battingContactGameValue = value; }
    float BattingContactLowestAttribute() const { return _battingContactLowestAttribute; }
    void SetBattingContactLowestAttribute(float value) { _battingContactLowestAttribute = value; }
    float BattingContactHighestAttribute() const { return _battingContactHighestAttribute; }
    void SetBattingContactHighestAttribute(float value) { _battingContactHighestAttribute = value; }
    float BattingContactLowestGameValue() const { return _battingContactLowestGameValue; }
    void SetBattingContactLowestGameValue(float value) { _battingContactLowestGameValue = value; }
    float BattingContactHighestGameValue() const { return _battingContactHighestGameValue; }
    void SetBattingContactHighestGameValue(float value) { _battingContactHighestGameValue = value; }
    float BattingContactPenaltyModification() const { return _battingContactPenaltyModification; }
    void SetBattingContactPenaltyModification(float value) { _battingContactPenaltyModification = value; }
    float BattingContactBonusModification() const { return _battingContactBonusModification; }
    void SetBattingContactBonusModification(float value) { _battingContactBonusModification = value; }
    float PinchHittingContactBonusModification() const { return _pinchHittingContactBonusModification; }
    void SetPinchHittingContactBonusModification(float value) { _pinchHittingContactBonusModification = value; }

private:
    // The asset's data sets them; what it leaves out is 0 or false. A range runs linearly from its lowest game value
    // at its lowest rating to its highest at its highest rating, and stays there beyond.

    /// Whether the pitchers' own curve ratings are set aside for the two values below.
    bool _pitchCurveOverride = false;
    /// With the override: whether `_pitchCurveAttribute` is converted, rather than `_pitchCurveValue` used as it is.
    bool _pitchCurveUseAttribute = false;
    /// The curve of every pitch under the override, in the game's units of curve.
    float _pitchCurveValue = 0.0f;
    /// The curve rating of every pitcher under the override.
    int _pitchCurveAttribute = 0;
    /// The curve rating at and below which a pitch curves the least.
    float _pitchCurveLowestAttribute = 0.0f;
    /// The curve rating from which it curves the most.
    float _pitchCurveHighestAttribute = 0.0f;
    /// The least curve, the sideways acceleration of a pitch, before the difficulty's factor.
    float _pitchCurveLowestGameValue = 0.0f;
    /// The most curve, before the difficulty's factor.
    float _pitchCurveHighestGameValue = 0.0f;
    /// A pitcher's chance that a pitch drops, in per cent, is his sink rating over this, times 100.
    float _pitchSinkRoll = 0.0f;
    /// Whether the pitchers' own speed ratings are set aside for the two values below.
    bool _pitchSpeedOverride = false;
    /// With the override: whether `_pitchSpeedAttribute` is converted, rather than `_pitchSpeedValue` used as it is.
    bool _pitchSpeedUseAttribute = false;
    /// Metres a second: the speed of every pitch under the override.
    float _pitchSpeedValue = 0.0f;
    /// The speed rating of every pitcher under the override.
    int _pitchSpeedAttribute = 0;
    /// The speed rating at and below which a pitch is the slowest.
    float _pitchSpeedLowestAttribute = 0.0f;
    /// The speed rating from which it is the fastest.
    float _pitchSpeedHighestAttribute = 0.0f;
    /// Metres a second: the slowest pitch, before the difficulty's factor.
    float _pitchSpeedLowestGameValue = 0.0f;
    /// Metres a second: the fastest pitch, before the difficulty's factor.
    float _pitchSpeedHighestGameValue = 0.0f;
    /// Miles an hour shown on the screen for the slowest pitch.
    float _pitchHudSpeedLowestGameValue = 0.0f;
    /// Miles an hour shown for the fastest.
    float _pitchHudSpeedHighestGameValue = 0.0f;
    /// Rating points: the least that a fast pitch adds to the pitcher's average speed rating, drawn for each pitch.
    int _fastPitchSpeedLowVariance = 0;
    /// Rating points: the most that it adds.
    int _fastPitchSpeedHighVariance = 0;
    /// The same least for a medium pitch.
    int _mediumPitchSpeedLowVariance = 0;
    /// The same most for a medium pitch.
    int _mediumPitchSpeedHighVariance = 0;
    /// The same least for a slow pitch.
    int _slowPitchSpeedLowVariance = 0;
    /// The same most for a slow pitch.
    int _slowPitchSpeedHighVariance = 0;
    /// What a tired pitcher loses, for each `PitchType` in its order.
    std::vector<StaminaListWrapper> _staminaThresholds;
    /// Whether every pitcher's chances of each kind of hit are set aside for `_pitchHitProbabilities`.
    bool _pitchOverrideHitProbabilities = false;
    /// The chance, 0 to 1, of each kind of hit off a pitch, by `eHitType`, under that override.
    std::vector<float> _pitchHitProbabilities;
    /// Per cent of his stamina that a closer must have more than for the computer to bring him in.
    int _subPitcherMinStaminaPercent = 0;
    /// Points added to a reliever's score when he throws with the hand that the batter bats with.
    int _subPitcherSameHandedBonus = 0;
    /// Weight of a reliever's stamina in his score.
    int _subPitcherSelectionStaminaWeight = 0;
    /// Weight of his skill in his score.
    int _subPitcherSelectionAggregateWeight = 0;
    /// Rating points by which a pinch hitter must beat the batter for the computer to send him in, unless it must.
    int _pinchHitterMinAggregateImprovement = 0;
    /// Whether the fielders' own throwing speeds are set aside for the values below.
    bool _fielderThrowPowerOverride = false;
    /// With the override: whether `_fielderThrowPowerAttribute` is converted, rather than the three values used.
    bool _fielderThrowPowerUseAttribute = false;
    /// Metres a second: an infielder's throw under the override.
    float _infielderThrowPowerValue = 0.0f;
    /// Metres a second: a cut-off man's throw under the override.
    float _cutoffFielderThrowPowerValue = 0.0f;
    /// Metres a second: an outfielder's throw under the override.
    float _outFielderThrowPowerValue = 0.0f;
    /// The throwing rating of every fielder under the override.
    int _fielderThrowPowerAttribute = 0;
    /// The throwing rating at and below which a throw is the slowest.
    float _fielderThrowPowerLowestAttribute = 0.0f;
    /// The throwing rating from which it is the fastest.
    float _fielderThrowPowerHighestAttribute = 0.0f;
    /// Metres a second: the slowest throw.
    float _fielderThrowPowerLowestGameValue = 0.0f;
    /// Metres a second: the fastest throw.
    float _fielderThrowPowerHighestGameValue = 0.0f;
    /// Not read.
    bool _fielderAbilityOverride = false;
    /// Not read.
    bool _fielderAbilityUseAttribute = false;
    /// Not read.
    float _fielderAbilityValue = 0.0f;
    /// Not read.
    int _fielderAbilityAttribute = 0;
    /// The fielding rating at and below which a fielder reacts the slowest.
    float _fielderAbilityLowestAttribute = 0.0f;
    /// The fielding rating from which he reacts after the difficulty's reaction delay.
    float _fielderAbilityHighestAttribute = 0.0f;
    /// Seconds that the weakest fielder waits before he reacts to a ball in play.
    float _fielderReactionTimeLowestGameValue = 0.0f;
    /// Not read.
    bool _fielderRunSpeedOverride = false;
    /// Not read.
    bool _fielderRunSpeedUseAttribute = false;
    /// Not read.
    float _fielderRunSpeedValue = 0.0f;
    /// Not read.
    int _fielderRunSpeedAttribute = 0;
    /// The speed rating at and below which a fielder runs the slowest.
    float _fielderRunSpeedLowestAttribute = 0.0f;
    /// The speed rating from which he runs the fastest.
    float _fielderRunSpeedHighestAttribute = 0.0f;
    /// Metres a second: the slowest fielder's running speed.
    float _fielderRunSpeedLowestGameValue = 0.0f;
    /// Metres a second: the fastest.
    float _fielderRunSpeedHighestGameValue = 0.0f;
    /// Metres a second at which a fielder's run clip is in full stride; a slower run plays its share of it.
    float _fielderRunAnimMaxUnscaled = 0.0f;
    /// The same for a runner.
    float _runnerRunAnimMaxUnscaled = 0.0f;
    /// Metres a second: the fastest shuffle step.
    float _shuffleStepMaxMoveSpeed = 0.0f;
    /// Whether every runner's steal rating is set aside for `_runnerStealOverrideValue`.
    bool _runnerStealOverride = false;
    /// The steal rating of every runner under the override.
    float _runnerStealOverrideValue = 0.0f;
    /// What a runner's steal rating is divided by for his chance, 0 to 1, of setting off to steal second.
    float _runnerSecondBaseStealRoll = 0.0f;
    /// The same for third.
    float _runnerThirdBaseStealRoll = 0.0f;
    /// The same for home.
    float _runnerHomePlateStealRoll = 0.0f;
    /// Rating points: the least luck drawn into a runner's steal rating for his jump.
    int _runnerStealWindowVarianceLow = 0;
    /// Rating points: the most.
    int _runnerStealWindowVarianceHigh = 0;
    /// Not read.
    bool _runnerRunSpeedOverride = false;
    /// Not read.
    bool _runnerRunSpeedUseAttribute = false;
    /// Not read.
    float _runnerRunSpeedValue = 0.0f;
    /// Not read.
    int _runnerRunSpeedAttribute = 0;
    /// The speed rating at and below which a runner runs the slowest.
    float _runnerRunSpeedLowestAttribute = 0.0f;
    /// The speed rating from which he runs the fastest.
    float _runnerRunSpeedHighestAttribute = 0.0f;
    /// Metres a second: the slowest runner's speed.
    float _runnerRunSpeedLowestGameValue = 0.0f;
    /// Metres a second: the fastest.
    float _runnerRunSpeedHighestGameValue = 0.0f;
    /// Not read.
    bool _battingPowerOverride = false;
    /// Not read.
    bool _battingPowerUseAttribute = false;
    /// Not read.
    int _battingPowerAttributeValue = 0;
    /// Not read.
    float _battingPowerGameValue = 0.0f;
    /// The power rating at and below which a hit is the weakest; also the least power that a swing draws from.
    float _battingPowerLowestAttribute = 0.0f;
    /// The power rating from which it is the strongest.
    float _battingPowerHighestAttribute = 0.0f;
    /// The power of the weakest hit, in the swing's units.
    float _battingPowerLowestGameValue = 0.0f;
    /// The power of the strongest.
    float _battingPowerHighestGameValue = 0.0f;
    /// Not read.
    bool _battingContactOverride = false;
    /// Not read.
    bool _battingContactUseAttribute = false;
    /// Not read.
    int _battingContactAttributeValue = 0;
    /// Not read.
    float _battingContactGameValue = 0.0f;
    /// The contact rating at and below which contact is the worst.
    float _battingContactLowestAttribute = 0.0f;
    /// The contact rating from which it is the best.
    float _battingContactHighestAttribute = 0.0f;
    /// The worst contact quality, in the swing's units; the middle of the range is an average hit's.
    float _battingContactLowestGameValue = 0.0f;
    /// The best contact quality.
    float _battingContactHighestGameValue = 0.0f;
    /// Per cent taken off a hit's distance at the worst contact, in proportion below the middle.
    float _battingContactPenaltyModification = 0.0f;
    /// Per cent added to it at the best contact, in proportion above the middle.
    float _battingContactBonusModification = 0.0f;
    /// Not read.
    float _pinchHittingContactBonusModification = 0.0f;
};

}  // namespace game
