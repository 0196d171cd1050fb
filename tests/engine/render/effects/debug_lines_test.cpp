/*
 * Checks that shapes queued on the global DebugLines leave AddBatches as two batches, the one over
 * everything before the one with the depth test, and that those queued without a duration are gone
 * after one Age.
 */
#include "engine/render/effects/debug_lines.h"

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using DebugLinesTest = EngineTest;

TEST_F(DebugLinesTest, LinesWithTheDepthTestAreDrawnApartFromThoseOverEverything) {
    DebugLines& lines = Global<DebugLines>();
    lines.visible = true;
    Camera& camera = *CreateNode("Camera")->AddComponent<Camera>();
    camera.GetNode().SetPosition({0.0f, 2.0f, -10.0f});

    lines.Line({0, 0, 0}, {1, 0, 0}, kWhite);
    lines.Line({0, 0, 0}, {0, 1, 0}, kWhite, 0.0f, true);
    lines.Circle({0, 0, 0}, 1.0f, kWhite, 0.0f, true);
    BatchList batches;
    lines.AddBatches(camera, batches);
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_FALSE(batches[0].depthTest);
    // One line takes four vertices, so more than four in the second batch show that the circle
    // joined the line there.
    EXPECT_EQ(batches[0].vertices.size(), 4U);
    EXPECT_TRUE(batches[1].depthTest);
    EXPECT_GT(batches[1].vertices.size(), 4U);

    // One frame later nothing is left, and nothing is drawn.
    lines.Age(1.0f / 60.0f);
    batches.clear();
    lines.AddBatches(camera, batches);
    EXPECT_TRUE(batches.empty());
    lines.visible = false;
}

}  // namespace
}  // namespace engine
