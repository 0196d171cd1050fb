/*
 * Registers the computer pitcher's tuning values so that asset data can set them, and picks two of
 * the tuned distances by the type of curve. The small groups of thresholds, bonuses and factors
 * are registered as types of their own because PitchDecisionInfo holds them as fields, and the
 * asset in turn holds one PitchDecisionInfo. The two lookups go through the asset's accessors, so
 * they return metres although the registered fields hold inches.
 */
#include "game/batting/types/ai_pitcher_constants.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(PitchAttributeThresholds) {
    ENGINE_FIELD(fastAttThreshold);
    ENGINE_FIELD(mediumAttThreshold);
    ENGINE_FIELD(dropAttThreshold);
    ENGINE_FIELD(curveAttThreshold);
    ENGINE_FIELD(speedDiffAttThreshold);
}

ENGINE_TYPE(PitchThresholdBonuses) {
    ENGINE_FIELD(fastAttBonus);
    ENGINE_FIELD(mediumAttBonus);
    ENGINE_FIELD(dropAttBonus);
    ENGINE_FIELD(curveAttBonus);
}

ENGINE_TYPE(PitchSpeedDiffBonuses) {
    ENGINE_FIELD(fastSpeedDiffBonus);
    ENGINE_FIELD(dropSpeedDiffBonus);
}

ENGINE_TYPE(ZeroOrOneStrikePitchLogic) {
    ENGINE_FIELD(curvePitchLikeliness);
    ENGINE_FIELD(mediumPitchLikeliness);
    ENGINE_FIELD(fastPitchLikeliness);
    ENGINE_FIELD(insideZonePitchLikeliness);
}

ENGINE_TYPE(TwoStrikePitchLogic) {
    ENGINE_FIELD(fastPitchLikeliness);
    ENGINE_FIELD(slowPitchLikeliness);
    ENGINE_FIELD(curvePitchLikeliness);
    ENGINE_FIELD(insideZonePitchLikeliness);
}

ENGINE_TYPE(PitchDecisionInfo) {
    ENGINE_FIELD(AttributeThresholds);
    ENGINE_FIELD(ThresholdBonuses);
    ENGINE_FIELD(SpeedDiffBonuses);
    ENGINE_FIELD(ZeroOrOneStrikeLogic);
    ENGINE_FIELD(TwoStrikeLogic);
}

ENGINE_TYPE(AIPitcherConstants, engine::Asset) {
    ENGINE_FIELD(_waitTimeBeforePitch);
    ENGINE_FIELD(_waitTimeBeforeMove);
    ENGINE_FIELD(_alwaysAimAtStrikeZone);
    ENGINE_FIELD(_gloveSideLightCurveMinCurveDist);
    ENGINE_FIELD(_gloveSideHeavyCurveMinCurveDist);
    ENGINE_FIELD(_throwSideCurveMinCurveDist);
    ENGINE_FIELD(_noCurveOutsideZoneMaxDist);
    ENGINE_FIELD(_gloveSideLightCurveOutsideZoneMaxDist);
    ENGINE_FIELD(_gloveSideHeavyCurveOutsideZoneMaxDist);
    ENGINE_FIELD(_throwSideCurveOutsideZoneMaxDist);
    ENGINE_FIELD(_pitchTargetInZoneHardZoneWidth);
    ENGINE_FIELD(_pitchTargetOutZoneHardZoneWidth);
    ENGINE_FIELD(_pitchTargetOutZoneEasyZoneWidth);
    ENGINE_FIELD(_useNormalDistributedHardinessPitchZone);
    ENGINE_FIELD(_pitchDecision);
    ENGINE_FIELD(_pitcherInterruptStrikeOutAnim);
    ENGINE_FIELD(_strikeZoneMiddleDeadZoneSize);
    ENGINE_FIELD(_pitcherSubstitutionFactor);
    ENGINE_FIELD(_pitcherSubstitutionAlumniChance);
    ENGINE_FIELD(_pitcherSubstitutionStaminaLimit);
    ENGINE_FIELD(_pitcherSubstitutionToReliefStaminaLimit);
    ENGINE_FIELD(_debugDisplayAIPitch);
}

// Each named curve has its own tuned distance. Any other value, a straight pitch included, gives
// 0, so no least step is asked for. With 10 inches stored for the throwing side, the accessor
// returns 10 * 0.0254 = 0.254 metres.
float AIPitcherConstants::GetMinCurveDistance(eCurveType curve) const {
    switch (curve) {
        case eCurveType::ThrowingSide:
            return ThrowSideCurveMinCurveDist();
        case eCurveType::GloveSideLight:
            return GloveSideLightCurveMinCurveDist();
        case eCurveType::GloveSideHeavy:
            return GloveSideHeavyCurveMinCurveDist();
        default:
            return 0.0f;
    }
}

// Selects as GetMinCurveDistance does, but the default case is a tuned distance rather than 0:
// whatever has no case of its own takes the straight pitch's limit. A new curve type therefore
// needs a case in both methods, or it gets 0 from one and the straight limit from the other.
float AIPitcherConstants::GetMaxOutsideStrikeZoneTargetDistance(eCurveType curve) const {
    switch (curve) {
        case eCurveType::ThrowingSide:
            return ThrowSideCurveOutsideZoneMaxDist();
        case eCurveType::GloveSideLight:
            return GloveSideLightCurveOutsideZoneMaxDist();
        case eCurveType::GloveSideHeavy:
            return GloveSideHeavyCurveOutsideZoneMaxDist();
        default:
            return NoCurveOutsideZoneMaxDist();
    }
}

}  // namespace game
