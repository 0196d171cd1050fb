#pragma once

#include "engine/core/data/described.h"
#include "engine/scene/component.h"

namespace game {

/// What happens when, after a foul that nobody chases.
class ExtremeFoulDelays : public engine::Component {
    ENGINE_DESCRIBED(ExtremeFoulDelays);

public:
    /// From the foul until the play may end.
    float ResetPlayDelay = 1.0f;
    /// From the foul until it is counted and its text shown.
    float FoulTextDelay = 0.0f;
    /// From the foul until the ball is called dead.
    float RunAfterFoulDelay = 0.0f;
};

}  // namespace game
