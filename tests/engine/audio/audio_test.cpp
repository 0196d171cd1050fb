/*
 * Plays synthesised tones through the engine's audio and checks the outcome, either by measuring
 * loudness and pitch in a recording or by asking which voices still play. Tone makes the clips,
 * the Sounding fixture puts them into a bank, and Listen measures a short window of recorded
 * sound. The tests move time on by running frames, so a position given to Listen has to match the
 * RunSeconds calls made since StartRecording.
 */
#include "engine/audio/audio.h"

#include <filesystem>

#include "engine/assets/asset_loader.h"
#include "engine/assets/asset_source.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/file.h"
#include "engine/core/time/clocks.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr float kToneHertz = 440;

// A sine with a peak of 12000 has a mean absolute value of 12000 * 2 / pi, about 7639, so the
// floor of 3000 in the tests leaves room for what the mix takes away.
std::shared_ptr<SoundClip> Tone(float seconds, SoundFormat format = SoundFormat::Wav) {
    SoundSamples samples;
    for (int i = 0; i < seconds * samples.sampleRate; ++i) {
        samples.values.push_back(static_cast<int16_t>(12000 * std::sin(2 * kPi * kToneHertz * i / samples.sampleRate)));
    }
    return std::make_shared<SoundClip>(EncodeSound(samples, format));
}

struct Heard {
    float level = 0;
    float hertz = 0;
};

/// A tenth of a second of one channel.
Heard Listen(const SoundSamples& sound, float from, int channel = 0) {
    const int first = RoundToInt(from * sound.sampleRate);
    const int count = sound.sampleRate / 10;
    // Channels are interleaved. The checked at() throws if the window, or the one frame after it
    // that the pitch count looks at, runs past the end of the sound.
    const auto at = [&](int frame) { return static_cast<float>(sound.values.at(frame * sound.channels + channel)); };
    Heard heard;
    for (int frame = first; frame < first + count; ++frame) {
        heard.level += std::abs(at(frame)) / count;
        // Each rise through zero within a tenth of a second counts for 10 Hz, so 44 rises read as
        // 440. A rise gained or lost at the window's edge shifts the result by 10, which the
        // tolerance of 11 in the tests absorbs.
        heard.hertz += at(frame) < 0 && at(frame + 1) >= 0 ? 10 : 0;
    }
    return heard;
}

class Sounding : public EngineTest {
protected:
    Sounding() {
        auto bank = std::make_shared<SoundBank>();
        // Hum holds 0.5 * 440 = 220 whole waves, so its loop joins without a jump that would
        // disturb the pitch count. Pop needs several clips for the test that two plays in a row
        // differ.
        bank->items = {{.id = "Hum", .category = "Crowd", .clips = {Tone(0.5f)}, .loop = true, .fadeOut = 1},
                       {.id = "Pop", .category = "Gameplay", .clips = {Tone(0.2f), Tone(0.2f), Tone(0.2f)}},
                       {.id = "First", .category = "Music", .clips = {Tone(1, SoundFormat::Ogg)}},
                       {.id = "Second", .category = "Music", .clips = {Tone(1)}}};
        _audio.AddBank(bank);
    }

    Audio& _audio = Global<Audio>();
};

TEST_F(Sounding, ARecordingShowsPitchCategoryVolumePanAndFade) {
    _audio.StartRecording();
    const Ref<Voice> hum = _audio.Play("Hum");
    RunSeconds(1);
    hum->SetPitch(1.5f);
    _audio.SetCategoryVolume("Crowd", 0.5f);
    // Hum belongs to Crowd, so silencing Gameplay must leave it audible.
    _audio.SetCategoryVolume("Gameplay", 0);
    RunSeconds(1);
    hum->SetPan(1);
    RunSeconds(1);
    hum->SetPan(0);
    _audio.Stop("Hum");
    EXPECT_TRUE(_audio.IsFadingOut("Hum"));
    RunSeconds(1.5f);
    EXPECT_FALSE(hum);

    const SoundSamples wav = SoundClip(EncodeSound(_audio.StopRecording(), SoundFormat::Wav)).Decode();
    const Heard full = Listen(wav, 0.7f);
    EXPECT_GT(full.level, 3000);
    EXPECT_NEAR(full.hertz, kToneHertz, 11);
    EXPECT_NEAR(Listen(wav, 1.5f).hertz, 1.5f * kToneHertz, 11);
    EXPECT_NEAR(Listen(wav, 1.5f).level / full.level, 0.5f, 0.03f);
    EXPECT_GT(Listen(wav, 2.5f, 1).level, 4 * Listen(wav, 2.5f, 0).level);
    // The stop comes at 3 s and the fade lasts 1 s, so the window from 3.45 to 3.55 s is centred
    // on half the fade: 0.5 of category volume times 0.5 of fade gives 0.25.
    EXPECT_NEAR(Listen(wav, 3.45f).level / full.level, 0.25f, 0.03f);
    EXPECT_LT(Listen(wav, 4.2f).level, 2);
}

TEST_F(Sounding, ASoundWhoseFileIsGoneWhenItIsFirstHeardIsSilentAndTheRestOfTheFramePlaysOn) {
    const TemporaryFolder folder;
    WriteTextFile(folder / "pop.wav", Tone(0.2f)->Encoded());
    auto bank = std::make_shared<SoundBank>();
    bank->items = {{.id = "Gone",
                    .category = "Gameplay",
                    .clips = {std::make_shared<SoundClip>(
                        AssetFile(AssetSource::FromFolder(folder.Location().string()), "pop.wav"))}}};
    _audio.AddBank(bank);
    // The file has to exist while the clip is made and be gone before the first play, so that the
    // failure falls into a running frame.
    std::filesystem::remove(folder / "pop.wav");

    ExpectError("pop.wav");
    _audio.StartRecording();
    _audio.Play("Hum");
    _audio.Play("Gone");
    RunFrames(30);
    const SoundSamples wav = _audio.StopRecording();
    // Thirty frames of 800 stereo sample pairs make 48000 values.
    EXPECT_EQ(wav.values.size(), 30u * 800u * 2u) << "every frame is recorded, that in which the file was missed too";
    EXPECT_GT(Listen(wav, 0.3f).level, 3000) << "the hum is heard";
}

TEST_F(Sounding, AFullPoolRecyclesItsOldestOneShotWhoseHandleThenReadsAsNone) {
    const Ref<Voice> hum = _audio.Play("Hum");
    const Ref<Voice> oldest = _audio.Play("Pop");
    std::shared_ptr<SoundClip> lastClip = oldest->Clip();
    // Two voices are busy when the loop starts. The last pass, with busy equal to kVoiceCount,
    // plays into a full pool and takes the slot of the oldest Pop; the looping hum is older still
    // but is passed over.
    for (int busy = 2; busy <= Audio::kVoiceCount; ++busy) {
        EXPECT_TRUE(oldest);
        const std::shared_ptr<SoundClip> clip = _audio.Play("Pop")->Clip();
        EXPECT_NE(clip, lastClip);
        lastClip = clip;
    }
    EXPECT_FALSE(oldest);
    EXPECT_TRUE(hum);
    EXPECT_FALSE(_audio.Play("Unknown"));
}

TEST_F(Sounding, ACategoryKeepsTheVolumeSetLastAndTheOthersStayAtOne) {
    EXPECT_EQ(_audio.CategoryVolume("Music"), 1.0f);
    _audio.SetCategoryVolume("Music", 0.5f);
    _audio.SetCategoryVolume("Crowd", 0.25f);
    _audio.SetCategoryVolume("Music", 0.75f);
    EXPECT_EQ(_audio.CategoryVolume("Music"), 0.75f);
    EXPECT_EQ(_audio.CategoryVolume("Crowd"), 0.25f);
    // "Musi" is the beginning of a name that has a volume, so a match by prefix would give 0.75
    // here.
    EXPECT_EQ(_audio.CategoryVolume("Musi"), 1.0f);
    EXPECT_EQ(_audio.CategoryVolume(""), 1.0f);
}

TEST_F(Sounding, AVoiceInTheLastFreeSlotIsHeardOutFoundAndStopped) {
    // Leaves exactly one slot free, which Second takes and, once its one second is over, First
    // takes again.
    for (int busy = 1; busy < Audio::kVoiceCount; ++busy) {
        _audio.Play("Hum");
    }
    const Ref<Voice> last = _audio.Play("Second");
    EXPECT_TRUE(_audio.IsPlaying("Second"));
    RunSeconds(1.1f);
    EXPECT_FALSE(last);
    EXPECT_FALSE(_audio.IsPlaying("Second"));

    EXPECT_TRUE(_audio.Play("First"));
    EXPECT_EQ(_audio.VoicesInCategory("Music").size(), 1u);
    EXPECT_TRUE(_audio.Stop("First", 0.0f));
    RunFrame();
    EXPECT_TRUE(_audio.VoicesInCategory("Music").empty());
    EXPECT_EQ(_audio.VoicesOf("Hum").size(), static_cast<size_t>(Audio::kVoiceCount - 1));
}

TEST_F(Sounding, WithNoDeviceVoicesFollowTheRealClockTheirPitchAndTheirPauses) {
    Time::SetScale(0);
    const Ref<Voice> fast = _audio.Play("Second");
    const Ref<Voice> paused = _audio.Play("First");
    fast->SetPitch(2);
    paused->Pause();
    // At pitch 2 the one second clip lasts 0.5 s, so it still plays at 0.45 s and is over at 0.55
    // s, although the time scale is 0.
    RunSeconds(0.45f);
    EXPECT_TRUE(_audio.IsPlaying("Second"));
    RunSeconds(0.1f);
    EXPECT_FALSE(_audio.IsPlaying("Second"));

    paused->Resume();
    // Paused time must not count: 0.9 s of a one second clip leaves it playing, while 0.55 + 0.9 s
    // would have ended it.
    RunSeconds(0.9f);
    EXPECT_EQ(_audio.VoicesInCategory("Music").size(), 1u);
}

TEST_F(Sounding, ThePlaylistGoesRoundPastUnknownSongsUntilTheMusicIsStopped) {
    _audio.SetPlaylist({"First", "Missing", "Second"});
    EXPECT_EQ(_audio.PlayPlaylist()->Id(), "First");
    RunSeconds(1.1f);
    // First ended by itself after 1 s, and the playlist stepped over "Missing". The next step
    // wraps from the last song to the first, and the step back wraps the other way.
    EXPECT_EQ(_audio.Music()->Id(), "Second");
    EXPECT_EQ(_audio.PlayNextInPlaylist()->Id(), "First");
    EXPECT_TRUE(_audio.IsFadingOut("Second"));
    EXPECT_EQ(_audio.PlayPreviousInPlaylist()->Id(), "Second");

    _audio.StopMusic(0.2f);
    RunSeconds(0.5f);
    EXPECT_FALSE(_audio.IsPlaylistPlaying());
    EXPECT_TRUE(_audio.VoicesInCategory("Music").empty());
}

}  // namespace
}  // namespace engine
