/*
 * Pins down batting rules by calling the game's own calculations with hand-picked inputs and
 * comparing the results with worked values. The tests share no state, so they can run in any
 * order. Those on geometry, pitch time and curve planning build their inputs in place, while the
 * one on contact grace reads the tuning asset and so runs on an engine fixture. Where a level is
 * out of range, a log sink collects the errors, and both the fallback value and the exact messages
 * are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/swing_constants.h"
#include "game/batting/batting_difficulty.h"
#include "game/batting/pitching/ball_controllers.h"
#include "game/batting/types/batter_boxes.h"
#include "game/batting/types/difficulty_context.h"
#include "game/batting/types/field_dimension_constants.h"
#include "game/running/actions/up_to_bat.h"
#include "support/engine_test.h"

namespace game {

namespace {

TEST(BattingRules, ABatterIsKeptInsideHisOwnBox) {
    const BatterBoxes boxes(engine::kZero, engine::kForward, engine::kRight, FieldDimensionConstants());
    // The left box lies on the negative side of Right(), hence the minus sign.
    EXPECT_NEAR(engine::Dot(boxes.LeftBoxPosition(), boxes.Right()), -1.058f, 1e-3f);
    // The boxes face the pitcher, half way between the two foul lines.
    EXPECT_NEAR(engine::Distance(boxes.Forward(), {0.70710677f, 0.0f, 0.70710677f}), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::Distance(boxes.Right(), {0.70710677f, 0.0f, -0.70710677f}), 0.0f, 1e-5f);

    // Five units forward is beyond the box, while 0.1 to the right is within it. Only the forward
    // part may therefore be cut back, to the extent's y, and the sideways part must come through
    // unchanged.
    const engine::Vec3 wanted = boxes.LeftBoxPosition() + boxes.Forward() * 5.0f + boxes.Right() * 0.1f;
    const engine::Vec3 offset = UpToBat::LimitPostionToBoxes(wanted, true, boxes) - boxes.LeftBoxPosition();
    EXPECT_NEAR(engine::Dot(offset, boxes.Forward()), boxes.kExtents().y, 1e-4f);
    EXPECT_NEAR(engine::Dot(offset, boxes.Right()), 0.1f, 1e-4f);
}

TEST(BattingRules, APitchFliesSlowedOnlyByASlowPitchSettingBelowFullSpeed) {
    // The time scale is 1.2 throughout. A slow pitch setting of 0.99 replaces it, but from 1.0
    // upwards the setting is ignored and 1.2 stands, so 1.5 does not speed the pitch up.
    const struct {
        float slowPitch;
        float pitchTimeScale;
    } cases[] = {{0.5f, 0.5f}, {0.99f, 0.99f}, {1.0f, 1.2f}, {1.5f, 1.2f}};
    for (const auto& each : cases) {
        DifficultyContext difficulty;
        difficulty.SetTimeScale(1.2f);
        difficulty.SetSlowPitch(each.slowPitch);
        EXPECT_FLOAT_EQ(difficulty.PitchTimeScale(), each.pitchTimeScale) << each.slowPitch;
    }
}

TEST(BattingRules, ADoubleCurveEndsOnItsTargetAsItArrives) {
    constexpr float kShift = 0.2f;
    const auto triggers = AiBallController::PlanDoubleCurve(kShift, 6.0f, 2, 0.0f, 1.0f);
    float speed = 0.0f;
    float shift = 0.0f;
    for (const auto& trigger : triggers) {
        const float seconds = trigger.EndTime - trigger.StartTime;
        // Exact motion under constant acceleration: the shift uses the speed at the start of the
        // stretch, so it must be added before the speed is updated.
        shift += (speed + 0.5f * trigger.Acceleration * seconds) * seconds;
        speed += trigger.Acceleration * seconds;
    }
    EXPECT_NEAR(shift, kShift, 1e-4f);
    // No sideways speed may be left on arrival, so the accelerations have to cancel out over the
    // flight.
    EXPECT_NEAR(speed, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(triggers.back().EndTime, 1.0f);
}

TEST(BattingRules, TheSwingDifficultyFollowsTheChosenLevelAndWhoBatsAndAnUnknownLevelIsLoggedAsEasy) {
    struct Case {
        eAiDifficulty level;
        bool isAi;
        BattingDifficulty expected;
    };
    for (const Case& c : {Case{eAiDifficulty::Easy, false, BattingDifficulty::Easy},
                          Case{eAiDifficulty::Easy, true, BattingDifficulty::AiEasy},
                          Case{eAiDifficulty::Medium, false, BattingDifficulty::Medium},
                          Case{eAiDifficulty::Medium, true, BattingDifficulty::AiMedium},
                          Case{eAiDifficulty::Hard, false, BattingDifficulty::Hard},
                          Case{eAiDifficulty::Hard, true, BattingDifficulty::AiHard}}) {
        EXPECT_EQ(AiDifficultyExt::ToBattingDifficulty(c.level, c.isAi), c.expected)
            << static_cast<int>(c.level) << " " << c.isAi;
    }

    std::vector<std::string> errors;
    BattingDifficulty unknown = BattingDifficulty::Hard;
    {
        // The sink lives only inside this block, and each text is copied into a string that can be
        // compared afterwards.
        const engine::LogSink sink([&](const engine::LogEntry& entry) { errors.emplace_back(entry.text); },
                                   engine::LogLevel::Error);
        unknown = AiDifficultyExt::ToBattingDifficulty(static_cast<eAiDifficulty>(7), true);
    }
    // The fallback is plain Easy, not AiEasy, even though the call asked for an AI batter.
    EXPECT_EQ(unknown, BattingDifficulty::Easy);
    EXPECT_EQ(errors, std::vector<std::string>{"Invalid eAiDifficulty"});
}

/// The shipped batting tuning.
class BattingTuning : public EngineTest {};

TEST_F(BattingTuning, AnUnknownBattingLevelIsLoggedAndGivenTheEasyContactGrace) {
    const auto hits = engine::LoadAsset<HitConstants>("ball/tuning/hits.json");
    const SwingDifficultySettings& grace = hits->SwingConstants().SwingDifficultySettings();
    const float easy = grace.GetContactGracePeriodFactor(BattingDifficulty::Easy);
    // If Easy and Hard shared one factor, the checks below could not tell the fallback from
    // another level's value.
    ASSERT_NE(easy, grace.GetContactGracePeriodFactor(BattingDifficulty::Hard));

    std::vector<std::string> errors;
    const engine::LogSink sink([&](const engine::LogEntry& entry) { errors.emplace_back(entry.text); },
                               engine::LogLevel::Error);
    for (const int unknown : {-1, 6}) {
        EXPECT_EQ(grace.GetContactGracePeriodFactor(static_cast<BattingDifficulty>(unknown)), easy) << unknown;
    }
    // One message for each of the two bad lookups; the valid ones ran before the sink existed.
    EXPECT_EQ(errors, std::vector<std::string>(2, "Invalid BattingDifficulty"));
    ExpectError("Invalid BattingDifficulty");
}

}  // namespace

}  // namespace game
