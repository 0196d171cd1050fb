#include "engine/core/global.h"

#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/core/environment.h"

namespace engine {

constinit thread_local GlobalStore* detail::currentGlobalStore = nullptr;

GlobalStore::~GlobalStore() {
    GlobalStore* previous = MakeCurrent(this);
    Clear();
    MakeCurrent(previous == this ? nullptr : previous);
}

GlobalStore& GlobalStore::ThreadOwn() {
    thread_local GlobalStore ownStore;
    return ownStore;
}

GlobalStore* GlobalStore::MakeCurrent(GlobalStore* store) {
    return std::exchange(detail::currentGlobalStore, store);
}

size_t GlobalStore::NextIndex() {
    static std::atomic<size_t> next = 1;
    const size_t index = next++;
    if (index >= kSlotCount) {
        throw std::length_error("More kinds of global than a store has slots for");
    }
    return index;
}

void GlobalStore::Put(size_t index, void* object, void (*destroy)(void*)) {
    _objects[index] = object;
    _entries.push_back({index, destroy});
}

void GlobalStore::Clear() {
    // A destructor may ask for a global that has gone already. That makes a fresh one, which goes next.
    while (!_entries.empty()) {
        const Entry entry = _entries.back();
        _entries.pop_back();
        entry.destroy(_objects[entry.index]);
        _objects[entry.index] = nullptr;
    }
}

void* detail::FindOrMakeGlobal(std::atomic<size_t>& slot, void* (*make)(), void (*destroy)(void*)) {
    size_t index = slot.load();
    if (index == 0) {
        // Two threads may ask at once: the slot that one of them sets first is the one that both use.
        size_t unset = 0;
        const size_t given = GlobalStore::NextIndex();
        index = slot.compare_exchange_strong(unset, given) ? given : unset;
    }
    GlobalStore& store = GlobalStore::Current();
    void* object = store.Find(index);
    if (object == nullptr) {
        object = make();
        store.Put(index, object, destroy);
    }
    return object;
}

const Environment& GetEnvironment() {
    return Global<Environment>();
}

}  // namespace engine
