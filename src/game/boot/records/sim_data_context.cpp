/*
 * Describes the simulation's tuning types field by field for the engine's registry, and decides
 * which tuning object the game reads. SimDataContext::Current makes that choice: the object in the
 * global data comes first, and the shipped asset stands in when there is none.
 * InjuryTunables::Current goes through the same choice, so injuries and the rest of the simulation
 * read their numbers from one object.
 */
#include "game/boot/records/sim_data_context.h"

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "game/boot/records/global_data.h"

namespace game {
namespace {

// The asset is loaded while this holder is constructed, and its shared pointer keeps the asset
// alive as long as the holder. That is what lets Current hand out a plain reference.
struct ShippedSimData {
    std::shared_ptr<SimDataContext> asset = engine::LoadAsset<SimDataContext>("season/sim_data_context.json");
};

}  // namespace

ENGINE_TYPE(FranchiseGradeThreshold) {
    ENGINE_FIELD(GradeText);
    ENGINE_FIELD(ThresholdPct);
}

// GradeText is an eFranchiseGradeFinalPlayoffResult here, not a string as in
// FranchiseGradeThreshold, so the two fields of that name cannot take each other's values.
ENGINE_TYPE(FranchiseGradeFinalPlayoffAward) {
    ENGINE_FIELD(GradeText);
    ENGINE_FIELD(Points);
    ENGINE_FIELD(DivisionChampBonusPoints);
}

ENGINE_TYPE(FranchiseGradingTunables) {
    ENGINE_FIELD(GradeThresholds);
    ENGINE_FIELD(PlayoffPointAwards);
    ENGINE_FIELD(DidNotAdvanceMaxPoints);
}

ENGINE_TYPE(SimDataContext, engine::Asset) {
    ENGINE_FIELD(ShowDebugSimInfo);
    ENGINE_FIELD(DisplaySimGameResults);
    ENGINE_FIELD(DisplaySimPitcherSubInfo);
    ENGINE_FIELD(DisplaySimPitcherSubSelectInfo);
    ENGINE_FIELD(DisplayGameState);
    ENGINE_FIELD(DisplaySimHitResultMinimal);
    ENGINE_FIELD(DisplaySimHitResultInfo);
    ENGINE_FIELD(DisplaySimStealInfo);
    ENGINE_FIELD(DisplaySimAdvanceRunnerInfo);
    ENGINE_FIELD(ErrorChancePercent);
    // Each threshold belongs to the attempt percentage of the same number, and the tiers run from
    // the best down. With the defaults, a rating of 80 misses 95 but reaches 75, so it takes the
    // second percentage, 30.
    ENGINE_FIELD(StealAttributeThreshold1);
    ENGINE_FIELD(StealAttributeThreshold2);
    ENGINE_FIELD(StealAttributeThreshold3);
    ENGINE_FIELD(StealAttemptPercent1);
    ENGINE_FIELD(StealAttemptPercent2);
    ENGINE_FIELD(StealAttemptPercent3);
    ENGINE_FIELD(StealSuccessPercent);
    ENGINE_FIELD(AdvanceAttemptPercent);
    ENGINE_FIELD(AdvanceSuccessPercent);
    ENGINE_FIELD(CanBatterAdvance);
    ENGINE_FIELD(MaxPitcherSubsPerGame);
    ENGINE_FIELD(AtBatsBeforeWeightChange);
    ENGINE_FIELD(PitcherWeightChange);
    ENGINE_FIELD(MinAvgPitchCount);
    ENGINE_FIELD(MaxAvgPitchCount);
    ENGINE_FIELD(MaxHitsPerInning);
    ENGINE_FIELD(AvgPitchesPerInning);
    ENGINE_FIELD(StaminaFilterThresholds);
    ENGINE_FIELD(PitcherSubInningsRemainingCheck);
    ENGINE_FIELD(PitcherSubLosingRunsMultiplier);
    ENGINE_FIELD(StaminaSubThresholds);
    ENGINE_FIELD(RunsAllowedThresholds);
    ENGINE_FIELD(UseDebugStats);
    ENGINE_FIELD(PitcherStaminaStat);
    ENGINE_FIELD(PitcherHitCheckStat);
    ENGINE_FIELD(BatterHitCheckStat);
    ENGINE_FIELD(BatterStealStat);
    ENGINE_FIELD(BatterPowerStat);
    ENGINE_FIELD(BatterSpeedStat);
    ENGINE_FIELD(BatterPowerThreshold1);
    ENGINE_FIELD(BatterPowerThreshold2);
    ENGINE_FIELD(BatterPowerThreshold3);
    ENGINE_FIELD(BatterPowerDoubleBoost1);
    ENGINE_FIELD(BatterPowerDoubleBoost2);
    ENGINE_FIELD(BatterPowerDoubleBoost3);
    ENGINE_FIELD(BatterPowerHRBoost1);
    ENGINE_FIELD(BatterPowerHRBoost2);
    ENGINE_FIELD(BatterPowerHRBoost3);
    ENGINE_FIELD(BatterSpeedThreshold1);
    ENGINE_FIELD(BatterSpeedThreshold2);
    ENGINE_FIELD(BatterSpeedThreshold3);
    ENGINE_FIELD(BatterSpeedDoubleBoost1);
    ENGINE_FIELD(BatterSpeedDoubleBoost2);
    ENGINE_FIELD(BatterSpeedDoubleBoost3);
    ENGINE_FIELD(BatterSpeedTripleBoost1);
    ENGINE_FIELD(BatterSpeedTripleBoost2);
    ENGINE_FIELD(BatterSpeedTripleBoost3);
    ENGINE_FIELD(PitcherWithRunnersWeights);
    ENGINE_FIELD(PitcherNoRunnersWeights);
    ENGINE_FIELD(BatterWithRunnersWeights);
    ENGINE_FIELD(BatterNoRunnersWeights);
    // Entries are weights within their row, not percentages: the default row here adds up to 98
    // and the good row two lines down to 88. The length comes from HitResultType::Count, so a new
    // hit result lengthens every row, and defaults that do not name it give it 0.
    ENGINE_FIELD(PitcherWithRunnersPoorResults);
    ENGINE_FIELD(PitcherWithRunnersOkResults);
    ENGINE_FIELD(PitcherWithRunnersGoodResults);
    ENGINE_FIELD(PitcherNoRunnersPoorResults);
    ENGINE_FIELD(PitcherNoRunnersOkResults);
    ENGINE_FIELD(PitcherNoRunnersGoodResults);
    ENGINE_FIELD(BatterWithRunnersPoorResults);
    ENGINE_FIELD(BatterWithRunnersOkResults);
    ENGINE_FIELD(BatterWithRunnersGoodResults);
    ENGINE_FIELD(BatterNoRunnersPoorResults);
    ENGINE_FIELD(BatterNoRunnersOkResults);
    ENGINE_FIELD(BatterNoRunnersGoodResults);
    // Despite the name these are fractions, and the batter's four defaults add up to 1, which
    // keeps his number on the scale of his ratings. Pull 80, centre 70, opposite 60 and contact 90
    // give 8.8 + 7.7 + 6.6 + 60.3 = 83.4.
    ENGINE_FIELD(BatterPullAggregatePercent);
    ENGINE_FIELD(BatterCenterAggregatePercent);
    ENGINE_FIELD(BatterOppositeAggregatePercent);
    ENGINE_FIELD(BatterContactAggregatePercent);
    ENGINE_FIELD(PitcherSpeedDiffAggregatePercent);
    ENGINE_FIELD(PitcherCurveAggregatePercent);
    ENGINE_FIELD(PitcherSinkAggregatePercent);
    ENGINE_FIELD(PitcherFastAggregatePercent);
    ENGINE_FIELD(InjuryTunables);
    ENGINE_FIELD(FranchiseGradingTunables);
}

const SimDataContext& SimDataContext::Current() {
    const GlobalData* data = GlobalData::Instance();
    // The choice is made anew at each call, so a reference kept from an earlier call does not
    // follow a later change of the global data. The shipped holder is asked for only when the
    // global data is null or has no context.
    return data && data->SimDataContext() ? *data->SimDataContext() : *engine::Global<ShippedSimData>().asset;
}

const InjuryTunables& InjuryTunables::Current() {
    return SimDataContext::Current().InjuryTunables;
}

void SimDataContext::SetShowDebugSimInfo(bool show) {
    ShowDebugSimInfo = show;
    // Turning the log on restores nothing: a display that was on before the log went off stays off
    // until it is set again by itself.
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
