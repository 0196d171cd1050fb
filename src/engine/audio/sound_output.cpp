#include "engine/audio/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <string>

#include "engine/core/data/value_type.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time/clocks.h"

namespace engine {
namespace {

constexpr int kRecordingRate = 48000;
constexpr int kRecordingChannels = 2;
/// A longer clip is decoded in the background, so as not to hold up the frame, and is not kept for ever.
constexpr float kLongClipSeconds = 5.0f;
constexpr int kLongClipKeptFrames = 60 * 30;
constexpr float kLoudestGain = 4.0f;
/// Where the two speakers stand, to either side of straight ahead.
constexpr float kSpeakerRadians = 30.0f * kDegToRad;

void SetPan(ALuint source, float pan) {
    const float angle = Clamp(pan, -1.0f, 1.0f) * kSpeakerRadians;
    alSource3f(source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
    // A stereo clip has no position; its far channel is drawn over to the near one. These angles run anticlockwise.
    const ALfloat angles[] = {kSpeakerRadians - 2.0f * std::max(angle, 0.0f),
                              -kSpeakerRadians - 2.0f * std::min(angle, 0.0f)};
    alSourcefv(source, AL_STEREO_ANGLES, angles);
}

}  // namespace

struct SoundOutput::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<SoundOutput> SoundOutput::OpenDevice(int channelCount) {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Open(attributes, channelCount, false);
}

std::unique_ptr<SoundOutput> SoundOutput::OpenRecorder(int channelCount) {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,           ALC_FREQUENCY,   kRecordingRate,
                                 ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    return Open(attributes, channelCount, true);
}

SoundOutput::SoundOutput(bool records) : _device(std::make_unique<Device>()), _records(records) {}

std::unique_ptr<SoundOutput> SoundOutput::Open(const int* attributes, int channelCount, bool records) {
    std::unique_ptr<SoundOutput> output(new SoundOutput(records));
    Device& device = *output->_device;
    device.handle = records ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    device.context = device.handle != nullptr ? alcCreateContext(device.handle, attributes) : nullptr;
    if (device.context == nullptr) {
        return nullptr;
    }
    alcMakeContextCurrent(device.context);
    alDistanceModel(AL_NONE);
    output->_channels.resize(channelCount);
    for (Channel& channel : output->_channels) {
        alGenSources(1, &channel.source);
        alSourcef(channel.source, AL_MAX_GAIN, kLoudestGain);
    }
    output->_recording = {kRecordingRate, kRecordingChannels, {}};
    return output;
}

SoundOutput::~SoundOutput() {
    if (_device->context != nullptr) {
        alcMakeContextCurrent(_device->context);
        for (const Channel& channel : _channels) {
            alDeleteSources(1, &channel.source);
        }
        for (const auto& [clip, decoded] : _clips) {
            alDeleteBuffers(1, &decoded.buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_device->context);
    }
    if (_device->handle != nullptr) {
        alcCloseDevice(_device->handle);
    }
}

void SoundOutput::PlayFrame(std::span<const HeardVoice> voices) {
    ++_frame;
    alcMakeContextCurrent(_device->context);
    for (std::size_t index = 0; index < _channels.size() && index < voices.size(); ++index) {
        Follow(_channels[index], voices[index]);
    }
    ForgetLongClips();
    if (_records) {
        RecordFrame();
    }
}

void SoundOutput::Follow(Channel& channel, const HeardVoice& voice) {
    if (channel.serial != 0 && channel.serial != voice.serial) {
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, AL_NONE);
        channel.serial = 0;
    }
    const ALuint buffer = voice.clip ? BufferOf(voice.clip) : 0;
    if (buffer == 0) {
        return;
    }
    alSourcef(channel.source, AL_GAIN, voice.gain);
    alSourcef(channel.source, AL_PITCH, voice.speed);
    SetPan(channel.source, voice.pan);

    if (channel.serial == 0) {
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(channel.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
        alSourcef(channel.source, AL_SEC_OFFSET, voice.clipTime);
        channel.serial = voice.serial;
        channel.paused = true;
    }
    if (channel.paused != voice.paused) {
        channel.paused = voice.paused;
        if (voice.paused) {
            alSourcePause(channel.source);
        } else {
            alSourcePlay(channel.source);
        }
    }
}

unsigned SoundOutput::BufferOf(const std::shared_ptr<SoundClip>& clip) {
    DecodedClip& decoded = _clips[clip.get()];
    decoded.lastHeardInFrame = _frame;
    if (!decoded.clip) {
        const bool inBackground = !_records && clip->Seconds() > kLongClipSeconds;
        decoded.clip = clip;
        // The file is read here, since another thread may not read it. A sound whose file can no longer be read is
        // not heard, and said so once: the other voices and the rest of the frame play on.
        std::string encoded;
        try {
            encoded = clip->Encoded();
        } catch (const ContentError& error) {
            LogError("A sound cannot be heard: {}", error.what());
            return 0;
        }
        decoded.decoding = std::async(inBackground ? std::launch::async : std::launch::deferred,
                                      [encoded = std::move(encoded)] { return SoundClip::Decode(encoded); });
    }
    if (decoded.decoding.valid() && decoded.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        const SoundSamples samples = decoded.decoding.get();
        alGenBuffers(1, &decoded.buffer);
        alBufferData(decoded.buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.values.data(), static_cast<ALsizei>(std::span(samples.values).size_bytes()),
                     samples.sampleRate);
    }
    return decoded.buffer;
}

void SoundOutput::ForgetLongClips() {
    std::erase_if(_clips, [this](const auto& entry) {
        const DecodedClip& decoded = entry.second;
        const bool forgotten =
            decoded.clip->Seconds() > kLongClipSeconds && decoded.lastHeardInFrame + kLongClipKeptFrames < _frame;
        if (forgotten) {
            alDeleteBuffers(1, &decoded.buffer);
        }
        return forgotten;
    });
}

void SoundOutput::RecordFrame() {
    const int frames = RoundToInt(kRecordingRate * kFrameSeconds);
    const std::size_t end = _recording.values.size();
    _recording.values.resize(end + static_cast<std::size_t>(frames) * kRecordingChannels);
    alcRenderSamplesSOFT(_device->handle, &_recording.values[end], frames);
}

}  // namespace engine
