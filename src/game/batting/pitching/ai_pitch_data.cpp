/*
 * Turns the computer's intent for a pitch into numbers: the point on the ground where it should
 * end and the pitcher's sideways offset on the rubber. The constructor picks the target first,
 * then derives the offset from it. Both draw from the play's random stream, so the order of the
 * draws affects what a given stream yields.
 */
#include "game/batting/pitching/ai_pitch_data.h"

#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/ball/pitch/ball_controller.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/batting/types/ai_pitcher_constants.h"
#include "game/fielding/shortcuts.h"

namespace game {

// The ball's debug page shows the pitch's values, which the base marks.
ENGINE_TYPE(AiPitchData, PitchData) {}

AiPitchData::AiPitchData(const BallGameModel& match, const PitchData& basePitch, const Intent& intent)
    : PitchData(basePitch), DoubleCurve(intent.doubleCurve) {
    // The target has to be set before the offset, which is measured from the straight throw to
    // that target.
    PitchTarget = ComputePitchTarget(match, intent);
    PitcherTargetOffset =
        ComputePitcherOffset(match, PitchTarget, AiPitchTypeExt::GetCurveType(intent.type), intent.throwSide);
    // Overrides both results with the zone's own position and no offset, after the random draws
    // have been made.
    if (match.AlwaysPitchStraight()) {
        PitchTarget = Ground(match.StrikeZoneCollider()->GetNode().Position());
        PitcherTargetOffset = 0.0f;
    }
}

// With an edge at 0.30 and hard widths of 0.10, the hard bands are 0.20 to 0.30 inside and 0.30 to
// 0.40 outside. The easy ones are 0 to 0.20 inside and from 0.40 outwards. Any band other than
// Hard counts as easy.
engine::Vec2 AiPitchData::GetZoneLimits(const BallGameModel& match, float halfWidth, bool inZone,
                                        eZoneDifficulty band) {
    const AIPitcherConstants& tuning = *match.AiPitcherConstants();
    const float edge = match.Vozazezi()->BattingViewRadius() + halfWidth;
    const float inner = edge - tuning.PitchTargetInZoneHardZoneWidth();
    const float outer = edge + tuning.PitchTargetOutZoneHardZoneWidth();
    if (band == eZoneDifficulty::Hard) {
        return inZone ? engine::Vec2(inner, edge) : engine::Vec2(edge, outer);
    }
    return inZone ? engine::Vec2(0.0f, inner) : engine::Vec2(outer, outer + tuning.PitchTargetOutZoneEasyZoneWidth());
}

engine::Vec2 AiPitchData::ComputePitchTarget(const BallGameModel& match, const Intent& intent) {
    const engine::Vec2 limits =
        GetZoneLimits(match, match.StrikeZoneCollider()->Size().x * 0.5f, intent.inZone, intent.band);
    // A left-hander aiming at PitcherSide goes left, and so does a right-hander aiming at
    // Opposite; left is the negative direction of ZoneRight.
    const bool goesLeft =
        intent.throwSide == (intent.side == ePitchSide::PitcherSide ? eHandedness::Left : eHandedness::Right);
    const float distance = match.Vozazezi()->BattingViewRadius() + engine::PlayRandom().Range(limits.x, limits.y);
    return BallController::ZoneReferencePoint(match) +
           BallController::ZoneRight(match) * (goesLeft ? -distance : distance);
}

float AiPitchData::ComputePitcherOffset(const BallGameModel& match, engine::Vec2 target, eCurveType curve,
                                        eHandedness throwSide) {
    const float reach = match.FielderConstants()->PitcherMaxMoveDistance();
    // The rubber ratio, from -1 to 1, from which a pitch without a curve would reach the target.
    const float straight = BallController::GetBestRubberRatioForTarget(match, target);
    if (curve == eCurveType::None) {
        return straight * reach;
    }
    const float aimWidth = PitchCalculator::Instance()->PitchConstants()->PitcherAutoAimWidthInches() *
                           utils::ConversionUtils::kInchToMeter;
    const float leastStep = match.AiPitcherConstants()->GetMinCurveDistance(curve) / (aimWidth * 2.0f * reach);
    const bool stepsLeft = throwSide == (curve == eCurveType::ThrowingSide ? eHandedness::Left : eHandedness::Right);
    engine::RandomStream& random = engine::PlayRandom();
    // The limits keep the range from turning inside out. With straight at 0.2 and a least step of
    // 0.5, a step left draws from -1 to -0.3; with straight at -0.7 the bound would be -1.2, so it
    // becomes -1 and he stands at the very end.
    return reach * (stepsLeft ? random.Range(-1.0f, std::max(-1.0f, straight - leastStep))
                              : random.Range(std::min(1.0f, straight + leastStep), 1.0f));
}

}  // namespace game
