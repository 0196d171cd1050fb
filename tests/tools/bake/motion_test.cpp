/*
 * Parses short motion scripts to check the ground path they give and the place that a parse error
 * names.
 */
#include <gtest/gtest.h>

#include "bake/animation/ground_path.h"
#include "bake/animation/motion_library.h"

namespace bake {
namespace {

TEST(MotionScript, APathIsBentThroughItsWaypointsAndRestsWhenItsSpeedDoes) {
    MotionLibrary library;
    library.Parse("motion Dash 2  at 0 move 4 90  at 1 move 0 90  arrive 1 3.48 0.5", "dash");
    const GroundPath path(library.Get("Dash"));
    EXPECT_LT(engine::Distance(path.At(1.0f).position, {3.48f, 0.0f, 0.5f}), 1e-3f);
    EXPECT_EQ(path.SpeedAt(1.5f), 0.0f);
}

TEST(MotionScript, AMistakeIsReportedWithItsLine) {
    for (const char* script : {"pose a\n hips 0 1 x", "pose a hips 0 1 0\n elbow 1 1", "motion m 1\n play missing"}) {
        try {
            MotionLibrary().Parse(script, "bad.motion");
            ADD_FAILURE() << script;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("bad.motion:2:")) << error.what();
        }
    }
}

}  // namespace
}  // namespace bake
