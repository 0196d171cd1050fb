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
    /// Metres: how far the pitch wobbles off its line.
    float _amplitude = 0.0f;
    /// Metres of flight for each wobble.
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
    /// The curve rating, 0 to 100, from which a pitch may bend twice.
    float _minCurveRating = 0.0f;
    /// The chance, 0 to 1, that such a pitch does.
    float _doubleCurveChance = 0.0f;
    /// The factor on the second bend.
    float _curveMultiplier = 0.0f;
    /// How many pieces the path of a pitch that bends twice is drawn in.
    int _curveSegments = 0;
};

/// Tuning of pitch speeds, stamina, curves, drops and wobbles.
class PitchConstants : public engine::Asset {
    ENGINE_DESCRIBED(PitchConstants);

public:
    float PitcherStaminaWarningThreshold() const { return _pitcherStaminaWarningThreshold; }
    float TiredPitcherThreshold() const { return _tiredPitcherThreshold; }
    float VeryTiredPitcherThreshold() const { return _veryTiredPitcherThreshold; }
    float StaminaCostFastClassic() const { return _staminaCostFastClassic; }
    float StaminaCostMediumClassic() const { return _staminaCostMediumClassic; }
    float StaminaCostSlowClassic() const { return _staminaCostSlowClassic; }
    float StaminaCostFastFull() const { return _staminaCostFastFull; }
    float StaminaCostMediumFull() const { return _staminaCostMediumFull; }
    float StaminaCostSlowFull() const { return _staminaCostSlowFull; }
    float StaminaStandardDeviation() const { return _staminaStandardDeviation; }
    float LateralMoveStaminaPenaltyFactor() const { return _lateralMoveStaminaPenaltyFactor; }
    float PitchSideMaxLateralAccelerationPenaltyPercent() const {
        return _pitchSideMaxLateralAccelerationPenaltyPercent;
    }
    float ReturnToCenterLateralAccelerationFactor() const { return _returnToCenterLateralAccelerationFactor; }
    float SlowPitchingSpeedFactor() const { return _slowPitchingSpeedFactor; }
    float MediumPitchingSpeedFactor() const { return _mediumPitchingSpeedFactor; }
    float FastPitchingSpeedFactor() const { return _fastPitchingSpeedFactor; }
    float DropPitchDownwardAcceleration() const { return _dropPitchDownwardAcceleration; }
    float DropPitchForwardSlowdownCoefficient() const { return _dropPitchForwardSlowdownCoefficient; }
    float StaminaRegenPercent() const { return _staminaRegenPercent; }
    float StaminaRegenMin() const { return _staminaRegenMin; }
    float DropPitchTargetRangeMin() const;
    float DropPitchTargetRangeMax() const;
    float DropPitchRestitutionCoeficient() const { return _dropPitchRestitutionCoefficient; }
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

    // Read through the property of its name or one of the operations above where it has one, directly otherwise; the
    // asset's data sets them, these defaults stand for what it leaves out.

    /// Miles an hour: the spread of a slow pitch's real speed.
    float _standardDeviationSlow = 10.0f;
    /// Miles an hour: the spread of a medium pitch's real speed.
    float _standardDeviationMedium = 10.0f;
    /// Miles an hour: the spread of a fast pitch's real speed.
    float _standardDeviationFast = 10.0f;
    /// Per cent of the pitcher's stamina under which the match warns of it.
    float _pitcherStaminaWarningThreshold = 45.0f;
    /// Per cent of the pitcher's stamina under which he counts as tired.
    float _tiredPitcherThreshold = 45.0f;
    /// Per cent of the pitcher's stamina under which he counts as very tired.
    float _veryTiredPitcherThreshold = 20.0f;
    /// Miles an hour that a tired slow pitch loses; read only by the speed penalty, which nothing asks for.
    float _staminaPenaltySlow = 0.65f;
    /// The same for a medium pitch.
    float _staminaPenaltyMedium = 1.0f;
    /// The same for a fast pitch.
    float _staminaPenaltyFast = 1.3f;
    /// Stamina that a fast pitch costs with the smallest roster.
    float _staminaCostFastClassic = 1.25f;
    /// The same for a medium pitch.
    float _staminaCostMediumClassic = 1.0f;
    /// The same for a slow pitch.
    float _staminaCostSlowClassic = 1.25f;
    /// Stamina that a fast pitch costs with any other roster.
    float _staminaCostFastFull = 1.25f;
    /// The same for a medium pitch.
    float _staminaCostMediumFull = 1.0f;
    /// The same for a slow pitch.
    float _staminaCostSlowFull = 1.25f;
    /// Not read.
    float _staminaStandardDeviation = 3.0f;
    /// Stamina regained on each rest day between games.
    float _staminaRegenPercent = 0.0f;
    /// The least stamina regained on a rest day.
    float _staminaRegenMin = 0.0f;
    /// Not read.
    float _lateralMoveStaminaPenaltyFactor = 0.05f;
    /// The share of the curve lost when the pitch curves away from the glove side.
    float _pitchSideMaxLateralAccelerationPenaltyPercent = 0.5f;
    /// A factor on the curve when the pitch curves back to the line it started on.
    float _returnToCenterLateralAccelerationFactor = 1.0f;
    /// From a slow pitch's real speed to its speed at release.
    float _slowPitchingSpeedFactor = 0.6f;
    /// The same for a medium pitch.
    float _mediumPitchingSpeedFactor = 0.8f;
    /// The same for a fast pitch.
    float _fastPitchingSpeedFactor = 1.0f;
    /// Metres a second squared of a drop pitch's dive.
    float _dropPitchDownwardAcceleration = -9.8f;
    /// Feet from the release: the nearest that a drop pitch reaches the ground.
    float _dropPitchTargetRangeMin = 54.5f;
    /// Feet from the release: the farthest that a drop pitch reaches the ground.
    float _dropPitchTargetRangeMax = 56.5f;
    /// The restitution of a drop pitch's bounce.
    float _dropPitchRestitutionCoefficient = 0.48f;
    /// How much a drop pitch slows forward in its dive.
    float _dropPitchForwardSlowdownCoefficient = 0.4f;
    /// The wobble of an ordinary pitcher's slow pitch.
    PitchWobble _slowPitchWobble;
    /// The wobble of a knuckleball pitcher's slow pitch.
    PitchWobble _slowKnuckleballWobble;
    /// The wobble of a knuckleball pitcher's medium pitch.
    PitchWobble _mediumKnuckleballWobble;
    /// Inches: the width of the band that a pitch's aim is helped into.
    float _pitcherAutoAimWidthInches = 17.0f;
    /// Seconds of a pitch from the stretch, for a runner's jump on a steal.
    float _pitchStretchTime = 0.0f;
    /// How the computer throws pitches that curve twice.
    game::DoubleCurveConstants _doubleCurveConstants;
};

}  // namespace game
