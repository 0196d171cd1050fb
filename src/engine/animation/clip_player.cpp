#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/event_method.h"
#include "engine/animation/field_writer.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/enabled_set.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

const FrameStep kClipPlayerStep(FramePhase::Animation, "clip players",
                                [] { EnabledSet<ClipPlayer>::ForEach([](ClipPlayer& player) { player.Advance(); }); });

}  // namespace

ENGINE_TYPE(ClipPlayer, Component) {
    type.Field("_clips", &ClipPlayer::_clips);
    type.Field("_playOnEnable", &ClipPlayer::_playOnEnable);
    type.Field("_unscaledTime", &ClipPlayer::_unscaledTime);
    type.Field("_speed", &ClipPlayer::_speed);
}

ClipPlayer::ClipPlayer() : _fields(std::make_unique<FieldWriter>()) {}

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

bool ClipPlayer::HasClip(std::string_view clipName) const {
    return std::ranges::any_of(_clips, [&](const auto& clip) { return clip->Name() == clipName; });
}

bool ClipPlayer::Play(std::string_view clipName) {
    for (const auto& clip : _clips) {
        if (clipName.empty() || clip->name == clipName || clip->Name() == clipName) {
            _time = clip == _playing ? _time : 0.0f;
            _playing = clip;
            return true;
        }
    }
    return false;
}

void ClipPlayer::Stop() {
    _playing.reset();
    Rewind();
}

void ClipPlayer::Rewind() {
    _time = 0.0f;
}

void ClipPlayer::Advance() {
    const std::shared_ptr<AnimationClip> clip = _playing;
    if (!clip) {
        return;
    }
    const float from = _time;
    const float to = from + (_unscaledTime ? Time::RealDelta() : Time::Delta()) * _speed;
    const bool lapEnded = to >= clip->length;
    _time = clip->loop && lapEnded ? 0.0f : to;
    if (lapEnded && !clip->loop) {
        Stop();
    }
    _fields->Apply(GetNode(), *clip, std::min(to, clip->length));
    for (const ClipEvent& event : clip->events) {
        if (event.time >= from && (event.time < to || lapEnded)) {
            CallEventMethod(GetNode(), event,
                            {event.stringParameter, event.intParameter, event.floatParameter, event.time, {}});
        }
    }
}

}  // namespace engine
