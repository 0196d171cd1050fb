/*
 * Tests RunUntilInRealTime with a condition that another thread meets after 300 milliseconds, and
 * with one that never holds and has to fail by name.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/engine_test.h"
#include "support/real_time.h"

namespace probe {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using RealTimeWait = EngineTest;

TEST_F(RealTimeWait, LastsAsLongAsTheOtherThreadTakesAndFailsNamingWhatItWaitedFor) {
    // Atomic, since one thread writes it while the other reads it.
    std::atomic<bool> isDone = false;
    std::thread late([&isDone] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        isDone = true;
    });
    support::RunUntilInRealTime(*this, [&isDone] { return isDone.load(); }, "the thread");
    EXPECT_TRUE(isDone);
    // A std::thread that is still joinable when destroyed ends the program.
    late.join();

    EXPECT_THAT(
        [this] { support::RunUntilInRealTime(*this, [] { return false; }, "nothing", std::chrono::milliseconds(50)); },
        ThrowsMessage<RunFailure>(HasSubstr("in vain for nothing")));
}

}  // namespace
}  // namespace probe
