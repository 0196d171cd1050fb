/*
 * Gives an interface element its identity, its controller, its input receivers and the repeating
 * of held input. Receivers go through an input object that is made on first use. A repeating
 * receiver runs a routine per device, which the next state from that device replaces and which
 * ends itself once the element can no longer expect the release.
 */
#include "game/ui/framework/elements/ui_element.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "game/ui/framework/controllers/ui_controller.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"

namespace game {
namespace {

// The waits after the first call and after each later one: held input calls its receiver at about
// 0, 0.5, 0.75 and 1 second, with a frame added before each call.
constexpr float kFirstRepeatSeconds = 0.5f;
constexpr float kLaterRepeatSeconds = 0.25f;

}  // namespace

ENGINE_TYPE(UIElementID, engine::Component) {
    ENGINE_FIELD(id);
}

ENGINE_TYPE(UIElement, engine::Component) {
    ENGINE_FIELD(_controller);
    ENGINE_FIELD(_id);
}

ENGINE_TYPE(UIButtonElement, UIElement) {
    ENGINE_FIELD(_descriptionField);
    type.Method("Select", &UIButtonElement::Select);
}

eElementID UIElementID::Of(const engine::Node* node) {
    const UIElementID* identity = node != nullptr ? node->GetComponent<UIElementID>() : nullptr;
    return identity != nullptr ? identity->id : eElementID::Unknown;
}

UIController* UIElement::Controller() const {
    // A controller set in the template takes precedence over one on the element's own node.
    return _controller ? _controller.Get() : GetComponent<UIController>();
}

eElementID UIElement::id() const {
    return _id ? _id->id : UIElementID::Of(&GetNode());
}

UIElementInput& UIElement::Input() {
    if (!_input) {
        _input = std::make_unique<UIElementInput>(*this);
    }
    return *_input;
}

void UIElement::Init(UIScreenView* view) {
    _view = view;
}

void UIElement::AddRepeating(UIInputType input, RepeatReceiver receiver, Device targetDevice) {
    // Settled when the receiver is added, so a later change of the primary device does not move
    // it.
    const Device wanted =
        framework::DeviceExt::IsValid(targetDevice) ? targetDevice : ModelMgr::Instance().Device().Primary();
    Input().AddEventReceiver(input, this, [=, this](UIElement*, Device device, UIInputType type, UIInputState state) {
        if (device == wanted) {
            ChangeRepeat(receiver, device, type, state);
        }
        return device == wanted;
    });
}

void UIElement::ChangeRepeat(const RepeatReceiver& receiver, Device device, UIInputType type, UIInputState state) {
    // This must come before the new state is stored, because it resets the device's whole entry.
    // Changing from one held state to another therefore starts again with the longer first wait,
    // and a release starts no routine.
    EndRepeat(device);
    _repeatLookup[device].state = state;
    OnRepeating.Raise(device, state != UIInputState::NONE);
    if (state != UIInputState::NONE) {
        _repeatLookup[device].routine = StartRoutine(Repeat(receiver, device, type, state));
    }
}

// The receiver is taken by value because the routine goes on after the call that started it has
// returned.
engine::Routine UIElement::Repeat(RepeatReceiver receiver, Device device, UIInputType type, UIInputState state) {
    for (float delay = kFirstRepeatSeconds;; delay = kLaterRepeatSeconds) {
        co_await engine::NextFrame();
        // An element that has lost the focus would never hear the release.
        if (Input().Suspended() || !focused() || !receiver.target.IsAlive()) {
            co_return;
        }
        receiver.call(this, device, type, state);
        co_await engine::RealSeconds(delay);
    }
}

bool UIElement::IsRepeating(Device device) const {
    const auto found = _repeatLookup.find(device);
    return found != _repeatLookup.end() && found->second.state != UIInputState::NONE;
}

void UIElement::EndRepeat(Device device) {
    if (const auto found = _repeatLookup.find(device); found != _repeatLookup.end()) {
        found->second.routine.Stop();
        found->second = {};
    }
}

void UIElement::OnDestroy() {
    UnsubscribeValueChanged();
    _focus.UnsubscribeValueChanged();
    // The field is tested directly, since `Input()` would make an input object just to destroy it.
    if (_input) {
        _input->Destroy();
    }
    _repeatLookup.clear();
}

void UIButtonElement::SetDescription(std::string text) {
    if (_descriptionField) {
        _descriptionField->SetText(std::move(text));
    }
}

}  // namespace game
