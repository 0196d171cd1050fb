/*
 * Builds the records that carry a hit's tuning and its result. The tuning records copy what they
 * need out of HitConstants when they are constructed, and a hit type then selects its pair of spin
 * multipliers. The result record shares ownership of the ball's trajectory and derives the hit's
 * distance from it when the trajectory is set.
 */
#include "game/ball/hit/hit_records.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/math.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/hit_constants.h"
#include "game/data/players/hit_type.h"
#include "utils/misc/constants.h"

namespace game {

namespace {

MagnusEffectMultipliers MultipliersFrom(const DerbyMagnusEffectMultipliers& tuning) {
    return {tuning.HorizontalMultiplier, tuning.VerticalMultiplier};
}

}  // namespace

MagnusEffectHitTypeMultipliers::MagnusEffectHitTypeMultipliers(const HitConstants& hitConstants)
    : buntMultipliers(MultipliersFrom(hitConstants.BattingBuntMagnus)),
      fastGroundBallMultipliers(MultipliersFrom(hitConstants.BattingFastGroundBallMagnus)),
      flyBallMultipliers(MultipliersFrom(hitConstants.BattingFlyBallMagnus)),
      lineDriveMultipliers(MultipliersFrom(hitConstants.BattingLineDriveMagnus)),
      popUpMultipliers(MultipliersFrom(hitConstants.BattingPopUpMagnus)),
      slowGroundBallMultipliers(MultipliersFrom(hitConstants.BattingSlowGroundBallMagnus)) {}

// Returns a copy, so a caller may scale the pair without touching the stored tuning. A new hit
// type needs its own case here, or it gets the neutral pair of ones.
MagnusEffectMultipliers MagnusEffectHitTypeMultipliers::Get(eHitType hitType) const {
    switch (hitType) {
        case eHitType::SlowGroundBall:
            return slowGroundBallMultipliers;
        case eHitType::FastGroundBall:
            return fastGroundBallMultipliers;
        case eHitType::LineDrive:
            return lineDriveMultipliers;
        case eHitType::FlyBall:
            return flyBallMultipliers;
        case eHitType::PopUp:
            return popUpMultipliers;
        case eHitType::Bunt:
            return buntMultipliers;
        default:
            return {1.0f, 1.0f};
    }
}

// A snapshot: a later change to hitConstants doesn't reach a record that already exists. The spin
// multipliers are copied too, through their own constructor.
PerformHitConstants::PerformHitConstants(const HitConstants& hitConstants)
    : hitReflectionVsPerpendicularSlider(hitConstants._derbyBattingHitReflectionVsPerpendicularSlider),
      battingHitProbabilities(hitConstants.BattingHitProbabilities),
      okayHitBoostModifier(hitConstants._derbyBattingOkHitBoostModifier),
      maxHitSpeedMPH(hitConstants._derbyBattingMaxHitSpeedMPH),
      goodHitBoostModifier(hitConstants._derbyBattingGoodHitBoostModifier),
      magnusEffectMultipliers(hitConstants),
      aiDifficulty(hitConstants.DerbyBattingAIDifficulty()) {}

// Keeps the distance it is given, in feet, and measures nothing, unlike the setter below.
DerbyHitInfoData::DerbyHitInfoData(HitResult result, std::shared_ptr<const game::VozazeziTrajectory> trajectory,
                                   float feet)
    : hitResult(result), distance(feet), _vozazeziTrajectory(std::move(trajectory)) {}

void DerbyHitInfoData::SetVozazeziTrajectory(std::shared_ptr<const game::VozazeziTrajectory> trajectory) {
    constexpr float kTenths = 10.0f;

    _vozazeziTrajectory = std::move(trajectory);
    // A null trajectory is stored as well, but the distance then keeps its earlier value.
    if (const auto& path = _vozazeziTrajectory) {
        // The straight line from the start of the flight to the first bounce, not the length of
        // the arc. Height counts too, so a ball met above the ground measures slightly more than
        // its ground distance.
        const float feet = engine::Distance(path->GetPosition(path->FirstBounceTime()), path->GetStartPosition()) *
                           utils::ConversionUtils::kMeterToFoot;
        // Cuts to tenths of a foot instead of rounding: 312.78 becomes 3127.8, then 3127, then
        // 312.7. A hit is therefore never credited with more than it measured.
        distance = std::trunc(feet * kTenths) / kTenths;
    }
}

}  // namespace game
