#pragma once

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"

namespace game {

/// The timing and sweep of a swing, and the bands from which the computer draws its timing.
class SwingContext : public engine::Asset {
    ENGINE_DESCRIBED(SwingContext);

public:
    /// From the start of the swing until the bat can meet the ball.
    float SwingAnimStartDelay() const { return _swingAnimStartDelay; }
    float SwingAnimEndDelay() const { return _swingAnimEndDelay; }
    float SwingCoverageAngle() const { return _swingConverageAngle; }
    int MinimumDiceRoll() const { return _minimumDiceRoll; }
    int MaximumDiceRoll() const { return _maximumDiceRoll; }
    float MinEarlyBandValue() const { return _minEarlyBandValue; }
    float MaxEarlyBandValue() const { return _maxEarlyBandValue; }
    float MinMiddleBandValue() const { return _minMiddleBandValue; }
    float MaxMiddleBandValue() const { return _maxMiddleBandValue; }
    float MinLateBandValue() const { return _minLateBandValue; }
    float MaxLateBandValue() const { return _maxLateBandValue; }
    int TargetRandomValue() const { return _targetRandomValue; }
    float SwingMovementDelay() const { return _swingMovementDelay; }
    float LaunchCorrectionAngle() const { return _launchCorrectionAngle; }
    bool DisableAiModifications() const { return _disableAiModifications; }
    float CenterPowerPercentage() const { return _centerPowerPercentage; }
    float OppositePowerPercentage() const { return _oppositePowerPercentage; }
    float CenterHitAngleThreshold() const { return _centerHitAngleThreshold; }

    float GetTimingFromBandSize(int randRoll, float contactAttribute) const;

    /// At or below `xMin` the answer is `xMin` itself.
    static float ComputeLinearConversion(float yMin, float yMax, float xMin, float xMax, float xCurrent);

private:
    float _swingAnimStartDelay = 0.065f;
    float _swingAnimEndDelay = 0.32f;
    float _swingConverageAngle = 130.0f;
    int _minimumDiceRoll = 1;
    int _maximumDiceRoll = 300;
    float _minEarlyBandValue = 20.0f;
    float _maxEarlyBandValue = 100.0f;
    float _minMiddleBandValue = 20.0f;
    float _maxMiddleBandValue = 100.0f;
    float _minLateBandValue = 20.0f;
    float _maxLateBandValue = 100.0f;
    int _targetRandomValue = 100;
    float _swingMovementDelay = 0.2f;
    float _launchCorrectionAngle = 0.0f;
    bool _disableAiModifications = false;
    float _centerPowerPercentage = 0.8f;
    float _oppositePowerPercentage = 0.7f;
    float _centerHitAngleThreshold = 1.0f;
};

}  // namespace game
