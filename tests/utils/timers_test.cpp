#include "utils/misc/timers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace utils {
namespace {

TEST(Timer, JustPassedAnswersForTheLatestUpdateAlsoWhilePausedOrStopped) {
    Timer timer(5.0f);
    timer.Update(2.0f);
    EXPECT_TRUE(timer.JustPassed(4.0f));
    EXPECT_TRUE(timer.JustPassed(3.0f));
    EXPECT_FALSE(timer.JustPassed(5.0f));
    EXPECT_FLOAT_EQ(timer.GetPercentTimeLeft(), 0.6f);

    timer.SetPause(true);
    timer.Update(1.0f);
    EXPECT_EQ(timer.GetTimeLeft(), 3.0f);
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
    EXPECT_TRUE(std::isnan(Timer().GetPercentTimeLeft()));

    Timer longer(12.7f);
    EXPECT_EQ(longer.GetSecondsLeftString(), "12");
}

TEST(ActionTimer, CallsBackOneStepAfterItsDelayIsUsedUpAndOnlyOnce) {
    int calls = 0;
    ActionTimer timer(1.0f, [&] { ++calls; });
    EXPECT_TRUE(timer.IsFinished());
    timer.Execute(0.5f);
    EXPECT_EQ(calls, 0);

    timer.Start();
    EXPECT_FALSE(timer.IsFinished());
    timer.Execute(0.5f);
    timer.Execute(0.5f);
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
    self = &timer;
    timer.Start();
    timer.Execute(0.1f);
    EXPECT_TRUE(timer.IsFinished());
    timer.Execute(0.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace utils
