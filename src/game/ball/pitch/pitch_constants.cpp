/*
 * Registers the pitch tuning with the engine and answers the questions that need more than a plain
 * read of a field. Distances and speeds are stored in feet and miles an hour and leave the methods
 * here in metres and metres a second. Values that depend on the kind of pitch go through
 * BySpeedType, and the stamina cost also depends on the game's setup and roster.
 */
#include "game/ball/pitch/pitch_constants.h"

#include "engine/assets/asset.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/boot/records/global_data.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/data/roster_type.h"
#include "game/match/setup/game_setup.h"
#include "utils/misc/constants.h"

namespace game {

using utils::ConversionUtils::kMilesPerHourToMetersPerSecond;

namespace {

// The three numbers go in the order slow, medium, fast. They share one type, so a swapped pair
// would compile without complaint. A type outside the three gives 0, which means no spread and no
// cost, but also a speed factor of 0.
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

// PitchConstants holds three of these by value, each with its own amplitude and wavelength.
ENGINE_TYPE(PitchWobble) {
    ENGINE_FIELD(_amplitude);
    ENGINE_FIELD(_wavelength);
}

ENGINE_TYPE(DoubleCurveConstants) {
    ENGINE_FIELD(_minCurveRating);
    ENGINE_FIELD(_doubleCurveChance);
    ENGINE_FIELD(_curveMultiplier);
    ENGINE_FIELD(_curveSegments);
}

// Fields are registered in their stored units. A few, such as _pitcherAutoAimWidthInches, are also
// handed out unconverted, so the reader has to convert them.
ENGINE_TYPE(PitchConstants, engine::Asset) {
    ENGINE_FIELD(_standardDeviationSlow);
    ENGINE_FIELD(_standardDeviationMedium);
    ENGINE_FIELD(_standardDeviationFast);
    ENGINE_FIELD(_pitcherStaminaWarningThreshold);
    ENGINE_FIELD(_tiredPitcherThreshold);
    ENGINE_FIELD(_veryTiredPitcherThreshold);
    ENGINE_FIELD(_staminaPenaltySlow);
    ENGINE_FIELD(_staminaPenaltyMedium);
    ENGINE_FIELD(_staminaPenaltyFast);
    ENGINE_FIELD(_staminaCostFastClassic);
    ENGINE_FIELD(_staminaCostMediumClassic);
    ENGINE_FIELD(_staminaCostSlowClassic);
    ENGINE_FIELD(_staminaCostFastFull);
    ENGINE_FIELD(_staminaCostMediumFull);
    ENGINE_FIELD(_staminaCostSlowFull);
    ENGINE_FIELD(_staminaStandardDeviation);
    ENGINE_FIELD(_staminaRegenPercent);
    ENGINE_FIELD(_staminaRegenMin);
    ENGINE_FIELD(_lateralMoveStaminaPenaltyFactor);
    ENGINE_FIELD(_pitchSideMaxLateralAccelerationPenaltyPercent);
    ENGINE_FIELD(_returnToCenterLateralAccelerationFactor);
    ENGINE_FIELD(_slowPitchingSpeedFactor);
    ENGINE_FIELD(_mediumPitchingSpeedFactor);
    ENGINE_FIELD(_fastPitchingSpeedFactor);
    ENGINE_FIELD(_dropPitchDownwardAcceleration);
    ENGINE_FIELD(_dropPitchTargetRangeMin);
    ENGINE_FIELD(_dropPitchTargetRangeMax);
    ENGINE_FIELD(_dropPitchRestitutionCoefficient);
    ENGINE_FIELD(_dropPitchForwardSlowdownCoefficient);
    ENGINE_FIELD(_slowPitchWobble);
    ENGINE_FIELD(_slowKnuckleballWobble);
    ENGINE_FIELD(_mediumKnuckleballWobble);
    ENGINE_FIELD(_pitcherAutoAimWidthInches);
    ENGINE_FIELD(_pitchStretchTime);
    ENGINE_FIELD(_doubleCurveConstants);
}

// Converted on each read, while the member stays in feet: the default of 54.5 comes out as about
// 16.6 metres.
float PitchConstants::DropPitchTargetRangeMin() const {
    return _dropPitchTargetRangeMin * utils::ConversionUtils::kFootToMeter;
}

float PitchConstants::DropPitchTargetRangeMax() const {
    return _dropPitchTargetRangeMax * utils::ConversionUtils::kFootToMeter;
}

// A spread is a difference of speeds, so the plain factor is enough: 10 miles an hour become about
// 4.47 metres a second.
float PitchConstants::GetPitchSpeedStandardDeviation(PitchSpeedType type) const {
    return BySpeedType(type, _standardDeviationSlow, _standardDeviationMedium, _standardDeviationFast) *
           kMilesPerHourToMetersPerSecond;
}

// A ratio without a unit, hence no conversion, unlike the spread and the penalty.
float PitchConstants::GetPitchSpeedFactor(PitchSpeedType type) const {
    return BySpeedType(type, _slowPitchingSpeedFactor, _mediumPitchingSpeedFactor, _fastPitchingSpeedFactor);
}

float PitchConstants::GetStaminaSpeedPenalty(PitchSpeedType type) const {
    return BySpeedType(type, _staminaPenaltySlow, _staminaPenaltyMedium, _staminaPenaltyFast) *
           kMilesPerHourToMetersPerSecond;
}

float PitchConstants::GetStaminaCost(PitchSpeedType type) const {
    const GameSetup& setup = GameSetup::Current();
    // Comes before the roster is looked at, so it overrides both cost tables. Both conditions must
    // hold: batting practice alone still costs stamina.
    if (setup.BattingPractice() && setup.BattingPracticeForceIgnorePitchStaminaCost()) {
        return 0.0f;
    }
    // Only an exact match with the classic size picks the classic costs; any other size uses the
    // full ones. With the default numbers both tables charge 1.25 for a slow or fast pitch and 1.0
    // for a medium one.
    if (GlobalData::Instance()->RosterSize() == kClassicRosterSize) {
        return BySpeedType(type, _staminaCostSlowClassic, _staminaCostMediumClassic, _staminaCostFastClassic);
    }
    return BySpeedType(type, _staminaCostSlowFull, _staminaCostMediumFull, _staminaCostFastFull);
}

}  // namespace game
