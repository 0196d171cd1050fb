/*
 * Checks how keys, directional messages and selection requests made for one pad turn into input
 * events and changes of selection. The fixture records the events dispatched for its own device,
 * and a test empties that record with Take after a step, so that a check sees just what the step
 * caused. A selection request waits until RunFrame ends the frame, which is why checks of a new
 * selection come after a RunFrame and a few deliberately come before one. The later tests move a
 * component between devices, apply a selection named by the network peer, and use the listener
 * that sits on the camera.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/input/ui_input.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_element_input.h"
#include "game/ui/framework/elements/ui_input_listener.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Key;
using Heard = std::pair<UIInputType, UIInputState>;

/// Keys and selections of the second pad's user, who has no selection at first, so that no direction finds a
/// neighbour. The keyboard's own named inputs belong to the first device and are not heard here.
class KitExtensions : public EngineTest {
protected:
    // The device is stored in the component first, because the tests pass only the component to
    // HandleUIKitKey and expect the events on kDevice. The listener is a shared instance that
    // other devices also report to, hence the filter inside the callback. The callback writes to
    // this fixture, so it is registered under _ear, a member of the same fixture.
    KitExtensions() {
        _navigation.StoreController(engine::ToInt(kDevice));
        UIInputListener::Instance().OnInputEvent.Add(&_ear,
                                                     [this](UIInputType input, Device device, UIInputState state) {
                                                         if (device == kDevice) {
                                                             _heard.emplace_back(input, state);
                                                         }
                                                     });
    }

    // Hands over the events gathered so far and leaves an empty list behind, so two checks in a
    // row never see the same event twice.
    std::vector<Heard> Take() { return std::exchange(_heard, {}); }

    static constexpr Device kDevice = Device::LocalPadDevice2;
    // Initialised after the EngineTest base and before the constructor body, which already stores
    // the device in it.
    engine::KeyNavigation& _navigation = *engine::CreateNode("Button")->AddComponent<engine::KeyNavigation>();

private:
    const engine::Trackable _ear;
    std::vector<Heard> _heard;
};

// None of these keys asks for a move of the selection. What matters is which event is sent,
// whether it is sent during the call or at the end of the frame, and what the call returns.
TEST_F(KitExtensions, LettersStandInForTheRightStickAndBracketsForATriggerPressAndItsRelease) {
    using enum UIInputType;
    using enum UIInputState;
    // The list now holds what is heard by the time the call returns; atEndOfFrame holds what the
    // next RunFrame adds.
    struct Case {
        Key key;
        bool handled;
        std::vector<Heard> now;
        std::vector<Heard> atEndOfFrame;
    };
    // A bracket gives two events from a single call: LeftBracket sends TRIGGER_LEFT DOWN at once
    // and TRIGGER_LEFT UP when the frame ends, with no key release reported. Escape sends BACK
    // DOWN and still returns false, so the result does not tell whether an event went out. B and C
    // do neither.
    const Case cases[] = {
        {Key::I, true, {{RIGHT_STICK_VERTICAL, UP}}, {}},
        {Key::J, true, {{RIGHT_STICK_HORIZONTAL, LEFT}}, {}},
        {Key::K, true, {{RIGHT_STICK_VERTICAL, DOWN}}, {}},
        {Key::L, true, {{RIGHT_STICK_HORIZONTAL, RIGHT}}, {}},
        {Key::LeftBracket, true, {{TRIGGER_LEFT, DOWN}}, {{TRIGGER_LEFT, UP}}},
        {Key::RightBracket, true, {{TRIGGER_RIGHT, DOWN}}, {{TRIGGER_RIGHT, UP}}},
        {Key::Escape, false, {{BACK, DOWN}}, {}},
        {Key::B, false, {}, {}},
        {Key::C, false, {}, {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(UIKitExtensions::HandleUIKitKey(&_navigation, each.key), each.handled) << engine::EnumName(each.key);
        // Taken before the frame runs, otherwise the trigger's DOWN and UP would arrive in one
        // list and the delay between them would go unchecked.
        EXPECT_EQ(Take(), each.now) << engine::EnumName(each.key);
        RunFrame();
        EXPECT_EQ(Take(), each.atEndOfFrame) << engine::EnumName(each.key);
    }
    // Without a component there is no device to speak for: the call returns false and sends
    // nothing, even for a letter that is handled otherwise.
    EXPECT_FALSE(UIKitExtensions::HandleUIKitKey(nullptr, Key::I));
    EXPECT_EQ(Take(), std::vector<Heard>{});
}

// With no neighbour to go to, W, A and D act as a pushed left stick. The push has to be ended
// later by an event with the state NONE, and the letter pressed last decides when that happens.
TEST_F(KitExtensions, ADirectionLetterThatMovesNoSelectionPushesTheStickUntilThatSameLetterIsReleased) {
    using enum UIInputType;
    using enum UIInputState;
    engine::Devices& devices = engine::Global<engine::Devices>();
    // HandleUIKitKey is called directly in this test, so the devices have not seen the key go
    // down. The helper therefore reports a press, lets a frame pass, reports the release and lets
    // another frame pass, which gives a real change from down to up. The camera update is then
    // called by hand, after the frame in which the key came up.
    const auto release = [&](Key key) {
        devices.ReportKey(key, true);
        RunFrame();
        devices.ReportKey(key, false);
        RunFrame();
        UIKitExtensions::HandleUIKitCameraUpdate();
    };

    EXPECT_TRUE(UIKitExtensions::HandleUIKitKey(&_navigation, Key::W));
    EXPECT_EQ(Take(), (std::vector<Heard>{{ANALOG_VERTICAL, UP}}));
    // The vertical push of W ends with ANALOG_VERTICAL NONE. The second release below finds no
    // letter waiting and sends nothing.
    release(Key::W);
    EXPECT_EQ(Take(), (std::vector<Heard>{{ANALOG_VERTICAL, NONE}}));
    release(Key::W);
    EXPECT_EQ(Take(), std::vector<Heard>{}) << "the release is sent once";

    // D takes the place of A as the letter to wait for. Releasing A is then silent, and releasing
    // D sends one NONE for the horizontal axis that both letters share.
    EXPECT_TRUE(UIKitExtensions::HandleUIKitKey(&_navigation, Key::A));
    EXPECT_TRUE(UIKitExtensions::HandleUIKitKey(&_navigation, Key::D));
    EXPECT_EQ(Take(), (std::vector<Heard>{{ANALOG_HORIZONTAL, LEFT}, {ANALOG_HORIZONTAL, RIGHT}}));
    release(Key::A);
    EXPECT_EQ(Take(), std::vector<Heard>{}) << "only the last letter's release counts";
    release(Key::D);
    EXPECT_EQ(Take(), (std::vector<Heard>{{ANALOG_HORIZONTAL, NONE}}));
}

// The return value says whether the message was taken, not whether the selection moved, so the two
// are checked separately.
TEST_F(KitExtensions, ADirectionalMessageMovesTheSelectionOnlyForTheFourDirections) {
    // The kit then asks these hooks where a direction leads.
    UIKitExtensions::Install();
    engine::Node& from = _navigation.GetNode();
    engine::KeyNavigation& below = *engine::CreateNode("Below")->AddComponent<engine::KeyNavigation>();
    below.StoreController(engine::ToInt(kDevice));
    // The one explicit link. The other directions lead nowhere from this node, so they can be
    // handled without moving anything.
    _navigation.SetTarget(engine::UiDirection::Down, &below.GetNode());
    // The direction is kept as a plain number so that the table can also hold values beyond the
    // last enumerator.
    struct Case {
        int direction;
        bool handled;
        bool moves;
    };
    using enum UIInputState;
    // NONE is the one value that is refused. RIGHT + 1 and RIGHT + 1000 name no direction, yet
    // they return true and leave the selection where it was, just as UP does here without a
    // neighbour.
    const Case cases[] = {
        {engine::ToInt(NONE), false, false},        {engine::ToInt(UP), true, false},
        {engine::ToInt(LEFT), true, false},         {engine::ToInt(RIGHT), true, false},
        {engine::ToInt(DOWN), true, true},          {engine::ToInt(RIGHT) + 1, true, false},
        {engine::ToInt(RIGHT) + 1000, true, false},
    };
    for (const Case& each : cases) {
        // The DOWN case leaves the selection on the lower node, so it is put back before each
        // case, with a frame to make the request take effect.
        UIKitExtensions::SetSelectedObject(&from, kDevice);
        RunFrame();
        EXPECT_EQ(UIKitExtensions::HandleUIKitDirectionalInput(_navigation, static_cast<UIInputState>(each.direction)),
                  each.handled)
            << each.direction;
        // The move is a request like any other and shows in GetSelectedObject after the frame.
        RunFrame();
        EXPECT_EQ(UIKitExtensions::GetSelectedObject(kDevice), each.moves ? &below.GetNode() : &from) << each.direction;
    }
}

// Covers the opposite of the stick test: a letter that finds a neighbour moves the selection and
// sends no stick event. Tab is different again, as it walks the menu's list of buttons in order
// and wraps at the end.
TEST_F(KitExtensions, ALetterWithANeighbourMovesTheSelectionAloneAndTabSkipsHiddenButtonsBackToTheSelection) {
    using enum UIInputType;
    using enum UIInputState;
    // A column of three buttons, the first at the top.
    MenuUIView& menu = *engine::CreateNode("Menu")->AddComponent<MenuUIView>();
    // Keeps the menu from choosing a button itself, so the selection below is the one this test
    // asks for.
    menu.selectsFirstButton = false;
    std::vector<engine::Node*> column;
    // Heights fall with the index, so column[0] is the top button and W, which means up, leads
    // from column[2] to column[1]. No targets are set: the neighbour follows from the positions.
    for (const float height : {200.0f, 100.0f, 0.0f}) {
        engine::Node& button = *engine::CreateNode("Button", &menu.GetNode());
        button.SetLocalPosition({0.0f, height, 0.0f});
        button.AddComponent<engine::HitArea>()->SetSize({50.0f, 20.0f});
        button.AddComponent<engine::KeyNavigation>()->StoreController(engine::ToInt(kDevice));
        menu.buttons.emplace_back(&button);
        column.push_back(&button);
    }
    engine::KeyNavigation& bottom = *column[2]->GetComponent<engine::KeyNavigation>();
    engine::Devices& devices = engine::Global<engine::Devices>();
    UIKitExtensions::SetSelectedObject(column[2], kDevice);
    RunFrame();

    // The step goes from index 2 to index 1, one button and not two.
    EXPECT_TRUE(UIKitExtensions::HandleUIKitKey(&bottom, Key::W));
    RunFrame();
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(kDevice), column[1]);
    // A full press and release of W followed by the camera update. Had the letter been remembered
    // as a stick push, an ANALOG_VERTICAL NONE would show up here.
    devices.ReportKey(Key::W, true);
    RunFrame();
    devices.ReportKey(Key::W, false);
    RunFrame();
    UIKitExtensions::HandleUIKitCameraUpdate();
    EXPECT_EQ(Take(), std::vector<Heard>{}) << "the move stands for the letter, and nothing is left to release";

    // Tab from the middle passes over a hidden last button and wraps to the first.
    column[2]->SetActive(false);
    // The component passed in belongs to the hidden bottom button, but the walk starts at the
    // device's current selection, index 1. Index 2 is inactive, so the search wraps and stops at
    // index 0.
    EXPECT_TRUE(UIKitExtensions::HandleUIKitKey(&bottom, Key::Tab));
    RunFrame();
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(kDevice), column[0]);
    column[1]->SetActive(false);
    // Now indexes 1 and 2 are both hidden. The walk from 0 comes round to 0 again, and the key
    // still counts as handled.
    EXPECT_TRUE(UIKitExtensions::HandleUIKitKey(&bottom, Key::Tab));
    RunFrame();
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(kDevice), column[0]) << "with nothing else shown it stays";

    // The walk needs a place in the list to start from. A selected node that is not one of the
    // menu's buttons gives none, so Tab is not handled.
    UIKitExtensions::SetSelectedObject(engine::CreateNode("Elsewhere"), kDevice);
    RunFrame();
    EXPECT_FALSE(UIKitExtensions::HandleUIKitKey(&bottom, Key::Tab)) << "a selection outside the buttons";
}

// Follows the OnSelect notices as well as the final selection, because a replaced or repeated
// request can end on the right node and still announce the wrong ones.
TEST_F(KitExtensions, ASelectionTakesEffectAtTheEndOfTheFrameAndALaterRequestReplacesAPendingOne) {
    using Notice = std::pair<engine::Node*, bool>;
    std::vector<Notice> notices;
    engine::UiInput::Get().OnSelect.Add(
        &_navigation, [&notices](engine::Node* node, bool isSelected) { notices.emplace_back(node, isSelected); });
    engine::Node* first = engine::CreateNode("First");
    engine::Node* second = engine::CreateNode("Second");
    engine::Node* third = engine::CreateNode("Third");

    UIKitExtensions::SetSelectedObject(first, kDevice);
    RunFrame();
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(kDevice), first);
    // Drops the notice for the first selection, so the list checked below starts with the change
    // under test.
    notices.clear();

    // Two requests in one frame: the second node is replaced before it takes effect and appears in
    // no notice. The old selection is announced as lost before the new one is announced as gained.
    UIKitExtensions::SetSelectedObject(second, kDevice);
    UIKitExtensions::SetSelectedObject(third, kDevice);
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(kDevice), first) << "nothing changes before the end of the frame";
    RunFrame();
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(kDevice), third);
    EXPECT_EQ(notices, (std::vector<Notice>{{first, false}, {third, true}}));
    notices.clear();

    UIKitExtensions::SetSelectedObject(third, kDevice);
    RunFrame();
    EXPECT_EQ(notices, std::vector<Notice>{}) << "asking for the current selection changes nothing";

    // Passing null does not clear the selection. It drops the request for the first node and
    // leaves the third selected, but the third is announced again, lost and then gained, unlike
    // the plain repeat above, which gives no notice.
    UIKitExtensions::SetSelectedObject(first, kDevice);
    UIKitExtensions::SetSelectedObject(nullptr, kDevice);
    RunFrame();
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(kDevice), third) << "none cancels the pending request";
    EXPECT_EQ(notices, (std::vector<Notice>{{third, false}, {third, true}}));

    // Indexes with no controller behind them give null from both getters instead of failing.
    for (const int outside : {-1, 6}) {
        EXPECT_EQ(UIKitExtensions::GetController(outside), nullptr);
        EXPECT_EQ(UIKitExtensions::GetSelectedObject(outside), nullptr);
    }
}

// Calls the controller's HandleUpdate by hand after a reported Escape. The selected node itself
// stays the same; what changes is that it is announced again and that the control scheme becomes
// Controller.
TEST_F(KitExtensions, TheCancelKeyAnnouncesTheSelectionAfreshAndHandsTheMenuToTheKeys) {
    using Notice = std::pair<engine::Node*, bool>;
    std::vector<Notice> notices;
    engine::UiInput::Get().OnSelect.Add(
        &_navigation, [&notices](engine::Node* node, bool isSelected) { notices.emplace_back(node, isSelected); });
    engine::Devices& devices = engine::Global<engine::Devices>();
    UICameraController& controller = *UIKitExtensions::GetController(kDevice);
    const int index = engine::ToInt(kDevice);

    devices.ReportKey(Key::Escape, true);
    RunFrame();
    controller.HandleUpdate(index);
    RunFrame();
    EXPECT_EQ(notices, std::vector<Notice>{}) << "without a selection there is nothing to show";
    // The key has to come up here, or the next report of it would be a key still held and not a
    // new press.
    devices.ReportKey(Key::Escape, false);
    RunFrame();

    engine::Node* chosen = engine::CreateNode("Chosen");
    UIKitExtensions::SetSelectedObject(chosen, kDevice);
    RunFrame();
    notices.clear();
    devices.ReportKey(Key::Escape, true);
    RunFrame();
    controller.HandleUpdate(index);
    // Checked before the frame ends: the scheme is already switched, while the two notices are
    // read after the following RunFrame.
    EXPECT_EQ(engine::UiInput::Get().Scheme(), engine::ControlScheme::Controller);
    RunFrame();
    EXPECT_EQ(notices, (std::vector<Notice>{{chosen, false}, {chosen, true}}));
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(kDevice), chosen);

    notices.clear();
    // Escape has been down for more than a frame by now, so a second update does not repeat the
    // announcement.
    controller.HandleUpdate(index);
    RunFrame();
    EXPECT_EQ(notices, std::vector<Notice>{}) << "a key held down counts once";
    devices.ReportKey(Key::Escape, false);
}

// SetUIKitController changes the component's device and carries along what the component had on
// the old one, be it a selection or a waiting request, unless the new device already has its own
// selection.
TEST_F(KitExtensions, AKeyNavigationMovedToAnotherDeviceTakesItsSelectionThereAndLeavesTheOldOneAsItWas) {
    using engine::KeyNavigation;
    KeyNavigation& chosen = *engine::CreateNode("Chosen")->AddComponent<KeyNavigation>();
    KeyNavigation& awaited = *engine::CreateNode("Awaited")->AddComponent<KeyNavigation>();
    chosen.StoreController(engine::ToInt(kDevice));
    awaited.StoreController(engine::ToInt(kDevice));
    const auto selectionOf = [](Device device) { return UIKitExtensions::GetSelectedObject(device); };

    UIKitExtensions::SetSelectedObject(&chosen.GetNode(), kDevice);
    RunFrame();
    UIKitExtensions::SetUIKitController(chosen, engine::ToInt(Device::LocalPadDevice3));
    RunFrame();
    EXPECT_EQ(chosen.Controller(), engine::ToInt(Device::LocalPadDevice3));
    EXPECT_EQ(selectionOf(Device::LocalPadDevice3), &chosen.GetNode()) << "the new device had nothing selected";
    EXPECT_EQ(selectionOf(kDevice), &chosen.GetNode()) << "a selection is never cleared";

    // A request still waiting for the end of the frame goes with the component.
    UIKitExtensions::SetSelectedObject(&awaited.GetNode(), kDevice);
    // Called with no frame in between, so the request is still waiting on the old device. It takes
    // effect on the fourth pad, and the old pad keeps the node it had.
    UIKitExtensions::SetUIKitController(awaited, engine::ToInt(Device::LocalPadDevice4));
    RunFrame();
    EXPECT_EQ(selectionOf(kDevice), &chosen.GetNode());
    EXPECT_EQ(selectionOf(Device::LocalPadDevice4), &awaited.GetNode());

    // The new device keeps a selection of its own.
    UIKitExtensions::SetUIKitController(awaited, engine::ToInt(Device::LocalPadDevice3));
    RunFrame();
    EXPECT_EQ(awaited.Controller(), engine::ToInt(Device::LocalPadDevice3));
    EXPECT_EQ(selectionOf(Device::LocalPadDevice3), &chosen.GetNode());
}

// The peer names a node by its text name. The name is looked up in the current menu, and the
// request counts only when the node's stored device is the network device.
TEST_F(KitExtensions, ThePeersSelectionMovesOnlyANodeOfTheMenuThatThePeerDrives) {
    MultiplayerManager::SharedState& shared = MultiplayerManager::Shared();
    // Both flags are shared state outside the fixture, which is why the last line of the test sets
    // them back.
    shared.IsOnlineGame = shared.IsConnected = true;
    MenuUIView& menu = *engine::CreateNode("Menu")->AddComponent<MenuUIView>();
    menu.selectsFirstButton = false;
    // Both buttons are networked and registered in the same way. They differ only in name and
    // stored device, so the device alone explains the different results below.
    const auto button = [&menu](const std::string& name, Device device) -> engine::Node& {
        engine::KeyNavigation& navigation =
            *engine::CreateNode(name, &menu.GetNode())->AddComponent<engine::KeyNavigation>();
        navigation.SetNetworked(true);
        navigation.StoreController(engine::ToInt(device));
        menu.UseForNetworkSynching(navigation, Device::NetworkDevice);
        return navigation.GetNode();
    };
    engine::Node& theirs = button("Theirs", Device::NetworkDevice);
    button("Ours", Device::LocalPadDevice1);
    // Shows that the menu created above has become the model's current view. The test stops here
    // if it has not, since the lookups by name would then prove nothing.
    ASSERT_EQ(ModelMgr::Instance().Menu().Data().View.Value(), &menu);

    // The node exists but is driven by a local pad. The request is dropped and, unlike a name that
    // is not found, no error is expected for it.
    UIKitExtensions::SetNetworkSelectedObject("Ours");
    RunFrame();
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(Device::LocalPadDevice1), nullptr);

    // A selection from the peer waits for the end of the frame like a local one.
    UIKitExtensions::SetNetworkSelectedObject("Theirs");
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(Device::NetworkDevice), nullptr);
    RunFrame();
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(Device::NetworkDevice), &theirs);

    // The expectation is set before the call that logs the error. A name that is not found leaves
    // the peer's earlier selection in place.
    ExpectError("SetNetworkSelectedObject: can't locate Elsewhere");
    UIKitExtensions::SetNetworkSelectedObject("Elsewhere");
    RunFrame();
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(Device::NetworkDevice), &theirs);
    shared.IsOnlineGame = shared.IsConnected = false;
}

// The listener is made on request, so the first call that finds a camera creates it and later
// calls must return the same one.
TEST_F(KitExtensions, TheKitsOwnListenerIsOneElementOnTheInterfaceCameraThatHearsEveryDevice) {
    EXPECT_EQ(UIKitExtensions::InputListener(), nullptr) << "there is no camera yet";
    engine::Node& camera = *engine::CreateNode("Camera");
    // The tag is what makes this plain node count as the interface camera; it has no camera
    // component.
    camera.SetTag(std::string(UITags::kMainCamera));

    UIElementInput* input = UIKitExtensions::InputListener();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(UIKitExtensions::InputListener(), input);
    EXPECT_EQ(camera.GetComponents<UIElement>().size(), 1u);

    std::vector<Device> heard;
    // The receiver notes the device and not the state, as the point is that events from different
    // devices all reach it, in the order they were sent.
    input->AddEventReceiver(UIInputType::BACK, [&heard](UIElement*, Device device, UIInputType, UIInputState) {
        heard.push_back(device);
        return true;
    });
    for (const Device device : {Device::LocalPadDevice1, Device::LocalPadDevice4, Device::NetworkDevice}) {
        UIInputListener::Instance().DispatchInputEvent(UIInputType::BACK, device, UIInputState::DOWN);
    }
    EXPECT_EQ(heard, (std::vector<Device>{Device::LocalPadDevice1, Device::LocalPadDevice4, Device::NetworkDevice}));
}

}  // namespace
}  // namespace game
