#include "game/boot/records/sim_data_context.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(SimulationTuning, TurningTheLogOffSilencesEveryDisplayButTheMinimalOneAndTurningItOnLightsNone) {
    struct Display {
        const char* name;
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
    EXPECT_TRUE(tuning->StaminaSubThresholds.empty());
}

using ShippedSimulationTuning = EngineTest;

TEST_F(ShippedSimulationTuning, ItsListsAreInTheOrderTheirReadersTakeThemIn) {
    const SimDataContext& tuning = SimDataContext::Current();
    // The fatigue check reads the last stamina tier as the highest stamina at which a change is thought of, and the
    // first that the pitcher is at or below as his chance; the runs tier is the last that his runs have reached.
    ASSERT_FALSE(tuning.StaminaSubThresholds.empty());
    EXPECT_TRUE(std::ranges::is_sorted(tuning.StaminaSubThresholds, {}, &StaminaSubThreshold::StaminaPercentOfMax));
    EXPECT_TRUE(std::ranges::is_sorted(tuning.RunsAllowedThresholds, {}, &RunsAllowedThreshold::RunsAllowed));
    // A franchise's grade is looked up from the highest threshold down.
    const FranchiseGradingTunables& grading = tuning.FranchiseGradingTunables;
    EXPECT_TRUE(std::ranges::is_sorted(grading.GradeThresholds, {}, &FranchiseGradeThreshold::ThresholdPct));
    // The awards and the injury settings are looked up by place.
    constexpr int kResults = engine::ToInt(eFranchiseGradeFinalPlayoffResult::VS_Win) + 1;
    ASSERT_EQ(std::ssize(grading.PlayoffPointAwards), kResults);
    for (int place = 0; place < kResults; ++place) {
        EXPECT_EQ(grading.PlayoffPointAwards[place].GradeText, static_cast<eFranchiseGradeFinalPlayoffResult>(place));
    }
    EXPECT_EQ(tuning.InjuryTunables.InjurySettings.size(), kInjurySettingCount);
}

}  // namespace
}  // namespace game
