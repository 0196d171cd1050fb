#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/assets.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Conversion = AttributeEditorContext;
using ShippedTuning = EngineTest;

// A rating becomes a game value on a straight line from the lowest rating to the highest, and stays put beyond either
// end, also where a better rating means a smaller value (a quicker reaction).
TEST(AttributeTuning, ARatingRunsLinearlyBetweenItsRangeAndHoldsAtBothEnds) {
    struct Case {
        float yMin, yMax, xMin, xMax, x, expected;
    };
    const Case cases[] = {
        {10.0f, 20.0f, 20.0f, 99.0f, 20.0f, 10.0f},  {10.0f, 20.0f, 20.0f, 99.0f, 5.0f, 10.0f},
        {10.0f, 20.0f, 20.0f, 100.0f, 60.0f, 15.0f}, {10.0f, 20.0f, 20.0f, 99.0f, 140.0f, 20.0f},
        {0.55f, 0.15f, 20.0f, 100.0f, 60.0f, 0.35f}, {0.55f, 0.15f, 20.0f, 99.0f, 140.0f, 0.15f},
        {0.55f, 0.15f, 20.0f, 99.0f, 0.0f, 0.55f},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(Conversion::ComputeLinearConversion(test.yMin, test.yMax, test.xMin, test.xMax, test.x),
                    test.expected, 1e-5f)
            << test.yMin << ".." << test.yMax << " at " << test.x;
    }
}

// The shipped tuning: a tired pitcher loses the most severe of the penalties that his stamina has fallen to, and a
// runner bound for first base has no chance to steal it.
TEST_F(ShippedTuning, ATiredPitcherLosesTheWorstPenaltyOfTheThresholdsHeHasFallenTo) {
    const auto tuning = engine::LoadAsset<AttributeEditorContext>("match/tuning/attributes.json");
    using enum AttributeEditorContext::PitchType;
    const auto& slow = tuning->StaminaThresholds().at(0).StaminaList();
    ASSERT_EQ(slow.size(), 3U);
    EXPECT_FLOAT_EQ(tuning->GetStaminaPenalty(50.0f, 100.0f, SLOW), 0.0f);
    EXPECT_FLOAT_EQ(tuning->GetStaminaPenalty(40.0f, 100.0f, SLOW), -0.02f);
    EXPECT_FLOAT_EQ(tuning->GetStaminaPenalty(10.0f, 100.0f, SLOW), -0.04f);
    EXPECT_FLOAT_EQ(tuning->GetStaminaPenalty(0.0f, 100.0f, SLOW), -0.07f);
    EXPECT_FLOAT_EQ(tuning->GetStaminaPenalty(0.0f, 100.0f, SINK), -0.60f);
    EXPECT_FLOAT_EQ(tuning->GetStaminaPenalty(10.0f, 0.0f, FAST), 0.0f) << "no stamina to lose";

    EXPECT_FLOAT_EQ(tuning->GetStealChance(60.0f, eBaseType::ke_FirstBase), -60.0f);
    EXPECT_GT(tuning->GetStealChance(60.0f, eBaseType::ke_SecondBase),
              tuning->GetStealChance(60.0f, eBaseType::ke_ThirdBase));
    EXPECT_GT(tuning->GetStealChance(60.0f, eBaseType::ke_ThirdBase),
              tuning->GetStealChance(60.0f, eBaseType::ke_HomePlate));
    EXPECT_LE(tuning->GetSpeedLowerBound(PitchSpeedType::Fast), tuning->GetSpeedUpperBound(PitchSpeedType::Fast));
    EXPECT_EQ(tuning->GetSpeedLowerBound(PitchSpeedType::None), 0);
}

}  // namespace
}  // namespace game
