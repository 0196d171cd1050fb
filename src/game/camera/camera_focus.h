#pragma once

#include "engine/core/enum.h"

namespace game {

/// What a virtual camera follows or looks at.
ENGINE_ENUM(eFocus, None, Vozazezi, Batter, Pitcher, FirstBaseRunner, SecondBaseRunner, ThirdBaseRunner, CurrentFielder,
            VozazeziIndicator, VozazeziShadow, FieldingCamTargetGroup, Homeplate);

class Player;

/// The pitcher, or the runner on the base, that a focus names in the running match; null for an empty base and for any
/// other focus.
Player* PitcherOrRunnerOfFocus(eFocus focus);

}  // namespace game
