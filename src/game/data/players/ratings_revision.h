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

/// Tells a list of players, of ratings or of injuries from every other list, before or after it, its copies included. A
/// reader that keeps what it found in a list of players or of ratings knows by the identity and by `RatingsRevision`
/// that the same list answers, and with the same records: a list's address may be taken by another once it is gone, and
/// a copy or an assignment changes what a list holds without adding to it.
class ListIdentity {
public:
    ListIdentity() : _value(Next()) {}
    ListIdentity(const ListIdentity&) : _value(Next()) {}
    ListIdentity& operator=(const ListIdentity&) {
        _value = Next();
        return *this;
    }
    ~ListIdentity() = default;

    std::uint64_t Value() const { return _value; }

private:
    static std::uint64_t Next() { return _made.fetch_add(1, std::memory_order_relaxed) + 1; }

    static inline std::atomic<std::uint64_t> _made{0};
    std::uint64_t _value;
};

}  // namespace game
