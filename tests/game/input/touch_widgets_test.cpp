/*
 * Drives the touch input widgets directly and checks what they leave in the shared input table. A
 * test typically builds a node with one widget, fills in its public fields, runs a frame, calls
 * OnClick or OnDrop as the touch system would, then runs another frame and reads the table by
 * input name. What a widget writes shows up in the frame after the call, so the frame counts
 * between steps are part of what is checked. The stick quadrant, speech and toggle tests run no
 * frames and look at the objects' own state or callbacks instead.
 */
#include <gmock/gmock.h>

#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/scene/scene.h"
#include "game/input/global_speech_helper.h"
#include "game/input/input_utils.h"
#include "game/input/stick_gestures.h"
#include "game/input/zones/zone_buttons.h"
#include "game/ui/touch/in_game_controls.h"
#include "game/ui/touch/in_game_fake_input.h"
#include "support/engine_test.h"

namespace game {
namespace {

using InputUtils::eInput;
using InputUtils::eInputQuadrant;

// The helpers read index 0 of the table singleton, so a widget that wrote under another index
// would look idle here. They only read; the one test that feeds the table itself goes through
// Instance().
class TouchWidgets : public EngineTest {
protected:
    static const InputManagerAbstractionLayer& Table() { return *InputManagerAbstractionLayer::Instance(); }
    static bool IsHeld(eInput input) { return Table().GetButton(InputUtils::GetInputName(input, 0)); }
    static bool WasReleased(eInput input) { return Table().GetButtonUp(InputUtils::GetInputName(input, 0)); }
    static float Axis(eInput input) { return Table().GetAxis(InputUtils::GetInputName(input, 0)); }

    /// Frames until the input is no longer in the table at all, counting this one.
    int FramesUntilGone(eInput input, int limit = 600) {
        int frames = 0;
        // The limit ends the loop when a hold never stops, so such a failure shows as a wrong time
        // in the caller and not as a hang.
        while (IsHeld(input) && frames < limit) {
            RunFrame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TouchWidgets, AClickTapsEveryInputOfTheButtonWithItsOwnPowerOrFull) {
    auto& button = *engine::CreateNode("Swing")->AddComponent<InGameFakeInput>();
    button.InputsToFake = {eInput::Batting_Swing, eInput::Batting_Bunt};
    // One power for two inputs: the swing takes 0.5, and the bunt, which has no entry of its own,
    // falls back to 1.0.
    button.PowerForEachInput = {0.5f};
    button.UseInputManagerAbstractionLayer = true;
    RunFrame();

    button.OnClick();
    RunFrame();
    EXPECT_EQ(Axis(eInput::Batting_Swing), 0.5f);
    EXPECT_EQ(Axis(eInput::Batting_Bunt), 1.0f);
    // A click is a tap, so both inputs are held for one frame and gone in the next.
    RunFrame();
    EXPECT_FALSE(IsHeld(eInput::Batting_Swing));
    EXPECT_FALSE(IsHeld(eInput::Batting_Bunt));

    // A button that fires while held does nothing on a click.
    button.IsOnPressInput = true;
    button.OnClick();
    RunFrame();
    EXPECT_FALSE(IsHeld(eInput::Batting_Swing));
}

TEST_F(TouchWidgets, ARepeaterHoldsItsInputForASecondFromItsFirstClickAndASecondClickDoesNotExtendIt) {
    auto& repeater = *engine::CreateNode("Repeater")->AddComponent<InGameFakeInputRepeatter>();
    repeater.InputsToFake = {eInput::DPad_Horizontal};
    repeater.PowerForEachInput = {-1.0f};
    repeater.UseInputManagerAbstractionLayer = true;
    RunFrame();

    // The clock is read before the click because the hold is measured in game time; the frame
    // count returned by FramesUntilGone is not used.
    const float clicked = engine::Time::Now();
    repeater.OnClick();
    RunFrames(30);
    EXPECT_TRUE(IsHeld(eInput::DPad_Horizontal));
    EXPECT_EQ(Axis(eInput::DPad_Horizontal), -1.0f);
    // This click comes 30 frames into the hold. If it restarted the second, the end would come
    // about 30 frames late, far outside the tolerance of 4 frames.
    repeater.OnClick();
    FramesUntilGone(eInput::DPad_Horizontal);
    // Held for the second after the first click, released in the frame after, gone in the next.
    EXPECT_NEAR(engine::Time::Now() - clicked, repeater.kRepeatTime, 4.0f * engine::kFrameSeconds);

    // Once it has stopped, a new click starts a new second.
    const float again = engine::Time::Now();
    repeater.OnClick();
    FramesUntilGone(eInput::DPad_Horizontal);
    EXPECT_NEAR(engine::Time::Now() - again, repeater.kRepeatTime, 4.0f * engine::kFrameSeconds);
}

TEST_F(TouchWidgets, TheSelectedOneOfAGroupHoldsItsInputAndAClickMovesTheHold) {
    engine::Node& group = *engine::CreateNode("Speeds");
    // The group stays inactive while it is filled, so both members exist with their fields set
    // before either becomes active.
    group.SetActive(false);
    const auto member = [&group](const char* name, eInput input, float power, bool isDefault) {
        auto& speed = *engine::CreateNode(name, &group)->AddComponent<InGameExclusiveStaticInput>();
        speed.InputToFake = input;
        speed.PowerToFake = power;
        speed.IsDefault = isDefault;
        return &speed;
    };
    // With a power of 0 the axis reads the same held or not, so this member's hold can only be
    // seen through IsHeld.
    member("Normal", eInput::DPad_Vertical, 0.0f, true);
    InGameExclusiveStaticInput& fast = *member("Fast", eInput::LeftTrigger, 1.0f, false);
    group.SetActive(true);
    RunFrames(3);
    EXPECT_TRUE(IsHeld(eInput::DPad_Vertical));
    EXPECT_FALSE(IsHeld(eInput::LeftTrigger));

    fast.OnClick();
    RunFrame();
    EXPECT_TRUE(IsHeld(eInput::LeftTrigger));
    EXPECT_EQ(Axis(eInput::LeftTrigger), 1.0f);
    // The hold moves within a single frame: the new input is already down while the old one
    // reports its release.
    EXPECT_TRUE(WasReleased(eInput::DPad_Vertical));
    RunFrames(30);
    EXPECT_TRUE(IsHeld(eInput::LeftTrigger));
    EXPECT_FALSE(IsHeld(eInput::DPad_Vertical));

    // Hidden, the group holds nothing; shown again, its default is selected again.
    group.SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(IsHeld(eInput::LeftTrigger));
    group.SetActive(true);
    RunFrame();
    // Fast was the selected one when the group was hidden, so this also shows that the selection
    // is not remembered.
    EXPECT_TRUE(IsHeld(eInput::DPad_Vertical));
    EXPECT_FALSE(IsHeld(eInput::LeftTrigger));
}

TEST_F(TouchWidgets, AGroupIsTheOneFoundBeforeTheFirstFrameAndAMemberAloneIsAGroupOfItsOwn) {
    engine::Node& group = *engine::CreateNode("Speeds");
    auto& slow = *engine::CreateNode("Slow", &group)->AddComponent<InGameExclusiveStaticInput>();
    slow.InputToFake = eInput::DPad_Vertical;
    slow.PowerToFake = -1.0f;
    // This frame settles the group of Slow while it is the only member under the node.
    RunFrame();
    engine::Node& lateNode = *engine::CreateNode("Late", &group);
    // Inactive until its fields are set, so that it is already the default when it first becomes
    // active.
    lateNode.SetActive(false);
    auto& late = *lateNode.AddComponent<InGameExclusiveStaticInput>();
    late.InputToFake = eInput::LeftTrigger;
    late.IsDefault = true;
    lateNode.SetActive(true);
    RunFrame();
    ASSERT_TRUE(IsHeld(eInput::LeftTrigger));
    slow.OnClick();
    RunFrame();
    EXPECT_EQ(Axis(eInput::DPad_Vertical), -1.0f);
    EXPECT_TRUE(IsHeld(eInput::LeftTrigger)) << "a member that came later is not in the group";
    // Membership is one-sided: Late found both members when it started, so its click ends the hold
    // of Slow, although the click on Slow left Late alone.
    late.OnClick();
    RunFrames(2);
    EXPECT_FALSE(IsHeld(eInput::DPad_Vertical)) << "while its own group has every member";

    auto& alone = *engine::CreateNode("Alone")->AddComponent<InGameExclusiveStaticInput>();
    alone.InputToFake = eInput::RightTrigger;
    alone.PowerToFake = 0.5f;
    // Clicked before any frame has run for it, so the click must work without an earlier update.
    alone.OnClick();
    RunFrame();
    EXPECT_EQ(Axis(eInput::RightTrigger), 0.5f);
}

TEST_F(TouchWidgets, ABaseDroppedOnALaterOneAdvancesAndOnAnEarlierOrTheSameOneReturns) {
    const auto marker = [](const char* name, eBaseType base, float x, float y) {
        auto& drag = *engine::CreateNode(name)->AddComponent<InGameFakeInputDrag>();
        drag.Base = base;
        drag.InputXToFake = eInput::DPad_Horizontal;
        drag.InputYToFake = eInput::DPad_Vertical;
        drag.InputPowerX = x;
        drag.InputPowerY = y;
        drag.InputFowardActionToFake = eInput::Running_Advance;
        drag.InputBackwardActionToFake = eInput::Running_Return;
        return &drag;
    };
    InGameFakeInputDrag* second = marker("Second", eBaseType::ke_SecondBase, 0.0f, 1.0f);
    InGameFakeInputDrag* third = marker("Third", eBaseType::ke_ThirdBase, -1.0f, 0.0f);
    // The direction expected is that of the marker dropped onto, while the action follows from
    // comparing the two bases. Third onto second therefore gives second's (0, 1) together with a
    // return.
    struct Case {
        const char* drop;
        InGameFakeInputDrag* dragged;
        InGameFakeInputDrag* onto;
        engine::Vec2 direction;
        eInput action;
    };
    const Case cases[] = {
        {"second onto third", second, third, {-1.0f, 0.0f}, eInput::Running_Advance},
        {"third onto second", third, second, {0.0f, 1.0f}, eInput::Running_Return},
        {"third onto itself", third, third, {-1.0f, 0.0f}, eInput::Running_Return},
    };
    int sent = 0;
    engine::Trackable listener;
    for (InGameFakeInputDrag* drag : {second, third}) {
        // Both markers feed one counter, so a count of 1 means that a drop is reported once in
        // total, not once by each marker.
        drag->InputSent.Add(&listener, [&sent] { ++sent; });
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        sent = 0;
        c.onto->OnDrop(&c.dragged->GetNode());
        EXPECT_EQ(sent, 1);
        RunFrame();
        EXPECT_EQ(engine::Vec2(Axis(eInput::DPad_Horizontal), Axis(eInput::DPad_Vertical)), c.direction);
        EXPECT_TRUE(IsHeld(c.action));
        EXPECT_FALSE(IsHeld(c.action == eInput::Running_Advance ? eInput::Running_Return : eInput::Running_Advance));
        // Besides showing that the drop is written once, this frame clears the table for the next
        // case.
        RunFrame();
        EXPECT_FALSE(IsHeld(c.action)) << "written once";
    }

    // Something that is no base marker is not dropped.
    third->OnDrop(engine::CreateNode("Ball"));
    third->OnDrop(nullptr);
    RunFrame();
    // The 1 is left over from the last case, since the counter is reset only at the start of a
    // case; neither of these two drops added to it.
    EXPECT_EQ(sent, 1);
    EXPECT_FALSE(IsHeld(eInput::Running_Advance) || IsHeld(eInput::Running_Return) || IsHeld(eInput::DPad_Horizontal));
}

TEST_F(TouchWidgets, TheTiltSteersSidewaysAndOnlyOnRequestForwards) {
    auto& tilt = *engine::CreateNode("Tilt")->AddComponent<InGameGyroscope>();
    tilt.InputXToFake = eInput::AnalogHorizontal;
    tilt.InputYToFake = eInput::AnalogVertical;
    engine::Global<engine::Devices>().ReportAcceleration({0.3f, 0.0f, -0.1f});
    RunFrame();
    // Sideways, the reading is doubled: 0.3 gives 0.6, and 0.9 further down gives 1.8.
    EXPECT_NEAR(Axis(eInput::AnalogHorizontal), 0.6f, 1e-5f);
    EXPECT_FALSE(IsHeld(eInput::AnalogVertical));

    tilt.XAxisOnly = false;
    // The acceleration reported before still applies, so only the flag differs from the frame
    // above. Forwards, -0.1 gives about -0.667 + 0.3 = -0.367.
    RunFrame();
    EXPECT_NEAR(Axis(eInput::AnalogVertical), -0.1f * 2.0f / 0.3f + 0.3f, 1e-5f);
    // Far forward it stops at the end of the axis; sideways it is not bounded.
    engine::Global<engine::Devices>().ReportAcceleration({0.9f, 0.0f, -0.5f});
    RunFrame();
    // Unbounded, -0.5 would give about -3.03.
    EXPECT_EQ(Axis(eInput::AnalogVertical), -1.0f);
    EXPECT_NEAR(Axis(eInput::AnalogHorizontal), 1.8f, 1e-5f);
}

TEST_F(TouchWidgets, AStickQuadrantActsAsAButtonPressedOnceUntilItLeaves) {
    StickQuadrantButton up(0, eInputQuadrant::Up);
    // No frame runs between steps, so Execute has to see the latest value written to the axis. The
    // pressed and released edges are counted in calls to Execute, each lasting for one call.
    const auto step = [&up](float vertical) {
        InputManagerAbstractionLayer::Instance()->AddInput(InputUtils::GetInputName(eInput::AnalogVertical, 0),
                                                           vertical);
        up.Execute();
    };
    step(0.9f);
    EXPECT_TRUE(up.Pressed());
    EXPECT_TRUE(up.JustPressed());
    step(0.8f);
    EXPECT_TRUE(up.Pressed());
    EXPECT_FALSE(up.JustPressed());
    step(-0.9f);
    EXPECT_FALSE(up.Pressed());
    EXPECT_TRUE(up.JustReleased());
    step(-0.9f);
    EXPECT_FALSE(up.JustReleased());
}

TEST_F(TouchWidgets, ASpokenCommandReachesEveryHandlerOfItsOwnListOnly) {
    int pauses = 0;
    int menus = 0;
    engine::Trackable owner;
    GlobalSpeechHelper::onPause().Add(&owner, [&pauses] { ++pauses; });
    GlobalSpeechHelper::onMenu().Add(&owner, [&menus] { ++menus; });
    // A second handler under the same owner is added beside the first and does not replace it, so
    // one menu event counts 2.
    GlobalSpeechHelper::onMenu().Add(&owner, [&menus] { ++menus; });

    GlobalSpeechHelper::OnGlobalSpeechEvent(GlobalSpeechHelper::GlobalSpeechEventKind::Menu);
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(pauses, 0);
    GlobalSpeechHelper::OnGlobalSpeechEvent(GlobalSpeechHelper::GlobalSpeechEventKind::Pause);
    // The value 5 raises neither list: pauses stays at the 1 from the call before, and menus at 2.
    GlobalSpeechHelper::OnGlobalSpeechEvent(static_cast<GlobalSpeechHelper::GlobalSpeechEventKind>(5));
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(menus, 2);

    // The lists are reached without an instance and outlive this test, while the handlers capture
    // its local counters by reference. They have to be removed before those go out of scope.
    GlobalSpeechHelper::onMenu().RemoveAll(&owner);
    GlobalSpeechHelper::onPause().RemoveAll(&owner);
    GlobalSpeechHelper::OnGlobalSpeechEvent(GlobalSpeechHelper::GlobalSpeechEventKind::Menu);
    EXPECT_EQ(menus, 2);
}

TEST_F(TouchWidgets, AToggleStepsRoundItsStatesUnlessItsOwnerRefuses) {
    auto& value = *engine::CreateNode("Value")->AddComponent<ToggleableValue>();
    value.mtsz_ToggleStates = {"Low", "Middle", "High"};
    std::vector<std::string> names;
    // The toggle starts on Low, so the first step gives Middle; the third wraps from High back to
    // Low.
    for (int step = 0; step < 4; ++step) {
        EXPECT_TRUE(value.ToggleValue());
        names.push_back(value.GetCurrentToggleStateName());
    }
    EXPECT_THAT(names, testing::ElementsAre("Middle", "High", "Low", "Middle"));

    // The callback receives the index about to be entered. From Middle, index 1, the next is 2,
    // High, which it refuses, so the toggle fails and stays on Middle.
    value.RegisterCallback([](int next) { return next != 2; });
    EXPECT_FALSE(value.ToggleValue());
    EXPECT_FALSE(value.HasToggleStateChanged());
    EXPECT_EQ(value.GetCurrentToggleStateName(), "Middle");
}

}  // namespace
}  // namespace game
