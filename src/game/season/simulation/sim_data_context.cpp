#include "game/season/simulation/sim_data_context.h"

#include "engine/assets/assets.h"
#include "engine/core/global.h"
#include "engine/core/registry.h"

namespace game {

ENGINE_TYPE(SimDataContext, engine::Asset) {
    type.Field("StaminaFilterThresholds", &SimDataContext::StaminaFilterThresholds);
    type.Field("PitcherSubInningsRemainingCheck", &SimDataContext::PitcherSubInningsRemainingCheck);
    type.Field("PitcherSubLosingRunsMultiplier", &SimDataContext::PitcherSubLosingRunsMultiplier);
    type.Field("AvgPitchesPerInning", &SimDataContext::AvgPitchesPerInning);
    type.Field("PitcherSpeedDiffAggregatePercent", &SimDataContext::PitcherSpeedDiffAggregatePercent);
    type.Field("PitcherCurveAggregatePercent", &SimDataContext::PitcherCurveAggregatePercent);
    type.Field("PitcherSinkAggregatePercent", &SimDataContext::PitcherSinkAggregatePercent);
    type.Field("PitcherFastAggregatePercent", &SimDataContext::PitcherFastAggregatePercent);
    type.Field("StaminaSubThresholds", &SimDataContext::StaminaSubThresholds);
    type.Field("RunsAllowedThresholds", &SimDataContext::RunsAllowedThresholds);
}

const SimDataContext& SimDataContext::Current() {
    struct Loaded {
        std::shared_ptr<SimDataContext> asset = engine::LoadAsset<SimDataContext>("season/sim_data_context.json");
    };
    return *engine::Global<Loaded>().asset;
}

}  // namespace game
