/*
 * Describes the hit tuning to the engine's type registry, answers lookups by hit type and contact
 * quality, and checks the tuning in OnLoaded. Both lookups turn the hit type into an index, so the
 * entries must stand in the order of the enum's values. A chance is the base value in
 * BattingHitProbabilities plus the modifier held by that type's constants. OnLoaded goes through
 * the same lookups, so it tests the very numbers that callers get.
 */
#include "game/ball/types/hit_constants.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/asset.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/data/players/hit_type.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace {

constexpr eHitType kSwingHitTypes[] = {eHitType::SlowGroundBall, eHitType::FastGroundBall, eHitType::LineDrive,
                                       eHitType::FlyBall, eHitType::PopUp};
// Leaves room for float rounding when five chances are added: a sum of 0.9995 passes, 0.998 does
// not.
constexpr float kProbabilityTolerance = 0.001f;

}  // namespace

ENGINE_TYPE(HitRange) {
    ENGINE_FIELD(_speedLowerBound);
    ENGINE_FIELD(_speedUpperBound);
    ENGINE_FIELD(_verticalAngleLowerBound);
    ENGINE_FIELD(_verticalAngleUpperBound);
    ENGINE_FIELD(_backspin);
    ENGINE_FIELD(_useBatterPower);
    ENGINE_FIELD(_probability);
}

ENGINE_TYPE(HitTypeConstants) {
    ENGINE_FIELD(_hitRanges);
    ENGINE_FIELD(_totalWeight);
    ENGINE_FIELD(_hitGoodContactProbabilityModifier);
    ENGINE_FIELD(_hitBadContactProbabilityModifier);
}

ENGINE_TYPE(DerbyMagnusEffectMultipliers) {
    ENGINE_FIELD(HorizontalMultiplier);
    ENGINE_FIELD(VerticalMultiplier);
}

ENGINE_TYPE(HitConstants, engine::Asset) {
    ENGINE_FIELD(_speedTweakFactor);
    ENGINE_FIELD(_opppositeHandedContactQualityBonus);
    ENGINE_FIELD(_contactQualityFactorBad);
    ENGINE_FIELD(_contactQualityFactorOkay);
    ENGINE_FIELD(_contactQualityFactorGood);
    ENGINE_FIELD(_badContactPowerRangeMaxFactor);
    ENGINE_FIELD(_okayContactPowerRangeMinFactorOfMax);
    ENGINE_FIELD(_goodContactPowerRangeMinFactorOfMax);
    ENGINE_FIELD(_hitTypeConstants);
    ENGINE_FIELD(_buntConstants);
    ENGINE_FIELD(_swingConstants);
    ENGINE_FIELD(_useDerbyBattingMechanics);
    ENGINE_FIELD(_goodContactControllerPulseLength);
    ENGINE_FIELD(_mediumContactControllerPulseLength);
    ENGINE_FIELD(_badContactControllerPulseLength);
    ENGINE_FIELD(_controllerPulseIntensity);
    ENGINE_FIELD(_derbyBattingInterpolatedFPS);
    ENGINE_FIELD(_derbyBattingDrawDebug);
    ENGINE_FIELD(_derbyBattingHitReflectionVsPerpendicularSlider);
    ENGINE_FIELD(_derbyBattingOkHitBoostModifier);
    ENGINE_FIELD(_derbyBattingMaxHitSpeedMPH);
    ENGINE_FIELD(_derbyBattingGoodHitBoostModifier);
    ENGINE_FIELD(_derbyBattingAIDifficulty);
    ENGINE_FIELD(BattingHitProbabilities);
    ENGINE_FIELD(PointBetweenMoundAndPlate);
    ENGINE_FIELD(PointBetweenPlateAndBackstop);
    ENGINE_FIELD(BattingSlowGroundBallMagnus);
    ENGINE_FIELD(BattingFastGroundBallMagnus);
    ENGINE_FIELD(BattingLineDriveMagnus);
    ENGINE_FIELD(BattingFlyBallMagnus);
    ENGINE_FIELD(BattingPopUpMagnus);
    ENGINE_FIELD(BattingBuntMagnus);
}

float HitTypeConstants::GetProbabilityModifier(HitQuality hitQuality) const {
    if (hitQuality == HitQuality::Good) {
        return _hitGoodContactProbabilityModifier;
    }
    // Okay contact is the neutral case, so its chances are the base values unchanged.
    return hitQuality == HitQuality::Bad ? _hitBadContactProbabilityModifier : 0.0f;
}

// The pointer leads into _hitTypeConstants, so it dangles once SetHitTypeConstants replaces the
// vector. With five entries, indices 0 to 4 find one and 5 gives null.
const HitTypeConstants* HitConstants::GetHitTypeConstants(eHitType hitType) const {
    const int index = engine::ToInt(hitType == eHitType::Bunt ? eHitType::SlowGroundBall : hitType);
    return index >= 0 && index < std::ssize(_hitTypeConstants) ? &_hitTypeConstants[index] : nullptr;
}

float HitConstants::GetHitTypeProbability(eHitType hitType, HitQuality hitQuality) const {
    // Must come before the lookup, which would answer a bunt with the slow ground ball's constants
    // and so lend it that type's modifier.
    if (hitType == eHitType::Bunt) {
        return 0.0f;
    }
    const int index = engine::ToInt(hitType);
    if (index < 0 || index >= std::ssize(BattingHitProbabilities)) {
        throw std::out_of_range(fmt::format("{} is not a hit type with a chance", hitType));
    }
    // Constants without an entry for the type have no modifier to add to its base chance.
    const game::HitTypeConstants* constants = GetHitTypeConstants(hitType);
    const float modifier = constants != nullptr ? constants->GetProbabilityModifier(hitQuality) : 0.0f;
    // The sum is not clamped: a base of 0.6 with a modifier of 0.1 gives 0.7, and a large negative
    // modifier can take it below zero.
    return BattingHitProbabilities[static_cast<std::size_t>(index)] + modifier;
}

void HitConstants::OnLoaded() {
    // Comes first because the loop below dereferences the result of GetHitTypeConstants without
    // testing for null.
    if (_hitTypeConstants.size() != std::size(kSwingHitTypes)) {
        throw std::runtime_error("_hitTypeConstants needs one entry for each type from SlowGroundBall to PopUp");
    }
    for (const eHitType type : kSwingHitTypes) {
        // An empty list of ranges also counts as having none, so it is refused too.
        if (std::ranges::none_of(GetHitTypeConstants(type)->HitRanges(),
                                 [](const HitRange& range) { return range.Probability() > 0.0f; })) {
            throw std::runtime_error(
                fmt::format("_hitTypeConstants: {} has no range with a positive probability", type));
        }
    }
    for (const HitQuality quality : {HitQuality::Bad, HitQuality::Okay, HitQuality::Good}) {
        float sum = 0.0f;
        for (const eHitType type : kSwingHitTypes) {
            sum += GetHitTypeProbability(type, quality);
        }
        // Only a shortfall is refused; a sum above 1 passes. The default bases add up to 1, so a
        // lone bad contact modifier of -0.05 gives 0.95 and throws for bad contact, while okay
        // contact still passes.
        if (sum < 1.0f - kProbabilityTolerance) {
            throw std::runtime_error(
                fmt::format("BattingHitProbabilities add up to {} for {} contact, not to 1", sum, quality));
        }
    }
}

}  // namespace game
