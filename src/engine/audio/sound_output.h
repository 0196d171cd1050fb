#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace engine {

/// What one channel of the output is to sound like in this frame. Without a clip it is silent.
struct HeardVoice {
    std::uint64_t serial = 0;
    std::shared_ptr<SoundClip> clip;
    float clipTime = 0.0f;
    float gain = 0.0f;
    float speed = 1.0f;
    float pan = 0.0f;
    bool loop = false;
    bool paused = false;
};

/// Mixes voices with OpenAL, to the speakers or into memory. It only follows the voices and never reports back.
class SoundOutput {
public:
    /// Null when there is no device.
    static std::unique_ptr<SoundOutput> OpenDevice(int channelCount);
    static std::unique_ptr<SoundOutput> OpenRecorder(int channelCount);
    SoundOutput(const SoundOutput&) = delete;
    ~SoundOutput();

    void PlayFrame(std::span<const HeardVoice> voices);
    SoundSamples TakeRecording() { return std::move(_recording); }

private:
    /// A long clip, decoded a little ahead of where it is heard into buffers that the source plays in turn.
    struct Stream {
        explicit Stream(std::string encoded) : sound(std::move(encoded)) {}

        SoundStream sound;
        std::vector<unsigned> buffers;
        bool loop = false;
        bool ended = false;
    };

    struct Channel {
        unsigned source = 0;
        /// Of the voice that the source has been given; 0 for none.
        std::uint64_t serial = 0;
        bool paused = false;
        std::unique_ptr<Stream> stream;
    };

    struct DecodedClip {
        std::shared_ptr<SoundClip> clip;
        unsigned buffer = 0;
        std::int64_t lastHeardInFrame = 0;
    };

    struct Device;

    explicit SoundOutput(bool records);
    static std::unique_ptr<SoundOutput> Open(const int* attributes, int channelCount, bool records);

    void Follow(Channel& channel, const HeardVoice& voice);
    /// Whether the channel could be given the voice's clip: not when its file can no longer be read.
    bool Start(Channel& channel, const HeardVoice& voice);
    /// 0 for a clip that can no longer be read.
    unsigned BufferOf(const std::shared_ptr<SoundClip>& clip);
    /// Null for a clip that can no longer be read.
    static std::unique_ptr<Stream> OpenStream(const SoundClip& clip, const HeardVoice& voice);
    /// Queues the next stretch of the stream into `buffer`; false at the end of a clip that does not go round.
    static bool FillNext(Stream& stream, unsigned buffer);
    static void KeepStreaming(Channel& channel);
    static void StopChannel(Channel& channel);
    void ForgetLongClips();
    void RecordFrame();

    std::unique_ptr<Device> _device;
    bool _records = false;
    std::vector<Channel> _channels;
    std::map<const SoundClip*, DecodedClip> _clips;
    std::int64_t _frame = 0;
    SoundSamples _recording;
};

}  // namespace engine
