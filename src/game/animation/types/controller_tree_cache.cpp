/*
 * Answers questions about a controller's states from a stored tree of state machines. Lookups and
 * counts descend through the nested machines, and counts are remembered for each prefix.
 */
#include "game/animation/types/controller_tree_cache.h"

#include <algorithm>

#include "engine/animation/animator_graph.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"

namespace game {

ENGINE_TYPE(TransitionCache) {
    ENGINE_FIELD(Name);
    ENGINE_FIELD(ExitTime);
}

ENGINE_TYPE(StateCache) {
    ENGINE_FIELD(Name);
    ENGINE_FIELD(NameHash);
    ENGINE_FIELD(Transitions);
}

ENGINE_TYPE(StateMachineCache) {
    ENGINE_FIELD(Name);
    ENGINE_FIELD(States);
    ENGINE_FIELD(StateMachines);
}

ENGINE_TYPE(ControllerTreeCache, engine::Asset) {
    ENGINE_FIELD(_animController);
    ENGINE_FIELD(_controllerCache);
}

// Goes depth first and returns null when no machine has the hash. The pointer leads into the tree
// itself, so it must not outlive the tree or a change to it.
const StateCache* StateMachineCache::GetState(int stateHash) const {
    const auto own = std::ranges::find(States, stateHash, &StateCache::NameHash);
    if (own != States.end()) {
        return &*own;
    }
    for (const StateMachineCache& machine : StateMachines) {
        if (const StateCache* nested = machine.GetState(stateHash)) {
            return nested;
        }
    }
    return nullptr;
}

// Names begin with their machine's name, so "Walks.TakeWalk" matches "Walks.TakeWalk_Right_01" but
// "TakeWalk" does not. An empty prefix counts every state.
int StateMachineCache::GetStateMatchCount(const std::string& match) const {
    auto count = static_cast<int>(
        std::ranges::count_if(States, [&](const StateCache& state) { return state.Name.starts_with(match); }));
    for (const StateMachineCache& machine : StateMachines) {
        count += machine.GetStateMatchCount(match);
    }
    return count;
}

int ControllerTreeCache::GetStateMatchCount(const std::string& match) const {
    // One lookup both finds and reserves the entry, so a count of 0 is remembered too.
    const auto [entry, isNew] = _cachedCount.try_emplace(match, 0);
    if (isNew) {
        entry->second = _controllerCache.GetStateMatchCount(match);
    }
    return entry->second;
}

// Prints the top machine's own states, without those of nested machines.
void ControllerTreeCache::DebugPrint() const {
    engine::LogInfo("StateMachine: {}", _controllerCache.Name);
    for (const StateCache& state : _controllerCache.States) {
        engine::LogInfo("State: {}", state.Name);
    }
}

}  // namespace game
