#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class GlobalStore;

namespace detail {
/// The store that `GlobalStore::MakeCurrent` made current on this thread, read in place by every `Global`.
extern constinit thread_local GlobalStore* currentGlobalStore;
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
    static size_t NextIndex();

    void* Find(size_t index) const { return index < _objects.size() ? _objects[index] : nullptr; }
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

    std::vector<void*> _objects;
    std::vector<Entry> _entries;
};

namespace detail {
/// The slow way of `Global`: finds or makes the object in whichever store is current, a thread's own one included.
void* FindOrMakeGlobal(size_t index, void* (*make)(), void (*destroy)(void*));
}  // namespace detail

/// The current run's only T, value-initialised on first use. This takes the place of mutable statics, so that a
/// process can boot the game many times, or twice at once.
template <class T>
T& Global() {
    static const size_t index = GlobalStore::NextIndex();
    // Most look-ups find an object that a made-current store holds already: a few loads, inlined where it is asked.
    if (const GlobalStore* store = detail::currentGlobalStore) [[likely]] {
        if (void* object = store->Find(index)) [[likely]] {
            return *static_cast<T*>(object);
        }
    }
    void* object = detail::FindOrMakeGlobal(
        index, []() -> void* { return new T(); }, [](void* doomed) { delete static_cast<T*>(doomed); });
    return *static_cast<T*>(object);
}

}  // namespace engine
