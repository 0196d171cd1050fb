#pragma once

#include <atomic>
#include <cstdint>

namespace game {

/// Counts the changes to what the players' ratings are read from: the ratings, the careers that scale them and the
/// lists that hold players and ratings. A reader that keeps what it worked out from them knows by the count, and by
/// the records that it read, whether that still holds.
class RatingsRevision {
public:
    static std::uint64_t Current() { return _count.load(std::memory_order_relaxed); }
    static void Changed() { _count.fetch_add(1, std::memory_order_relaxed); }

private:
    // Records may be read on the baker's threads too.
    static inline std::atomic<std::uint64_t> _count{1};
};

}  // namespace game
