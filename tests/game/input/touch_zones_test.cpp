/*
 * Feeds made-up finger and mouse input to an InputController and its zones, then checks touch
 * states, zone records, buttons, axes and targets frame by frame. Input is first reported to the
 * global Devices object; it takes effect when a frame runs, so a check has to follow the right
 * number of frames. The controller keeps the list of live touches, while it and the zones hold
 * records that point to them. Many results live for a single frame, which is why frame counts
 * matter so much here. Screen, Devices, Time and GameHooks are reached globally, and several tests
 * change them midway.
 */
#include <gmock/gmock.h>

#include <limits>
#include <stdexcept>

#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "framework/core/game_hooks.h"
#include "game/input/zones/input_controller.h"
#include "game/input/zones/touch_indicator.h"
#include "game/input/zones/zone_buttons.h"
#include "support/engine_test.h"

namespace game {
namespace {

using eState = TouchInfo::eState;

// Builds the smallest scene that a touch needs: a screen size, one camera and a controller that
// may click on every layer. Tests add their own zones on top of this.
class TouchZones : public EngineTest {
protected:
    // The middle of the 1920 by 1080 screen. With the fixture's camera, boxes placed at x = 0 and
    // y = 0 lie under this point, while kCorner falls outside them.
    static constexpr engine::Vec2 kCentre{960.0f, 540.0f};
    static constexpr engine::Vec2 kCorner{100.0f, 100.0f};

    // The controller member is initialised before this body runs, so its layers can be set here.
    // The reported size must agree with kCentre, or the centre touches would miss the zones.
    TouchZones() {
        engine::Global<engine::Screen>().ReportSize(1920, 1080);
        engine::CreateNode("Camera")->AddComponent<engine::Camera>();
        controller->mo_ClickableLayers = engine::LayerMask::All();
    }

    // Reports finger 1 and runs one frame, so the controller has seen the sample on return. Two
    // calls can't make two fingers land together; tests that need that report to Devices
    // themselves and then run a single frame.
    void Finger(engine::Vec2 position, bool down) {
        engine::Global<engine::Devices>().ReportFinger(1, position, down);
        RunFrame();
    }

    /// A zone across the middle of the screen.
    template <class Button>
    Button& PlaceButton() {
        // Unlike Place, this sets mb_TakeTouch, so a touch that lands on the button leaves no
        // record with the controller. The node belongs to the scene, and the reference is good
        // until that node is destroyed.
        engine::Node& node = *engine::CreateNode("Button");
        node.SetPosition({0.0f, 0.0f, 10.0f});
        node.AddComponent<engine::BoxCollider>();
        Button& button = *node.AddComponent<Button>();
        button.mb_TakeTouch = true;
        return button;
    }

    /// Puts a finger on the zone, lifts it, and gives the lift a frame to be seen.
    void Tap() {
        // Three frames pass in all: press, lift, and one more, because a button acts in the frame
        // after the lift. On return the press can be read, and it is gone one frame later.
        Finger(kCentre, true);
        Finger(kCentre, false);
        RunFrame();
    }

    // An in-class initialiser, so the controller's node is made before the constructor body adds
    // the camera.
    InputController* controller = engine::CreateNode("Controller")->AddComponent<InputController>();
};

/// A zone that says whether it counts as active, as a zone type that honours the modes would ask.
class ModalZone : public InputControl {
public:
    // Opens the inherited mode check to the tests, which have no other way here to see its answer.
    bool IsActiveNow() const { return IsInActiveMode(); }

private:
    ENGINE_DESCRIBED(ModalZone);
};

ENGINE_TYPE(ModalZone, InputControl) {}

// Of two cameras over the same pixel, the one with the greater depth is asked first, and the mask
// limits which layers it can find a zone on.
engine::Camera* Camera(const char* name, float depth, engine::LayerMask sees) {
    auto* camera = engine::CreateNode(name)->AddComponent<engine::Camera>();
    camera->depth = depth;
    camera->layerMask = sees;
    return camera;
}

/// A box across the middle of the screen at a distance, on a layer of its own choosing.
template <class Zone = TouchPad>
Zone& Place(float distance, int layer = 0) {
    // mb_TakeTouch is left as the zone type sets it, so a test that relies on a touch being taken
    // sets it to true on the returned zone.
    engine::Node& node = *engine::CreateNode("Zone");
    node.SetPosition({0.0f, 0.0f, distance});
    node.SetLayer(layer);
    node.AddComponent<engine::BoxCollider>();
    return *node.AddComponent<Zone>();
}

// Keeps the order and the number of the records, so one comparison checks both how many there are
// and which camera each names. An empty result means that no record exists.
std::vector<engine::Camera*> CamerasOf(std::span<const sAssignedTouch> records) {
    std::vector<engine::Camera*> cameras;
    for (const sAssignedTouch& record : records) {
        cameras.push_back(record.GetCamera());
    }
    return cameras;
}

TEST_F(TouchZones, ATouchIsHeldThenSwipesAndIsDroppedAFrameAfterItsRelease) {
    Finger(kCorner, true);
    ASSERT_EQ(controller->AssignedTouches().size(), 1u);
    // Holding the shared pointer keeps the touch readable after the controller has dropped it from
    // its list.
    const std::shared_ptr<TouchInfo> touch = controller->GetTouchList().front();
    EXPECT_EQ(touch->GetState(), eState::ke_Pressed);
    // Six frames of rest, 0.1 s, are enough to make a touch held, so nine leave some room.
    RunFrames(9);
    EXPECT_EQ(touch->GetState(), eState::ke_Held);

    // A step of 100 pixels passes the 32.4 that a swipe needs on this screen, and a touch that is
    // held already can still begin one.
    Finger(kCorner + engine::Vec2(100.0f, 0.0f), true);
    EXPECT_TRUE(touch->IsSwiped());
    EXPECT_EQ(touch->GetSwipeDirection(), engine::Vec2(1.0f, 0.0f));
    // The lift brings another 100 pixels, but the touch is swiping already, so it reports a stop
    // and no second swipe. WasHeld still remembers the earlier hold.
    Finger(kCorner + engine::Vec2(200.0f, 0.0f), false);
    EXPECT_EQ(touch->GetState(), eState::ke_Released);
    EXPECT_TRUE(touch->IsStopped() && touch->WasHeld() && !touch->IsSwiped());
    RunFrame();
    EXPECT_TRUE(controller->GetTouchList().empty() && controller->AssignedTouches().empty());
}

TEST_F(TouchZones, ALiftOrALostFingerEndsATapFromRestAndAReleaseFromAMoveASwipeOrAHold) {
    // restFrames counts the frames after the one that saw the press, and step is a sideways move
    // in pixels that gets a frame of its own. A step of 20 lies between 10.8 and 32.4 and so is a
    // move; 100 is a swipe.
    struct Case {
        const char* before;
        int restFrames;
        float step;
        bool isLost;
        eState reached;
        eState ended;
    };
    // On a screen 1080 high a move needs more than 10.8 pixels, a swipe more than 32.4, both fast enough.
    const Case cases[] = {
        {"pressed", 0, 0.0f, false, eState::ke_Pressed, eState::ke_Tapped},
        {"idle", 1, 0.0f, false, eState::ke_Idle, eState::ke_Tapped},
        {"idle, lost", 1, 0.0f, true, eState::ke_Idle, eState::ke_Tapped},
        {"held", 10, 0.0f, false, eState::ke_Held, eState::ke_Released},
        {"held, lost", 10, 0.0f, true, eState::ke_Held, eState::ke_Released},
        {"moving", 2, 20.0f, false, eState::ke_Move, eState::ke_Released},
        {"swiping", 2, 100.0f, false, eState::ke_Swiping, eState::ke_Released},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Finger(kCorner, true);
        const std::shared_ptr<TouchInfo> touch = controller->GetTouchList().front();
        RunFrames(c.restFrames);
        const engine::Vec2 liftedAt = kCorner + engine::Vec2(c.step, 0.0f);
        // A zero step must send nothing, since Finger also runs a frame and would turn the
        // "pressed" case into an idle one.
        if (c.step != 0.0f) {
            Finger(liftedAt, true);
        }
        EXPECT_EQ(touch->GetState(), c.reached);
        // Losing focus ends the touch without a lift or a last position, yet the final state has
        // to be the same as for a lift from that state.
        if (c.isLost) {
            engine::Global<engine::Devices>().ReportFocusLost();
        } else {
            engine::Global<engine::Devices>().ReportFinger(1, liftedAt, false);
        }
        // Waits for the end to be noticed, but for three frames at most, so a touch that is never
        // released fails the check below instead of looping for ever.
        for (int frame = 0; frame < 3 && !touch->IsReleased(); ++frame) {
            RunFrame();
        }
        EXPECT_EQ(touch->GetState(), c.ended);
        // Clears the ended touch out of the list. The next case reuses finger 1 and takes front()
        // as its new touch.
        RunFrames(2);
        EXPECT_TRUE(controller->GetTouchList().empty());
    }
}

/// What a lift says about the path before it: a swipe is reported once, by the swipe itself or else by the lift.
TEST_F(TouchZones, ALiftReportsASwipeThatItsLastSamplesMakeUnlessTheTouchWasSwipingAlready) {
    // step is a move that the touch sees in a frame of its own, while jumpOnLift arrives together
    // with the lift. In "move lifted with a jump" the touch moves 20 pixels and is then lifted at
    // 120, so the swipe distance of 32.4 is first passed by the lift itself, which therefore
    // reports the swipe.
    struct Case {
        const char* path;
        int restFrames;
        float step;
        float jumpOnLift;
        bool isLost;
        eState ended;
        bool swiped;
        bool stopped;
    };
    // On a screen 1080 high a swipe needs more than 32.4 pixels from the resting point at more than 270 a second.
    const Case cases[] = {
        {"tap", 0, 0.0f, 0.0f, false, eState::ke_Tapped, false, false},
        {"tap along a swipe's path", 0, 0.0f, 100.0f, false, eState::ke_Tapped, true, true},
        {"move lifted in place", 2, 20.0f, 0.0f, false, eState::ke_Released, false, true},
        {"move lifted with a jump", 2, 20.0f, 100.0f, false, eState::ke_Released, true, true},
        {"swipe lifted", 2, 100.0f, 0.0f, false, eState::ke_Released, false, true},
        {"swipe lifted with a jump", 2, 100.0f, 100.0f, false, eState::ke_Released, false, true},
        // Only a lift stops a swipe; a finger that the device lost is just gone.
        {"swipe lost", 2, 100.0f, 0.0f, true, eState::ke_Released, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Finger(kCorner, true);
        const std::shared_ptr<TouchInfo> touch = controller->GetTouchList().front();
        RunFrames(c.restFrames);
        engine::Vec2 position = kCorner + engine::Vec2(c.step, 0.0f);
        if (c.step != 0.0f) {
            Finger(position, true);
        }
        // The jump goes into the lift's position without a frame between, so the touch has no
        // chance to enter the swiping state before it ends.
        position.x += c.jumpOnLift;
        if (c.isLost) {
            engine::Global<engine::Devices>().ReportFocusLost();
        } else {
            engine::Global<engine::Devices>().ReportFinger(1, position, false);
        }
        for (int frame = 0; frame < 3 && !touch->IsReleased(); ++frame) {
            RunFrame();
        }
        EXPECT_EQ(touch->GetState(), c.ended);
        EXPECT_EQ(touch->IsSwiped(), c.swiped);
        EXPECT_EQ(touch->IsStopped(), c.stopped);
        // The paths run along x alone, so the direction comes out as the unit vector (1, 0)
        // whatever the distance was.
        if (c.swiped) {
            EXPECT_TRUE(touch->IsMoved() && touch->WasSwiped());
            EXPECT_EQ(touch->GetSwipeDirection(), engine::Vec2(1.0f, 0.0f));
        }
        RunFrames(2);
    }
}

TEST_F(TouchZones, ASwipeThatTurnsBackEndsAtRestEvenAtSpeedButATurnOfARightAngleGoesOn) {
    Finger(kCorner, true);
    const std::shared_ptr<TouchInfo> touch = controller->GetTouchList().front();
    RunFrame();
    Finger(kCorner + engine::Vec2(100.0f, 0.0f), true);
    ASSERT_EQ(touch->GetState(), eState::ke_Swiping);

    // The step from (100, 0) to (100, 60) is (0, 60), at a right angle to the first step of (100,
    // 0), and that does not count as turning back.
    Finger(kCorner + engine::Vec2(100.0f, 60.0f), true);
    EXPECT_EQ(touch->GetState(), eState::ke_Swiping);
    EXPECT_FALSE(touch->IsStopped());

    // This step is (-60, 0), straight against the first one. The speed check shows that the touch
    // is still fast enough to go on, so it is the direction that ends the swipe.
    Finger(kCorner + engine::Vec2(40.0f, 60.0f), true);
    EXPECT_GT(touch->GetAverageSpeed(), TouchInfo::GetSwipeStopDetectSpeed());
    EXPECT_EQ(touch->GetState(), eState::ke_Idle);
    EXPECT_TRUE(touch->IsStopped());
    EXPECT_EQ(touch->GetStoppedPosition(), kCorner + engine::Vec2(40.0f, 60.0f));
    EXPECT_TRUE(touch->WasSwiped() && !touch->IsSwiped());
}

/// The hold counts rest over the touch's whole life, so a move in between pauses it rather than starting it again.
TEST_F(TouchZones, RestBeforeAMoveCountsTowardsTheHold) {
    // Returns how many frames pass until the touch is held, or 60 if it is not held by then. The
    // limit keeps a hold that never comes from hanging the test.
    const auto framesToHold = [this](const TouchInfo& touch) {
        int frames = 0;
        while (!touch.IsHeld() && frames < 60) {
            RunFrame();
            ++frames;
        }
        return frames;
    };
    Finger(kCorner, true);
    const std::shared_ptr<TouchInfo> untouched = controller->GetTouchList().front();
    RunFrame();
    const int fullRest = framesToHold(*untouched);
    // Lifts the first touch and lets it leave the list, so front() below is the second one.
    Finger(kCorner, false);
    RunFrames(2);

    Finger(kCorner, true);
    const std::shared_ptr<TouchInfo> touch = controller->GetTouchList().front();
    RunFrames(4);
    Finger(kCorner + engine::Vec2(20.0f, 0.0f), true);
    ASSERT_EQ(touch->GetState(), eState::ke_Move);
    // A move does not have to end in the frame after the finger stops, so the test waits for rest
    // before it starts to count.
    for (int frame = 0; frame < 30 && !touch->IsIdle(); ++frame) {
        RunFrame();
    }
    ASSERT_TRUE(touch->IsIdle());
    // The first touch had one frame of rest before its count began, the second had four before its
    // move. Those three extra frames are still credited, so three fewer are left to wait.
    EXPECT_EQ(framesToHold(*touch), fullRest - 3);
    EXPECT_TRUE(touch->WasMoved() && touch->WasHeld());
}

/// With the clock stopped a touch ages no further: resting never makes it held, and once its samples all bear one time
/// any move reads as infinitely fast, so only distance tells a move from a swipe.
TEST_F(TouchZones, WhileTheClockStandsStillATouchIsToldByDistanceAlone) {
    Finger(kCorner, true);
    const std::shared_ptr<TouchInfo> touch = controller->GetTouchList().front();
    RunFrame();
    // Stops game time while frames go on running, so samples are still taken but carry the same
    // time.
    engine::Time::SetScale(0.0f);
    // With the clock running, six frames would make the touch held. Thirty frames give that ample
    // chance to happen, and they replace older samples with ones of equal time.
    RunFrames(30);
    EXPECT_EQ(touch->GetState(), eState::ke_Idle);
    const float alive = touch->GetDeltaTime();

    Finger(kCorner + engine::Vec2(20.0f, 0.0f), true);
    EXPECT_EQ(touch->GetState(), eState::ke_Move);
    // Distance divided by zero time gives infinity, which passes any speed limit. The 20 pixels
    // remain below the swipe distance of 32.4, so the state is a move.
    EXPECT_EQ(touch->GetAverageSpeed(), std::numeric_limits<float>::infinity());
    RunFrames(10);
    EXPECT_EQ(touch->GetState(), eState::ke_Move) << "a still touch keeps its state";
    // Now 60 pixels from the resting point, past the swipe distance, so the same infinite speed
    // yields a swipe.
    Finger(kCorner + engine::Vec2(60.0f, 0.0f), true);
    EXPECT_EQ(touch->GetState(), eState::ke_Swiping);
    EXPECT_EQ(touch->GetDeltaTime(), alive);
    // The scale belongs to the engine's clock and not to this touch, so it is put back to normal
    // at the end.
    engine::Time::SetScale(1.0f);
}

/// The latest sample is the touch's own; rewriting the buffered samples moves the history, not the finger.
TEST_F(TouchZones, RewrittenSamplesLeaveTheLatestPositionWhereTheFingerIs) {
    Finger(kCorner, true);
    const std::shared_ptr<TouchInfo> touch = controller->GetTouchList().front();
    RunFrame();
    const engine::Vec2 elsewhere = kCorner + engine::Vec2(0.0f, 50.0f);
    // Rewrites the samples to a point 50 pixels away in y but keeps the touch's age. The delta is
    // the latest position minus the newest buffered one, here (0, -50), although the finger never
    // moved.
    touch->ResetBufferedFrames(elsewhere, touch->GetDeltaTime());
    EXPECT_EQ(touch->GetPosition(), kCorner);
    EXPECT_EQ(touch->GetNewestBufferedFrame().mv2_Position, elsewhere);
    EXPECT_EQ(touch->GetDeltaPos(), kCorner - elsewhere);
}

TEST_F(TouchZones, AStateAskedForByNumberIsTakenAtTheNextUpdateAndANumberThatIsNoStateIsRefused) {
    Finger(kCorner, true);
    RunFrame();
    const std::shared_ptr<TouchInfo> touch = controller->GetTouchList().front();
    ASSERT_EQ(touch->GetState(), eState::ke_Idle);
    // One number below the range and two above it. Each has to throw at the call itself, before
    // any update could act on it.
    for (const int wrong : {-1, 8, 99}) {
        EXPECT_THROW(touch->SM_ChangeState(wrong), std::out_of_range) << wrong;
    }
    // 4 is the number of ke_Held. The call stores the request, so the state reads idle until the
    // next frame performs the change.
    touch->SM_ChangeState(4);
    EXPECT_EQ(touch->GetState(), eState::ke_Idle);
    RunFrame();
    // The touch has rested for far fewer than the six frames that a hold takes, so the request
    // alone brings this state about, and entering it sets WasHeld as an ordinary hold would.
    EXPECT_EQ(touch->GetState(), eState::ke_Held);
    EXPECT_TRUE(touch->WasHeld()) << "the held state was entered";
}

TEST_F(TouchZones, AMouseButtonIsFollowedLikeAFingerUnderItsNegatedNumber) {
    engine::Devices& devices = engine::Global<engine::Devices>();
    struct Case {
        const char* press;
        int heldFrames;
        eState ended;
    };
    // A rest of 0.1 s, six frames, makes a touch held.
    const Case cases[] = {{"click", 0, eState::ke_Tapped}, {"hold", 8, eState::ke_Released}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        devices.ReportMouseMove(kCorner);
        devices.ReportMouseButton(engine::MouseButton::Right, true);
        RunFrame();
        // Built after the frame that saw the press, so the button and the pointer's position are
        // already known to Devices. The id is the negated button number, -1 here, which keeps it
        // apart from finger ids such as 1 and 2.
        MouseTouch touch(engine::MouseButton::Right);
        EXPECT_EQ(touch.GetId(), -1);
        EXPECT_EQ(touch.GetStartPosition(), kCorner);
        // The test owns this touch, so it must call Update itself after each frame. With <= the
        // loop runs once for the click and nine times for the hold, more than the six frames
        // needed.
        for (int frame = 0; frame <= c.heldFrames; ++frame) {
            RunFrame();
            touch.Update();
        }
        EXPECT_EQ(touch.WasHeld(), c.heldFrames > 0);
        devices.ReportMouseButton(engine::MouseButton::Right, false);
        RunFrame();
        touch.Update();
        EXPECT_EQ(touch.GetState(), c.ended);
        // As with a finger, the ended touch can be read for one update, and the next one finds it
        // gone.
        RunFrame();
        touch.Update();
        EXPECT_FALSE(touch.Exists());
    }
}

TEST_F(TouchZones, AButtonIsPressedOnlyByATouchThatIsLiftedInsideIt) {
    engine::Node& node = *engine::CreateNode("Button");
    node.SetPosition({0.0f, 0.0f, 10.0f});
    node.AddComponent<engine::BoxCollider>();
    StandardButton& button = *node.AddComponent<StandardButton>();
    button.mb_TakeTouch = true;
    button.me_MappedButton = Buttons::eButtonID::ke_Back;

    // The outside lift comes first, so a press left over from it would show up in the second pass.
    // Both touches begin on the button; only the place of the lift differs.
    for (const engine::Vec2& liftedAt : {kCorner, kCentre}) {
        Finger(kCentre, true);
        EXPECT_EQ(button.AssignedTouches().size(), 1u);
        EXPECT_TRUE(controller->AssignedTouches().empty());
        Finger(liftedAt, false);
        // The lift's own frame ends the touch, and the button answers in the following one.
        RunFrame();
        EXPECT_EQ(controller->IsButtonDown(Buttons::eButtonID::ke_Back), liftedAt == kCentre);
        // A pressed button reads as down for one frame. This frame also leaves a clean start for
        // the next pass.
        RunFrame();
        EXPECT_FALSE(controller->IsButtonDown(Buttons::eButtonID::ke_Back));
    }
}

TEST_F(TouchZones, TwoFingersLiftedTogetherPressNothingAndAButtonWaitsOutASceneLoad) {
    StandardButton& button = PlaceButton<StandardButton>();
    button.me_MappedButton = Buttons::eButtonID::ke_Back;
    int callbacks = 0;
    button.SetButtonCallback([&callbacks] { ++callbacks; });
    engine::Devices& devices = engine::Global<engine::Devices>();
    bool isLoading = false;
    // The hook reads the local variable by reference, so changing isLoading later starts or ends
    // the load as the controller and the button see it.
    framework::GameHooks::Get().isSceneLoading = [&isLoading] { return isLoading; };

    // Both fingers are reported before one frame runs, so they land, and below are lifted, in the
    // same frame.
    devices.ReportFinger(1, kCentre, true);
    devices.ReportFinger(2, kCentre, true);
    RunFrame();
    ASSERT_EQ(button.AssignedTouches().size(), 2u);
    devices.ReportFinger(1, kCentre, false);
    devices.ReportFinger(2, kCentre, false);
    // Looks at the frame of the lift, the one in which a press would normally show, and one more
    // in case it came late.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrame();
        EXPECT_FALSE(controller->IsButtonDown(Buttons::eButtonID::ke_Back)) << frame;
    }
    EXPECT_EQ(callbacks, 0);

    // Once the fingers have gone the button is up again, so a single tap presses it.
    Tap();
    EXPECT_TRUE(controller->IsButtonDown(Buttons::eButtonID::ke_Back));
    EXPECT_EQ(callbacks, 1);
    RunFrame();

    // A tap that ends while a scene loads is held over, and presses once the load is done.
    isLoading = true;
    Finger(kCentre, true);
    Finger(kCentre, false);
    RunFrames(3);
    EXPECT_EQ(callbacks, 1);
    // The count stays at 1 through the three frames under load and through the first frame after
    // it. The next full tap brings it to 2, so the button works again as usual.
    isLoading = false;
    RunFrame();
    EXPECT_EQ(callbacks, 1) << "the finger left while the button stood still, so the press is dropped";
    Tap();
    EXPECT_EQ(callbacks, 2);
}

TEST_F(TouchZones, ALevelButtonAsksForItsSceneAFrameAfterItsTapAndAToggleButtonShowsEachNewState) {
    auto& level = PlaceButton<LoadLevelButton>();
    level.msz_level = "Stadium";
    level.msz_loadingScreenPrefabResource = "Loading/Night";
    std::vector<std::string> asked;
    // Joins both names into one string, so a single comparison checks the scene and its loading
    // screen, and the length of the list tells how often a load was asked for.
    framework::GameHooks::Get().loadScene = [&asked](const std::string& scene, const std::string& loadingScreen) {
        asked.push_back(scene + " " + loadingScreen);
    };
    Finger(kCentre, true);
    Finger(kCentre, false);
    EXPECT_TRUE(asked.empty()) << "the lift is seen in this frame, the load is asked for in the next";
    RunFrame();
    EXPECT_THAT(asked, testing::ElementsAre("Stadium Loading/Night"));
    // Three more frames would show a button that went on asking after its one tap.
    RunFrames(3);
    EXPECT_EQ(asked.size(), 1u);
    // The toggle button below goes to the same place, so this one must leave first. The frame lets
    // the destruction take effect.
    engine::Destroy(&level.GetNode());
    RunFrame();

    auto& value = *engine::CreateNode("Value")->AddComponent<ToggleableValue>();
    value.mtsz_ToggleStates = {"Off", "Low", "High"};
    auto& toggle = PlaceButton<ToggleButton>();
    toggle.mo_ToggleableValue = &value;
    toggle.mo_Text = engine::CreateNode("Text")->AddComponent<engine::Label>();
    // The label gets its first text from a running frame, before any tap.
    RunFrame();
    EXPECT_EQ(toggle.mo_Text->Text(), "Off");
    std::vector<std::string> shown;
    // Three taps over three states go 0, 1, 2 and back to 0, which also covers the wrap at the
    // end.
    for (int tap = 0; tap < 3; ++tap) {
        Tap();
        shown.push_back(toggle.mo_Text->Text());
    }
    EXPECT_THAT(shown, testing::ElementsAre("Low", "High", "Off"));

    // A refused step leaves the state and its text.
    value.RegisterCallback([](int next) { return next != 1; });
    Tap();
    EXPECT_EQ(value.GetToggleState(), 0);
    EXPECT_EQ(toggle.mo_Text->Text(), "Off");
}

TEST_F(TouchZones, TheIndicatorShowsOneEffectUnderEachTouchThatNoZoneTook) {
    engine::Node& eye = engine::FindComponent<engine::Camera>()->GetNode();
    TouchIndicator& indicator = *eye.AddComponent<TouchIndicator>();
    for (int i = 0; i < 3; ++i) {
        auto& effect = *engine::CreateNode("Effect")->AddComponent<engine::ParticleSystem>();
        // Without this an effect would start by itself, and IsPlaying would say nothing about the
        // indicator.
        effect.settings.playOnEnable = false;
        indicator.mto_touchIndicatorEffects.emplace_back(&effect);
    }
    engine::Node& zone = *engine::CreateNode("Zone");
    zone.SetPosition({0.0f, 0.0f, 10.0f});
    zone.AddComponent<engine::BoxCollider>();
    // Taking the touch keeps it out of the controller's own records, so the touch at the centre
    // must start no effect.
    zone.AddComponent<TouchPad>()->mb_TakeTouch = true;

    Finger(kCentre, true);
    RunFrame();
    EXPECT_FALSE(indicator.mto_touchIndicatorEffects[0]->IsPlaying());
    Finger(kCentre, false);
    // Lets the first touch leave before the next begins, so the second is the only one that can
    // claim an effect.
    RunFrames(2);
    Finger(kCorner, true);
    RunFrame();
    EXPECT_TRUE(indicator.mto_touchIndicatorEffects[0]->IsPlaying());
    EXPECT_FALSE(indicator.mto_touchIndicatorEffects[1]->IsPlaying());
    EXPECT_FALSE(indicator.mto_touchIndicatorEffects[2]->IsPlaying());
    // One free touch uses the first effect and leaves the other two alone. The effect's x and y
    // come from the world point under the finger, while its z is fixed at 75 and not taken from
    // that point.
    const engine::Vec3 place = indicator.mto_touchIndicatorEffects[0]->GetNode().Position();
    const engine::Vec3 underTheFinger = eye.GetComponent<engine::Camera>()->ScreenToWorldPoint({kCorner, 0.0f});
    EXPECT_EQ(place, engine::Vec3(underTheFinger.x, underTheFinger.y, 75.0f));
}

TEST_F(TouchZones, ATouchGoesToTheZoneThatItLandsOnAndAlsoToTheControllerUnlessTheZoneTakesIt) {
    // Looked up before the second camera is made, while the fixture's camera is still the only one
    // to find.
    engine::Camera* eye = engine::FindComponent<engine::Camera>();
    controller->mo_DefaultCamera = engine::CreateNode("Default")->AddComponent<engine::Camera>();
    // An empty mask lets this camera find no zone. It appears only as the camera named in the
    // controller's own records, which makes those easy to tell from the zone's.
    controller->mo_DefaultCamera->layerMask = 0;
    engine::Camera* const defaultCamera = controller->mo_DefaultCamera;
    TouchPad& zone = Place(10.0f);
    struct Case {
        const char* zone;
        bool isZoneEnabled;
        bool takesTouch;
        std::vector<engine::Camera*> zoneRecords;
        std::vector<engine::Camera*> controllerRecords;
    };
    const Case cases[] = {
        {"shares it", true, false, {eye}, {defaultCamera}},
        {"takes it", true, true, {eye}, {}},
        // A zone switched off is no zone, and its collider still hides whatever stands behind it.
        {"switched off", false, true, {}, {defaultCamera}},
    };
    // Stands in line with the first zone but farther off, so it must stay without records in every
    // case, even when the zone in front is switched off.
    TouchPad& behind = Place(20.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        zone.SetEnabled(c.isZoneEnabled);
        zone.mb_TakeTouch = c.takesTouch;
        Finger(kCentre, true);
        EXPECT_EQ(CamerasOf(zone.AssignedTouches()), c.zoneRecords);
        EXPECT_EQ(CamerasOf(controller->AssignedTouches()), c.controllerRecords);
        EXPECT_TRUE(behind.AssignedTouches().empty());
        ASSERT_EQ(controller->GetTouchList().size(), 1u);
        EXPECT_EQ(controller->GetTouchList().front()->GetState(), eState::ke_Pressed);
        // The touch stays with the zone that it landed on, wherever it goes, and leaves every list together.
        Finger(kCorner, true);
        Finger(kCorner, false);
        EXPECT_EQ(zone.AssignedTouches().size(), c.zoneRecords.size());
        EXPECT_EQ(controller->GetTouchList().size(), 1u) << "a released touch is seen for one frame";
        RunFrame();
        EXPECT_TRUE(zone.AssignedTouches().empty() && controller->AssignedTouches().empty());
        EXPECT_TRUE(controller->GetTouchList().empty());
    }

    // Off every zone, a touch is the controller's alone.
    Finger(kCorner, true);
    EXPECT_EQ(CamerasOf(controller->AssignedTouches()), std::vector{defaultCamera});
    EXPECT_TRUE(zone.AssignedTouches().empty());
    Finger(kCorner, false);
    RunFrame();

    // On a screen that has changed its size, the middle of the new screen is still over the zone.
    zone.SetEnabled(true);
    // Same shape, smaller size: (640, 360) is half of 1280 by 720. The frame after the report lets
    // the new size be taken in before the finger lands.
    engine::Global<engine::Screen>().ReportSize(1280, 720);
    RunFrame();
    Finger({640.0f, 360.0f}, true);
    EXPECT_EQ(zone.AssignedTouches().size(), 1u);
    // This point lies 100 pixels in from the edges of the new screen, clear of the zone, so the
    // record that remains is owed to where the touch landed.
    Finger({1180.0f, 620.0f}, true);
    Finger({1180.0f, 620.0f}, false);
    EXPECT_EQ(zone.AssignedTouches().size(), 1u) << "a released touch is seen once more, wherever it was let go";
}

TEST_F(TouchZones, TwoFingersLandingTogetherGoEachToItsOwnZoneAndADestroyedZoneLosesItsRecords) {
    TouchPad& middle = Place(10.0f);
    middle.mb_TakeTouch = true;
    TouchPad& side = Place(10.0f);
    // Moves the second zone to the world point that lies under kCorner at distance 10, so the two
    // fingers have separate targets.
    side.GetNode().SetPosition(engine::FindComponent<engine::Camera>()->ScreenToWorldPoint({kCorner, 10.0f}));
    engine::Devices& devices = engine::Global<engine::Devices>();
    devices.ReportFinger(1, kCentre, true);
    devices.ReportFinger(2, kCorner, true);
    RunFrame();
    ASSERT_EQ(middle.AssignedTouches().size(), 1u);
    EXPECT_EQ(middle.AssignedTouches().front().GetTouchInfo().GetStartPosition(), kCentre);
    ASSERT_EQ(side.AssignedTouches().size(), 1u);
    EXPECT_EQ(side.AssignedTouches().front().GetTouchInfo().GetStartPosition(), kCorner);
    // The middle zone takes its touch and the side zone shares its own, so the controller has one
    // record, though it tracks both touches.
    EXPECT_EQ(controller->AssignedTouches().size(), 1u);
    EXPECT_EQ(controller->GetTouchList().size(), 2u);

    // Destroying the zone removes its record alone. The controller's record and the touch must
    // outlast it, as the finger is still down.
    engine::Destroy(&side.GetNode());
    RunFrame();
    EXPECT_EQ(controller->AssignedTouches().size(), 1u) << "the touch lives on with the controller";
    EXPECT_EQ(controller->GetTouchList().size(), 2u);
}

TEST_F(TouchZones, TheCameraOnTopDecidesAndAColliderThatIsNoZoneStopsTheSearch) {
    constexpr int kWallLayer = 8;
    constexpr int kZoneLayer = 9;
    // Removes the fixture's camera, so the two made below are the ones that decide.
    engine::Destroy(&engine::FindComponent<engine::Camera>()->GetNode());
    // The masks are single bits, 1 << 8 = 256 for the wall and 1 << 9 = 512 for the zone, so
    // neither camera can see the other's box.
    engine::Camera* seesWall = Camera("SeesWall", 0.0f, 1u << kWallLayer);
    engine::Camera* seesZone = Camera("SeesZone", 0.0f, 1u << kZoneLayer);
    // Place puts its default TouchPad on this nearer box as well. Its records are not looked at;
    // what counts is whether the zone behind receives the touch.
    Place(5.0f, kWallLayer);
    TouchPad& zone = Place(10.0f, kZoneLayer);
    zone.mb_TakeTouch = true;
    struct Case {
        const char* order;
        float wallDepth;
        engine::LayerMask clickable;
        bool isZoneHit;
    };
    // The zone's camera stays at depth 0, so a wall depth of 1 puts the wall's camera on top and
    // -1 puts it below. In the last case the wall's camera is on top, but layer 8 is not
    // clickable, so the search goes on to the zone.
    const Case cases[] = {
        {"the wall's camera on top", 1.0f, engine::LayerMask::All(), false},
        {"the zone's camera on top", -1.0f, engine::LayerMask::All(), true},
        {"the wall not clickable", 1.0f, 1u << kZoneLayer, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        seesWall->depth = c.wallDepth;
        controller->mo_ClickableLayers = c.clickable;
        Finger(kCentre, true);
        EXPECT_EQ(zone.AssignedTouches().size(), c.isZoneHit ? 1u : 0u);
        if (c.isZoneHit) {
            EXPECT_EQ(zone.AssignedTouches().front().GetCamera(), seesZone);
        }
        // The zone takes what it is given, so the controller has a record exactly when the zone
        // has none.
        EXPECT_EQ(controller->AssignedTouches().size(), c.isZoneHit ? 0u : 1u);
        Finger(kCentre, false);
        RunFrame();
    }
}

TEST_F(TouchZones, NoTouchIsTakenUpWhileTheControllerIsOffOrASceneLoadsNorAfterwards) {
    bool isLoading = false;
    framework::GameHooks::Get().isSceneLoading = [&isLoading] { return isLoading; };
    Finger(kCorner, true);
    const std::shared_ptr<TouchInfo> tracked = controller->GetTouchList().front();
    engine::Devices& devices = engine::Global<engine::Devices>();

    controller->Disable();
    // Finger 2 lands while the controller is off and finger 3 lands during the load. Both stay
    // down afterwards, so the later frames would reveal a controller that picks up a finger after
    // its landing was missed.
    devices.ReportFinger(2, kCentre, true);
    RunFrame();
    controller->Enable();
    isLoading = true;
    devices.ReportFinger(3, kCentre, true);
    RunFrame();
    isLoading = false;
    RunFrames(3);
    ASSERT_EQ(controller->GetTouchList().size(), 1u);
    // Compares the pointer itself: the touch must be the one from before the interruptions and not
    // a new one for the same finger.
    EXPECT_EQ(controller->GetTouchList().front(), tracked);

    // What was tracked before goes on being followed while the controller is off.
    controller->Disable();
    Finger(kCorner, false);
    EXPECT_TRUE(tracked->IsReleased());
    RunFrame();
    EXPECT_TRUE(controller->GetTouchList().empty());
}

TEST_F(TouchZones, AxesButtonsAndTouchTargetsLastOneFrameAndTargetsWaitOutAPause) {
    using eAxis = InputControl::eAxis;
    using eTarget = TouchTargets::eTouchTargetID;
    // The pad writes to its mapped axis and not to the one passed in, so a value sent for ke_A
    // arrives under ke_B. Both signs are turned on the way: (0.5, -1) reads back as (-0.5, 1).
    TouchPad& pad = Place(10.0f);
    pad.me_MappedAxis = eAxis::ke_B;
    pad.SetAxis(eAxis::ke_A, {0.5f, -1.0f});
    EXPECT_TRUE(controller->HasAxisValue(eAxis::ke_B));
    EXPECT_FALSE(controller->HasAxisValue(eAxis::ke_A));
    EXPECT_EQ(controller->GetAxis(eAxis::ke_B), engine::Vec2(-0.5f, 1.0f));
    // Axis values can be read at once, but buttons and touch targets are held back until the next
    // frame, which makes both checks before RunFrame false.
    controller->ButtonDown(Buttons::eButtonID::ke_Pause);
    EXPECT_FALSE(controller->IsButtonDown(Buttons::eButtonID::ke_Pause));
    controller->SendTouchTarget(eTarget::ke_Ring, {1.0f, 2.0f, 3.0f});
    EXPECT_FALSE(controller->HasTouchTarget(eTarget::ke_Ring));

    RunFrame();
    EXPECT_FALSE(controller->HasAxisValue(eAxis::ke_B));
    // An axis without a value reads as zero, so a caller who must tell rest from no input has to
    // ask HasAxisValue.
    EXPECT_EQ(controller->GetAxis(eAxis::ke_B), engine::Vec2(0.0f));
    EXPECT_TRUE(controller->IsButtonDown(Buttons::eButtonID::ke_Pause));
    EXPECT_TRUE(controller->HasTouchTarget(eTarget::ke_Ring));
    EXPECT_EQ(controller->GetTouchTarget(eTarget::ke_Ring), engine::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(controller->HasTouchTarget(eTarget::ke_Jump));
    RunFrame();
    EXPECT_FALSE(controller->IsButtonDown(Buttons::eButtonID::ke_Pause));
    EXPECT_FALSE(controller->HasTouchTarget(eTarget::ke_Ring));

    // A zone that drives no axis writes none.
    pad.me_MappedAxis = eAxis::ke_None;
    pad.SetAxis(eAxis::ke_A, {1.0f, 1.0f});
    EXPECT_FALSE(controller->HasAxisValue(eAxis::ke_A) || controller->HasAxisValue(eAxis::ke_B) ||
                 controller->HasAxisValue(eAxis::ke_C));

    framework::GameHooks::Get().isGameFlowPaused = true;
    controller->SendTouchTarget(eTarget::ke_Jump, {4.0f, 5.0f, 6.0f});
    // While paused the target stays pending, however many frames pass. The first frame after the
    // pause makes it readable.
    RunFrames(3);
    EXPECT_FALSE(controller->HasTouchTarget(eTarget::ke_Jump));
    framework::GameHooks::Get().isGameFlowPaused = false;
    RunFrame();
    EXPECT_TRUE(controller->HasTouchTarget(eTarget::ke_Jump));
    // Pausing now stops the other half of the handover: a target that is already readable keeps
    // its place until a frame runs unpaused.
    framework::GameHooks::Get().isGameFlowPaused = true;
    RunFrames(3);
    EXPECT_TRUE(controller->HasTouchTarget(eTarget::ke_Jump)) << "nor does it expire while paused";
    framework::GameHooks::Get().isGameFlowPaused = false;
    RunFrame();
    EXPECT_FALSE(controller->HasTouchTarget(eTarget::ke_Jump));
}

TEST_F(TouchZones, AZoneCoversTheWholeBoxAroundItsColliderSeenFromAnyCamera) {
    engine::Node& node = *engine::CreateNode("Ball");
    node.SetPosition({0.0f, 0.0f, 10.0f});
    node.AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
    TouchPad& zone = *node.AddComponent<TouchPad>();
    const engine::Camera& eye = *engine::FindComponent<engine::Camera>();
    // The ball has radius 1 at distance 10, so z = 9 is the front face of the box around it. The
    // point (0.9, 0.9, 9) is about 1.6 from the ball's centre, off the ball yet within the box,
    // while x = 1.1 is outside both.
    const auto pixelAt = [&eye](float x, float y) { return engine::Vec2(eye.WorldToScreenPoint({x, y, 9.0f})); };
    EXPECT_TRUE(zone.IsTouchInZone(pixelAt(0.9f, 0.9f))) << "the corner of the box, off the ball";
    EXPECT_FALSE(zone.IsTouchInZone(pixelAt(1.1f, 0.0f)));

    EXPECT_FALSE(zone.HasTouchInZone());
    Finger(kCorner, true);
    EXPECT_FALSE(zone.HasTouchInZone());
    // Finger 1 still rests outside at the corner, so the answer turns true through the second
    // finger alone.
    engine::Global<engine::Devices>().ReportFinger(2, pixelAt(-0.9f, -0.9f), true);
    RunFrame();
    EXPECT_TRUE(zone.HasTouchInZone()) << "any live touch counts, whoever holds it";
}

TEST_F(TouchZones, AZoneIsActiveInTheModesThatItListedAsItWasMadeAndNeverBeforeAModeIsSet) {
    using eMode = InputControl::eControlMode;
    struct Case {
        std::vector<eMode> listed;
        eMode current;
        bool isActive;
    };
    const Case cases[] = {
        {{eMode::ke_Normal, eMode::ke_Pause}, eMode::ke_Pause, true},
        {{eMode::ke_Normal, eMode::ke_Pause}, eMode::ke_Cutscene, false},
        {{}, eMode::ke_Normal, false},
        {{eMode::ke_Normal}, eMode::ke_None, false},
        {{eMode::ke_None}, eMode::ke_None, false},
    };
    for (const Case& c : cases) {
        engine::Node& node = *engine::CreateNode("Zone");
        // The zone reads its list as it wakes, so the node is switched off while the list is
        // filled in and switched on afterwards.
        node.SetActive(false);
        ModalZone& zone = *node.AddComponent<ModalZone>();
        zone.mte_ActiveControlModes = c.listed;
        node.SetActive(true);
        controller->SetCurrentMode(c.current);
        EXPECT_EQ(zone.IsActiveNow(), c.isActive) << engine::ToInt(c.current);
        // The list is read once, as the zone is made.
        zone.mte_ActiveControlModes.push_back(c.current);
        EXPECT_EQ(zone.IsActiveNow(), c.isActive);
    }
}

TEST_F(TouchZones, ATapOnATargetSetterSendsItsOwnTargetOrElseThePointTapped) {
    using eTarget = TouchTargets::eTouchTargetID;
    auto& setter = Place<TouchTargetSetter>(10.0f);
    setter.mb_TakeTouch = true;
    setter.me_TouchTargetID = eTarget::ke_Jump;
    // Taps and returns the target that was sent, or nothing. A target can be read for one frame
    // only, so the loop looks after every frame and keeps what it finds.
    const auto tapAndRead = [this](engine::Vec2 pixel) {
        std::optional<engine::Vec3> sent;
        Finger(pixel, true);
        Finger(pixel, false);
        for (int frame = 0; frame < 3; ++frame) {
            RunFrame();
            if (controller->HasTouchTarget(eTarget::ke_Jump)) {
                sent = controller->GetTouchTarget(eTarget::ke_Jump);
            }
        }
        return sent;
    };
    const std::optional<engine::Vec3> tapped = tapAndRead(kCentre);
    ASSERT_TRUE(tapped.has_value());
    // The box is centred at distance 10 and is one unit deep, so its near face lies at 10 - 0.5 =
    // 9.5. The point sent is thus on the surface that was tapped and not at the node's centre.
    EXPECT_NEAR(tapped->z, 9.5f, 1e-3f) << "the front of the box";

    // A hold is no tap.
    Finger(kCentre, true);
    // Twelve frames are twice what a hold takes, so this touch ends as released and not as tapped.
    RunFrames(12);
    Finger(kCentre, false);
    RunFrames(3);
    EXPECT_FALSE(controller->HasTouchTarget(eTarget::ke_Jump));

    engine::Node& target = *engine::CreateNode("Target");
    target.SetPosition({7.0f, 0.0f, 3.0f});
    // With a node set, its position is sent in place of the tapped point. Comparing the optional
    // directly also fails if nothing was sent at all.
    setter.mo_TouchTarget = &target;
    EXPECT_EQ(tapAndRead(kCentre), engine::Vec3(7.0f, 0.0f, 3.0f));
}

}  // namespace
}  // namespace game
