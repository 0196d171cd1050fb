/*
 * Encodes generated tones as Ogg and WAV and checks that SoundClip and SoundStream give back the
 * right length, format and samples. Whole decoding serves as the reference for reading in
 * stretches, and the lengths are compared with frames divided by sample rate. The later tests feed
 * in damaged bytes and a file that changes or vanishes behind a clip, where the expected outcome
 * is an exception or a bounded length.
 */
#include "engine/audio/sound_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset_loader.h"
#include "engine/assets/asset_source.h"
#include "engine/core/file.h"

namespace engine {
namespace {

SoundSamples Tone(int sampleRate, int channels, int frames) {
    SoundSamples samples{sampleRate, channels, {}};
    for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            // The second channel swings twice as fast as the first, so swapped or merged channels
            // change the values.
            samples.values.push_back(static_cast<std::int16_t>(9000 * std::sin(0.05 * frame * (channel + 1))));
        }
    }
    return samples;
}

TEST(SoundClipLength, AnOggIsAsLongAsTheSamplesItDecodesTo) {
    struct Case {
        int sampleRate;
        int channels;
        int frames;
    };
    // The lengths are 0.25 s, 1.3 s, a single frame and 3 s. The single frame shows whether
    // padding added by the encoder is counted as sound.
    for (const Case& each : {Case{44100, 1, 11025}, Case{22050, 2, 28665}, Case{48000, 1, 1}, Case{44100, 2, 132300}}) {
        SCOPED_TRACE(testing::Message() << each.sampleRate << " Hz, " << each.channels << " channels, " << each.frames);
        const SoundClip clip(EncodeSound(Tone(each.sampleRate, each.channels, each.frames), SoundFormat::Ogg));
        EXPECT_FLOAT_EQ(clip.Seconds(), static_cast<float>(each.frames) / static_cast<float>(each.sampleRate));
        const SoundSamples decoded = clip.Decode();
        EXPECT_EQ(decoded.sampleRate, each.sampleRate);
        EXPECT_EQ(decoded.channels, each.channels);
        EXPECT_EQ(decoded.values.size(), static_cast<std::size_t>(each.frames * each.channels));
    }
}

// What is baked from the same sources is the same file, byte for byte, however often it is baked.
TEST(SoundEncoding, TheSameSamplesGiveTheSameBytesThatDecodeWhole) {
    const SoundSamples tone = Tone(32000, 2, 40000);
    for (const SoundFormat format : {SoundFormat::Ogg, SoundFormat::Wav}) {
        SCOPED_TRACE(format == SoundFormat::Ogg ? "ogg" : "wav");
        const std::string first = EncodeSound(tone, format);
        // An Ogg stream carries a serial number in its pages, so an encoder that drew it at random
        // would fail here even with equal audio.
        EXPECT_EQ(EncodeSound(tone, format), first);
        EXPECT_EQ(SoundClip::Decode(first).values.size(), tone.values.size()) << "every page is read";
    }
}

TEST(SoundStreams, ReadAStretchAtATimeFromAnyFrameTheySoundAsTheSoundDecodedWhole) {
    struct Case {
        SoundFormat format;
        int channels;
        std::int64_t from;
        std::size_t stretch;
    };
    constexpr int kFrames = 20000;
    // The starts include the middle of an Ogg, which need not fall on a packet boundary, and the
    // last frame of a WAV. The stretch of 30000 is longer than the whole sound.
    for (const Case& each :
         {Case{SoundFormat::Ogg, 1, 0, 4096}, Case{SoundFormat::Ogg, 2, 0, 1000}, Case{SoundFormat::Ogg, 2, 12345, 777},
          Case{SoundFormat::Wav, 1, 19999, 64}, Case{SoundFormat::Wav, 2, 5000, 30000}}) {
        SCOPED_TRACE(testing::Message() << (each.format == SoundFormat::Ogg ? "ogg" : "wav") << ", " << each.channels
                                        << " channels from " << each.from << " by " << each.stretch);
        const std::string encoded = EncodeSound(Tone(32000, each.channels, kFrames), each.format);
        const SoundSamples whole = SoundClip::Decode(encoded);
        SoundStream stream(encoded);
        ASSERT_EQ(stream.Frames(), kFrames);
        EXPECT_EQ(stream.SampleRate(), 32000);
        EXPECT_EQ(stream.Channels(), each.channels);
        stream.Seek(each.from);
        std::vector<std::int16_t> heard;
        std::vector<std::int16_t> stretch(each.stretch * each.channels);
        // Read returns frames, not values, and 0 at the end. Its last stretch may be partly
        // filled, so just frames * channels values are taken; the rest of the buffer is left from
        // the read before.
        while (const std::int64_t frames = stream.Read(stretch)) {
            heard.insert(heard.end(), stretch.begin(), stretch.begin() + frames * each.channels);
        }
        // With both ends given, std::equal also fails on different lengths. From frame 12345 in
        // stereo, (20000 - 12345) * 2 = 15310 values must match.
        EXPECT_TRUE(std::equal(heard.begin(), heard.end(), whole.values.begin() + each.from * each.channels,
                               whole.values.end()));
        EXPECT_EQ(heard.size(), whole.values.size() - each.from * each.channels);

        // Round again from the first frame.
        stream.Seek(0);
        // A single Read has to fill the stretch unless the sound ends first: 4096 frames for the
        // first case, 20000 for the stretch of 30000.
        EXPECT_EQ(stream.Read(stretch), static_cast<std::int64_t>(std::min<std::size_t>(each.stretch, kFrames)));
        EXPECT_TRUE(std::equal(stretch.begin(),
                               stretch.begin() + std::min<std::size_t>(stretch.size(), whole.values.size()),
                               whole.values.begin()));
    }
    EXPECT_THROW(SoundStream("no sound"), std::runtime_error);
}

TEST(SoundClipLength, ADamagedOggIsRefusedOrNoLongerThanItWasWhole) {
    const int sampleRate = 44100;
    const std::string whole = EncodeSound(Tone(sampleRate, 2, 88200), SoundFormat::Ogg);
    const float wholeSeconds = SoundClip(whole).Seconds();
    // The second page's header, past the identification page.
    const std::size_t secondPage = whole.find("OggS", 4);
    // Without a second page the offsets below would point outside the string, so the test stops
    // here.
    ASSERT_NE(secondPage, std::string::npos);

    // The last page of an Ogg carries the final position, from which its total length can be told.
    // Without it a clip may come out shorter, but not longer.
    std::string lastPageLost = whole.substr(0, whole.rfind("OggS"));
    std::string secondPageBroken = whole;
    secondPageBroken[secondPage + 1] = 'x';
    // An Ogg page header has 27 fixed bytes, so this ends 13 bytes further on, before the page is
    // complete.
    std::string bodyPastTheEnd = whole.substr(0, secondPage + 40);
    std::string laterFirstPage = whole;
    // Byte 5 of a page header holds its flags, and 0x02 marks the beginning of a stream.
    laterFirstPage[secondPage + 5] = 0x02;
    for (const auto& [name, bytes] :
         {std::pair<const char*, std::string>{"cut in half", whole.substr(0, whole.size() / 2)},
          {"without its last page", lastPageLost},
          {"with a broken page", secondPageBroken},
          {"with a page cut short", bodyPastTheEnd},
          {"with a second first page", laterFirstPage},
          {"with only a header", std::string("OggS\x00\x02", 6)},
          {"of a name alone", "OggS"}}) {
        SCOPED_TRACE(name);
        try {
            const SoundClip clip(bytes);
            // Both a refusal and a length of at most 2 s pass. An exception that is not a
            // std::runtime_error fails the test.
            EXPECT_LE(clip.Seconds(), wholeSeconds);
        } catch (const std::runtime_error&) {
            SUCCEED();
        }
    }
}

TEST(SoundClipFile, IsReadAgainEachTimeItIsDecodedAndFailsLoudlyOnceTheFileIsGone) {
    const TemporaryFolder folder;
    const std::string low = EncodeSound(Tone(22050, 1, 4410), SoundFormat::Ogg);
    const std::string high = EncodeSound(Tone(22050, 2, 4410), SoundFormat::Ogg);
    // The encoded bytes pass through the text writer, so the comparisons below also need it to
    // write them unchanged.
    WriteTextFile(folder / "tone.ogg", low);
    const SoundClip clip(AssetFile(AssetSource::FromFolder(folder.Location().string()), "tone.ogg"));
    EXPECT_FLOAT_EQ(clip.Seconds(), 0.2f);
    EXPECT_EQ(clip.Decode().values, SoundClip(low).Decode().values);

    // Nothing of the file is kept: what is decoded is what the file holds when the sound is heard.
    WriteTextFile(folder / "tone.ogg", high);
    // The clip was made while the file was mono, and the new file is stereo, so a decode kept from
    // before would have half as many values.
    EXPECT_EQ(clip.Decode().values, SoundClip(high).Decode().values);

    std::filesystem::remove(folder / "tone.ogg");
    EXPECT_THROW(clip.Decode(), ContentError);
}

}  // namespace
}  // namespace engine
