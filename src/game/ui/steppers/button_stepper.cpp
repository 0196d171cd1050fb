/*
 * Polls the primary device while the button on the same node is highlighted and turns a push of
 * the chosen stick, bumpers or triggers into one step. OnUpdate gets a signed value from ReadAxis,
 * Step wraps the index, and SetToStep shows the chosen node, copies its data and relights the
 * dots. OnStart builds the dots first, because SetToStep can light only dots that exist. The hover
 * component at the end copies the same highlight onto a UIButtonStepper and its hint nodes.
 */
#include "game/ui/steppers/button_stepper.h"

#include <cmath>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "game/audio/ui_sound.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/steppers/ui_button_stepper.h"

namespace game {
namespace {

// A node without a button counts as not highlighted, and so does one with a look other than Hover.
bool IsOwnButtonHighlighted(const engine::Component& component) {
    const engine::Button* button = component.GetComponent<engine::Button>();
    return button != nullptr && button->State() == engine::ButtonLook::Hover;
}

}  // namespace

using PolledStepperStep = ButtonStepper::Steps;

ENGINE_TYPE(PolledStepperStep) {
    ENGINE_FIELD(stepObject);
    ENGINE_FIELD(data);
}

ENGINE_TYPE(ButtonStepper, engine::Component) {
    ENGINE_FIELD(stepperType);
    ENGINE_FIELD(steps);
    ENGINE_FIELD(breadcrumbTemplate);
    ENGINE_FIELD(breadcrumbContainer);
    ENGINE_FIELD(breadcrumbDeselectedAlpha);
    ENGINE_FIELD(breadcrumbXOffset);
    type.Method("StepIncrease", &ButtonStepper::StepIncrease);
    type.Method("StepDecrease", &ButtonStepper::StepDecrease);
    type.Method("OnLocalize", &ButtonStepper::OnLocalize);
}

ENGINE_TYPE(StepperOnHover, engine::Component) {
    ENGINE_FIELD(callout);
}

void ButtonStepper::OnStart() {
    _dots.Build(breadcrumbTemplate, breadcrumbContainer, static_cast<int>(steps.size()), breadcrumbDeselectedAlpha,
                breadcrumbXOffset);
    OnLocalize();
    SetToStep(currentStep);
}

void ButtonStepper::OnLocalize() {
    for (const Steps& step : steps) {
        engine::Label* label = step.stepObject ? step.stepObject->GetComponent<engine::Label>() : nullptr;
        // A step whose data is no key in the text table, such as a plain number, keeps the text
        // its label already has.
        if (label != nullptr && engine::TextTable::Get().Exists(step.data)) {
            label->SetKey(step.data);
        }
    }
}

void ButtonStepper::SetToStep(int s) {
    // This also covers an empty list: OnStart then changes neither currentStep nor
    // currentButtonSetting.
    if (s < 0 || s >= std::ssize(steps)) {
        return;
    }
    currentStep = s;
    currentButtonSetting = steps[s].data;
    for (int i = 0; i < std::ssize(steps); ++i) {
        MenuUtils::SetActive(steps[i].stepObject, i == s);
        _dots.SetAlpha(i, i == s ? 1.0f : breadcrumbDeselectedAlpha);
    }
}

void ButtonStepper::Step(int direction) {
    const int count = static_cast<int>(steps.size());
    if (count > 0) {
        // Adding count keeps the left side of % from going negative: with 4 steps, -1 from step 0
        // gives 3 % 4 = 3, and +1 from step 3 gives 8 % 4 = 0.
        SetToStep((currentStep + direction + count) % count);
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eIncrease, true);
    }
}

float ButtonStepper::ReadAxis() const {
    using enum InputUtils::eInput;
    const InputManagerAbstractionLayer& table = *InputManagerAbstractionLayer::Instance();
    const Device device = App::M().Device().Primary();
    const auto axis = [&](InputUtils::eInput input) { return table.GetAxis(InputUtils::GetInputName(input, device)); };
    const auto held = [&](InputUtils::eInput input) {
        return table.GetButton(InputUtils::GetInputName(input, device));
    };
    switch (stepperType) {
        case stepType::LeftStickHorizontal:
            // Stick and pad are added, so opposite pushes cancel. The sum may pass 1, but OnUpdate
            // looks only at its sign and at whether it clears the dead zone.
            return axis(AnalogHorizontal) + axis(DPad_Horizontal);
        case stepType::LeftStickVertical:
            return axis(AnalogVertical) + axis(DPad_Vertical);
        case stepType::RightStickHorizontal:
            return axis(RightStick_Horizontal);
        case stepType::RightStickVertical:
            return axis(RightStick_Vertical);
        case stepType::Bumpers:
            // The right bumper wins when both are held.
            return held(UI_RightBumper) ? 1.0f : -static_cast<float>(held(UI_LeftBumper));
        case stepType::Triggers:
            return axis(RightTrigger) - axis(LeftTrigger);
    }
    return 0.0f;
}

void ButtonStepper::OnUpdate() {
    if (!IsOwnButtonHighlighted(*this)) {
        return;
    }
    const float value = ReadAxis();
    // stepSnap is a latch: a push past the dead zone steps once and clears it, and holding on does
    // nothing until the value falls back inside. While the button is not highlighted the latch
    // stays as it was, so a stick still held on return does not step again.
    if (stepSnap && std::abs(value) > InputUtils::kJoystickDeadZoneForUINav) {
        Step(value > 0.0f ? 1 : -1);
        stepSnap = false;
    } else if (std::abs(value) < InputUtils::kJoystickDeadZoneForUINav) {
        stepSnap = true;
    }
}

void StepperOnHover::OnUpdate() {
    const bool isHighlighted = IsOwnButtonHighlighted(*this);
    if (UIButtonStepper* stepper = GetComponent<UIButtonStepper>()) {
        stepper->SetEnabled(isHighlighted);
    }
    for (engine::Node* hint : callout) {
        MenuUtils::SetActive(hint, isHighlighted);
    }
}

}  // namespace game
