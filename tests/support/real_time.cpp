#include "support/real_time.h"

#include <fmt/format.h>

#include <limits>

namespace support {

int RunUntilInRealTime(probe::Sandbox& run, const std::function<bool()>& isDone, const std::string& goal,
                       std::chrono::steady_clock::duration limit) {
    const RealTimeBound bound(limit);
    const int frames = run.RunUntil([&] { return isDone() || !bound.IsLeft(); }, goal, std::numeric_limits<int>::max());
    if (!isDone()) {
        // One last look, which fails with the run's own account of where it stands.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
        run.RunUntil(isDone, fmt::format("{} ({} frames in {} s of real time)", goal, frames, seconds), 0);
    }
    return frames;
}

}  // namespace support
