/*
 * Drives a frame pacer with made-up time in place of a clock, so ten seconds of play pass at once,
 * and counts the logic frames and pictures that result.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The loop's time is rest plus drawing: a 0.075 s picture outlasts a sixtieth, so 10 / 0.075 gives
// 133 pictures, while logic still takes 600 frames.
TEST(FramePacer, LogicKeepsItsRateWhateverThePictureCosts) {
    const struct {
        double pictureSeconds;
        int cap;
        int pictures;
    } cases[] = {{0.001, 0, 600}, {0.001, 144, 600}, {0.001, 30, 300}, {0.075, 60, 133}};

    for (const auto& [pictureSeconds, cap, expectedPictures] : cases) {
        FramePacer pacer;
        int frames = 0;
        int pictures = 0;
        for (double now = 0; now < 10.0; ++pictures) {
            const double rest = pacer.SecondsToRest(cap);
            pacer.AddTime(rest);
            frames += pacer.TakeFrames();
            pacer.AddTime(pictureSeconds);
            now += rest + pictureSeconds;
        }
        EXPECT_NEAR(frames, 600, 5) << pictureSeconds << " s at " << cap;
        EXPECT_NEAR(pictures, expectedPictures, 2) << pictureSeconds << " s at " << cap;
    }
}

TEST(FramePacer, AStallIsNotMadeUpFor) {
    FramePacer pacer;
    pacer.AddTime(30.0);
    EXPECT_EQ(pacer.TakeFrames(), FramePacer::kMostFramesPerPicture);
    EXPECT_EQ(pacer.TakeFrames(), 1);
}

}  // namespace
}  // namespace game
