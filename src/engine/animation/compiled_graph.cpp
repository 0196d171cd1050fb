/*
 * Turns an animator graph written in names into one of indices and hashes, and keeps the hash
 * table that finds its parameters. `CompiledGraph::From` runs a `GraphCompiler` once: parameters
 * first, as transitions and motions refer to them by index, then each layer, and last the clips
 * that the motions collected on the way. A name that a state, transition or mask uses and that
 * cannot be found ends the run with an exception, so a half-built graph is never returned.
 */
#include "engine/animation/compiled_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr int kNoIndex = CompiledGraph::kNone;

// The dot keeps the match to whole parts of the path: "Air.Jump" is inside "Air", but "Airborne"
// is not, and neither is "Air" itself.
bool IsInsideMachine(std::string_view path, std::string_view machine) {
    return path.size() > machine.size() && path.starts_with(machine) && path[machine.size()] == '.';
}

// A blend loops as its first child does, which after the sort in `CompileMotion` is the one with
// the least `position.x`. A motion with neither clip nor children does not loop.
bool MotionLoops(const CompiledGraph::Motion& motion) {
    return motion.clip ? motion.clip->loop : !motion.children.empty() && MotionLoops(motion.children.front());
}

/// Whether each of the transitions without an exit time has a trigger to wait for.
bool OnlyByTrigger(const std::vector<CompiledGraph::Transition>& transitions) {
    // An empty list gives true: with no transitions there is none that could be taken without a
    // trigger.
    return std::ranges::all_of(transitions, [](const CompiledGraph::Transition& transition) {
        return transition.exitTime || transition.trigger != kNoIndex;
    });
}

class GraphCompiler {
public:
    GraphCompiler(const AnimatorGraph& graph, CompiledGraph& result) : _graph(graph), _result(result) {}

    void Run() {
        _result.skeleton = _graph.skeleton;
        for (const auto& clip : _graph.clips) {
            _clipByName[clip->name] = clip;
        }
        CompileParameters();
        for (const AnimatorLayer& layer : _graph.layers) {
            if (layer.ikPass) {
                _result.ikLayers.push_back(static_cast<int>(_result.layers.size()));
            }
            _result.layers.push_back(CompileLayer(layer));
        }
        _result.jointUses.resize(_graph.skeleton ? _graph.skeleton->joints.size() : 0);
        for (int joint = 0; _graph.skeleton && joint < _graph.skeleton->JointCount(); ++joint) {
            // `emplace` keeps the first joint of a name. The keys are views of the names in the
            // skeleton, which the result keeps alive through its own pointer.
            _result.jointByName.emplace(_graph.skeleton->joints[joint].name, joint);
        }
        // `CompileMotion` filled this map while the layers were compiled, so it holds each clip
        // once, ordered by name, and leaves out those that no state plays.
        for (const auto& [name, clip] : _usedClips) {
            NoteUses(*clip);
            _result.clips.push_back(clip);
        }
    }

private:
    [[noreturn]] void Fail(std::string_view problem, std::string_view name) const {
        throw std::runtime_error(
            fmt::format("animator graph '{}', at '{}': {} '{}'", _graph.name, _where, problem, name));
    }

    void CompileParameters() {
        for (AnimatorParameter parameter : _graph.parameters) {
            parameter.nameHash = AnimatorHash(parameter.name);
            parameter.drivenByCurve = false;
            // Slots are told apart by hash alone, so two different names with the same hash are
            // refused as well.
            if (!_result.AddParameterSlot(parameter.nameHash, static_cast<int>(_result.parameters.size()))) {
                Fail("second parameter named", parameter.name);
            }
            _result.parameters.push_back(std::move(parameter));
        }
    }

    int ParameterIndex(const std::string& name) const {
        const int index = _result.FindParameter(AnimatorHash(name));
        // An empty name stands for no parameter and may give `kNoIndex`; a caller that needs one
        // has to check for that itself.
        if (index == kNoIndex && !name.empty()) {
            Fail("no parameter", name);
        }
        return index;
    }

    CompiledGraph::Layer CompileLayer(const AnimatorLayer& source) {
        _where = source.name;
        if (source.states.empty()) {
            Fail("no states in layer", source.name);
        }
        CompiledGraph::Layer layer;
        layer.name = source.name;
        layer.weight = source.weight;
        layer.ikPass = source.ikPass;
        _result.hasIkPass |= source.ikPass;
        layer.mask = CompileMask(source.mask);
        // The lookups of states and machines below read these maps, which hold one layer at a
        // time, so they must be filled before any transition is compiled.
        IndexPaths(source);
        layer.defaultState = source.defaultState.empty() ? 0 : StateIndex(source.defaultState);
        layer.anyState = CompileTransitions(source.anyState);
        layer.anyStateOnlyByTrigger = OnlyByTrigger(layer.anyState);
        // A figure's layer has hundreds of states: one block for them, rather than moving them all at each growth.
        layer.machines.reserve(source.machines.size());
        // Machines come before states because `CompileState` copies timed transitions out of
        // `layer.machines` and `layer.anyState`.
        for (const AnimatorMachine& machine : source.machines) {
            layer.machines.push_back(CompileMachine(machine, source));
        }
        layer.states.reserve(source.states.size());
        for (const AnimatorState& state : source.states) {
            layer.states.push_back(CompileState(state, source, layer));
        }
        for (int index = 0; index < std::ssize(layer.states); ++index) {
            layer.stateByHash[layer.states[index].fullPathHash] = index;
            layer.stateByHash[AnimatorHash(source.states[index].path)] = index;
            // Paths overwrite and short names only fill gaps, so a path wins over another state's
            // short name. With "Air.Run" at 0 and "Run" at 1, the hash of "Run" first leads to 0
            // by short name and then to 1 by path. Of states that share only a short name, the
            // first keeps it.
            layer.stateByHash.emplace(layer.states[index].shortNameHash, index);
        }
        return layer;
    }

    void IndexPaths(const AnimatorLayer& layer) {
        _stateByPath.clear();
        _machineByPath.clear();
        for (const AnimatorState& state : layer.states) {
            // The size before the insertion is the state's position in the layer, and stays so
            // because a second state of the same path fails.
            if (!_stateByPath.emplace(state.path, _stateByPath.size()).second) {
                Fail("second state named", state.path);
            }
        }
        for (const AnimatorMachine& machine : layer.machines) {
            if (!_machineByPath.emplace(machine.path, _machineByPath.size()).second) {
                Fail("second machine named", machine.path);
            }
        }
    }

    int StateIndex(const std::string& path) const {
        const auto found = _stateByPath.find(path);
        if (found == _stateByPath.end()) {
            Fail("no state", path);
        }
        return found->second;
    }

    std::vector<bool> CompileMask(const std::vector<std::string>& roots) const {
        std::vector<bool> mask;
        for (const std::string& name : roots) {
            const int root = _graph.skeleton ? _graph.skeleton->Find(name) : Skeleton::kNoJoint;
            if (root == Skeleton::kNoJoint) {
                Fail("no joint", name);
            }
            // Sized only once there is a root, so that a mask without roots stays empty and stands
            // for all joints. Further roots add to the joints already set.
            mask.resize(_graph.skeleton->joints.size());
            // Starting at the root relies on the skeleton listing a joint before those below it.
            for (int joint = root; joint < _graph.skeleton->JointCount(); ++joint) {
                mask[joint] = mask[joint] || _graph.skeleton->IsWithin(joint, root);
            }
        }
        return mask;
    }

    CompiledGraph::Machine CompileMachine(const AnimatorMachine& source, const AnimatorLayer& layer) {
        _where = source.path;
        CompiledGraph::Machine machine{CompileTransitions(source.entries), CompileTransitions(source.transitions)};
        AnimatorTransition fallback;
        fallback.to = source.defaultState;
        // Without a default state, the first state inside the machine serves: for "Air" among
        // "Run", "Air.Jump" and "Air.Fall" it is "Air.Jump". As the last entry it has no
        // condition, so entering the machine does not depend on the others passing.
        for (const AnimatorState& state : layer.states) {
            if (fallback.to.empty() && IsInsideMachine(state.path, source.path)) {
                fallback.to = state.path;
            }
        }
        machine.entries.push_back(CompileTransition(fallback));
        return machine;
    }

    CompiledGraph::State CompileState(const AnimatorState& source, const AnimatorLayer& sourceLayer,
                                      const CompiledGraph::Layer& layer) {
        _where = source.path;
        CompiledGraph::State state;
        state.fullPathHash = AnimatorHash(sourceLayer.name + "." + source.path);
        // Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the
        // short name; "Air.Jump" gives "Jump".
        state.shortNameHash = AnimatorHash(source.path.substr(source.path.rfind('.') + 1));
        state.tagHash = AnimatorHash(source.tag);
        state.motion = CompileMotion(source.motion);
        state.loop = MotionLoops(state.motion);
        state.speed = source.speed;
        state.speedParameter = ParameterIndex(source.speedParameter);
        state.mirror = source.mirror;
        state.mirrorParameter =
            ParameterIndex(source.mirrorParameter.empty() ? _graph.mirrorParameter : source.mirrorParameter);
        state.transitions = CompileTransitions(source.transitions);
        state.behaviours = source.behaviours;

        const auto isTimed = [](const CompiledGraph::Transition& transition) {
            return transition.exitTime.has_value();
        };
        std::ranges::copy_if(layer.anyState, std::back_inserter(state.timedTransitions), isTimed);
        std::ranges::copy_if(state.transitions, std::back_inserter(state.timedTransitions), isTimed);
        state.leavesAtOnceOnlyByTrigger = OnlyByTrigger(state.transitions);
        // An outer machine's path is a prefix of the inner one's and sorts before it, so walking
        // the map backwards meets the innermost first: for "A.B.Jump" it is "A.B", then "A". The
        // timed transitions are appended in that same order, after those from any state and the
        // state's own.
        for (auto entry = _machineByPath.rbegin(); entry != _machineByPath.rend(); ++entry) {
            if (IsInsideMachine(source.path, entry->first)) {
                state.machines.push_back(entry->second);
                std::ranges::copy_if(layer.machines[entry->second].transitions,
                                     std::back_inserter(state.timedTransitions), isTimed);
                state.leavesAtOnceOnlyByTrigger &= OnlyByTrigger(layer.machines[entry->second].transitions);
            }
        }
        return state;
    }

    CompiledGraph::Motion CompileMotion(const AnimatorMotion& source) {
        CompiledGraph::Motion motion;
        if (!source.clip.empty()) {
            const auto found = _clipByName.find(source.clip);
            if (found == _clipByName.end()) {
                Fail("no clip", source.clip);
            }
            _usedClips.insert(*found);
            // A plain pointer is enough, as `Run` hands every clip in `_usedClips` to the result,
            // which owns it from then on.
            motion.clip = found->second.get();
        }
        if (!source.children.empty() && source.parameterX.empty()) {
            Fail("a blend needs a parameter in", _where);
        }
        motion.parameterX = ParameterIndex(source.parameterX);
        motion.parameterY = ParameterIndex(source.parameterY);
        motion.position = source.position;
        motion.speed = source.speed;
        motion.mirror = source.mirror;
        for (const AnimatorMotion& child : source.children) {
            motion.children.push_back(CompileMotion(child));
        }
        // Children at the same x keep the order in which the graph lists them.
        std::ranges::stable_sort(motion.children, {}, [](const auto& child) { return child.position.x; });
        return motion;
    }

    std::vector<CompiledGraph::Transition> CompileTransitions(const std::vector<AnimatorTransition>& sources) const {
        std::vector<CompiledGraph::Transition> transitions;
        for (const AnimatorTransition& source : sources) {
            transitions.push_back(CompileTransition(source));
        }
        return transitions;
    }

    CompiledGraph::Transition CompileTransition(const AnimatorTransition& source) const {
        CompiledGraph::Transition transition;
        const auto machine = _machineByPath.find(source.to);
        // Where a state and a machine have the same path, the state is the destination.
        if (machine != _machineByPath.end() && !_stateByPath.contains(source.to)) {
            transition.machine = machine->second;
        } else {
            transition.state = StateIndex(source.to);
        }
        transition.exitTime = source.exitTime;
        transition.duration = source.duration;
        transition.offset = source.offset;
        transition.interruptible = source.interruptible;
        transition.toSelf = source.toSelf;
        for (const AnimatorCondition& condition : source.conditions) {
            const int parameter = ParameterIndex(condition.parameter);
            if (parameter == kNoIndex) {
                Fail("a condition without a parameter on the way to", source.to);
            }
            // Only a test that the trigger is set counts; a trigger under another comparison is an
            // ordinary condition and does not make the transition wait for it.
            const bool isTrigger =
                _result.parameters[parameter].kind == ParameterKind::Trigger && condition.comparison == Comparison::If;
            if (isTrigger) {
                transition.trigger = parameter;
            }
            transition.conditions.push_back({parameter, condition.comparison, condition.threshold, isTrigger});
        }
        return transition;
    }

    void NoteUses(const AnimationClip& clip) {
        _where = clip.name;
        // Without a skeleton `jointUses` is empty, so a clip with joint tracks fails here, before
        // the loop reads the skeleton.
        if (clip.joints.size() > _result.jointUses.size()) {
            Fail("the skeleton has too few joints for", clip.name);
        }
        for (int joint = 0; joint < std::ssize(clip.joints); ++joint) {
            // A clip can be played mirrored, so a track of one joint also counts for the joint on
            // the other side.
            for (const int side : {joint, _graph.skeleton->MirrorOf(joint)}) {
                _result.jointUses[side].rotates |= !clip.joints[joint].rotations.empty();
                _result.jointUses[side].moves |= !clip.joints[joint].positions.empty();
            }
        }
        for (const ParameterTrack& track : clip.parameters) {
            const int parameter = _result.FindParameter(AnimatorHash(track.parameter));
            // A curve whose parameter the graph does not have is passed over, not refused.
            if (parameter != kNoIndex) {
                _result.parameters[parameter].drivenByCurve = true;
            }
        }
        _result.hasFieldTracks |= !clip.fields.empty();
    }

    const AnimatorGraph& _graph;
    CompiledGraph& _result;
    std::string _where;
    std::map<std::string, std::shared_ptr<const AnimationClip>> _clipByName;
    std::map<std::string, std::shared_ptr<const AnimationClip>> _usedClips;
    std::map<std::string, int> _stateByPath;
    std::map<std::string, int> _machineByPath;
};

}  // namespace

std::shared_ptr<const CompiledGraph> CompiledGraph::From(const AnimatorGraph& graph) {
    auto result = std::make_shared<CompiledGraph>();
    GraphCompiler(graph, *result).Run();
    return result;
}

bool CompiledGraph::AddParameterSlot(int hash, int index) {
    if (FindParameter(hash) != kNone) {
        return false;
    }
    // Doubles the table before it would be more than half full. It starts with 2 slots: the first
    // parameter fits, the second makes it 4, the third 8, and the fifth 16.
    if (2 * (_parameterCount + 1) > _parameterSlots.size()) {
        const std::vector<ParameterSlot> before =
            std::exchange(_parameterSlots, std::vector<ParameterSlot>(2 * _parameterSlots.size()));
        // `HomeSlot` takes this many bits of the hash, so it must match the new size before the
        // old entries are placed again.
        ++_parameterSlotBits;
        for (const ParameterSlot& entry : before) {
            if (entry.index != kNone) {
                PlaceParameterSlot(entry);
            }
        }
    }
    PlaceParameterSlot({hash, index});
    ++_parameterCount;
    return true;
}

void CompiledGraph::PlaceParameterSlot(const ParameterSlot& entry) {
    std::size_t slot = HomeSlot(entry.hash);
    // Goes on to the next free slot and wraps at the end: with 4 slots, 3 is followed by (3 + 1) &
    // 3 = 0. It ends because at least half the slots are empty.
    while (_parameterSlots[slot].index != kNone) {
        slot = (slot + 1) & (_parameterSlots.size() - 1);
    }
    _parameterSlots[slot] = entry;
}

}  // namespace engine
