/*
 * Drives the on-screen controls, the hint bars and the key symbols with made-up reports of
 * fingers, keys, pads and a mouse, and checks what reaches the input table, the menus and the
 * screen. The fixture builds an interface on a screen of fixed size, and a test adds a template or
 * hand-made nodes to it. Control then runs in one order: report to the devices, run a frame so
 * that the report is taken in, read the result. Presses last a single frame, so a check for one
 * has to stand right after the frame that makes it. Devices, theme and input table are reached
 * through globals, which is why helpers and lambdas ask those instead of the object under test.
 */
#include <gmock/gmock.h>

#include <any>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/template.h"
#include "engine/audio/audio.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/json.h"
#include "engine/core/data/registry.h"
#include "engine/core/data/value_type.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/devices.h"
#include "engine/render/screen.h"
#include "engine/scene/call.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widgets/sprite.h"
#include "game/audio/ui_sound.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/localization/localization_manager.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/elements/ui_input_listener.h"
#include "game/ui/prompts/prompt_segment_view.h"
#include "game/ui/prompts/prompt_symbols.h"
#include "game/ui/touch/fake_input_slide.h"
#include "game/ui/touch/fake_scroll.h"
#include "game/ui/touch/in_game_controls.h"
#include "game/ui/touch/in_game_fake_input.h"
#include "game/ui/touch/mobile_controller_map.h"
#include "game/ui/touch/mobile_pitch_button.h"
#include "game/ui/touch/ui_swipe_monitor.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Vec2;
using InputUtils::eInput;
using Hint = PromptManager::ButtonHint;

// Shared ground for the pointer tests: a 1920 by 1080 screen, an interface root and one finger,
// numbered 1. With this size the interface's origin falls on pixel (960, 540), and the pixel
// positions written out in the tests count on it.
class PointerInput : public EngineTest {
protected:
    // The screen size and the locale are set before the localization component and the root exist,
    // so whatever those read while being created is already fixed. The closing frame lets the new
    // nodes start before a test touches them.
    PointerInput() {
        engine::Global<engine::Screen>().ReportSize(1920, 1080);
        engine::Global<SystemLocale>().name = "en_US";
        engine::CreateNode("Localization")->AddComponent<LocalizationManager>();
        root = UIManager::CreateRoot().UIRoot();
        RunFrame();
    }

    // Builds the touch controls and switches on the named parts. The names have to exist in the
    // template, because Part dereferences what it finds.
    void ShowTouchControls(std::initializer_list<const char*> parts) {
        engine::InstantiateTemplate("UI/Touch/TouchControls.json", &root->GetNode());
        for (const char* part : parts) {
            Part(part).SetActive(true);
        }
        // A short touch in the corner makes the finger the device last used. The controls follow
        // that device: a key hides them again, as the stick and swing test checks. The two frames
        // after it give the parts time to appear before their positions are read.
        Finger({0.0f, 0.0f}, true);
        Finger({0.0f, 0.0f}, false);
        RunFrames(2);
    }

    // The name must belong to a node somewhere below the root, since the result of the search is
    // dereferenced without a check.
    engine::Node& Part(std::string_view name) const { return *root->GetNode().FindDescendant(name); }
    // Gives the place of the node's origin, which need not be the middle of what is drawn. A
    // hint's origin is its left edge, so the hint bar tests add 20 pixels to land inside one.
    Vec2 PixelOf(const engine::Node& node) const { return root->WorldToScreen(node.Position()); }

    // Reports finger 1 and runs one frame, so calls in a row are steps in successive frames. Where
    // two fingers must act in the same frame, a test reports them to the devices itself and runs
    // the frame once.
    void Finger(Vec2 pixel, bool down) {
        devices.ReportFinger(1, pixel, down);
        RunFrame();
    }

    // Takes two frames and returns in the frame of the lift, so a press that the click causes can
    // be checked straight away.
    void Tap(Vec2 pixel) {
        Finger(pixel, true);
        Finger(pixel, false);
    }

    // Asks for a new press of player 0 in the present frame. One more RunFrame and the answer is
    // false again, even if the value is still written.
    static bool WasPressed(eInput input) {
        return InputManagerAbstractionLayer::Instance()->GetButtonDown(InputUtils::GetInputName(input, 0));
    }

    engine::Devices& devices = engine::Global<engine::Devices>();
    engine::UiRoot* root = nullptr;
};

TEST_F(PointerInput, TheStickAndTheSwingButtonWriteUntilAKeyHidesThem) {
    ShowTouchControls({"VirtualStick", "PanelBatting"});
    // The finger lands 30 pixels off the stick's middle on purpose: the deflection has to be
    // measured from the landing point. Measured from the middle, the 50 pixels to the right would
    // count as 80 and read 0.8.
    const Vec2 landing = PixelOf(Part("VirtualStick")) + Vec2(30.0f, 30.0f);
    Finger(landing, true);
    Finger(landing + Vec2(50.0f, 250.0f), true);
    // Full deflection is 100 pixels. 50 to the right gives 0.5, while 250 upwards would give 2.5
    // and is cut to 1. The axes are cut one by one, but the knob is held to a circle of 100 around
    // the landing point.
    EXPECT_NEAR(ReadTouchAxis(eInput::AnalogHorizontal), 0.5f, 1e-3f);
    EXPECT_EQ(ReadTouchAxis(eInput::AnalogVertical), 1.0f);
    EXPECT_NEAR(engine::Distance(PixelOf(Part("Knob")), landing), 100.0f, 0.1f);
    Finger(landing, false);

    // One tap keeps the swing written long after the finger has gone: it still reads 1 after 50
    // frames and has dropped to 0 by the 65th.
    Tap(PixelOf(Part("Swing")));
    RunFrames(50);
    EXPECT_EQ(ReadTouchAxis(eInput::Batting_Swing), 1.0f);
    RunFrames(15);
    EXPECT_EQ(ReadTouchAxis(eInput::Batting_Swing), 0.0f);

    devices.ReportKey(engine::Key::Space, true);
    RunFrame();
    EXPECT_FALSE(Part("Swing").IsActiveInHierarchy());
}

TEST_F(PointerInput, AStrokePitchesAtTheChosenSpeedAndIsPlayedBack) {
    ShowTouchControls({"PanelPitching"});
    FakeInputSlide& slide = *Part("Slide").GetComponent<FakeInputSlide>();
    // The speed button writes -1 to the vertical axis, and the slide turns that into its shortest
    // playback, 0.2. The choice has to be made before the stroke for the playback below to fit
    // into 20 frames.
    Tap(PixelOf(Part("Fast")));
    RunFrames(2);
    EXPECT_EQ(ReadTouchAxis(eInput::AnalogVertical), -1.0f);
    EXPECT_EQ(slide.GetShootTime(), 0.2f);

    // Each point is one frame of the stroke. It runs down the screen, which makes it a pitch, and
    // bends 48 pixels to the left of the middle at 960.
    for (const Vec2& pixel : {Vec2(960, 850), Vec2(960, 780), Vec2(960, 700), Vec2(912, 500), Vec2(912, 300)}) {
        Finger(pixel, true);
    }
    Finger({912.0f, 300.0f}, false);
    EXPECT_TRUE(WasPressed(eInput::Pitching_Pitch));
    std::vector<float> steering;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrame();
        // The playback is read by way of this event, raised by hand because no match is running.
        // The order matters: the frame moves the playback on, the event lets the slide write, and
        // the axis is read last.
        InputManagerAbstractionLayer::Instance()->OnUserBallControllerReadInput.Raise();
        steering.push_back(ReadTouchAxis(eInput::AnalogHorizontal));
    }
    EXPECT_NEAR(steering.front(), 0.0f, 1e-3f);
    // The bend of 48 pixels is divided by 96, a twentieth of the screen's width, which gives -0.5.
    // The steering starts at 0 and has come back to 0 by the twentieth frame.
    EXPECT_NEAR(std::ranges::min(steering), -0.5f, 1e-3f);
    EXPECT_NEAR(steering.back(), 0.0f, 1e-3f);

    // A speed beyond the axis's range takes the nearest time.
    WriteTouchInput(eInput::DPad_Vertical, 7.0f);
    EXPECT_EQ(slide.GetShootTime(), 0.2f);
    // The low end of this axis is the slow one, with the longest time of 0.75, although the Fast
    // button had left the analogue axis at -1. The time was 0.2 before these two writes, so it is
    // this one that changes it.
    WriteTouchInput(eInput::DPad_Vertical, -7.0f);
    EXPECT_EQ(slide.GetShootTime(), 0.75f);
}

TEST(SlideStroke, ThinningDropsNearPointsThenTheMiddlesOfStraightRunsAndALimitKeepsTheLastPoints) {
    struct Case {
        const char* what;
        std::vector<Vec2> points;
        // Counts the points kept from the end, not the lines between them: a limit of 2 leaves two
        // points, which is a single line.
        int maximumLineSection;
        std::vector<Vec2> kept;
    };
    constexpr int kNoLimit = std::numeric_limits<int>::max();
    // The bend of (1, -200) after (0, -100) is about 0.57 degrees, since one unit sideways over
    // 100 down is its tangent. That is under the limit of one degree, so the middle point goes.
    // The corner case turns by 45 degrees and keeps its point.
    const Case cases[] = {
        {"a straight stroke keeps its ends",
         {{0, 0}, {0, -10}, {0, -20}, {0, -40}, {0, -100}},
         kNoLimit,
         {{0, 0}, {0, -100}}},
        {"a corner stays", {{0, 0}, {0, -50}, {50, -100}}, kNoLimit, {{0, 0}, {0, -50}, {50, -100}}},
        {"a bend within a degree is straight", {{0, 0}, {0, -100}, {1, -200}}, kNoLimit, {{0, 0}, {1, -200}}},
        {"the first point stays however near the next", {{0, 0}, {0, -5}}, kNoLimit, {{0, 0}}},
        {"a limit keeps the last points", {{0, 0}, {0, -50}, {50, -100}, {50, -200}}, 2, {{50, -100}, {50, -200}}},
        {"a limit below zero keeps nothing", {{0, 0}, {0, -50}, {50, -100}}, -1, {}},
    };
    for (const Case& c : cases) {
        std::vector<Vec2> points = c.points;
        // Points nearer than 30 go first, then the middles of runs that bend by less than a
        // degree, and the limit comes last. Hence a limit of 2 on the four-point stroke cuts what
        // thinning has left.
        FakeInputSlide::CleanPoints(points, 30.0f, 1.0f, c.maximumLineSection);
        EXPECT_EQ(points, c.kept) << c.what;
    }
    // Two points have nothing between them that could bend, so they count as aligned. The second
    // list is straight for two steps and turns by about 27 degrees in the last one, which shows
    // that the check has to go on to the end.
    EXPECT_TRUE(FakeInputSlide::ArePointsAligned(std::vector<Vec2>{{0, 0}, {40, 40}}, 1.0f)) << "two points";
    EXPECT_FALSE(FakeInputSlide::ArePointsAligned(std::vector<Vec2>{{0, 0}, {0, -10}, {0, -20}, {5, -30}}, 1.0f))
        << "a bend at the end";
}

TEST_F(PointerInput, AnUpwardStrokeOrOneBegunDuringThePlaybackPitchesNothingAndTheUpDownValueIsNotScaled) {
    ShowTouchControls({"PanelPitching"});
    FakeInputSlide& slide = *Part("Slide").GetComponent<FakeInputSlide>();
    slide.XAxisOnly = false;
    // The up and down part is sent to a horizontal axis because the slide takes its speed from a
    // vertical one: written there, the playback would change its own time.
    slide.InputYToFake = eInput::DPad_Horizontal;
    // Plays the pixels as one stroke, a frame for each, and returns in the frame of the lift. The
    // list must hold at least one pixel.
    const auto stroke = [&](std::initializer_list<Vec2> pixels) {
        for (const Vec2& pixel : pixels) {
            Finger(pixel, true);
        }
        // Lifting at the last pixel adds no travel to the stroke. An initializer list has no
        // back(), hence the way through its data pointer.
        Finger(std::data(pixels)[pixels.size() - 1], false);
    };
    // Raises the event that makes the slide write, then returns the steering as x and the up and
    // down value as y.
    const auto read = [] {
        InputManagerAbstractionLayer::Instance()->OnUserBallControllerReadInput.Raise();
        return Vec2(ReadTouchAxis(eInput::AnalogHorizontal), ReadTouchAxis(eInput::DPad_Horizontal));
    };

    // The interface's origin is the middle of the screen and its units are pixels here. The press itself is no step.
    stroke({{960, 650}, {960, 580}, {960, 450}, {1000, 300}});
    ASSERT_TRUE(WasPressed(eInput::Pitching_Pitch));
    RunFrame();
    const Vec2 first = read();
    EXPECT_NEAR(first.x, 0.0f, 1e-3f);
    EXPECT_NEAR(first.y, 40.0f, 1e-3f) << "the first point's own place, up and down in units";
    // Sixty frames outlast the playback, so what is read afterwards is the value it holds at its
    // end.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrame();
        read();
    }
    const Vec2 last = read();
    EXPECT_NEAR(last.x, 40.0f / 96.0f, 1e-3f);
    EXPECT_NEAR(last.y, -54.0f, 1e-3f) << "held to a twentieth of the screen's height";

    // A step during the playback only ends it; the stroke begins with the step after. Had the lost step counted,
    // this stroke would end below its start.
    stroke({{960, 600}, {960, 700}, {960, 620}, {960, 680}});
    EXPECT_FALSE(WasPressed(eInput::Pitching_Pitch));
    RunFrame();
    EXPECT_EQ(read(), Vec2(0.0f)) << "nothing steers any more";
}

TEST_F(PointerInput, APitchSpeedStaysChosenWhenItsButtonIsTappedAgainAndThePitchButtonShowsIt) {
    ShowTouchControls({"PanelPitching"});
    FakeInputSlide& slide = *Part("Slide").GetComponent<FakeInputSlide>();
    const engine::Sprite& icon = *Part("Pitch").Find("Icon")->GetComponent<engine::Sprite>();
    // Before a speed is chosen the icon stands for the normal one.
    EXPECT_EQ(icon.SpriteName(), "ball");
    // Repeating the tap shows that the button is a choice and not a switch: the second and third
    // tap must leave axis, time and icon where the first put them.
    for (int tap = 0; tap < 3; ++tap) {
        Tap(PixelOf(Part("Fast")));
        RunFrames(2);
        EXPECT_EQ(ReadTouchAxis(eInput::AnalogVertical), -1.0f) << tap;
        EXPECT_EQ(slide.GetShootTime(), 0.2f) << tap;
        EXPECT_EQ(icon.SpriteName(), "flame") << tap;
    }

    // Once the pitch is thrown the button keeps the speed it was thrown at.
    Tap(PixelOf(Part("Pitch")));
    Tap(PixelOf(Part("Slow")));
    RunFrames(2);
    EXPECT_EQ(ReadTouchAxis(eInput::AnalogVertical), 1.0f);
    EXPECT_EQ(icon.SpriteName(), "flame");
}

// The press picks the base the runner is on and the lift the one to go to. From third to second is
// backwards, so Return is pressed and Advance is not, and the quadrant tells which base was meant:
// second gives Up.
TEST_F(PointerInput, DraggingABaseOntoAnEarlierOneCallsTheRunnerBack) {
    ShowTouchControls({"PanelBaserunning"});
    const Vec2 second = PixelOf(*Part("Bases").Find("Second"));
    Finger(PixelOf(*Part("Bases").Find("Third")), true);
    Finger(second, true);
    Finger(second, false);
    EXPECT_TRUE(WasPressed(eInput::Running_Return));
    EXPECT_FALSE(WasPressed(eInput::Running_Advance));
    EXPECT_EQ(InputUtils::GetInputQuadrant(0), InputUtils::eInputQuadrant::Up);
}

TEST_F(PointerInput, AStickWithoutAnAreaToKeepItAliveLetsGoAndPutsItsBaseBack) {
    // The stick is put together by hand without a hit area, so no finger can keep it alive and no
    // press is delivered to it by the interface.
    engine::Node& widget = *engine::CreateNode("Stick", &root->GetNode());
    auto& stick = *widget.AddComponent<InGameFakeAnalogue>();
    engine::Node& base = *engine::CreateNode("Base", &widget);
    base.SetLocalPosition({300.0f, 200.0f, 0.0f});
    stick.AnalogStartPoint = &base;
    // Runs after the base has been placed and handed over, so that the stick starts out with a
    // base at (300, 200), the place it has to put it back to.
    stick.OnCreate();
    stick.InputXToFake = eInput::AnalogHorizontal;
    stick.InputYToFake = eInput::AnalogVertical;

    Finger({600.0f, 500.0f}, true);
    // Called directly, since a node without a hit area is not pressed by the finger. The finger is
    // reported first so that the stick has a position to move its base to.
    stick.OnPress(true);
    ASSERT_NE(base.LocalPosition().x, 300.0f) << "the base did not go to the finger";
    // The next step is enough for the stick to let go: the base is back in the same frame and the
    // axis is no longer held.
    Finger({700.0f, 500.0f}, true);
    EXPECT_EQ(base.LocalPosition(), engine::Vec3(300.0f, 200.0f, 0.0f));
    EXPECT_FALSE(
        InputManagerAbstractionLayer::Instance()->GetButton(InputUtils::GetInputName(eInput::AnalogHorizontal, 0)));
}

/// A square button of the interface, of the given side, centred at a point of the root.
InGameFakeInput& PlaceFakeButton(engine::Node& root, const char* name, Vec2 centre, float side) {
    engine::Node& node = *engine::CreateNode(name, &root);
    node.SetLocalPosition({centre, 0.0f});
    node.AddComponent<engine::HitArea>()->SetSize({side, side});
    auto& button = *node.AddComponent<InGameFakeInput>();
    // Makes the button write into the input table, which the tests can read back. The menu case
    // below switches it off again to get events instead.
    button.UseInputManagerAbstractionLayer = true;
    return button;
}

TEST_F(PointerInput, AHeldButtonWritesWhileAFingerStaysOnItAndLooksPressedForATenthAfterItsLastSend) {
    InGameFakeInput& button = PlaceFakeButton(root->GetNode(), "Bunt", {0.0f, 0.0f}, 200.0f);
    button.InputsToFake = {eInput::Batting_Bunt};
    button.IsOnPressInput = true;
    button.ButtonSprite = button.GetNode().AddComponent<engine::Sprite>();
    button.UnpressedSpriteName = "up";
    button.PressedSpriteName = "down";
    const auto isHeld = [] {
        return InputManagerAbstractionLayer::Instance()->GetButton(InputUtils::GetInputName(eInput::Batting_Bunt, 0));
    };
    const Vec2 on = PixelOf(button.GetNode());
    Finger(on, true);
    // The frame of the landing is counted apart from the loop: one here and 29 below make the 30
    // that are expected, without a gap.
    int heldFrames = isHeld() ? 1 : 0;
    for (int frame = 1; frame < 30; ++frame) {
        // The finger trembles by a pixel every other frame. Small moves within the button must not
        // break the hold.
        Finger(on + Vec2(frame % 2, 0.0f), true);
        heldFrames += isHeld() ? 1 : 0;
    }
    EXPECT_EQ(heldFrames, 30);
    EXPECT_EQ(button.ButtonSprite->SpriteName(), "down");
    Finger(on, false);
    EXPECT_TRUE(
        InputManagerAbstractionLayer::Instance()->GetButtonUp(InputUtils::GetInputName(eInput::Batting_Bunt, 0)));
    // The look is noted before the frame runs, so the first entry belongs to the frame of the
    // lift. The fifth is then five frames after the last send and still down, the sixth is six
    // frames after it and up.
    std::vector<std::string> looks;
    for (int frame = 0; frame < 8; ++frame) {
        looks.push_back(button.ButtonSprite->SpriteName());
        RunFrame();
    }
    // The last send was a frame before the lift; the look turns back once more than a tenth has gone by since.
    EXPECT_THAT(looks, testing::ElementsAre("down", "down", "down", "down", "down", "up", "up", "up"));

    // A finger that slides off ends the hold, and coming back does not take it up again.
    Finger(on, true);
    // The button reaches 100 to each side of its middle, so 400 to the right is well outside it.
    Finger(on + Vec2(400.0f, 0.0f), true);
    RunFrame();
    EXPECT_FALSE(isHeld());
    Finger(on, true);
    RunFrame();
    EXPECT_FALSE(isHeld());
    Finger(on, false);
}

TEST_F(PointerInput, AButtonGivesWayToAHigherOneUnderTheSameFingerAndElseSendsTheMenusEvents) {
    // The low button covers -100 to 100 and the high one 50 to 250, so they overlap between 50 and
    // 100. A finger at 75 is on both, one at -75 on the low one alone.
    InGameFakeInput& low = PlaceFakeButton(root->GetNode(), "Low", {0.0f, 0.0f}, 200.0f);
    low.InputsToFake = {eInput::Batting_Swing};
    InGameFakeInput& high = PlaceFakeButton(root->GetNode(), "High", {150.0f, 0.0f}, 200.0f);
    high.InputsToFake = {eInput::Batting_Bunt};
    low.HigherPriorityInput = {&high};
    struct Case {
        const char* finger;
        Vec2 offset;
        bool isSwing;
    };
    const Case cases[] = {{"on both", {75.0f, 0.0f}, false}, {"on the low one alone", {-75.0f, 0.0f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finger);
        Finger(PixelOf(low.GetNode()) + c.offset, true);
        // The click is given to the low button by hand. With the finger also on the higher one,
        // the press that goes out has to be the bunt of the higher one in place of the swing.
        low.OnClick();
        EXPECT_EQ(WasPressed(eInput::Batting_Swing), c.isSwing);
        EXPECT_EQ(WasPressed(eInput::Batting_Bunt), !c.isSwing);
        // Lifted 900 away from both buttons, so the lift itself clicks neither. The two frames let
        // the press run out before the next case is read.
        devices.ReportFinger(1, PixelOf(low.GetNode()) + Vec2(0.0f, 900.0f), false);
        RunFrames(2);
    }

    // Without the input table the button speaks to the menus: one press for each input and each fire, no lift.
    std::vector<std::pair<UIInputType, UIInputState>> events;
    // Declared after the list of events and therefore destroyed before it, as the callback writes
    // to that list by reference.
    engine::Trackable listener;
    UIInputListener::Instance().OnInputEvent.Add(
        &listener, [&events](UIInputType type, Device, UIInputState state) { events.emplace_back(type, state); });
    InGameFakeInput& menu = PlaceFakeButton(root->GetNode(), "Menu", {0.0f, -300.0f}, 100.0f);
    menu.InputsToFake = {eInput::UI_Action1, eInput::UI_Back};
    menu.UseInputManagerAbstractionLayer = false;
    menu.OnClick();
    EXPECT_THAT(events, testing::ElementsAre(std::pair(UIInputType::ACTION_ONE, UIInputState::DOWN),
                                             std::pair(UIInputType::BACK, UIInputState::DOWN)));
    // Two more frames would bring a lift if one were sent. The count stays at two, one event for
    // each input.
    RunFrames(2);
    EXPECT_FALSE(WasPressed(eInput::UI_Action1) || WasPressed(eInput::UI_Back));
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(PointerInput, TheStickWritesNothingNearItsBaseAndReachesFullOnBothAxesOfADiagonal) {
    ShowTouchControls({"VirtualStick"});
    const Vec2 landing = PixelOf(Part("VirtualStick")) + Vec2(30.0f, 30.0f);
    const auto isWritten = [] {
        return InputManagerAbstractionLayer::Instance()->GetButton(
            InputUtils::GetInputName(eInput::AnalogHorizontal, 0));
    };
    Finger(landing, true);
    // 5 of 100 pixels is a deflection of 0.05, too little to be written at all. The axis is then
    // not merely zero but not held.
    Finger(landing + Vec2(5.0f, 0.0f), true);
    RunFrame();
    EXPECT_FALSE(isWritten());
    // 150 on either side is cut to a full 1 on both axes. The knob stays on its circle, about 71
    // each way, so the axes cannot have been taken from the knob: that would give 0.71.
    Finger(landing + Vec2(150.0f, 150.0f), true);
    EXPECT_EQ(ReadTouchAxis(eInput::AnalogHorizontal), 1.0f);
    EXPECT_EQ(ReadTouchAxis(eInput::AnalogVertical), 1.0f);
    const Vec2 knob = PixelOf(Part("Knob")) - landing;
    EXPECT_NEAR(engine::Length(knob), 100.0f, 0.1f);
    EXPECT_NEAR(knob.x, knob.y, 0.1f);
    Finger(landing, false);
    RunFrames(2);
    EXPECT_FALSE(isWritten());
}

TEST_F(PointerInput, TheHintBarMakesRoomFollowsTheDeviceAndTakesClicks) {
    engine::Node& node = *engine::CreateNode("Prompts", &root->GetNode());
    // The node is off while the bar gets its list, so the bar first comes to life with its hints
    // already named. The other hint bar tests build theirs in the same order.
    node.SetActive(false);
    PromptManager& bar = *node.AddComponent<PromptManager>();
    // The third value of an entry starts its hint hidden. Here that is the middle one, so that
    // there is a hint after it whose place shows whether room was kept.
    bar.prompts = {
        {"PromptSelect", Hint::button_1}, {"PromptSelect", Hint::button_3, true}, {"PromptBack", Hint::button_2}};
    node.SetActive(true);
    RunFrames(15);
    const auto x = [&](int index) { return bar.currentPrompts[index]->GetNode().LocalPosition().x; };
    const auto width = [&](int index) { return bar.currentPrompts[index]->promptWidth; };
    // Hints stand one gap apart as they are drawn, a little narrower than their labels measure.
    const auto drawn = [&](int index) { return bar.currentPrompts[index]->DrawnWidth(); };
    // The hidden hint has a position but takes neither width nor gap, so the hint after it stands
    // at the same x.
    EXPECT_EQ(x(1), x(2));
    EXPECT_EQ(bar.currentPrompts[1]->GetComponent<engine::Widget>()->Alpha(), 0.0f);

    // Measured before the first touch, while the hint still shows the symbol of a key. The widths
    // on the finger and on the pad are compared with it.
    const float keyWidth = width(0);
    Tap(PixelOf(bar.currentPrompts[2]->GetNode()) + Vec2(20.0f, 0.0f));
    EXPECT_TRUE(WasPressed(eInput::UI_Back));
    EXPECT_FALSE(WasPressed(eInput::UI_Action1));

    // On the mouse or a finger a hint is a button to press, drawn without the symbol of a key.
    RunFrame();
    const PromptSegmentView& first = *bar.currentPrompts[0];
    EXPECT_FALSE(first.buttonHintLabel->GetNode().IsActive());
    EXPECT_TRUE(first.GetNode().FindDescendant("Plate")->IsActive());
    EXPECT_LT(width(0), keyWidth);
    // The new place is checked with no frame in between: revealing a hint lays out the row at
    // once. Its x is the end of the first hint plus one gap.
    bar.RevealPrompt(Hint::button_3);
    EXPECT_FLOAT_EQ(x(1), x(0) + drawn(0) + PromptManager::distanceBetweenPrompts);

    devices.ReportPadButton(devices.ReportPadConnected("pad"), engine::PadButton::North, true);
    RunFrames(2);
    EXPECT_TRUE(first.buttonHintLabel->GetNode().IsActive());
    EXPECT_FALSE(first.GetNode().FindDescendant("Plate")->IsActive());
    // On the pad the symbol is back, so the hint is wider than its text. It is still narrower than
    // on the keyboard, because the symbol is now an A where it was Enter.
    EXPECT_GT(width(0), first.promptText->Width());
    EXPECT_LT(width(0), keyWidth);
    // Equal gaps, and the row centred on the bar.
    EXPECT_FLOAT_EQ(x(1), x(0) + drawn(0) + PromptManager::distanceBetweenPrompts);
    EXPECT_FLOAT_EQ(x(2), x(1) + drawn(1) + PromptManager::distanceBetweenPrompts);
    // The row's length runs from the left edge of the first hint to the right edge of the last.
    // Starting at minus half of that puts its middle at 0.
    EXPECT_FLOAT_EQ(x(0), -(x(2) + drawn(2) - x(0)) / 2.0f);

    // Switching the bar off and on starts it over from its list: three children and not six, and
    // the hint revealed above is hidden again.
    node.SetActive(false);
    node.SetActive(true);
    RunFrame();
    EXPECT_EQ(node.ChildCount(), 3);
    EXPECT_EQ(x(1), x(2));
}

// A direction cannot be clicked: on the mouse or a finger its hint leaves the row, and comes back with a key or button.
TEST_F(PointerInput, TheHintBarDropsADirectionOnThePointerAndShowsItAgainOnAPad) {
    engine::Node& node = *engine::CreateNode("Prompts", &root->GetNode());
    node.SetActive(false);
    PromptManager& bar = *node.AddComponent<PromptManager>();
    // The direction stands in the middle, so that the last hint has to close up when it goes and
    // make way when it returns.
    bar.prompts = {{"PromptSelect", Hint::button_1}, {"PromptSelect", Hint::DPad}, {"PromptBack", Hint::button_2}};
    node.SetActive(true);
    RunFrames(15);
    const PromptSegmentView& direction = *bar.currentPrompts[1];
    const auto x = [&](int index) { return bar.currentPrompts[index]->GetNode().LocalPosition().x; };
    // Taken on the keyboard, where the direction is drawn. The check that it is above zero keeps
    // the later zero from passing for a hint that was never laid out.
    const float keyWidth = direction.promptWidth;
    ASSERT_GT(keyWidth, 0.0f);

    Tap(PixelOf(bar.currentPrompts[0]->GetNode()) + Vec2(20.0f, 0.0f));
    RunFrames(2);
    EXPECT_EQ(direction.promptWidth, 0.0f);
    EXPECT_FALSE(direction.promptText->GetNode().IsActiveInHierarchy()) << "a direction drawn as a button";
    EXPECT_FLOAT_EQ(x(2), x(0) + bar.currentPrompts[0]->DrawnWidth() + PromptManager::distanceBetweenPrompts)
        << "the next hint closes up over it, gap and all";
    // With no width and no gap of its own, the dropped direction shares its x with the hint that
    // closed up over it.
    EXPECT_EQ(x(1), x(2));

    devices.ReportPadButton(devices.ReportPadConnected("pad"), engine::PadButton::North, true);
    RunFrames(2);
    // On the pad the direction is back with its symbol, which makes it wider than its text, and
    // the next hint stands one gap after it again.
    EXPECT_TRUE(direction.promptText->GetNode().IsActiveInHierarchy());
    EXPECT_GT(direction.promptWidth, direction.promptText->Width());
    EXPECT_FLOAT_EQ(x(2), x(1) + direction.DrawnWidth() + PromptManager::distanceBetweenPrompts);
}

TEST_F(PointerInput, ARenamedHintShowsTheTextAsGivenAndTheRowMakesRoomForItWhileAHiddenOneStaysHidden) {
    engine::Node& node = *engine::CreateNode("Prompts", &root->GetNode());
    node.SetActive(false);
    PromptManager& bar = *node.AddComponent<PromptManager>();
    bar.prompts = {
        {"PromptSelect", Hint::button_1}, {"PromptBack", Hint::button_2}, {"PromptSelect", Hint::button_3, true}};
    node.SetActive(true);
    RunFrames(15);
    const auto x = [&](int index) { return bar.currentPrompts[index]->GetNode().LocalPosition().x; };
    const auto& first = *bar.currentPrompts[0];
    const float widthBefore = first.promptWidth;

    // The new text is no key: it is shown as it stands.
    bar.RenamePrompt(Hint::button_1, "PromptBack and a much longer caption");
    // The row is measured as it is drawn, so the hints move once it has been laid out again.
    RunFrames(2);
    EXPECT_EQ(first.promptText->Text(), "PromptBack and a much longer caption");
    EXPECT_GT(first.promptWidth, widthBefore);
    EXPECT_FLOAT_EQ(x(1), x(0) + first.DrawnWidth() + PromptManager::distanceBetweenPrompts);

    // The hidden hint is the last of the row. It is given the place it would have, one gap after
    // the second hint, and a new text must change neither that nor its being hidden.
    const PromptSegmentView& hidden = *bar.currentPrompts[2];
    bar.RenamePrompt(Hint::button_3, "Later");
    RunFrames(2);
    EXPECT_EQ(hidden.promptText->Text(), "Later");
    EXPECT_FALSE(hidden.isVisible);
    EXPECT_EQ(x(2), x(1) + bar.currentPrompts[1]->DrawnWidth() + PromptManager::distanceBetweenPrompts)
        << "a hidden hint takes no room, renamed or not";
}

TEST_F(PointerInput, TheHintBarPutsBackItsSymbolsAFrameLaterAndPassesOverAHintThatIsGone) {
    engine::Node& node = *engine::CreateNode("Prompts", &root->GetNode());
    node.SetActive(false);
    PromptManager& bar = *node.AddComponent<PromptManager>();
    bar.prompts = {{"PromptSelect", Hint::button_1}, {"PromptBack", Hint::b_R1}};
    node.SetActive(true);
    RunFrame();
    engine::Label& bumper = *bar.currentPrompts[1]->buttonHintLabel;
    // Puts a wrong symbol on the label by hand, so that a later return to the right one can only
    // come from the bar.
    bumper.SetText("[b_R2]");
    // The hint goes while the bar still has an entry for it. The frame lets the removal take
    // place, and entry 0 must not be touched by the test from then on.
    engine::Destroy(&bar.currentPrompts[0]->GetNode());
    RunFrame();

    // The routine waits a frame before it writes the symbols, so the label is unchanged right
    // after the start. Running over the missing hint at index 0, it must still reach the one at
    // index 1.
    bar.StartRoutine(bar.ConvertOnDelay());
    EXPECT_EQ(bumper.Text(), "[b_R2]");
    RunFrame();
    EXPECT_EQ(bumper.Text(), "[b_R1]");

    // Locking and the states of the whole row pass over it as well.
    const engine::Animator& looks = *bar.currentPrompts[1]->animator;
    // The state is read without a frame in between: locking and clearing switch the animator at
    // once.
    bar.LockPrompt(Hint::b_R1, true);
    EXPECT_TRUE(looks.CurrentState().IsName("Lock"));
    bar.ClearAllPrompts();
    EXPECT_TRUE(looks.CurrentState().IsName("Close"));
}

TEST_F(PointerInput, AHoverOverAToggleShowsOrHidesItsHintOnComingAndGoingAndABarToggleSwapsTwoBars) {
    engine::ReadContext context("toggles");
    engine::Template toggles;
    // Read from a template so that the toggles find their bars by relative path, the way they are
    // set up in data. The first toggle has showButton off, which makes it hide its hint; both bars
    // begin inactive.
    toggles.Read(engine::Json::Parse(R"({
      "type": "Template", "name": "Toggles",
      "children": [
        {"name": "Bar", "active": false, "components": [{"type": "PromptManager", "prompts": [
          {"key": "PromptSelect", "buttonHint": "button_1"}, {"key": "PromptBack", "buttonHint": "button_2"}]}]},
        {"name": "Other", "active": false},
        {"name": "Hides", "components": [{"type": "PromptToggle", "_promptManager": "../Bar", "ButtonHint": "button_2",
                                          "showButton": false}]},
        {"name": "Swaps", "components": [{"type": "PromptBarToggle", "_promptManagerHide": "../Bar",
                                           "_promptManagerShow": "../Other"}]}
      ]
    })"),
                 context);
    engine::Node& node = *toggles.Instantiate(&root->GetNode());
    engine::Node& bar = *node.Find("Bar");
    // The bar has to be active and have run a frame before its list of current hints can be
    // indexed.
    bar.SetActive(true);
    RunFrame();
    const PromptSegmentView& back = *bar.GetComponent<PromptManager>()->currentPrompts[1];
    // Coming and going do the same thing. After the pointer has left, the hint must still be
    // hidden, so leaving does not undo what the hover did.
    for (const bool isOver : {true, false}) {
        // The hover is delivered by the method's name, with its argument as a bool inside
        // std::any, since the toggle is reached through its node and not through its type.
        engine::CallByName(*node.Find("Hides"), "OnHover", std::vector<std::any>{isOver});
        EXPECT_FALSE(back.isVisible) << isOver;
        EXPECT_TRUE(back.animator->CurrentState().IsName("Hide")) << isOver;
    }

    // The swap toggle shows one bar and hides the other in the same call, so both are checked
    // without a frame.
    engine::CallByName(*node.Find("Swaps"), "OnHover", std::vector<std::any>{true});
    EXPECT_TRUE(node.Find("Other")->IsActive());
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(PointerInput, ASymbolShowsTheKeyTheButtonOrTheOnScreenButtonOfTheDeviceLastUsed) {
    // One symbol with the caption it has on each kind of device. The empty ones on the keyboard
    // side stand for pictures as well, such as the arrows of "move".
    struct Case {
        const char* name;
        const char* key;
        // An empty caption is passed over for the pad; the pictures of "move" and "button_start"
        // are checked by themselves after the loop.
        const char* button;
        const char* touch;
    };
    // The theme keeps its names in lower case. An empty caption on the touch side is a picture: the stick, the base
    // buttons' diamond, the pause button.
    const Case cases[] = {
        {"swing", "Space", "A", "Swing"},
        {"bunt", "Z", "X", "Bunt"},
        {"advance_all", "Q", "LB", "Advance All"},
        {"return_all", "E", "RB", "Return All"},
        {"cutoff", "Q", "LB", "Cutoff Man"},
        {"throw_second", "2", "Y", "2nd"},
        {"throw", "Space", "A", ""},
        {"move", "", "", ""},
        {"button_start", "P", "", ""},
        {"button_1", "Enter", "A", ""},
    };
    // Returns a copy, taken anew at each call because the theme's symbols change with the device.
    // An unknown name gives "(none)": an empty caption would match the rows where a picture is
    // expected and hide that the symbol is absent.
    const auto symbol = [](const char* name) {
        const engine::TextSymbol* found = engine::Theme::Get().FindSymbol(name);
        return found != nullptr ? *found : engine::TextSymbol{.caption = "(none)"};
    };
    const auto expectShown = [&](const char* device, auto captionOf, engine::TextSymbol::Cap cap) {
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(device) + " " + each.name);
            EXPECT_EQ(symbol(each.name).caption, captionOf(each));
            // The shape of the cap is compared just where there is a caption to put on it; rows
            // that show a picture skip it.
            if (!symbol(each.name).caption.empty()) {
                EXPECT_EQ(symbol(each.name).cap, cap);
            }
        }
    };

    // A touch in the corner, away from the controls, makes the finger the device last used. The
    // frame after it lets the symbols change over.
    Tap({10.0f, 10.0f});
    RunFrame();
    expectShown("finger", [](const Case& each) { return std::string(each.touch); }, engine::TextSymbol::Cap::Round);
    EXPECT_EQ(symbol("move").sprite, "stick");
    EXPECT_EQ(symbol("throw").sprite, "diamond");
    EXPECT_EQ(symbol("button_start").sprite, "pause");
    EXPECT_EQ(symbol("button_1").sprite, "mouse_left");

    devices.ReportKey(engine::Key::Q, true);
    RunFrame();
    expectShown("keyboard", [](const Case& each) { return std::string(each.key); }, engine::TextSymbol::Cap::Key);
    EXPECT_EQ(symbol("move").sprite, "arrows_all");

    // Q is still down from the step before. The newest report decides, so a held key does not keep
    // the symbols on the keyboard.
    devices.ReportPadButton(devices.ReportPadConnected("pad"), engine::PadButton::North, true);
    RunFrame();
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string("controller ") + each.name);
        if (each.button[0] != '\0') {
            EXPECT_EQ(symbol(each.name).caption, each.button);
        }
    }
    EXPECT_EQ(symbol("move").sprite, "stick");
    EXPECT_EQ(symbol("button_start").sprite, "menu");
}

// A pager prints an arrow of its own beside the key that turns its pages. On the pointer the page key is itself an
// arrow, so a pager that printed both showed two arrows on each side.
TEST_F(PointerInput, APagerShowsOneArrowASideOnEveryDeviceAndTheKeyOnlyWhereThereIsOne) {
    const engine::TextStyle style{.font = &engine::Theme::Get().SymbolFont(), .size = 24.0f};
    const auto arrows = [&](const char* text) {
        int count = 0;
        for (const engine::TextLine& line : engine::LayOutText(text, style).lines) {
            for (const engine::PlacedGlyph& glyph : line.glyphs) {
                const bool arrowGlyph = glyph.character == U'\u2039' || glyph.character == U'\u203A';
                const bool arrowSymbol = glyph.symbol && glyph.symbol->sprite.starts_with("chevron");
                count += arrowGlyph || arrowSymbol ? 1 : 0;
            }
        }
        return count;
    };
    const auto caption = [](const char* name) { return engine::Theme::Get().FindSymbol(name)->caption; };
    // Written as a pager writes them: the arrow in the text stands on the inner side, next to the
    // symbol of its key.
    const char* prev = "[page_prev_key] \u2039";
    const char* next = "\u203A [page_next_key]";

    Tap({10.0f, 10.0f});
    RunFrame();
    EXPECT_EQ(arrows(prev), 1);
    EXPECT_EQ(arrows(next), 1);
    // With no width for the key, the text above comes to 0 + 1 arrows. The plain page symbols are
    // chevrons here, so the next line counts one for each and gets 2.
    EXPECT_EQ(engine::LayOutText("[page_prev_key]", style).size.x, 0.0f) << "a key the pointer does not have";
    EXPECT_EQ(arrows("[page_prev] [page_next]"), 2) << "a text that names the page keys still shows the arrows";

    devices.ReportKey(engine::Key::Q, true);
    RunFrame();
    EXPECT_EQ(arrows(prev), 1);
    EXPECT_FALSE(caption("page_prev_key").empty());
    // Where there is a real key, both forms of the name show the same caption. They part ways on
    // the pointer alone, among the devices tried here.
    EXPECT_EQ(caption("page_prev_key"), caption("page_prev"));
    EXPECT_EQ(caption("page_next_key"), caption("page_next"));

    devices.ReportPadButton(devices.ReportPadConnected("pad"), engine::PadButton::North, true);
    RunFrame();
    EXPECT_EQ(arrows(next), 1);
    EXPECT_EQ(caption("page_next_key"), "RS");
}

TEST_F(PointerInput, WhileTwoPeopleShareTheScreenTheSymbolsAreThoseOfTheDeviceOfThePersonSpokenTo) {
    using framework::Device;
    const auto swing = [] { return engine::Theme::Get().FindSymbol("swing")->caption; };
    PromptSymbols& symbols = engine::Global<PromptSymbols>();
    // Both controllers are connected before the key is pressed, which leaves the keyboard as the
    // device last used when the test begins.
    const int firstPad = devices.ReportPadConnected("first pad");
    const int secondPad = devices.ReportPadConnected("second pad");
    devices.ReportKey(engine::Key::Q, true);
    RunFrame();
    ASSERT_EQ(swing(), "Space");

    // The person on the second controller is spoken to, though the keyboard was used last.
    symbols.HoldDevice(Device::LocalPadDevice2);
    RunFrame();
    EXPECT_EQ(swing(), "A");

    // The first device is the keyboard or the first controller, whichever its person used last; the second
    // controller's presses say nothing of it.
    symbols.HoldDevice(Device::LocalPadDevice1);
    RunFrame();
    EXPECT_EQ(swing(), "Space");
    devices.ReportPadButton(secondPad, engine::PadButton::South, true);
    RunFrame();
    EXPECT_EQ(swing(), "Space");
    devices.ReportPadButton(firstPad, engine::PadButton::South, true);
    RunFrame();
    EXPECT_EQ(swing(), "A");

    // Let go, the symbols follow the device used last again.
    symbols.HoldDevice(Device::Invalid);
    // Q has been down all along, so it says nothing new. Letting it go and pressing E is a fresh
    // use of the keyboard, and it comes after the last press on a controller.
    devices.ReportKey(engine::Key::Q, false);
    devices.ReportKey(engine::Key::E, true);
    RunFrame();
    EXPECT_EQ(swing(), "Space");
}

TEST_F(PointerInput, ASwipeCountsOnlyAlongItsDirectionAndOnlyOnceAtATime) {
    engine::Node& area = *engine::CreateNode("Area", &root->GetNode());
    area.AddComponent<engine::Widget>()->SetSize({800, 600});
    UISwipeMonitor& monitor = *area.AddComponent<UISwipeMonitor>();
    monitor.mSwipeWidget = area.GetComponent<engine::Widget>();
    std::vector<std::string> heard;
    const engine::Trackable listener;
    // Makes a handler that notes its word and the number of the finger. The word is a literal and
    // is copied as a pointer; the list is held by reference and has to outlive the monitor's
    // events.
    const auto note = [&heard](const char* what) {
        return
            [&heard, what](UISwipeMonitor*, int finger, Vec2) { heard.push_back(fmt::format("{} {}", what, finger)); };
    };
    monitor.OnSwipeStarted.Add(&listener, note("start"));
    monitor.OnSwipeEnded.Add(&listener, note("end"));
    const Vec2 middle = PixelOf(area);

    // The same stroke is tried twice: 300 to the right and 1.5 upwards. For any direction it
    // starts and ends a swipe. For the vertical one just the 1.5 counts, which is too little, so
    // the swipe starts and never ends.
    for (const eSwipeDirection direction : {eSwipeDirection::Vertical, eSwipeDirection::Any}) {
        monitor.mSwipeDirection = direction;
        heard.clear();
        Finger(middle, true);
        Finger(middle + Vec2(300.0f, 1.5f), true);
        Finger(middle + Vec2(300.0f, 1.5f), false);
        // The monitor numbers fingers from 0, so the finger reported as 1 is heard as 0.
        const std::vector<std::string> ended{"start 0", "end 0"};
        EXPECT_EQ(heard, direction == eSwipeDirection::Any ? ended : std::vector<std::string>{"start 0"});
    }

    // A second finger, and a finger that lands beside the area, start nothing on a single monitor.
    heard.clear();
    Finger(middle, true);
    // The area spans 560 to 1360 across and 240 to 840 up. The second finger lands inside it and
    // is refused because a swipe is already running; the third, at (5, 5), is outside.
    devices.ReportFinger(2, middle + Vec2(10.0f, 0.0f), true);
    devices.ReportFinger(3, Vec2(5.0f, 5.0f), true);
    RunFrame();
    EXPECT_EQ(heard, std::vector<std::string>{"start 0"});
}

TEST_F(PointerInput, EachFingerOnAMultiMonitorHasASwipeOfItsOwn) {
    engine::Node& area = *engine::CreateNode("Area", &root->GetNode());
    area.AddComponent<engine::Widget>()->SetSize({800, 600});
    UISwipeMonitor& monitor = *area.AddComponent<UISwipeMonitor>();
    monitor.mSwipeWidget = area.GetComponent<engine::Widget>();
    monitor.mSwipeMonitorType = eSwipeMonitorType::Multi;
    monitor.mSwipeDirection = eSwipeDirection::Horizontal;
    std::vector<std::string> heard;
    const engine::Trackable listener;
    const auto note = [&heard](const char* what) {
        return [&heard, what](UISwipeMonitor*, int finger, Vec2 pixel) {
            heard.push_back(fmt::format("{} {} {}", what, finger, pixel.x));
        };
    };
    monitor.OnSwipeStarted.Add(&listener, note("start"));
    monitor.OnSwipeEnded.Add(&listener, note("end"));
    const Vec2 middle = PixelOf(area);

    // Both fingers are reported before the frame runs, so the two swipes begin together and are
    // told apart by their numbers, 0 and 1.
    devices.ReportFinger(1, middle, true);
    devices.ReportFinger(2, middle + Vec2(100.0f, 0.0f), true);
    RunFrame();
    devices.ReportFinger(1, middle + Vec2(-200.0f, 0.0f), true);
    // One pixel on from where this finger landed, too short to be a swipe. Measured from the
    // middle it would be 101, so the result also shows that each finger keeps its own start.
    devices.ReportFinger(2, middle + Vec2(101.0f, 0.0f), true);
    RunFrame();
    devices.ReportFinger(1, middle + Vec2(-200.0f, 0.0f), false);
    devices.ReportFinger(2, middle + Vec2(101.0f, 0.0f), false);
    RunFrame();
    // With the middle at 960 the texts read 960, 1060 and 760. The same format makes both sides,
    // so the digits of the numbers cannot differ.
    const std::vector<std::string> expected{fmt::format("start 0 {}", middle.x),
                                            fmt::format("start 1 {}", middle.x + 100.0f),
                                            fmt::format("end 0 {}", middle.x - 200.0f)};
    EXPECT_EQ(heard, expected) << "the second finger moved less than the dead zone";
}

TEST_F(PointerInput, AStrokePagesByItsDirectionOrFollowsTheFingerStepByStep) {
    engine::Node& area = *engine::CreateNode("Pages", &root->GetNode());
    area.AddComponent<engine::Widget>()->SetSize({800, 600});
    area.AddComponent<engine::HitArea>();
    FakeScroll& scroll = *area.AddComponent<FakeScroll>();
    const Vec2 middle = PixelOf(area);
    // A landing, a step to half way, a step to the end and a lift there. That makes two steps, the
    // least that is a stroke here and not a tap.
    const auto stroke = [&](Vec2 travel) {
        for (const Vec2& step : {Vec2(0.0f), travel * 0.5f, travel}) {
            Finger(middle + step, true);
        }
        Finger(middle + travel, false);
    };
    // Across the axis counts as backwards.
    const std::pair<Vec2, eInput> strokes[] = {{{-200.0f, 0.0f}, eInput::UI_LeftBumper},
                                               {{0.0f, 200.0f}, eInput::UI_LeftBumper},
                                               {{200.0f, 0.0f}, eInput::UI_RightBumper}};
    for (const auto& [travel, input] : strokes) {
        stroke(travel);
        EXPECT_TRUE(WasPressed(input)) << travel.x << " " << travel.y;
    }
    // A single step is a tap, even where any length would do for a stroke.
    scroll.InputIfLineIsTooShort = eInput::UI_Select;
    // A length below zero rules out the distance as the reason: the 50 pixels are long enough, and
    // the press that comes is still the one for a tap because there was one step.
    scroll.MinimumLineLenght = -1.0f;
    Finger(middle, true);
    Finger(middle + Vec2(50.0f, 0.0f), true);
    Finger(middle + Vec2(50.0f, 0.0f), false);
    EXPECT_TRUE(WasPressed(eInput::UI_Select));
    EXPECT_FALSE(WasPressed(eInput::UI_LeftBumper));
    scroll.MinimumLineLenght = 15.0f;

    // Now the scroll follows the finger. The callback comes once for each of the two steps, the
    // landing is none, and the lift presses no bumper.
    scroll.InstantScroll = false;
    int steps = 0;
    const engine::Trackable listener;
    scroll.ScrollCallback.Add(&listener, [&steps](Vec2) { ++steps; });
    stroke({200.0f, 0.0f});
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(WasPressed(eInput::UI_RightBumper));
}

TEST_F(PointerInput, ThePitchButtonShowsTheChosenSpeedAndKeepsThatOfAThrownPitch) {
    ShowTouchControls({"PanelPitching"});
    const MobilePitchButton& pitch = *Part("Pitch").GetComponent<MobilePitchButton>();
    // Taps a part and gives the picture of the pitch button two frames later, when the choice has
    // reached it. It works for the pitch button itself as well, which is how the throw is made
    // below.
    const auto choose = [&](std::string_view speed) {
        Tap(PixelOf(Part(speed)));
        RunFrames(2);
        return pitch.ShootSprite->SpriteName();
    };
    EXPECT_EQ(choose("Fast"), "flame");
    EXPECT_EQ(choose("Slow"), "clock");
    EXPECT_EQ(choose("Normal"), "ball");
    // Slow is chosen again before the throw, so that the picture kept afterwards is neither the
    // normal ball nor the flame of the tap that follows.
    EXPECT_EQ(choose("Slow"), "clock");

    // Until the pitch is caught or the play is reset, which only a match can do.
    EXPECT_EQ(choose("Pitch"), "clock");
    EXPECT_EQ(choose("Fast"), "clock");
}

// The speed axis picks the picture past a fifth of its travel either way, and each picture is sized to whole units
// only when it comes.
TEST_F(PointerInput, ThePitchButtonsPictureChangesOnlyPastAFifthOfTheSpeedAxisAndIsSizedInWholeUnits) {
    ShowTouchControls({"PanelPitching"});
    MobilePitchButton& pitch = *Part("Pitch").GetComponent<MobilePitchButton>();
    // Fractions are given to show that sizes are cut and not rounded: 99.9 becomes 99 and 70.99
    // becomes 70.
    pitch.FastSpriteDimension = {99.9f, 40.5f};
    pitch.SlowSpriteDimension = {60.2f, 70.99f};
    const struct {
        float axis;
        const char* sprite;
        Vec2 size;
    } cases[] = {
        {-0.21f, "flame", {99.0f, 40.0f}}, {-0.2f, "ball", {88.0f, 88.0f}},  {0.0f, "ball", {88.0f, 88.0f}},
        {0.2f, "ball", {88.0f, 88.0f}},    {0.21f, "clock", {60.0f, 70.0f}}, {-1.0f, "flame", {99.0f, 40.0f}},
    };
    const std::string speed = InputUtils::GetInputName(eInput::AnalogVertical, 0);
    for (const auto& [axis, sprite, size] : cases) {
        SCOPED_TRACE(axis);
        // Written straight into the table and followed by the update in the same frame, so that no
        // speed button gets in between with a value of its own.
        InputManagerAbstractionLayer::Instance()->AddInput(speed, axis);
        pitch.OnUpdate();
        EXPECT_EQ(pitch.ShootSprite->SpriteName(), sprite);
        EXPECT_EQ(pitch.ShootSprite->Size(), size);
    }

    // A picture already shown keeps whatever size it has been given since.
    pitch.ShootSprite->SetSize({10.0f, 10.0f});
    // -0.5 asks for the flame, which the last row has already put up. The picture does not change,
    // so the size of 10 by 10 is left as it is.
    InputManagerAbstractionLayer::Instance()->AddInput(speed, -0.5f);
    pitch.OnUpdate();
    EXPECT_EQ(pitch.ShootSprite->Size(), Vec2(10.0f, 10.0f));
}

TEST_F(PointerInput, AButtonOfTheOnScreenControllerPressesWhatItStandsForThroughTheAutomation) {
    engine::Node& node = *engine::CreateNode("Pad", &root->GetNode());
    node.AddComponent<engine::Widget>()->SetSize({120, 120});
    node.AddComponent<engine::HitArea>();
    MobileControllerMap& button = *node.AddComponent<MobileControllerMap>();
    /// What the input reads in the frame of the click and the frames after it.
    const auto tapAndRead = [&](eInput input) {
        Tap(PixelOf(node));
        std::vector<float> values{ReadTouchAxis(input)};
        for (int frame = 0; frame < 12; ++frame) {
            RunFrame();
            values.push_back(ReadTouchAxis(input));
        }
        // Zeros are dropped, so the length of the result is the number of frames in which the
        // input was deflected, and an empty result means it was never pressed.
        std::erase(values, 0.0f);
        return values;
    };

    // The stick's directions reach the direction pad, for one frame and the one in which the table lets go.
    button.mapToButton = MobileControllerMap::controllerMap::Lstick_Left;
    // Round brackets make this two values of -1. In braces it would be a list of the numbers 2 and
    // -1.
    EXPECT_EQ(tapAndRead(eInput::DPad_Horizontal), std::vector<float>(2, -1.0f));
    // A button is one new press, which the menus see once, as from a pad.
    button.mapToButton = MobileControllerMap::controllerMap::button_2;
    int presses = 0;
    Tap(PixelOf(node));
    // The press is asked for before the frame runs, so the frame of the click is counted too.
    for (int frame = 0; frame < 12; ++frame) {
        presses += WasPressed(eInput::UI_Back) ? 1 : 0;
        RunFrame();
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(tapAndRead(eInput::UI_Back), std::vector<float>(2, 1.0f)) << "and it is not held";
    // A control that the pad does not have only gives the click's feedback.
    button.mapToButton = static_cast<MobileControllerMap::controllerMap>(
        engine::ToInt(MobileControllerMap::controllerMap::Rstick_Right) + 1);
    EXPECT_TRUE(tapAndRead(eInput::UI_Select).empty());

    // Each direction deflects its axis by the button's amount; the left stick's are the direction pad's.
    using enum MobileControllerMap::controllerMap;
    // The amount is set through reflection by its field name. A half tells it apart from the full
    // deflection that the button gave above without it.
    engine::Reflected::Of(button).FindField("_axisAmount").Set(0.5f);
    const std::tuple<MobileControllerMap::controllerMap, eInput, float> directions[] = {
        {Lstick_Up, eInput::DPad_Vertical, 0.5f},
        {Lstick_Down, eInput::DPad_Vertical, -0.5f},
        {Lstick_Left, eInput::DPad_Horizontal, -0.5f},
        {Lstick_Right, eInput::DPad_Horizontal, 0.5f},
        {Rstick_Up, eInput::RightStick_Vertical, 0.5f},
        {Rstick_Down, eInput::RightStick_Vertical, -0.5f},
        {Rstick_Left, eInput::RightStick_Horizontal, -0.5f},
        {Rstick_Right, eInput::RightStick_Horizontal, 0.5f},
    };
    for (const auto& [control, axis, value] : directions) {
        button.mapToButton = control;
        EXPECT_EQ(tapAndRead(axis), std::vector<float>(2, value)) << engine::EnumName(control);
    }
    // The button still stands for the right stick's last direction here, and the left stick's rows
    // were run before it.
    EXPECT_TRUE(tapAndRead(eInput::AnalogHorizontal).empty()) << "the analogue stick is left alone";

    // A button says what it pressed.
    std::vector<std::string> lines;
    // The sink is declared after the list it fills and so goes before it. While it exists, other
    // parts may log as well, which is why the check looks for the line among the rest.
    const engine::LogSink sink([&lines](const engine::LogEntry& entry) { lines.emplace_back(entry.text); });
    button.mapToButton = b_R2;
    EXPECT_EQ(tapAndRead(eInput::UI_RightTrigger), std::vector<float>(2, 1.0f));
    EXPECT_THAT(lines, testing::Contains("UI_RightTrigger equivalent clicked."));
}

/// What a button of the on-screen controller shows, plays and presses.
struct PadAnswer {
    // Stays "none" when there is no animator, which is also what the test expects for that button.
    std::string state = "none";
    bool isHighlightHeard = false;
    bool isSelectHeard = false;
    bool pressesSelect = false;

    bool operator==(const PadAnswer&) const = default;
    // Lets a failed comparison print the answer in words, for example "Clicked, select, presses";
    // without it the test library would show the raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const PadAnswer& answer) {
        return out << answer.state << (answer.isHighlightHeard ? ", highlight" : "")
                   << (answer.isSelectHeard ? ", select" : "") << (answer.pressesSelect ? ", presses" : "");
    }
};

// A button of the on-screen controller answers the pointer going down, leaving it (a finger sliding off, or the
// mouse moving away) and a click, each with its own state and sound. Without an animator it only sounds and presses.
TEST_F(PointerInput, AButtonOfTheOnScreenControllerAnswersThePointerWithItsStateAndSound) {
    // Brings in the sounds' definitions, without which nothing could be heard to play.
    engine::InstantiateTemplate("audio/audio_scripts.json");
    // The smallest graph that will do: one layer with four bare states, named as the button asks
    // for them. It is compiled once its states are complete and then shared with the animator.
    auto graph = std::make_shared<engine::AnimatorGraph>();
    graph->layers.resize(1);
    for (const char* state : {"Idle", "Pressed", "Released", "Clicked"}) {
        graph->layers[0].states.emplace_back().path = state;
    }
    graph->Compile();

    for (const bool hasAnimator : {true, false}) {
        SCOPED_TRACE(hasAnimator ? "with an animator" : "without one");
        engine::Node& node = *engine::CreateNode("Pad", &root->GetNode());
        node.AddComponent<engine::Widget>()->SetSize({120, 120});
        node.AddComponent<engine::HitArea>();
        // The animator and its graph are in place before the button is added, so the button can
        // find them when it starts.
        engine::Animator* animator = hasAnimator ? node.AddComponent<engine::Animator>() : nullptr;
        if (animator != nullptr) {
            animator->SetGraph(graph);
        }
        node.AddComponent<MobileControllerMap>()->mapToButton = MobileControllerMap::controllerMap::button_1;
        RunFrame();
        const Vec2 on = PixelOf(node);
        const Vec2 off = on + Vec2(400.0f, 0.0f);
        /// What the button shows, plays and presses in the frame of `act` and the next.
        const auto answer = [&](const auto& act) {
            // Silences what the step before left playing, so a sound found afterwards belongs to
            // this act.
            engine::Global<engine::Audio>().StopAll(0.0f);
            PadAnswer result;
            act();
            // The press is looked for in the frame that the act ends in and again in the next, as
            // it may come in either. An act that merely reports, such as the mouse moving, has its
            // effect in the frame run here.
            result.pressesSelect = WasPressed(eInput::UI_Select);
            RunFrame();
            result.pressesSelect = result.pressesSelect || WasPressed(eInput::UI_Select);
            for (const char* name : {"Idle", "Pressed", "Released", "Clicked"}) {
                if (animator != nullptr && animator->CurrentState().IsName(name)) {
                    result.state = name;
                }
            }
            result.isHighlightHeard = UISound::IsPlaying(UISound::SoundType::eHighlight, UISound::SoundEvent::eGeneric);
            result.isSelectHeard = UISound::IsPlaying(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric);
            return result;
        };
        const auto shown = [hasAnimator](const char* state) { return std::string(hasAnimator ? state : "none"); };

        // The select type has no sound for an unready event, so a release is seen and not heard.
        EXPECT_EQ(answer([&] { Finger(on, true); }), (PadAnswer{shown("Pressed"), true, false, false}));
        EXPECT_EQ(answer([&] { Finger(off, true); }), (PadAnswer{shown("Released"), false, false, false}));
        EXPECT_EQ(answer([&] { Finger(off, false); }), (PadAnswer{shown("Released"), false, false, false}))
            << "lifted away from the button";
        PadAnswer click = answer([&] { Tap(on); });
        click.isHighlightHeard = false;  // that of the press before it
        EXPECT_EQ(click, (PadAnswer{shown("Clicked"), false, true, true}));

        // The mouse is first brought onto the button so that there is something to leave. The
        // state was Clicked until now, so Released has to come from the mouse.
        devices.ReportMouseMove(on);
        RunFrame();
        EXPECT_EQ(answer([&] { devices.ReportMouseMove(off); }), (PadAnswer{shown("Released"), false, false, false}));
        // The next pass puts its button in the same place. This one is removed at once so that it
        // cannot take the finger or sound in its stead.
        engine::DestroyNow(&node);
        RunFrame();
    }
}

}  // namespace
}  // namespace game
