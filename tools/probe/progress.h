#pragma once

#include <chrono>
#include <string_view>

namespace probe {

/// Tells standard error how far a long run has come, every few seconds at most.
class Progress {
public:
    void Report(std::string_view text);

private:
    std::chrono::steady_clock::time_point _lastShown = std::chrono::steady_clock::now();
};

}  // namespace probe
