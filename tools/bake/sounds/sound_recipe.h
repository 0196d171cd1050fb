#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/sound_bank.h"
#include "engine/core/data/enum.h"
#include "engine/core/math.h"

namespace bake {

inline constexpr int kSoundRate = 32000;

/// Mono, at kSoundRate.
using Wave = std::vector<float>;

ENGINE_ENUM(SoundSource, Tone, Noise, Chatter, Shouts, Claps, Whistles);

/// One ingredient of a synthesised sound.
struct SoundLayer {
    ENGINE_DESCRIBED(SoundLayer);

    SoundSource source = SoundSource::Tone;
    float at = 0.0f;
    float attack = 0.001f;
    float hold = 0.0f;
    /// How long it then takes to die away.
    float decay = 0.1f;
    float gain = 1.0f;
    /// Hertz at its start and end: a tone's or a voice's pitch, or the middle of a noise's band.
    engine::Vec2 pitch{440.0f};
    /// How narrow a noise's band is.
    float q = 1.0f;
    /// The two lowest resonances of a shout's vowel.
    engine::Vec2 vowel{750.0f, 1200.0f};
    /// People in a crowd's layer.
    int people = 60;
    int repeats = 1;
    float every = 0.1f;
};

/// One instrument of a tune. `notes` is a row of words such as "C4", "E4+G4:2" or "-:0.5": notes or a rest, and a
/// length in beats that holds until another is given. Numbers stand for notes of the bar's chord, from its root up.
/// The row repeats until the tune ends.
struct TunePart {
    ENGINE_DESCRIBED(TunePart);

    /// A General MIDI program, or -1 for the drums.
    int program = 0;
    int velocity = 90;
    int octave = 3;
    /// It plays from the first of these bars up to the second.
    std::array<int, 2> bars{0, 1000};
    std::string notes;
};

struct Tune {
    ENGINE_DESCRIBED(Tune);

    float tempo = 120.0f;
    int bars = 1;
    /// One to each bar of four beats, such as "C Am F G", repeated as needed.
    std::string chords = "C";
    std::vector<TunePart> parts;
};

/// A sound of the game and how to make its variations: from layers, from lines to speak, or from tunes.
struct SoundRecipe : engine::SoundItem {
    ENGINE_DESCRIBED(SoundRecipe);

    std::vector<SoundLayer> layers;
    int variations = 1;
    std::vector<std::string> lines;
    /// The speaker's pitch in hertz, and how much slower than usual he speaks.
    engine::Vec2 speaker{110.0f, 1.0f};
    std::vector<Tune> tunes;
    /// How much of the ballpark is heard in it, from 0 to 1.
    float echo = 0.0f;
};

/// Held around every call into a library that draws from the C library's one random sequence. The speech seeds that
/// sequence for each line, so that a line draws the same numbers from it however the bake's jobs fall together.
std::mutex& LibraryRandomLock();

Wave Synthesise(const std::vector<SoundLayer>& layers, uint32_t seed);
Wave Speak(const std::string& line, engine::Vec2 speaker);
Wave PlayTune(const Tune& tune, bool loops, const std::string& soundFont);
/// Adds the slap of the far stands and a wash of reverberation, which make the sound longer.
void AddBallpark(Wave& wave, float amount);
/// Fades the end into the start, so that there is no seam.
void CloseLoop(Wave& wave);

}  // namespace bake
