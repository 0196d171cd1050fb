#include <set>

#include "game/platform/downloads/download_tasks.h"
#include "support/engine_test.h"

namespace game {
namespace {

using DownloadTasks = EngineTest;

TEST_F(DownloadTasks, ARandomNumberStringIsTenDigitsAndNeverANine) {
    constexpr int kDraws = 100;
    std::set<char> seen;
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::string digits = DownloadRosterFileTask::GetRandomNumberString();
        ASSERT_EQ(digits.size(), 10U);
        for (const char digit : digits) {
            ASSERT_GE(digit, '0') << digits;
            ASSERT_LE(digit, '8') << digits;
            seen.insert(digit);
        }
    }
    EXPECT_EQ(seen.size(), 9U);
}

}  // namespace
}  // namespace game
