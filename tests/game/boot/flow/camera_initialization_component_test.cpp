/*
 * Drives a context that holds a CameraInitializationComponent frame by frame. Entering has to stay
 * pending until a node with the camera tag and a SceneInitialization is in the scene, while
 * leaving has to finish within a single step.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context.h"
#include "game/boot/flow/camera_initialization_component.h"
#include "game/boot/initialization_task.h"
#include "game/boot/levels/scene_initialization.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A context that holds the cameras' initialisation, entered before the cameras' node is there.
class CameraInitialization : public EngineTest {
protected:
    CameraInitialization() { context.AddContextComponent<CameraInitializationComponent>(); }

    // The scene's frame runs before the tasks, so the tasks see the nodes as that frame left them.
    void Step() {
        RunFrame();
        tasks.RunFrame(kFrameSeconds);
    }

    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    // Must stay above the context, which is built with a reference to it and, as the later member,
    // is destroyed first.
    framework::GFAsyncTaskMgr tasks;
    framework::GFContext context{tasks};
};

TEST_F(CameraInitialization, EnteringWaitsForTheCamerasNodeAndLeavingIsAtOnce) {
    const framework::GFAsyncTaskPtr enter = context.PushEnterActionRequest(1);
    for (int frame = 0; frame < 5; ++frame) {
        Step();
    }
    EXPECT_FALSE(enter->IsDone()) << "nothing to initialise yet";

    engine::Node& cameras = *engine::CreateNode("Cameras");
    cameras.SetTag(SceneTags::kCameraInitialization);
    cameras.AddComponent<SceneInitialization>();
    // The limit of five frames turns an entry that never ends into a failed check instead of a
    // hang.
    for (int frame = 0; frame < 5 && !enter->IsDone(); ++frame) {
        Step();
    }
    EXPECT_TRUE(enter->IsDone());
    EXPECT_EQ(context.EnterStatus(), framework::GFContextEnterStatus::eEntered);

    const framework::GFAsyncTaskPtr leave = context.PushLeaveActionRequest();
    Step();
    EXPECT_TRUE(leave->IsDone());
    EXPECT_EQ(context.EnterStatus(), framework::GFContextEnterStatus::eNotEntered);
}

}  // namespace
}  // namespace game
