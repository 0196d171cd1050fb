#include <gtest/gtest.h>

#include <utility>

#include "game/batting/substitutions/pitcher_substitution_utility.h"
#include "game/season/simulation/sim_data_context.h"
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

}  // namespace
}  // namespace game
