/*
 * Checks that a pitch's random draws do not depend on how much was drawn before it, and that a
 * pause set inside a frame cuts that frame short.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/trackable.h"
#include "engine/scene/scene.h"
#include "game/match/match_enums.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/simulation/simulation_random.h"
#include "support/engine_test.h"

namespace game {

namespace {

TEST(SimulationRandomTest, APitchDrawsTheSameHoweverMuchTheOneBeforeDrew) {
    // Both start from one seed but use up different amounts, so only a fresh seed for the next
    // pitch can bring them level.
    SimulationRandom busy(77);
    SimulationRandom quiet(77);
    const float first = quiet.NextFloat();
    for (int draw = 0; draw < 50; ++draw) {
        busy.NextFloat();
        busy.NextGlobalFloat();
    }
    busy.Next(SimulationLevel::Pitch);
    quiet.Next(SimulationLevel::Pitch);
    const float second = quiet.NextFloat();
    EXPECT_EQ(busy.NextFloat(), second);
    EXPECT_NE(second, first);
}

using FrameLoopTest = EngineTest;

TEST_F(FrameLoopTest, APauseStopsTheFrameAfterItsPhaseAndHoldsThePlayClock) {
    SimulationManager& loop = *engine::CreateNode("Loop")->AddComponent<SimulationManager>();
    std::string phases;
    engine::Trackable listener;
    loop.OnPreLogic.Add(&listener, [&](float) { phases += 'p'; });
    loop.OnLogic.Add(&listener, [&](float) {
        phases += 'l';
        // In frame one the length is 2 here, so "plc" completes; in frame two it is 5, so the
        // pause drops the camera phase and leaves "plcpl".
        if (phases.size() > 3) {
            loop.SetPause(true);
        }
    });
    loop.OnCamera.Add(&listener, [&](float) { phases += 'c'; });
    RunFrames(3);
    // Read when the pause is already in force.
    const float time = loop.CurrentPlayTime();
    RunFrames(10);
    EXPECT_EQ(phases, "plcpl");
    EXPECT_EQ(loop.CurrentPlayTime(), time);
}

}  // namespace

}  // namespace game
