#pragma once

#include "engine/assets/asset.h"

namespace game {

/// Tuning of the computer batter.
class AIBatterConstants : public engine::Asset {
    ENGINE_DESCRIBED(AIBatterConstants);

public:
    bool DisableOffsets() const { return _disableOffsets; }
    float ContactSkillStandardDeviation() const { return _contactSkillStandardDeviation; }
    float TimingStandardDeviation() const { return _timingStandardDeviation; }
    float BuntAnimationTimeDelay() const { return _buntAnimationTimeDelay; }
    float VerticalMovementTimeDelay() const { return _verticalMovementTimeDelay; }
    float VerticalMovementNoVertMinPercent() const { return _verticalMovementNoVertMinPercent; }
    float VerticalMovementNoVertBaseMaxPercent() const { return _verticalMovementNoVertBaseMaxPercent; }
    float VerticalMovementDownwardDefaultMinPercent() const { return _verticalMovementDownwardDefaultMinPercent; }
    float VerticalMovementDownwardMaxPercent() const { return _verticalMovementDownwardMaxPercent; }
    float VerticalMovementAverageAngle() const { return _verticalMovementAverageAngle; }
    float ZProbabilityFactor() const { return _zProbabilityFactor; }
    float ZSwingDistance() const { return _zSwingDistance; }
    float OSwingDistance() const { return _oSwingDistance; }
    float OutOfRangeSwingDistance() const { return _outOfRangeSwingDistance; }
    float RecenteringCircleRadius() const { return _recenteringCircleRadius; }
    float BatterSubstitutionFactor() const { return _batterSubstitutionFactor; }
    float BatterSubstitutionStaminaLimit() const { return _batterSubstitutionStaminaLimit; }
    float BatterSubstitutionAlumniChance() const { return _batterSubstitutionAlumniChance; }

private:
    // Each value is read through the property of its name; the asset's data sets them, these defaults stand for what it
    // leaves out.

    /// Not read.
    bool _disableOffsets = false;
    /// Inches: the scale of a computer batter's error in placing his swing, for the worst contact.
    float _contactSkillStandardDeviation = 0.0f;
    /// Not read by the match.
    float _timingStandardDeviation = 0.0f;
    /// Seconds of lead that a bunt's swing needs.
    float _buntAnimationTimeDelay = 0.0f;
    /// Not read.
    float _verticalMovementTimeDelay = 0.2f;
    /// Not read.
    float _verticalMovementNoVertMinPercent = 20.0f;
    /// Not read.
    float _verticalMovementNoVertBaseMaxPercent = 60.0f;
    /// Not read.
    float _verticalMovementDownwardDefaultMinPercent = 20.0f;
    /// Not read.
    float _verticalMovementDownwardMaxPercent = 60.0f;
    /// Degrees: the average vertical launch angle that a computer batter aims for.
    float _verticalMovementAverageAngle = 13.0f;
    /// The scale of the raw rating for swinging at a pitch in the zone, at its centre.
    float _zProbabilityFactor = 2.0f;
    /// Inches from the zone's centre line: half the width of the band in which a pitch counts as in the zone.
    float _zSwingDistance = 6.0f;
    /// Inches from the zone's centre line: the outer edge of the band of pitches that a batter chases.
    float _oSwingDistance = 15.0f;
    /// Inches from the zone's centre line: the outer edge of the band beyond reach; also half the hit zone's length.
    float _outOfRangeSwingDistance = 36.0f;
    /// Metres: a computer batter who strays farther than this from his box's centre goes back to a spot within it.
    float _recenteringCircleRadius = 0.4f;
    /// Not read.
    float _batterSubstitutionFactor = 1.5f;
    /// Not read.
    float _batterSubstitutionStaminaLimit = 20.0f;
    /// Not read.
    float _batterSubstitutionAlumniChance = 0.5f;
};

}  // namespace game
