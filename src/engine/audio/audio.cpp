/*
 * Plays sounds in a fixed array of voice slots and describes them to the open output once per
 * frame. Play finds the item in the index made from the banks, has FreeSlot choose a slot and
 * constructs the voice there. Update sends the present state out, moves the voices on, empties the
 * slots of those that have ended and then lets the playlist continue. Music is an ordinary voice
 * that `_music` also refers to, and `_playlistIndex` holds a value only while the playlist runs.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <span>

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_output.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/enabled_set.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

/// A song whose item has no fade-out still must not break off with a click.
constexpr float kShortestMusicFade = 0.25f;

const FrameStep kAudioStep(FramePhase::Presentation, "audio", [] { Global<Audio>().Update(); }, 100);

RandomStream& SoundRandom() {
    return NamedRandom("sound");
}

// A share of 0.1 gives a factor between 0.9 and 1.1.
float VariedBy(float share) {
    return 1.0f + SoundRandom().Range(-share, share);
}

int PickAnotherClip(int count, int last) {
    // Steps on from the last clip by less than a full round, so the same clip does not come twice
    // running: of 3 clips with 2 played last, a step of 1 or 2 gives 0 or 1.
    return last < 0 ? SoundRandom().Range(0, count) : (last + SoundRandom().Range(1, count)) % count;
}

void PlaceAround(const Node& listener, const Voice& voice, HeardVoice& heard) {
    const SoundItem& item = voice.Item();
    const Vec3 offset = voice.Position() - listener.Position();
    // Never below 1, which keeps the divisions below defined when the sound is at the listener's
    // own place.
    const float reach = std::max({Length(offset), item.fullVolumeDistance, 1.0f});
    // Full volume within the item's distance, then falling with the inverse of it: at 20 away with
    // a full-volume distance of 5, the gain is multiplied by 0.25, or by 0.625 if `spatial` is
    // 0.5.
    heard.gain *= Lerp(1.0f, std::max(item.fullVolumeDistance, 1.0f) / reach, item.spatial);
    heard.pan += Dot(offset, listener.Right()) / reach * item.spatial;
}

}  // namespace

ENGINE_TYPE(SoundListener, Component) {}

void SoundListener::OnEnable() {
    EnabledSet<SoundListener>::Join(this);
}

void SoundListener::OnDisable() {
    EnabledSet<SoundListener>::Leave(this);
}

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::OpenDevice() {
    // Destroys the old output before the new one is opened; the assignment alone would have both
    // alive for a moment.
    _output.reset();
    _output = SoundOutput::OpenDevice(kVoiceCount);
    return _output != nullptr;
}

void Audio::StartRecording() {
    _output.reset();
    _output = SoundOutput::OpenRecorder(kVoiceCount);
    if (!_output) {
        throw std::runtime_error("the sound library cannot record");
    }
}

SoundSamples Audio::StopRecording() {
    // Moving the output out leaves none behind, so Update sends nothing until a device or a
    // recorder is opened again.
    const std::unique_ptr<SoundOutput> output = std::move(_output);
    return output ? output->TakeRecording() : SoundSamples{};
}

void Audio::AddBank(const std::shared_ptr<SoundBank>& bank) {
    if (bank) {
        _banks.push_back(bank);
        IndexItems();
    }
}

void Audio::RemoveBank(const std::shared_ptr<SoundBank>& bank) {
    const auto found = std::ranges::find(_banks, bank);
    if (found != _banks.end()) {
        _banks.erase(found);
        IndexItems();
    }
}

void Audio::IndexItems() {
    _items.clear();
    for (const std::shared_ptr<SoundBank>& bank : _banks) {
        for (const SoundItem& item : bank->items) {
            // The pointer aims at the item but shares ownership of the whole bank, which is how a
            // voice keeps its bank alive. Later banks overwrite earlier ones, and after a removal
            // the earlier item returns. Rebuilding also forgets which clip was played last.
            _items[item.id] = {std::shared_ptr<const SoundItem>(bank, &item)};
        }
    }
}

Ref<Voice> Audio::Play(std::string_view id, float volume) {
    const auto found = _items.find(id);
    if (found == _items.end() || found->second.item->clips.empty()) {
        return nullptr;
    }
    KnownItem& known = found->second;
    const SoundItem& item = *known.item;
    const std::vector<Ref<Voice>> others = VoicesOf(id);
    if (item.maxInstances > 0 && std::ssize(others) >= item.maxInstances) {
        // VoicesOf lists the oldest first, so that one makes room. This happens before FreeSlot is
        // asked, so the slot can be used again at once if the voice has ended.
        others.front()->Stop(0.0f);
    }

    known.lastClip = PickAnotherClip(static_cast<int>(item.clips.size()), known.lastClip);
    // Constructing in the slot destroys the voice that was there. The rising serial is what later
    // tells the older voice from the newer.
    Voice& voice = FreeSlot().emplace(known.item, item.clips[known.lastClip], ++_lastSerial);
    // Drawn in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated; this way volume takes its random number before pitch.
    const float variedVolume = VariedBy(item.volumeVariation);
    voice.Vary(variedVolume, VariedBy(item.pitchVariation));
    voice.SetVolume(volume);
    return &voice;
}

Ref<Voice> Audio::PlayAt(std::string_view id, Vec3 position, float volume) {
    const Ref<Voice> voice = Play(id, volume);
    if (voice) {
        voice->SetPosition(position);
    }
    return voice;
}

Ref<Voice> Audio::PlayOn(std::string_view id, Node& node, float volume) {
    const Ref<Voice> voice = Play(id, volume);
    if (voice) {
        voice->Follow(&node);
    }
    return voice;
}

std::optional<Voice>& Audio::FreeSlot() {
    const auto slot = std::ranges::min_element(_voices, {}, [this](const std::optional<Voice>& slot) {
        const bool busy = slot && !slot->HasEnded();
        const bool lasting = busy && (slot->Item().loop || &*slot == _music.Get());
        // Tuples compare from the left, and false comes before true: free slots first, then the
        // oldest passing sound, and a loop or the music only when nothing else is left. An empty
        // slot counts as serial 0, so it goes before one whose voice has ended.
        return std::tuple(busy, lasting, slot ? slot->Serial() : 0);
    });
    _slotsEverUsed = std::max(_slotsEverUsed, static_cast<int>(slot - _voices.begin()) + 1);
    return *slot;
}

std::span<std::optional<Voice>> Audio::UsedSlots() const {
    return std::span(_voices).first(_slotsEverUsed);
}

std::vector<Ref<Voice>> Audio::LiveVoices() const {
    std::vector<Voice*> voices;
    for (std::optional<Voice>& slot : UsedSlots()) {
        if (slot && !slot->HasEnded()) {
            voices.push_back(&*slot);
        }
    }
    // Slots are reused, so their order says nothing about age. Play relies on this sorting when it
    // stops the oldest voice.
    std::ranges::sort(voices, {}, &Voice::Serial);
    return {voices.begin(), voices.end()};
}

std::vector<Ref<Voice>> Audio::VoicesOf(std::string_view id) const {
    std::vector<Ref<Voice>> voices = LiveVoices();
    std::erase_if(voices, [id](const Ref<Voice>& voice) { return voice->Id() != id; });
    return voices;
}

std::vector<Ref<Voice>> Audio::VoicesInCategory(std::string_view category) const {
    std::vector<Ref<Voice>> voices = LiveVoices();
    std::erase_if(voices, [category](const Ref<Voice>& voice) { return voice->Category() != category; });
    return voices;
}

bool Audio::Stop(std::string_view id, float fadeSeconds) {
    // Stopping the current song by its id also ends the playlist; otherwise Update would start the
    // next song as soon as this one was gone.
    if (Music() && _music->Id() == id) {
        _playlistIndex.reset();
    }
    // Most stops are for sounds that have ended already: those find nothing and make no list.
    if (!std::ranges::any_of(UsedSlots(), [id](const std::optional<Voice>& slot) {
            return slot && !slot->HasEnded() && slot->Id() == id;
        })) {
        return false;
    }
    for (const Ref<Voice>& voice : VoicesOf(id)) {
        voice->Stop(fadeSeconds);
    }
    return true;
}

void Audio::StopAll(float fadeSeconds) {
    StopMusic(fadeSeconds);
    for (const Ref<Voice>& voice : LiveVoices()) {
        voice->Stop(fadeSeconds);
    }
}

bool Audio::IsPlaying(std::string_view id) const {
    return std::ranges::any_of(UsedSlots(), [id](const std::optional<Voice>& slot) {
        return slot && !slot->HasEnded() && slot->Id() == id && slot->IsPlaying();
    });
}

bool Audio::IsFadingOut(std::string_view id) const {
    return std::ranges::any_of(VoicesOf(id), [](const Ref<Voice>& voice) { return voice->IsFadingOut(); });
}

float Audio::CategoryVolume(std::string_view category) const {
    const auto found = std::ranges::find(_categoryVolumes, category, &CategoryLevel::first);
    return found == _categoryVolumes.end() ? 1.0f : found->second;
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
    const auto found = std::ranges::find(_categoryVolumes, category, &CategoryLevel::first);
    if (found == _categoryVolumes.end()) {
        _categoryVolumes.emplace_back(category, volume);
    } else {
        found->second = volume;
    }
}

Ref<Voice> Audio::PlayMusic(std::string_view id, float volume) {
    // Checked before anything is stopped, so an unknown id leaves the current music and playlist
    // running.
    if (!HasItem(id)) {
        return nullptr;
    }
    StopMusic(_music ? std::max(_music->Item().fadeOut, kShortestMusicFade) : 0.0f);
    _music = Play(id, volume);
    return _music;
}

void Audio::StopMusic(float fadeSeconds) {
    _playlistIndex.reset();
    if (_music) {
        _music->Stop(fadeSeconds);
    }
    // The old song may still be fading out in its slot. It just no longer counts as the music, so
    // FreeSlot gives it no preference on that account.
    _music = nullptr;
}

Ref<Voice> Audio::Music() const {
    // A voice that has ended stays in its slot until the next Update, so the reference alone does
    // not prove that music is playing.
    return _music && !_music->HasEnded() ? _music : nullptr;
}

void Audio::SetPlaylist(std::vector<std::string> ids) {
    _playlist = std::move(ids);
}

Ref<Voice> Audio::PlayPlaylist() {
    // One before the first song, so that a step of 1 lands on index 0.
    _playlistIndex = -1;
    return StepPlaylist(1);
}

Ref<Voice> Audio::StepPlaylist(int step) {
    const int count = static_cast<int>(_playlist.size());
    // Songs that no bank holds are passed over.
    for (int tried = 1; _playlistIndex && tried <= count; ++tried) {
        // Adding `count` brings a negative remainder back into range: from index 0 of 3 songs, a
        // step of -1 gives -1, then 2. An empty list never gets here, so there is no division by
        // zero.
        const int index = ((*_playlistIndex + step * tried) % count + count) % count;
        if (PlayMusic(_playlist[index])) {
            // Has to follow PlayMusic, which clears the index through StopMusic.
            _playlistIndex = index;
            return _music;
        }
    }
    _playlistIndex.reset();
    return nullptr;
}

void Audio::Update() {
    if (_output) {
        // Sent before the voices advance, so a new sound is heard from its start rather than one
        // frame in.
        SendToOutput();
    }
    for (std::optional<Voice>& slot : UsedSlots()) {
        if (slot) {
            slot->Advance(Time::RealDelta());
            if (slot->HasEnded()) {
                slot.reset();
            }
        }
    }
    // Emptying the slot above is what turns `_music` null, so the next song starts in the same
    // Update in which the last one ended.
    if (_playlistIndex && !_music) {
        StepPlaylist(1);
    }
}

void Audio::SendToOutput() {
    const Node* listener = nullptr;
    // With several listeners enabled, the last one visited counts.
    EnabledSet<SoundListener>::ForEach([&listener](const SoundListener& each) { listener = &each.GetNode(); });

    std::vector<HeardVoice> channels(kVoiceCount);
    for (int index = 0; index < kVoiceCount; ++index) {
        const std::optional<Voice>& voice = _voices[index];
        if (!voice || voice->HasEnded()) {
            continue;
        }
        // Each channel has the index of its slot, and the serial tells successive voices in one
        // slot apart. Muting only sets the gain to 0, so clip times run on, and a negative
        // category volume counts as 0.
        channels[index] = {.serial = voice->Serial(),
                           .clip = voice->Clip(),
                           .clipTime = voice->ClipTime(),
                           .gain = _muted ? 0.0f : voice->Gain() * std::max(CategoryVolume(voice->Category()), 0.0f),
                           .speed = voice->Speed(),
                           .pan = voice->Pan(),
                           .loop = voice->Item().loop,
                           .paused = voice->IsPaused()};
        if (listener != nullptr) {
            PlaceAround(*listener, *voice, channels[index]);
        }
    }
    _output->PlayFrame(channels);
}

}  // namespace engine
