#pragma once

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"

namespace game {

/// The timing and sweep of a swing, and the bands from which the computer draws its timing.
class SwingContext : public engine::Asset {
    ENGINE_DESCRIBED(SwingContext);

public:
    /// The file ending of the stored asset.
    static constexpr const char* kAssetFileExtenstion = ".asset";

    float SwingAnimStartDelay() const { return _swingAnimStartDelay; }
    void SetSwingAnimStartDelay(float value) { _swingAnimStartDelay = value; }
    float SwingAnimEndDelay() const { return _swingAnimEndDelay; }
    void SetSwingAnimEndDelay(float value) { _swingAnimEndDelay = value; }
    float SwingCoverageAngle() const { return _swingConverageAngle; }
    void SetSwingCoverageAngle(float value) { _swingConverageAngle = value; }
    int MinimumDiceRoll() const { return _minimumDiceRoll; }
    void SetMinimumDiceRoll(int value) { _minimumDiceRoll = value; }
    int MaximumDiceRoll() const { return _maximumDiceRoll; }
    void SetMaximumDiceRoll(int value) { _maximumDiceRoll = value; }
    float MinEarlyBandValue() const { return _minEarlyBandValue; }
    void SetMinEarlyBandValue(float value) { _minEarlyBandValue = value; }
    float MaxEarlyBandValue() const { return _maxEarlyBandValue; }
    void SetMaxEarlyBandValue(float value) { _maxEarlyBandValue = value; }
    float MinMiddleBandValue() const { return _minMiddleBandValue; }
    void SetMinMiddleBandValue(float value) { _minMiddleBandValue = value; }
    float MaxMiddleBandValue() const { return _maxMiddleBandValue; }
    void SetMaxMiddleBandValue(float value) { _maxMiddleBandValue = value; }
    float MinLateBandValue() const { return _minLateBandValue; }
    void SetMinLateBandValue(float value) { _minLateBandValue = value; }
    float MaxLateBandValue() const { return _maxLateBandValue; }
    void SetMaxLateBandValue(float value) { _maxLateBandValue = value; }
    int TargetRandomValue() const { return _targetRandomValue; }
    void SetTargetRandomValue(int value) { _targetRandomValue = value; }
    float SwingMovementDelay() const { return _swingMovementDelay; }
    void SetSwingMovementDelay(float value) { _swingMovementDelay = value; }
    float LaunchCorrectionAngle() const { return _launchCorrectionAngle; }
    void SetLaunchCorrectionAngle(float value) { _launchCorrectionAngle = value; }
    bool DisableAiModifications() const { return _disableAiModifications; }
    void SetDisableAiModifications(bool value) { _disableAiModifications = value; }
    float CenterPowerPercentage() const { return _centerPowerPercentage; }
    void SetCenterPowerPercentage(float value) { _centerPowerPercentage = value; }
    float OppositePowerPercentage() const { return _oppositePowerPercentage; }
    void SetOppositePowerPercentage(float value) { _oppositePowerPercentage = value; }
    float CenterHitAngleThreshold() const { return _centerHitAngleThreshold; }
    void SetCenterHitAngleThreshold(float value) { _centerHitAngleThreshold = value; }

    float GetTimingFromBandSize(int randRoll, float contactAttribute) const;

    /// At or below `xMin` the answer is `xMin` itself.
    static float ComputeLinearConversion(float yMin, float yMax, float xMin, float xMax, float xCurrent);
    /// The rise of the line from (`xMin`, `yMin`) to (`xMax`, `yMax`) per unit of x.
    static float GetSlope(float yMin, float yMax, float xMin, float xMax);
    /// Where the line of that slope through (`x`, `y`) meets x = 0.
    static float GetYIntercept(float y, float x, float slope);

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
