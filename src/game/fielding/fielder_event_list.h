#pragma once

#include "engine/core/data/described.h"
#include "framework/scene/kelm_events.h"

namespace game {

enum class eFielderEvent { CoverLocation, ThrowBall, Pitch };

/// What a fielder may be told to do: cover a base, throw the ball, or pitch it.
class FielderEventList : public framework::Kelm_EventList<eFielderEvent> {
    ENGINE_DESCRIBED(FielderEventList);
};

}  // namespace game
