/*
 * Checks the shipped sound bank as it is heard: the test loads it, decodes each clip of each item
 * and looks at the raw samples. The helpers take those samples as one interleaved row, so that a
 * looping clip can be held against itself: the loudness at its two ends against that of the whole,
 * and the step over its seam against the steps inside it.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/sound_bank.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// The jump from one sample to the next that only a few in a thousand exceed.
int UsualLargestStep(const std::vector<std::int16_t>& values, int channels) {
    constexpr double kShareAbove = 0.001;
    std::vector<int> steps;
    // The channels alternate in the row, so the neighbour in time lies a whole frame back: in
    // stereo, index 2 is compared with index 0.
    for (std::size_t index = static_cast<std::size_t>(channels); index < values.size(); ++index) {
        steps.push_back(std::abs(values[index] - values[index - static_cast<std::size_t>(channels)]));
    }
    if (steps.empty()) {
        return 0;
    }
    // Of 10500 steps this is place 10489, with ten at least as large behind it. The fraction is
    // cut off, so 500 steps give place 499, the largest one.
    const auto at =
        steps.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(steps.size()) * (1.0 - kShareAbove));
    std::nth_element(steps.begin(), at, steps.end());
    return *at;
}

using SoundBankContent = EngineTest;

double Loudness(const std::vector<std::int16_t>& values, std::size_t begin, std::size_t end) {
    double sum = 0.0;
    for (std::size_t index = begin; index < end; ++index) {
        sum += static_cast<double>(values[index]) * values[index];
    }
    // An empty range is divided by 1 and gives 0.
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(end - begin, 1)));
}

TEST_F(SoundBankContent, EveryLoopGoesRoundWithoutAClickAndNoClipReachesFullScale) {
    constexpr int kFullScale = 32767;
    const auto bank = engine::LoadAsset<engine::SoundBank>("audio/sounds.json");
    int loops = 0;
    for (const engine::SoundItem& item : bank->items) {
        for (const std::shared_ptr<engine::SoundClip>& clip : item.clips) {
            const engine::SoundSamples samples = clip->Decode();
            SCOPED_TRACE(item.id);
            ASSERT_GE(samples.values.size(), static_cast<std::size_t>(2 * samples.channels));
            // The length that loading tells is the one heard.
            EXPECT_FLOAT_EQ(clip->Seconds(), static_cast<float>(samples.values.size() / samples.channels) /
                                                 static_cast<float>(samples.sampleRate));
            // The projection only ranks; what comes back is the sample with its sign, hence the
            // second abs. As an int it turns -32768 into 32768, which fails as well.
            const auto loudest =
                std::ranges::max(samples.values, {}, [](std::int16_t value) { return std::abs(value); });
            EXPECT_LT(std::abs(loudest), kFullScale);
            if (!item.loop) {
                continue;
            }
            ++loops;
            // Neither dips nor jumps where it goes round.
            constexpr double kSeamSeconds = 0.05;
            constexpr double kQuietestSeamShare = 0.5;
            // Cut to whole frames first, then spread over the channels: 48000 Hz in stereo gives
            // 2400 frames, 4800 values.
            const std::size_t seam = static_cast<std::size_t>(kSeamSeconds * samples.sampleRate) *
                                     static_cast<std::size_t>(samples.channels);
            const std::size_t size = samples.values.size();
            const double whole = Loudness(samples.values, 0, size);
            EXPECT_GT(Loudness(samples.values, 0, seam), kQuietestSeamShare * whole) << "at its start";
            EXPECT_GT(Loudness(samples.values, size - seam, size), kQuietestSeamShare * whole) << "at its end";
            for (int channel = 0; channel < samples.channels; ++channel) {
                // The first frame against the last, within one channel: in stereo, channel 0 ends
                // at size - 2 and channel 1 at size - 1.
                const int seam = std::abs(
                    samples.values[static_cast<std::size_t>(channel)] -
                    samples.values[samples.values.size() - static_cast<std::size_t>(samples.channels - channel)]);
                EXPECT_LE(seam, UsualLargestStep(samples.values, samples.channels)) << "channel " << channel;
            }
        }
    }
    // The three beds of the crowd, the rally and the music of the menus at least.
    EXPECT_GE(loops, 5);
}

}  // namespace
}  // namespace game
