/*
 * Prints at most one line every three seconds and drops the texts between; the first three seconds
 * stay silent.
 */
#include "probe/progress.h"

#include <fmt/core.h>

namespace probe {

void Progress::Report(std::string_view text) {
    constexpr std::chrono::seconds kInterval(3);
    const auto now = std::chrono::steady_clock::now();
    if (now - _lastShown >= kInterval) {
        _lastShown = now;
        fmt::print(stderr, "... {}\n", text);
    }
}

}  // namespace probe
