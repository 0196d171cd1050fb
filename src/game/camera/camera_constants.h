#pragma once

#include "engine/assets/asset.h"

namespace game {

/// The delays between the batting and the fielding view, the scale of things in each, and the spring ease's shape.
class CameraConstants : public engine::Asset {
    ENGINE_DESCRIBED(CameraConstants);

public:
    float BallPlayerRatio() const { return _ballPlayerRatio; }
    float BattingToFieldingDelay() const { return _battingToFieldingDelay; }
    float FieldingToBattingDelay() const { return _fieldingToBattingDelay; }
    float FieldingViewScale() const { return _fieldingViewScale; }
    float BattingViewScale() const { return _battingViewScale; }
    float ClosePlayTimeDifference() const { return _closePlayTimeDifference; }
    float TensionSpring() const { return _tensionSpring; }
    float BounceSpring() const { return _bounceSpring; }
    float MaxSpeedActivateLowBall() const { return _maxSpeedActivateLowBall; }

private:
    // Each value is read through the property of its name; the asset's data sets them, these defaults stand for what it
    // leaves out.

    /// Not read.
    float _ballPlayerRatio = 0.5f;
    /// Seconds from the batting view to the fielding view when a request leaves the delay to the tuning.
    float _battingToFieldingDelay = 0.0f;
    /// Seconds from the fielding view back to the batting view, the same way.
    float _fieldingToBattingDelay = 0.0f;
    /// The scale of the figures' animation in the fielding view; throws and the ball's shadow follow it.
    float _fieldingViewScale = 0.0f;
    /// The scale of the figures' animation in the batting view.
    float _battingViewScale = 0.0f;
    /// Not read.
    float _closePlayTimeDifference = 0.0f;
    /// The tension of the spring ease of the camera's paths.
    float _tensionSpring = 0.0f;
    /// The bounce of that ease.
    float _bounceSpring = 0.0f;
    /// Not read.
    float _maxSpeedActivateLowBall = 0.0f;
};

}  // namespace game
