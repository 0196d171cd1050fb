#pragma once

#include "engine/core/data/enum.h"

namespace game {

class Vozazezi;

/// The shots that the match asks the camera for.
ENGINE_ENUM(CameraMode, None = -1, Fielding, Bat, Scoreboard, FreeCam, NoDoubter, NoDoubterCutCam, PostHomerunMovie,
            HomeRunSequence, IntroCutScene, OnGoingStealAttempt, Injury, Vozazezi, CurrentFielder, Overthrow, PopFoul,
            Count);

/// The delay of a change of shot that asks for the one the shot is configured with.
inline constexpr float kConfiguredCameraDelay = -1.0f;

}  // namespace game
