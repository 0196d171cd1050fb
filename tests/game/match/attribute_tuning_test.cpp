#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/assets.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"
#include "probe/harness/bare_match.h"
#include "support/engine_test.h"
#include "support/game/scenario_test.h"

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

class TuningInAMatch : public ScenarioTest {};

// A pitch's speed and curve run between game values that the computer's difficulty scales. A tired pitcher loses his
// share of the value, but never falls below the weakest pitch, and the weakest pitch itself takes no penalty. The HUD
// maps the same scaled range onto the speeds that it shows.
TEST_F(TuningInAMatch, APitchIsScaledByTheDifficultyAndATiredPitcherNeverFallsBelowTheWeakestPitch) {
    probe::BareMatch match(*this, {.innings = 1});
    const BallGameModel& model = match.Model();
    AttributeEditorContext tuning;
    tuning.SetPitchSpeedLowestAttribute(20.0f);
    tuning.SetPitchSpeedHighestAttribute(100.0f);
    tuning.SetPitchSpeedLowestGameValue(30.0f);
    tuning.SetPitchSpeedHighestGameValue(40.0f);
    tuning.SetPitchHudSpeedLowestGameValue(70.0f);
    tuning.SetPitchHudSpeedHighestGameValue(100.0f);
    tuning.SetPitchCurveLowestAttribute(20.0f);
    tuning.SetPitchCurveHighestAttribute(100.0f);
    tuning.SetPitchCurveLowestGameValue(2.0f);
    tuning.SetPitchCurveHighestGameValue(6.0f);
    const float slowest = 30.0f * model.GetAiDifficultyValue(eDifficultyConstantType::ePitchingSpeedMin);
    const float fastest = 40.0f * model.GetAiDifficultyValue(eDifficultyConstantType::ePitchingSpeedMax);
    const float flattest = 2.0f * model.GetAiDifficultyValue(eDifficultyConstantType::ePitchingCurveMin);
    const float sharpest = 6.0f * model.GetAiDifficultyValue(eDifficultyConstantType::ePitchingCurveMax);
    ASSERT_LT(slowest, fastest);
    ASSERT_LT(flattest, sharpest);

    struct Case {
        float attribute, penalty, share;  // share: of the way from the weakest to the best pitch, before the penalty
        bool floored;
    };
    const Case cases[] = {
        {10.0f, -0.5f, 0.0f, true},  {20.0f, -0.5f, 0.0f, true}, {60.0f, 0.0f, 0.5f, false},
        {60.0f, -0.1f, 0.5f, false}, {60.0f, -0.9f, 0.5f, true}, {140.0f, -0.1f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attribute << " with " << c.penalty);
        const auto expected = [&c](float low, float high) {
            return c.floored ? low : (1.0f + c.penalty) * (low + c.share * (high - low));
        };
        EXPECT_NEAR(tuning.ConvertFromSpeedAttribute(model, c.attribute, c.penalty), expected(slowest, fastest), 1e-4f);
        EXPECT_NEAR(tuning.ConvertFromCurveAttribute(model, c.attribute, c.penalty), expected(flattest, sharpest),
                    1e-4f);
    }
    EXPECT_NEAR(tuning.ConvertFromHudSpeedAttribute(model, slowest), 70.0f, 1e-3f);
    EXPECT_NEAR(tuning.ConvertFromHudSpeedAttribute(model, (slowest + fastest) / 2.0f), 85.0f, 1e-3f);
    EXPECT_NEAR(tuning.ConvertFromHudSpeedAttribute(model, fastest + 5.0f), 100.0f, 1e-3f);
}

// A runner's jump is the pitcher's stretch times a factor that runs from the difficulty's slow one at a stealing
// rating of 0 to its quick one at 99, with the rating moved by the window's spread, whose upper end is never drawn.
TEST_F(TuningInAMatch, AStealersJumpRunsFromTheSlowToTheQuickFactorOverTheRatingsMovedByTheWindow) {
    probe::BareMatch match(*this, {.innings = 1});
    const BallGameModel& model = match.Model();
    AttributeEditorContext tuning;
    tuning.SetRunnerStealWindowVarianceLow(5);
    tuning.SetRunnerStealWindowVarianceHigh(6);
    const float stretch = PitchCalculator::Instance()->PitchConstants()->PitchStretchTime();
    const float quick = model.GetAiDifficultyValue(eDifficultyConstantType::eRunnerStealJumpTimeQuickFactor);
    const float slow = model.GetAiDifficultyValue(eDifficultyConstantType::eRunnerStealJumpTimeSlowFactor);
    ASSERT_GT(stretch, 0.0f);
    ASSERT_NE(quick, slow);

    struct Case {
        float attribute, factor;
    };
    const Case cases[] = {
        {-20.0f, slow}, {-5.0f, slow}, {44.5f, (slow + quick) / 2.0f}, {94.0f, quick}, {200.0f, quick},
    };
    for (const Case& c : cases) {
        for (int draw = 0; draw < 5; ++draw) {
            EXPECT_NEAR(tuning.GetStealJumpTime(model, c.attribute), c.factor * stretch, 1e-4f) << c.attribute;
        }
    }
}

}  // namespace
}  // namespace game
