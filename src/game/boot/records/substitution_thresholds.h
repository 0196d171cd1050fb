#pragma once

#include "engine/core/data/described.h"

namespace game {

/// At or below this share of his stamina, the chance that a pitcher comes out. Both are percentages.
struct StaminaSubThreshold {
    ENGINE_DESCRIBED(StaminaSubThreshold);

public:
    float StaminaPercentOfMax = 0.0f;
    float SubPercentChance = 0.0f;
};

/// From so many runs allowed on, how much sooner and how much likelier he comes out.
struct RunsAllowedThreshold {
    ENGINE_DESCRIBED(RunsAllowedThreshold);

public:
    int RunsAllowed = 0;
    float StaminaMultiplier = 1.0f;
    float ProbabilityMultiplier = 1.0f;
};

}  // namespace game
