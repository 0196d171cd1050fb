/*
 * Steps a SimulationManager through whole frames and checks what a pause holds back, what goes on
 * under it and when it ends. RunFrames drives the phases in the order pre-logic, logic, camera,
 * and the tests listen to their events to see how far a frame got. A manager starts out paused, so
 * match time moves only after SetPause(false). SetPause acts within the call, while closing the
 * pause menu lets go some frames later, so the order of calls and the frames run between them
 * matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/lifetime/trackable.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "game/match/simulation/delayed_callback_mockup.h"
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
        // The first frame leaves "plc", with only two letters at this check. The second frame's
        // logic makes it "plcpl", so the pause falls there, and neither that frame's camera nor
        // the third frame adds a letter.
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

TEST_F(FrameLoopTest, APauseFromThePreLogicKeepsThatFramesClockButNotItsLogicCameraOrHistory) {
    SimulationManager& loop = *engine::CreateNode("Loop")->AddComponent<SimulationManager>();
    std::string phases;
    engine::Trackable listener;
    loop.OnPreLogic.Add(&listener, [&](float) {
        phases += 'p';
        loop.SetPauseMenu(true);
    });
    loop.OnLogic.Add(&listener, [&](float) { phases += 'l'; });
    loop.OnCamera.Add(&listener, [&](float) { phases += 'c'; });
    loop.SetPause(false);
    RunFrames(3);
    EXPECT_EQ(phases, "p");
    // One step from zero, so the exact comparison holds: the first frame moved the clock although
    // its pre-logic opened the menu, and the two frames after it added nothing.
    EXPECT_EQ(loop.CurrentPlayTime(), engine::kFrameSeconds);
    EXPECT_EQ(loop.DeltaTimeAverage(), 0.0f);
}

TEST_F(FrameLoopTest, AMenuThatOpensWhileAnotherLetsGoKeepsTheMatchStill) {
    SimulationManager& loop = *engine::CreateNode("Loop")->AddComponent<SimulationManager>();
    loop.SetPause(false);
    // The pause menu closes and, before its release has come, the substitution screen opens over the match.
    loop.SetPauseMenu(true);
    loop.SetPauseMenu(false);
    // Five frames are too few for the release to come, so it is still pending when the menu opens
    // again. If it survived that, the match would start under an open menu within the next 120
    // frames.
    RunFrames(5);
    loop.SetPauseMenu(true);
    RunFrames(120);
    EXPECT_TRUE(loop.IsPaused());

    loop.SetPauseMenu(false);
    RunFrames(120);
    EXPECT_FALSE(loop.IsPaused());
}

// The scoreboard's timings count match time: a pause of the match stops them, and one that was given up never fires.
TEST_F(FrameLoopTest, ADelayedCallbackCountsOnlyTheMatchsLogicTimeAndRunsOnce) {
    SimulationManager& loop = *engine::CreateNode("Loop")->AddComponent<SimulationManager>();
    loop.SetPause(false);
    int logicTicks = 0;
    int firedAtTick = -1;
    int fired = 0;
    engine::Trackable listener;
    loop.OnLogic.Add(&listener, [&](float) { ++logicTicks; });
    const DelayedCallbackMockup scoreboard(0.46f, [&] {
        firedAtTick = logicTicks;
        ++fired;
    });
    int givenUp = 0;
    DelayedCallbackMockup dropped(0.25f, [&] { ++givenUp; });
    int atOnce = 0;
    const DelayedCallbackMockup immediate(0.0f, [&] { ++atOnce; });
    EXPECT_EQ(atOnce, 0) << "never inside its own construction";

    RunFrames(1);
    EXPECT_EQ(atOnce, 1);
    // Only one logic frame has passed, well short of 0.25 s, so this callback is given up while
    // still waiting.
    dropped.Dispose();
    RunFrames(10);
    // Eleven logic frames have counted so far. Sixty more would carry the callback past 0.46 s, so
    // it would fire here if paused frames counted.
    loop.SetPause(true);
    RunFrames(60);
    EXPECT_EQ(fired, 0);
    loop.SetPause(false);
    RunFrames(60);
    EXPECT_EQ(fired, 1);
    // At sixty frames a second 27 ticks make 0.45 s and 28 make 0.467 s; 11 of them came before
    // the pause and 17 after it.
    EXPECT_EQ(firedAtTick, 28) << "the first logic frame past 0.46 s";
    EXPECT_EQ(givenUp, 0);
    EXPECT_EQ(atOnce, 1);
    dropped.Dispose();
}

TEST_F(FrameLoopTest, TheBatKeepsItsMillisecondStepWhileTheMatchIsPausedAndPausedFramesLeaveTheHistoryAlone) {
    SimulationManager& loop = *engine::CreateNode("Loop")->AddComponent<SimulationManager>();
    int batSteps = 0;
    engine::Trackable listener;
    loop.OnBatLogic.Add(&listener, [&] { ++batSteps; });
    constexpr int kFrames = 3;
    RunFrames(kFrames);
    ASSERT_TRUE(loop.IsPaused());
    // Three frames of a sixtieth of a second hold 50 steps of a millisecond; the tolerance allows
    // for a step that falls on the edge of a frame.
    EXPECT_NEAR(batSteps, kFrames * engine::kFrameSeconds / 0.001f, 1.0f);
    EXPECT_EQ(loop.DeltaTimeAverage(), 0.0f);

    // The average divides by the whole length of the history while it fills.
    loop.SetPause(false);
    RunFrames(kFrames);
    // Three entries in a history of six give half a frame's time. Had the three paused frames been
    // entered too, the history would be full and the average a whole frame.
    EXPECT_NEAR(loop.DeltaTimeAverage(), kFrames * engine::kFrameSeconds / 6.0f, 1e-6f);
}

// The check prints the type name of each subscriber, so the two listeners need types of their own
// to be told apart in the log.
struct Scoreboard : engine::Trackable {};
struct Crowd : engine::Trackable {};

TEST_F(FrameLoopTest, TheRegistrationCheckCountsTheEmptyHandlerAndNamesTheSubscribersOfAnEventPastItsLimit) {
    SimulationManager& loop = *engine::CreateNode("Loop")->AddComponent<SimulationManager>();
    const Scoreboard scoreboard;
    const Crowd crowd;
    loop.OnLogic.Add(&scoreboard, [](float) {});
    loop.OnLogic.Add(&crowd, [](float) {});
    loop.OnCamera.Add(&crowd, [](float) {});
    std::vector<std::string> lines;
    const engine::LogSink sink([&](const engine::LogEntry& entry) { lines.emplace_back(entry.text); });
    ExpectError("Exceeding delegate registration limit for : OnLogic");

    // With its empty handler OnLogic holds three, one past the limit; OnCamera holds two, within it.
    loop.ValidateRegistration(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"Exceeding delegate registration limit for : OnLogic", "    Scoreboard",
                                               "    Crowd"}));
}

TEST_F(FrameLoopTest, EachPauseIsReportedOnceAndTheSystemMenuHoldsTheUserPauseAfterTheMenuHasGone) {
    SimulationManager& loop = *engine::CreateNode("Loop")->AddComponent<SimulationManager>();
    std::string reports;
    engine::Trackable listener;
    loop.OnPauseChanged.Add(&listener, [&](bool pause, bool fromMenu) {
        reports += std::string(pause ? "on" : "off") + (fromMenu ? "-menu " : "-play ");
    });
    // The manager starts paused, so the first call is a real change and is reported; the repeated
    // one is not.
    loop.SetPause(false);
    loop.SetPause(false);
    loop.SetPause(true);
    loop.SetPause(true);
    loop.SetPause(false);
    EXPECT_EQ(reports, "off-play on-play off-play ");

    reports.clear();
    loop.SetPauseMenu(true);
    loop.SetPauseSystemMenu(true);
    // The system menu is still open, so this must not end the pause, however many frames follow.
    loop.SetPauseMenu(false);
    RunFrames(60);
    EXPECT_TRUE(loop.IsPausedFromUser());
    loop.SetPauseSystemMenu(false);
    // No frame runs in between: closing the system menu, the last hold, ends the pause within the
    // call.
    EXPECT_FALSE(loop.IsPaused());
    EXPECT_EQ(reports, "on-menu off-menu ");
}

}  // namespace

}  // namespace game
