#include <gtest/gtest.h>

#include <string>

#include "engine/core/lifetime/trackable.h"
#include "engine/scene/scene.h"
#include "game/match/simulation/simulation_manager.h"
#include "support/engine_test.h"

namespace game {

namespace {

using FrameLoopTest = EngineTest;

TEST_F(FrameLoopTest, APauseStopsTheFrameAfterItsPhaseAndHoldsThePlayClock) {
    SimulationManager& loop = *engine::CreateNode("Loop")->AddComponent<SimulationManager>();
    std::string phases;
    engine::Trackable listener;
    loop.OnPreLogic.Add(&listener, [&](float) { phases += 'p'; });
    loop.OnLogic.Add(&listener, [&](float) {
        phases += 'l';
        if (phases.size() > 3) {
            loop.SetPause(true);
        }
    });
    loop.OnCamera.Add(&listener, [&](float) { phases += 'c'; });
    loop.SetPause(false);
    RunFrames(3);
    const float time = loop.CurrentPlayTime();
    RunFrames(10);
    EXPECT_EQ(phases, "plcpl");
    EXPECT_EQ(loop.CurrentPlayTime(), time);
}

TEST_F(FrameLoopTest, AMenuThatOpensWhileAnotherLetsGoKeepsTheMatchStill) {
    SimulationManager& loop = *engine::CreateNode("Loop")->AddComponent<SimulationManager>();
    loop.SetPause(false);
    // The pause menu closes and, before its release has come, the substitution screen opens over the match.
    loop.SetPauseMenu(true);
    loop.SetPauseMenu(false);
    RunFrames(5);
    loop.SetPauseMenu(true);
    RunFrames(120);
    EXPECT_TRUE(loop.IsPaused());

    loop.SetPauseMenu(false);
    RunFrames(120);
    EXPECT_FALSE(loop.IsPaused());
}

}  // namespace

}  // namespace game
