#include "game/camera/camera_constants.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(CameraConstants, engine::Asset) {
    type.Field("_ballPlayerRatio", &CameraConstants::_ballPlayerRatio);
    type.Field("_battingToFieldingDelay", &CameraConstants::_battingToFieldingDelay);
    type.Field("_fieldingToBattingDelay", &CameraConstants::_fieldingToBattingDelay);
    type.Field("_fieldingViewScale", &CameraConstants::_fieldingViewScale);
    type.Field("_battingViewScale", &CameraConstants::_battingViewScale);
    type.Field("_closePlayTimeDifference", &CameraConstants::_closePlayTimeDifference);
    type.Field("_tensionSpring", &CameraConstants::_tensionSpring);
    type.Field("_bounceSpring", &CameraConstants::_bounceSpring);
    type.Field("_maxSpeedActivateLowBall", &CameraConstants::_maxSpeedActivateLowBall);
}

}  // namespace game
