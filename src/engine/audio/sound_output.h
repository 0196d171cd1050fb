#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <span>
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
    struct Channel {
        unsigned source = 0;
        /// Of the voice that the source has been given; 0 for none.
        std::uint64_t serial = 0;
        bool paused = false;
    };

    struct DecodedClip {
        std::shared_ptr<SoundClip> clip;
        std::future<SoundSamples> decoding;
        unsigned buffer = 0;
        std::int64_t lastHeardInFrame = 0;
    };

    struct Device;

    explicit SoundOutput(bool records);
    static std::unique_ptr<SoundOutput> Open(const int* attributes, int channelCount, bool records);

    void Follow(Channel& channel, const HeardVoice& voice);
    /// 0 while a long clip is still being decoded.
    unsigned BufferOf(const std::shared_ptr<SoundClip>& clip);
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
