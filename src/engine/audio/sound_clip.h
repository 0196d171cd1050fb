#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// Sixteen-bit samples, left and right in turn when there are two channels.
struct SoundSamples {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> values;
};

enum class SoundFormat { Wav, Ogg };

/// The bytes of a sound file. Throws std::runtime_error.
std::string EncodeSound(const SoundSamples& samples, SoundFormat format);

/// A ".wav" or ".ogg" asset, mono or stereo. Only its length is read unless it is really heard.
class SoundClip : public Asset {
public:
    /// Throws std::runtime_error for what is no such file.
    explicit SoundClip(std::string encoded);

    float Seconds() const { return _seconds; }
    /// May be called from any thread.
    SoundSamples Decode() const;

private:
    std::string _encoded;
    float _seconds = 0.0f;
};

}  // namespace engine
