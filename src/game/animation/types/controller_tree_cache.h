#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {
class AnimatorGraph;
}

namespace game {

/// A way out of a cached state.
struct TransitionCache {
    ENGINE_DESCRIBED(TransitionCache);

public:
    static constexpr float kNoExitTime = -1.0f;

    std::string Name;
    /// Normalised.
    float ExitTime = kNoExitTime;
};

struct StateCache {
    ENGINE_DESCRIBED(StateCache);

public:
    /// With the name of its machine before it: "Walks.TakeWalk_Right_01".
    std::string Name;
    /// Of the state's full path.
    int NameHash = 0;
    std::vector<TransitionCache> Transitions;
};

/// A state machine of any depth.
struct StateMachineCache {
    ENGINE_DESCRIBED(StateMachineCache);

public:
    /// Own states are searched before those of nested machines.
    const StateCache* GetState(int stateHash) const;
    int GetStateMatchCount(const std::string& match) const;

    std::string Name;
    std::vector<StateCache> States;
    std::vector<StateMachineCache> StateMachines;
};

/// The states and transitions of a controller's base layer, in the form that gameplay asks about.
class ControllerTreeCache : public engine::Asset {
    ENGINE_DESCRIBED(ControllerTreeCache);

public:
    const StateCache* GetState(int stateHash) const { return _controllerCache.GetState(stateHash); }
    /// How many states have a name that starts with `match`.
    int GetStateMatchCount(const std::string& match) const;
    void DebugPrint() const;

    const std::shared_ptr<engine::AnimatorGraph>& AnimController() const { return _animController; }
    void SetControllerCache(StateMachineCache cache) { _controllerCache = std::move(cache); }

private:
    std::shared_ptr<engine::AnimatorGraph> _animController;
    StateMachineCache _controllerCache;
    mutable std::map<std::string, int> _cachedCount;
};

}  // namespace game
