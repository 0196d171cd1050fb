/*
 * Checks the timers that are advanced by hand and those that read the engine's clocks. The first
 * kind gets its time as an argument, so those tests need no engine. The second kind runs in the
 * engine fixture, where running seconds or frames moves the clocks and the time scale separates
 * game time from real time.
 */
#include "utils/misc/timers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time/clocks.h"
#include "support/engine_test.h"

namespace utils {
namespace {

TEST(Timer, JustPassedAnswersForTheLatestUpdateAlsoWhilePausedOrStopped) {
    Timer timer(5.0f);
    timer.Update(2.0f);
    // The update went from 5 down to 3. A moment counts as passed if it lies in that span, with
    // the lower end included and the upper end left out.
    EXPECT_TRUE(timer.JustPassed(4.0f));
    EXPECT_TRUE(timer.JustPassed(3.0f));
    EXPECT_FALSE(timer.JustPassed(5.0f));
    EXPECT_FLOAT_EQ(timer.GetPercentTimeLeft(), 0.6f);

    timer.SetPause(true);
    timer.Update(1.0f);
    EXPECT_EQ(timer.GetTimeLeft(), 3.0f);
    // A paused update changes neither the time left nor the span, so the earlier answer stands.
    EXPECT_TRUE(timer.JustPassed(4.0f));

    // The time left before the latest update stays 5: the stop spans everything from there down to 0.
    timer.Stop();
    EXPECT_TRUE(timer.IsDone());
    EXPECT_TRUE(timer.JustPassed(0.5f));
    EXPECT_TRUE(timer.JustPassed(4.5f));
    EXPECT_FALSE(timer.JustPassed(5.0f));

    timer.SetPause(false);
    timer.Start(1.5f);
    timer.Update(4.0f);
    EXPECT_EQ(timer.GetTimeLeft(), 0.0f);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_EQ(timer.GetSecondsLeftString(), "0");
    // A timer without a duration gives NaN, which makes every ordering comparison with it false.
    EXPECT_TRUE(std::isnan(Timer().GetPercentTimeLeft()));

    Timer longer(12.7f);
    // The seconds are cut off, not rounded.
    EXPECT_EQ(longer.GetSecondsLeftString(), "12");
}

TEST(ActionTimer, CallsBackOneStepAfterItsDelayIsUsedUpAndOnlyOnce) {
    int calls = 0;
    ActionTimer timer(1.0f, [&] { ++calls; });
    // A timer counts as finished until it is started, and executing it then does nothing.
    EXPECT_TRUE(timer.IsFinished());
    timer.Execute(0.5f);
    EXPECT_EQ(calls, 0);

    timer.Start();
    EXPECT_FALSE(timer.IsFinished());
    timer.Execute(0.5f);
    timer.Execute(0.5f);
    // Two steps of 0.5 use up the delay of 1, but the callback waits for the next Execute,
    // whatever that step's length.
    EXPECT_EQ(calls, 0);
    timer.Execute(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(timer.IsFinished());
    timer.Execute(0.5f);
    EXPECT_EQ(calls, 1);

    ActionTimer silent(0.0f, nullptr);
    silent.Start();
    silent.Execute(0.1f);
    EXPECT_TRUE(silent.IsFinished());
}

TEST(ActionTimer, StartingAgainFromItsOwnCallbackDoesNotRestartIt) {
    ActionTimer* self = nullptr;
    int calls = 0;
    ActionTimer timer(0.0f, [&] {
        ++calls;
        self->Start();
    });
    // The callback reads this pointer by reference, so it must be set before the Execute that
    // calls back.
    self = &timer;
    timer.Start();
    timer.Execute(0.1f);
    EXPECT_TRUE(timer.IsFinished());
    timer.Execute(0.1f);
    EXPECT_EQ(calls, 1);
}

using Clocks = EngineTest;

TEST_F(Clocks, APeriodStartsAgainWhenItsEndIsSeenAndFollowsTheClockItWasGiven) {
    RunSeconds(1.0f);
    CustomTimer game(0.25f, false);
    CustomTimer real(0.25f, true);
    EXPECT_TRUE(game.UpdateTimer()) << "before its first reset it counts from the start of the run";
    game.Reset();
    real.Reset();
    RunSeconds(0.2f);
    EXPECT_FALSE(game.UpdateTimer());
    EXPECT_NEAR(game.GetCurrentRatio(), 0.8f, 1e-3f);

    // Seen late, the period starts again from the moment it was seen.
    RunSeconds(0.3f);
    // 0.2 + 0.3 seconds have gone by in a period of 0.25.
    EXPECT_NEAR(game.GetCurrentRatio(), 2.0f, 1e-3f) << "not clamped";
    EXPECT_TRUE(game.UpdateTimer());
    EXPECT_NEAR(game.GetTimerValue(), 0.0f, 1e-6f);
    RunSeconds(0.2f);
    // Had the late 0.25 been carried over, 0.45 would have gone by and this would be true.
    EXPECT_FALSE(game.UpdateTimer());

    engine::Time::SetScale(0.0f);
    RunSeconds(1.0f);
    EXPECT_FALSE(game.UpdateTimer()) << "game time stands still";
    EXPECT_TRUE(real.UpdateTimer());
    // The next timer follows game time, so the clock must run again before its frame.
    engine::Time::SetScale(1.0f);

    CustomTimer every(0.0f, false);
    every.Reset();
    EXPECT_EQ(every.GetCurrentRatio(), 1.0f);
    EXPECT_FALSE(every.UpdateTimer()) << "at most once in a thousandth of a second";
    RunFrames(1);
    EXPECT_TRUE(every.UpdateTimer());
    EXPECT_FALSE(every.UpdateTimer());
}

TEST_F(Clocks, ARealTimeCountdownStopsAtItsDurationAndAStopwatchCountsWithinAPeriod) {
    // The countdown runs from its construction, while the stopwatch has to be started.
    SystemTimer countdown(1.0f);
    SystemChrono stopwatch;
    stopwatch.Start();
    RunSeconds(0.5f);
    EXPECT_NEAR(countdown.GetPercentTimeElapsed(), 0.5f, 1e-3f);
    EXPECT_FALSE(countdown.IsDone());
    RunSeconds(1.0f);
    EXPECT_TRUE(countdown.IsDone());
    EXPECT_EQ(countdown.GetTimeLeft(), 0.0f);
    EXPECT_EQ(countdown.GetElapsedTime(), 1.0f) << "never more than the duration";

    EXPECT_NEAR(stopwatch.GetTime(), 1.5f, 1e-3f);
    // 1.5 holds three whole periods of 0.4, which leaves 0.3, or three quarters of a period.
    EXPECT_NEAR(stopwatch.GetTimeInPeriod(0.4f), 0.3f, 1e-3f);
    EXPECT_NEAR(stopwatch.GetTimePercentInPeriod(0.4f), 0.75f, 1e-2f);
    countdown.Reset();
    EXPECT_EQ(countdown.GetTimeLeft(), 1.0f);
}

}  // namespace
}  // namespace utils
