/*
 * Exercises the focus controller together with the helpers that feed it input or listen to its
 * events. Simulated pad input goes into the shared input table, and the controller picks it up in
 * OnUpdate; Frame performs the two in that order. Other tests raise the controller's events
 * directly, or open the alert for a lost controller and check whether focus is installed or kept
 * as a request.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/ui/framework/views/ui_screen_view_mgr.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/selection/focus_activation.h"
#include "game/ui/selection/ui_focus_controller.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Node;
using InputUtils::eInput;

class FocusController : public EngineTest {
protected:
    /// Starts a frame of the input table with these axes of the first pad, then lets the controller read it.
    void Frame(const std::vector<std::pair<eInput, float>>& inputs) {
        // The frame is begun before the inputs are added, and the controller reads last, so it
        // sees exactly what this call lists. An input left out of the list counts as not held in
        // this frame.
        table.BeginFrame();
        for (const auto& [input, power] : inputs) {
            table.AddInput(InputUtils::GetInputName(input, 0), power);
        }
        controller.OnUpdate();
    }

    UIFocusController& controller = *engine::CreateNode("Controller")->AddComponent<UIFocusController>();
    // The shared instance of the table, which is why Frame can fill it without handing it to the
    // controller.
    InputManagerAbstractionLayer& table = *InputManagerAbstractionLayer::Instance();
};

TEST_F(FocusController, AnInactiveControllerReadsNoInputAndActivatingItWhileLockedWaitsForTheUnlock) {
    int selects = 0;
    // Counts presses only; an event for the button going up adds nothing.
    controller.OnInputSelectReceived.Add(&controller, [&](bool isDown, Device) { selects += isDown ? 1 : 0; });
    Frame({{eInput::UI_Select, 1.0f}});
    EXPECT_EQ(selects, 0);
    // The lock is taken before the activation, so the request to activate has to wait until
    // Unlock.
    controller.Lock();
    controller.Activate();
    // The empty frame lets go of Select, so that the following frame brings a new press and not a
    // button still held.
    Frame({});
    Frame({{eInput::UI_Select, 1.0f}});
    EXPECT_EQ(selects, 0);
    controller.Unlock();
    Frame({});
    Frame({{eInput::UI_Select, 1.0f}});
    EXPECT_EQ(selects, 1);
}

TEST_F(FocusController, ASeriesPassesOverAMemberThatHasGoneAndClicksTheRestOneAFrame) {
    Node& owner = *engine::CreateNode("Series");
    auto* series = owner.AddComponent<FocusAndActivateSeries>();
    auto* gone = engine::CreateNode("Gone")->AddComponent<SetInFocusAndActivate>();
    auto* kept = engine::CreateNode("Kept")->AddComponent<SetInFocusAndActivate>();
    // With focus skipped, this member does nothing but fake its input, so the button in the table
    // is enough to show when its turn comes.
    kept->SkipFocus = true;
    kept->InputsToFake = {UIFocusController::GenericInputs::Action2};
    series->SeriesOfComponents = {gone, kept};
    // The member is destroyed after it has been put in the series, which leaves the series with an
    // entry whose component no longer exists.
    engine::DestroyNow(&gone->GetNode());
    const std::string& action2 = InputUtils::GetInputName(eInput::UI_Action2, 0);

    series->OnClick();
    // The frames are driven by hand. The first update is spent on the destroyed member and clicks
    // nothing, the second clicks the remaining one, and the third finds the series over.
    table.BeginFrame();
    series->OnUpdate();
    EXPECT_FALSE(table.GetButtonDown(action2));
    table.BeginFrame();
    series->OnUpdate();
    EXPECT_TRUE(table.GetButtonDown(action2));
    table.BeginFrame();
    series->OnUpdate();
    EXPECT_FALSE(table.GetButtonDown(action2)) << "the series has ended";
}

// A list learns from it which pad pressed or focused one of its rows.
TEST_F(FocusController, ADeviceListenerPassesOnWhatIsSaidOfItsOwnNodeOnly) {
    // The listener is never handed a controller, so this one is registered with the screen manager
    // before the listener is requested.
    UIScreenViewMgr::Instance().SetFocusController(&controller);
    Node& row = *engine::CreateNode("Row");
    Node& other = *engine::CreateNode("Other");
    UIEventDeviceListener& listener = UIEventDeviceListener::Get(row);
    // Asking again for the same node returns the same listener, so callbacks set through one
    // reference hold for later callers.
    EXPECT_EQ(&UIEventDeviceListener::Get(row), &listener);
    std::vector<std::string> heard;
    // Builds a callback that writes down the event, the node and the device. The word is captured
    // by value because the parameter is gone by the time the callback runs.
    const auto note = [&heard](std::string what) {
        return [&heard, what](Node* node, Device device) {
            heard.push_back(what + " " + node->Name() + " " + std::string(engine::EnumName(device)));
        };
    };
    listener.onItemFocused = note("focused");
    listener.onItemUnfocused = note("unfocused");
    listener.onItemPressed = note("pressed");
    listener.onItemReleased = note("released");
    // Raising the four events for both nodes gives eight calls. The devices differ too, so an
    // entry for the wrong node would stand out in the list.
    for (engine::Event<Node*, Device>* event :
         {&controller.OnFocusEvent, &controller.OnUnfocusEvent, &controller.OnPressEvent, &controller.OnReleaseEvent}) {
        event->Raise(&other, Device::LocalPadDevice1);
        event->Raise(&row, Device::LocalPadDevice2);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"focused Row LocalPadDevice2", "unfocused Row LocalPadDevice2",
                                               "pressed Row LocalPadDevice2", "released Row LocalPadDevice2"}));

    // A callback may be taken away again: the event is still raised for the row, but the count
    // stays at four.
    listener.onItemPressed = nullptr;
    controller.OnPressEvent.Raise(&row, Device::LocalPadDevice1);
    EXPECT_EQ(heard.size(), 4u);
}

// While the alert for a lost controller is up, a screen's grid and focus wait for it to close; a popup's own do not.
TEST_F(FocusController, UnderTheControllerAlertAScreensGridAndFocusAreKeptAsARequestAndAPopupsAreInstalled) {
    Node& item = *engine::CreateNode("Item");
    Node& popupItem = *engine::CreateNode("Popup item");
    PopupModel& popups = ModelMgr::Instance().Popup();
    // The alert counts as open once the flag is set and a view is present; the assertion below
    // makes sure of it before the test relies on it.
    popups.SetIsTrc(true);
    popups.SetViewSilent(engine::CreateNode("Alert")->AddComponent<PopupUIView>());
    ASSERT_TRUE(popups.IsControllerDisconnectPopupOpen());

    controller.SetFocusGroup({{&item}}, Device::LocalPadDevice1, UINavigation::eLoopType::None,
                             UISound::SoundEvent::eGeneric, false);
    EXPECT_EQ(controller.GetFocusGroup(Device::LocalPadDevice1), nullptr);
    ASSERT_TRUE(controller.RequestedFocusData().contains(Device::LocalPadDevice1));
    // This is a reference to the stored request, so the later checks see what SetFocus adds to it.
    const FocusData& request = controller.RequestedFocusData().at(Device::LocalPadDevice1);
    ASSERT_NE(request.NavGroup, nullptr);
    EXPECT_EQ(request.NavGroup->GetItem(0, 0), &item);
    EXPECT_FALSE(request.SyncSound);

    // The focus joins the request that already holds the grid, while the controller's actual focus
    // remains empty.
    controller.SetFocus(&item, Device::LocalPadDevice1);
    EXPECT_EQ(controller.GetFocus(Device::LocalPadDevice1), nullptr);
    EXPECT_EQ(request.Focus.Get(), &item);
    EXPECT_EQ(request.DeviceMapping, Device::LocalPadDevice1);

    // The final true marks the call as coming from a popup, which lets the grid and the focus
    // through while the alert is up.
    controller.SetFocusGroup({{&popupItem}}, Device::LocalPadDevice1, UINavigation::eLoopType::None,
                             UISound::SoundEvent::eGeneric, true, true);
    controller.SetFocus(&popupItem, Device::LocalPadDevice1, false, true);
    EXPECT_EQ(controller.GetFocus(Device::LocalPadDevice1), &popupItem);
    EXPECT_EQ(controller.GetFocusGroup(Device::LocalPadDevice1)->GetCurrentFocusItem(), &popupItem);
    EXPECT_EQ(request.Focus.Get(), &item) << "the screen's request still waits";
    // The popup model belongs to a shared manager, so the view and the flag are taken back before
    // the test ends.
    popups.SetViewSilent(nullptr);
    popups.SetIsTrc(false);
}

}  // namespace
}  // namespace game
