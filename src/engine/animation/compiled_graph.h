#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator_graph.h"

namespace engine {

/// An `AnimatorGraph` with every name turned into an index: what the animator's step reads. It never changes.
struct CompiledGraph {
    static constexpr int kNone = -1;

    struct Condition {
        int parameter = kNone;
        Comparison comparison = Comparison::If;
        float threshold = 0.0f;
        bool isTrigger = false;
    };

    struct Transition {
        int trigger = kNone;  ///< One that it tests, kept apart because most transitions fail on it.
        int state = kNone;    ///< Either this...
        int machine = kNone;  ///< ...or this is the destination.
        std::optional<float> exitTime;
        float duration = 0.0f;
        float offset = 0.0f;
        bool interruptible = true;
        bool toSelf = false;
        std::vector<Condition> conditions;
    };

    struct Motion {
        const AnimationClip* clip = nullptr;
        int parameterX = kNone;
        int parameterY = kNone;
        std::vector<Motion> children;  ///< Ordered by `position.x`.
        Vec2 position{0.0f};
        float speed = 1.0f;
        bool mirror = false;
    };

    struct State {
        int fullPathHash = 0;
        int shortNameHash = 0;
        int tagHash = 0;
        Motion motion;
        bool loop = false;
        float speed = 1.0f;
        int speedParameter = kNone;
        bool mirror = false;
        int mirrorParameter = kNone;
        std::vector<Transition> transitions;
        std::vector<Transition> timedTransitions;  ///< Those with an exit time, the machines' included.
        std::vector<int> machines;                 ///< Those around it, innermost first.
        std::vector<Json> behaviours;
        /// Whether each of its transitions and its machines' that can be taken at once needs a trigger.
        bool leavesAtOnceOnlyByTrigger = false;
    };

    struct Machine {
        std::vector<Transition> entries;  ///< The last has no condition.
        std::vector<Transition> transitions;
    };

    struct Layer {
        std::string name;
        float weight = 1.0f;
        bool ikPass = false;
        int defaultState = 0;
        std::vector<bool> mask;  ///< By joint; empty for all.
        std::vector<State> states;
        std::vector<Machine> machines;
        std::vector<Transition> anyState;
        bool anyStateOnlyByTrigger = false;        ///< Whether each of those that can be taken at once needs a trigger.
        std::unordered_map<int, int> stateByHash;  ///< Full paths, paths and short names.
    };

    /// What some clip of the graph does to a joint, on either side.
    struct JointUse {
        bool rotates = false;
        bool moves = false;
    };

    std::shared_ptr<const Skeleton> skeleton;
    std::vector<std::shared_ptr<const AnimationClip>> clips;  ///< Those that states play.
    std::vector<AnimatorParameter> parameters;
    std::vector<Layer> layers;
    std::vector<JointUse> jointUses;
    /// The skeleton's first joint of each name, as `Skeleton::Find` gives it, for binding a figure's nodes.
    std::unordered_map<std::string_view, int> jointByName;
    bool hasFieldTracks = false;
    bool hasIkPass = false;     ///< Whether any layer has a pass of inverse kinematics.
    std::vector<int> ikLayers;  ///< Those layers, ascending.

    static std::shared_ptr<const CompiledGraph> From(const AnimatorGraph& graph);

    /// Gameplay names parameters by their hashes many times a frame.
    int FindParameter(int hash) const {
        for (std::size_t slot = HomeSlot(hash);; slot = (slot + 1) & (_parameterSlots.size() - 1)) {
            const ParameterSlot& entry = _parameterSlots[slot];
            if (entry.index == kNone || entry.hash == hash) {
                return entry.index;
            }
        }
    }
    /// Makes the parameter at `index` of `parameters` found by its hash; false if one of that hash was added before.
    bool AddParameterSlot(int hash, int index);

private:
    struct ParameterSlot {
        int hash = 0;
        int index = kNone;
    };

    void PlaceParameterSlot(const ParameterSlot& entry);
    std::size_t HomeSlot(int hash) const {
        // The hashes of names come in any order of their bits: Fibonacci hashing spreads them over the table.
        constexpr std::uint32_t kGoldenRatio = 2654435769u;
        return (static_cast<std::uint32_t>(hash) * kGoldenRatio) >> (32 - _parameterSlotBits);
    }

    /// Open addressing, at most half full, so that a search always meets an empty slot.
    std::vector<ParameterSlot> _parameterSlots = std::vector<ParameterSlot>(2);
    int _parameterSlotBits = 1;
    std::size_t _parameterCount = 0;
};

}  // namespace engine
