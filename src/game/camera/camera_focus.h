#pragma once

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"

namespace game {

class BallGameModel;
class Player;
class Vozazezi;

/// What a virtual camera follows or looks at.
ENGINE_ENUM(eFocus, None, Vozazezi, Batter, Pitcher, FirstBaseRunner, SecondBaseRunner, ThirdBaseRunner, CurrentFielder,
            VozazeziIndicator, VozazeziShadow, FieldingCamTargetGroup, Homeplate);

/// The pitcher, or the runner on the base, that a focus names in the match; null for an empty base and for any other
/// focus.
Player* PitcherOrRunnerOfFocus(const BallGameModel& match, eFocus focus);

/// Null for null.
inline engine::Node* NodeOf(const engine::Component* component) {
    return component != nullptr ? &component->GetNode() : nullptr;
}

}  // namespace game
