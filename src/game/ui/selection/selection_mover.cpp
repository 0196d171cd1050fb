/*
 * Turns analog input events into direction notices for the device's selected node, one at once and
 * more while the direction is held. Each event replaces the device's running repeat, so horizontal
 * and vertical share one routine and the latest wins.
 */
#include "game/ui/selection/selection_mover.h"

#include "engine/core/data/json.h"
#include "engine/ui/input/ui_input.h"
#include "game/ui/framework/elements/button_view.h"
#include "game/ui/framework/elements/ui_input_listener.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {
namespace {

constexpr float kFirstMoveRepeatSeconds = 0.4f;
constexpr float kLaterMoveRepeatSeconds = 0.12f;

}  // namespace

SelectionMover::SelectionMover() {
    UIInputListener::Instance().OnInputEvent.Add(this, &SelectionMover::HandleInputEvent);
}

// While a popup is up, a selection outside it is refused. A node with no ButtonView above it
// passes, as there is no view to ask.
bool SelectionMover::MayMoveFrom(const engine::Node& selection) {
    const PopupUIView* popup = ModelMgr::Instance().Popup().View();
    if (!selection.IsActiveInHierarchy() || (popup != nullptr && !selection.IsInside(popup->GetNode()))) {
        return false;
    }
    ButtonView* view = selection.GetComponentInParent<ButtonView>();
    return view == nullptr || (view->focused() && !(view->hasInput() && view->Input().Suspended()));
}

void SelectionMover::HandleInputEvent(UIInputType type, Device device, UIInputState state) {
    if (type != UIInputType::ANALOG_HORIZONTAL && type != UIInputType::ANALOG_VERTICAL) {
        return;
    }
    _held[device].Stop();
    // NONE is sent as well, once and without a repeat, so that the node learns of the release.
    Send(device, state);
    if (state != UIInputState::NONE) {
        _held[device] = engine::StartRoutine(*this, SendWhileHeld(device, state));
    }
}

// A direction held for 0.7 seconds is sent at about 0, 0.4, 0.52 and 0.64.
engine::Routine SelectionMover::SendWhileHeld(Device device, UIInputState direction) {
    co_await engine::RealSeconds(kFirstMoveRepeatSeconds);
    while (true) {
        Send(device, direction);
        co_await engine::RealSeconds(kLaterMoveRepeatSeconds);
    }
}

// The selection is looked up for each send, so a repeat follows it as it moves.
void SelectionMover::Send(Device device, UIInputState direction) {
    engine::Node* selection = UIKitExtensions::GetSelectedObject(device);
    if (selection != nullptr && !engine::UiInput::Get().IgnoresControllerInput() && MayMoveFrom(*selection)) {
        // As a number, since receivers know the directions by different enumerations.
        engine::UiInput::Notify(selection, "OnDirectionalInput", engine::Json(engine::ToInt(direction)));
    }
}

}  // namespace game
