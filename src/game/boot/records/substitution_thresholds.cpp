/*
 * Describes, for the engine's registry, the two row types whose lists in SimDataContext govern
 * when a tiring pitcher comes out.
 */
#include "game/boot/records/substitution_thresholds.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(StaminaSubThreshold) {
    ENGINE_FIELD(StaminaPercentOfMax);
    ENGINE_FIELD(SubPercentChance);
}

ENGINE_TYPE(RunsAllowedThreshold) {
    ENGINE_FIELD(RunsAllowed);
    ENGINE_FIELD(StaminaMultiplier);
    ENGINE_FIELD(ProbabilityMultiplier);
}

}  // namespace game
