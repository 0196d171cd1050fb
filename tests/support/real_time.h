#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "common/sandbox.h"

namespace support {

/// How long a test waits for what works beside its frames: the save writer's thread and the disk, a server or a
/// socket, a second process, a desktop. A test's frames cost next to nothing, and a loaded machine may run any number
/// of them before the other side is done, so such a wait is bounded by real time and never by a count of frames.
inline constexpr std::chrono::seconds kRealTimeLimit{120};

/// True until `limit` of real time has passed since it was made.
class RealTimeBound {
public:
    explicit RealTimeBound(std::chrono::steady_clock::duration limit = kRealTimeLimit)
        : _end(std::chrono::steady_clock::now() + limit) {}

    bool IsLeft() const { return std::chrono::steady_clock::now() < _end; }

private:
    std::chrono::steady_clock::time_point _end;
};

/// Runs frames until `isDone`, and returns how many. Once `limit` of real time has passed it throws a RunFailure that
/// names `goal` and tells the run's state.
int RunUntilInRealTime(probe::Sandbox& run, const std::function<bool()>& isDone, const std::string& goal,
                       std::chrono::steady_clock::duration limit = kRealTimeLimit);

}  // namespace support
