/*
 * Stops the sandbox before collecting its problems, so those logged while stopping count, and
 * reports the first ten at most.
 */
#include "support/engine_test.h"

namespace support {

void StopAndReport(probe::Sandbox& sandbox) {
    constexpr std::size_t kMostReported = 10;
    sandbox.Stop();
    const std::vector<std::string> problems = sandbox.Problems();
    for (std::size_t index = 0; index < std::min(problems.size(), kMostReported); ++index) {
        ADD_FAILURE() << problems[index];
    }
}

}  // namespace support
