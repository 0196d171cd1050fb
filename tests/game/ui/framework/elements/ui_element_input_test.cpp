/*
 * Follows an input event from UIInputListener to the receivers of a UIElement, and the repeats
 * that a held direction sets going. Send plays the part of a pad, the receivers write what they
 * heard into a shared log, and Heard empties that log so that the next check starts from nothing.
 * The earlier tests add, remove, suspend and resume receivers. The later ones also run frames,
 * because a repeat calls its receiver from the frames and not from the event itself. Focus and
 * destruction silence both kinds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_input_listener.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum UIInputType;
using enum UIInputState;

/// Stands for a controller: it writes down which of its handlers heard what.
class Listener : public engine::Trackable {
public:
    // The log is kept by pointer, so it must outlive the listener.
    Listener(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(&log) {}

    // First and Second differ only in the word they write, which lets a test tell which method of
    // the same object was kept.
    bool First(UIElement*, Device, UIInputType, UIInputState) { return Write("first"); }
    bool Second(UIElement*, Device, UIInputType, UIInputState) { return Write("second"); }

private:
    bool Write(std::string_view handler) {
        _log->push_back(_name + " " + std::string(handler));
        return true;
    }

    std::string _name;
    std::vector<std::string>* _log;
};

class ElementInput : public EngineTest {
protected:
    ElementInput() : element(*engine::CreateNode("Row")->AddComponent<UIElement>()) {}

    void Send(UIInputType input, UIInputState state = DOWN, Device device = Device::LocalPadDevice1) const {
        UIInputListener::Instance().DispatchInputEvent(input, device, state);
    }

    /// What the receivers heard since the last call.
    std::vector<std::string> Heard() { return std::exchange(log, {}); }

    // Declared ahead of the listeners, which point to it: it is built before them and destroyed
    // after them.
    std::vector<std::string> log;
    Listener controller{"controller", log};
    Listener stepper{"stepper", log};
    UIElement& element;
};

TEST_F(ElementInput, AnObjectKeepsItsFirstReceiverOfATypeAndFreeReceiversAllStay) {
    element.Input().AddEventReceiver(SELECT, &controller, &Listener::First);
    // Refused, because the controller already has a receiver for SELECT. The same method under
    // BACK is accepted, since the limit holds for each type separately.
    element.Input().AddEventReceiver(SELECT, &controller, &Listener::Second);
    element.Input().AddEventReceiver(BACK, &controller, &Listener::Second);
    for (int i = 0; i < 2; ++i) {
        // A lambda without an owner cannot be matched to an earlier one, so both stay. The second
        // is still heard after the first returns false, and both after the controller's true, so
        // neither answer ends the round.
        element.Input().AddEventReceiver(SELECT, [this](UIElement*, Device, UIInputType, UIInputState) {
            log.push_back("free");
            return false;
        });
    }
    Send(SELECT);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"controller first", "free", "free"}));
    Send(BACK, UP, Device::LocalPadDevice3);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"controller second"}));
}

TEST_F(ElementInput, ASuspensionHoldsBackEveryReceiverAndTheResumeBringsEachBackOnceInOrder) {
    element.Input().AddEventReceiver(SELECT, &controller, &Listener::First);
    element.Input().Suspend();
    // Receivers added during a suspension are held back with the others. The stepper's joins the
    // end of the order, while the controller's second method is refused, because its first still
    // counts though it is suspended.
    element.Input().AddEventReceiver(SELECT, &stepper, &Listener::First);
    element.Input().AddEventReceiver(SELECT, &controller, &Listener::Second);
    Send(SELECT);
    EXPECT_TRUE(Heard().empty());

    // The second round would show doubled entries if a resume left behind what it had already
    // brought back.
    for (int round = 0; round < 2; ++round) {
        element.Input().Resume();
        Send(SELECT);
        EXPECT_EQ(Heard(), (std::vector<std::string>{"controller first", "stepper first"})) << round;
        element.Input().Suspend();
    }
    // The loop ends in a suspension, so the input must be live again before the removal can be
    // seen to work on resumed receivers.
    element.Input().Resume();
    element.Input().RemoveEventReceiver(SELECT, &controller, &Listener::First);
    Send(SELECT);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"stepper first"}));
}

TEST_F(ElementInput, ClearingWithoutASuspensionLeavesNothingForAResumeToBringBack) {
    element.Input().AddEventReceiver(SELECT, &controller, &Listener::First);
    element.Input().ClearEventReceivers();
    // A resume brings back what a suspension put aside, and the clearing put nothing aside.
    element.Input().Resume();
    Send(SELECT);
    EXPECT_TRUE(Heard().empty());

    // Added again, it is heard once, and a later suspension does not double it.
    element.Input().AddEventReceiver(SELECT, &controller, &Listener::First);
    element.Input().Suspend();
    element.Input().Resume();
    Send(SELECT);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"controller first"}));
}

TEST_F(ElementInput, ARemovalTakesOnlyThatMethodAndHoldsAcrossASuspension) {
    element.Input().AddEventReceiver(SELECT, &controller, &Listener::First);
    element.Input().AddEventReceiver(BACK, &controller, &Listener::First);
    // Three near misses: another method of the same object, another object, and a type without
    // receivers. None of them may disturb the receiver that is there.
    element.Input().RemoveEventReceiver(SELECT, &controller, &Listener::Second);
    element.Input().RemoveEventReceiver(SELECT, &stepper, &Listener::First);
    element.Input().RemoveEventReceiver(START, &controller, &Listener::First);
    Send(SELECT);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"controller first"}));

    // Removed while nothing is live, it is gone from what the resume brings back; the other type is untouched.
    element.Input().Suspend();
    element.Input().RemoveEventReceiver(SELECT, &controller, &Listener::First);
    element.Input().Resume();
    Send(SELECT);
    // The single entry comes from BACK. Had the SELECT receiver survived its removal, there would
    // be two.
    Send(BACK);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"controller first"}));
}

TEST_F(ElementInput, ADestroyedInputTakesNoMoreReceivers) {
    element.Input().AddEventReceiver(SELECT, &controller, &Listener::First);
    // Suspended first, so that the destruction has a held receiver to drop as well. The resume
    // below would otherwise bring it back.
    element.Input().Suspend();
    element.Input().Destroy();
    element.Input().AddEventReceiver(SELECT, &stepper, &Listener::First);
    element.Input().Resume();
    Send(SELECT);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ElementInput, ElementsHearAnEventInTheOrderInWhichTheirInputsWereMade) {
    UIElement& later = *engine::CreateNode("Later")->AddComponent<UIElement>();
    // Asking for Input here, before the fixture's element does, puts the later element first,
    // although its node was made second.
    later.Input().AddEventReceiver(SELECT, &stepper, &Listener::First);
    element.Input().AddEventReceiver(SELECT, &controller, &Listener::First);
    Send(SELECT);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"stepper first", "controller first"}));
}

TEST_F(ElementInput, AnUnfocusedOrDestroyedElementHearsNothing) {
    element.Input().AddEventReceiver(SELECT, &controller, &Listener::First);
    element.SetFocused(false);
    Send(SELECT);
    EXPECT_TRUE(Heard().empty());
    element.SetFocused(true);
    // Receivers added this way are not tied to a pad, so pad 2 is heard too. The count of one also
    // shows that the event sent without focus was not saved up for later.
    Send(SELECT, DOWN, Device::LocalPadDevice2);
    EXPECT_EQ(Heard().size(), 1u);

    engine::DestroyNow(&element.GetNode());
    Send(SELECT);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ElementInput, AHeldDirectionRepeatsAfterHalfASecondThenFourTimesASecondUntilItIsReleased) {
    int calls = 0;
    std::vector<bool> repeating;
    // Records the starts and ends that are announced, apart from the calls themselves.
    element.OnRepeating.Add(&controller, [&repeating](Device, bool isRepeating) { repeating.push_back(isRepeating); });
    element.AddRepeatingDirectionalInputEventReceiver(
        ANALOG_HORIZONTAL, &controller,
        [&calls](UIElement*, Device, UIInputType, UIInputState) {
            ++calls;
            return true;
        },
        Device::LocalPadDevice1);

    Send(ANALOG_HORIZONTAL, RIGHT);
    // The event only notes the direction; the first call comes with the next frame.
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    RunSeconds(0.4f);
    EXPECT_EQ(calls, 1);
    // About 0.6 seconds after the first call, the half second is over and the second call has
    // come. Another 0.25 seconds brings the third, and the next would be due at about 1.0.
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 2);
    RunSeconds(0.25f);
    EXPECT_EQ(calls, 3);

    // Another pad neither stops nor restarts it.
    Send(ANALOG_HORIZONTAL, NONE, Device::LocalPadDevice2);
    EXPECT_TRUE(element.IsRepeating(Device::LocalPadDevice1));
    EXPECT_FALSE(element.IsRepeating(Device::LocalPadDevice2));

    // NONE from the same pad is the release. It ends the calls and announces false, which
    // completes the pair of true and false below.
    Send(ANALOG_HORIZONTAL, NONE);
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(repeating, (std::vector<bool>{true, false}));
}

TEST_F(ElementInput, ARepeatForThePrimaryPadStaysWithThePadThatWasPrimaryWhenItWasAdded) {
    DeviceModel& devices = ModelMgr::Instance().Device();
    devices.SetPrimary(Device::LocalPadDevice2);
    int calls = 0;
    // With no pad named, the primary one is taken at this moment, so the change below comes too
    // late to matter.
    element.AddRepeatingDirectionalInputEventReceiver(ANALOG_VERTICAL, &controller,
                                                      [&calls](UIElement*, Device, UIInputType, UIInputState) {
                                                          ++calls;
                                                          return true;
                                                      });
    devices.SetPrimary(Device::LocalPadDevice1);
    Send(ANALOG_VERTICAL, UP, Device::LocalPadDevice1);
    RunFrames(2);
    EXPECT_EQ(calls, 0);
    Send(ANALOG_VERTICAL, UP, Device::LocalPadDevice2);
    // Two frames give one call, as the second frame still lies within the half second of waiting.
    RunFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ElementInput, TurningAHeldDirectionRestartsTheHalfSecondWaitAndEndingARepeatIsQuiet) {
    std::vector<UIInputState> calls;
    std::vector<bool> repeating;
    element.OnRepeating.Add(&controller, [&repeating](Device, bool isRepeating) { repeating.push_back(isRepeating); });
    element.AddRepeatingDirectionalInputEventReceiver(
        ANALOG_HORIZONTAL, &controller,
        [&calls](UIElement*, Device, UIInputType, UIInputState state) {
            calls.push_back(state);
            return true;
        },
        Device::LocalPadDevice1);

    Send(ANALOG_HORIZONTAL, RIGHT);
    RunFrames(1);
    RunSeconds(0.3f);
    // Turned without passing through NONE. The new direction gets its own first call in the next
    // frame.
    Send(ANALOG_HORIZONTAL, LEFT);
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector{RIGHT, LEFT}));
    // By now some 0.7 seconds have passed since RIGHT was pressed but only 0.4 since the turn. A
    // wait that had not restarted would have made a third call.
    RunSeconds(0.4f);
    EXPECT_EQ(calls.size(), 2u);
    RunSeconds(0.2f);
    EXPECT_EQ(calls, (std::vector{RIGHT, LEFT, LEFT}));
    // The turn announces a start again, with no end between the two.
    EXPECT_EQ(repeating, (std::vector{true, true}));

    // Ending a repeat on a pad that has none leaves the repeat of pad 1 running.
    element.EndRepeat(Device::LocalPadDevice3);
    EXPECT_TRUE(element.IsRepeating(Device::LocalPadDevice1));
    element.EndRepeat(Device::LocalPadDevice1);
    EXPECT_FALSE(element.IsRepeating(Device::LocalPadDevice1));
    RunSeconds(1.0f);
    EXPECT_EQ(calls.size(), 3u);
    // Unlike a release, EndRepeat announces no false.
    EXPECT_EQ(repeating, (std::vector{true, true}));
}

// A popup over the screen suspends or unfocuses its elements; a direction held then must not go on acting below it.
TEST_F(ElementInput, ARepeatGoesQuietWhileTheElementIsSuspendedUnfocusedOrDestroyed) {
    int calls = 0;
    element.AddRepeatingDirectionalInputEventReceiver(
        ANALOG_VERTICAL, &controller,
        [&calls](UIElement*, Device, UIInputType, UIInputState) {
            ++calls;
            return true;
        },
        Device::LocalPadDevice1);
    // One frame is enough for the first call, so each use adds exactly one to the count if the
    // element can hear.
    const auto pressAndHold = [this] {
        Send(ANALOG_VERTICAL, DOWN);
        RunFrames(1);
    };

    pressAndHold();
    element.Input().Suspend();
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 1);
    // The suspension silences the repeat but does not end it.
    EXPECT_TRUE(element.IsRepeating(Device::LocalPadDevice1));
    element.Input().Resume();
    RunSeconds(1.0f);
    // A resume does not take up the held direction again by itself. A new press is needed, and it
    // counts even though no NONE was sent before it.
    EXPECT_EQ(calls, 1);

    pressAndHold();
    element.SetFocused(false);
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 2);
    element.SetFocused(true);

    pressAndHold();
    engine::Destroy(&element.GetNode());
    RunSeconds(1.0f);
    // Three presses, one call each: none of the seconds spent holding added to them.
    EXPECT_EQ(calls, 3);
}

TEST_F(ElementInput, TheFocusTellsOnlyOfRealChanges) {
    std::vector<bool> changes;
    element.Focus().OnValueChanged.Add(&controller, [&changes](bool isFocused) { changes.push_back(isFocused); });
    // The element starts out focused, so the first true is no change. Of the five values only the
    // first false and the true after the two falses are told.
    for (const bool isFocused : {true, false, false, true, true}) {
        element.SetFocused(isFocused);
    }
    EXPECT_EQ(changes, (std::vector{false, true}));
}

}  // namespace
}  // namespace game
