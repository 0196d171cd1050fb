/*
 * Steps animator graphs on their nodes and passes on what they yield: poses, fields, root motion,
 * events and state callbacks. The frame calls three static passes over the enabled animators: one
 * advances them, one writes the fields of those that have not stepped yet, and one writes fields
 * put off until drawing. Queries and setters go through a player that is made on first use and
 * dropped on a restart, so they work before the component is enabled. Within a step the player
 * advances first, then the node moves, and code of others runs last, since it may replace the
 * player.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/animation/event_method.h"
#include "engine/animation/field_writer.h"
#include "engine/animation/figure_poser.h"
#include "engine/animation/graph_player.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/enabled_set.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

/// Before layout, which reads what animators write.
constexpr int kNewcomerOrder = -1000;

/// Set whenever an animator begins or restarts, and kept while one has yet to step: the pass for newcomers looks for
/// them only then, and not in every frame.
struct Newcomers {
    bool mayBeWaiting = true;
};

void ExpectNewcomer() {
    Global<Newcomers>().mayBeWaiting = true;
}

}  // namespace

// Only settings are listed. The player, the match under way and the look-at point are runtime
// state, built anew or set by calls.
ENGINE_TYPE(Animator, Component) {
    ENGINE_FIELD(_graph);
    ENGINE_FIELD(_speed);
    ENGINE_FIELD(_unscaledTime);
    ENGINE_FIELD(_applyRootMotion);
    ENGINE_FIELD(_writeFieldsOnlyWhenDrawn);
}

const FrameStep Animator::kAdvanceStep(FramePhase::Animation, "animators", &Animator::AdvanceAll);
const FrameStep Animator::kNewcomerStep(FramePhase::Presentation, "new animators", &Animator::ShowNewcomers,
                                        kNewcomerOrder);
const BeforeDrawing Animator::kOwedFieldsStep(&Animator::WriteOwedFields);

void Animator::AdvanceAll() {
    // The frame's time step changes only when a frame begins, so it is read once for all the animators.
    const float delta = Time::Delta();
    EnabledSet<Animator>::ForEach([delta](Animator& animator) {
        // Speed scales whichever clock is used: 0.016 seconds at speed 0.5 steps by 0.008. At
        // speed 0 the step still runs, with zero seconds.
        animator.Advance((animator._unscaledTime ? Time::RealDelta() : delta) * animator._speed);
    });
}

/// A panel that appears after the animation step must not be drawn once as its template has it.
void Animator::ShowNewcomers() {
    bool& mayBeWaiting = Global<Newcomers>().mayBeWaiting;
    // The flag is cleared before the loop, so that a newcomer met in the loop, or one that begins
    // while fields are being written, can set it again for the next frame.
    if (!std::exchange(mayBeWaiting, false)) {
        return;
    }
    EnabledSet<Animator>::ForEach([&mayBeWaiting](Animator& animator) {
        // An animator without a graph, or one that holds a clip since it began, leaves `Advance`
        // early and so is found here again in the next frame.
        if (!animator._hasStepped) {
            mayBeWaiting = true;
            animator.WriteOrOweFields();
        }
    });
}

void Animator::WriteOwedFields() {
    EnabledSet<Animator>::ForEach([](Animator& animator) {
        // The debt is cleared as it is paid, so a second drawing in the same frame writes nothing.
        // Several steps without a drawing leave one debt, paid with the latest state.
        if (std::exchange(animator._fieldsOwed, false)) {
            animator.WriteFields();
        }
    });
}

Animator::Animator() : _poser(std::make_unique<FigurePoser>()), _fields(std::make_unique<FieldWriter>()) {}

// Defined here because the header only declares `FigurePoser` and `FieldWriter`, and a
// `unique_ptr` needs the whole type to delete it.
Animator::~Animator() = default;

void Animator::OnEnable() {
    EnabledSet<Animator>::Join(this);
    _hasStepped = false;
    ExpectNewcomer();
    BindNodes();
}

void Animator::OnDisable() {
    EnabledSet<Animator>::Leave(this);
    // Switching off the component alone keeps the states and parameters for its return; only a
    // node that is no longer active starts over.
    if (!GetNode().IsActiveInHierarchy()) {
        Restart();
    }
}

void Animator::OnDestroy() {
    _poser->Detach();
}

// Const, with `_player` mutable, because plain getters may be the first to need the player. A
// graph is compiled only if that has not been done, so animators that share one share its compiled
// form too.
GraphPlayer* Animator::MakePlayer() const {
    if (!_player && _graph) {
        if (!_graph->Compiled()) {
            _graph->Compile();
        }
        _player = std::make_shared<GraphPlayer>(_graph->Compiled());
    }
    return _player.get();
}

// The next call of `Player()` makes a fresh player with default parameters. The poser may still be
// attached to the old one: `BindNodes` and `Advance` notice that the two differ and attach it
// anew.
void Animator::Restart() {
    _player.reset();
    _match.reset();
    _fields->Forget();
    _hasStepped = false;
    ExpectNewcomer();
}

void Animator::SetGraph(std::shared_ptr<AnimatorGraph> graph) {
    // Detached here because `BindNodes` does nothing for a null graph or one without a skeleton,
    // which would leave the poser on the old player.
    _poser->Detach();
    _graph = std::move(graph);
    Restart();
    BindNodes();
}

void Animator::Rebind() {
    // The player stays the same, so without this `BindNodes` would find the poser attached to it
    // already and look nothing up.
    _poser->Detach();
    _fields->Forget();
    BindNodes();
}

void Animator::BindNodes() {
    if (Player() && _player->Graph().skeleton && !_poser->IsAttachedTo(_player.get())) {
        _poser->Attach(GetNode(), _player);
    }
}

float Animator::GetFloat(AnimatorKey parameter) const {
    return Player() ? _player->Parameter(parameter.hash) : 0.0f;
}

int Animator::GetInt(AnimatorKey parameter) const {
    return TruncateToInt(GetFloat(parameter));
}

bool Animator::GetBool(AnimatorKey parameter) const {
    return GetFloat(parameter) != 0.0f;
}

void Animator::SetFloat(AnimatorKey parameter, float value) {
    if (Player()) {
        _player->SetParameter(parameter.hash, value);
    }
}

void Animator::SetInt(AnimatorKey parameter, int value) {
    // Parameters are stored as floats, so whole numbers are exact only up to 16777216 either way;
    // 16777217 reads back as 16777216.
    SetFloat(parameter, static_cast<float>(value));
}

void Animator::SetBool(AnimatorKey parameter, bool value) {
    SetFloat(parameter, value ? 1.0f : 0.0f);
}

void Animator::SetTrigger(AnimatorKey parameter) {
    SetBool(parameter, true);
}

void Animator::ResetTrigger(AnimatorKey parameter) {
    SetBool(parameter, false);
}

bool Animator::HasParameter(AnimatorKey parameter) const {
    return Player() && _player->Graph().FindParameter(parameter.hash) != CompiledGraph::kNone;
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    return Player() ? std::span(_player->Graph().parameters) : std::span<const AnimatorParameter>();
}

void Animator::SetParameterAt(int index, float value) {
    if (Player()) {
        _player->SetParameterAt(index, value);
    }
}

void Animator::SetParametersAt(std::span<const ParameterWrite> writes) {
    if (Player()) {
        _player->SetParametersAt(writes);
    }
}

std::shared_ptr<const CompiledGraph> Animator::PlayedGraph() const {
    return Player() ? _player->SharedGraph() : nullptr;
}

int Animator::LayerCount() const {
    return Player() ? static_cast<int>(_player->Layers().size()) : 0;
}

bool Animator::HasLayer(int layer) const {
    return layer >= 0 && layer < LayerCount();
}

int Animator::LayerIndex(std::string_view name) const {
    // `LayerCount` makes the player if need be and gives 0 without one, so the body may use
    // `_player` unchecked. The first of several equal names wins.
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (_player->Graph().layers[layer].name == name) {
            return layer;
        }
    }
    return -1;
}

float Animator::LayerWeight(int layer) const {
    return HasLayer(layer) ? _player->Layers()[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Layer 0 keeps its weight whatever is asked. Comparing with the clamped value spares the
    // poses: 1.5 on a layer already at 1 changes nothing.
    if (layer > 0 && HasLayer(layer) && LayerWeight(layer) != Clamp01(weight)) {
        _player->Layers()[layer].weight = Clamp01(weight);
        _poser->Invalidate();
    }
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    return HasLayer(layer) ? _player->Layers()[layer].Current().Info() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) const {
    return IsInTransition(layer) ? _player->Layers()[layer].stack.back().Info() : AnimatorStateInfo();
}

AnimatorStateNames Animator::StateNames(int layer) const {
    if (!HasLayer(layer)) {
        return {};
    }
    // Asked several times a frame for each figure: the stack's ends tell a fade from one state without its size.
    const std::vector<PlayingState>& stack = _player->Layers()[layer].stack;
    // Relies on a layer's stack never being empty. If A, B and C are stacked, B is given as the
    // current state and C as the next.
    const PlayingState* newest = &stack.back();
    if (newest == stack.data()) {
        return {newest->state->fullPathHash, newest->state->tagHash, 0, 0};
    }
    const CompiledGraph::State& current = *newest[-1].state;
    const CompiledGraph::State& next = *newest->state;
    return {current.fullPathHash, current.tagHash, next.fullPathHash, next.tagHash};
}

bool Animator::IsInTransition(int layer) const {
    return HasLayer(layer) && _player->Layers()[layer].InTransition();
}

bool Animator::HasState(int layer, AnimatorKey state) const {
    return HasLayer(layer) && _player->Graph().layers[layer].stateByHash.contains(state.hash);
}

const AnimationClip* Animator::CurrentClip(int layer) const {
    const PlayingState::WeightedClip* main = HasLayer(layer) ? _player->Layers()[layer].Current().MainClip() : nullptr;
    return main != nullptr ? main->clip : nullptr;
}

void Animator::Play(AnimatorKey state, int layer, std::optional<float> normalizedTime) {
    layer = LayerOf(state, layer);
    if (layer == kAnyLayer) {
        return;
    }
    const PlayingState& current = _player->Layers()[layer].Current();
    // Without a time, a state that plays alone is left as it is. If it is being faded away from,
    // it is started again at its own time, say 0.4, which ends the fade without a jump in that
    // state.
    if (!normalizedTime && IsState(current, state, layer)) {
        if (!IsInTransition(layer)) {
            return;
        }
        normalizedTime = current.time;
    }
    StartState(state, layer, normalizedTime.value_or(0.0f), 0.0f);
}

void Animator::CrossFade(AnimatorKey state, float duration, int layer, float normalizedTime) {
    layer = LayerOf(state, layer);
    // The layer is resolved first so that the length is that of the right state: a duration of
    // 0.25 in a state of 2 seconds fades for 0.5 seconds.
    CrossFadeSeconds(state, duration * CurrentState(layer).length, layer, normalizedTime);
}

void Animator::CrossFadeSeconds(AnimatorKey state, float seconds, int layer, float normalizedTime) {
    layer = LayerOf(state, layer);
    if (layer == kAnyLayer) {
        return;
    }
    const PlayingState& newest = _player->Layers()[layer].stack.back();
    // A fade of zero seconds is a cut and always restarts the state. A state that does not loop
    // and has no fade under way may be faded to again, to play it once more.
    if (seconds > 0.0f && IsState(newest, state, layer) && (IsInTransition(layer) || newest.state->loop)) {
        return;
    }
    StartState(state, layer, normalizedTime, seconds);
}

int Animator::LayerOf(AnimatorKey state, int layer) const {
    for (int candidate = 0; candidate < LayerCount(); ++candidate) {
        if ((layer == kAnyLayer || layer == candidate) && HasState(candidate, state)) {
            return candidate;
        }
    }
    return kAnyLayer;
}

// States are told apart by their address in the compiled graph. The layer must have the state,
// which callers make sure of through `LayerOf`.
bool Animator::IsState(const PlayingState& playing, AnimatorKey state, int layer) const {
    const CompiledGraph::Layer& compiled = _player->Graph().layers[layer];
    return playing.state == &compiled.states[compiled.stateByHash.at(state.hash)];
}

void Animator::StartState(AnimatorKey state, int layer, float normalizedTime, float fadeSeconds) {
    _player->Start(layer, _player->Graph().layers[layer].stateByHash.at(state.hash), normalizedTime, fadeSeconds);
    _poser->Invalidate();
    // Counts as a newcomer again: if this is called after the animation step, the fields of the
    // new state are still written before the frame is drawn.
    _hasStepped = false;
    ExpectNewcomer();
}

void Animator::Advance(float seconds) {
    // A held clip stops the whole step: no time passes in the graph, and no root motion, events or
    // IK pass come from it.
    if (!Player() || _poser->IsHolding()) {
        return;
    }
    // Only a graph with a skeleton has joints to bind.
    if (_player->Graph().skeleton && !_poser->IsAttachedTo(_player.get())) {
        BindNodes();
    }
    // The player's step leaves a match as it is: only one under way needs the time that it starts from.
    const float timeBefore = _match ? _player->Layers().front().Current().time : 0.0f;
    _player->Advance(seconds, _applyRootMotion);
    _poser->NextStep();
    // Set before any handler runs, so that a handler that starts a state can clear it and have the
    // newcomers' pass write that state's fields.
    _hasStepped = true;
    // Without root motion the step has none to give.
    if (_applyRootMotion) {
        MoveByRootMotion();
    }
    // Comes after root motion, as it corrects the place where the clip alone has put the node.
    if (_match) {
        SteerToMatchTarget(timeBefore);
    }

    // From here on, other code runs and may swap the graph or switch the node off. Most graphs write no fields.
    if (_writeFieldsOnlyWhenDrawn || _player->Graph().hasFieldTracks) {
        WriteOrOweFields();
    }
    // Most steps of most animators have nothing to tell.
    if (_player && _player->HasNotices()) {
        DeliverNotices();
    }
    RunIkPass();
}

void Animator::MoveByRootMotion() {
    const RootMotion& motion = _player->StepRootMotion();
    Node& node = GetNode();
    if (motion.translation != kZero) {
        // The translation is in the figure's frame, so it is scaled and turned into the parent's
        // space. At scale 2 and a quarter turn about +y, (0, 0, 1) moves the node by (2, 0, 0).
        // The turn comes afterwards, or it would swing this translation too.
        node.SetLocalPosition(node.LocalPosition() + node.LocalRotation() * (node.LocalScale() * motion.translation));
    }
    if (motion.yaw != 0.0f) {
        node.SetLocalRotation(Normalized(node.LocalRotation() * AngleAxis(motion.yaw, kUp)));
    }
}

void Animator::MatchTarget(const TargetMatch& match) {
    if (!Player() || _match) {
        return;
    }
    const PlayingState& playing = _player->Layers().front().Current();
    // The time of a looping state counts its laps: at 3.4 a window from 0.5 to 0.8 becomes 3.5 to
    // 3.8. At 3.9 it becomes the same window, which is already past, so the next step drops the
    // match.
    const float lap = playing.state->loop ? std::floor(playing.time) : 0.0f;
    _match = ActiveMatch{match, playing.id};
    _match->target.startTime += lap;
    _match->target.endTime += lap;
}

void Animator::SteerToMatchTarget(float timeBefore) {
    if (!_match) {
        return;
    }
    const PlayingState& playing = _player->Layers().front().Current();
    // A copy, because the match may be reset below while its target is still needed for the last
    // correction.
    const TargetMatch target = _match->target;
    const float from = std::max(timeBefore, target.startTime);
    const bool over = playing.id != _match->playId || from >= target.endTime;
    if (over || playing.time >= target.endTime) {
        _match.reset();
    }
    // Before the window opens, or when no time has passed, the match waits. Without root motion it
    // still runs out with its window but moves nothing.
    if (over || playing.time <= from || !_applyRootMotion) {
        return;
    }

    // Take this step's share of the miss that the rest of the clip, played as it is, would leave.
    const float share = Clamp01((playing.time - from) / (target.endTime - from));
    // `RootMotionBetween` wants its times in order. If the step has overshot the end, the motion
    // since then is inverted, which leads back to where the figure stood at that moment.
    const JointPose toEnd = playing.time <= target.endTime
                                ? playing.RootMotionBetween(playing.time, target.endTime).Pose()
                                : playing.RootMotionBetween(target.endTime, playing.time).Pose().Inverse();
    Node& node = GetNode();
    const float turn = SignedAngle(ProjectOnPlane(node.Rotation() * toEnd.rotation * kForward, kUp),
                                   ProjectOnPlane(target.rotation * kForward, kUp), kUp);
    // Turned about the world's up axis, and before the position is worked out, because
    // `TransformPoint` below must see the new rotation.
    node.SetRotation(AngleAxis(turn * target.rotationWeight * share, kUp) * node.Rotation());

    JointPose part;
    if (const Skeleton* skeleton = _player->Graph().skeleton.get()) {
        int joint = skeleton->JointOf(target.part);
        joint = joint != Skeleton::kNoJoint && playing.Mirrored() ? skeleton->MirrorOf(joint) : joint;
        // Goes from the joint up to its topmost parent and puts each local pose in front: hand,
        // then arm * hand, then hips * arm * hand. The result is the part's pose within the figure
        // at the end of the window.
        for (; joint != Skeleton::kNoJoint; joint = skeleton->joints[joint].parent) {
            part = playing.SampleJoint(*skeleton, joint, target.endTime) * part;
        }
    }
    const Vec3 miss = target.position - node.TransformPoint(toEnd.Transform(part.position));
    // The weights act on world axes. A miss of (0.6, 0.2, 0) with weights (1, 0, 1) and a share of
    // 1/3 moves the node by 0.2 along x and leaves its height alone.
    node.SetPosition(node.Position() + miss * target.positionWeights * share);
}

void Animator::WriteOrOweFields() {
    if (_writeFieldsOnlyWhenDrawn) {
        _fieldsOwed = true;
    } else {
        WriteFields();
    }
}

void Animator::WriteFields() {
    if (!_player || !_player->Graph().hasFieldTracks) {
        return;
    }
    // Keeps the old player, whose layers the loops walk, alive if writing a field leads to another
    // graph. The inner loop then stops writing, as `player` is no longer `_player`.
    const std::shared_ptr<GraphPlayer> player = _player;
    for (const GraphPlayer::Layer& layer : player->Layers()) {
        for (std::size_t index = 0; index < layer.stack.size() && layer.weight > 0.0f && player == _player; ++index) {
            const PlayingState& playing = layer.stack[index];
            // Of a blend, only the clip with most weight writes fields. States are written from
            // the oldest in the stack to the newest, each by its fade times the layer's weight:
            // 0.5 and 0.8 give 0.4.
            if (const PlayingState::WeightedClip* main = playing.MainClip(); main && !main->clip->fields.empty()) {
                _fields->Apply(GetNode(), *main->clip, playing.Phase(playing.time) * main->clip->length,
                               playing.Fade() * layer.weight);
            }
        }
    }
}

void Animator::DeliverNotices() {
    using Kind = GraphPlayer::Notice::Kind;
    if (!_player || !_player->HasNotices()) {
        return;
    }
    const std::shared_ptr<GraphPlayer> player = _player;
    // Taken out of the player first, so that handlers which start states do not change the list
    // being walked. The notices left are still delivered if a handler swaps the graph, and
    // `player` keeps alive what they point to.
    std::vector<GraphPlayer::Notice> notices = player->TakeNotices();
    for (const GraphPlayer::Notice& notice : notices) {
        if (const ClipEvent* event = notice.event) {
            const AnimationEvent fired{event->stringParameter, event->intParameter, event->floatParameter, event->time,
                                       notice.info};
            // Listeners hear of the event before the method named in the clip is called.
            OnClipEvent.Raise(fired);
            if (!event->method.empty()) {
                CallEventMethod(GetNode(), *event, fired);
            }
            continue;
        }
        for (const auto& behaviour : player->Behaviours(*notice.state)) {
            if (notice.kind == Kind::Enter) {
                behaviour->OnStateEnter(*this, notice.info, notice.layer);
            } else if (notice.kind == Kind::Update) {
                behaviour->OnStateUpdate(*this, notice.info, notice.layer);
            } else {
                behaviour->OnStateExit(*this, notice.info, notice.layer);
            }
        }
    }
    // Returned to the player they came from, which need not be `_player` any more.
    player->GiveBackNotices(std::move(notices));
}

void Animator::RunIkPass() {
    if (!_player || !_player->Graph().hasIkPass) {
        return;
    }
    // A handler may swap the graph: the pass then goes on with the next layer of the new one that has it.
    for (int layer = -1; _player;) {
        // A graph has one or two such layers: a look along them costs less than a search by halves.
        const std::vector<int>& ikLayers = _player->Graph().ikLayers;
        // Needs `ikLayers` in ascending order: {0, 2} raises 0, then 2, and then ends. The list is
        // fetched again on each turn, because a handler may have replaced the graph that owns it.
        const auto next = std::ranges::find_if(ikLayers, [layer](int ikLayer) { return ikLayer > layer; });
        if (next == ikLayers.end()) {
            break;
        }
        layer = *next;
        OnIkPass.Raise(layer);
    }
}

Vec3 Animator::ToFigure(Vec3 world) const {
    return GetNode().InverseTransformPoint(world);
}

void Animator::SetLookAtPosition(Vec3 position) {
    _lookAtPosition = position;
    // Starts from the present goal so that its weights stay; only the target changes.
    FigurePoser::LookAt lookAt = _poser->CurrentGoals().lookAt;
    lookAt.target = position;
    _poser->SetLookAt(lookAt, GetNode());
}

void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
    // Uses the last position given, in whichever frame that was; a restart does not clear it.
    _poser->SetLookAt({_lookAtPosition, Clamp01(weight), Clamp01(body), Clamp01(head), Clamp01(eyes), Clamp01(clamp)},
                      GetNode());
}

void Animator::SetLookAt(Vec3 position, float weight, float body, float head, float eyes, float clamp) {
    _lookAtPosition = position;
    _poser->SetLookAt({position, Clamp01(weight), Clamp01(body), Clamp01(head), Clamp01(eyes), Clamp01(clamp)},
                      GetNode());
}

void Animator::SetLimbGoal(BodyPart part, Vec3 position, float weight) {
    // The point is turned into the node's space at once, by where the node stands at the time of
    // the call.
    _poser->SetLimbGoal(part, {ToFigure(position), Clamp01(weight)});
}

Node* Animator::BodyPartNode(BodyPart part) const {
    if (part == BodyPart::Root) {
        return &GetNode();
    }
    return _graph && _graph->skeleton ? _poser->JointNode(_graph->skeleton->JointOf(part)) : nullptr;
}

void Animator::HoldClip(std::shared_ptr<const AnimationClip> clip, float seconds, bool mirrored) {
    BindNodes();
    // The clip must not be null. At 5 seconds a looping clip of 2 seconds has done 2.5 laps and
    // shows phase 0.5; at -0.5 seconds it shows 0.75. A clip that does not loop passes its laps on
    // unwrapped, and one without length shows phase 0.
    const float laps = clip->length > 0.0f ? seconds / clip->length : 0.0f;
    const float phase = clip->loop ? laps - std::floor(laps) : laps;
    _poser->Hold(std::move(clip), phase, mirrored);
}

void Animator::ReleaseClip() {
    // The player was not advanced meanwhile, so the graph goes on from the time at which it was
    // stopped.
    _poser->Hold(nullptr, 0.0f, false);
}

}  // namespace engine
