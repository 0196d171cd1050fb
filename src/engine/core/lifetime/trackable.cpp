/*
 * Gives each Trackable a slot holding a generation counter, which copies of its Lifetime compare
 * with the generation they remember. Expiry raises the counter, so those copies turn dead together
 * without being visited, and the slot returns to a locked pool for the next object.
 */
#include "engine/core/lifetime/trackable.h"

#include <deque>
#include <mutex>
#include <vector>

#include <fmt/core.h>

#include "engine/core/lifetime/live_count.h"
#include "engine/core/lifetime/ref.h"

namespace engine {
namespace {

/// The generation counters that lifetimes point at. A counter is reused but never freed.
class SlotPool {
public:
    static SlotPool& Get() {
        // Never destroyed: objects may die after main has returned.
        static SlotPool* const pool = new SlotPool();
        return *pool;
    }

    const uint64_t* Take() {
        const std::scoped_lock lock(_mutex);
        if (_free.empty()) {
            // A deque keeps its elements in place as it grows at the end, so pointers handed out
            // earlier stay valid.
            return &_slots.emplace_back(1);
        }
        const uint64_t* slot = _free.back();
        _free.pop_back();
        return slot;
    }

    void Release(const uint64_t* slot) {
        const std::scoped_lock lock(_mutex);
        // An object that takes the slot again gets generation 2, say, while lifetimes that
        // remember 1 stay dead.
        ++*const_cast<uint64_t*>(slot);
        _free.push_back(slot);
    }

    std::size_t Live() {
        const std::scoped_lock lock(_mutex);
        return _slots.size() - _free.size();
    }

private:
    std::mutex _mutex;
    std::deque<uint64_t> _slots;
    std::vector<const uint64_t*> _free;
};

}  // namespace

std::size_t LiveTrackableCount() {
    return SlotPool::Get().Live();
}

Trackable::Trackable() {
    const uint64_t* slot = SlotPool::Get().Take();
    _lifetime = Lifetime(slot, *slot);
}

Trackable::~Trackable() {
    Expire();
}

void Trackable::Expire() {
    // Releasing kills this lifetime too, so the destructor after an early Expire does not free the
    // slot twice.
    if (_lifetime.IsAlive()) {
        SlotPool::Get().Release(_lifetime._slot);
    }
}

Lifetime LifetimeOf(const Trackable* trackable, bool hasObject) {
    if (trackable == nullptr && hasObject) {
        throw std::logic_error("Only a Trackable can be held by a Ref or own a handler");
    }
    return trackable != nullptr ? trackable->GetLifetime() : Lifetime();
}

void ThrowNullReference(const char* function) {
    std::string_view type = function;
    // For text with "[T = Door]" at its end this leaves "Door"; without the pattern the whole text
    // is named.
    if (const size_t start = type.find("T = "); start != std::string_view::npos) {
        type = type.substr(start + 4, type.rfind(']') - start - 4);
    }
    throw NullReferenceError(fmt::format("used a null or destroyed {}", type));
}

}  // namespace engine
