#pragma once

#include "engine/core/data/described.h"
#include "engine/scene/component.h"

namespace game {

/// What happens when, after a foul that nobody chases.
class ExtremeFoulDelays : public engine::Component {
    ENGINE_DESCRIBED(ExtremeFoulDelays);

public:
    float ResetPlayDelay = 1.0f;
    float FoulTextDelay = 0.0f;
    float RunAfterFoulDelay = 0.0f;
};

}  // namespace game
