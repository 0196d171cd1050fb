#include "engine/core/global.h"

#include <atomic>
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
    static std::atomic<size_t> next = 0;
    return next++;
}

void GlobalStore::Put(size_t index, void* object, void (*destroy)(void*)) {
    if (index >= _objects.size()) {
        _objects.resize(index + 1);
    }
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

void* detail::FindOrMakeGlobal(size_t index, void* (*make)(), void (*destroy)(void*)) {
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
