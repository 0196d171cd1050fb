/*
 * Plays animation clips on a node, several at once if need be, mixed by layer and weight. Each
 * clip has a `ClipState` with its time, weight and fade; `Play`, `CrossFade` and `Stop` only
 * change these states, and `Advance`, run once per frame for enabled players, moves them on. It
 * collects one `ClipWrite` per playing state, hands them to `WriteLayers` to be applied to the
 * node, and then raises the clips' events. `Sample` applies the current states without moving
 * time.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/animation/event_method.h"
#include "engine/animation/field_writer.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/enabled_set.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

// Reaches only the players that joined the set in `OnEnable` and have not left it in `OnDisable`.
const FrameStep kClipPlayerStep(FramePhase::Animation, "clip players",
                                [] { EnabledSet<ClipPlayer>::ForEach([](ClipPlayer& player) { player.Advance(); }); });

// A clip answers to its own name as well as to its asset name, so either may be passed to the
// player's methods.
bool IsNamed(const AnimationClip& clip, std::string_view clipName) {
    return clip.name == clipName || clip.Name() == clipName;
}

}  // namespace

ENGINE_TYPE(ClipPlayer, Component) {
    ENGINE_FIELD(_clips);
    ENGINE_FIELD(_playOnEnable);
    ENGINE_FIELD(_unscaledTime);
    ENGINE_FIELD(_speed);
}

const std::string& ClipState::Name() const {
    return _clip->name.empty() ? _clip->Name() : _clip->name;
}

float ClipState::Length() const {
    return _clip->length;
}

ClipPlayer::ClipPlayer() : _fields(std::make_unique<FieldWriter>()) {}

// Defined here, where `FieldWriter` is a complete type, as `unique_ptr` needs that to delete it.
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::OnEnable() {
    EnabledSet<ClipPlayer>::Join(this);
    if (_playOnEnable) {
        Play();
    }
}

void ClipPlayer::OnDisable() {
    EnabledSet<ClipPlayer>::Leave(this);
    Stop();
}

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip) {
    _clips.push_back(std::move(clip));
}

// State i belongs to clip i, so the loop only makes those still lacking. The states are held by
// pointer, so a `ClipState` handed out earlier stays valid while the list grows. If two clips
// share a name, the first is found.
const ClipState* ClipPlayer::FindState(std::string_view clipName) const {
    if (clipName.empty()) {
        return nullptr;
    }
    // Clips read with the component come without states; they are made as they are first asked for.
    for (std::size_t index = _states.size(); index < _clips.size(); ++index) {
        _states.push_back(std::make_unique<ClipState>(_clips[index]));
    }
    for (const auto& state : _states) {
        if (IsNamed(*state->Clip(), clipName)) {
            return state.get();
        }
    }
    return nullptr;
}

ClipState* ClipPlayer::GetState(std::string_view clipName) {
    return const_cast<ClipState*>(FindState(clipName));
}

std::shared_ptr<AnimationClip> ClipPlayer::GetClip(std::string_view clipName) const {
    const ClipState* state = FindState(clipName);
    return state != nullptr ? state->Clip() : nullptr;
}

// An empty name stands for the first clip. The result is null when there are no clips or none has
// the name.
ClipState* ClipPlayer::StateToPlay(std::string_view clipName) {
    if (!clipName.empty() || _clips.empty()) {
        return GetState(clipName);
    }
    return GetState(_clips.front()->name.empty() ? _clips.front()->Name() : _clips.front()->name);
}

// The state's own wrap mode comes first, then the player's mode as noted in `Start`, then the
// clip's `loop` flag.
bool ClipPlayer::Loops(const ClipState& state) const {
    const ClipWrap wrap = state.WrapMode() != ClipWrap::Default ? state.WrapMode() : state._playerWrap;
    return wrap == ClipWrap::Default ? state.Clip()->loop : wrap == ClipWrap::Loop;
}

void ClipPlayer::Start(ClipState& state) {
    if (!state._playing) {
        state._playing = true;
        state._time = 0.0f;
    }
    // `Loops` reads this copy, so a change of `_wrapMode` does not reach a state that is already
    // playing.
    state._playerWrap = _wrapMode;
    // The rising number lets newer states blend over older ones and tells `PlayTime` which started
    // last.
    state._startOrder = ++_starts;
}

// Puts weight and fade back to full and idle as well, so that no trace of an unfinished fade is
// left for the next start.
void ClipPlayer::StopState(ClipState& state) {
    state._playing = false;
    state._time = 0.0f;
    state._weight = 1.0f;
    state._fadeTo = 1.0f;
    state._fadeRate = 0.0f;
}

bool ClipPlayer::Play(std::string_view clipName) {
    // Must come before the loop, because the lookup makes the missing states. The loop then stops
    // only states on the chosen one's layer; other layers play on.
    ClipState* chosen = StateToPlay(clipName);
    if (chosen == nullptr) {
        return false;
    }
    for (const auto& state : _states) {
        if (state.get() != chosen && state->_playing && state->_layer == chosen->_layer) {
            StopState(*state);
        }
    }
    // A clip that already plays goes on from its present time and keeps its start order; only its
    // weight and fade are reset below.
    if (!chosen->_playing) {
        Start(*chosen);
    }
    chosen->_weight = 1.0f;
    chosen->_fadeTo = 1.0f;
    chosen->_fadeRate = 0.0f;
    return true;
}

bool ClipPlayer::CrossFade(std::string_view clipName, float seconds) {
    if (seconds <= 0.0f) {
        return Play(clipName);
    }
    ClipState* chosen = StateToPlay(clipName);
    if (chosen == nullptr) {
        return false;
    }
    for (const auto& state : _states) {
        if (state.get() != chosen && state->_playing && state->_layer == chosen->_layer) {
            state->_fadeTo = 0.0f;
            // The rate is weight per second, so a state at 0.5 faded over 0.25 seconds falls by 2
            // per second and reaches 0 on time.
            state->_fadeRate = state->_weight / seconds;
        }
    }
    // Only a clip that was idle starts from weight 0. One still playing, perhaps fading out, turns
    // round from its present weight without a jump.
    if (!chosen->_playing) {
        Start(*chosen);
        chosen->_weight = 0.0f;
    }
    chosen->_fadeTo = 1.0f;
    chosen->_fadeRate = (1.0f - chosen->_weight) / seconds;
    return true;
}

void ClipPlayer::Stop() {
    for (const auto& state : _states) {
        StopState(*state);
    }
}

void ClipPlayer::Stop(std::string_view clipName) {
    if (ClipState* state = GetState(clipName)) {
        StopState(*state);
    }
}

void ClipPlayer::Rewind() {
    for (const auto& state : _states) {
        state->_time = 0.0f;
    }
}

bool ClipPlayer::IsPlaying() const {
    return std::ranges::any_of(_states, [](const auto& state) { return state->_playing; });
}

bool ClipPlayer::IsPlaying(std::string_view clipName) const {
    const ClipState* state = FindState(clipName);
    return state != nullptr && state->_playing;
}

// The time of the state started last, or 0 when nothing plays. For a looping clip this is the time
// within the lap, as `Advance` wraps it.
float ClipPlayer::PlayTime() const {
    const ClipState* latest = nullptr;
    for (const auto& state : _states) {
        if (state->_playing && (latest == nullptr || state->_startOrder > latest->_startOrder)) {
            latest = state.get();
        }
    }
    return latest != nullptr ? latest->_time : 0.0f;
}

// `WriteLayers` relies on this order: it groups neighbours of equal layer and lays newer states
// over older ones.
std::vector<ClipState*> ClipPlayer::PlayingInOrder() {
    std::vector<ClipState*> playing;
    for (const auto& state : _states) {
        if (state->_playing) {
            playing.push_back(state.get());
        }
    }
    std::ranges::sort(playing, [](const ClipState* a, const ClipState* b) {
        return a->_layer != b->_layer ? a->_layer < b->_layer : a->_startOrder < b->_startOrder;
    });
    return playing;
}

void ClipPlayer::Fade(ClipState& state, float deltaSeconds) {
    if (state._fadeRate <= 0.0f) {
        return;
    }
    const float step = state._fadeRate * deltaSeconds;
    // The clamp lands exactly on the target, which is why the equality test below is reliable.
    // With rate 2 and a step of 0.1 seconds, a weight of 0.9 rising to 1 becomes 1 and not 1.1.
    state._weight = state._weight < state._fadeTo ? std::min(state._weight + step, state._fadeTo)
                                                  : std::max(state._weight - step, state._fadeTo);
    if (state._weight == state._fadeTo) {
        state._fadeRate = 0.0f;
    }
}

namespace {

/// A clip written this frame, where it stands and with what share.
struct ClipWrite {
    std::shared_ptr<AnimationClip> clip;
    int layer = 0;
    float weight = 1.0f;
    float seconds = 0.0f;
    /// The stretch of clip time passed, for its events.
    float from = 0.0f;
    float to = 0.0f;
    bool lapEnded = false;
    /// Where a looping clip went on in its next lap.
    float wrappedTo = -1.0f;
};

/// Writes each layer over the ones below it. Within a layer the newer states blend over the older by their weights,
/// so that together they make the weighted mean; a layer whose weights sum below one keeps the rest of the share for
/// the lower ones, each state of it counting by its own weight.
void WriteLayers(FieldWriter& fields, Node& root, const std::vector<ClipWrite>& writes) {
    for (std::size_t first = 0; first < writes.size();) {
        std::size_t end = first;
        float total = 0.0f;
        while (end < writes.size() && writes[end].layer == writes[first].layer) {
            total += writes[end++].weight;
        }
        // Each write blends toward its clip by its weight over what is written so far, the lower layers' part
        // included, so that every state ends with its own share and the lower layers with what is left.
        const float layerShare = std::min(total, 1.0f);
        // Weights that sum above one are scaled down to one: two states at 1 count as 0.5 each,
        // and nothing of the lower layers shows through.
        const float scale = total > 1.0f ? 1.0f / total : 1.0f;
        float sofar = 0.0f;
        for (std::size_t index = first; index < end; ++index) {
            const ClipWrite& write = writes[index];
            // Besides saving work, this avoids 0 / 0 below, when the layer's share is 1 and
            // nothing has been written yet.
            if (write.weight <= 0.0f) {
                continue;
            }
            const float weight = write.weight * scale;
            sofar += weight;
            // Weights 0.25 and 0.5 show how it works: the share is 0.75, the first write blends by
            // 0.25 / 0.5 = 0.5 and the second by 0.5 / 1 = 0.5. That leaves 0.25 for the lower
            // layers, 0.25 for the first and 0.5 for the second.
            fields.Apply(root, *write.clip, write.seconds, weight / (1.0f - layerShare + sofar));
        }
        first = end;
    }
}

}  // namespace

void ClipPlayer::Advance() {
    const std::vector<ClipState*> playing = PlayingInOrder();
    if (playing.empty()) {
        return;
    }
    const float delta = _unscaledTime ? Time::RealDelta() : Time::Delta();
    std::vector<ClipWrite> writes;
    for (ClipState* state : playing) {
        ClipWrite write{.clip = state->Clip(), .layer = state->_layer};
        const float length = state->Length();
        write.from = state->_time;
        write.to = write.from + delta * _speed * state->_speed;
        write.lapEnded = write.to >= length;
        const bool loops = Loops(*state);
        if (loops && write.lapEnded) {
            // With length 1, a step from 0.9 to 1.2 goes on at 0.2. A clip of length 0 is kept at
            // 0, since `fmod` by zero gives NaN.
            state->_time = length > 0.0f ? std::fmod(write.to, length) : 0.0f;
            write.wrappedTo = state->_time;
            write.seconds = state->_time;
        } else {
            state->_time = write.to;
            // A clip that ends is shown at its last moment, even if the step went past it.
            write.seconds = std::min(write.to, length);
        }
        Fade(*state, delta);
        // Taken after the fade and before `StopState`, which sets the weight back to 1; a state
        // that has just faded out would otherwise be written at full weight.
        write.weight = state->_weight;
        // The weight is tested and not the rate, so a state told to fade out while still at weight
        // 0, whose rate is then 0, is stopped too.
        if ((write.lapEnded && !loops) || (state->_fadeTo == 0.0f && state->_weight == 0.0f)) {
            StopState(*state);
        }
        writes.push_back(std::move(write));
    }
    WriteLayers(*_fields, GetNode(), writes);
    // Events come after all clips are written, so the called methods find the node in this frame's
    // pose. The loop uses `writes` and not the states, which those methods may start or stop; each
    // entry also keeps its clip alive.
    for (const ClipWrite& write : writes) {
        for (const ClipEvent& event : write.clip->events) {
            // The range includes its start and excludes its end, so an event on the border of two
            // frames fires once. At the end of a lap there is no upper bound, which lets in an
            // event at exactly the clip's length.
            const bool inThisLap = event.time >= write.from && (event.time < write.to || write.lapEnded);
            // In a lap of length 1 passed from 0.9 to 1.2, this adds the events before 0.2.
            // Without a wrap `wrappedTo` is -1, which no event time from 0 up lies below.
            const bool inTheNext = event.time < write.wrappedTo;
            if (inThisLap || inTheNext) {
                CallEventMethod(GetNode(), event,
                                {event.stringParameter, event.intParameter, event.floatParameter, event.time, {}});
            }
        }
    }
}

// Changes no state: fades stand still, no events are raised, and ended clips are not stopped.
void ClipPlayer::Sample() {
    std::vector<ClipWrite> writes;
    for (ClipState* state : PlayingInOrder()) {
        writes.push_back({.clip = state->Clip(),
                          .layer = state->_layer,
                          .weight = state->_weight,
                          .seconds = std::min(state->_time, state->Length())});
    }
    WriteLayers(*_fields, GetNode(), writes);
}

}  // namespace engine
