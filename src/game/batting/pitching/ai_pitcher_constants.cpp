/*
 * Describes the tuning of the computer's pitcher to the type registry and answers two lookups by
 * curve type. The small structures hold thresholds, bonuses and likelihoods, PitchDecisionInfo
 * gathers them, and the AIPitcherConstants asset holds that together with its own values. The
 * lookups turn an eCurveType into one of the asset's distances, so callers need not know which
 * field belongs to which curve.
 */
#include "game/batting/pitching/ai_pitcher_constants.h"

#include "engine/core/data/registry.h"

namespace game {

// The name in quotes and the member pointer are independent of each other. Renaming a member
// without touching its line fails to compile, but pairing a name with another member of the same
// type does not, so check both halves when adding a field.
ENGINE_TYPE(PitchAttributeThresholds) {
    type.Field("fastAttThreshold", &PitchAttributeThresholds::fastAttThreshold);
    type.Field("mediumAttThreshold", &PitchAttributeThresholds::mediumAttThreshold);
    type.Field("dropAttThreshold", &PitchAttributeThresholds::dropAttThreshold);
    type.Field("curveAttThreshold", &PitchAttributeThresholds::curveAttThreshold);
    type.Field("speedDiffAttThreshold", &PitchAttributeThresholds::speedDiffAttThreshold);
}

// Has a bonus for the fast, medium, drop and curve thresholds; the speed difference has its
// bonuses in a structure of its own.
ENGINE_TYPE(PitchThresholdBonuses) {
    type.Field("fastAttBonus", &PitchThresholdBonuses::fastAttBonus);
    type.Field("mediumAttBonus", &PitchThresholdBonuses::mediumAttBonus);
    type.Field("dropAttBonus", &PitchThresholdBonuses::dropAttBonus);
    type.Field("curveAttBonus", &PitchThresholdBonuses::curveAttBonus);
}

// Two bonuses belong to the single speedDiffAttThreshold, one for fast and one for drop pitches.
ENGINE_TYPE(PitchSpeedDiffBonuses) {
    type.Field("fastSpeedDiffBonus", &PitchSpeedDiffBonuses::fastSpeedDiffBonus);
    type.Field("dropSpeedDiffBonus", &PitchSpeedDiffBonuses::dropSpeedDiffBonus);
}

ENGINE_TYPE(ZeroOrOneStrikePitchLogic) {
    type.Field("curvePitchLikeliness", &ZeroOrOneStrikePitchLogic::curvePitchLikeliness);
    type.Field("mediumPitchLikeliness", &ZeroOrOneStrikePitchLogic::mediumPitchLikeliness);
    type.Field("fastPitchLikeliness", &ZeroOrOneStrikePitchLogic::fastPitchLikeliness);
    type.Field("insideZonePitchLikeliness", &ZeroOrOneStrikePitchLogic::insideZonePitchLikeliness);
}

// Shares three field names with ZeroOrOneStrikePitchLogic, but has a slow pitch where that one has
// a medium pitch. The two are separate types, so a change to one set of likelihoods leaves the
// other as it is.
ENGINE_TYPE(TwoStrikePitchLogic) {
    type.Field("fastPitchLikeliness", &TwoStrikePitchLogic::fastPitchLikeliness);
    type.Field("slowPitchLikeliness", &TwoStrikePitchLogic::slowPitchLikeliness);
    type.Field("curvePitchLikeliness", &TwoStrikePitchLogic::curvePitchLikeliness);
    type.Field("insideZonePitchLikeliness", &TwoStrikePitchLogic::insideZonePitchLikeliness);
}

// Groups the five structures above by value, so that the asset needs only one field for all of
// them.
ENGINE_TYPE(PitchDecisionInfo) {
    type.Field("AttributeThresholds", &PitchDecisionInfo::AttributeThresholds);
    type.Field("ThresholdBonuses", &PitchDecisionInfo::ThresholdBonuses);
    type.Field("SpeedDiffBonuses", &PitchDecisionInfo::SpeedDiffBonuses);
    type.Field("ZeroOrOneStrikeLogic", &PitchDecisionInfo::ZeroOrOneStrikeLogic);
    type.Field("TwoStrikeLogic", &PitchDecisionInfo::TwoStrikeLogic);
}

// The curve distances come in two sets, minimum distances and limits outside the zone. Only the
// second has an entry for a pitch without a curve, which is why the two lookups below end
// differently. The hard and easy zone widths shape the bands of AiPitchData::GetZoneLimits.
ENGINE_TYPE(AIPitcherConstants, engine::Asset) {
    type.Field("_waitTimeBeforePitch", &AIPitcherConstants::_waitTimeBeforePitch);
    type.Field("_waitTimeBeforeMove", &AIPitcherConstants::_waitTimeBeforeMove);
    type.Field("_alwaysAimAtStrikeZone", &AIPitcherConstants::_alwaysAimAtStrikeZone);
    type.Field("_gloveSideLightCurveMinCurveDist", &AIPitcherConstants::_gloveSideLightCurveMinCurveDist);
    type.Field("_gloveSideHeavyCurveMinCurveDist", &AIPitcherConstants::_gloveSideHeavyCurveMinCurveDist);
    type.Field("_throwSideCurveMinCurveDist", &AIPitcherConstants::_throwSideCurveMinCurveDist);
    type.Field("_noCurveOutsideZoneMaxDist", &AIPitcherConstants::_noCurveOutsideZoneMaxDist);
    type.Field("_gloveSideLightCurveOutsideZoneMaxDist", &AIPitcherConstants::_gloveSideLightCurveOutsideZoneMaxDist);
    type.Field("_gloveSideHeavyCurveOutsideZoneMaxDist", &AIPitcherConstants::_gloveSideHeavyCurveOutsideZoneMaxDist);
    type.Field("_throwSideCurveOutsideZoneMaxDist", &AIPitcherConstants::_throwSideCurveOutsideZoneMaxDist);
    type.Field("_pitchTargetInZoneHardZoneWidth", &AIPitcherConstants::_pitchTargetInZoneHardZoneWidth);
    type.Field("_pitchTargetOutZoneHardZoneWidth", &AIPitcherConstants::_pitchTargetOutZoneHardZoneWidth);
    type.Field("_pitchTargetOutZoneEasyZoneWidth", &AIPitcherConstants::_pitchTargetOutZoneEasyZoneWidth);
    type.Field("_useNormalDistributedHardinessPitchZone", &AIPitcherConstants::_useNormalDistributedHardinessPitchZone);
    type.Field("_pitchDecision", &AIPitcherConstants::_pitchDecision);
    type.Field("_pitcherInterruptStrikeOutAnim", &AIPitcherConstants::_pitcherInterruptStrikeOutAnim);
    type.Field("_strikeZoneMiddleDeadZoneSize", &AIPitcherConstants::_strikeZoneMiddleDeadZoneSize);
    type.Field("_pitcherSubstitutionFactor", &AIPitcherConstants::_pitcherSubstitutionFactor);
    type.Field("_pitcherSubstitutionAlumniChance", &AIPitcherConstants::_pitcherSubstitutionAlumniChance);
    type.Field("_pitcherSubstitutionStaminaLimit", &AIPitcherConstants::_pitcherSubstitutionStaminaLimit);
    type.Field("_pitcherSubstitutionToReliefStaminaLimit",
               &AIPitcherConstants::_pitcherSubstitutionToReliefStaminaLimit);
    type.Field("_debugDisplayAIPitch", &AIPitcherConstants::_debugDisplayAIPitch);
}

// AiPitchData::ComputePitcherOffset turns this distance into the least step that the pitcher takes
// away from the spot for a straight throw.
float AIPitcherConstants::GetMinCurveDistance(eCurveType curve) const {
    switch (curve) {
        case eCurveType::ThrowingSide:
            return ThrowSideCurveMinCurveDist();
        case eCurveType::GloveSideLight:
            return GloveSideLightCurveMinCurveDist();
        case eCurveType::GloveSideHeavy:
            return GloveSideHeavyCurveMinCurveDist();
        // No curve needs no step aside, so the minimum is zero. ComputePitcherOffset returns
        // before asking in that case.
        default:
            return 0.0f;
    }
}

// A new curve type has to be added to both switches; until then it gets a minimum of zero above
// and the limit for no curve here.
float AIPitcherConstants::GetMaxOutsideStrikeZoneTargetDistance(eCurveType curve) const {
    switch (curve) {
        case eCurveType::ThrowingSide:
            return ThrowSideCurveOutsideZoneMaxDist();
        case eCurveType::GloveSideLight:
            return GloveSideLightCurveOutsideZoneMaxDist();
        case eCurveType::GloveSideHeavy:
            return GloveSideHeavyCurveOutsideZoneMaxDist();
        // Unlike the minimum, a pitch without a curve has a tuned limit of its own, and every
        // value not named above shares it.
        default:
            return NoCurveOutsideZoneMaxDist();
    }
}

}  // namespace game
