#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class AssetFile;

/// Sixteen-bit samples, left and right in turn when there are two channels.
struct SoundSamples {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> values;
};

enum class SoundFormat { Wav, Ogg };

/// The bytes of a sound file, the same for the same samples. Throws std::runtime_error.
std::string EncodeSound(const SoundSamples& samples, SoundFormat format);

/// Decodes a sound a stretch at a time, as `SoundClip::Decode` would decode it whole.
class SoundStream {
public:
    /// Throws std::runtime_error for what is no sound.
    explicit SoundStream(std::string encoded);
    SoundStream(const SoundStream&) = delete;
    ~SoundStream();

    int SampleRate() const;
    int Channels() const;
    std::int64_t Frames() const;
    /// Moves to a frame, counted from the first; one past the last is the end.
    void Seek(std::int64_t frame);
    /// Fills `samples` with the frames that follow, as many as fit; fewer only at the end. Returns the frames read.
    std::int64_t Read(std::span<std::int16_t> samples);

private:
    struct Decoder;

    std::string _encoded;
    std::unique_ptr<Decoder> _decoder;
};

/// A ".wav" or ".ogg" asset, mono or stereo. Only its length is read unless it is really heard, and a sound from a
/// file keeps only where its file is: most are never heard, and one that is heard is decoded once for the output.
class SoundClip : public Asset {
public:
    /// Throws std::runtime_error for what is no such file.
    explicit SoundClip(std::string encoded);
    /// Reads the file now to know its length, and again whenever the sound is decoded.
    explicit SoundClip(AssetFile file);
    ~SoundClip() override;

    float Seconds() const { return _seconds; }
    /// The bytes of the sound file. Reading a file throws a ContentError, and is not for another thread.
    std::string Encoded() const;
    /// May be called from any thread.
    static SoundSamples Decode(std::string_view encoded);
    SoundSamples Decode() const { return Decode(Encoded()); }

private:
    /// Of a sound made from bytes rather than from a file.
    std::string _encoded;
    /// Null for a sound made from bytes.
    std::unique_ptr<AssetFile> _file;
    float _seconds = 0.0f;
};

}  // namespace engine
