/*
 * Feeds input to the device state and checks what a game sees frame by frame. Reports are made
 * between frames, directly to Devices or as SDL events through a DeviceReader, and RunFrame turns
 * them into presses, releases, touches and movement. The order of reports and frames is therefore
 * the substance of each test: the same reports split over other frames would mean something else.
 * The tests also follow LastUsed, which tells which kind of device the player is on.
 */
#include "engine/input/devices.h"

#include <SDL.h>

#include "engine/input/device_reader.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// The base class is constructed before the reference below is bound, so whatever EngineTest sets
// up is in place when the shared Devices is fetched.
class Inputting : public EngineTest {
protected:
    Devices& _devices = Global<Devices>();
};

TEST_F(Inputting, ATapShorterThanAFrameIsOnePressAndOneRelease) {
    // Both reports arrive before a single frame has run. The press takes the first frame and the
    // release waits for the second; applied together they would cancel out and the tap would be
    // lost.
    _devices.ReportKey(Key::Space, true);
    _devices.ReportKey(Key::Space, false);
    RunFrame();
    EXPECT_TRUE(_devices.WasPressed(Key::Space));
    EXPECT_TRUE(_devices.IsAnyHeld());
    RunFrame();
    EXPECT_TRUE(_devices.WasReleased(Key::Space));
    RunFrame();
    EXPECT_FALSE(_devices.WasReleased(Key::Space) || _devices.IsAnyHeld());
}

TEST_F(Inputting, TheLeftButtonIsATouchThatLosingTheFocusCancels) {
    // Runs one frame and gives the phase of the touch, or nothing unless there is exactly one.
    const auto nextPhase = [this] {
        RunFrame();
        return _devices.Touches().size() == 1 ? std::optional(_devices.Touches()[0].phase) : std::nullopt;
    };
    // All three reports fall before the first frame. The touch begins where the button went down,
    // at (10, 20), and the later move to (15, 20) is held back for the next frame, as a delta of
    // (5, 0).
    _devices.ReportMouseMove({10, 20});
    _devices.ReportMouseButton(MouseButton::Left, true);
    _devices.ReportMouseMove({15, 20});
    EXPECT_EQ(nextPhase(), TouchPhase::Began);
    EXPECT_EQ(_devices.Touches()[0].position, Vec2(10, 20));
    EXPECT_EQ(nextPhase(), TouchPhase::Moved);
    EXPECT_EQ(_devices.Touches()[0].delta, Vec2(5, 0));
    EXPECT_EQ(nextPhase(), TouchPhase::Stationary);

    // The button is not reported as released. The loss of focus alone ends the touch, with one
    // frame of Canceled before it disappears.
    Global<Screen>().ReportFocus(false);
    EXPECT_EQ(nextPhase(), TouchPhase::Canceled);
    EXPECT_EQ(nextPhase(), std::nullopt);
}

TEST_F(Inputting, APointerThatTheWindowFindsOrMovesUnderItIsNoUseOfTheMouse) {
    DeviceReader reader;
    // Captured by reference below, so a new size assigned later reaches the reader with the next
    // event.
    Vec2 window(1280, 720);
    glm::ivec2 pointer(0, 0);
    const auto read = [&](SDL_Event event) { reader.Read(event, _devices, window, 1); };
    // As the window tells it: an entry, then where the pointer is, with no motion.
    const auto enterAt = [&](int x, int y) {
        // Zeroing the event leaves xrel and yrel at 0, which is how an arrival differs from a real
        // move here.
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_ENTER;
        read(event);
        event = {};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        read(event);
        pointer = {x, y};
    };
    const auto move = [&](int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        // The relative motion is worked out from the place the last helper call left behind, as
        // SDL would fill it in.
        event.motion.xrel = x - pointer.x;
        event.motion.yrel = y - pointer.y;
        read(event);
        pointer = {x, y};
    };
    // Puts the player back on the keyboard, so that a later change of LastUsed can only come from
    // what follows.
    const auto tapKey = [&] {
        _devices.ReportKey(Key::Down, true);
        _devices.ReportKey(Key::Down, false);
        RunFrame();
    };

    // The window opens under the pointer, far from where the pointer was thought to be.
    enterAt(640, 360);
    RunFrame();
    EXPECT_EQ(_devices.LastUsed(), DeviceKind::Keyboard);
    EXPECT_EQ(_devices.MousePosition(), Vec2(640, 360));
    // The position jumps to the middle of the window, but the jump is not counted as movement.
    EXPECT_EQ(_devices.MouseDelta(), Vec2(0, 0));
    move(660, 360);
    RunFrame();
    EXPECT_EQ(_devices.LastUsed(), DeviceKind::Pointer);
    EXPECT_EQ(_devices.MouseDelta(), Vec2(20, 0));

    // Out of the window, back on the keys, then in again elsewhere: still the keys.
    move(0, 0);
    tapKey();
    enterAt(100, 100);
    RunFrame();
    EXPECT_EQ(_devices.LastUsed(), DeviceKind::Keyboard);

    // The window grows to fill the screen: the pointer stands higher above its bottom edge, and has not moved.
    window = Vec2(1920, 1080);
    // The event repeats the place in window coordinates with no relative motion. Heights are
    // measured from the bottom, so the position goes from 720 - 100 = 620 to 1080 - 100 = 980
    // although the mouse lay still.
    SDL_Event resized{};
    resized.type = SDL_MOUSEMOTION;
    resized.motion.x = 100;
    resized.motion.y = 100;
    read(resized);
    RunFrame();
    EXPECT_EQ(_devices.LastUsed(), DeviceKind::Keyboard);
    EXPECT_EQ(_devices.MousePosition(), Vec2(100, 980));

    // A move in the frame of the entry, past the place of the entry, is a use.
    enterAt(300, 300);
    // Entry and move share a frame. The delta counts from the entry at 300, giving 20, and not
    // from the earlier place at 100.
    move(320, 300);
    RunFrame();
    EXPECT_EQ(_devices.LastUsed(), DeviceKind::Pointer);
    EXPECT_EQ(_devices.MouseDelta(), Vec2(20, 0));

    // Without an entry, the first move that is heard of is the pointer moving, as in a window that had it all along.
    tapKey();
    // Goes straight to Devices without the reader, so no entry has been announced for this move.
    _devices.ReportMouseMove({900, 300});
    RunFrame();
    EXPECT_EQ(_devices.LastUsed(), DeviceKind::Pointer);
}

TEST_F(Inputting, AControllerCanBePluggedPlayedAndUnpluggedWhileAButtonIsHeld) {
    // Without this hint SDL drops controller input while the application has no focus, which a
    // test run cannot count on.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    DeviceReader reader;
    // Hands the waiting SDL events to the reader before the frame, so that the frame already sees
    // them.
    const auto runFrame = [&] {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            reader.Read(event, _devices, {1280, 720}, 1);
        }
        RunFrame();
    };
    // Whatever is really plugged into this machine comes first.
    runFrame();
    // The virtual controller is expected in the next slot: with two real ones in slots 0 and 1 it
    // becomes slot 2.
    const int slot = _devices.ConnectedPadCount();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    runFrame();
    const Pad& pad = _devices.PadAt(slot);
    ASSERT_TRUE(pad.IsConnected());

    // SDL finds a joystick by instance ID only once it has been opened, so this has to come after
    // the frame in which the reader heard of the new device.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's vertical axis grows downwards, so its minimum is a stick pushed fully up and reads as
    // (0, 1).
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    runFrame();
    EXPECT_TRUE(pad.Button(PadButton::South).WasPressed());
    EXPECT_TRUE(pad.Button(PadButton::RightTrigger).WasPressed());
    EXPECT_EQ(pad.LeftStick(), Vec2(0, 1));
    EXPECT_EQ(_devices.LastUsed(), DeviceKind::Controller);

    // Detached with the button, stick and trigger still set: the release and the centred stick
    // below have to follow from the unplugging.
    SDL_JoystickDetachVirtual(index);
    runFrame();
    EXPECT_FALSE(pad.IsConnected());
    EXPECT_TRUE(pad.Button(PadButton::South).WasReleased());
    EXPECT_EQ(pad.LeftStick(), Vec2(0, 0));
}

TEST_F(Inputting, ASlotLeftEmptyLetsGoOfWhatWasHeldAndReadsTheNextControllerPluggedIntoIt) {
    const int slot = _devices.ReportPadConnected("first");
    RunFrame();
    _devices.ReportPadButton(slot, PadButton::South, true);
    RunFrame();
    _devices.ReportPadDisconnected(slot);
    RunFrame();
    const Pad& pad = _devices.PadAt(slot);
    EXPECT_TRUE(pad.Button(PadButton::South).WasReleased());
    // Two more frames show that the held state does not return once the release has been told.
    RunFrame();
    RunFrame();
    EXPECT_FALSE(pad.Button(PadButton::South).IsHeld());

    // The freed slot must be given out again, because the pad reference taken above is read on for
    // the second controller.
    ASSERT_EQ(_devices.ReportPadConnected("second"), slot);
    RunFrame();
    EXPECT_TRUE(pad.IsConnected());
    EXPECT_EQ(pad.Name(), "second");
    _devices.ReportPadButton(slot, PadButton::East, true);
    _devices.ReportPadAxis(slot, PadAxis::LeftX, 1.0f);
    RunFrame();
    EXPECT_TRUE(pad.Button(PadButton::East).WasPressed());
    EXPECT_EQ(pad.LeftStick(), Vec2(1, 0));
    EXPECT_EQ(_devices.LastUsed(), DeviceKind::Controller);
}

TEST_F(Inputting, UnpluggingTheControllerUsedLastGivesThePlayerBackToTheKeys) {
    const int idle = _devices.ReportPadConnected("idle");
    const int used = _devices.ReportPadConnected("used");
    RunFrame();
    _devices.ReportPadButton(used, PadButton::South, true);
    RunFrame();
    // The button is let go first, so the change to the keyboard later on depends on which
    // controller was used last and not on one being held.
    _devices.ReportPadButton(used, PadButton::South, false);
    RunFrame();
    ASSERT_EQ(_devices.LastUsed(), DeviceKind::Controller);

    _devices.ReportPadDisconnected(idle);
    RunFrame();
    EXPECT_EQ(_devices.LastUsed(), DeviceKind::Controller) << "a controller nobody held went away";
    _devices.ReportPadDisconnected(used);
    RunFrame();
    EXPECT_EQ(_devices.LastUsed(), DeviceKind::Keyboard);
}

}  // namespace
}  // namespace engine
