#pragma once

#include "engine/assets/asset.h"
#include "engine/core/data/described.h"

namespace game {

/// The size of the bat and the reach of a swing and a bunt. Angles are in degrees.
class BatConstants : public engine::Asset {
    ENGINE_DESCRIBED(BatConstants);

public:
    enum class SwingType { Swing, Bunt, Count };

    float BatLength() const { return _batLength; }
    float BatHandleLength() const { return _batHandleLength; }
    float BuntAngleDelta() const { return _buntAngleDelta; }
    float ValidAnalogInputThreshold() const { return _validAnalogInputThreshold; }
    float VerticalAngleFromInputAverage() const { return _verticalAngleFromInputAverage; }
    float VerticalAngleFromInputStandardDeviation() const { return _verticalAngleFromInputStandardDeviation; }
    float VerticalAngleFromInputModificatorThreshold() const { return _verticalAngleFromInputModificatorThreshold; }
    float HorizontalHitAngle() const { return _horizontalHitAngle; }
    float RealBatDuration() const { return _realBatDuration; }
    bool PauseOnBallHit() const { return _pauseOnBallHit; }
    bool PauseOnSwing() const { return _pauseOnSwing; }

    float GetArmRadius(SwingType type) const { return type == SwingType::Swing ? _armRadiusSwing : _armRadiusBunt; }
    float GetStartAngle(SwingType type) const { return type == SwingType::Swing ? _startAngleSwing : _startAngleBunt; }
    float MaxDeltaAngleSwing() const { return _endAngleSwing - _startAngleSwing; }

private:
    // Each value is read through the property of its name or the operations above; the asset's data sets them, these
    // defaults stand for what it leaves out.

    /// Metres from the handle to the tip of the bat.
    float _batLength = 0.75f;
    /// Metres: the reach of the arms in a swing.
    float _armRadiusSwing = 0.75f;
    /// Metres of handle before the bat's hitting part begins.
    float _batHandleLength = 0.1f;
    /// Metres: the reach of the arms in a bunt.
    float _armRadiusBunt = 0.33f;
    /// Where a swing starts; not read by the match.
    float _startAngleSwing = 157.5f;
    /// Where a swing ends; not read by the match.
    float _endAngleSwing = 315.0f;
    /// Where a bunt starts; not read by the match.
    float _startAngleBunt = -135.0f;
    /// Not read.
    float _buntAngleDelta = 15.0f;
    /// A stick pushed further than this counts, 0 to 1.
    float _validAnalogInputThreshold = 0.3f;
    /// Not read by the match.
    float _verticalAngleFromInputAverage = 5.0f;
    /// Not read by the match.
    float _verticalAngleFromInputStandardDeviation = 15.0f;
    /// Not read by the match.
    float _verticalAngleFromInputModificatorThreshold = 30.0f;
    /// Not read.
    float _horizontalHitAngle = -135.0f;
    /// Seconds; not read.
    float _realBatDuration = 2.0f;
    /// For debugging: whether the game stops when a swing meets the ball.
    bool _pauseOnBallHit = false;
    /// For debugging: whether the game stops when a swing starts.
    bool _pauseOnSwing = false;
};

}  // namespace game
