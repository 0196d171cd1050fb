#pragma once

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"
#include "game/data/players/ai_pitch_type.h"

namespace game {

/// The side-to-side flutter of a pitch.
class PitchWobble {
    ENGINE_DESCRIBED(PitchWobble);

public:
    PitchWobble() = default;
    PitchWobble(float amplitude, float wavelength) : _amplitude(amplitude), _wavelength(wavelength) {}

    static PitchWobble NoWobble() { return {}; }

    float Amplitude() const { return _amplitude; }
    /// Metres of flight for one cycle.
    float Wavelength() const { return _wavelength; }

private:
    float _amplitude = 0.0f;
    float _wavelength = 0.0f;
};

/// Tuning of the computer's pitches that break one way and then the other.
class DoubleCurveConstants {
    ENGINE_DESCRIBED(DoubleCurveConstants);

public:
    float MinCurveRating() const { return _minCurveRating; }
    float DoubleCurveChance() const { return _doubleCurveChance; }
    float CurveMultiplier() const { return _curveMultiplier; }
    int CurveSegments() const { return _curveSegments; }

private:
    float _minCurveRating = 0.0f;
    float _doubleCurveChance = 0.0f;
    float _curveMultiplier = 0.0f;
    int _curveSegments = 0;
};

/// Tuning of pitch speeds, stamina, curves, drops and wobbles.
class PitchConstants : public engine::Asset {
    ENGINE_DESCRIBED(PitchConstants);

public:
    float PitcherStaminaWarningThreshold() const { return _pitcherStaminaWarningThreshold; }
    /// Percent of the pitcher's stamina.
    float TiredPitcherThreshold() const { return _tiredPitcherThreshold; }
    float VeryTiredPitcherThreshold() const { return _veryTiredPitcherThreshold; }
    float StaminaCostFastClassic() const { return _staminaCostFastClassic; }
    float StaminaCostMediumClassic() const { return _staminaCostMediumClassic; }
    float StaminaCostSlowClassic() const { return _staminaCostSlowClassic; }
    float StaminaCostFastFull() const { return _staminaCostFastFull; }
    float StaminaCostMediumFull() const { return _staminaCostMediumFull; }
    float StaminaCostSlowFull() const { return _staminaCostSlowFull; }
    float StaminaStandardDeviation() const { return _staminaStandardDeviation; }
    float StaminaRegenPercent() const { return _staminaRegenPercent; }
    float StaminaRegenMin() const { return _staminaRegenMin; }

    float LateralMoveStaminaPenaltyFactor() const { return _lateralMoveStaminaPenaltyFactor; }
    float PitchSideMaxLateralAccelerationPenaltyPercent() const {
        return _pitchSideMaxLateralAccelerationPenaltyPercent;
    }
    float ReturnToCenterLateralAccelerationFactor() const { return _returnToCenterLateralAccelerationFactor; }
    float SlowPitchingSpeedFactor() const { return _slowPitchingSpeedFactor; }
    float MediumPitchingSpeedFactor() const { return _mediumPitchingSpeedFactor; }
    float FastPitchingSpeedFactor() const { return _fastPitchingSpeedFactor; }

    float DropPitchDownwardAcceleration() const { return _dropPitchDownwardAcceleration; }
    float DropPitchTargetRangeMin() const;
    float DropPitchTargetRangeMax() const;
    float DropPitchRestitutionCoeficient() const { return _dropPitchRestitutionCoefficient; }
    float DropPitchForwardSlowdownCoefficient() const { return _dropPitchForwardSlowdownCoefficient; }

    const PitchWobble& SlowPitchWobble() const { return _slowPitchWobble; }
    const PitchWobble& SlowKnuckleballWobble() const { return _slowKnuckleballWobble; }
    const PitchWobble& MediumKnuckleballWobble() const { return _mediumKnuckleballWobble; }
    float PitcherAutoAimWidthInches() const { return _pitcherAutoAimWidthInches; }
    float PitchStretchTime() const { return _pitchStretchTime; }
    const game::DoubleCurveConstants& DoubleCurveConstants() const { return _doubleCurveConstants; }

    float GetPitchSpeedStandardDeviation(PitchSpeedType type) const;
    float GetPitchSpeedFactor(PitchSpeedType type) const;
    float GetStaminaSpeedPenalty(PitchSpeedType type) const;
    float GetStaminaCost(PitchSpeedType type) const;

private:
    float _standardDeviationSlow = 10.0f;  // miles an hour
    float _standardDeviationMedium = 10.0f;
    float _standardDeviationFast = 10.0f;
    float _pitcherStaminaWarningThreshold = 45.0f;
    float _tiredPitcherThreshold = 45.0f;
    float _veryTiredPitcherThreshold = 20.0f;
    float _staminaPenaltySlow = 0.65f;  // miles an hour
    float _staminaPenaltyMedium = 1.0f;
    float _staminaPenaltyFast = 1.3f;
    float _staminaCostFastClassic = 1.25f;
    float _staminaCostMediumClassic = 1.0f;
    float _staminaCostSlowClassic = 1.25f;
    float _staminaCostFastFull = 1.25f;
    float _staminaCostMediumFull = 1.0f;
    float _staminaCostSlowFull = 1.25f;
    float _staminaStandardDeviation = 3.0f;
    float _staminaRegenPercent = 0.0f;
    float _staminaRegenMin = 0.0f;
    float _lateralMoveStaminaPenaltyFactor = 0.05f;
    float _pitchSideMaxLateralAccelerationPenaltyPercent = 0.5f;
    float _returnToCenterLateralAccelerationFactor = 1.0f;
    float _slowPitchingSpeedFactor = 0.6f;
    float _mediumPitchingSpeedFactor = 0.8f;
    float _fastPitchingSpeedFactor = 1.0f;
    float _dropPitchDownwardAcceleration = -9.8f;
    float _dropPitchTargetRangeMin = 54.5f;  // feet
    float _dropPitchTargetRangeMax = 56.5f;
    float _dropPitchRestitutionCoefficient = 0.48f;
    float _dropPitchForwardSlowdownCoefficient = 0.4f;
    PitchWobble _slowPitchWobble;
    PitchWobble _slowKnuckleballWobble;
    PitchWobble _mediumKnuckleballWobble;
    float _pitcherAutoAimWidthInches = 17.0f;
    float _pitchStretchTime = 0.0f;
    game::DoubleCurveConstants _doubleCurveConstants;
};

}  // namespace game
