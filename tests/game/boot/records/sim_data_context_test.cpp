/*
 * Checks the simulation's tuning record by itself, as read from a sparse asset, and as shipped,
 * where SimDataContext::Current() hands it out. The shipped data is held to what its readers rely
 * on: threshold lists must ascend, and lists looked up by an enumeration's value must have one
 * slot for each member. The last test builds small rate tables by hand and shows that their
 * accessors throw std::out_of_range for a slot that does not exist.
 */
#include "game/boot/records/sim_data_context.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(SimulationTuning, TurningTheLogOffSilencesEveryDisplayButTheMinimalOneAndTurningItOnLightsNone) {
    struct Display {
        const char* name;
        // A pointer to member lets one loop read and write a different flag of the same record on
        // each pass.
        bool SimDataContext::* field;
        bool survivesTheLogOff;
    };
    const Display displays[] = {
        {"game results", &SimDataContext::DisplaySimGameResults, false},
        {"pitcher changes", &SimDataContext::DisplaySimPitcherSubInfo, false},
        {"the choice of a reliever", &SimDataContext::DisplaySimPitcherSubSelectInfo, false},
        {"the game state", &SimDataContext::DisplayGameState, false},
        {"the minimal hit results", &SimDataContext::DisplaySimHitResultMinimal, true},
        {"the hit results in detail", &SimDataContext::DisplaySimHitResultInfo, false},
        {"steals", &SimDataContext::DisplaySimStealInfo, false},
        {"extra bases", &SimDataContext::DisplaySimAdvanceRunnerInfo, false},
    };

    SimDataContext tuning;
    tuning.SetShowDebugSimInfo(true);
    EXPECT_TRUE(tuning.ShowDebugSimInfo);
    for (const Display& display : displays) {
        EXPECT_FALSE(tuning.*display.field) << display.name;
        // Turning the log on lights no display, so each is lit by hand; otherwise the check after
        // turning it off would pass for flags that had never been set.
        tuning.*display.field = true;
    }
    tuning.SetShowDebugSimInfo(false);
    EXPECT_FALSE(tuning.ShowDebugSimInfo);
    for (const Display& display : displays) {
        EXPECT_EQ(tuning.*display.field, display.survivesTheLogOff) << display.name;
    }
}

using SimulationTuningAsset = ContentTest;

TEST_F(SimulationTuningAsset, WhatTheAssetLeavesOutKeepsItsDefault) {
    WriteResource("season/sparse_sim_data.json",
                  R"({"type": "SimDataContext", "MaxHitsPerInning": 4, "UseDebugStats": false})");
    const auto tuning = engine::LoadAsset<SimDataContext>("season/sparse_sim_data.json");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->MaxHitsPerInning, 4);
    EXPECT_FALSE(tuning->UseDebugStats);

    const SimDataContext defaults;
    EXPECT_EQ(tuning->ErrorChancePercent, defaults.ErrorChancePercent);
    EXPECT_EQ(tuning->AvgPitchesPerInning, defaults.AvgPitchesPerInning);
    EXPECT_EQ(tuning->BatterNoRunnersOkResults, defaults.BatterNoRunnersOkResults);
    EXPECT_EQ(tuning->PitcherWithRunnersWeights, defaults.PitcherWithRunnersWeights);
    // A list that the asset does not name stays empty; the shipped asset, by contrast, must fill
    // this one.
    EXPECT_TRUE(tuning->StaminaSubThresholds.empty());
}

using ShippedSimulationTuning = EngineTest;

TEST_F(ShippedSimulationTuning, ItsListsAreInTheOrderTheirReadersTakeThemIn) {
    const SimDataContext& tuning = SimDataContext::Current();
    // The fatigue check reads the last stamina tier as the highest stamina at which a change is thought of, and the
    // first that the pitcher is at or below as his chance; the runs tier is the last that his runs have reached.
    ASSERT_FALSE(tuning.StaminaSubThresholds.empty());
    EXPECT_TRUE(std::ranges::is_sorted(tuning.StaminaSubThresholds, {}, &StaminaSubThreshold::StaminaPercentOfMax));
    // An empty list also counts as sorted, and nothing here demands a runs tier, while the stamina
    // list is required to have one. Equal neighbours pass in both.
    EXPECT_TRUE(std::ranges::is_sorted(tuning.RunsAllowedThresholds, {}, &RunsAllowedThreshold::RunsAllowed));
    // A franchise's grade is looked up from the highest threshold down.
    const FranchiseGradingTunables& grading = tuning.FranchiseGradingTunables;
    // The list itself ascends; a reader that wants the highest threshold first has to start at its
    // end.
    EXPECT_TRUE(std::ranges::is_sorted(grading.GradeThresholds, {}, &FranchiseGradeThreshold::ThresholdPct));
    // The awards and the injury settings are looked up by place.
    constexpr int kResults = engine::ToInt(eFranchiseGradeFinalPlayoffResult::VS_Win) + 1;
    // The values count up from 0, so the last result's value plus one is the number of places. A
    // list of another length stops the test here, before the loop could index past its end.
    ASSERT_EQ(std::ssize(grading.PlayoffPointAwards), kResults);
    for (int place = 0; place < kResults; ++place) {
        // An award's place must equal its result's value, so two swapped awards fail here even
        // though the count is right.
        EXPECT_EQ(grading.PlayoffPointAwards[place].GradeText, static_cast<eFranchiseGradeFinalPlayoffResult>(place));
    }
    EXPECT_EQ(tuning.InjuryTunables.InjurySettings.size(), kInjurySettingCount);
}

/// Whether a list holds one weight for each member of its enumeration, none of them below zero.
template <class List>
bool IsFullAndWhole(const List& weights, std::size_t slots) {
    // Zero is a valid weight, and a list of nothing but zeros passes too; only the length and the
    // sign are checked.
    return weights.Data.size() == slots && std::ranges::all_of(weights.Data, [](int weight) { return weight >= 0; });
}

TEST_F(ShippedSimulationTuning, ItsInjuryTablesHoldASlotForEveryKindMomentAndResultAndReadAsChancesAndDays) {
    const InjuryTunables& tuning = SimDataContext::Current().InjuryTunables;
    ASSERT_NE(tuning.InjuryConstants, nullptr);
    const InjuryConstants& kinds = *tuning.InjuryConstants;
    const std::size_t kindCount = utils::EnumTools::IValues<eInjury>().size();
    const std::size_t eventCount = utils::EnumTools::IValues<eInjurySimEvent>().size();
    const std::size_t resultCount = utils::EnumTools::IValues<HitResultType>().size();
    const std::size_t positionCount = utils::EnumTools::IValues<eInjuryPosition>().size();
    const std::size_t severityCount = utils::EnumTools::IValues<eInjurySeverity>().size();
    // Adding or removing a member of one of these enumerations fails here first, ahead of the size
    // checks on the tables that have to change with it.
    ASSERT_EQ(kindCount, 61u);
    ASSERT_EQ(eventCount, 21u);
    ASSERT_EQ(resultCount, 12u);

    // Both ends are included. A NaN fails both comparisons and so is refused as well.
    const auto isChance = [](float rate) { return rate >= 0.0f && rate <= 1.0f; };
    EXPECT_TRUE(isChance(tuning.PitcherIsInjuredChancePct));
    EXPECT_LE(tuning.ThresholdDayToDay, tuning.Threshold60DayDL);

    EXPECT_EQ(kinds.ByInjuryAllowed.size(), kindCount);
    EXPECT_EQ(kinds.IsPitcherOnlyInjury.Data.size(), kindCount);
    EXPECT_EQ(kinds.IsPositionOnlyInjury.Data.size(), kindCount);
    EXPECT_EQ(kinds.ByInjuryBodyPartGeneral.Data.size(), kindCount);
    EXPECT_EQ(kinds.ByInjuryBodyPart.Data.size(), kindCount);
    EXPECT_EQ(kinds.ByInjuryIsBodyPartSided.Data.size(), kindCount);
    EXPECT_EQ(kinds.ByInjuryBodyArea.Data.size(), kindCount);
    EXPECT_EQ(kinds.ByInjuryInjuryType.Data.size(), kindCount);
    // These two sizes are asserted, not just expected, because the loop below indexes both lists
    // by kind.
    ASSERT_EQ(kinds.ByInjurySeverityWeights.size(), kindCount);
    ASSERT_EQ(kinds.ByInjurySeverityDurationRanges.size(), kindCount);
    for (std::size_t kind = 0; kind < kindCount; ++kind) {
        EXPECT_TRUE(IsFullAndWhole(kinds.ByInjurySeverityWeights[kind], severityCount)) << kind;
        const auto& days = kinds.ByInjurySeverityDurationRanges[kind].Data;
        ASSERT_EQ(days.size(), severityCount) << kind;
        for (const utils::RangeFloat& range : days) {
            // A range may start and end on the same value, which gives a fixed duration.
            EXPECT_LE(range.Start(), range.End()) << kind;
        }
    }

    const SimInjuryConstants& played = kinds.SimConstants;
    ASSERT_EQ(played.OccurranceRate.size(), eventCount);
    EXPECT_TRUE(std::ranges::all_of(played.OccurranceRate, isChance));
    // The outer list goes by kind of injury and the inner one by event: 61 lists of 21 weights.
    ASSERT_EQ(played.ByEventWeights.size(), kindCount);
    for (const IntListByInjurySimEvent& weights : played.ByEventWeights) {
        EXPECT_TRUE(IsFullAndWhole(weights, eventCount));
    }

    const AtBatInjuryConstants& simulated = kinds.ByAtBatResult;
    ASSERT_EQ(simulated.OccurranceRate.size(), resultCount);
    EXPECT_TRUE(std::ranges::all_of(simulated.OccurranceRate, isChance));
    // Here the outer list goes by hit result and the inner one by position. The four lists below
    // are the other way about, kind outside and result inside: 61 lists of 12 weights each.
    ASSERT_EQ(simulated.ByPositionWeights.size(), resultCount);
    for (const IntListByInjuryPosition& weights : simulated.ByPositionWeights) {
        EXPECT_TRUE(IsFullAndWhole(weights, positionCount));
    }
    for (const auto* byKind : {&simulated.ByInjuryPitcherWeights, &simulated.ByInjuryBatterWeights,
                               &simulated.ByInjuryRunnerWeights, &simulated.ByInjuryFielderWeights}) {
        ASSERT_EQ(byKind->size(), kindCount);
        for (const IntListByHitResult& weights : *byKind) {
            EXPECT_TRUE(IsFullAndWhole(weights, resultCount));
        }
    }
}

TEST(InjuryRateTables, MadeFromRatesAndWeightsTheyAnswerByMomentAndKindAndRefuseWhatHasNoSlot) {
    const std::array<float, 2> rates = {0.25f, 0.5f};
    IntListByInjurySimEvent favoursThrows;
    // A list made with no arguments already has a slot for each member, so a weight can be
    // assigned straight away.
    favoursThrows[eInjurySimEvent::CatcherThrow] = 7;
    SimInjuryConstants played(rates, {favoursThrows});
    // Rates are found by place: CatcherThrow answers with the second of the two, 0.5, and
    // InfielderThrow has no entry left to answer with.
    EXPECT_EQ(played.Rate(eInjurySimEvent::CatcherThrow), 0.5f);
    EXPECT_EQ(played.EventWeights(eInjury{0})[eInjurySimEvent::CatcherThrow], 7);
    EXPECT_THROW(played.Rate(eInjurySimEvent::InfielderThrow), std::out_of_range);
    // Only one list of weights was given, so kind 0 is answered and kind 1 is not.
    EXPECT_THROW(played.EventWeights(eInjury{1}), std::out_of_range);
    // Count is no member but the end of the enumeration, and has no slot.
    EXPECT_THROW(favoursThrows[eInjurySimEvent::Count], std::out_of_range);

    IntListByHitResult onHomeRuns;
    onHomeRuns[HitResultType::HomeRun] = 3;
    const std::vector<float> resultRates = {0.1f};
    // One rate covers only the first result, Single, so Double throws. Of the weights by kind,
    // only the pitcher's list has an entry; the batter's is empty, so even kind 0 throws there.
    const AtBatInjuryConstants simulated(resultRates, {IntListByInjuryPosition()}, {onHomeRuns}, {}, {}, {});
    EXPECT_EQ(simulated.Rate(HitResultType::Single), 0.1f);
    EXPECT_EQ(simulated.PitcherWeights(eInjury{0})[HitResultType::HomeRun], 3);
    EXPECT_THROW(simulated.BatterWeights(eInjury{0}), std::out_of_range);
    EXPECT_THROW(simulated.Rate(HitResultType::Double), std::out_of_range);
}

}  // namespace
}  // namespace game
