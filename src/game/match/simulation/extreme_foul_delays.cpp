/*
 * Describes the foul timing component to the engine's registry, with its three delays as named
 * fields.
 */
#include "game/match/simulation/extreme_foul_delays.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/component.h"

namespace game {

ENGINE_TYPE(ExtremeFoulDelays, engine::Component) {
    ENGINE_FIELD(ResetPlayDelay);
    ENGINE_FIELD(FoulTextDelay);
    ENGINE_FIELD(RunAfterFoulDelay);
}

}  // namespace game
