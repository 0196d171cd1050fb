/*
 * Checks how the viewer's navigation turns, moves and resets the camera rig and turns the figure.
 * In most tests Step feeds inputs into the input layer and then calls OnLateUpdate itself, because
 * the fixture switches the rig off. The detail search test switches it on again and lets the
 * engine's own frames drive it.
 */
#include "game/debug/viewer/viewer_navigation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/lod_group.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "support/engine_test.h"

namespace game {
namespace {

using eInput = InputUtils::eInput;

/// The character viewer's camera rig over a figure, stepped by hand one frame of the first pad at a time.
class ViewerRig : public EngineTest {
protected:
    ViewerRig()
        : rig(*engine::CreateNode("Rig")->AddComponent<ViewerNavigation>()), figure(*engine::CreateNode("Figure")) {
        rig.viewCamera = rig.GetNode().AddComponent<engine::Camera>();
        // The figure is handed over through reflection, by field name, so renaming modelTransform
        // breaks this fixture at run time and not at compile time.
        engine::Reflected::Of(rig).FindField("modelTransform").Set(engine::Ref<engine::Node>(&figure));
        // The test steps it by hand.
        rig.SetEnabled(false);
    }

    /// One frame in which these inputs of the first pad are down, at these strengths.
    void Step(std::initializer_list<std::pair<eInput, float>> inputs) {
        // The order matters: the frame is opened, then filled, and only then read by OnLateUpdate.
        InputManagerAbstractionLayer& layer = *InputManagerAbstractionLayer::Instance();
        layer.BeginFrame();
        for (const auto& [input, power] : inputs) {
            layer.AddInput(InputUtils::GetInputName(input, 0), power);
        }
        rig.OnLateUpdate();
    }

    ViewerNavigation& rig;
    engine::Node& figure;
};

// One whole turn at most is added or taken off before the clamp. -725 becomes -365, still below
// the range, and ends at -180; 200 is less than a whole turn, so it goes straight to the clamp and
// ends at 180.
TEST(ViewerRigAngles, AnAngleBeyondAWholeTurnIsBroughtBackOnceAndThenClamped) {
    const struct {
        float angle;
        float expected;
    } cases[] = {
        {-370.0f, -10.0f}, {370.0f, 10.0f}, {200.0f, 180.0f}, {-200.0f, -180.0f}, {-725.0f, -180.0f}, {45.0f, 45.0f},
    };
    for (const auto& each : cases) {
        EXPECT_FLOAT_EQ(ViewerNavigation::ClampAngle(each.angle, -180.0f, 180.0f), each.expected) << each.angle;
    }
}

TEST_F(ViewerRig, Action2PutsTheRigBackUnturnedAndTheNextOrbitStartsFromThere) {
    // Starting from the gameplay view's 41 degrees makes the 45 below proof of a reset and not of
    // a value left alone.
    rig.SetCameraToGameplay();
    EXPECT_FLOAT_EQ(rig.viewCamera->fieldOfView, 41.0f);
    Step({{eInput::UI_Action2, 1.0f}});
    EXPECT_NEAR(engine::Length(rig.GetNode().Position() - engine::Vec3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rig.viewCamera->fieldOfView, 45.0f);
    EXPECT_NEAR(rig.Yaw(), 0.0f, 1e-4f);
    EXPECT_NEAR(rig.Pitch(), 0.0f, 1e-4f);

    // A full stick to the right turns 0.4 degrees a frame, whatever the frame's length.
    Step({{eInput::RightStick_Horizontal, 1.0f}});
    EXPECT_NEAR(rig.Yaw(), -0.4f, 1e-4f);
    EXPECT_NEAR(rig.Pitch(), 0.0f, 1e-4f);
}

TEST_F(ViewerRig, APitchHeldForLongStopsAtHalfATurn) {
    for (int frame = 0; frame < 600; ++frame) {
        Step({{eInput::RightStick_Vertical, -1.0f}});
    }
    EXPECT_FLOAT_EQ(rig.Pitch(), 180.0f);
    // The way back takes twice the frames because it spans 360 degrees, from 180 to -180, where
    // the first loop covered 180 from a level start.
    for (int frame = 0; frame < 1200; ++frame) {
        Step({{eInput::RightStick_Vertical, 1.0f}});
    }
    EXPECT_FLOAT_EQ(rig.Pitch(), -180.0f);
}

TEST_F(ViewerRig, BothBumpersDollyForwardAndBothTriggersTurnTheFigureTheLeftTriggersWay) {
    rig.ResetCamera();
    const engine::Vec3 start = rig.GetNode().Position();
    const engine::Vec3 forward = rig.GetNode().Forward();
    // The two bumpers do not cancel out: the rig still moves 0.1 forward.
    Step({{eInput::UI_LeftBumper, 1.0f}, {eInput::UI_RightBumper, 1.0f}});
    EXPECT_NEAR(engine::Length(rig.GetNode().Position() - (start + forward * 0.1f)), 0.0f, 1e-5f);

    Step({{eInput::LeftTrigger, 1.0f}, {eInput::RightTrigger, 1.0f}});
    // DeltaAngle gives the signed difference, so a small negative turn stored as 359.8 degrees
    // still compares as -0.2.
    EXPECT_NEAR(engine::DeltaAngle(0.0f, figure.LocalEulerAngles().y), -0.2f, 1e-3f);
}

TEST_F(ViewerRig, TheDetailSearchMovesTenMetresAFrameUntilTheWantedLevelIsDrawnAndNotAtAllWhenItIs) {
    // The figure draws its finest level within about 3 metres of a 60-degree camera, its coarser one within about 15.
    engine::LodGroup& lod = *figure.AddComponent<engine::LodGroup>();
    lod.SetLevels({{.screenHeight = 0.5f}, {.screenHeight = 0.1f}});
    rig.viewCamera->fieldOfView = 60.0f;
    rig.SetEnabled(true);
    rig.GetNode().SetPosition({0.0f, 1.0f, -12.0f});
    ASSERT_EQ(lod.LevelFor(*rig.viewCamera), 1);

    // The second argument is the level wanted. Level 1 is already drawn from 12 metres away, so
    // three frames leave the rig where it is.
    rig.SetCameraBasedOnLOD(0, 1, lod);
    RunFrames(3);
    EXPECT_FLOAT_EQ(rig.GetNode().Position().z, -12.0f) << "the level asked for is already drawn";

    // One step of ten takes z from -12 to -2, near enough for level 0. The other four frames show
    // that the search has ended, since a further step would put the rig at 8.
    rig.SetCameraBasedOnLOD(1, 0, lod);
    RunFrames(5);
    EXPECT_FLOAT_EQ(rig.GetNode().Position().z, -2.0f) << "one step in, and no further once it is drawn";
    EXPECT_EQ(lod.LevelFor(*rig.viewCamera), 0);
}

}  // namespace
}  // namespace game
