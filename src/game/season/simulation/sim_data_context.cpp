#include "game/season/simulation/sim_data_context.h"

#include "engine/assets/asset_store.h"
#include "engine/core/global.h"
#include "engine/core/registry.h"
#include "game/boot/global_data.h"

namespace game {
namespace {

struct ShippedSimData {
    std::shared_ptr<SimDataContext> asset = engine::LoadAsset<SimDataContext>("season/sim_data_context.json");
};

}  // namespace

ENGINE_TYPE(StaminaSubThreshold) {
    type.Field("_staminaPercentOfMax", &StaminaSubThreshold::StaminaPercentOfMax);
    type.Field("_subPercentChance", &StaminaSubThreshold::SubPercentChance);
}

ENGINE_TYPE(RunsAllowedThreshold) {
    type.Field("_runsAllowed", &RunsAllowedThreshold::RunsAllowed);
    type.Field("_staminaMultiplier", &RunsAllowedThreshold::StaminaMultiplier);
    type.Field("_probabilityMultiplier", &RunsAllowedThreshold::ProbabilityMultiplier);
}

ENGINE_TYPE(FranchiseGradeThreshold) {
    type.Field("GradeText", &FranchiseGradeThreshold::GradeText);
    type.Field("ThresholdPct", &FranchiseGradeThreshold::ThresholdPct);
}

ENGINE_TYPE(FranchiseGradeFinalPlayoffAward) {
    type.Field("GradeText", &FranchiseGradeFinalPlayoffAward::GradeText);
    type.Field("Points", &FranchiseGradeFinalPlayoffAward::Points);
    type.Field("DivisionChampBonusPoints", &FranchiseGradeFinalPlayoffAward::DivisionChampBonusPoints);
}

ENGINE_TYPE(FranchiseGradingTunables) {
    type.Field("GradeThresholds", &FranchiseGradingTunables::GradeThresholds);
    type.Field("PlayoffPointAwards", &FranchiseGradingTunables::PlayoffPointAwards);
    type.Field("DidNotAdvanceMaxPoints", &FranchiseGradingTunables::DidNotAdvanceMaxPoints);
}

ENGINE_TYPE(SimDataContext, engine::Asset) {
    type.Field("_showDebugSimInfo", &SimDataContext::ShowDebugSimInfo);
    type.Field("_displaySimGameResults", &SimDataContext::DisplaySimGameResults);
    type.Field("_displaySimPitcherSubInfo", &SimDataContext::DisplaySimPitcherSubInfo);
    type.Field("_displaySimPitcherSubSelectInfo", &SimDataContext::DisplaySimPitcherSubSelectInfo);
    type.Field("_displaySimGameState", &SimDataContext::DisplayGameState);
    type.Field("_displaySimHitResultMinimal", &SimDataContext::DisplaySimHitResultMinimal);
    type.Field("_displaySimHitResultInfo", &SimDataContext::DisplaySimHitResultInfo);
    type.Field("_displaySimStealInfo", &SimDataContext::DisplaySimStealInfo);
    type.Field("_displaySimAdvanceRunnerInfo", &SimDataContext::DisplaySimAdvanceRunnerInfo);
    type.Field("_errorChancePercent", &SimDataContext::ErrorChancePercent);
    type.Field("_stealAttributeThreshold1", &SimDataContext::StealAttributeThreshold1);
    type.Field("_stealAttributeThreshold2", &SimDataContext::StealAttributeThreshold2);
    type.Field("_stealAttributeThreshold3", &SimDataContext::StealAttributeThreshold3);
    type.Field("_stealAttemptPercent1", &SimDataContext::StealAttemptPercent1);
    type.Field("_stealAttemptPercent2", &SimDataContext::StealAttemptPercent2);
    type.Field("_stealAttemptPercent3", &SimDataContext::StealAttemptPercent3);
    type.Field("_stealSuccessPercent", &SimDataContext::StealSuccessPercent);
    type.Field("_advanceAttemptPercent", &SimDataContext::AdvanceAttemptPercent);
    type.Field("_advanceSuccessPercent", &SimDataContext::AdvanceSuccessPercent);
    type.Field("_canBatterAdvance", &SimDataContext::CanBatterAdvance);
    type.Field("_maxPitcherSubsPerGame", &SimDataContext::MaxPitcherSubsPerGame);
    type.Field("_atBatsBeforeWeightChange", &SimDataContext::AtBatsBeforeWeightChange);
    type.Field("_pitcherWeightChange", &SimDataContext::PitcherWeightChange);
    type.Field("_minAvgPitchCount", &SimDataContext::MinAvgPitchCount);
    type.Field("_maxAvgPitchCount", &SimDataContext::MaxAvgPitchCount);
    type.Field("_maxHitsPerInning", &SimDataContext::MaxHitsPerInning);
    type.Field("_avgPitchesPerInning", &SimDataContext::AvgPitchesPerInning);
    type.Field("_staminaFilterThresholds", &SimDataContext::StaminaFilterThresholds);
    type.Field("_pitcherSubInningsRemainingCheck", &SimDataContext::PitcherSubInningsRemainingCheck);
    type.Field("_pitcherSubLosingRunsMultiplier", &SimDataContext::PitcherSubLosingRunsMultiplier);
    type.Field("_staminaSubThresholds", &SimDataContext::StaminaSubThresholds);
    type.Field("_runsAllowedThresholds", &SimDataContext::RunsAllowedThresholds);
    type.Field("_useDebugStats", &SimDataContext::UseDebugStats);
    type.Field("_pitcherStaminaStat", &SimDataContext::PitcherStaminaStat);
    type.Field("_pitcherHitCheckStat", &SimDataContext::PitcherHitCheckStat);
    type.Field("_batterHitCheckStat", &SimDataContext::BatterHitCheckStat);
    type.Field("_batterStealStat", &SimDataContext::BatterStealStat);
    type.Field("_batterPowerStat", &SimDataContext::BatterPowerStat);
    type.Field("_batterSpeedStat", &SimDataContext::BatterSpeedStat);
    type.Field("_batterPowerThreshold1", &SimDataContext::BatterPowerThreshold1);
    type.Field("_batterPowerThreshold2", &SimDataContext::BatterPowerThreshold2);
    type.Field("_batterPowerThreshold3", &SimDataContext::BatterPowerThreshold3);
    type.Field("_batterPowerDoubleBoost1", &SimDataContext::BatterPowerDoubleBoost1);
    type.Field("_batterPowerDoubleBoost2", &SimDataContext::BatterPowerDoubleBoost2);
    type.Field("_batterPowerDoubleBoost3", &SimDataContext::BatterPowerDoubleBoost3);
    type.Field("_batterPowerHRBoost1", &SimDataContext::BatterPowerHRBoost1);
    type.Field("_batterPowerHRBoost2", &SimDataContext::BatterPowerHRBoost2);
    type.Field("_batterPowerHRBoost3", &SimDataContext::BatterPowerHRBoost3);
    type.Field("_batterSpeedThreshold1", &SimDataContext::BatterSpeedThreshold1);
    type.Field("_batterSpeedThreshold2", &SimDataContext::BatterSpeedThreshold2);
    type.Field("_batterSpeedThreshold3", &SimDataContext::BatterSpeedThreshold3);
    type.Field("_batterSpeedDoubleBoost1", &SimDataContext::BatterSpeedDoubleBoost1);
    type.Field("_batterSpeedDoubleBoost2", &SimDataContext::BatterSpeedDoubleBoost2);
    type.Field("_batterSpeedDoubleBoost3", &SimDataContext::BatterSpeedDoubleBoost3);
    type.Field("_batterSpeedTripleBoost1", &SimDataContext::BatterSpeedTripleBoost1);
    type.Field("_batterSpeedTripleBoost2", &SimDataContext::BatterSpeedTripleBoost2);
    type.Field("_batterSpeedTripleBoost3", &SimDataContext::BatterSpeedTripleBoost3);
    type.Field("_pitcherWithRunnersWeights", &SimDataContext::PitcherWithRunnersWeights);
    type.Field("_pitcherNoRunnersWeights", &SimDataContext::PitcherNoRunnersWeights);
    type.Field("_batterWithRunnersWeights", &SimDataContext::BatterWithRunnersWeights);
    type.Field("_batterNoRunnersWeights", &SimDataContext::BatterNoRunnersWeights);
    type.Field("_pitcherWithRunnersPoorResults", &SimDataContext::PitcherWithRunnersPoorResults);
    type.Field("_pitcherWithRunnersOkResults", &SimDataContext::PitcherWithRunnersOkResults);
    type.Field("_pitcherWithRunnersGoodResults", &SimDataContext::PitcherWithRunnersGoodResults);
    type.Field("_pitcherNoRunnersPoorResults", &SimDataContext::PitcherNoRunnersPoorResults);
    type.Field("_pitcherNoRunnersOkResults", &SimDataContext::PitcherNoRunnersOkResults);
    type.Field("_pitcherNoRunnersGoodResults", &SimDataContext::PitcherNoRunnersGoodResults);
    type.Field("_batterWithRunnersPoorResults", &SimDataContext::BatterWithRunnersPoorResults);
    type.Field("_batterWithRunnersOkResults", &SimDataContext::BatterWithRunnersOkResults);
    type.Field("_batterWithRunnersGoodResults", &SimDataContext::BatterWithRunnersGoodResults);
    type.Field("_batterNoRunnersPoorResults", &SimDataContext::BatterNoRunnersPoorResults);
    type.Field("_batterNoRunnersOkResults", &SimDataContext::BatterNoRunnersOkResults);
    type.Field("_batterNoRunnersGoodResults", &SimDataContext::BatterNoRunnersGoodResults);
    type.Field("_batterPullAggregatePercent", &SimDataContext::BatterPullAggregatePercent);
    type.Field("_batterCenterAggregatePercent", &SimDataContext::BatterCenterAggregatePercent);
    type.Field("_batterOppositeAggregatePercent", &SimDataContext::BatterOppositeAggregatePercent);
    type.Field("_batterContactAggregatePercent", &SimDataContext::BatterContactAggregatePercent);
    type.Field("_pitcherSpeedDiffAggregatePercent", &SimDataContext::PitcherSpeedDiffAggregatePercent);
    type.Field("_pitcherCurveAggregatePercent", &SimDataContext::PitcherCurveAggregatePercent);
    type.Field("_pitcherSinkAggregatePercent", &SimDataContext::PitcherSinkAggregatePercent);
    type.Field("_pitcherFastAggregatePercent", &SimDataContext::PitcherFastAggregatePercent);
    type.Field("_injuryTunables", &SimDataContext::InjuryTunables);
    type.Field("_franchiseGradingTunables", &SimDataContext::FranchiseGradingTunables);
}

const SimDataContext& SimDataContext::Current() {
    const GlobalData* data = GlobalData::Instance();
    return data && data->SimDataContext() ? *data->SimDataContext() : *engine::Global<ShippedSimData>().asset;
}

void SimDataContext::SetShowDebugSimInfo(bool show) {
    ShowDebugSimInfo = show;
    if (!show) {
        DisplaySimGameResults = false;
        DisplaySimPitcherSubInfo = false;
        DisplaySimPitcherSubSelectInfo = false;
        DisplayGameState = false;
        DisplaySimHitResultInfo = false;
        DisplaySimStealInfo = false;
        DisplaySimAdvanceRunnerInfo = false;
    }
}

}  // namespace game
