/*
 * Describes the simulation tuning to the engine field by field, under names given as strings, and
 * picks the tuning that is in force. SimDataContext::Current prefers the context held by the
 * global data and falls back to an asset loaded from season/sim_data_context.json.
 * InjuryTunables::Current goes through the same choice, so injuries and the rest of the simulation
 * read one context. The one setter here changes the debug switches of the context that it is
 * called on.
 */
#include "game/season/simulation/sim_data_context.h"

#include "engine/assets/assets.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "game/boot/global_data.h"

namespace game {
namespace {

// The load is the member's initializer, so it runs when the holder is built, and the shared
// pointer keeps the asset alive for as long as the holder lives. Current returns a reference into
// that asset and relies on this.
struct ShippedSimData {
    std::shared_ptr<SimDataContext> asset = engine::LoadAsset<SimDataContext>("season/sim_data_context.json");
};

}  // namespace

// The quoted name and the member pointer are separate: renaming the member in C++ leaves the
// described name as it was, while changing the string changes the name under which the field is
// described.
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

// The second argument names the base class, which must agree with the class's own declaration. It
// is as an asset of this type that the shipped file is loaded.
ENGINE_TYPE(SimDataContext, engine::Asset) {
    // Described as a plain member, so a value that comes in through the description does not pass
    // through SetShowDebugSimInfo and leaves the detail switches as they are.
    type.Field("ShowDebugSimInfo", &SimDataContext::ShowDebugSimInfo);
    type.Field("DisplaySimGameResults", &SimDataContext::DisplaySimGameResults);
    type.Field("DisplaySimPitcherSubInfo", &SimDataContext::DisplaySimPitcherSubInfo);
    type.Field("DisplaySimPitcherSubSelectInfo", &SimDataContext::DisplaySimPitcherSubSelectInfo);
    type.Field("DisplayGameState", &SimDataContext::DisplayGameState);
    // Enough by itself for the hit table to log who won the roll and the result chosen.
    // DisplaySimHitResultInfo logs those too and adds the weights of each draw. Both are copied
    // when a game is prepared, so a change made during a game shows from the next one.
    type.Field("DisplaySimHitResultMinimal", &SimDataContext::DisplaySimHitResultMinimal);
    type.Field("DisplaySimHitResultInfo", &SimDataContext::DisplaySimHitResultInfo);
    type.Field("DisplaySimStealInfo", &SimDataContext::DisplaySimStealInfo);
    type.Field("DisplaySimAdvanceRunnerInfo", &SimDataContext::DisplaySimAdvanceRunnerInfo);
    type.Field("ErrorChancePercent", &SimDataContext::ErrorChancePercent);
    type.Field("StealAttributeThreshold1", &SimDataContext::StealAttributeThreshold1);
    type.Field("StealAttributeThreshold2", &SimDataContext::StealAttributeThreshold2);
    type.Field("StealAttributeThreshold3", &SimDataContext::StealAttributeThreshold3);
    type.Field("StealAttemptPercent1", &SimDataContext::StealAttemptPercent1);
    type.Field("StealAttemptPercent2", &SimDataContext::StealAttemptPercent2);
    type.Field("StealAttemptPercent3", &SimDataContext::StealAttemptPercent3);
    type.Field("StealSuccessPercent", &SimDataContext::StealSuccessPercent);
    type.Field("AdvanceAttemptPercent", &SimDataContext::AdvanceAttemptPercent);
    type.Field("AdvanceSuccessPercent", &SimDataContext::AdvanceSuccessPercent);
    type.Field("CanBatterAdvance", &SimDataContext::CanBatterAdvance);
    type.Field("MaxPitcherSubsPerGame", &SimDataContext::MaxPitcherSubsPerGame);
    type.Field("AtBatsBeforeWeightChange", &SimDataContext::AtBatsBeforeWeightChange);
    type.Field("PitcherWeightChange", &SimDataContext::PitcherWeightChange);
    type.Field("MinAvgPitchCount", &SimDataContext::MinAvgPitchCount);
    type.Field("MaxAvgPitchCount", &SimDataContext::MaxAvgPitchCount);
    type.Field("MaxHitsPerInning", &SimDataContext::MaxHitsPerInning);
    // The class starts this at 17, unlike the two pitcher substitution numbers below, which start
    // at zero.
    type.Field("AvgPitchesPerInning", &SimDataContext::AvgPitchesPerInning);
    type.Field("StaminaFilterThresholds", &SimDataContext::StaminaFilterThresholds);
    type.Field("PitcherSubInningsRemainingCheck", &SimDataContext::PitcherSubInningsRemainingCheck);
    type.Field("PitcherSubLosingRunsMultiplier", &SimDataContext::PitcherSubLosingRunsMultiplier);
    type.Field("StaminaSubThresholds", &SimDataContext::StaminaSubThresholds);
    type.Field("RunsAllowedThresholds", &SimDataContext::RunsAllowedThresholds);
    type.Field("UseDebugStats", &SimDataContext::UseDebugStats);
    type.Field("PitcherStaminaStat", &SimDataContext::PitcherStaminaStat);
    type.Field("PitcherHitCheckStat", &SimDataContext::PitcherHitCheckStat);
    type.Field("BatterHitCheckStat", &SimDataContext::BatterHitCheckStat);
    type.Field("BatterStealStat", &SimDataContext::BatterStealStat);
    type.Field("BatterPowerStat", &SimDataContext::BatterPowerStat);
    type.Field("BatterSpeedStat", &SimDataContext::BatterSpeedStat);
    type.Field("BatterPowerThreshold1", &SimDataContext::BatterPowerThreshold1);
    type.Field("BatterPowerThreshold2", &SimDataContext::BatterPowerThreshold2);
    type.Field("BatterPowerThreshold3", &SimDataContext::BatterPowerThreshold3);
    type.Field("BatterPowerDoubleBoost1", &SimDataContext::BatterPowerDoubleBoost1);
    type.Field("BatterPowerDoubleBoost2", &SimDataContext::BatterPowerDoubleBoost2);
    type.Field("BatterPowerDoubleBoost3", &SimDataContext::BatterPowerDoubleBoost3);
    type.Field("BatterPowerHRBoost1", &SimDataContext::BatterPowerHRBoost1);
    type.Field("BatterPowerHRBoost2", &SimDataContext::BatterPowerHRBoost2);
    type.Field("BatterPowerHRBoost3", &SimDataContext::BatterPowerHRBoost3);
    type.Field("BatterSpeedThreshold1", &SimDataContext::BatterSpeedThreshold1);
    type.Field("BatterSpeedThreshold2", &SimDataContext::BatterSpeedThreshold2);
    type.Field("BatterSpeedThreshold3", &SimDataContext::BatterSpeedThreshold3);
    type.Field("BatterSpeedDoubleBoost1", &SimDataContext::BatterSpeedDoubleBoost1);
    type.Field("BatterSpeedDoubleBoost2", &SimDataContext::BatterSpeedDoubleBoost2);
    type.Field("BatterSpeedDoubleBoost3", &SimDataContext::BatterSpeedDoubleBoost3);
    type.Field("BatterSpeedTripleBoost1", &SimDataContext::BatterSpeedTripleBoost1);
    type.Field("BatterSpeedTripleBoost2", &SimDataContext::BatterSpeedTripleBoost2);
    type.Field("BatterSpeedTripleBoost3", &SimDataContext::BatterSpeedTripleBoost3);
    // The hit table uses one of these four lists for an at-bat, picked by who won the roll and
    // whether anyone is on base. The entry drawn from it is the quality, which then picks the
    // Poor, Ok or Good list of the same winner and situation.
    type.Field("PitcherWithRunnersWeights", &SimDataContext::PitcherWithRunnersWeights);
    type.Field("PitcherNoRunnersWeights", &SimDataContext::PitcherNoRunnersWeights);
    type.Field("BatterWithRunnersWeights", &SimDataContext::BatterWithRunnersWeights);
    type.Field("BatterNoRunnersWeights", &SimDataContext::BatterNoRunnersWeights);
    // The position of a weight in these twelve result lists is its meaning: the hit table turns
    // the index that it draws straight into a HitResultType. Moving an entry, or adding one in the
    // middle, therefore changes which result the later weights stand for.
    type.Field("PitcherWithRunnersPoorResults", &SimDataContext::PitcherWithRunnersPoorResults);
    type.Field("PitcherWithRunnersOkResults", &SimDataContext::PitcherWithRunnersOkResults);
    type.Field("PitcherWithRunnersGoodResults", &SimDataContext::PitcherWithRunnersGoodResults);
    type.Field("PitcherNoRunnersPoorResults", &SimDataContext::PitcherNoRunnersPoorResults);
    type.Field("PitcherNoRunnersOkResults", &SimDataContext::PitcherNoRunnersOkResults);
    type.Field("PitcherNoRunnersGoodResults", &SimDataContext::PitcherNoRunnersGoodResults);
    type.Field("BatterWithRunnersPoorResults", &SimDataContext::BatterWithRunnersPoorResults);
    type.Field("BatterWithRunnersOkResults", &SimDataContext::BatterWithRunnersOkResults);
    type.Field("BatterWithRunnersGoodResults", &SimDataContext::BatterWithRunnersGoodResults);
    type.Field("BatterNoRunnersPoorResults", &SimDataContext::BatterNoRunnersPoorResults);
    type.Field("BatterNoRunnersOkResults", &SimDataContext::BatterNoRunnersOkResults);
    type.Field("BatterNoRunnersGoodResults", &SimDataContext::BatterNoRunnersGoodResults);
    type.Field("BatterPullAggregatePercent", &SimDataContext::BatterPullAggregatePercent);
    type.Field("BatterCenterAggregatePercent", &SimDataContext::BatterCenterAggregatePercent);
    type.Field("BatterOppositeAggregatePercent", &SimDataContext::BatterOppositeAggregatePercent);
    type.Field("BatterContactAggregatePercent", &SimDataContext::BatterContactAggregatePercent);
    // The four pitcher shares start at 0.25 each in the class, 1.0 together. Nothing here
    // rebalances them, so raising one to 0.40 without lowering another makes the sum 1.15.
    type.Field("PitcherSpeedDiffAggregatePercent", &SimDataContext::PitcherSpeedDiffAggregatePercent);
    type.Field("PitcherCurveAggregatePercent", &SimDataContext::PitcherCurveAggregatePercent);
    type.Field("PitcherSinkAggregatePercent", &SimDataContext::PitcherSinkAggregatePercent);
    type.Field("PitcherFastAggregatePercent", &SimDataContext::PitcherFastAggregatePercent);
    type.Field("InjuryTunables", &SimDataContext::InjuryTunables);
    type.Field("FranchiseGradingTunables", &SimDataContext::FranchiseGradingTunables);
}

// The choice is made again on each call, so the answer can change once the global data has a
// context. A caller that keeps the reference, as SimEngine does, stays with the context that it
// was given first. When the global data offers none, the shipped asset must have loaded, since it
// is dereferenced directly.
const SimDataContext& SimDataContext::Current() {
    const GlobalData* data = GlobalData::Instance();
    // The test of the instance comes first, so a missing one is not asked for its context. With no
    // instance, or an instance without a context, the shipped holder is used, and it is reached
    // only in that case.
    return data && data->SimDataContext() ? *data->SimDataContext() : *engine::Global<ShippedSimData>().asset;
}

// The reference points inside the current context rather than at a copy, so it is good only while
// that context lives.
const InjuryTunables& InjuryTunables::Current() {
    return SimDataContext::Current().InjuryTunables;
}

// Works unevenly on purpose of the master switch: passing false also clears the seven detail
// switches below, while passing true turns none of them back on. With DisplayGameState on, a call
// with false and then one with true leaves it off, and it has to be set again by itself.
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
