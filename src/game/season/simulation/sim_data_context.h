#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/batting/substitutions/substitution_thresholds.h"

namespace game {

/// Tuning of simulated games, and of the computer's pitching changes in played ones too.
// TODO(season): the tuning of the simulation itself.
class SimDataContext : public engine::Asset {
    ENGINE_DESCRIBED(SimDataContext);

public:
    static const SimDataContext& Current();

    std::vector<float> StaminaFilterThresholds;
    float PitcherSubInningsRemainingCheck = 0.0f;
    float PitcherSubLosingRunsMultiplier = 0.0f;
    int AvgPitchesPerInning = 17;
    float PitcherSpeedDiffAggregatePercent = 0.25f;
    float PitcherCurveAggregatePercent = 0.25f;
    float PitcherSinkAggregatePercent = 0.25f;
    float PitcherFastAggregatePercent = 0.25f;
    /// Both in ascending order.
    std::vector<StaminaSubThreshold> StaminaSubThresholds;
    std::vector<RunsAllowedThreshold> RunsAllowedThresholds;
};

}  // namespace game
