/*
 * Plays a written tune through FluidSynth into a mono wave. AddNotes turns each part's words into
 * timed events, with KeyOf finding the keys, and PlayTune sorts the events of all parts by beat.
 * It then alternates between rendering up to an event and sending that event to the Band, so the
 * length of the wave serves as the clock.
 */
#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "bake/sounds/sound_recipe.h"
#include "engine/core/text/strings.h"

namespace bake {
namespace {

constexpr int kDrumChannel = 9;
constexpr float kBeatsPerBar = 4.0f;

struct NoteEvent {
    float beat;
    /// 0 ends the note.
    int velocity;
    int channel;
    int key;
};

/// Takes "C", "F#" or "Bb" off the front, and gives its semitones above C.
int TakePitchClass(std::string_view& text) {
    // A letter's place in this string is its number of semitones above C, so the spaces count: D
    // is at 2, F at 5 and B at 11.
    constexpr std::string_view kLetters = "C D EF G A B";
    const size_t letter = text.empty() ? std::string_view::npos : kLetters.find(text.front());
    if (letter == std::string_view::npos) {
        throw std::runtime_error(fmt::format("\"{}\" is no note", text));
    }
    text.remove_prefix(1);
    const int shift = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    // Only what was understood is removed. The callers read the rest, an octave after a note or an
    // "m" after a chord.
    text.remove_prefix(std::abs(shift));
    return static_cast<int>(letter) + shift;
}

// "C4" gives 12 * 5 + 0 = 60, and "Bb3" gives 12 * 4 + 10 = 58. A bare number is the key itself
// for drums; otherwise it counts from 1 up the chord, three to an octave. In octave 3, a 5 over
// "Am" is the third of the next octave: 12 * 5 + 9 + 3 = 72.
int KeyOf(std::string_view note, std::string_view chord, const TunePart& part) {
    const std::optional<int> number = engine::ParseInt(note);
    if (!number) {
        const int pitchClass = TakePitchClass(note);
        return 12 * (engine::ParseInt(note).value() + 1) + pitchClass;
    }
    if (part.program < 0) {
        return *number;
    }
    const int root = TakePitchClass(chord);
    // Only a remainder of exactly "m" makes the chord minor; after any other it is major.
    const int triad[] = {0, chord == "m" ? 3 : 4, 7};
    return 12 * (part.octave + 1 + (*number - 1) / 3) + root + triad[(*number - 1) % 3];
}

void AddNotes(const Tune& tune, const TunePart& part, int channel, std::vector<NoteEvent>& events) {
    const std::vector<std::string> chords = engine::SplitWords(tune.chords);
    const std::vector<std::string> words = engine::SplitWords(part.notes);
    const float end = static_cast<float>(std::min(tune.bars, part.bars[1])) * kBeatsPerBar;
    float length = 1.0f;
    size_t index = 0;
    // The hundredth of a beat here and below absorbs the rounding of summed lengths, which could
    // otherwise add a note after the end or pick the chord of the bar before.
    for (float beat = static_cast<float>(part.bars[0]) * kBeatsPerBar; beat < end - 0.01f; beat += length) {
        const std::vector<std::string> halves = engine::Split(words.at(index++ % words.size()), ':');
        // The lower limit keeps a length of zero from holding the loop in place.
        length = halves.size() > 1 ? std::max(0.05f, engine::ParseFloat(halves[1]).value()) : length;
        if (halves[0] == "-") {
            continue;
        }
        const std::string& chord = chords[static_cast<size_t>((beat + 0.01f) / kBeatsPerBar) % chords.size()];
        // Notes on a whole beat are played at full velocity, and those between, such as at 1.5,
        // softer by 12.
        const int accent = std::fmod(beat + 0.01f, 1.0f) < 0.02f ? 0 : -12;
        for (const std::string& note : engine::Split(halves[0], '+')) {
            const int key = KeyOf(note, chord, part);
            events.push_back({beat, part.velocity + accent, channel, key});
            // Ends a tenth early, so that the same key can be struck again by the next word
            // without this end silencing it.
            events.push_back({beat + length * 0.9f, 0, channel, key});
        }
    }
}

/// A synthesiser with the General MIDI instruments.
class Band {
public:
    explicit Band(const std::string& soundFont)
        : _settings(new_fluid_settings(), &delete_fluid_settings), _synth(nullptr, &delete_fluid_synth) {
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", kSoundRate);
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        {
            // A new synthesiser draws from the C library's random numbers.
            const std::scoped_lock drawing(LibraryRandomLock());
            _synth.reset(new_fluid_synth(_settings.get()));
        }
        if (fluid_synth_sfload(_synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
            throw std::runtime_error(soundFont + " cannot be loaded");
        }
    }

    fluid_synth_t* Synth() const { return _synth.get(); }

    // Takes a total length, not an amount to add. Events that share a sample ask for nothing new,
    // and the early return also keeps the subtraction from wrapping round.
    void RenderUpTo(size_t samples, Wave& wave) const {
        const size_t start = wave.size();
        if (samples <= start) {
            return;
        }
        Wave right(samples - start);
        wave.resize(samples);
        // The left channel goes straight into the wave and the right is then added to it, which
        // makes the sound mono.
        fluid_synth_write_float(Synth(), static_cast<int>(right.size()), &wave[start], 0, 1, right.data(), 0, 1);
        for (size_t i = 0; i < right.size(); ++i) {
            wave[start + i] += right[i];
        }
    }

private:
    // Declared before the synthesiser so that it is destroyed after it, as the synthesiser uses
    // the settings.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth;
};

}  // namespace

Wave PlayTune(const Tune& tune, bool loops, const std::string& soundFont) {
    static std::mutex mutex;
    // Tunes are played one at a time. This lock is taken before LibraryRandomLock, which Band
    // takes for a moment, and that order must hold everywhere.
    const std::scoped_lock lock(mutex);
    const Band band(soundFont);
    std::vector<NoteEvent> events;
    int nextChannel = 0;
    for (const TunePart& part : tune.parts) {
        const int channel = part.program < 0 ? kDrumChannel : nextChannel++;
        // Steps over the drums' channel, so the melodic parts get 0 to 8 and then 10 onwards.
        nextChannel += nextChannel == kDrumChannel ? 1 : 0;
        if (part.program >= 0) {
            fluid_synth_program_change(band.Synth(), channel, part.program);
        }
        AddNotes(tune, part, channel, events);
    }
    std::ranges::stable_sort(events, {}, &NoteEvent::beat);

    // At a tempo of 120, beat 1 falls on sample 16000.
    const auto sampleAt = [&tune](float beat) { return static_cast<size_t>(beat * 60.0f / tune.tempo * kSoundRate); };
    Wave wave;
    for (const NoteEvent& event : events) {
        band.RenderUpTo(sampleAt(event.beat), wave);
        fluid_synth_noteon(band.Synth(), event.channel, event.key, event.velocity);
    }
    const size_t length = sampleAt(static_cast<float>(tune.bars) * kBeatsPerBar);
    // Another second and a half lets the last notes die away.
    band.RenderUpTo(length + kSoundRate * 3 / 2, wave);
    if (loops) {
        // The last notes ring on over the first.
        for (size_t i = length; i < wave.size(); ++i) {
            wave[i % length] += wave[i];
        }
        wave.resize(length);
    }
    return wave;
}

}  // namespace bake
