/*
 * Ticks the intro task three times at sixtieth-of-a-second steps while no video manager exists,
 * and expects it to keep reporting that it is running.
 */
#include "game/boot/opening/opening_tasks.h"

#include "game/audio/video/video_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Intro = EngineTest;

TEST_F(Intro, WaitsForAPlayerToShowIt) {
    ASSERT_FALSE(VideoManager::IsValid());
    IntroVideoTask intro;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(intro.Execute(1.0f / 60.0f), framework::Task::Status::Running);
        RunFrame();
    }
}

}  // namespace
}  // namespace game
