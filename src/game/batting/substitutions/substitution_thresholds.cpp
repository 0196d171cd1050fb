/*
 * Registers by name the fields of the two kinds of table row that decide whether a tiring pitcher
 * is replaced.
 */
#include "game/batting/substitutions/substitution_thresholds.h"

#include "engine/core/data/registry.h"

namespace game {

// Rows belong in ascending order of stamina: the first limit not below the pitcher's stamina
// decides.
ENGINE_TYPE(StaminaSubThreshold) {
    type.Field("StaminaPercentOfMax", &StaminaSubThreshold::StaminaPercentOfMax);
    type.Field("SubPercentChance", &StaminaSubThreshold::SubPercentChance);
}

// The last row whose RunsAllowed is not above the runs given up applies: with rows 0, 3 and 5,
// four runs take the row of 3.
ENGINE_TYPE(RunsAllowedThreshold) {
    type.Field("RunsAllowed", &RunsAllowedThreshold::RunsAllowed);
    type.Field("StaminaMultiplier", &RunsAllowedThreshold::StaminaMultiplier);
    type.Field("ProbabilityMultiplier", &RunsAllowedThreshold::ProbabilityMultiplier);
}

}  // namespace game
