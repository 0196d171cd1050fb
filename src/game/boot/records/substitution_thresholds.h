#pragma once

#include "engine/core/data/described.h"

namespace game {

/// At or below this share of his stamina, the chance that a pitcher comes out. Both are percentages.
struct StaminaSubThreshold {
    ENGINE_DESCRIBED(StaminaSubThreshold);

public:
    /// Percent of his maximum stamina at or below which the row applies.
    float StaminaPercentOfMax = 0.0f;
    /// Percent chance that he comes out then.
    float SubPercentChance = 0.0f;
};

/// From so many runs allowed on, how much sooner and how much likelier he comes out.
struct RunsAllowedThreshold {
    ENGINE_DESCRIBED(RunsAllowedThreshold);

public:
    /// Runs allowed from which the row applies.
    int RunsAllowed = 0;
    /// Multiplies the stamina limits of the rows above.
    float StaminaMultiplier = 1.0f;
    /// Multiplies their chances.
    float ProbabilityMultiplier = 1.0f;
};

}  // namespace game
