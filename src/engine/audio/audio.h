#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace engine {

class SoundBank;
class SoundOutput;
struct SoundSamples;

/// Plays sounds by their ids: `Global<Audio>()`. What is playing is worked out from the real clock, `Time::Real`, which
/// runs on through pauses, so the game behaves alike with a sound device, with a recording, or with neither.
class Audio {
public:
    static constexpr int kVoiceCount = 48;

    Audio();
    ~Audio();

    /// Sends the sound to the machine's speakers. Without any it returns false and the game runs silent.
    bool OpenDevice();
    /// Mixes each frame's sound into memory instead. Throws std::runtime_error when that is impossible.
    void StartRecording();
    /// What has been mixed since; `EncodeSound` makes a file of it.
    SoundSamples StopRecording();

    /// Of two items with one id, that of the bank added last is played. Playing voices outlast their bank.
    void AddBank(const std::shared_ptr<SoundBank>& bank);
    void RemoveBank(const std::shared_ptr<SoundBank>& bank);
    bool HasItem(std::string_view id) const { return _items.contains(id); }

    /// Null for an unknown id. With every voice busy, the oldest that neither loops nor is the music gives way.
    Ref<Voice> Play(std::string_view id, float volume = 1.0f);
    Ref<Voice> PlayAt(std::string_view id, Vec3 position, float volume = 1.0f);
    Ref<Voice> PlayOn(std::string_view id, Node& node, float volume = 1.0f);
    /// Stops every voice of the id, and tells whether there was one.
    bool Stop(std::string_view id, float fadeSeconds = kItemFade);
    void StopAll(float fadeSeconds = kItemFade);
    bool IsPlaying(std::string_view id) const;
    bool IsFadingOut(std::string_view id) const;
    /// Paused ones too, the oldest first.
    std::vector<Ref<Voice>> VoicesOf(std::string_view id) const;
    std::vector<Ref<Voice>> VoicesInCategory(std::string_view category) const;

    /// 1 until it is set.
    float CategoryVolume(std::string_view category) const;
    void SetCategoryVolume(std::string_view category, float volume);
    /// Silences everything; the voices run on.
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }

    /// There is one music at a time: the last one fades out, and a running playlist ends.
    Ref<Voice> PlayMusic(std::string_view id, float volume = 1.0f);
    void StopMusic(float fadeSeconds = kItemFade);
    /// Null once it has ended or been stopped.
    Ref<Voice> Music() const;

    void SetPlaylist(std::vector<std::string> ids);
    const std::vector<std::string>& Playlist() const { return _playlist; }
    /// Plays the list as the music from its first song, round and round.
    Ref<Voice> PlayPlaylist();
    bool IsPlaylistPlaying() const { return _playlistIndex.has_value(); }
    /// These do nothing unless the playlist is playing.
    Ref<Voice> PlayNextInPlaylist() { return StepPlaylist(1); }
    Ref<Voice> PlayPreviousInPlaylist() { return StepPlaylist(-1); }

    /// Moves all voices on by one frame. The frame loop calls it.
    void Update();

private:
    struct KnownItem {
        std::shared_ptr<const SoundItem> item;
        int lastClip = -1;
    };

    void IndexItems();
    std::optional<Voice>& FreeSlot();
    /// The slots up to the last that has ever held a voice; those after it are empty.
    std::span<std::optional<Voice>> UsedSlots() const;
    std::vector<Ref<Voice>> LiveVoices() const;
    Ref<Voice> StepPlaylist(int step);
    void SendToOutput();

    std::vector<std::shared_ptr<SoundBank>> _banks;
    std::map<std::string, KnownItem, std::less<>> _items;
    using CategoryLevel = std::pair<std::string, float>;
    /// There are a handful of categories, and their volumes are asked for in every frame: a short list is read
    /// through faster than a tree is searched.
    std::vector<CategoryLevel> _categoryVolumes;
    mutable std::array<std::optional<Voice>, kVoiceCount> _voices;
    /// A voice takes the first free slot, so the voices keep to the first few slots, and the others need no look.
    int _slotsEverUsed = 0;
    std::uint64_t _lastSerial = 0;
    Ref<Voice> _music;
    std::vector<std::string> _playlist;
    std::optional<int> _playlistIndex;
    bool _muted = false;
    std::unique_ptr<SoundOutput> _output;
};

/// Marks the node whose place and heading sounds are heard from. Without one, every sound is heard as if near and
/// ahead.
class SoundListener : public Component {
public:
    ENGINE_DESCRIBED(SoundListener);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
