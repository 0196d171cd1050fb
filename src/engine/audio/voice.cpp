/*
 * Keeps the playing state of one sound, with no audio device involved. `Advance` moves the clip
 * time and the fades on, while `Gain` and `Speed` are worked out from the current state when asked
 * for, so a changed volume or pitch needs no further step. `Stop` mostly just sets a fade-out,
 * which later calls of `Advance` run down.
 */
#include "engine/audio/voice.h"

#include <algorithm>

#include "engine/audio/sound_bank.h"

namespace engine {
namespace {

constexpr float kSlowestVoice = 0.05f;
constexpr float kFastestVoice = 8.0f;

}  // namespace

Voice::Voice(std::shared_ptr<const SoundItem> item, std::shared_ptr<SoundClip> clip, std::uint64_t serial)
    : _item(std::move(item)), _clip(std::move(clip)), _serial(serial) {
    FadeIn(_item->fadeIn);
}

const std::string& Voice::Id() const {
    return _item->id;
}

const std::string& Voice::Category() const {
    return _item->category;
}

void Voice::Follow(Node* node) {
    _followed = node;
    if (node != nullptr) {
        _position = node->Position();
    }
}

void Voice::Vary(float volume, float pitch) {
    _variedVolume = volume;
    _variedPitch = pitch;
}

void Voice::FadeIn(float seconds) {
    _fadeInSeconds = seconds;
    _fade = seconds > 0.0f ? 0.0f : 1.0f;
}

// With 0.5 s left, `Stop(2)` keeps 0.5 and `Stop(0.2)` cuts it to 0.2. A paused voice ends at
// once, because `Advance` would never run its fade.
void Voice::Stop(float fadeSeconds) {
    const float seconds = fadeSeconds < 0.0f ? _item->fadeOut : fadeSeconds;
    _fadeOutSeconds = std::min(seconds, _fadeOutSeconds.value_or(seconds));
    _ended = _ended || _paused || *_fadeOutSeconds <= 0.0f;
}

float Voice::Gain() const {
    return std::max(_volume * _item->volume * _variedVolume * _fade, 0.0f);
}

float Voice::Speed() const {
    return Clamp(_pitch * _variedPitch, kSlowestVoice, kFastestVoice);
}

void Voice::Advance(float seconds) {
    if (!IsPlaying()) {
        return;
    }
    Follow(_followed);
    _clipTime += seconds * Speed();
    if (_clipTime >= _clip->Seconds()) {
        _clipTime = std::fmod(_clipTime, _clip->Seconds());
        _ended = !_item->loop;
    }

    if (_fadeOutSeconds) {
        // Scaling by the share of time left gives a straight line down from whatever level a
        // fade-in had reached: from 1 with 1 s left, steps of 0.25 s give 0.75, then 0.5.
        _fade *= Clamp01(1.0f - seconds / *_fadeOutSeconds);
        *_fadeOutSeconds -= seconds;
        _ended = _ended || *_fadeOutSeconds <= 0.0f;
    } else if (_fade < 1.0f) {
        _fade = Clamp01(_fade + seconds / _fadeInSeconds);
    }
}

}  // namespace engine
