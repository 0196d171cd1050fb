#include "game/match/simulation/extreme_foul_delays.h"

#include "engine/core/data/registry.h"
#include "engine/scene/component.h"

namespace game {

ENGINE_TYPE(ExtremeFoulDelays, engine::Component) {
    type.Field("ResetPlayDelay", &ExtremeFoulDelays::ResetPlayDelay);
    type.Field("FoulTextDelay", &ExtremeFoulDelays::FoulTextDelay);
    type.Field("RunAfterFoulDelay", &ExtremeFoulDelays::RunAfterFoulDelay);
}

}  // namespace game
