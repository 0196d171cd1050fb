#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/playing_state.h"

namespace engine {

class StateBehaviour;

/// The running state machines of one animator. It touches no node and calls nobody: what the world must hear of is
/// queued as notices, so that their receivers are free to do anything to the animator.
class GraphPlayer {
public:
    struct Notice {
        enum class Kind { Enter, Update, Exit, ClipEvent };

        Kind kind = Kind::Enter;
        int layer = 0;
        const CompiledGraph::State* state = nullptr;
        AnimatorStateInfo info;
        const ClipEvent* event = nullptr;
    };

    struct Layer {
        float weight = 1.0f;

        /// Oldest first, each faded in over those before it. The last is the newest; the one before it, if any, is
        /// the current state of a transition.
        std::vector<PlayingState> stack;

        const PlayingState& Current() const { return stack[InTransition() ? stack.size() - 2 : 0]; }
        bool InTransition() const { return stack.size() > 1; }

        /// The count of parameter changes when no transition was found to be taken at once, and 0 once the stack has
        /// changed since: until either changes, none will be.
        std::uint64_t settledAt = 0;
        /// For the newest state: the earliest normalised time at which an exit time that holds is next reached,
        /// found when no exit was due at the count of changes `quietAt`, and good until that or the stack changes.
        std::uint64_t quietAt = 0;
        float quietUntil = 0.0f;
    };

    explicit GraphPlayer(std::shared_ptr<const CompiledGraph> graph);
    ~GraphPlayer();

    const CompiledGraph& Graph() const { return *_graph; }
    const std::shared_ptr<const CompiledGraph>& SharedGraph() const { return _graph; }
    std::span<Layer> Layers() { return _layers; }
    std::span<const Layer> Layers() const { return _layers; }

    float Parameter(int hash) const;
    void SetParameter(int hash, float value);
    /// Sets the parameter at this place of the graph's list, as SetParameter does by its hash.
    void SetParameterAt(int index, float value);
    /// The same for each place and value of the list, in its order.
    void SetParametersAt(std::span<const ParameterWrite> writes);

    /// Starts a state at once (`seconds` 0) or fades to it.
    void Start(int layer, int state, float normalizedTime, float seconds, bool interruptible = true);

    void Advance(float seconds, bool wantsRootMotion);

    /// What the last step moved the figure by.
    const RootMotion& StepRootMotion() const { return _rootMotion; }

    JointPose SampleJoint(int joint) const;

    bool HasNotices() const { return !_notices.empty(); }
    /// The notices so far, in a buffer that `GiveBackNotices` returns once they are delivered.
    std::vector<Notice> TakeNotices() {
        std::vector<Notice> taken = std::exchange(_spareNotices, {});
        taken.clear();
        std::swap(taken, _notices);
        return taken;
    }
    void GiveBackNotices(std::vector<Notice> delivered) {
        delivered.clear();
        _spareNotices = std::move(delivered);
    }

    /// This player's instances of a state's behaviours, made when first wanted.
    const std::vector<std::unique_ptr<StateBehaviour>>& Behaviours(const CompiledGraph::State& state);

private:
    using Transition = CompiledGraph::Transition;

    struct TimedExit {
        const Transition* transition = nullptr;
        float seconds = 0.0f;
        /// Whether the exits were looked at, and then the earliest time, normalised, at which one that holds is next
        /// reached, due in this step or not.
        bool looked = false;
        float next = 0.0f;
    };

    /// Steps a layer whose one state only plays on; false, having done nothing, for any other.
    bool StepSettledLayer(int layer, float seconds, bool wantsRootMotion);
    /// Steps a layer in general: its transitions, exit times and fades.
    void AdvanceLayer(int layer, float seconds, bool wantsRootMotion);
    /// Whether a layer's newest state is sure to reach no exit time in a step of `seconds`, as it was found to before.
    bool IsQuiet(const Layer& layer, float seconds) const;
    void PlayFor(int layer, float seconds, bool wantsRootMotion);
    /// Plays one state of the layer's stack on, and blends in its root motion; the oldest takes all of it.
    void PlayOne(int layer, PlayingState& playing, float seconds, bool wantsRootMotion, bool isOldest,
                 RootMotion& blended);
    /// Tells the states' behaviours of the step, and lets the newest state's clip drive its parameters.
    void FinishStep(int layer);
    /// For a state whose main clip has events.
    void QueueEvents(int layer, const PlayingState& playing, float from);
    void FinishFades(int layer);
    /// Keeps the room of a run that leaves the stack, for the next one to begin.
    void Recycle(PlayingState& playing);
    void Leave(int layer, PlayingState& playing);
    void Notify(Notice::Kind kind, int layer, const PlayingState& playing);
    bool TakesUpdates(const CompiledGraph::State& state) const;
    void DriveParameters(const PlayingState& playing);
    /// Works the state's clips out again if a parameter has changed since it last did.
    void Refresh(PlayingState& playing);

    const Transition* FindImmediateTransition(int layer) const;
    const Transition* FirstThatHolds(int layer, std::span<const Transition> transitions, bool ownedByState) const;
    TimedExit FindTimedExit(int layer, float seconds) const;
    bool Holds(const Transition& transition) const;
    int Destination(int layer, const Transition& transition, std::vector<const Transition*>* route = nullptr) const;
    void Take(int layer, const Transition& transition);

    std::shared_ptr<const CompiledGraph> _graph;
    std::vector<float> _parameters;
    /// Counts the changes of any parameter's value, starting at 1.
    std::uint64_t _parameterVersion = 1;
    /// How many triggers are set: while none is, no transition that needs one can be taken.
    int _setTriggers = 0;
    std::vector<Layer> _layers;
    std::vector<int> _spentTriggers;
    /// The steps of the transition being taken, kept from one to the next.
    std::vector<const Transition*> _route;
    std::vector<Notice> _notices;
    /// Kept from step to step, so that a steady stream of notices takes nothing from the heap.
    std::vector<Notice> _spareNotices;
    /// The clip lists of runs that have left a stack, at most as many as the stacks can hold.
    std::vector<std::vector<PlayingState::WeightedClip>> _spareClipRoom;
    std::map<const CompiledGraph::State*, std::vector<std::unique_ptr<StateBehaviour>>> _behaviours;
    /// The states whose behaviours, once made, all leave the update notice alone.
    std::vector<const CompiledGraph::State*> _statesWithoutUpdates;
    RootMotion _rootMotion;
    int _lastPlayId = 0;
};

}  // namespace engine
