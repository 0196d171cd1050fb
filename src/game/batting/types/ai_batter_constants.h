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
    /// These three are inches from the zone's centre line.
    float ZSwingDistance() const { return _zSwingDistance; }
    float OSwingDistance() const { return _oSwingDistance; }
    float OutOfRangeSwingDistance() const { return _outOfRangeSwingDistance; }
    float RecenteringCircleRadius() const { return _recenteringCircleRadius; }
    float BatterSubstitutionFactor() const { return _batterSubstitutionFactor; }
    float BatterSubstitutionStaminaLimit() const { return _batterSubstitutionStaminaLimit; }
    float BatterSubstitutionAlumniChance() const { return _batterSubstitutionAlumniChance; }

private:
    bool _disableOffsets = false;
    float _contactSkillStandardDeviation = 0.0f;
    float _timingStandardDeviation = 0.0f;
    float _buntAnimationTimeDelay = 0.0f;
    float _verticalMovementTimeDelay = 0.2f;
    float _verticalMovementNoVertMinPercent = 20.0f;
    float _verticalMovementNoVertBaseMaxPercent = 60.0f;
    float _verticalMovementDownwardDefaultMinPercent = 20.0f;
    float _verticalMovementDownwardMaxPercent = 60.0f;
    float _verticalMovementAverageAngle = 13.0f;
    float _zProbabilityFactor = 2.0f;
    float _zSwingDistance = 6.0f;
    float _oSwingDistance = 15.0f;
    float _outOfRangeSwingDistance = 36.0f;
    float _recenteringCircleRadius = 0.4f;
    float _batterSubstitutionFactor = 1.5f;
    float _batterSubstitutionStaminaLimit = 20.0f;
    float _batterSubstitutionAlumniChance = 0.5f;
};

}  // namespace game
