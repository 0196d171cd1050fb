#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"

namespace engine {

class Node;
class SoundClip;
struct SoundItem;

/// Asks for the fade-out that the sound's item gives.
inline constexpr float kItemFade = -1.0f;

/// One playing sound, held by a Ref that reads as null once the sound has ended or its place in the pool was taken.
/// Its state follows the engine's real clock, whether or not anything is heard.
class Voice : public Trackable {
public:
    Voice(std::shared_ptr<const SoundItem> item, std::shared_ptr<SoundClip> clip, std::uint64_t serial);

    const std::string& Id() const;
    const std::string& Category() const;
    const SoundItem& Item() const { return *_item; }
    const std::shared_ptr<SoundClip>& Clip() const { return _clip; }
    /// Rises with each voice that is started.
    std::uint64_t Serial() const { return _serial; }

    /// Scales the volumes of its item and its category.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    /// 2 is an octave higher and twice as fast.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    /// From -1, left, to 1, right.
    float Pan() const { return _pan; }
    void SetPan(float pan) { _pan = pan; }
    Vec3 Position() const { return _position; }
    void SetPosition(Vec3 position) { _position = position; }
    /// It stays where the node last was if that is destroyed.
    void Follow(Node* node);
    /// Scales its volume and pitch once and for all, without showing in `Volume` and `Pitch`.
    void Vary(float volume, float pitch);

    /// False while it is paused, and once it has been stopped and its fade is over.
    bool IsPlaying() const { return !_paused && !_ended; }
    bool IsPaused() const { return _paused && !_ended; }
    bool IsFadingOut() const { return _fadeOutSeconds.has_value() && !_ended; }
    bool HasEnded() const { return _ended; }
    /// How far into its clip it is.
    float ClipTime() const { return static_cast<float>(_clipTime); }

    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    void FadeIn(float seconds);
    /// A second stop can only shorten the fade.
    void Stop(float fadeSeconds = kItemFade);

    /// For `Audio`: the volume and pitch with the item, the variation and the fades counted in.
    float Gain() const;
    float Speed() const;
    void Advance(float seconds);

private:
    std::shared_ptr<const SoundItem> _item;
    std::shared_ptr<SoundClip> _clip;
    std::uint64_t _serial = 0;
    Ref<Node> _followed;
    Vec3 _position = kZero;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    float _pan = 0.0f;
    float _variedVolume = 1.0f;
    float _variedPitch = 1.0f;
    double _clipTime = 0.0;
    float _fade = 1.0f;
    float _fadeInSeconds = 0.0f;
    /// What is left of the fade-out.
    std::optional<float> _fadeOutSeconds;
    bool _paused = false;
    bool _ended = false;
};

}  // namespace engine
