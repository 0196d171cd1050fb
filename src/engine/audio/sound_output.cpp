/*
 * Plays voices through OpenAL, either on the speakers or into a recording in memory made with a
 * loopback device. PlayFrame pairs voices with channels by index, and Follow stops a channel whose
 * serial has changed, starts the new voice and passes on its gain, speed, pan and pause. Start
 * either queues streamed buffers, which KeepStreaming refills, or attaches a whole decoded clip
 * from _clips. AL calls act on the current context, so PlayFrame and the destructor make this
 * output's context current first. When recording, RecordFrame comes last, so that it renders the
 * frame's changes.
 */
#include "engine/audio/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <span>
#include <string>

#include "engine/core/data/value_type.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time/clocks.h"

namespace engine {
namespace {

constexpr int kRecordingRate = 48000;
constexpr int kRecordingChannels = 2;
/// A longer clip heard from the speakers is not decoded whole: it is decoded a little ahead of where it is heard. A
/// recording, which must sound alike in every run, decodes it whole and lets it go once it is not heard for a while.
constexpr float kLongClipSeconds = 5.0f;
constexpr int kLongClipKeptFrames = 60 * 30;
/// A streamed clip is held in this many buffers of this length, which outlast the slowest of frames.
constexpr int kStreamBuffers = 4;
// Four of these hold 2 seconds of sound at normal speed, but only 1 second at double speed.
constexpr float kStreamBufferSeconds = 0.5f;
constexpr float kLoudestGain = 4.0f;
/// Where the two speakers stand, to either side of straight ahead.
constexpr float kSpeakerRadians = 30.0f * kDegToRad;

// A pan of 0.5 gives an angle of 15 degrees to the right. A mono source is placed there at a
// distance of 1, while the stereo angles become 0 and -30: the left channel moves to the middle
// and the right one stays at its speaker. At a pan of 1 both channels are at -30.
void SetPan(ALuint source, float pan) {
    const float angle = Clamp(pan, -1.0f, 1.0f) * kSpeakerRadians;
    alSource3f(source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
    // A stereo clip has no position; its far channel is drawn over to the near one. These angles run anticlockwise.
    const ALfloat angles[] = {kSpeakerRadians - 2.0f * std::max(angle, 0.0f),
                              -kSpeakerRadians - 2.0f * std::min(angle, 0.0f)};
    alSourcefv(source, AL_STEREO_ANGLES, angles);
}

}  // namespace

// Either pointer stays null when opening fails, so the destructor tests each.
struct SoundOutput::Device {
    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<SoundOutput> SoundOutput::OpenDevice(int channelCount) {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Open(attributes, channelCount, false);
}

std::unique_ptr<SoundOutput> SoundOutput::OpenRecorder(int channelCount) {
    // A loopback device has to be told its format. It must agree with what RecordFrame stores:
    // 16-bit stereo at kRecordingRate.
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
    // Returning here destroys the half-made output, whose destructor still closes the device if
    // that was opened.
    if (device.context == nullptr) {
        return nullptr;
    }
    alcMakeContextCurrent(device.context);
    // Positions serve only to pan, so distance must not change the gain.
    alDistanceModel(AL_NONE);
    output->_channels.resize(channelCount);
    for (Channel& channel : output->_channels) {
        alGenSources(1, &channel.source);
        // OpenAL caps a source's gain at 1 unless told otherwise, which would hold back louder
        // voices.
        alSourcef(channel.source, AL_MAX_GAIN, kLoudestGain);
    }
    output->_recording = {kRecordingRate, kRecordingChannels, {}};
    return output;
}

SoundOutput::~SoundOutput() {
    if (_device->context != nullptr) {
        alcMakeContextCurrent(_device->context);
        // The sources let go of their buffers first, since OpenAL refuses to delete a buffer in
        // use. The context is destroyed after them, and the device is closed last, once it has no
        // context.
        for (Channel& channel : _channels) {
            StopChannel(channel);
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

// The voice at index 3 drives channel 3, so a voice must keep its index for as long as it sounds.
// Voices beyond the last channel are not heard, and channels beyond the last voice are left as
// they are.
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
    // A serial of 0 marks a free channel. StopChannel sets it and a failed Start leaves it so,
    // which means that the voice is tried again in the next frame.
    if (channel.serial != 0 && channel.serial != voice.serial) {
        StopChannel(channel);
    }
    if (!voice.clip || (channel.serial == 0 && !Start(channel, voice))) {
        return;
    }
    alSourcef(channel.source, AL_GAIN, voice.gain);
    alSourcef(channel.source, AL_PITCH, voice.speed);
    SetPan(channel.source, voice.pan);
    if (channel.stream) {
        KeepStreaming(channel);
    }
    // Acts only on a change, because alSourcePlay on a source that is already playing would start
    // it over.
    if (channel.paused != voice.paused) {
        channel.paused = voice.paused;
        if (voice.paused) {
            alSourcePause(channel.source);
        } else {
            alSourcePlay(channel.source);
        }
    }
}

bool SoundOutput::Start(Channel& channel, const HeardVoice& voice) {
    if (!_records && voice.clip->Seconds() > kLongClipSeconds) {
        channel.stream = OpenStream(*voice.clip, voice);
        if (!channel.stream) {
            return false;
        }
        // FillNext does the looping. If the source looped over its queue, its buffers would never
        // count as processed and KeepStreaming could not refill them.
        alSourcei(channel.source, AL_LOOPING, AL_FALSE);
        for (const ALuint buffer : channel.stream->buffers) {
            if (FillNext(*channel.stream, buffer)) {
                alSourceQueueBuffers(channel.source, 1, &buffer);
            }
        }
    } else {
        const ALuint buffer = BufferOf(voice.clip);
        if (buffer == 0) {
            return false;
        }
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(channel.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
        alSourcef(channel.source, AL_SEC_OFFSET, voice.clipTime);
    }
    channel.serial = voice.serial;
    // Nothing plays yet: marking the channel paused makes Follow see a change and start the
    // source, by then with its gain, speed and pan set.
    channel.paused = true;
    return true;
}

std::unique_ptr<SoundOutput::Stream> SoundOutput::OpenStream(const SoundClip& clip, const HeardVoice& voice) {
    // As for a clip decoded whole, one whose file can no longer be read is not heard, and said so once.
    std::unique_ptr<Stream> stream;
    try {
        stream = std::make_unique<Stream>(clip.Encoded());
    } catch (const ContentError& error) {
        LogError("A sound cannot be heard: {}", error.what());
        return nullptr;
    }
    const std::int64_t frames = stream->sound.Frames();
    auto start = static_cast<std::int64_t>(voice.clipTime * static_cast<float>(stream->sound.SampleRate()));
    // At 48000 Hz a clipTime of 12.5 is frame 600000. In a clip of 480000 frames, a looping voice
    // starts at frame 120000, and one that does not loop starts at the end. The test for frames
    // keeps the remainder from dividing by zero.
    start = voice.loop && frames > 0 ? start % frames : std::min(start, frames);
    stream->sound.Seek(std::max<std::int64_t>(start, 0));
    stream->loop = voice.loop;
    stream->buffers.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, stream->buffers.data());
    return stream;
}

// Fills one buffer with up to half a second and returns false when nothing is left to queue. In a
// looping stereo clip at 48000 Hz with 10000 frames left, the first read gives 20000 values, and
// after the seek to the start another 28000 complete the 48000. Without a loop, the last buffer is
// simply shorter.
bool SoundOutput::FillNext(Stream& stream, unsigned buffer) {
    if (stream.ended) {
        return false;
    }
    const int channels = stream.sound.Channels();
    const auto frames = static_cast<std::size_t>(kStreamBufferSeconds * static_cast<float>(stream.sound.SampleRate()));
    std::vector<std::int16_t> samples(frames * channels);
    std::size_t filled = 0;
    // Whether the stream has just gone round to its start, where a clip always has frames to read.
    bool wentRound = false;
    while (filled < samples.size()) {
        const auto read = static_cast<std::size_t>(stream.sound.Read(std::span(samples).subspan(filled))) * channels;
        filled += read;
        // Reading nothing straight after going round ends the stream, as the loop would otherwise
        // never finish.
        wentRound = wentRound && read == 0;
        if (filled == samples.size()) {
            break;
        }
        if (!stream.loop || wentRound) {
            stream.ended = true;
            break;
        }
        stream.sound.Seek(0);
        wentRound = true;
    }
    if (filled == 0) {
        return false;
    }
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(filled * sizeof(std::int16_t)), stream.sound.SampleRate());
    return true;
}

void SoundOutput::KeepStreaming(Channel& channel) {
    ALint played = 0;
    alGetSourcei(channel.source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(channel.source, 1, &buffer);
        // A buffer that gets no more sound stays out of the queue, but still belongs to the
        // stream, and StopChannel deletes it.
        if (FillNext(*channel.stream, buffer)) {
            alSourceQueueBuffers(channel.source, 1, &buffer);
        }
    }
    // A frame slower than all the buffers lets the source run dry and stop: it takes up the stream again.
    ALint state = 0;
    ALint queued = 0;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    alGetSourcei(channel.source, AL_BUFFERS_QUEUED, &queued);
    // An empty queue means that the clip has ended, not that it ran dry, so the source stays
    // stopped.
    if (state == AL_STOPPED && queued > 0 && !channel.paused) {
        alSourcePlay(channel.source);
    }
}

void SoundOutput::StopChannel(Channel& channel) {
    alSourceStop(channel.source);
    // Detaching empties the queue too, without which the stream's buffers could not be deleted.
    alSourcei(channel.source, AL_BUFFER, AL_NONE);
    if (channel.stream) {
        alDeleteBuffers(static_cast<ALsizei>(channel.stream->buffers.size()), channel.stream->buffers.data());
        channel.stream.reset();
    }
    channel.serial = 0;
}

unsigned SoundOutput::BufferOf(const std::shared_ptr<SoundClip>& clip) {
    // The key is a bare pointer; the entry's own shared pointer keeps the clip alive, so that no
    // other clip can turn up at the same address.
    DecodedClip& decoded = _clips[clip.get()];
    decoded.lastHeardInFrame = _frame;
    if (!decoded.clip) {
        // Set before the file is read, so that after a failure the entry remains with no buffer
        // and later calls return 0 without trying again.
        decoded.clip = clip;
        // A sound whose file can no longer be read is not heard, and said so once: the other voices and the rest of
        // the frame play on.
        std::string encoded;
        try {
            encoded = clip->Encoded();
        } catch (const ContentError& error) {
            LogError("A sound cannot be heard: {}", error.what());
            return 0;
        }
        const SoundSamples samples = SoundClip::Decode(encoded);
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
        // A long clip stamped in frame 100 goes in frame 1901, the first for which 100 + 1800 is
        // less. Short clips stay decoded until the output is destroyed.
        const bool forgotten =
            decoded.clip->Seconds() > kLongClipSeconds && decoded.lastHeardInFrame + kLongClipKeptFrames < _frame;
        if (forgotten) {
            alDeleteBuffers(1, &decoded.buffer);
        }
        return forgotten;
    });
}

// The loopback device moves on only by what is rendered here, so the recording grows by the same
// length each frame whatever the real time taken. If kFrameSeconds were 1/60, that would be 800
// frames, or 1600 values.
void SoundOutput::RecordFrame() {
    const int frames = RoundToInt(kRecordingRate * kFrameSeconds);
    const std::size_t end = _recording.values.size();
    _recording.values.resize(end + static_cast<std::size_t>(frames) * kRecordingChannels);
    alcRenderSamplesSOFT(_device->handle, &_recording.values[end], frames);
}

}  // namespace engine
