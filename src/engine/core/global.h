#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

class GlobalStore;

namespace detail {
/// The store that `GlobalStore::MakeCurrent` made current on this thread, read in place by every `Global`.
extern constinit thread_local GlobalStore* currentGlobalStore;

/// T's slot in every store, given on its first look-up. Until then it is 0, a slot that no store ever fills, so the
/// first look-up takes the slow way, which gives the slot. Being constant-initialised, it needs no guard on each read.
template <class T>
constinit inline std::atomic<size_t> globalIndex = 0;
}  // namespace detail

/// Holds the one-of-a-kind objects of a run of the game. A Runtime has one; a thread without a Runtime gets its own.
class GlobalStore {
public:
    GlobalStore() = default;
    GlobalStore(const GlobalStore&) = delete;
    GlobalStore& operator=(const GlobalStore&) = delete;
    ~GlobalStore();

    static GlobalStore& Current() {
        GlobalStore* current = detail::currentGlobalStore;
        return current != nullptr ? *current : ThreadOwn();
    }
    /// Returns the store that was current on this thread, or null.
    static GlobalStore* MakeCurrent(GlobalStore* store);
    /// Gives out the slots 1, 2, ... in turn, and throws once they are all given.
    static size_t NextIndex();

    /// A slot from `NextIndex`, or 0.
    void* Find(size_t index) const { return _objects[index]; }
    void Put(size_t index, void* object, void (*destroy)(void*));
    /// Destroys the objects, the newest first.
    void Clear();

private:
    /// The store of a thread that has none made current.
    static GlobalStore& ThreadOwn();

    struct Entry {
        size_t index;
        void (*destroy)(void*);
    };

    /// Room for every kind of global that the program has, and more; slot 0 stays empty. A fixed table spares each
    /// look-up a bounds check.
    static constexpr size_t kSlotCount = 1024;

    std::array<void*, kSlotCount> _objects{};
    std::vector<Entry> _entries;
};

namespace detail {
/// The slow way of `Global`: gives the slot if it has none yet, and finds or makes the object in whichever store is
/// current, a thread's own one included.
void* FindOrMakeGlobal(std::atomic<size_t>& index, void* (*make)(), void (*destroy)(void*));
}  // namespace detail

/// The current run's only T, value-initialised on first use. This takes the place of mutable statics, so that a
/// process can boot the game many times, or twice at once.
template <class T>
T& Global() {
    // Most look-ups find an object that a made-current store holds already: a few loads, inlined where it is asked.
    if (const GlobalStore* store = detail::currentGlobalStore) [[likely]] {
        if (void* object = store->Find(detail::globalIndex<T>.load(std::memory_order_relaxed))) [[likely]] {
            return *static_cast<T*>(object);
        }
    }
    void* object = detail::FindOrMakeGlobal(
        detail::globalIndex<T>, []() -> void* { return new T(); },
        [](void* doomed) { delete static_cast<T*>(doomed); });
    return *static_cast<T*>(object);
}

}  // namespace engine
