#include "engine/animation/graph_player.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/animation/state_behaviour.h"

namespace engine {
namespace {

/// Bounds the work of one step for a ring of instant states, or of machines that lead into each other.
constexpr int kMaxExitsPerStep = 8;
constexpr int kMaxMachineDepth = 16;
constexpr std::size_t kMaxOverlappingStates = 4;

/// Sums of frame times fall a hair short of the fade that they should end.
constexpr float kFadeSlackSeconds = 1e-5f;

bool IsSameValue(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool Passes(const CompiledGraph::Condition& condition, float value) {
    switch (condition.comparison) {
        case Comparison::If:
            return value != 0.0f;
        case Comparison::IfNot:
            return value == 0.0f;
        case Comparison::Greater:
            return value > condition.threshold;
        case Comparison::Less:
            return value < condition.threshold;
        case Comparison::Equals:
            return value == condition.threshold;
        case Comparison::NotEqual:
            return value != condition.threshold;
    }
    return false;
}

/// The first normalised time from now on at which an exit time lets the state go.
float NextExitTime(const PlayingState& playing, float exitTime) {
    if (!playing.state->loop || exitTime > 1.0f || playing.time <= exitTime) {
        return std::max(exitTime, playing.time);
    }
    return exitTime + std::ceil(playing.time - exitTime);
}

}  // namespace

GraphPlayer::GraphPlayer(std::shared_ptr<const CompiledGraph> graph) : _graph(std::move(graph)) {
    // A figure's graph has some eighty parameters: one block for them, not a growth at every power of two.
    _parameters.reserve(_graph->parameters.size());
    for (const AnimatorParameter& parameter : _graph->parameters) {
        _parameters.push_back(parameter.defaultValue);
        _setTriggers += parameter.kind == ParameterKind::Trigger && parameter.defaultValue != 0.0f ? 1 : 0;
    }
    _layers.resize(_graph->layers.size());
    _spareClipRoom.reserve(_layers.size() * kMaxOverlappingStates);
    for (int layer = 0; layer < std::ssize(_layers); ++layer) {
        _layers[layer].stack.reserve(kMaxOverlappingStates);
        _layers[layer].weight = layer == 0 ? 1.0f : _graph->layers[layer].weight;
        Start(layer, _graph->layers[layer].defaultState, 0.0f, 0.0f);
    }
}

GraphPlayer::~GraphPlayer() = default;

float GraphPlayer::Parameter(int hash) const {
    const int index = _graph->FindParameter(hash);
    return index == CompiledGraph::kNone ? 0.0f : _parameters[index];
}

void GraphPlayer::SetParameter(int hash, float value) {
    const int index = _graph->FindParameter(hash);
    if (index != CompiledGraph::kNone) {
        SetParameterAt(index, value);
    }
}

void GraphPlayer::SetParameterAt(int index, float value) {
    if (!std::isnan(value) && !IsSameValue(_parameters[index], value)) {
        if (_graph->parameters[index].kind == ParameterKind::Trigger) {
            _setTriggers += (value != 0.0f ? 1 : 0) - (_parameters[index] != 0.0f ? 1 : 0);
        }
        _parameters[index] = value;
        ++_parameterVersion;
    }
}

void GraphPlayer::SetParametersAt(std::span<const ParameterWrite> writes) {
    for (const ParameterWrite& write : writes) {
        SetParameterAt(write.index, write.value);
    }
}

void GraphPlayer::Start(int layer, int state, float normalizedTime, float seconds, bool interruptible) {
    // What was found for the stack as it was holds no longer.
    _layers[layer].settledAt = 0;
    _layers[layer].quietAt = 0;
    std::vector<PlayingState>& stack = _layers[layer].stack;
    const bool fades = seconds > 0.0f && !stack.empty();
    for (std::size_t index = 0; index + (fades ? 1 : 0) < stack.size(); ++index) {
        Leave(layer, stack[index]);
    }
    if (!fades) {
        for (PlayingState& gone : stack) {
            Recycle(gone);
        }
        stack.clear();
    } else if (stack.size() == kMaxOverlappingStates) {
        Recycle(stack.front());
        stack.erase(stack.begin());
    }

    PlayingState& playing = stack.emplace_back();
    if (!_spareClipRoom.empty()) {
        playing.GiveClipRoom(std::move(_spareClipRoom.back()));
        _spareClipRoom.pop_back();
    }
    playing.state = &_graph->layers[layer].states[state];
    playing.id = ++_lastPlayId;
    playing.time = std::max(normalizedTime, 0.0f);
    playing.fadeSeconds = fades ? seconds : 0.0f;
    playing.interruptible = interruptible;
    Refresh(playing);
    Notify(Notice::Kind::Enter, layer, playing);
}

void GraphPlayer::Leave(int layer, PlayingState& playing) {
    if (!playing.left) {
        playing.left = true;
        Notify(Notice::Kind::Exit, layer, playing);
    }
}

void GraphPlayer::Notify(Notice::Kind kind, int layer, const PlayingState& playing) {
    if (!playing.state->behaviours.empty()) {
        _notices.push_back({kind, layer, playing.state, playing.Info(), nullptr});
    }
}

bool GraphPlayer::TakesUpdates(const CompiledGraph::State& state) const {
    return !state.behaviours.empty() && std::ranges::find(_statesWithoutUpdates, &state) == _statesWithoutUpdates.end();
}

// Both are inlined into the steps that call them: the step of one settled state is short enough for the calls to show.
[[gnu::always_inline]] inline void GraphPlayer::FinishStep(int layer) {
    std::vector<PlayingState>& stack = _layers[layer].stack;
    for (PlayingState& playing : stack) {
        if (!playing.left && !playing.enteredThisStep && TakesUpdates(*playing.state)) {
            Notify(Notice::Kind::Update, layer, playing);
        }
        playing.enteredThisStep = false;
    }
    if (stack.back().MainClipDrivesParameters()) {
        DriveParameters(stack.back());
    }
}

[[gnu::always_inline]] inline void GraphPlayer::PlayOne(int layer, PlayingState& playing, float seconds,
                                                        bool wantsRootMotion, bool isOldest, RootMotion& blended) {
    const float from = playing.time;
    const float fadeBefore = playing.Fade();
    playing.time += seconds * playing.Rate();
    playing.fadeElapsed += seconds;
    if (playing.time > from && _layers[layer].weight > 0.0f) {
        if (playing.MainClipHasEvents()) {
            QueueEvents(layer, playing, from);
        }
        playing.justStarted = false;
    }
    if (wantsRootMotion) {
        const RootMotion own = playing.RootMotionBetween(from, playing.time);
        const float share = isOldest ? 1.0f : 0.5f * (fadeBefore + playing.Fade());
        blended = {glm::mix(blended.translation, own.translation, share), std::lerp(blended.yaw, own.yaw, share)};
    }
}

[[gnu::always_inline]] inline bool GraphPlayer::StepSettledLayer(int layer, float seconds, bool wantsRootMotion) {
    // Most layers of most steps play one state that nothing has changed for and that reaches no exit time in the step:
    // only its time moves on. The general steps of `AdvanceLayer` would do just this for it, in the same order.
    // A layer is found settled just after its stack was refreshed, and forgets it when the stack changes: while it
    // stays settled, its one state's clips are those of the count of changes that it was found at.
    std::vector<PlayingState>& stack = _layers[layer].stack;
    PlayingState& only = stack.front();
    if (stack.size() != 1 || _layers[layer].settledAt != _parameterVersion ||
        (!only.state->timedTransitions.empty() && !IsQuiet(_layers[layer], seconds))) {
        return false;
    }
    if (seconds > 0.0f) {
        RootMotion blended;
        PlayOne(layer, only, seconds, wantsRootMotion, true, blended);
        if (wantsRootMotion) {
            _rootMotion = _rootMotion.Then(blended);
        }
    }
    // What `FinishStep` does, for a stack of one.
    if (!only.left && !only.enteredThisStep && TakesUpdates(*only.state)) {
        Notify(Notice::Kind::Update, layer, only);
    }
    only.enteredThisStep = false;
    if (only.MainClipDrivesParameters()) {
        DriveParameters(only);
    }
    return true;
}

void GraphPlayer::Advance(float seconds, bool wantsRootMotion) {
    _rootMotion = {};
    // A player keeps its graph's layers from start to end.
    const int layers = static_cast<int>(_layers.size());
    for (int layer = 0; layer < layers; ++layer) {
        // The step of a settled layer is short enough for a call to show.
        if (!StepSettledLayer(layer, seconds, wantsRootMotion && layer == 0)) {
            AdvanceLayer(layer, seconds, wantsRootMotion && layer == 0);
        }
    }
    // Only now, so that one trigger can move several layers.
    for (const int trigger : _spentTriggers) {
        if (!IsSameValue(_parameters[trigger], 0.0f)) {
            _setTriggers -= _parameters[trigger] != 0.0f ? 1 : 0;
            _parameters[trigger] = 0.0f;
            ++_parameterVersion;
        }
    }
    _spentTriggers.clear();
}

void GraphPlayer::AdvanceLayer(int layer, float seconds, bool wantsRootMotion) {
    std::vector<PlayingState>& stack = _layers[layer].stack;
    for (PlayingState& playing : stack) {
        Refresh(playing);
    }
    // What can be taken at once hangs on the parameters and the stack alone.
    if (_layers[layer].settledAt != _parameterVersion) {
        if (const Transition* transition = FindImmediateTransition(layer)) {
            Take(layer, *transition);
        } else {
            _layers[layer].settledAt = _parameterVersion;
        }
    }
    // Most states have no exit time to wait for, and most that have one are far from it.
    for (int exits = 0;
         exits < kMaxExitsPerStep && !stack.back().state->timedTransitions.empty() && !IsQuiet(_layers[layer], seconds);
         ++exits) {
        const TimedExit exit = FindTimedExit(layer, seconds);
        if (!exit.transition) {
            // A trigger spent in this step is set no longer in the next, and may then lead on.
            if (exit.looked && _spentTriggers.empty()) {
                _layers[layer].quietAt = _parameterVersion;
                _layers[layer].quietUntil = exit.next;
            }
            break;
        }
        PlayFor(layer, exit.seconds, wantsRootMotion);
        seconds -= exit.seconds;
        Take(layer, *exit.transition);
    }
    PlayFor(layer, seconds, wantsRootMotion);
    if (_layers[layer].InTransition()) {
        FinishFades(layer);
    }
    FinishStep(layer);
}

bool GraphPlayer::IsQuiet(const Layer& layer, float seconds) const {
    // With the parameters, the state and the depth of the stack as they were, the same exits hold and the earliest is
    // reached at the same time, so that its wait, worked out as `FindTimedExit` works it out, tells whether any is due.
    const PlayingState& newest = layer.stack.back();
    return layer.quietAt == _parameterVersion && _spentTriggers.empty() &&
           (layer.quietUntil - newest.time) / newest.Rate() > seconds;
}

void GraphPlayer::PlayFor(int layer, float seconds, bool wantsRootMotion) {
    if (seconds <= 0.0f) {
        return;
    }
    RootMotion blended;
    std::vector<PlayingState>& stack = _layers[layer].stack;
    for (PlayingState& playing : stack) {
        PlayOne(layer, playing, seconds, wantsRootMotion, &playing == &stack.front(), blended);
    }
    if (wantsRootMotion) {
        _rootMotion = _rootMotion.Then(blended);
    }
}

void GraphPlayer::QueueEvents(int layer, const PlayingState& playing, float from) {
    const PlayingState::WeightedClip* main = playing.MainClip();
    // An event on an exit time must not be lost to the rounding of the step that ends there.
    constexpr float kSlack = 1e-5f;
    const AnimationClip& clip = *main->clip;
    const bool loops = playing.state->loop;
    const int lastLap = loops ? static_cast<int>(playing.time + kSlack) : 0;
    for (int lap = loops ? static_cast<int>(from) : 0; lap <= lastLap; ++lap) {
        for (const ClipEvent& event : clip.events) {
            const float at = static_cast<float>(lap) + (clip.length > 0.0f ? event.time / clip.length : 0.0f);
            // The events are ordered by time: those after one beyond the step lie beyond it too.
            if (at > playing.time + kSlack) {
                break;
            }
            const bool ahead = playing.justStarted ? at >= from : at > from + kSlack;
            if (ahead) {
                AnimatorStateInfo info = playing.Info();
                info.normalizedTime = at;
                _notices.push_back({Notice::Kind::ClipEvent, layer, playing.state, info, &event});
            }
        }
    }
}

void GraphPlayer::FinishFades(int layer) {
    std::vector<PlayingState>& stack = _layers[layer].stack;
    for (std::size_t index = stack.size() - 1; index > 0; --index) {
        // However short a fade is, the game gets one frame in which to see where it leads.
        const PlayingState& playing = stack[index];
        if (playing.fadeElapsed + kFadeSlackSeconds >= playing.fadeSeconds && !playing.enteredThisStep) {
            for (PlayingState& hidden : std::span(stack).first(index)) {
                Leave(layer, hidden);
                Recycle(hidden);
            }
            stack.erase(stack.begin(), stack.begin() + static_cast<std::ptrdiff_t>(index));
            _layers[layer].settledAt = 0;
            _layers[layer].quietAt = 0;
            stack.front().fadeSeconds = 0.0f;
            return;
        }
    }
}

void GraphPlayer::Recycle(PlayingState& playing) {
    // The list of spares never grows past the room that it was given, so that keeping one takes nothing either.
    if (_spareClipRoom.size() < _spareClipRoom.capacity()) {
        _spareClipRoom.push_back(playing.TakeClipRoom());
    }
}

void GraphPlayer::Refresh(PlayingState& playing) {
    if (playing.refreshedAt != _parameterVersion) {
        playing.Refresh(_parameters);
        playing.refreshedAt = _parameterVersion;
    }
}

void GraphPlayer::DriveParameters(const PlayingState& playing) {
    const PlayingState::WeightedClip* main = playing.MainClip();
    if (!main) {
        return;
    }
    for (const ParameterTrack& track : main->clip->parameters) {
        const int hash = AnimatorHash(track.parameter);
        const float value = track.curve.Evaluate(playing.Phase(playing.time) * main->clip->length);
        SetParameter(hash, std::lerp(Parameter(hash), value, playing.Fade()));
    }
}

const GraphPlayer::Transition* GraphPlayer::FindImmediateTransition(int layer) const {
    const CompiledGraph::Layer& compiled = _graph->layers[layer];
    // Most transitions wait for a trigger, and most of the time none is set.
    const bool anyTriggerSet = _setTriggers > 0;
    if (anyTriggerSet || !compiled.anyStateOnlyByTrigger) {
        if (const Transition* transition = FirstThatHolds(layer, compiled.anyState, false)) {
            return transition;
        }
    }
    const PlayingState& newest = _layers[layer].stack.back();
    if ((_layers[layer].InTransition() && !newest.interruptible) ||
        (!anyTriggerSet && newest.state->leavesAtOnceOnlyByTrigger)) {
        return nullptr;
    }
    const Transition* transition = FirstThatHolds(layer, newest.state->transitions, true);
    for (const int machine : newest.state->machines) {
        if (!transition) {
            transition = FirstThatHolds(layer, compiled.machines[machine].transitions, false);
        }
    }
    return transition;
}

const GraphPlayer::Transition* GraphPlayer::FirstThatHolds(int layer, std::span<const Transition> transitions,
                                                           bool ownedByState) const {
    const CompiledGraph::State* newest = _layers[layer].stack.back().state;
    for (const Transition& transition : transitions) {
        if ((transition.trigger != CompiledGraph::kNone && _parameters[transition.trigger] == 0.0f) ||
            transition.exitTime || !Holds(transition)) {
            continue;
        }
        if (ownedByState || transition.toSelf ||
            &_graph->layers[layer].states[Destination(layer, transition)] != newest) {
            return &transition;
        }
    }
    return nullptr;
}

GraphPlayer::TimedExit GraphPlayer::FindTimedExit(int layer, float seconds) const {
    const PlayingState& newest = _layers[layer].stack.back();
    TimedExit earliest;
    if (seconds <= 0.0f || newest.Rate() <= 0.0f || (_layers[layer].InTransition() && !newest.interruptible)) {
        return earliest;
    }
    earliest.looked = true;
    earliest.next = std::numeric_limits<float>::infinity();
    for (const Transition& transition : newest.state->timedTransitions) {
        // The trigger that led here is still set, and must not lead on as well.
        const bool spent = std::ranges::find(_spentTriggers, transition.trigger) != _spentTriggers.end();
        if (spent || !Holds(transition)) {
            continue;
        }
        const float next = NextExitTime(newest, *transition.exitTime);
        const float wait = (next - newest.time) / newest.Rate();
        earliest.next = std::min(earliest.next, next);
        if (wait <= seconds && (!earliest.transition || wait < earliest.seconds)) {
            earliest.transition = &transition;
            earliest.seconds = wait;
        }
    }
    return earliest;
}

bool GraphPlayer::Holds(const Transition& transition) const {
    return std::ranges::all_of(transition.conditions, [this](const CompiledGraph::Condition& condition) {
        return Passes(condition, _parameters[condition.parameter]);
    });
}

int GraphPlayer::Destination(int layer, const Transition& transition, std::vector<const Transition*>* route) const {
    const CompiledGraph::Layer& compiled = _graph->layers[layer];
    const Transition* step = &transition;
    for (int depth = 0; depth < kMaxMachineDepth; ++depth) {
        if (route) {
            route->push_back(step);
        }
        if (step->state != CompiledGraph::kNone) {
            return step->state;
        }
        step = &*std::ranges::find_if(compiled.machines[step->machine].entries,
                                      [this](const Transition& entry) { return Holds(entry); });
    }
    return compiled.defaultState;
}

void GraphPlayer::Take(int layer, const Transition& transition) {
    std::vector<const Transition*>& route = _route;
    route.clear();
    const int state = Destination(layer, transition, &route);
    for (const Transition* step : route) {
        for (const CompiledGraph::Condition& condition : step->conditions) {
            if (condition.isTrigger) {
                _spentTriggers.push_back(condition.parameter);
            }
        }
    }
    Start(layer, state, transition.offset, transition.duration, transition.interruptible);
}

JointPose GraphPlayer::SampleJoint(int joint) const {
    const Skeleton& skeleton = *_graph->skeleton;
    const std::vector<PlayingState>& base = _layers.front().stack;
    JointPose pose = base.front().SampleJoint(skeleton, joint, base.front().time);
    for (const PlayingState& playing : std::span(base).subspan(1)) {
        pose = BlendPoses(pose, playing.SampleJoint(skeleton, joint, playing.time), playing.Fade());
    }

    for (std::size_t index = 1; index < _layers.size(); ++index) {
        // Most upper layers of most joints are switched off, or leave the joint out.
        const Layer& layer = _layers[index];
        if (layer.weight <= 0.0f) {
            continue;
        }
        const std::vector<bool>& mask = _graph->layers[index].mask;
        if (!mask.empty() && !mask[layer.stack.back().Mirrored() ? skeleton.MirrorOf(joint) : joint]) {
            continue;
        }
        // Where a state of an upper layer has no track, the layers below show through.
        JointPose upper = pose;
        bool changed = false;
        for (const PlayingState& playing : layer.stack) {
            const bool animates = playing.Animates(skeleton, joint);
            if (animates || changed) {
                const JointPose own = animates ? playing.SampleJoint(skeleton, joint, playing.time) : pose;
                upper = BlendPoses(upper, own, playing.Fade());
                changed = true;
            }
        }
        if (changed) {
            pose = BlendPoses(pose, upper, layer.weight);
        }
    }
    return pose;
}

const std::vector<std::unique_ptr<StateBehaviour>>& GraphPlayer::Behaviours(const CompiledGraph::State& state) {
    const auto [entry, isNew] = _behaviours.try_emplace(&state);
    if (isNew) {
        for (const Json& description : state.behaviours) {
            entry->second.push_back(MakeStateBehaviour(description));
        }
        if (std::ranges::none_of(entry->second, &StateBehaviour::TakesUpdates)) {
            _statesWithoutUpdates.push_back(&state);
        }
    }
    return entry->second;
}

}  // namespace engine
