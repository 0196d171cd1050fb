#pragma once

#include "engine/assets/asset.h"
#include "game/data/players/ai_pitch_type.h"
#include "utils/misc/constants.h"

namespace game {

/// The ratings from which a pitcher favours a kind of pitch.
struct PitchAttributeThresholds {
    ENGINE_DESCRIBED(PitchAttributeThresholds);

public:
    /// The fastball rating, 0 to 100, from which that group's weight takes its bonus.
    float fastAttThreshold = 75.0f;
    /// The same for the medium-speed rating.
    float mediumAttThreshold = 75.0f;
    /// The same for the sinker rating.
    float dropAttThreshold = 75.0f;
    /// The same for the curve rating.
    float curveAttThreshold = 75.0f;
    /// The change-of-speed rating from which a pitch of the other speed than the last one is favoured.
    float speedDiffAttThreshold = 75.0f;
};

struct PitchThresholdBonuses {
    ENGINE_DESCRIBED(PitchThresholdBonuses);

public:
    /// The factor on the fastball group's weight of a pitcher rated over its threshold.
    float fastAttBonus = 1.25f;
    /// The same for the medium-speed group.
    float mediumAttBonus = 1.25f;
    /// The same for the sinker group.
    float dropAttBonus = 1.25f;
    /// The same for the curve group.
    float curveAttBonus = 1.25f;
};

struct PitchSpeedDiffBonuses {
    ENGINE_DESCRIBED(PitchSpeedDiffBonuses);

public:
    /// The factor on the fastball group's weight after a slow pitch, for a pitcher who changes speed well.
    float fastSpeedDiffBonus = 1.25f;
    /// The factor on the slow group's weight after a fast pitch, for the same pitcher.
    float dropSpeedDiffBonus = 1.25f;
};

/// Factors for a hitter's count.
struct ZeroOrOneStrikePitchLogic {
    ENGINE_DESCRIBED(ZeroOrOneStrikePitchLogic);

public:
    /// The factor on the curve group's weight.
    float curvePitchLikeliness = 0.75f;
    /// The factor on the medium-speed group's weight.
    float mediumPitchLikeliness = 1.25f;
    /// The factor on the fastball group's weight.
    float fastPitchLikeliness = 1.25f;
    /// The factor on the chance that the pitch is aimed inside the zone.
    float insideZonePitchLikeliness = 1.25f;
};

/// Factors for a pitcher's count.
struct TwoStrikePitchLogic {
    ENGINE_DESCRIBED(TwoStrikePitchLogic);

public:
    /// The factor on the fastball group's weight.
    float fastPitchLikeliness = 1.25f;
    /// The factor on the slow group's weight.
    float slowPitchLikeliness = 1.25f;
    /// The factor on the curve group's weight.
    float curvePitchLikeliness = 1.25f;
    /// The factor on the chance that the pitch is aimed inside the zone.
    float insideZonePitchLikeliness = 1.25f;
};

/// The weights with which the computer chooses a kind of pitch.
struct PitchDecisionInfo {
    ENGINE_DESCRIBED(PitchDecisionInfo);

public:
    PitchAttributeThresholds AttributeThresholds;
    PitchThresholdBonuses ThresholdBonuses;
    PitchSpeedDiffBonuses SpeedDiffBonuses;
    ZeroOrOneStrikePitchLogic ZeroOrOneStrikeLogic;
    TwoStrikePitchLogic TwoStrikeLogic;
};

/// Tuning of the computer pitcher.
class AIPitcherConstants : public engine::Asset {
    ENGINE_DESCRIBED(AIPitcherConstants);

public:
    /// How far at least the pitcher steps aside on the rubber to bend a pitch back to its target.
    float GetMinCurveDistance(eCurveType curve) const;
    float GetMaxOutsideStrikeZoneTargetDistance(eCurveType curve) const;

    float WaitTimeBeforePitch() const { return _waitTimeBeforePitch; }
    float WaitTimeBeforeMove() const { return _waitTimeBeforeMove; }
    bool AlwaysAimAtStrikeZone() const { return _alwaysAimAtStrikeZone; }
    // The seven distances below are stored in inches and read in metres.
    float GloveSideLightCurveMinCurveDist() const {
        return _gloveSideLightCurveMinCurveDist * utils::ConversionUtils::kInchToMeter;
    }
    float GloveSideHeavyCurveMinCurveDist() const {
        return _gloveSideHeavyCurveMinCurveDist * utils::ConversionUtils::kInchToMeter;
    }
    float ThrowSideCurveMinCurveDist() const {
        return _throwSideCurveMinCurveDist * utils::ConversionUtils::kInchToMeter;
    }
    float NoCurveOutsideZoneMaxDist() const {
        return _noCurveOutsideZoneMaxDist * utils::ConversionUtils::kInchToMeter;
    }
    float GloveSideLightCurveOutsideZoneMaxDist() const {
        return _gloveSideLightCurveOutsideZoneMaxDist * utils::ConversionUtils::kInchToMeter;
    }
    float GloveSideHeavyCurveOutsideZoneMaxDist() const {
        return _gloveSideHeavyCurveOutsideZoneMaxDist * utils::ConversionUtils::kInchToMeter;
    }
    float ThrowSideCurveOutsideZoneMaxDist() const {
        return _throwSideCurveOutsideZoneMaxDist * utils::ConversionUtils::kInchToMeter;
    }
    float PitchTargetInZoneHardZoneWidth() const { return _pitchTargetInZoneHardZoneWidth; }
    float PitchTargetOutZoneHardZoneWidth() const { return _pitchTargetOutZoneHardZoneWidth; }
    float PitchTargetOutZoneEasyZoneWidth() const { return _pitchTargetOutZoneEasyZoneWidth; }
    bool UseNormalDistributedHardinessPitchZone() const { return _useNormalDistributedHardinessPitchZone; }
    const PitchDecisionInfo& PitchDecision() const { return _pitchDecision; }
    float PitcherInterruptStrikeOutAnim() const { return _pitcherInterruptStrikeOutAnim; }
    float StrikeZoneMiddleDeadZoneSize() const { return _strikeZoneMiddleDeadZoneSize; }
    float PitcherSubstitutionFactor() const { return _pitcherSubstitutionFactor; }
    float PitcherSubstitutionAlumniChance() const { return _pitcherSubstitutionAlumniChance; }
    float PitcherSubstitutionStaminaLimit() const { return _pitcherSubstitutionStaminaLimit; }
    float PitcherSubstitutionToReliefStaminaLimit() const { return _pitcherSubstitutionToReliefStaminaLimit; }
    bool DebugDisplayAIPitch() const { return _debugDisplayAIPitch; }

private:
    // Each value is read through the property of its name; the asset's data sets them, these defaults stand for what it
    // leaves out.

    /// Seconds that the computer pitcher waits before he pitches.
    float _waitTimeBeforePitch = 1.0f;
    /// Seconds before the pitcher may move.
    float _waitTimeBeforeMove = 0.5f;
    /// Whether every pitch is aimed inside the zone.
    bool _alwaysAimAtStrikeZone = false;
    /// Inches: the least that the pitcher steps aside on the rubber for a light curve to his glove side.
    float _gloveSideLightCurveMinCurveDist = 0.0f;
    /// Inches: the same for a heavy curve to his glove side.
    float _gloveSideHeavyCurveMinCurveDist = 0.0f;
    /// Inches: the same for a curve to his throwing side.
    float _throwSideCurveMinCurveDist = 0.0f;
    /// Inches: the farthest outside the zone that a straight pitch is aimed; not read by the match.
    float _noCurveOutsideZoneMaxDist = 0.0f;
    /// Inches: the same for a light curve to the glove side; not read by the match.
    float _gloveSideLightCurveOutsideZoneMaxDist = 0.0f;
    /// Inches: the same for a heavy curve to the glove side; not read by the match.
    float _gloveSideHeavyCurveOutsideZoneMaxDist = 0.0f;
    /// Inches: the same for a curve to the throwing side; not read by the match.
    float _throwSideCurveOutsideZoneMaxDist = 0.0f;
    /// Metres: the width of the hard band just inside the zone's edge.
    float _pitchTargetInZoneHardZoneWidth = 1.0f;
    /// Metres: the width of the hard band just outside the zone's edge.
    float _pitchTargetOutZoneHardZoneWidth = 1.0f;
    /// Metres: the width of the easy band beyond it.
    float _pitchTargetOutZoneEasyZoneWidth = 3.0f;
    /// Whether the band is drawn from a normal distribution rather than evenly.
    bool _useNormalDistributedHardinessPitchZone = false;
    /// The weights of each kind of pitch.
    PitchDecisionInfo _pitchDecision;
    /// The share of his strike-out reaction after which the pitcher may be cut off.
    float _pitcherInterruptStrikeOutAnim = 0.75f;
    /// Not read.
    float _strikeZoneMiddleDeadZoneSize = 0.0f;
    /// Not read.
    float _pitcherSubstitutionFactor = 0.5f;
    /// Not read.
    float _pitcherSubstitutionAlumniChance = 0.5f;
    /// Not read.
    float _pitcherSubstitutionStaminaLimit = 20.0f;
    /// Not read.
    float _pitcherSubstitutionToReliefStaminaLimit = 0.7f;
    /// Not read.
    bool _debugDisplayAIPitch = true;
};

}  // namespace game
