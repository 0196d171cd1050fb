#pragma once

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"

namespace game {

/// The timing and sweep of a swing, and the bands from which the computer draws its timing.
class SwingContext : public engine::Asset {
    ENGINE_DESCRIBED(SwingContext);

public:
    float SwingAnimStartDelay() const { return _swingAnimStartDelay; }
    float SwingAnimEndDelay() const { return _swingAnimEndDelay; }
    float SwingCoverageAngle() const { return _swingConverageAngle; }
    int MinimumDiceRoll() const { return _minimumDiceRoll; }
    int MaximumDiceRoll() const { return _maximumDiceRoll; }
    float SwingMovementDelay() const { return _swingMovementDelay; }
    float LaunchCorrectionAngle() const { return _launchCorrectionAngle; }
    bool DisableAiModifications() const { return _disableAiModifications; }
    float CenterHitAngleThreshold() const { return _centerHitAngleThreshold; }

    float GetTimingFromBandSize(int randRoll, float contactAttribute) const;

    /// At or below `xMin` the answer is `xMin` itself.
    static float ComputeLinearConversion(float yMin, float yMax, float xMin, float xMax, float xCurrent);

private:
    // Each value is read and set through the property of its name; the asset's data sets them, these defaults stand
    // for what it leaves out.

    /// Seconds from the start of the swing until the bat can meet the ball.
    float _swingAnimStartDelay = 0.065f;
    /// Seconds from the start of the swing until the bat can meet it no more.
    float _swingAnimEndDelay = 0.32f;
    /// Degrees that the bat sweeps between those two moments.
    float _swingConverageAngle = 130.0f;
    /// The lowest timing roll of the computer batter.
    int _minimumDiceRoll = 1;
    /// The highest timing roll of the computer batter.
    int _maximumDiceRoll = 300;
    /// The timing value at the start of the early band.
    float _minEarlyBandValue = 20.0f;
    /// The timing value at the end of the early band.
    float _maxEarlyBandValue = 100.0f;
    /// The timing value at the start of the middle band.
    float _minMiddleBandValue = 20.0f;
    /// The timing value at the end of the middle band.
    float _maxMiddleBandValue = 100.0f;
    /// The timing value at the start of the late band.
    float _minLateBandValue = 20.0f;
    /// The timing value at the end of the late band.
    float _maxLateBandValue = 100.0f;
    /// The centre of the middle band.
    int _targetRandomValue = 100;
    /// Seconds: the computer batter stops stepping once the ball is this close to arriving.
    float _swingMovementDelay = 0.2f;
    /// Degrees of correction of a launch's horizontal direction.
    float _launchCorrectionAngle = 0.0f;
    /// Whether the computer batter swings without the difficulty's changes.
    bool _disableAiModifications = false;
    /// Not read.
    float _centerPowerPercentage = 0.8f;
    /// Not read.
    float _oppositePowerPercentage = 0.7f;
    /// Degrees either side of straight away within which a hit draws on the batter's power up the middle.
    float _centerHitAngleThreshold = 1.0f;
};

}  // namespace game
