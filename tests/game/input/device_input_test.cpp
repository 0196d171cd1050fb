/*
 * Reports raw keys, pad buttons, axes and text to the engine's devices, runs frames, and reads
 * what arrives under the game's input names. DeviceInputWriter stands between the two, and its
 * settings (match focus, overlay, held back) decide which names a key or button writes. A report
 * changes nothing in the table until a frame runs, so each check follows a RunFrame or a Watch.
 * The last test sends typed text to the number keyboard instead of the table.
 */
#include <vector>

#include "engine/input/devices.h"
#include "engine/scene/scene.h"
#include "game/input/device_input_writer.h"
#include "game/input/keyboard_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Key;
using engine::PadAxis;
using engine::PadButton;
using InputUtils::eInput;
using InputUtils::eInputQuadrant;

// Shares the devices that the tests write to and the table that they read from. Both are the
// engine's own instances, so a key or button that a test leaves down stays down for its later
// steps.
class DeviceInput : public EngineTest {
protected:
    struct Tally {
        int presses = 0;
        int releases = 0;
        int heldFrames = 0;
    };

    // Runs the frames itself and reads after each one, so presses and releases count edges while
    // heldFrames counts length. An edge that fell before the call is missed. The release frame
    // still counts as held.
    Tally Watch(eInput input, int frames = 30) {
        Tally tally;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrame();
            tally.presses += table.GetButtonDown(InputUtils::GetInputName(input, 0));
            tally.releases += table.GetButtonUp(InputUtils::GetInputName(input, 0));
            tally.heldFrames += IsHeld(input, 0);
        }
        return tally;
    }

    // Down and up come with no frame between them, so code that looked only at the key's state at
    // a frame would see nothing.
    void Tap(Key key) {
        devices.ReportKey(key, true);
        devices.ReportKey(key, false);
    }

    bool IsHeld(eInput input, int device) const { return table.GetButton(InputUtils::GetInputName(input, device)); }

    engine::Devices& devices = engine::Global<engine::Devices>();
    InputManagerAbstractionLayer& table = *InputManagerAbstractionLayer::Instance();
};

TEST_F(DeviceInput, EachControllerWritesOnlyItsOwnNames) {
    const int first = devices.ReportPadConnected("first");
    const int second = devices.ReportPadConnected("second");
    devices.ReportPadButton(first, PadButton::South, true);
    devices.ReportPadButton(second, PadButton::West, true);
    RunFrame();
    for (int device = 0; device < InputUtils::kControllerCount; ++device) {
        // The number given to a pad as it connects is also the controller number in the input
        // names.
        EXPECT_EQ(IsHeld(eInput::Batting_Swing, device), device == first);
        EXPECT_EQ(IsHeld(eInput::Batting_Bunt, device), device == second);
    }
}

TEST_F(DeviceInput, AKeyAndAButtonOnOneNameAreOnePressAndUnpluggingReleases) {
    const int pad = devices.ReportPadConnected("pad");
    devices.ReportPadButton(pad, PadButton::South, true);
    // The keyboard writes the names of controller 0, the same ones as this pad, so Enter comes and
    // goes under a button that is already held.
    Tap(Key::Enter);
    const Tally held = Watch(eInput::UI_Select);
    EXPECT_EQ(held.presses, 1);
    EXPECT_EQ(held.releases, 0);

    // The button was not reported as let go; losing the pad has to end its press.
    devices.ReportPadDisconnected(pad);
    EXPECT_EQ(Watch(eInput::UI_Select).releases, 1);
    EXPECT_FALSE(IsHeld(eInput::UI_Select, 0));
}

TEST_F(DeviceInput, ATapShorterThanAFrameIsOnePressOfEveryNameOnTheKey) {
    DeviceInputWriter::Instance().SetMatchHasFocus(true);
    for (const InputBinding& binding : InputBindings::Shipped()->bindings) {
        // The match has the focus here, so bindings that work in menus alone would give no press.
        if (binding.keys.empty() || binding.when == eInputScope::Menus) {
            continue;
        }
        for (const eInput input : binding.inputs) {
            // Watch reads one name and uses up the frames of the tap, so a key with several names
            // is tapped again for each of them.
            Tap(binding.keys.front());
            const Tally tally = Watch(input);
            EXPECT_EQ(tally.presses, 1) << engine::EnumName(input);
            EXPECT_EQ(tally.releases, 1) << engine::EnumName(input);
        }
    }
    // A swing that is let go within six frames is checked.
    Tap(Key::Space);
    // The key was down for less than a frame, yet the swing stays held for more than ten, which
    // keeps a quick tap from counting as a checked swing.
    EXPECT_GT(Watch(eInput::Batting_Swing).heldFrames, 10);
}

TEST_F(DeviceInput, OnePressOfEscapePausesOrGoesBackButNeverBoth) {
    DeviceInputWriter::Instance().SetMatchHasFocus(true);
    devices.ReportKey(Key::Escape, true);
    RunFrame();
    EXPECT_TRUE(IsHeld(eInput::UI_Start, 0));
    EXPECT_FALSE(IsHeld(eInput::UI_Back, 0));

    DeviceInputWriter::Instance().SetMatchHasFocus(false);
    // Escape is still down from the match. A held key does not turn into a press of its other
    // meaning when the focus moves; it must be let go and pressed again.
    EXPECT_EQ(Watch(eInput::UI_Back).presses, 0);
    devices.ReportKey(Key::Escape, false);
    RunFrame();
    devices.ReportKey(Key::Escape, true);
    EXPECT_EQ(Watch(eInput::UI_Back).presses, 1);

    DeviceInputWriter::Instance().SetMatchHasFocus(true);
    EXPECT_EQ(Watch(eInput::UI_Start).presses, 0);
}

TEST_F(DeviceInput, WithTheDebugOverlayBackAndStartInEitherOrderNeverPauseAndStartAloneStillDoes) {
    // Frames of a controller's Back and Start; what reaches the game as presses of Start.
    struct Step {
        // The state of both buttons is reported once and stands for the given number of frames.
        bool back;
        bool start;
        int frames;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int presses;
    };
    // Longer than the writer keeps a lone Start waiting for a Back, so by the end of such a step
    // the press has reached the game.
    constexpr int kPastTheWait = 30;
    const Case cases[] = {
        {"Start tapped alone", {{false, true, 3}, {false, false, 10}}, 1},
        {"Start held alone", {{false, true, kPastTheWait}, {false, false, 10}}, 1},
        {"Back, then Start", {{true, false, 2}, {true, true, 3}, {false, true, 5}, {false, false, 10}}, 0},
        {"Start, then Back", {{false, true, 2}, {true, true, 3}, {false, true, 5}, {false, false, 10}}, 0},
        {"Back after Start was the game's", {{false, true, kPastTheWait}, {true, true, 3}, {false, false, 10}}, 1},
    };
    DeviceInputWriter::Instance().SetMatchHasFocus(true);
    const int pad = devices.ReportPadConnected("pad");
    for (const bool overlay : {true, false}) {
        DeviceInputWriter::Instance().SetBackStartIsOverlays(overlay);
        for (const Case& test : cases) {
            int presses = 0;
            for (const Step& step : test.steps) {
                devices.ReportPadButton(pad, PadButton::Back, step.back);
                devices.ReportPadButton(pad, PadButton::Start, step.start);
                // Presses are summed over the steps because a waiting Start may be passed on only
                // after it was let go. With Start for 2 frames and then Back, nothing is passed
                // on, even while Start stays down alone for 5 more frames.
                presses += Watch(eInput::UI_Start, step.frames).presses;
            }
            // Without the overlay Start has nothing to wait for, so each case gives one press.
            EXPECT_EQ(presses, overlay ? test.presses : 1) << test.what << (overlay ? "" : ", without the overlay");
        }
    }

    // A Start that waits for a Back does not hold back the keyboard's pause.
    DeviceInputWriter::Instance().SetBackStartIsOverlays(true);
    devices.ReportPadButton(pad, PadButton::Start, true);
    devices.ReportKey(Key::P, true);
    RunFrame();
    EXPECT_TRUE(IsHeld(eInput::UI_Start, 0));
    DeviceInputWriter::Instance().SetBackStartIsOverlays(false);
}

TEST_F(DeviceInput, WhatAnOverlayHoldsBackReachesOnlyTheReadersThatPassItsBlock) {
    DeviceInputWriter::Instance().SetHeldBack(true);
    devices.ReportKey(Key::PageDown, true);
    RunFrame();
    const std::string& name = InputUtils::GetInputName(eInput::UI_RightBumper, 0);
    EXPECT_FALSE(table.GetButton(name));
    // The second argument lets a reader past the block. The press is still in the table, and its
    // edge lasts one frame for such a reader too.
    EXPECT_TRUE(table.GetButtonDown(name, true));
    RunFrame();
    EXPECT_FALSE(table.GetButtonDown(name, true));
    EXPECT_TRUE(table.GetButton(name, true));

    // Let go of the overlay while the key is held: the game gets nothing until the key is let go.
    DeviceInputWriter::Instance().SetHeldBack(false);
    EXPECT_EQ(Watch(eInput::UI_RightBumper, 5).heldFrames, 0);
    devices.ReportKey(Key::PageDown, false);
    RunFrame();
    EXPECT_FALSE(table.GetButton(name, true));
}

TEST_F(DeviceInput, DirectionsChooseBasesAndARestingStickWritesNothing) {
    DeviceInputWriter::Instance().SetMatchHasFocus(true);
    const int pad = devices.ReportPadConnected("pad");
    devices.ReportPadAxis(pad, PadAxis::LeftX, 0.15f);
    // Held frames are counted rather than the axis read, since a name written with zero power
    // would still count as held.
    EXPECT_EQ(Watch(eInput::AnalogHorizontal).heldFrames, 0);

    devices.ReportPadAxis(pad, PadAxis::LeftX, -0.9f);
    RunFrame();
    EXPECT_EQ(InputUtils::GetInputQuadrant(0, false, true), eInputQuadrant::Left);
    devices.ReportPadAxis(pad, PadAxis::LeftX, 0.0f);
    devices.ReportKey(Key::W, true);
    // The stick's last value stays readable for one frame after its last write, so a second frame
    // is needed before the W key decides alone.
    RunFrames(2);
    EXPECT_EQ(InputUtils::GetInputQuadrant(0, true, false), eInputQuadrant::Up);
    EXPECT_EQ(InputUtils::GetInputQuadrant(0, false, true), eInputQuadrant::Up);

    // Two direction keys at once lie exactly between two quadrants; a fixed choice for each
    // diagonal means that they still pick one base.
    EXPECT_EQ(InputUtils::ConvertVector2ToQuadrant({-1.0f, 1.0f}), eInputQuadrant::Up);
    EXPECT_EQ(InputUtils::ConvertVector2ToQuadrant({1.0f, 1.0f}), eInputQuadrant::Right);
    EXPECT_EQ(InputUtils::ConvertVector2ToQuadrant({-1.0f, -1.0f}), eInputQuadrant::Left);
}

TEST_F(DeviceInput, TheNumberKeyboardTakesDigitsUntilEnterOrEscapeAndDeliversWhatWasTyped) {
    engine::CreateNode("Keyboard")->AddComponent<KeyboardManager>();
    std::vector<std::string> delivered;
    const auto open = [&delivered] {
        KeyboardManager::Open([&delivered](const std::string& text) { delivered.push_back(text); });
    };
    open();
    // The letter is dropped, leaving 123; the backspace takes the 3 and 4 is added, giving 124,
    // which the line break delivers.
    for (const char* typed : {"12a3", "\b4", "\n"}) {
        devices.ReportText(typed);
        RunFrame();
    }
    open();
    devices.ReportText("-0.5");
    RunFrame();
    // Escape closes the keyboard but still delivers the text. That it is -0.5 and not 124-0.5
    // shows that the second opening began empty.
    Tap(Key::Escape);
    RunFrames(2);
    EXPECT_EQ(delivered, (std::vector<std::string>{"124", "-0.5"}));
}

}  // namespace
}  // namespace game
