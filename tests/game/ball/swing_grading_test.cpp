#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "game/ball/hit/derby_swing_hit_calculator.h"
#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/swing_context.h"
#include "game/data/players/player_attributes.h"
#include "game/fielding/shortcuts.h"
#include "game/match/ball_game_model.h"
#include "game/match/records/game_mode.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using Calculator = DerbySwingHitCalculator;

/// The grading of a swing under the shipped tuning of a match.
class SwingGrading : public ScenarioTest {
protected:
    SwingGrading() : _match(*this, {}) {
        _match.Start();
        RunUntil([&] { return Model().Vozazezi() != nullptr; }, "the match", 60 * 30);
    }

    BallGameModel& Model() const { return _match.Model(); }
    static const HitConstants& Hits() { return *HitQualityCalculator::Instance()->HitConstants(); }

private:
    probe::BareMatch _match;
};

// A ball hit to his own side of the field takes the batter's pull power, one up the middle his centre power and one
// to the far side his opposite-field power; the boundary on the far side still counts as pulled.
TEST_F(SwingGrading, TheDirectionOfAHitChoosesThePowerThatCounts) {
    const float threshold = Model().SwingContext()->CenterHitAngleThreshold();
    ASSERT_GT(threshold, 0.0f);
    struct Case {
        float horizontal;
        bool battingRightHanded;
        eAttributes power;
    };
    const Case cases[] = {
        {threshold + 1.0f, true, eAttributes::Pwr_Pull},     {threshold, true, eAttributes::Pwr_Pull},
        {threshold * 0.5f, true, eAttributes::Pwr_Center},   {0.0f, true, eAttributes::Pwr_Center},
        {-threshold * 0.5f, true, eAttributes::Pwr_Center},  {-threshold, true, eAttributes::Pwr_Pull},
        {-threshold - 1.0f, true, eAttributes::Pwr_Opp},     {threshold + 1.0f, false, eAttributes::Pwr_Opp},
        {threshold, false, eAttributes::Pwr_Pull},           {-threshold - 1.0f, false, eAttributes::Pwr_Pull},
        {-threshold * 0.5f, false, eAttributes::Pwr_Center},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Calculator::GetPowerAttribute(Model(), test.horizontal, test.battingRightHanded), test.power)
            << test.horizontal << (test.battingRightHanded ? " right" : " left");
    }
}

// The boost of good contact fades out towards the fastest launch, okay contact has its own, bad contact none; the
// difficulty's factor comes last and the fastest launch caps it all.
TEST_F(SwingGrading, TheBoostOfGoodContactFadesOutAtTheFastestLaunch) {
    PerformHitConstants constants(Hits());
    constants.goodHitBoostModifier = 1.5f;
    constants.okayHitBoostModifier = 1.2f;
    constants.maxHitSpeedMPH = 100.0f;
    constants.aiDifficulty = eAiDifficulty::Medium;
    const float difficulty = Model().GeteGlobalAiSpeedOffBatFactor(eAiDifficulty::Medium);
    struct Case {
        float speed;
        HitQuality quality;
        float boosted;
    };
    const Case cases[] = {
        {100.0f, HitQuality::Good, 100.0f}, {50.0f, HitQuality::Good, 62.5f}, {0.0f, HitQuality::Good, 0.0f},
        {120.0f, HitQuality::Good, 120.0f}, {50.0f, HitQuality::Okay, 60.0f}, {50.0f, HitQuality::Bad, 50.0f},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(Calculator::FinishHitSpeed(Model(), test.speed, test.quality, constants),
                    std::clamp(test.boosted * difficulty, 0.0f, 100.0f), 1e-3f)
            << test.speed << " mph, " << engine::EnumName(test.quality);
    }
}

// A bat that has not yet come round square to the pitching line says nothing. Beside the bat the ball was inside or
// outside, by the batter's side of the plate; ahead or behind it the swing was early or late.
TEST_F(SwingGrading, AMissIsEarlyOrLateAlongThePitchingLineAndInsideOrOutsideAcrossIt) {
    const engine::Vec2 right = Ground(Calculator::BatterBoxRight);
    const engine::Vec2 forward = Ground(Calculator::BatterBoxForward);
    const BatSegment squared{{-0.2f, 0.2f}, {0.5f, 0.9f}};
    const BatSegment behind{squared.end, squared.begin};
    const engine::Vec2 middle = (squared.begin + squared.end) / 2.0f;
    // A right-handed batter stands on the third-base side of the plate, a left-handed one on the first-base side.
    const engine::Vec3 rightHander(-0.64f, 0.0f, 0.64f);
    const engine::Vec3 leftHander(0.64f, 0.0f, -0.64f);
    struct Case {
        const char* what;
        BatSegment bat;
        engine::Vec2 ball;
        engine::Vec3 batter;
        std::optional<bool> early;
        std::optional<bool> inside;
    };
    const Case cases[] = {
        {"not yet square", behind, middle + forward * 3.0f, rightHander, std::nullopt, std::nullopt},
        {"ball on the batter's side", squared, middle - right * 0.8f, rightHander, std::nullopt, true},
        {"ball on the far side", squared, middle + right * 0.8f, rightHander, std::nullopt, false},
        {"left-hander, ball on his side", squared, middle + right * 0.8f, leftHander, std::nullopt, true},
        {"left-hander, ball on the far side", squared, middle - right * 0.8f, leftHander, std::nullopt, false},
        {"ball still coming", squared, middle + forward * 3.0f, rightHander, true, std::nullopt},
        {"ball gone by", squared, middle - forward * 3.0f, rightHander, false, std::nullopt},
    };
    for (const Case& test : cases) {
        const SwingErrorMarginInfo error = Calculator::GetSwingErrorMargin(test.bat, test.ball, test.batter, Hits());
        EXPECT_EQ(error.swingWasEarly, test.early) << test.what;
        EXPECT_EQ(error.swingWasInside, test.inside) << test.what;
    }
}

}  // namespace
}  // namespace game
