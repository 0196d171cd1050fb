#include "engine/audio/sound_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/assets/asset_loader.h"

namespace engine {
namespace {

constexpr sf_count_t kLongestClipFrames = sf_count_t{48000} * 60 * 30;
/// The Ogg encoder works on the stack, so it is fed a little at a time.
constexpr sf_count_t kEncodedFramesAtOnce = 4096;
constexpr sf_count_t kDecodedFramesAtOnce = 4096;
constexpr double kOggQuality = 0.5;
constexpr float kFullScaleSample = 32767.0f;
constexpr std::size_t kOggPageHeaderSize = 27;
constexpr std::size_t kOggSerialAt = 14;
constexpr std::size_t kOggChecksumAt = 22;
constexpr std::size_t kOggSegmentCountAt = 26;
/// The number of the one stream of every Ogg that is written; a file holds no other that it must differ from.
constexpr std::uint32_t kOggStreamSerial = 1;

/// A sound file in memory, opened with libsndfile.
class MemorySound {
public:
    explicit MemorySound(std::string_view bytes) : _bytes(bytes) { Open(SFM_READ); }
    explicit MemorySound(const SF_INFO& info) : _info(info) { Open(SFM_WRITE); }
    MemorySound(const MemorySound&) = delete;
    ~MemorySound() { Close(); }

    SNDFILE* File() const { return _file; }
    const SF_INFO& Info() const { return _info; }

    std::string TakeWritten() {
        Close();
        return std::move(_written);
    }

private:
    static MemorySound& Self(void* user) { return *static_cast<MemorySound*>(user); }

    void Open(int mode) {
        _io.get_filelen = [](void* user) -> sf_count_t { return std::ssize(Self(user)._bytes); };
        _io.tell = [](void* user) { return Self(user)._position; };
        _io.seek = [](sf_count_t offset, int from, void* user) { return Self(user).Seek(offset, from); };
        _io.read = [](void* to, sf_count_t count, void* user) { return Self(user).Read(to, count); };
        _io.write = [](const void* from, sf_count_t count, void* user) { return Self(user).Write(from, count); };
        _file = sf_open_virtual(&_io, mode, &_info, this);
        if (_file == nullptr) {
            throw std::runtime_error(mode == SFM_READ ? "not a WAV or Ogg sound" : "the sound cannot be encoded");
        }
    }

    void Close() {
        if (_file != nullptr) {
            sf_close(_file);
            _file = nullptr;
        }
    }

    sf_count_t Seek(sf_count_t offset, int from) {
        const sf_count_t origin = from == SEEK_SET ? 0 : from == SEEK_CUR ? _position : std::ssize(_bytes);
        _position = std::max<sf_count_t>(origin + offset, 0);
        return _position;
    }

    sf_count_t Read(void* to, sf_count_t count) {
        if (_position >= std::ssize(_bytes)) {
            return 0;
        }
        const auto copied = static_cast<sf_count_t>(_bytes.copy(static_cast<char*>(to), count, _position));
        _position += copied;
        return copied;
    }

    sf_count_t Write(const void* from, sf_count_t count) {
        _written.resize(std::max<std::size_t>(_written.size(), _position + count));
        std::memcpy(_written.data() + _position, from, count);
        _bytes = _written;
        _position += count;
        return count;
    }

    std::string_view _bytes;
    std::string _written;
    sf_count_t _position = 0;
    SF_VIRTUAL_IO _io{};
    SF_INFO _info{};
    SNDFILE* _file = nullptr;
};

/// Reads `size` bytes at `at` as an unsigned little-endian number.
std::uint64_t LittleEndianAt(std::string_view bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int index = size - 1; index >= 0; --index) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(index)]);
    }
    return value;
}

/// The channels, rate and frames of a single Ogg Vorbis stream, found from the headers of its pages alone: the first
/// packet names the channels and the rate, and the last page's position counts the frames. Nothing for a file that
/// is anything else, or whose pages do not follow each other to its end.
std::optional<SF_INFO> OggVorbisLength(std::string_view bytes) {
    constexpr std::size_t kPageHeaderSize = kOggPageHeaderSize;
    constexpr std::size_t kSegmentCountAt = kOggSegmentCountAt;
    constexpr std::size_t kIdentificationSize = 30;
    constexpr int kFirstPage = 0x02;
    constexpr int kLastPage = 0x04;
    constexpr std::uint64_t kNoPosition = ~std::uint64_t{0};
    std::optional<SF_INFO> info;
    std::uint64_t serial = 0;
    std::uint64_t position = kNoPosition;
    bool ended = false;
    for (std::size_t page = 0; page < bytes.size();) {
        if (ended || bytes.size() - page < kPageHeaderSize || bytes.substr(page, 4) != "OggS" || bytes[page + 4] != 0) {
            return std::nullopt;
        }
        const int flags = static_cast<unsigned char>(bytes[page + 5]);
        const std::size_t segments = static_cast<unsigned char>(bytes[page + kSegmentCountAt]);
        if (bytes.size() - page < kPageHeaderSize + segments) {
            return std::nullopt;
        }
        std::size_t bodySize = 0;
        for (std::size_t segment = 0; segment < segments; ++segment) {
            bodySize += static_cast<unsigned char>(bytes[page + kPageHeaderSize + segment]);
        }
        const std::size_t body = page + kPageHeaderSize + segments;
        if (bytes.size() - body < bodySize) {
            return std::nullopt;
        }
        const std::uint64_t pageSerial = LittleEndianAt(bytes, page + kOggSerialAt, 4);
        if (!info) {
            // The identification header: its type, "vorbis", a version of 0, the channels and the rate.
            const std::string_view packet = bytes.substr(body, bodySize);
            if ((flags & kFirstPage) == 0 || packet.size() < kIdentificationSize ||
                packet.substr(0, 7) != "\x01vorbis" || LittleEndianAt(packet, 7, 4) != 0) {
                return std::nullopt;
            }
            info = SF_INFO{.samplerate = static_cast<int>(LittleEndianAt(packet, 12, 4)),
                           .channels = static_cast<unsigned char>(packet[11])};
            serial = pageSerial;
        } else if (pageSerial != serial || (flags & kFirstPage) != 0) {
            return std::nullopt;
        }
        if (const std::uint64_t pagePosition = LittleEndianAt(bytes, page + 6, 8); pagePosition != kNoPosition) {
            position = pagePosition;
        }
        ended = (flags & kLastPage) != 0;
        page = body + bodySize;
    }
    if (!info || !ended || position == kNoPosition || info->samplerate <= 0 || info->channels <= 0 ||
        position > static_cast<std::uint64_t>(kLongestClipFrames)) {
        return std::nullopt;
    }
    info->frames = static_cast<sf_count_t>(position);
    return info;
}

/// The checksum of an Ogg page, taken with its own checksum field as zeros.
std::uint32_t OggPageChecksum(std::string_view page) {
    constexpr std::uint32_t kPolynomial = 0x04C11DB7;
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
            std::uint32_t remainder = byte << 24;
            for (int bit = 0; bit < 8; ++bit) {
                remainder = (remainder & 0x80000000u) != 0 ? (remainder << 1) ^ kPolynomial : remainder << 1;
            }
            table[byte] = remainder;
        }
        return table;
    }();
    std::uint32_t checksum = 0;
    for (const char byte : page) {
        checksum = (checksum << 8) ^ kTable[((checksum >> 24) ^ static_cast<unsigned char>(byte)) & 0xFF];
    }
    return checksum;
}

void WriteLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t index = 0; index < 4; ++index) {
        bytes[at + index] = static_cast<char>((value >> (8 * index)) & 0xFF);
    }
}

/// Numbers the stream of an Ogg file as every other one, and signs its pages again. The library numbers each stream
/// at random, so that the same samples would otherwise never give the same bytes twice.
void NumberOggStream(std::string& bytes) {
    for (std::size_t page = 0; bytes.size() - page >= kOggPageHeaderSize && bytes.compare(page, 4, "OggS") == 0;) {
        const std::size_t segments = static_cast<unsigned char>(bytes[page + kOggSegmentCountAt]);
        if (bytes.size() - page < kOggPageHeaderSize + segments) {
            break;
        }
        std::size_t size = kOggPageHeaderSize + segments;
        for (std::size_t segment = 0; segment < segments; ++segment) {
            size += static_cast<unsigned char>(bytes[page + kOggPageHeaderSize + segment]);
        }
        if (bytes.size() - page < size) {
            break;
        }
        WriteLittleEndian(bytes, page + kOggSerialAt, kOggStreamSerial);
        WriteLittleEndian(bytes, page + kOggChecksumAt, 0);
        WriteLittleEndian(bytes, page + kOggChecksumAt, OggPageChecksum(std::string_view(bytes).substr(page, size)));
        page += size;
    }
}

/// Reads the frames that follow into `samples`, as many as fit, and returns how many were read. A loud Ogg decodes to
/// beyond full scale, which the library's own conversion would wrap round; the levels are read a stretch at a time,
/// so that a long sound is never held twice over as floats.
sf_count_t ReadSamples(const MemorySound& sound, std::span<std::int16_t> samples) {
    const int channels = sound.Info().channels;
    std::vector<float> levels(kDecodedFramesAtOnce * channels);
    const auto frames = static_cast<sf_count_t>(samples.size()) / channels;
    sf_count_t done = 0;
    while (done < frames) {
        const sf_count_t read =
            sf_readf_float(sound.File(), levels.data(), std::min(kDecodedFramesAtOnce, frames - done));
        if (read <= 0) {
            break;
        }
        std::transform(
            levels.begin(), levels.begin() + read * channels, samples.begin() + done * channels,
            [](float level) { return static_cast<std::int16_t>(std::clamp(level, -1.0f, 1.0f) * kFullScaleSample); });
        done += read;
    }
    return done;
}

float MeasureSeconds(std::string_view encoded) {
    // Opening an Ogg sets its whole decoder up, which costs more than the rest of its loading: its length is read from
    // the pages instead, and the file is opened only when it is heard.
    const std::optional<SF_INFO> fromPages = OggVorbisLength(encoded);
    const SF_INFO info = fromPages ? *fromPages : MemorySound(encoded).Info();
    if (info.channels > 2 || info.frames <= 0 || info.frames > kLongestClipFrames) {
        throw std::runtime_error("a sound must be mono or stereo, not empty and not endless");
    }
    return static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
}

std::shared_ptr<Asset> LoadSoundFile(const AssetFile& file) {
    return std::make_shared<SoundClip>(file);
}

const AssetLoader kWavLoader(".wav", &LoadSoundFile);
const AssetLoader kOggLoader(".ogg", &LoadSoundFile);

}  // namespace

std::string EncodeSound(const SoundSamples& samples, SoundFormat format) {
    const bool ogg = format == SoundFormat::Ogg;
    MemorySound sound(SF_INFO{.samplerate = samples.sampleRate,
                              .channels = samples.channels,
                              .format = ogg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16});
    if (ogg) {
        double quality = kOggQuality;
        sf_command(sound.File(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }
    const sf_count_t frames = std::ssize(samples.values) / samples.channels;
    for (sf_count_t done = 0; done < frames; done += kEncodedFramesAtOnce) {
        sf_writef_short(sound.File(), &samples.values[done * samples.channels],
                        std::min(kEncodedFramesAtOnce, frames - done));
    }
    std::string bytes = sound.TakeWritten();
    if (ogg) {
        NumberOggStream(bytes);
    }
    return bytes;
}

SoundClip::SoundClip(std::string encoded) : _encoded(std::move(encoded)), _seconds(MeasureSeconds(_encoded)) {}

SoundClip::SoundClip(AssetFile file)
    : _file(std::make_unique<AssetFile>(std::move(file))), _seconds(MeasureSeconds(_file->ReadBytes())) {}

SoundClip::~SoundClip() = default;

std::string SoundClip::Encoded() const {
    return _file ? _file->ReadBytes() : _encoded;
}

SoundSamples SoundClip::Decode(std::string_view encoded) {
    const MemorySound sound(encoded);
    const SF_INFO& info = sound.Info();
    SoundSamples samples{info.samplerate, info.channels, std::vector<std::int16_t>(info.frames * info.channels)};
    samples.values.resize(ReadSamples(sound, samples.values) * info.channels);
    return samples;
}

struct SoundStream::Decoder {
    explicit Decoder(std::string_view encoded) : sound(encoded) {}

    MemorySound sound;
};

SoundStream::SoundStream(std::string encoded) : _encoded(std::move(encoded)) {
    _decoder = std::make_unique<Decoder>(_encoded);
}

SoundStream::~SoundStream() = default;

int SoundStream::SampleRate() const {
    return _decoder->sound.Info().samplerate;
}

int SoundStream::Channels() const {
    return _decoder->sound.Info().channels;
}

std::int64_t SoundStream::Frames() const {
    return _decoder->sound.Info().frames;
}

void SoundStream::Seek(std::int64_t frame) {
    sf_seek(_decoder->sound.File(), std::clamp<sf_count_t>(frame, 0, Frames()), SEEK_SET);
}

std::int64_t SoundStream::Read(std::span<std::int16_t> samples) {
    return ReadSamples(_decoder->sound, samples);
}

}  // namespace engine
