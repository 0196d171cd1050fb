/*
 * Passes gameplay's writes on to a character's animator and, in an online match, to the same
 * figure on the peer's device. The int, float and bool setters drop a write that changes nothing,
 * then ask AcceptsWrite, then replicate, then write. Replicate sends the name of an RPC_ method,
 * and that method on the peer's device writes straight to its animator, provided that device is
 * observing the match. SaveParameters and LoadParameters work as a pair, carrying the parameter
 * values and the playing state from one call to the other.
 */
#include "game/animation/animator/animator_bridge.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <span>

#include "engine/animation/animator_graph.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/net/network_view.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/boot/records/global_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/rpc_manager.h"

namespace game {
namespace {

// Starts with the names declared as constants and grows as StringToHash meets others. `emplace`
// keeps the first text stored for a hash, so a later name with the same hash does not replace it.
struct RememberedNames {
    RememberedNames() {
        for (const AnimatorName& name : DeclaredAnimatorNames()) {
            animHashToName.emplace(name.hash, name.text);
        }
    }

    std::map<int, std::string> animHashToName;
};

// Cuts toward zero and does not round: 0.299 gives 0.29, and -0.299 gives -0.29.
float ToHundredths(float value) {
    return static_cast<float>(std::trunc(static_cast<double>(value) * 100.0) / 100.0);
}

// Brings each kind to a float, so that one list can hold them all. A bool becomes 1 or 0, and a
// whole number is exact up to 16777216, the limit of a float's consecutive integers.
float ReadParameter(const engine::Animator& animator, const engine::AnimatorParameter& parameter) {
    switch (parameter.kind) {
        case engine::ParameterKind::Float:
            return animator.GetFloat(parameter.nameHash);
        case engine::ParameterKind::Int:
            return static_cast<float>(animator.GetInt(parameter.nameHash));
        default:
            return animator.GetBool(parameter.nameHash) ? 1.0f : 0.0f;
    }
}

/// What the animator keeps for a parameter of this kind given `value`: a whole number, 0 or 1, and a trigger reset.
float StoredValue(const engine::AnimatorParameter& parameter, float value) {
    switch (parameter.kind) {
        case engine::ParameterKind::Float:
            return value;
        case engine::ParameterKind::Int:
            // The inner cast drops the fraction, so 2.9 is kept as 2.
            return static_cast<float>(static_cast<int>(value));
        case engine::ParameterKind::Bool:
            return value != 0.0f ? 1.0f : 0.0f;
        case engine::ParameterKind::Trigger:
            return 0.0f;
    }
    return value;
}

}  // namespace

// The strings registered here are the ones Replicate is given, so a renamed RPC_ method has to
// change in both places, and on both devices of a match.
ENGINE_TYPE(AnimatorBridge, engine::Component) {
    ENGINE_FIELD(networkEnabled);
    ENGINE_FIELD(_animator);
    type.Method("RPC_SetInt", &AnimatorBridge::RPC_SetInt);
    type.Method("RPC_SetFloat", &AnimatorBridge::RPC_SetFloat);
    type.Method("RPC_SetBool", &AnimatorBridge::RPC_SetBool);
    type.Method("RPC_SetTrigger", &AnimatorBridge::RPC_SetTrigger);
    type.Method("RPC_ResetTrigger", &AnimatorBridge::RPC_ResetTrigger);
    type.Method("RPC_applyRootMotion", &AnimatorBridge::RPC_applyRootMotion);
    type.Method("RPC_Play", &AnimatorBridge::RPC_Play);
    type.Method("RPC_ResetParameters", &AnimatorBridge::RPC_ResetParameters);
    type.Method("RPC_speed", &AnimatorBridge::RPC_speed);
}

// Each call also writes to the shared table, which is what lets HashToString find names that were
// never declared as constants.
int AnimatorBridge::StringToHash(std::string_view name) {
    const int hash = engine::AnimatorHash(name);
    engine::Global<RememberedNames>().animHashToName.emplace(hash, name);
    return hash;
}

// An unknown hash gives the same empty text as a cleared debug flag, so the result suits logs and
// not decisions.
std::string AnimatorBridge::HashToString(int hash) {
    const engine::Ref<GlobalData> globalData = GlobalData::Instance();
    if (!globalData || !globalData->CheckConfigDebugFlag()) {
        return {};
    }
    const auto& names = engine::Global<RememberedNames>().animHashToName;
    const auto found = names.find(hash);
    return found == names.end() ? std::string() : found->second;
}

// The settings go straight to the animator, so they are neither sent nor refused on an observing
// device. A figure given its animator during a pause starts at speed 0; otherwise, or with no
// simulation manager, it starts at 1. Null only clears the reference.
void AnimatorBridge::SetAnimator(engine::Animator* animator) {
    _animator = animator;
    if (animator != nullptr) {
        const engine::Ref<SimulationManager> simulation = SimulationManager::Instance();
        animator->SetSpeed(simulation && simulation->IsPaused() ? 0.0f : 1.0f);
        animator->SetApplyRootMotion(false);
    }
}

// Needs an animator, since it returns a reference into it.
const std::shared_ptr<engine::AnimatorGraph>& AnimatorBridge::Controller() const {
    return _animator->Graph();
}

void AnimatorBridge::SetController(std::shared_ptr<engine::AnimatorGraph> controller) {
    if (_animator) {
        _animator->SetGraph(std::move(controller));
    }
}

// Without a match there is no observer, so AcceptsWrite then lets gameplay write freely.
bool AnimatorBridge::IsNetworkObserver() const {
    const engine::Ref<BallGameModel> match = BallGameModel::Instance();
    return match && match->IsNetworkObserver();
}

// Sending takes an online game, a live connection, a figure with `networkEnabled` set and a
// network view that belongs to this device. The last condition leaves one sender for a figure.
bool AnimatorBridge::ShouldSendRPC() const {
    if (!MultiplayerManager::IsOnlineGame() || !MultiplayerManager::IsConnected() || !networkEnabled) {
        return false;
    }
    const engine::NetworkView* view = GetComponent<engine::NetworkView>();
    return view != nullptr && view->IsMine();
}

// Call it only after ShouldSendRPC has agreed: the view is dereferenced here without another test.
void AnimatorBridge::SendRPC(std::string_view name, engine::RemoteArguments arguments) {
    RPCManager::SendRPC(*GetComponent<engine::NetworkView>(), eRPCType::Animation, name, engine::RemoteCallMode::Others,
                        std::move(arguments));
}

// The arguments are packed only once sending is certain, so offline a write costs no more than the
// test. Their order and types must match the parameters of the RPC_ method named.
template <class... Arguments>
void AnimatorBridge::Replicate(std::string_view name, Arguments... arguments) {
    if (ShouldSendRPC()) {
        SendRPC(name, engine::MakeRemoteArguments(arguments...));
    }
}

// With an animator present, AcceptsWrite(false) and AcceptsRemoteWrite are exact opposites: a
// device takes these writes either from its own gameplay or from the peer, never from both. A
// local-only write passes on either.
bool AnimatorBridge::AcceptsWrite(bool localOnly) const {
    return _animator && (localOnly || !IsNetworkObserver());
}

bool AnimatorBridge::AcceptsRemoteWrite() const {
    return _animator && IsNetworkObserver();
}

// The comparison comes before the sending, so a value set again in every frame costs the network
// nothing.
void AnimatorBridge::SetInt(int id, int value, bool localOnly) {
    if (GetInt(id) == value || !AcceptsWrite(localOnly)) {
        return;
    }
    if (!localOnly) {
        Replicate("RPC_SetInt", id, value);
    }
    _animator->SetInt(id, value);
}

void AnimatorBridge::SetFloat(int id, float value, bool localOnly) {
    // Truncated before the comparison, so small changes send nothing: after 0.123 has been stored
    // as 0.12, a call with 0.128 also gives 0.12 and ends here. The peer receives the truncated
    // value, and both animators hold the same number.
    const float quantised = ToHundredths(value);
    if (GetFloat(id) == quantised || !AcceptsWrite(localOnly)) {
        return;
    }
    if (!localOnly) {
        Replicate("RPC_SetFloat", id, quantised);
    }
    _animator->SetFloat(id, quantised);
}

void AnimatorBridge::SetBool(int id, bool value, bool localOnly) {
    if (GetBool(id) == value || !AcceptsWrite(localOnly)) {
        return;
    }
    if (!localOnly) {
        Replicate("RPC_SetBool", id, value);
    }
    _animator->SetBool(id, value);
}

// There is no comparison here as in the value setters: each accepted call is sent and set.
void AnimatorBridge::SetTrigger(int id) {
    if (AcceptsWrite(false)) {
        Replicate("RPC_SetTrigger", id);
        _animator->SetTrigger(id);
    }
}

void AnimatorBridge::ResetTrigger(int id) {
    if (AcceptsWrite(false)) {
        Replicate("RPC_ResetTrigger", id);
        _animator->ResetTrigger(id);
    }
}

// By its place in the list: a figure's reset writes every parameter, and finding each by its name cost more.
void AnimatorBridge::WriteParameter(std::size_t index, const engine::AnimatorParameter& parameter, float value) {
    _animator->SetParameterAt(static_cast<int>(index), StoredValue(parameter, value));
}

void AnimatorBridge::ResetParameters() {
    if (_animator) {
        const std::shared_ptr<const engine::CompiledGraph> graph = _animator->PlayedGraph();
        // The weak pointer keeps its graph's place taken, so a graph made later cannot pass for it.
        const bool isSameGraph =
            !_resetWritesGraph.owner_before(graph) && !graph.owner_before(_resetWritesGraph) && graph != nullptr;
        // Two empty pointers also count as having the same owner, which is why a null graph is
        // tested for as well: with no graph played, the list is made anew at each reset.
        if (!isSameGraph) {
            _resetWrites.clear();
            _resetWritesGraph = graph;
            const std::span<const engine::AnimatorParameter> parameters = _animator->Parameters();
            for (std::size_t index = 0; index < parameters.size(); ++index) {
                const engine::AnimatorParameter& parameter = parameters[index];
                if (parameter.nameHash != CommonAnimHelper::MirrorHash && !parameter.drivenByCurve) {
                    // The index is the place in the animator's full list, not in the filtered one.
                    // If the second of three parameters is the mirror one, the writes carry 0 and
                    // 2.
                    _resetWrites.push_back({static_cast<int>(index), StoredValue(parameter, parameter.defaultValue)});
                }
            }
        }
        _animator->SetParametersAt(_resetWrites);
    }
    Replicate("RPC_ResetParameters");
}

void AnimatorBridge::SaveParameters() {
    // Triggers and curve-driven parameters are left out, so a load does not touch them. The values
    // are appended: after two saves with no load between them, the load writes both sets in order
    // and the later values stand.
    for (const engine::AnimatorParameter& parameter : _animator->Parameters()) {
        if (!parameter.drivenByCurve && parameter.kind != engine::ParameterKind::Trigger) {
            animControllerData.push_back({parameter.nameHash, ReadParameter(*_animator, parameter)});
        }
    }
    // A figure on its way into another state goes on in that one when the parameters come back, rather than
    // starting again the state it was leaving.
    SavedCurrentHash = (_animator->IsInTransition() ? _animator->NextState() : _animator->CurrentState()).fullPathHash;
}

void AnimatorBridge::LoadParameters() {
    const std::span<const engine::AnimatorParameter> parameters = _animator->Parameters();
    // The exchange empties the member as it hands over the list, so saved values are restored
    // once. They are matched by name hash, because the graph may have been replaced since the
    // save; a parameter the present graph lacks is skipped.
    for (const AnimControllerData& saved : std::exchange(animControllerData, {})) {
        const auto parameter = std::ranges::find(parameters, saved.nameHash, &engine::AnimatorParameter::nameHash);
        if (parameter != parameters.end()) {
            WriteParameter(static_cast<std::size_t>(parameter - parameters.begin()), *parameter, saved.value);
        }
    }
    // Played on the animator directly and not through Play, so the peer is not told. It follows
    // the writes, so the state starts with the restored values in place.
    _animator->Play(SavedCurrentHash);
}

bool AnimatorBridge::ApplyRootMotionWithoutAnimator() const {
    engine::LogError("AnimatorBridge.applyRootMotion: Animator is null");
    return false;
}

void AnimatorBridge::SetApplyRootMotion(bool value) {
    // Most calls change nothing: that is told before the match is asked whether this device may write.
    const engine::Animator* animator = _animator.Get();
    if (animator && animator->ApplyRootMotion() != value && AcceptsWrite(false)) {
        Replicate("RPC_applyRootMotion", value);
        _animator->SetApplyRootMotion(value);
    }
}

float AnimatorBridge::Speed() const {
    if (!_animator) {
        engine::LogWarning("No animator");
        return 0.0f;
    }
    return _animator->Speed();
}

void AnimatorBridge::SetSpeed(float value) {
    // Without an animator Speed() warns and answers 0, so any other value passes the first test,
    // and the second is what keeps the null animator from being used.
    if (Speed() != value && _animator) {
        _animator->SetSpeed(value);
    }
}

// This method and the next need an animator, while GetCurrentClip answers null without one.
engine::AnimatorStateInfo AnimatorBridge::GetCurrentAnimatorStateInfo(int layerIndex) const {
    return _animator->CurrentState(layerIndex);
}

engine::AnimatorStateInfo AnimatorBridge::GetNextAnimatorStateInfo(int layerIndex) const {
    return _animator->NextState(layerIndex);
}

const engine::AnimationClip* AnimatorBridge::GetCurrentClip(int layerIndex) const {
    return _animator ? _animator->CurrentClip(layerIndex) : nullptr;
}

// Sent before the local test, so the peer is told even if this device has no animator. The current
// state is not compared, so a request for the state already playing goes out too.
void AnimatorBridge::Play(int stateNameHash) {
    Replicate("RPC_Play", stateNameHash);
    if (_animator) {
        _animator->Play(stateNameHash);
    }
}

void AnimatorBridge::Crossfade(int stateNameHash, float duration, float normalizedTime) {
    if (_animator) {
        _animator->CrossFade(stateNameHash, duration, 0, normalizedTime);
    }
}

void AnimatorBridge::SetLookAtPosition(engine::Vec3 position) {
    if (_animator) {
        _animator->SetLookAtPosition(position);
    }
}

void AnimatorBridge::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                                     float clampWeight) {
    if (_animator) {
        _animator->SetLookAtWeight(weight, bodyWeight, headWeight, eyesWeight, clampWeight);
    }
}

// Writes to the animator itself, because SetInt would refuse the value: on an observing device
// AcceptsWrite(false) is false. The other RPC_ setters do the same for their own kinds.
void AnimatorBridge::RPC_SetInt(int id, int value) {
    if (AcceptsRemoteWrite()) {
        _animator->SetInt(id, value);
    }
}

void AnimatorBridge::RPC_SetFloat(int id, float value) {
    // A NaN or an infinity from the peer is dropped. The value is not truncated again, since
    // SetFloat did that before sending.
    if (AcceptsRemoteWrite() && std::isfinite(value)) {
        _animator->SetFloat(id, value);
    }
}

void AnimatorBridge::RPC_SetBool(int id, bool value) {
    if (AcceptsRemoteWrite()) {
        _animator->SetBool(id, value);
    }
}

void AnimatorBridge::RPC_SetTrigger(int id) {
    if (AcceptsRemoteWrite()) {
        _animator->SetTrigger(id);
    }
}

void AnimatorBridge::RPC_ResetTrigger(int id) {
    if (AcceptsRemoteWrite()) {
        _animator->ResetTrigger(id);
    }
}

void AnimatorBridge::RPC_applyRootMotion(bool value) {
    if (AcceptsRemoteWrite()) {
        _animator->SetApplyRootMotion(value);
    }
}

void AnimatorBridge::RPC_Play(int hash) {
    if (AcceptsRemoteWrite()) {
        _animator->Play(hash);
    }
}

void AnimatorBridge::RPC_ResetParameters() {
    if (AcceptsRemoteWrite()) {
        // Runs the whole public reset, its Replicate call included; that sends nothing further
        // unless this device owns the view.
        ResetParameters();
    }
}

void AnimatorBridge::RPC_speed(float value) {
    // A peer may slow or stop a figure, or hurry him, but not run him backwards or off the clock.
    constexpr float kFastestRemoteSpeed = 10.0f;
    // A speed out of range is dropped, not clamped: 10 is taken, while 10.5 and -1 leave the old
    // speed. NaN fails both comparisons and is dropped as well.
    if (AcceptsRemoteWrite() && value >= 0.0f && value <= kFastestRemoteSpeed) {
        _animator->SetSpeed(value);
    }
}

}  // namespace game
