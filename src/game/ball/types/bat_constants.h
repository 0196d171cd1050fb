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
    float _batLength = 0.75f;
    float _armRadiusSwing = 0.75f;
    float _batHandleLength = 0.1f;
    float _armRadiusBunt = 0.33f;
    float _startAngleSwing = 157.5f;
    float _endAngleSwing = 315.0f;
    float _startAngleBunt = -135.0f;
    float _buntAngleDelta = 15.0f;
    float _validAnalogInputThreshold = 0.3f;
    float _verticalAngleFromInputAverage = 5.0f;
    float _verticalAngleFromInputStandardDeviation = 15.0f;
    float _verticalAngleFromInputModificatorThreshold = 30.0f;
    float _horizontalHitAngle = -135.0f;
    float _realBatDuration = 2.0f;
    bool _pauseOnBallHit = false;
    bool _pauseOnSwing = false;
};

}  // namespace game
