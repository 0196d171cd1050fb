#include <gtest/gtest.h>

#include <utility>

#include "game/batting/substitutions/pitcher_substitution_utility.h"
#include "game/boot/records/sim_data_context.h"
#include "game/boot/records/substitution_thresholds.h"
#include "support/engine_test.h"

namespace game {
namespace {

using PitcherSubstitution = EngineTest;

TEST_F(PitcherSubstitution, WithoutStaminaLimitsNoPitcherIsTakenOutHoweverTiredOrHit) {
    auto& tuning = const_cast<SimDataContext&>(SimDataContext::Current());
    ASSERT_FALSE(tuning.StaminaSubThresholds.empty());
    const auto rows = std::exchange(tuning.StaminaSubThresholds, {});
    for (const float stamina : {0.0f, 10.0f, 100.0f}) {
        EXPECT_FALSE(PitcherSubstitutionUtility::ShouldPitcherSubstituteBasedOnRAT(stamina, 100.0f, 12)) << stamina;
    }
    tuning.StaminaSubThresholds = rows;
}

// Runs allowed bring the stamina limit nearer (the last row reached counts) and can make a change certain or
// impossible; chances of 100 and below nothing keep the draw out of it.
TEST_F(PitcherSubstitution, RunsAllowedRaiseTheStaminaBelowWhichThePitcherComesOut) {
    auto& tuning = const_cast<SimDataContext&>(SimDataContext::Current());
    const auto staminaRows =
        std::exchange(tuning.StaminaSubThresholds, {{.StaminaPercentOfMax = 30.0f, .SubPercentChance = 100.0f}});
    const auto runRows = std::exchange(tuning.RunsAllowedThresholds,
                                       {{.RunsAllowed = 0},
                                        {.RunsAllowed = 3, .StaminaMultiplier = 2.0f},
                                        {.RunsAllowed = 5, .StaminaMultiplier = 3.0f},
                                        {.RunsAllowed = 8, .StaminaMultiplier = 3.0f, .ProbabilityMultiplier = -1.0f}});
    struct Case {
        float stamina;
        int runs;
        bool comesOut;
    };
    for (const Case& check :
         {Case{40.0f, 0, false}, Case{30.0f, 0, true}, Case{40.0f, 2, false}, Case{40.0f, 4, true},
          Case{61.0f, 4, false}, Case{85.0f, 5, true}, Case{95.0f, 6, false}, Case{10.0f, 9, false}}) {
        EXPECT_EQ(PitcherSubstitutionUtility::ShouldPitcherSubstituteBasedOnRAT(check.stamina, 100.0f, check.runs),
                  check.comesOut)
            << check.stamina << "% after " << check.runs << " runs";
    }
    tuning.StaminaSubThresholds = staminaRows;
    tuning.RunsAllowedThresholds = runRows;
}

}  // namespace
}  // namespace game
