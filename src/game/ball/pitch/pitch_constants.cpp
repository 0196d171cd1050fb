#include "game/ball/pitch/pitch_constants.h"

#include "engine/assets/asset.h"
#include "engine/core/data/registry.h"
#include "game/boot/global_data.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/data/roster_type.h"
#include "game/match/setup/game_setup.h"
#include "utils/misc/constants.h"

namespace game {

using utils::ConversionUtils::kMilesPerHourToMetersPerSecond;

namespace {

float BySpeedType(PitchSpeedType type, float slow, float medium, float fast) {
    switch (type) {
        case PitchSpeedType::Slow:
            return slow;
        case PitchSpeedType::Medium:
            return medium;
        case PitchSpeedType::Fast:
            return fast;
        default:
            return 0.0f;
    }
}

}  // namespace

ENGINE_TYPE(PitchWobble) {
    type.Field("_amplitude", &PitchWobble::_amplitude);
    type.Field("_wavelength", &PitchWobble::_wavelength);
}

ENGINE_TYPE(DoubleCurveConstants) {
    type.Field("_minCurveRating", &DoubleCurveConstants::_minCurveRating);
    type.Field("_doubleCurveChance", &DoubleCurveConstants::_doubleCurveChance);
    type.Field("_curveMultiplier", &DoubleCurveConstants::_curveMultiplier);
    type.Field("_curveSegments", &DoubleCurveConstants::_curveSegments);
}

ENGINE_TYPE(PitchConstants, engine::Asset) {
    type.Field("_standardDeviationSlow", &PitchConstants::_standardDeviationSlow);
    type.Field("_standardDeviationMedium", &PitchConstants::_standardDeviationMedium);
    type.Field("_standardDeviationFast", &PitchConstants::_standardDeviationFast);
    type.Field("_pitcherStaminaWarningThreshold", &PitchConstants::_pitcherStaminaWarningThreshold);
    type.Field("_tiredPitcherThreshold", &PitchConstants::_tiredPitcherThreshold);
    type.Field("_veryTiredPitcherThreshold", &PitchConstants::_veryTiredPitcherThreshold);
    type.Field("_staminaPenaltySlow", &PitchConstants::_staminaPenaltySlow);
    type.Field("_staminaPenaltyMedium", &PitchConstants::_staminaPenaltyMedium);
    type.Field("_staminaPenaltyFast", &PitchConstants::_staminaPenaltyFast);
    type.Field("_staminaCostFastClassic", &PitchConstants::_staminaCostFastClassic);
    type.Field("_staminaCostMediumClassic", &PitchConstants::_staminaCostMediumClassic);
    type.Field("_staminaCostSlowClassic", &PitchConstants::_staminaCostSlowClassic);
    type.Field("_staminaCostFastFull", &PitchConstants::_staminaCostFastFull);
    type.Field("_staminaCostMediumFull", &PitchConstants::_staminaCostMediumFull);
    type.Field("_staminaCostSlowFull", &PitchConstants::_staminaCostSlowFull);
    type.Field("_staminaStandardDeviation", &PitchConstants::_staminaStandardDeviation);
    type.Field("_staminaRegenPercent", &PitchConstants::_staminaRegenPercent);
    type.Field("_staminaRegenMin", &PitchConstants::_staminaRegenMin);
    type.Field("_lateralMoveStaminaPenaltyFactor", &PitchConstants::_lateralMoveStaminaPenaltyFactor);
    type.Field("_pitchSideMaxLateralAccelerationPenaltyPercent",
               &PitchConstants::_pitchSideMaxLateralAccelerationPenaltyPercent);
    type.Field("_returnToCenterLateralAccelerationFactor", &PitchConstants::_returnToCenterLateralAccelerationFactor);
    type.Field("_slowPitchingSpeedFactor", &PitchConstants::_slowPitchingSpeedFactor);
    type.Field("_mediumPitchingSpeedFactor", &PitchConstants::_mediumPitchingSpeedFactor);
    type.Field("_fastPitchingSpeedFactor", &PitchConstants::_fastPitchingSpeedFactor);
    type.Field("_dropPitchDownwardAcceleration", &PitchConstants::_dropPitchDownwardAcceleration);
    type.Field("_dropPitchTargetRangeMin", &PitchConstants::_dropPitchTargetRangeMin);
    type.Field("_dropPitchTargetRangeMax", &PitchConstants::_dropPitchTargetRangeMax);
    type.Field("_dropPitchRestitutionCoefficient", &PitchConstants::_dropPitchRestitutionCoefficient);
    type.Field("_dropPitchForwardSlowdownCoefficient", &PitchConstants::_dropPitchForwardSlowdownCoefficient);
    type.Field("_slowPitchWobble", &PitchConstants::_slowPitchWobble);
    type.Field("_slowKnuckleballWobble", &PitchConstants::_slowKnuckleballWobble);
    type.Field("_mediumKnuckleballWobble", &PitchConstants::_mediumKnuckleballWobble);
    type.Field("_pitcherAutoAimWidthInches", &PitchConstants::_pitcherAutoAimWidthInches);
    type.Field("_pitchStretchTime", &PitchConstants::_pitchStretchTime);
    type.Field("_doubleCurveConstants", &PitchConstants::_doubleCurveConstants);
}

float PitchConstants::DropPitchTargetRangeMin() const {
    return _dropPitchTargetRangeMin * utils::ConversionUtils::kFootToMeter;
}

float PitchConstants::DropPitchTargetRangeMax() const {
    return _dropPitchTargetRangeMax * utils::ConversionUtils::kFootToMeter;
}

float PitchConstants::GetPitchSpeedStandardDeviation(PitchSpeedType type) const {
    return BySpeedType(type, _standardDeviationSlow, _standardDeviationMedium, _standardDeviationFast) *
           kMilesPerHourToMetersPerSecond;
}

float PitchConstants::GetPitchSpeedFactor(PitchSpeedType type) const {
    return BySpeedType(type, _slowPitchingSpeedFactor, _mediumPitchingSpeedFactor, _fastPitchingSpeedFactor);
}

float PitchConstants::GetStaminaSpeedPenalty(PitchSpeedType type) const {
    return BySpeedType(type, _staminaPenaltySlow, _staminaPenaltyMedium, _staminaPenaltyFast) *
           kMilesPerHourToMetersPerSecond;
}

float PitchConstants::GetStaminaCost(PitchSpeedType type) const {
    const GameSetup& setup = GameSetup::Current();
    if (setup.BattingPractice() && setup.BattingPracticeForceIgnorePitchStaminaCost()) {
        return 0.0f;
    }
    if (GlobalData::Instance()->RosterSize() == kClassicRosterSize) {
        return BySpeedType(type, _staminaCostSlowClassic, _staminaCostMediumClassic, _staminaCostFastClassic);
    }
    return BySpeedType(type, _staminaCostSlowFull, _staminaCostMediumFull, _staminaCostFastFull);
}

}  // namespace game
