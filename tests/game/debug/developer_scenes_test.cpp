/*
 * Steps developer components by hand and checks their state after each step: a memory monitor, a
 * free-flying camera, a slider demo and a multiplayer test menu. Most fixtures create the
 * component on a fresh node. Where a test feeds keys or named inputs itself, the component is
 * disabled first so that the running frames do not act on them as well. Times are passed in as
 * plain numbers, which lets the tests cross the ten-second, one-second and quarter-second limits
 * without waiting. Settings that live outside the component, such as static fields and held keys,
 * are put back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/call.h"
#include "engine/scene/scene.h"
#include "game/debug/console/memory_debug.h"
#include "game/debug/scenes/demo_slider_control.h"
#include "game/debug/scenes/exploration_camera.h"
#include "game/debug/scenes/multiplayer_test.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "support/engine_test.h"

namespace game::debug {
namespace {

class MemoryMonitor : public EngineTest {
protected:
    MemoryMonitor() : monitor(*engine::CreateNode("Monitor")->AddComponent<MemoryDebug>()) {}
    // memStep and memoryAnalysis are static and outlive the monitor, so values set by one test
    // would otherwise reach the next.
    ~MemoryMonitor() override {
        MemoryDebug::memStep = 500;
        MemoryDebug::memoryAnalysis = false;
    }

    MemoryDebug& monitor;
};

TEST_F(MemoryMonitor, StartsHiddenAndSnapshotsEveryTenSecondsOnceShown) {
    EXPECT_FALSE(monitor.IsEnabled());
    EXPECT_FALSE(monitor.PanelShown());
    monitor.ShowDeepMetrics();
    EXPECT_TRUE(monitor.PanelShown());
    // The argument is the running time, not the length of a step. At 4 seconds the first ten have
    // not passed, at 10.01 they have, and at 10.5 the next snapshot is still far off.
    monitor.Step(4.0f);
    EXPECT_EQ(monitor.LabelData(), "");
    monitor.Step(10.01f);
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the label begins with the text.
    EXPECT_EQ(monitor.LabelData().rfind("[00FF00]Debug data (", 0), 0u);
    EXPECT_EQ(monitor.PanelText(), monitor.LabelData()) << "the periodic snapshot reaches the panel";
    EXPECT_NE(monitor.LabelData().find(" [*] Assets\n\n  - Objects("), std::string::npos);
    EXPECT_NE(monitor.LabelData().find("  - FrameTime: "), std::string::npos);
    const std::string shown = monitor.PanelText();
    monitor.Step(10.5f);
    monitor.ForceSnapShot();
    EXPECT_EQ(monitor.PanelText(), shown) << "a forced snapshot outside the timer's frame leaves the panel";
}

TEST_F(MemoryMonitor, CountsTheMeshesAndMaterialsThatTheRenderersShareOnceEach) {
    engine::MeshData square;
    square.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    square.submeshes = {{0, 1, 2}};
    // Both meshes have the same content but are two objects. The count goes by object, so they are
    // not taken for one.
    const auto shared = std::make_shared<engine::Mesh>(square);
    const auto own = std::make_shared<engine::Mesh>(square);
    const auto paint = engine::Material::Create("unlit");
    // Three renderers use shared twice, own once and the same paint throughout, which must give
    // two meshes and one material.
    for (const auto& mesh : {shared, shared, own}) {
        auto* renderer = engine::CreateNode("Square")->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetSharedMaterial(paint);
    }
    monitor.ForceSnapShot();
    EXPECT_EQ(monitor.Current().meshCount, 2);
    EXPECT_EQ(monitor.Current().matCount, 1);
    EXPECT_NE(monitor.LabelData().find("  - Mesh(2): "), std::string::npos);
}

TEST_F(MemoryMonitor, TestBlocksFillFiveSlotsAtMostAndAreFreedTogether) {
    // The step is the size of a block in megabytes; one keeps the real allocations of this test
    // small.
    MemoryDebug::memStep = 1;
    for (int block = 0; block < 6; ++block) {
        monitor.MemoryMan(true);
    }
    // Six requests were made, but there are five slots and the sixth leaves them as they are.
    EXPECT_EQ(monitor.BlockMegabytes(), (std::array<std::size_t, 5>{1, 1, 1, 1, 1}));
    monitor.MemoryMan(false);
    EXPECT_EQ(monitor.BlockMegabytes(), (std::array<std::size_t, 5>{}));
    // 1 - 100 would be negative; the step stops at 0.
    monitor.AddMemStep(-100);
    EXPECT_EQ(MemoryDebug::memStep, 0);
}

TEST_F(MemoryMonitor, AZeroStepStillTakesASlotSoASixthBlockIsRefused) {
    MemoryDebug::memStep = 0;
    for (int block = 0; block < 5; ++block) {
        monitor.MemoryMan(true);
    }
    // Blocks of no megabytes still occupy their slots, so the number held cannot be told from the
    // sizes.
    EXPECT_EQ(monitor.BlocksHeld(), 5);
    MemoryDebug::memStep = 1;
    monitor.MemoryMan(true);
    // The sixth request asks for one megabyte. Had it been granted, one of the sizes would no
    // longer be 0.
    EXPECT_EQ(monitor.BlockMegabytes(), (std::array<std::size_t, 5>{}));
    monitor.MemoryMan(false);
    EXPECT_EQ(monitor.BlocksHeld(), 0);
}

class FlyingCamera : public EngineTest {
protected:
    // The node gets its engine camera before the ExplorationCamera that steers it.
    FlyingCamera() {
        engine::Node* node = engine::CreateNode("Explorer");
        node->AddComponent<engine::Camera>();
        camera = node->AddComponent<ExplorationCamera>();
    }

    ExplorationCamera* camera = nullptr;
};

TEST_F(FlyingCamera, HoldingWEasesForwardAndTheBoostComesBackWhereItWas) {
    engine::Devices& devices = engine::Global<engine::Devices>();
    // The test steps it by hand.
    camera->SetEnabled(false);
    devices.ReportKey(engine::Key::W, true);
    // A reported key is taken in by the next frame, so one has to run before Step can see it held.
    RunFrame();
    camera->Step();
    EXPECT_NEAR(camera->speedZ, 0.016f, 1e-6f);
    devices.ReportKey(engine::Key::W, false);

    // The boost multiplies the speed by four, 30 to 120, and the next step limits it to 100.
    // Letting go divides what is there by four, which gives 25 and not the 30 it began with.
    camera->Speed = 30.0f;
    camera->OnBoost(true);
    EXPECT_EQ(camera->Speed, 120.0f);
    camera->Step();
    EXPECT_EQ(camera->Speed, 100.0f);
    camera->OnBoost(false);
    EXPECT_EQ(camera->Speed, 25.0f);

    // A move of 50 across turns the view by 30 degrees, which is 0.6 for each unit.
    camera->OnPointerMoved({50.0f, 0.0f});
    EXPECT_NEAR(camera->Look.x, 30.0f, 1e-4f);
}

TEST_F(FlyingCamera, WithGravityOnAndNoKeyItDriftsATenthOfGravityAStepAlongItsOwnAxes) {
    camera->SetEnabled(false);
    camera->ApplyGravity = true;
    // Looking straight down: its own up is the world's forward.
    camera->Look = {0.0f, -90.0f};
    // The camera is left to settle first, so that the one step measured below shows a steady drift
    // and none of the easing.
    for (int step = 0; step < 300; ++step) {
        camera->Step();
    }
    engine::Node& node = camera->GetNode();
    const engine::Vec3 before = node.Position();
    camera->Step();
    const engine::Vec3 gravity = engine::physics::Gravity() * 0.1f;
    // Without this check, a world with no gravity would let the comparison below pass with a
    // camera that never moves.
    ASSERT_GT(engine::Length(gravity), 0.5f);
    // The components of gravity are applied along the camera's axes. With gravity pointing down
    // the world and the camera facing down, its up is horizontal, so the drift is horizontal too
    // and the height stays the same.
    const engine::Vec3 expected = node.Right() * gravity.x + node.Up() * gravity.y + node.Forward() * gravity.z;
    EXPECT_NEAR(engine::Length(node.Position() - before - expected), 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(node.Position().y - before.y), 0.0f, 1e-3f) << "not down the world's vertical";
}

TEST_F(FlyingCamera, TheZoomKeysHeldTogetherCancelOutAndLeaveAFieldOfViewBeyondTheirBoundAlone) {
    engine::Devices& devices = engine::Global<engine::Devices>();
    camera->SetEnabled(false);
    devices.ReportMouseButton(engine::MouseButton::Right, true);
    devices.ReportKey(engine::Key::C, true);
    devices.ReportKey(engine::Key::Z, true);
    RunFrame();
    // C narrows the view and Z widens it, each by 1 a step, so together they leave 60 as it was.
    camera->FOV = 60.0f;
    camera->Step();
    EXPECT_EQ(camera->FOV, 60.0f);
    // 4 lies below the narrowest view of 5. C no longer acts there and does not pull the value
    // back to the bound either, so Z alone brings it to 5.
    camera->FOV = 4.0f;
    camera->Step();
    EXPECT_EQ(camera->FOV, 5.0f) << "only the key that widens acts";
    // With only C held, the view is already at its bound and must stay there.
    devices.ReportKey(engine::Key::Z, false);
    RunFrame();
    camera->Step();
    EXPECT_EQ(camera->FOV, 5.0f);
    // The devices are global, so the key and the button are released and a frame is run to take
    // that in.
    devices.ReportKey(engine::Key::C, false);
    devices.ReportMouseButton(engine::MouseButton::Right, false);
    RunFrame();
}

TEST_F(FlyingCamera, APointerItHidesStaysHiddenAsTheMouseTurnsTheViewAndShowsOnceTheCameraIsGone) {
    engine::Devices& devices = engine::Global<engine::Devices>();
    camera->SetEnabled(false);
    // The flag is set while the component is off, so that enabling it is what hides the pointer.
    camera->HideCursor = true;
    RunFrame();
    camera->SetEnabled(true);
    RunFrame();
    EXPECT_FALSE(devices.IsCursorVisible());
    // The pointer goes 100 to the right from each frame to the next, which gives the camera a
    // movement to turn by.
    for (const float x : {400.0f, 500.0f, 600.0f}) {
        devices.ReportMouseMove({x, 300.0f});
        RunFrame();
    }
    EXPECT_GT(camera->Look.x, 0.0f) << "the mouse turns the view";
    EXPECT_FALSE(devices.IsCursorVisible());
    // Hiding the pointer changes the devices and not the camera, so the component has to give it
    // back when it is destroyed.
    engine::Destroy(camera);
    RunFrame();
    EXPECT_TRUE(devices.IsCursorVisible());
}

class BlurDemo : public EngineTest {};

TEST_F(BlurDemo, TheLabelsShowTheStartingValuesWithThreeDecimals) {
    engine::Node* node = engine::CreateNode("Demo");
    auto* demo = node->AddComponent<DemoSliderControl>();
    // The sliders, labels and material are connected before the first frame, so they are in place
    // when the demo writes its starting values.
    demo->PanelBlur = engine::CreateNode("PanelBlur", node)->AddComponent<engine::Slider>();
    demo->PanelBlurText = engine::CreateNode("PanelBlurText", node)->AddComponent<engine::Label>();
    demo->WSPanelLightness = engine::CreateNode("WSPanelLightness", node)->AddComponent<engine::Slider>();
    demo->WSPanelLightnessText = engine::CreateNode("WSPanelLightnessText", node)->AddComponent<engine::Label>();
    demo->WSPanelBlurLayer = engine::Material::Create("unlit");
    RunFrames(2);
    EXPECT_EQ(demo->PanelBlurText->Text(), "BlurSize: 5.000");
    EXPECT_EQ(demo->WSPanelLightnessText->Text(), "Lightness: -0.250");
    // The lightness goes to the material as well as to the label, and both must show the same
    // -0.25.
    EXPECT_NEAR(demo->WSPanelBlurLayer->GetFloat("_Lightness"), -0.25f, 1e-5f);
    // Moves the slider off its starting value, so that the label can return to 5.000 only through
    // the reset.
    demo->PanelBlur->SetValue(0.9f);
    // As a button of the scene would.
    EXPECT_EQ(engine::CallByName(*node, "Reset"), 1);
    RunFrames(1);
    EXPECT_EQ(demo->PanelBlurText->Text(), "BlurSize: 5.000");
}

class OnlineBench : public EngineTest {
protected:
    OnlineBench() : bench(*engine::CreateNode("Bench")->AddComponent<Multiplayer_test>()) {
        // The bench runs one frame to set itself up before it is disabled; from then on it reads
        // input only when a test calls ReadInput.
        RunFrame();
        // The test reads the input by hand.
        bench.SetEnabled(false);
    }

    /// One frame in which this named input went down.
    void Press(const char* input, float now) {
        InputManagerAbstractionLayer& inputs = *InputManagerAbstractionLayer::Instance();
        inputs.BeginFrame();
        inputs.AddInput(input, 1.0f);
        bench.ReadInput(now);
        // A second frame without the input counts as letting go, so that pressing the same input
        // again is a new press.
        inputs.BeginFrame();
        bench.ReadInput(now);
    }

    Multiplayer_test& bench;
};

TEST_F(OnlineBench, ThePadOfAnyControllerWalksTheMenusAndAHeldStickMovesOnceAQuarterSecond) {
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Ranked match");
    Press("UI_Back_C0", 1.0f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Ranked match") << "Back on the main menu does nothing";
    Press("AnalogVertical_C2", 1.0f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Ranked match") << "a stick pushed up on the first entry stays";
    InputManagerAbstractionLayer& inputs = *InputManagerAbstractionLayer::Instance();
    inputs.BeginFrame();
    // A negative value is a stick pulled down and moves to the next entry; the positive one above
    // asked for the entry before the first.
    inputs.AddInput("AnalogVertical_C0", -1.0f);
    bench.ReadInput(2.0f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Friendly match");
    Press("UI_Select_C3", 2.0f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Host a friendly match");
    inputs.BeginFrame();
    inputs.AddInput("AnalogVertical_C0", -1.0f);
    // The last move was at 2.0, so 2.1 is too early and 2.3 is late enough. The time is counted
    // from the move itself: the frames of the Press in between, which carried no stick, do not
    // shorten it.
    bench.ReadInput(2.1f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Host a friendly match") << "within a quarter second of the last move";
    inputs.BeginFrame();
    inputs.AddInput("AnalogVertical_C0", -1.0f);
    bench.ReadInput(2.3f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Join a friendly match");
    Press("UI_Select_C0", 3.0f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Join a friendly match") << "joining only logs";
    Press("UI_Back_C1", 3.0f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Ranked match");
}

TEST_F(OnlineBench, SelectAndBackOfEveryPadOfEveryControllerActOnceEach) {
    // The names are built from the pad's prefix, the action and the controller's number. All
    // presses share the time 1.0, so Select and Back are not held back by the stick's quarter
    // second. Each round ends on the main menu, ready for the next.
    for (const std::string& prefix : Multiplayer_test::Platforms()) {
        for (int controller = 0; controller < 4; ++controller) {
            SCOPED_TRACE(fmt::format("{}C{}", prefix, controller));
            Press(fmt::format("{}UI_Select_C{}", prefix, controller).c_str(), 1.0f);
            EXPECT_EQ(bench.ActiveMenu().Selected(), "Try to match");
            Press(fmt::format("{}UI_Back_C{}", prefix, controller).c_str(), 1.0f);
            EXPECT_EQ(bench.ActiveMenu().Selected(), "Ranked match");
        }
    }
    InputManagerAbstractionLayer& inputs = *InputManagerAbstractionLayer::Instance();
    // Both inputs go down within one frame and are read by a single ReadInput.
    inputs.BeginFrame();
    inputs.AddInput("UI_Select_C0", 1.0f);
    inputs.AddInput("PS3_UI_Select_C2", 1.0f);
    bench.ReadInput(1.0f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Try to match") << "two pads pressed together are one press";
    Press("X360_UI_Select_C1", 1.0f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Try to match") << "matchmaking keeps the ranked menu";
}

TEST_F(OnlineBench, HostingAFriendlyMatchWaitsOnItsOwnScreenAndBackReturnsToAFreshFriendlyMenu) {
    InputManagerAbstractionLayer& inputs = *InputManagerAbstractionLayer::Instance();
    // The way through the menus is down to the friendly match, Select to open its menu, Select
    // again to host, then Back twice. A menu that is returned to starts at its first entry: the
    // main menu was left on the friendly match, yet shows "Ranked match" at the end.
    inputs.BeginFrame();
    inputs.AddInput("AnalogVertical_C0", -1.0f);
    bench.ReadInput(1.0f);
    Press("UI_Select_C0", 1.0f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Host a friendly match");
    Press("UI_Select_C0", 1.0f);
    // With no buttons there is no entry to name, so Selected gives an empty text.
    EXPECT_EQ(bench.ActiveMenu().Selected(), "") << "the hosting screen has no buttons";
    Press("UI_Select_C0", 1.0f);
    inputs.BeginFrame();
    inputs.AddInput("AnalogVertical_C0", -1.0f);
    bench.ReadInput(2.0f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "") << "Select and the stick do nothing there";
    Press("UI_Back_C0", 2.0f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Host a friendly match");
    Press("UI_Back_C0", 2.0f);
    EXPECT_EQ(bench.ActiveMenu().Selected(), "Ranked match");
}

TEST_F(OnlineBench, TheTrafficOfOneSecondShowsAsKilobitsASecond) {
    // The first call, at 0.5, is the start to count from. The call at 1.0 comes only half a second
    // later and is passed over, while the one at 1.6 comes 1.1 seconds later and counts.
    bench.Refresh(0.5f, 0, 0);
    bench.Refresh(1.0f, 125000, 1000);
    EXPECT_EQ(bench.Figures(1.0f)[1], "Received kbps: 0") << "a refresh waits a second";
    bench.Refresh(1.6f, 125000, 1000);
    // 125000 bytes are 1000000 bits, or 1000 kilobits, and 1000 bytes are 8. The amount is shown
    // as it is and not divided by the 1.1 seconds that passed, which would give about 909.
    EXPECT_EQ(bench.Figures(1.6f)[1], "Received kbps: 1000");
    EXPECT_EQ(bench.Figures(1.6f)[2], "Sent kbps: 8");
}

}  // namespace
}  // namespace game::debug
