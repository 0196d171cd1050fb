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
    float _ballPlayerRatio = 0.5f;
    float _battingToFieldingDelay = 0.0f;
    float _fieldingToBattingDelay = 0.0f;
    float _fieldingViewScale = 0.0f;
    float _battingViewScale = 0.0f;
    float _closePlayTimeDifference = 0.0f;
    float _tensionSpring = 0.0f;
    float _bounceSpring = 0.0f;
    float _maxSpeedActivateLowBall = 0.0f;
};

}  // namespace game
