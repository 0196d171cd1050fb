#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "framework/core/vector_ext.h"
#include "game/ball/hit/batting_simulation.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/bat_constants.h"
#include "game/ball/types/swing_context.h"
#include "game/batting/types/batting_state.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/running/runner.h"
#include "support/game/first_pitch_test.h"
#include "utils/math/vector_tools.h"

namespace game {
namespace {

using framework::Vector3Ext::ToVector2XZ;

/// Degrees from `from` to `to`, counter-clockwise positive.
float TurnDegrees(engine::Vec2 from, engine::Vec2 to) {
    return std::atan2(framework::Vector2Ext::Cross(from, to), engine::Dot(from, to)) * engine::kRadToDeg;
}

/// The bat of an attempt, stepped by hand while the batter waits in the box for the first pitch.
class BatSweep : public support::FirstPitchTest {
protected:
    Runner& Batter() const { return *Model().CurrentBatter(); }
    const SwingContext& Swing() const { return *Model().SwingContext(); }
    static float PlayTime() { return SimulationManager::Instance()->CurrentPlayTime(); }

    engine::Vec2 Bat() const {
        const SwingInfo& info = Batter().SwingInfo();
        return info.CurrentBatSegEnd - info.CurrentBatSegBegin;
    }

    /// Degrees a second.
    float SweepRate() const {
        return Swing().SwingCoverageAngle() / (Swing().SwingAnimEndDelay() - Swing().SwingAnimStartDelay());
    }
};

// The bat starts half the coverage angle behind the batter's side and turns at a steady rate, anticlockwise for a
// right-handed batter and clockwise for a left-handed one. Past the coverage angle the last wedge stays live: each
// tick swaps the bat between its two last positions.
TEST_F(BatSweep, TheBatSweepsTheCoverageBetweenTheDelaysAndKeepsItsLastWedge) {
    const float coverage = Swing().SwingCoverageAngle();
    for (const bool rightHanded : {true, false}) {
        SCOPED_TRACE(rightHanded ? "right-handed" : "left-handed");
        const float sense = rightHanded ? 1.0f : -1.0f;
        Batter().SetBattingRightHanded(rightHanded);
        BattingSimulation simulation(Model(), Ball(), Batter(), BatConstants::SwingType::Swing,
                                     BattingDifficulty::Medium);
        simulation.InitializeSwing();
        const float start = PlayTime();
        const engine::Vec2 side = engine::Normalized(ToVector2XZ(Batter().GetTransform_Right())) * sense;
        const engine::Vec2 initial = Bat();
        EXPECT_NEAR(TurnDegrees(side, initial), -sense * coverage / 2.0f, 0.01f);
        EXPECT_NEAR(engine::Length(initial), Model().BatConstants()->BatLength(), 1e-4f);
        EXPECT_TRUE(Batter().SwingInfo().IsSwinging);

        while (PlayTime() - start < coverage / SweepRate()) {
            RunFrames(1);
            // The batter takes his side from the at-bat on every frame; the test holds him to the side it tries.
            Batter().SetBattingRightHanded(rightHanded);
            simulation.UpdateSwingTime();
            const float swingTime = PlayTime() - start;
            if (swingTime * SweepRate() > coverage) {
                break;
            }
            EXPECT_NEAR(TurnDegrees(initial, Bat()), sense * SweepRate() * swingTime, 0.05f) << swingTime;
            EXPECT_FLOAT_EQ(Batter().SwingInfo().SwingTime, swingTime);
            // The later ticks of a frame see the same play time and leave the bat where it is.
            const engine::Vec2 placed = Bat();
            simulation.UpdateSwingTime();
            EXPECT_EQ(Bat(), placed);
        }

        const engine::Vec2 first = Bat();
        simulation.UpdateSwingTime();
        const engine::Vec2 second = Bat();
        simulation.UpdateSwingTime();
        EXPECT_NE(first, second);
        EXPECT_EQ(Bat(), first);
        for (const engine::Vec2& bat : {first, second}) {
            const float turned = sense * TurnDegrees(initial, bat);
            EXPECT_LE(turned, coverage + 0.05f);
            EXPECT_GT(turned, coverage - 2.0f * SweepRate() / 30.0f);
        }
    }
}

// A batting target makes every tick inside the contact window meet the pitch, wherever it is; outside the window
// nothing does. A swing begun long before the pitch has closed its window, and a fresh one meets the pitch on the first
// frame that is as far into the swing as the start delay, sending it from the bat without spin to the side.
TEST_F(BatSweep, ASwingMeetsThePitchOnlyInsideItsContactWindow) {
    GameSetup::Current().SetBattingTargetTransform(engine::CreateNode("Target"));
    const bool rightHanded = Batter().BattingRightHanded();
    SwingHitInfo record;
    bool ballHit = false;

    BattingSimulation stale(Model(), Ball(), Batter(), BatConstants::SwingType::Swing, BattingDifficulty::Medium);
    stale.InitializeSwing();
    const float staleStart = PlayTime();
    RunUntil([&] { return Ball().IsPitched(); }, "a pitch");
    ASSERT_GT(PlayTime() - staleStart, Swing().SwingAnimEndDelay());
    stale.UpdateSwingTime();
    stale.UpdateSimulation(rightHanded, record, ballHit);
    EXPECT_FALSE(ballHit);
    EXPECT_TRUE(Ball().IsPitched());

    BattingSimulation fresh(Model(), Ball(), Batter(), BatConstants::SwingType::Swing, BattingDifficulty::Medium);
    fresh.InitializeSwing();
    const float start = PlayTime();
    float height = 0.0f;
    while (Ball().IsPitched() && PlayTime() - start < Swing().SwingAnimEndDelay()) {
        fresh.UpdateSwingTime();
        height = Ball().GetPosition().y;
        fresh.UpdateSimulation(rightHanded, record, ballHit);
        if (ballHit) {
            break;
        }
        EXPECT_LT(PlayTime() - start, Swing().SwingAnimStartDelay());
        RunFrames(1);
    }
    ASSERT_TRUE(ballHit);
    EXPECT_TRUE(Ball().IsHit());
    EXPECT_GE(PlayTime() - start, Swing().SwingAnimStartDelay());
    EXPECT_LT(PlayTime() - start, Swing().SwingAnimStartDelay() + 1.5f / 60.0f);

    // The ball leaves from the bat at its own height, and a ball sent at a target does not curve.
    const GameSetup& setup = GameSetup::Current();
    const SwingInfo& bat = Batter().SwingInfo();
    const engine::Vec2 leaves = ToVector2XZ(setup.BattingPracticeHitStartPos());
    EXPECT_LT(engine::Distance(leaves, utils::VectorTools::ClosestPointOnLineSegmentToPoint(
                                           bat.CurrentBatSegBegin, bat.CurrentBatSegEnd, leaves)),
              1e-4f);
    EXPECT_FLOAT_EQ(setup.BattingPracticeHitStartPos().y, height);
    EXPECT_EQ(setup.BattingPracticeOffsetVelocity().x, 0.0f);
    EXPECT_EQ(setup.BattingPracticeOffsetVelocity().z, 0.0f);
}

// The simulation follows the ball and the batter where they are, on the ground plane.
TEST_F(BatSweep, TheBatKnowsWhereTheBallAndTheBatterStand) {
    BattingSimulation simulation(Model(), Ball(), Batter(), BatConstants::SwingType::Swing, BattingDifficulty::Medium);
    simulation.InitializeSwing();
    Ball().SetPosition({0.25f, 1.25f, 17.0f});
    Batter().SetPosition({-0.75f, 0.0f, 0.5f});
    EXPECT_LT(engine::Distance(simulation.VozazeziPosition(), engine::Vec2(0.25f, 17.0f)), 1e-5f);
    EXPECT_LT(engine::Distance(simulation.RunnerPosition(), engine::Vec2(-0.75f, 0.5f)), 1e-5f);
}

// A bunt's aim needs the stick past the input threshold; at the threshold itself it stays in the middle.
TEST_F(BatSweep, ABuntIsAimedOnlyByAStickPastTheThreshold) {
    const float threshold = Model().BatConstants()->ValidAnalogInputThreshold();
    struct Case {
        float input;
        HitDirection aim;
    };
    const Case cases[] = {{0.0f, HitDirection::Middle},
                          {threshold, HitDirection::Middle},
                          {-threshold, HitDirection::Middle},
                          {-threshold - 0.01f, HitDirection::Left},
                          {threshold + 0.01f, HitDirection::Right},
                          {-1.0f, HitDirection::Left}};
    BattingSimulation simulation(Model(), Ball(), Batter(), BatConstants::SwingType::Bunt, BattingDifficulty::Medium);
    simulation.InitializeSwing();
    for (const Case& c : cases) {
        simulation.SetBuntAiming(c.input);
        EXPECT_EQ(simulation.AimedHitDirection(), c.aim) << c.input;
    }
}

}  // namespace
}  // namespace game
