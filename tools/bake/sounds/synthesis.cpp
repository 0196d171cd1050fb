/*
 * Builds sounds from oscillators and filtered noise, and finishes waves from any source with an
 * echo or a seamless loop. Synthesise makes a LayerMaker for each repeat of each layer, and mixes
 * the normalised waves at their times. All of them draw from one seeded random stream, so the
 * order of the draws is part of the result: adding or moving one changes what follows it. Where
 * both AddBallpark and CloseLoop are wanted, the echo has to come first, as it lengthens the wave.
 */
#include <algorithm>

#include "bake/sounds/sound_recipe.h"
#include "engine/core/random.h"

namespace bake {
namespace {

constexpr float kTwoPi = 2 * engine::kPi;

size_t SampleCount(float seconds) {
    return static_cast<size_t>(seconds * kSoundRate);
}

/// Passes a band around one frequency, at full strength in its middle.
class Resonator {
public:
    // A second-order band-pass filter whose two states carry the past from sample to sample. Calls
    // must therefore follow the order of the samples, and each separate sound needs a Resonator of
    // its own.
    Resonator(float hertz, float q) { Tune(hertz, q); }

    // Leaves the states alone, so the band can be moved in the middle of a sound without a click.
    // The frequency is held to 0.45 of the sample rate, 14400 Hz, to stay below the half at which
    // the filter breaks down. For 8000 Hz and a q of 1 the angle is a quarter turn and the width
    // 0.5, which gives a gain of 1/3 and feedbacks of 0 and -1/3. `q` must be above zero.
    void Tune(float hertz, float q) {
        const float angle = kTwoPi * std::min(hertz / kSoundRate, 0.45f);
        const float width = std::sin(angle) / (2 * q);
        _gain = width / (1 + width);
        _feedback1 = 2 * std::cos(angle) / (1 + width);
        _feedback2 = (width - 1) / (1 + width);
    }

    float operator()(float input) {
        const float output = _gain * input + _state1;
        _state1 = _feedback1 * output + _state2;
        _state2 = _feedback2 * output - _gain * input;
        return output;
    }

private:
    float _gain = 0;
    float _feedback1 = 0;
    float _feedback2 = 0;
    float _state1 = 0;
    float _state2 = 0;
};

// Makes one repeat of a layer. It keeps references to the layer and the stream, which must outlive
// it, and Make gives its wave away, so it serves for one call.
class LayerMaker {
public:
    LayerMaker(const SoundLayer& layer, engine::RandomStream& random)
        : _layer(layer), _random(random), _wave(SampleCount(layer.attack + layer.hold + layer.decay)) {}

    /// With its loudest part near 1.
    Wave Make() {
        switch (_layer.source) {
            case SoundSource::Tone:
                AddTone();
                break;
            case SoundSource::Noise:
                AddNoise();
                break;
            default:
                // The people are added on top of each other without regard to the level, which is
                // put right below.
                for (int person = 0; person < _layer.people; ++person) {
                    AddPerson();
                }
        }
        // Measured after the envelope, so that a layer's gain sets the level that is really heard.
        // The tiny starting value keeps a silent layer from dividing by zero.
        float peak = 1e-6f;
        for (size_t i = 0; i < _wave.size(); ++i) {
            _wave[i] *= Envelope(static_cast<float>(i) / kSoundRate);
            peak = std::max(peak, std::abs(_wave[i]));
        }
        for (float& sample : _wave) {
            sample /= peak;
        }
        return std::move(_wave);
    }

private:
    // The cube makes the sound drop quickly and then linger: halfway through the decay it is down
    // to 0.5 * 0.5 * 0.5, an eighth.
    float Envelope(float time) const {
        const float left = 1.0f - engine::InverseLerp(0.0f, _layer.decay, time - _layer.attack - _layer.hold);
        return engine::SmoothStep(0.0f, 1.0f, time / _layer.attack) * left * left * left;
    }

    // The glide spans the whole layer, decay included. From 440 to 880 Hz, the middle sample has
    // 660. Shouts and chatter use the same glide, so a crowd's pitch moves as one and does not
    // start anew with each syllable.
    float PitchAt(size_t sample) const {
        return engine::Lerp(_layer.pitch.x, _layer.pitch.y,
                            static_cast<float>(sample) / static_cast<float>(_wave.size()));
    }

    float White() { return _random.Range(-1.0f, 1.0f); }

    void AddTone() {
        float phase = 0;
        for (size_t i = 0; i < _wave.size(); ++i) {
            // The phase is counted in turns and summed step by step, which keeps the wave unbroken
            // while the pitch glides.
            phase = std::fmod(phase + PitchAt(i) / kSoundRate, 1.0f);
            _wave[i] = std::sin(kTwoPi * phase);
        }
    }

    void AddNoise() {
        Resonator band(_layer.pitch.x, _layer.q);
        for (size_t i = 0; i < _wave.size(); ++i) {
            band.Tune(PitchAt(i), _layer.q);
            _wave[i] = band(White());
        }
    }

    /// One of a crowd, doing the same thing again and again with pauses of his own.
    void AddPerson() {
        const float voice = _random.Chance(0.35f) ? _random.Range(1.4f, 1.9f) : _random.Range(0.75f, 1.2f);
        // The cube puts most people far away: a draw of 0.5 gives 0.25 + 0.75 * 0.125, about 0.34.
        const float nearness = 0.25f + 0.75f * std::pow(_random.Value(), 3.0f);
        const float pace = _random.Range(0.16f, 0.3f);
        // Each pass moves on by at least 0.12 seconds, the shortest syllable of chatter and its
        // pause, so the loop ends. A start beyond the wave adds nothing.
        for (size_t start = SampleCount(_random.Range(0.0f, 0.3f)); start < _wave.size();) {
            float seconds = pace * _random.Range(0.9f, 1.1f);
            float pause = 0;
            if (_layer.source == SoundSource::Claps) {
                AddClap(start, 900.0f * voice + 500.0f, nearness);
            } else if (_layer.source == SoundSource::Whistles) {
                seconds = _random.Range(0.3f, 0.9f);
                pause = _random.Range(0.3f, 1.5f);
                AddWhistle(start, seconds, nearness);
            } else if (_layer.source == SoundSource::Shouts) {
                seconds = _random.Range(0.8f, 2.4f);
                pause = _random.Range(0.05f, 0.3f);
                AddSyllable(start, seconds, voice, _layer.vowel * _random.Range(0.85f, 1.2f), nearness);
            } else {
                seconds = _random.Range(0.1f, 0.3f);
                pause = _random.Chance(0.2f) ? _random.Range(0.3f, 1.2f) : 0.02f;
                AddSyllable(start, seconds, voice, {_random.Range(320.0f, 800.0f), _random.Range(900.0f, 2100.0f)},
                            nearness);
            }
            start += SampleCount(seconds + pause);
        }
    }

    /// Calls `sample` with the share done, for as much of the stretch as fits.
    template <class Sample>
    void Fill(size_t start, float seconds, const Sample& sample) {
        // The share runs from 0 up to, but not including, 1. It is measured against the full
        // length even if the layer ends sooner, so a late sound is cut off and not squeezed.
        const size_t count = SampleCount(seconds);
        for (size_t i = 0; i < count && start + i < _wave.size(); ++i) {
            _wave[start + i] += sample(static_cast<float>(i) / static_cast<float>(count), start + i);
        }
    }

    void AddClap(size_t start, float hertz, float gain) {
        Resonator palms(hertz * _random.Range(0.9f, 1.1f), 1.6f);
        // The noise fades before it enters the filter, so the filter still rings a little after
        // the burst, as hands do.
        Fill(start, 0.035f, [&](float t, size_t) { return gain * palms(White() * std::exp(-7.0f * t)); });
    }

    void AddWhistle(size_t start, float seconds, float gain) {
        const float hertz = _random.Range(1900.0f, 2900.0f);
        float phase = 0;
        Fill(start, seconds, [&](float t, size_t) {
            const float arch = std::sin(engine::kPi * t);
            // The pitch slides up from 0.8 of its height and gets there when the arch passes a
            // third, about a tenth of the way in. It sinks again in the last tenth.
            phase = std::fmod(phase + hertz * (0.8f + 0.2f * std::min(1.0f, 3 * arch)) / kSoundRate, 1.0f);
            return gain * arch * std::sin(kTwoPi * phase);
        });
    }

    // A sawtooth with some breath in it stands for the vocal cords, and three resonators side by
    // side for the mouth. The lower two shape the vowel, and the third adds brightness.
    void AddSyllable(size_t start, float seconds, float voice, engine::Vec2 vowel, float gain) {
        constexpr float kBreath = 0.5f;
        Resonator first(vowel.x, 5.0f);
        Resonator second(vowel.y, 7.0f);
        Resonator third(_random.Range(2400.0f, 3100.0f), 6.0f);
        const float inflection = _random.Range(-0.12f, 0.12f);
        float phase = 0;
        float waver = 0;
        Fill(start, seconds, [&](float t, size_t sample) {
            const float arch = 4 * t * (1 - t);
            const float noise = White();
            // A slow random drift that keeps leaking back towards zero, so the pitch trembles
            // without wandering off.
            waver = 0.999f * waver + 0.002f * noise;
            phase += PitchAt(sample) * voice * (0.9f + 0.12f * arch + inflection * t + waver) / kSoundRate;
            // One subtraction is enough, since a step is far less than a whole turn at the pitch
            // of a voice.
            phase -= phase >= 1.0f ? 1.0f : 0.0f;
            const float buzz = 2 * phase - 1 + kBreath * noise;
            return gain * std::min(1.0f, 2 * arch) * (first(buzz) + 0.7f * second(buzz) + 0.25f * third(buzz));
        });
    }

    const SoundLayer& _layer;
    engine::RandomStream& _random;
    Wave _wave;
};

}  // namespace

Wave Synthesise(const std::vector<SoundLayer>& layers, uint32_t seed) {
    engine::RandomStream random(seed);
    Wave mix;
    for (const SoundLayer& layer : layers) {
        for (int repeat = 0; repeat < layer.repeats; ++repeat) {
            const Wave wave = LayerMaker(layer, random).Make();
            const size_t start = SampleCount(layer.at + layer.every * static_cast<float>(repeat));
            // Only ever lengthens the mix, and fills with silence, so layers may overlap, leave
            // gaps or come in any order of time.
            mix.resize(std::max(mix.size(), start + wave.size()));
            for (size_t i = 0; i < wave.size(); ++i) {
                mix[start + i] += layer.gain * wave[i];
            }
        }
    }
    return mix;
}

void AddBallpark(Wave& wave, float amount) {
    constexpr float kTailSeconds = 1.3f;
    constexpr std::pair<float, float> kSlaps[] = {{0.17f, 0.4f}, {0.36f, 0.18f}};
    constexpr float kCombSeconds[] = {0.0431f, 0.0533f, 0.0617f, 0.0719f, 0.0797f, 0.0893f};
    wave.resize(wave.size() + SampleCount(kTailSeconds));
    // Copied after the lengthening, so that it can be read to the end of the tail. The echoes read
    // from this copy, or each would also repeat those added before it.
    const Wave dry = wave;
    for (const auto& [seconds, gain] : kSlaps) {
        float dull = 0;
        for (size_t i = SampleCount(seconds); i < wave.size(); ++i) {
            // Moves only 0.3 of the way to each new sample, which dulls the echo as distance does.
            dull += 0.3f * (dry[i - SampleCount(seconds)] - dull);
            wave[i] += amount * gain * dull;
        }
    }
    for (const float seconds : kCombSeconds) {
        Wave line(SampleCount(seconds));
        // Chosen so that each line fades to 0.002 over the tail, whatever its length. The
        // shortest, passed through most often, keeps about 0.81 each time, and the longest about
        // 0.65.
        const float feedback = std::pow(0.002f, seconds / kTailSeconds);
        float dull = 0;
        for (size_t i = 0; i < wave.size(); ++i) {
            // The line is a ring: before it is overwritten, this place holds what was stored one
            // line's length ago, or silence at first.
            float& stored = line[i % line.size()];
            dull += 0.45f * (stored - dull);
            stored = dry[i] + feedback * dull;
            wave[i] += amount * 0.2f * dull;
        }
    }
}

void CloseLoop(Wave& wave) {
    // Long enough to cover a layer's own rise and fall, and its echo.
    const size_t overlap = std::min(SampleCount(2.5f), wave.size() / 3);
    // Ten seconds are 320000 samples: the overlap is 80000 and the margin 48000. Cutting 16000
    // from the front and 48000 from the end leaves 256000, of which 32000 are faded, so the loop
    // lasts 224000 samples, or seven seconds.
    const size_t margin = overlap * 3 / 5;
    wave =
        Wave(wave.begin() + static_cast<std::ptrdiff_t>(margin / 3), wave.end() - static_cast<std::ptrdiff_t>(margin));
    const size_t fade = overlap - margin;
    const size_t length = wave.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        const float angle = engine::kPi / 2 * static_cast<float>(i) / static_cast<float>(fade);
        // The first sample is wholly the one that used to follow the loop's last, which hides the
        // seam. Sine and cosine keep the power even between two unrelated sounds, where a straight
        // fade would dip.
        wave[i] = wave[i] * std::sin(angle) + wave[length + i] * std::cos(angle);
    }
    wave.resize(length);
}

}  // namespace bake
