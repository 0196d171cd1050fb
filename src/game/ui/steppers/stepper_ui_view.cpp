/*
 * Turns the input of one device into stepper events, and draws the row of dots that steppers
 * share. InitInputs registers receivers for the chosen kind of input; bumpers and triggers are
 * first translated into LEFT or RIGHT, and then take the same path as sticks and pads through
 * HandleDirectionalInput. That method filters by popup, device and selection before it raises
 * OnStepperEvent. OnStart also subscribes HandleStepperEvent to that event, so a derived stepper
 * reacts by overriding it.
 */
#include "game/ui/steppers/stepper_ui_view.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/elements/button_view.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

ENGINE_TYPE(StepperUIView, UIView) {
    ENGINE_FIELD(stepperInputType);
    ENGINE_FIELD(handleAnyInput);
    type.Method("ChangeValueIncrease", &StepperUIView::ChangeValueIncrease);
    type.Method("ChangeValueDecrease", &StepperUIView::ChangeValueDecrease);
}

Device StepperUIView::Device() const {
    // The answer is looked up once and kept, so a later change of the primary device is not
    // followed. Setting Invalid through SetDevice makes the next call look again.
    if (_device == framework::Device::Invalid) {
        const framework::Device own = NavigationDevice(&GetNode());
        _device = own != framework::Device::Invalid ? own : ModelMgr::Instance().Device().Primary();
    }
    return _device;
}

void StepperUIView::OnStart() {
    // The input type is read here once; changing stepperInputType afterwards registers nothing
    // new.
    InitInputs(stepperInputType);
    // The method is virtual, so this pointer reaches the override of a derived class.
    OnStepperEvent.Add(this, &StepperUIView::HandleStepperEvent);
}

void StepperUIView::InitInputs(inputType type) {
    using enum UIInputType;
    const auto listen = [this](UIInputType input) {
        Input().AddEventReceiver(input, this, &StepperUIView::HandleDirectionalInput);
    };
    switch (type) {
        case inputType::AnalogHorizontal:
            listen(ANALOG_HORIZONTAL);
            listen(DPAD_HORIZONTAL);
            break;
        case inputType::AnalogVertical:
            listen(ANALOG_VERTICAL);
            listen(DPAD_VERTICAL);
            break;
        case inputType::RightStickHorizontal:
            listen(RIGHT_STICK_HORIZONTAL);
            break;
        case inputType::RightStickVertical:
            listen(RIGHT_STICK_VERTICAL);
            break;
        case inputType::Bumpers:
        case inputType::Triggers:
            Input().AddEventReceiver(type == inputType::Bumpers ? BUMPER_LEFT : TRIGGER_LEFT, this,
                                     &StepperUIView::HandleBumperLeftInput);
            Input().AddEventReceiver(type == inputType::Bumpers ? BUMPER_RIGHT : TRIGGER_RIGHT, this,
                                     &StepperUIView::HandleBumperRightInput);
            break;
    }
}

bool StepperUIView::HandleBumperLeftInput(UIElement* element, framework::Device device, UIInputType type,
                                          UIInputState state) {
    return HandleButtonAs(UIInputState::LEFT, device, type, state);
}

bool StepperUIView::HandleBumperRightInput(UIElement* element, framework::Device device, UIInputType type,
                                           UIInputState state) {
    return HandleButtonAs(UIInputState::RIGHT, device, type, state);
}

bool StepperUIView::HandleButtonAs(UIInputState direction, framework::Device device, UIInputType type,
                                   UIInputState state) {
    // For a button DOWN means pressed, but HandleDirectionalInput reads DOWN as a direction and
    // would answer NEXT. That is why the press is swapped for LEFT or RIGHT before it is passed
    // on.
    if (state != UIInputState::DOWN || ModelMgr::Instance().Popup().IsControllerDisconnectPopupOpen()) {
        return false;
    }
    HandleDirectionalInput(this, device, type, direction);
    return true;
}

bool StepperUIView::HandleDirectionalInput(UIElement* element, framework::Device device, UIInputType type,
                                           UIInputState state) {
    if (ModelMgr::Instance().Popup().IsControllerDisconnectPopupOpen() || device != Device()) {
        return false;
    }
    if (!handleAnyInput && UIKitExtensions::GetSelectedObject(device) != &GetNode()) {
        // Another row has the selection: this one must not stay lit.
        const auto* area = GetComponent<engine::HitArea>();
        // A row whose hit area is missing or disabled keeps the look it has.
        if (area != nullptr && area->IsEnabled()) {
            MenuUtils::SetAllButtonsForObject(&GetNode(), engine::ButtonLook::Normal);
        }
        return false;
    }
    // UP and LEFT go back, NONE stays NONE, and whatever else arrives goes forward.
    const bool isBackwards = state == UIInputState::UP || state == UIInputState::LEFT;
    const StepperEvent step = isBackwards ? StepperEvent::PREV : StepperEvent::NEXT;
    DispatchStepperEvent(state == UIInputState::NONE ? StepperEvent::NONE : step);
    return true;
}

void StepperDots::Build(engine::Node* dotTemplate, engine::Node* container, int count, float deselectedAlpha,
                        float spacing) {
    // The exchange empties the member before the loop, so Count() is 0 if the build then stops for
    // lack of a template or container.
    for (engine::Node* dot : std::exchange(_dots, {})) {
        engine::DestroyNow(dot);
    }
    if (dotTemplate == nullptr || container == nullptr) {
        return;
    }
    dotTemplate->SetActive(false);
    for (int index = 0; index < count; ++index) {
        engine::Node* dot = engine::Instantiate(*dotTemplate, container);
        dot->SetName(fmt::format("breadcrumb{}", index));
        dot->SetActive(true);
        _dots.push_back(dot);
        // Dot 0 keeps the position and opacity of the template, and the others are placed by
        // index: with a spacing of 30, dots 1 and 2 stand at 30 and 60.
        if (index > 0) {
            dot->SetLocalPosition({static_cast<float>(index) * spacing, 0.0f, 0.0f});
            SetAlpha(index, deselectedAlpha);
        }
    }
}

void StepperDots::SetAlpha(int index, float alpha) const {
    // Callers may pass a step that has no dot, as when nothing was built. A dot that does exist
    // needs a Widget, which has to come with the template.
    if (index >= 0 && index < Count()) {
        _dots[static_cast<std::size_t>(index)]->GetComponent<engine::Widget>()->SetAlpha(alpha);
    }
}

}  // namespace game
