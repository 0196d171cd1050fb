/*
 * Tests the input table and what is built on it: names, directions, quadrants, button latches,
 * stick flicks and the turn from stick to world. Most tests write powers straight into the table
 * under the names of controller 0, with BeginFrame as the step between frames, and then read them
 * through the table or InputUtils. Entries age at BeginFrame, so it has to come before the writes
 * of a frame. Tests that need play time, fingers or a camera run real frames or build nodes as
 * well.
 */
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/fielding/control/stick_flick.h"
#include "game/input/input_utils.h"
#include "game/input/stick_gestures.h"
#include "game/input/zones/touch_outputs.h"
#include "game/match/input_target_base.h"
#include "game/match/simulation/simulation_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Vec2;
using InputUtils::eInput;
using InputUtils::eInputQuadrant;

// Gives short ways to write the names of controller 0 into the shared table. Writes belong to the
// current frame and do not last unless they are repeated.
class InputTable : public EngineTest {
protected:
    static const std::string& Name(eInput input) { return InputUtils::GetInputName(input, 0); }

    void Write(eInput input, float power) { table.AddInput(Name(input), power); }

    void SetStick(Vec2 stick) {
        Write(eInput::AnalogHorizontal, stick.x);
        Write(eInput::AnalogVertical, stick.y);
    }

    void SetPad(Vec2 pad) {
        Write(eInput::DPad_Horizontal, pad.x);
        Write(eInput::DPad_Vertical, pad.y);
    }

    /// Two steps forget whatever was written before.
    void Clear() {
        // The first step marks what was written as ending, which still reads as held; the second
        // drops it.
        table.BeginFrame();
        table.BeginFrame();
    }

    InputManagerAbstractionLayer& table = *InputManagerAbstractionLayer::Instance();
};

TEST_F(InputTable, ANameIsPressedHeldAndReleasedAFrameAfterItsLastWrite) {
    struct Frame {
        bool written;
        bool held;
        bool pressed;
        bool released;
        // The power of the last write stays readable in the release frame, so frame four still
        // reads 3 although nothing was written in it.
        float axis;
    };
    // Written in the first three frames with the frame's number as its power.
    const Frame frames[] = {
        {true, true, true, false, 1.0f},  {true, true, false, false, 2.0f},   {true, true, false, false, 3.0f},
        {false, true, false, true, 3.0f}, {false, false, false, false, 0.0f}, {false, false, false, false, 0.0f},
    };
    const std::string& name = Name(eInput::Batting_Swing);
    Clear();
    for (int i = 0; i < std::ssize(frames); ++i) {
        // Ageing comes first: a name written in the frame before and again in this one goes on,
        // and one that is not written again is released.
        table.BeginFrame();
        if (frames[i].written) {
            table.AddInput(name, static_cast<float>(i + 1));
        }
        SCOPED_TRACE(i);
        EXPECT_EQ(table.GetButton(name), frames[i].held);
        EXPECT_EQ(table.GetButtonDown(name), frames[i].pressed);
        EXPECT_EQ(table.GetButtonUp(name), frames[i].released);
        EXPECT_EQ(table.GetAxis(name), frames[i].axis);
    }
}

TEST_F(InputTable, ASecondWriteInAFrameTakesThePressAwayAndAZeroAxisIsStillHeld) {
    Clear();
    table.BeginFrame();
    Write(eInput::UI_Select, 0.2f);
    Write(eInput::UI_Select, 0.7f);
    Write(eInput::AnalogHorizontal, 0.0f);
    // The second write finds the name already there and takes it as going on, so the press is lost
    // and the later power, 0.7, stands. Two sources that write one name in the same frame would
    // hide each other's press.
    EXPECT_FALSE(table.GetButtonDown(Name(eInput::UI_Select)));
    EXPECT_EQ(table.GetAxis(Name(eInput::UI_Select)), 0.7f);
    // Held means that the name was written, whatever its power, so a centred axis counts too.
    EXPECT_TRUE(table.GetButton(Name(eInput::AnalogHorizontal)));

    // The notes that the menus leave for each other gate nothing.
    table.SetInputsEnabled(false);
    EXPECT_TRUE(table.GetButton(Name(eInput::UI_Select)));
    table.SetInputsEnabled(true);
}

/// Fingers count as keys held; the listing shows each entry in the order it came, with its power and status.
TEST_F(InputTable, TheDeviceQueriesCountFingersAndTheListingShowsEveryEntry) {
    engine::Devices& devices = engine::Global<engine::Devices>();
    struct Case {
        std::vector<int> fingers;
        bool anyKey;
        bool singleTouch;
    };
    for (const Case& c :
         {Case{{}, false, false}, Case{{1}, true, true}, Case{{1, 2}, true, false}, Case{{}, false, false}}) {
        for (const int finger : {1, 2}) {
            // Both fingers are reported on each pass, up or down, so the last case also shows that
            // lifting them clears the count.
            devices.ReportFinger(finger, {100.0f * finger, 100.0f}, std::ranges::count(c.fingers, finger) > 0);
        }
        RunFrames(2);
        SCOPED_TRACE(c.fingers.size());
        EXPECT_EQ(table.anyKey(), c.anyKey);
        EXPECT_EQ(table.singleTouch(), c.singleTouch);
    }
    devices.ReportAcceleration({0.1f, -0.98f, 0.2f});
    RunFrames(1);
    EXPECT_EQ(table.acceleration(), engine::Vec3(0.1f, -0.98f, 0.2f));

    Clear();
    Write(eInput::UI_Select, 1.0f);
    Write(eInput::AnalogHorizontal, -0.5f);
    // UI_Select is written again after this step and becomes Ongoing, AnalogHorizontal is not and
    // shows Ending with its old power, and Batting_Swing is new and shows Added.
    table.BeginFrame();
    Write(eInput::UI_Select, 1.0f);
    Write(eInput::Batting_Swing, 0.25f);
    EXPECT_EQ(table.printInput(),
              "\n Key :UI_Select_C0 Power :1 Status :Ongoing\n Key :AnalogHorizontal_C0 Power :-0.5 Status :Ending"
              "\n Key :Batting_Swing_C0 Power :0.25 Status :Added");
}

TEST_F(InputTable, NamesExistOnlyForTheInputsOfTheFiveControllersAndTheTableRefusesTheRest) {
    EXPECT_EQ(InputUtils::GetInputName(eInput::UI_Select, 0), "UI_Select_C0");
    EXPECT_EQ(InputUtils::GetInputName(eInput::DPad_Vertical, 4), "DPad_Vertical_C4");
    EXPECT_EQ(InputUtils::GetInputName(eInput::UI_RightStickClick, framework::Device::NetworkDevice),
              "UI_RightStickClick_C4");
    // One input past the end, one controller past the last, and one below the first.
    for (const auto& [input, controller] :
         {std::pair{eInput::NumInputs, 0}, std::pair{eInput::UI_Select, 5}, std::pair{eInput::UI_Select, -1}}) {
        const std::string& name = InputUtils::GetInputName(input, controller);
        EXPECT_TRUE(name.empty());
        // A failed lookup gives an empty name instead of throwing; the table then refuses that
        // name for writing and for reading.
        EXPECT_THROW(table.AddInput(name, 1.0f), std::invalid_argument);
        EXPECT_THROW(table.GetButton(name), std::invalid_argument);
    }
    EXPECT_EQ(InputUtils::GetInputName(eInput::UI_Select, framework::Device::Ai), "");
}

TEST_F(InputTable, TheStickOutsideItsDeadZoneWinsOverTheDirectionPad) {
    struct Case {
        Vec2 stick;
        Vec2 pad;
        bool cancelDPadNormalize;
        Vec2 forPlay;
        Vec2 forMenus;
    };
    // The stick at (0.25, 0.15) is 0.29 long and loses to the pad, while (0.25, 0.2) is 0.32 long
    // and wins, so the edge for play lies between them. For menus 0.74 on both axes is too little
    // although the stick is over 1 long, and 0.8 passes while the 0.5 beside it becomes zero.
    const Case cases[] = {
        // Just inside and just outside the round dead zone of play.
        {{0.25f, 0.15f}, {1.0f, 0.0f}, false, {1.0f, 0.0f}, {1.0f, 0.0f}},
        {{0.25f, 0.2f}, {1.0f, 0.0f}, false, {0.25f, 0.2f}, {1.0f, 0.0f}},
        // The pad is made a unit vector unless told otherwise.
        {{0.0f, 0.0f}, {1.0f, 1.0f}, false, {0.70710677f, 0.70710677f}, {0.70710677f, 0.70710677f}},
        {{0.0f, 0.0f}, {1.0f, 1.0f}, true, {1.0f, 1.0f}, {1.0f, 1.0f}},
        // The menus take each axis on its own, and fall back on the pad when neither is far enough.
        {{0.8f, 0.5f}, {0.0f, -1.0f}, false, {0.8f, 0.5f}, {0.8f, 0.0f}},
        {{0.74f, 0.74f}, {0.0f, -1.0f}, false, {0.74f, 0.74f}, {0.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stick.x << ", " << c.stick.y);
        Clear();
        table.BeginFrame();
        SetStick(c.stick);
        SetPad(c.pad);
        const Vec2 forPlay = InputUtils::GetInputDirection(0, false, false, c.cancelDPadNormalize);
        const Vec2 forMenus = InputUtils::GetInputDirectionForUI(0, false, false, c.cancelDPadNormalize);
        EXPECT_NEAR(forPlay.x, c.forPlay.x, 1e-6f);
        EXPECT_NEAR(forPlay.y, c.forPlay.y, 1e-6f);
        EXPECT_NEAR(forMenus.x, c.forMenus.x, 1e-6f);
        EXPECT_NEAR(forMenus.y, c.forMenus.y, 1e-6f);
    }

    // Ignoring the pad gives the resting stick; ignoring the stick gives the pad, whatever else is asked.
    Clear();
    table.BeginFrame();
    SetStick({0.1f, 0.0f});
    SetPad({-1.0f, 0.0f});
    EXPECT_EQ(InputUtils::GetInputDirection(0, true), Vec2(0.0f));
    // When both are to be ignored, the pad is still read.
    EXPECT_EQ(InputUtils::GetInputDirection(0, true, true), Vec2(-1.0f, 0.0f));
    // The last flag asks for the stick as it stands: 0.1 comes back although it lies inside the
    // dead zone and the pad is pushed.
    EXPECT_EQ(InputUtils::GetInputDirection(0, false, false, false, false, true), Vec2(0.1f, 0.0f));
}

TEST_F(InputTable, ADirectionFallsInOneQuadrantThatNamesABase) {
    struct Case {
        Vec2 direction;
        eInputQuadrant quadrant;
        eThrowLocation base;
    };
    // Exact diagonals have a fixed owner. Both lower ones go to the sides, so Down, and with it
    // home plate, needs a push that is more down than sideways.
    const Case cases[] = {
        {{0.5f, 0.5f}, eInputQuadrant::Right, eThrowLocation::ke_FirstBase},
        {{-0.5f, 0.5f}, eInputQuadrant::Up, eThrowLocation::ke_SecondBase},
        {{-0.5f, -0.5f}, eInputQuadrant::Left, eThrowLocation::ke_ThirdBase},
        {{0.5f, -0.5f}, eInputQuadrant::Right, eThrowLocation::ke_FirstBase},
        {{0.0f, -0.9f}, eInputQuadrant::Down, eThrowLocation::ke_HomePlate},
        {{0.0f, 0.0f}, eInputQuadrant::None, eThrowLocation::ke_None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.x << ", " << c.direction.y);
        EXPECT_EQ(InputUtils::ConvertVector2ToQuadrant(c.direction), c.quadrant);
        Clear();
        table.BeginFrame();
        SetStick(c.direction);
        EXPECT_EQ(InputUtils::GetTargetBaseFromQuandrant(0), c.base);
    }
    // Converted directly, without the stick's dead zone, even a push of 0.2 has a quadrant.
    EXPECT_EQ(InputUtils::ConvertVector2ToQuadrant({0.0f, -0.2f}), eInputQuadrant::Down);
}

TEST_F(InputTable, AButtonOfTheLatchShowsOnceAtTheNextStep) {
    Buttons latch;
    // Two presses before a step merge into one, and ke_None is taken without effect.
    latch.ButtonDown(Buttons::eButtonID::ke_Back);
    latch.ButtonDown(Buttons::eButtonID::ke_Back);
    latch.ButtonDown(Buttons::eButtonID::ke_None);
    EXPECT_FALSE(latch.IsButtonDown(Buttons::eButtonID::ke_Back));
    // The reset clears what the last step showed but not the waiting press, which Update then
    // brings forward. The second round of the same two calls finds nothing waiting, so the button
    // goes off.
    latch.ResetButtons();
    latch.Update();
    EXPECT_TRUE(latch.IsButtonDown(Buttons::eButtonID::ke_Back));
    EXPECT_FALSE(latch.IsButtonDown(Buttons::eButtonID::ke_A));
    latch.ResetButtons();
    latch.Update();
    EXPECT_FALSE(latch.IsButtonDown(Buttons::eButtonID::ke_Back));
    // Pressing ke_None is harmless, but asking about it throws.
    EXPECT_THROW(latch.IsButtonDown(Buttons::eButtonID::ke_None), std::out_of_range);
}

/// A flick is the stick entering a quadrant within the last moments of play; a paused match keeps it fresh.
TEST_F(InputTable, AFlickIsRecentEntryIntoItsQuadrantInPlayTime) {
    SimulationManager& simulation = *engine::CreateNode("Match")->AddComponent<SimulationManager>();
    simulation.SetPause(false);
    RunFrames(60);
    StickFlick flick(0);
    table.BeginFrame();
    SetStick({-0.9f, 0.2f});
    // The flick samples the stick here and not again, so it keeps its quadrant while the table
    // forgets the stick in the frames below.
    flick.Update();
    EXPECT_EQ(flick.Quadrant(), eInputQuadrant::Left);
    EXPECT_EQ(flick.StartTime(), simulation.CurrentPlayTime());

    // Play time moves in sixtieths of a second.
    RunFrames(14);
    // 14 frames are 0.233 s, inside the window of 0.25 s. The 30 paused frames add no play time,
    // and two more played ones make 16, or 0.267 s, which is too old.
    EXPECT_TRUE(flick.HasFlicked(0.25f, eInputQuadrant::Left));
    EXPECT_FALSE(flick.HasFlicked(0.25f, eInputQuadrant::Right));
    simulation.SetPause(true);
    RunFrames(30);
    EXPECT_TRUE(flick.HasFlicked(0.25f, eInputQuadrant::Left));
    simulation.SetPause(false);
    RunFrames(2);
    EXPECT_FALSE(flick.HasFlicked(0.25f, eInputQuadrant::Left));

    // Letting go forgets the flick at once; going back starts the clock again.
    flick.SetQuadrant(eInputQuadrant::None);
    EXPECT_EQ(flick.StartTime(), StickFlick::kInvalidTime);
    // Even with a huge window, None is not a flick, because no start time is kept for it.
    EXPECT_FALSE(flick.HasFlicked(1000.0f, eInputQuadrant::None));
    flick.SetQuadrant(eInputQuadrant::Left);
    EXPECT_TRUE(flick.HasFlicked(0.25f, eInputQuadrant::Left));
}

/// A quadrant of the stick used as a button is just pressed for one step only.
TEST_F(InputTable, AStickQuadrantIsJustPressedForOneStepAndJustReleasedWhenTheStickLeavesIt) {
    table.BeginFrame();
    SetStick({0.0f, 1.0f});
    // The button reads the stick as it is made, so a stick that already points up counts as just
    // pressed before the first Execute.
    StickQuadrantButton up(0, eInputQuadrant::Up);
    EXPECT_TRUE(up.Pressed());
    EXPECT_TRUE(up.JustPressed());
    up.Execute();
    EXPECT_TRUE(up.Pressed());
    EXPECT_FALSE(up.JustPressed());
    EXPECT_FALSE(up.JustReleased());

    Clear();
    table.BeginFrame();
    SetStick({0.0f, -1.0f});
    // Execute compares the stick with the step before, so the release shows after this call and is
    // gone after the next, though the stick has not moved.
    up.Execute();
    EXPECT_FALSE(up.Pressed());
    EXPECT_TRUE(up.JustReleased());
    up.Execute();
    EXPECT_FALSE(up.JustReleased());
}

/// A push of the stick runs flat across the ground as the camera sees it, and is shortened as the camera looks down.
TEST_F(InputTable, AStickDirectionLiesFlatOnTheGroundAsTheCameraSeesIt) {
    struct Case {
        Vec2 stick;
        engine::Vec3 cameraDegrees;
        engine::Vec3 world;
    };
    const engine::Camera& camera = *engine::CreateNode("Camera")->AddComponent<engine::Camera>();
    // A half push to the left gives a full -1, so the length of the stick does not count. Tilting
    // the camera down by 60 degrees shortens an upward push to cos 60 = 0.5 but leaves a sideways
    // one at 1, and a turn of 90 degrees sends an upward push along +x.
    for (const Case& c : {Case{{0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
                          Case{{-0.5f, 0.0f}, {0.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
                          Case{{0.0f, 1.0f}, {60.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.5f}},
                          Case{{1.0f, 0.0f}, {60.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
                          Case{{0.0f, 1.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(testing::Message() << c.cameraDegrees.x << ", " << c.cameraDegrees.y);
        camera.GetNode().SetEulerAngles(c.cameraDegrees);
        const engine::Vec3 world = InputUtils::InputDirectionToWorldDirection(c.stick, camera);
        EXPECT_NEAR(world.x, c.world.x, 1e-5f);
        // Compared exactly, unlike x and z: the height is to be zero, not merely small.
        EXPECT_EQ(world.y, 0.0f);
        EXPECT_NEAR(world.z, c.world.z, 1e-5f);
    }
}

}  // namespace
}  // namespace game
