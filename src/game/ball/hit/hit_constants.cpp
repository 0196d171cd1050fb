/*
 * Binds the tuning of batted balls to the engine's type registry, looks it up by hit type and
 * contact quality, and refuses data that the swing model could not draw from. The chance of a hit
 * type is a base value from BattingHitProbabilities plus a modifier that its HitTypeConstants
 * entry holds for good or bad contact. OnLoaded checks the table sizes and the sums through the
 * same lookups that are used later, so those can lean on its checks.
 */
#include "game/ball/hit/hit_constants.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/asset.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "game/data/players/hit_type.h"
#include "game/match/match_enums.h"

namespace game {

namespace {

// The types that a swing draws from. Bunt is left out because it has no entry and no probability
// of its own. The length of this list is also the size that OnLoaded demands of _hitTypeConstants,
// so a new type here needs a new entry in the data too.
constexpr eHitType kSwingHitTypes[] = {eHitType::SlowGroundBall, eHitType::FastGroundBall, eHitType::LineDrive,
                                       eHitType::FlyBall, eHitType::PopUp};
// Slack for rounding when decimal fractions are added up as floats: a sum of 0.9995 passes, one of
// 0.998 does not.
constexpr float kProbabilityTolerance = 0.001f;

}  // namespace

// Each name is a plain string paired by hand with a member, and the compiler cannot tell when the
// two drift apart.
ENGINE_TYPE(HitRange) {
    type.Field("_speedLowerBound", &HitRange::_speedLowerBound);
    type.Field("_speedUpperBound", &HitRange::_speedUpperBound);
    type.Field("_verticalAngleLowerBound", &HitRange::_verticalAngleLowerBound);
    type.Field("_verticalAngleUpperBound", &HitRange::_verticalAngleUpperBound);
    type.Field("_backspin", &HitRange::_backspin);
    type.Field("_useBatterPower", &HitRange::_useBatterPower);
    type.Field("_probability", &HitRange::_probability);
}

ENGINE_TYPE(HitTypeConstants) {
    type.Field("_hitRanges", &HitTypeConstants::_hitRanges);
    type.Field("_totalWeight", &HitTypeConstants::_totalWeight);
    type.Field("_hitGoodContactProbabilityModifier", &HitTypeConstants::_hitGoodContactProbabilityModifier);
    type.Field("_hitBadContactProbabilityModifier", &HitTypeConstants::_hitBadContactProbabilityModifier);
}

ENGINE_TYPE(DerbyMagnusEffectMultipliers) {
    type.Field("HorizontalMultiplier", &DerbyMagnusEffectMultipliers::HorizontalMultiplier);
    type.Field("VerticalMultiplier", &DerbyMagnusEffectMultipliers::VerticalMultiplier);
}

// The order of the entries in _hitTypeConstants and BattingHitProbabilities carries meaning, since
// both are indexed by the integer value of the hit type. Swapping two entries in one of them gives
// a type the ranges or the chance of another, and the checks at load may still pass.
ENGINE_TYPE(HitConstants, engine::Asset) {
    type.Field("_speedTweakFactor", &HitConstants::_speedTweakFactor);
    type.Field("_opppositeHandedContactQualityBonus", &HitConstants::_opppositeHandedContactQualityBonus);
    type.Field("_contactQualityFactorBad", &HitConstants::_contactQualityFactorBad);
    type.Field("_contactQualityFactorOkay", &HitConstants::_contactQualityFactorOkay);
    type.Field("_contactQualityFactorGood", &HitConstants::_contactQualityFactorGood);
    type.Field("_badContactPowerRangeMaxFactor", &HitConstants::_badContactPowerRangeMaxFactor);
    type.Field("_okayContactPowerRangeMinFactorOfMax", &HitConstants::_okayContactPowerRangeMinFactorOfMax);
    type.Field("_goodContactPowerRangeMinFactorOfMax", &HitConstants::_goodContactPowerRangeMinFactorOfMax);
    type.Field("_hitTypeConstants", &HitConstants::_hitTypeConstants);
    type.Field("_buntConstants", &HitConstants::_buntConstants);
    type.Field("_swingConstants", &HitConstants::_swingConstants);
    type.Field("_useDerbyBattingMechanics", &HitConstants::_useDerbyBattingMechanics);
    type.Field("_goodContactControllerPulseLength", &HitConstants::_goodContactControllerPulseLength);
    type.Field("_mediumContactControllerPulseLength", &HitConstants::_mediumContactControllerPulseLength);
    type.Field("_badContactControllerPulseLength", &HitConstants::_badContactControllerPulseLength);
    type.Field("_controllerPulseIntensity", &HitConstants::_controllerPulseIntensity);
    type.Field("_derbyBattingInterpolatedFPS", &HitConstants::_derbyBattingInterpolatedFPS);
    type.Field("_derbyBattingDrawDebug", &HitConstants::_derbyBattingDrawDebug);
    type.Field("_derbyBattingHitReflectionVsPerpendicularSlider",
               &HitConstants::_derbyBattingHitReflectionVsPerpendicularSlider);
    type.Field("_derbyBattingOkHitBoostModifier", &HitConstants::_derbyBattingOkHitBoostModifier);
    type.Field("_derbyBattingMaxHitSpeedMPH", &HitConstants::_derbyBattingMaxHitSpeedMPH);
    type.Field("_derbyBattingGoodHitBoostModifier", &HitConstants::_derbyBattingGoodHitBoostModifier);
    type.Field("_derbyBattingAIDifficulty", &HitConstants::_derbyBattingAIDifficulty);
    type.Field("BattingHitProbabilities", &HitConstants::BattingHitProbabilities);
    type.Field("PointBetweenMoundAndPlate", &HitConstants::PointBetweenMoundAndPlate);
    type.Field("PointBetweenPlateAndBackstop", &HitConstants::PointBetweenPlateAndBackstop);
    type.Field("BattingSlowGroundBallMagnus", &HitConstants::BattingSlowGroundBallMagnus);
    type.Field("BattingFastGroundBallMagnus", &HitConstants::BattingFastGroundBallMagnus);
    type.Field("BattingLineDriveMagnus", &HitConstants::BattingLineDriveMagnus);
    type.Field("BattingFlyBallMagnus", &HitConstants::BattingFlyBallMagnus);
    type.Field("BattingPopUpMagnus", &HitConstants::BattingPopUpMagnus);
    type.Field("BattingBuntMagnus", &HitConstants::BattingBuntMagnus);
}

float HitTypeConstants::GetProbabilityModifier(HitQuality hitQuality) const {
    if (hitQuality == HitQuality::Good) {
        return _hitGoodContactProbabilityModifier;
    }
    return hitQuality == HitQuality::Bad ? _hitBadContactProbabilityModifier : 0.0f;
}

// A bunt borrows the entry of the slow ground ball. A type whose value lies outside the table
// gives null, which callers have to expect. The pointer refers to an element of this object's own
// table, so it must not be kept beyond that table.
const HitTypeConstants* HitConstants::GetHitTypeConstants(eHitType hitType) const {
    const int index = engine::ToInt(hitType == eHitType::Bunt ? eHitType::SlowGroundBall : hitType);
    return index >= 0 && index < std::ssize(_hitTypeConstants) ? &_hitTypeConstants[index] : nullptr;
}

float HitConstants::GetHitTypeProbability(eHitType hitType, HitQuality hitQuality) const {
    // This has to come before the lookup, which would otherwise answer with the modifier of the
    // slow ground ball.
    if (hitType == eHitType::Bunt) {
        return 0.0f;
    }
    // The entry is dereferenced without a null test, which relies on the size check in OnLoaded
    // and on a swing's hit type being passed.
    return BattingHitProbabilities.at(engine::ToInt(hitType)) +
           GetHitTypeConstants(hitType)->GetProbabilityModifier(hitQuality);
}

void HitConstants::OnLoaded() {
    // The size goes first, because the loops below dereference the entry of each swing type.
    if (_hitTypeConstants.size() != std::size(kSwingHitTypes)) {
        throw std::runtime_error("_hitTypeConstants needs one entry for each type from SlowGroundBall to PopUp");
    }
    for (const eHitType type : kSwingHitTypes) {
        // An entry with no ranges fails here as well, since none_of is true for an empty list.
        // Without a positive probability GetRandomHitRange would have nothing to return but null.
        if (std::ranges::none_of(GetHitTypeConstants(type)->HitRanges(),
                                 [](const HitRange& range) { return range.Probability() > 0.0f; })) {
            throw std::runtime_error(
                fmt::format("_hitTypeConstants: {} has no range with a positive probability", type));
        }
    }
    // The sum is checked for each quality because the modifiers shift it. With base values that
    // add up to 1 and bad modifiers that add up to -0.01, okay contact passes but bad contact
    // comes to 0.99 and throws.
    for (const HitQuality quality : {HitQuality::Bad, HitQuality::Okay, HitQuality::Good}) {
        float sum = 0.0f;
        for (const eHitType type : kSwingHitTypes) {
            sum += GetHitTypeProbability(type, quality);
        }
        if (sum < 1.0f - kProbabilityTolerance) {
            throw std::runtime_error(
                fmt::format("BattingHitProbabilities add up to {} for {} contact, not to 1", sum, quality));
        }
    }
}

}  // namespace game
