#pragma once

#include <vector>

#include "game/ui/framework/elements/ui_view.h"
#include "game/ui/models/stepper_model.h"

namespace game {

/// The base of a row that one device steps through: it turns that device's input into NEXT, PREV and NONE.
class StepperUIView : public UIView {
public:
    using StepperEvent = game::StepperEvent;
    ENGINE_NESTED_ENUM(inputType, AnalogHorizontal, AnalogVertical, RightStickHorizontal, RightStickVertical, Bumpers,
                       Triggers);

    engine::Event<StepperEvent> OnStepperEvent;
    inputType stepperInputType = inputType::AnalogHorizontal;
    /// Steps even when it is not the selection.
    bool handleAnyInput = false;

    /// Unless it was set, that of its navigation, else the primary one.
    framework::Device Device() const;
    void SetDevice(framework::Device device) { _device = device; }

    void DispatchStepperEvent(StepperEvent evt) const { OnStepperEvent.Raise(evt); }
    /// What the arrows are bound to.
    virtual void ChangeValueIncrease() { DispatchStepperEvent(StepperEvent::NEXT); }
    virtual void ChangeValueDecrease() { DispatchStepperEvent(StepperEvent::PREV); }
    virtual void HandleStepperEvent(StepperEvent evt) {}

    void InitInputs(inputType type);
    bool HandleBumperLeftInput(UIElement* element, framework::Device device, UIInputType type, UIInputState state);
    bool HandleBumperRightInput(UIElement* element, framework::Device device, UIInputType type, UIInputState state);
    bool HandleDirectionalInput(UIElement* element, framework::Device device, UIInputType type,
                                UIInputState state) override;

    void OnStart() override;

private:
    ENGINE_DESCRIBED(StepperUIView);

    bool HandleButtonAs(UIInputState direction, framework::Device device, UIInputType type, UIInputState state);

    mutable framework::Device _device = framework::Device::Invalid;
};

/// The dots under a stepper, one for each step.
class StepperDots {
public:
    static constexpr float kSpacing = 30.0f;

    /// Replaces any earlier dots by copies of the template, which is hidden, `spacing` apart from left to right.
    /// Nothing is built without a container.
    void Build(engine::Node* dotTemplate, engine::Node* container, int count, float deselectedAlpha,
               float spacing = kSpacing);
    void SetAlpha(int index, float alpha) const;
    int Count() const { return static_cast<int>(_dots.size()); }

private:
    std::vector<engine::Ref<engine::Node>> _dots;
};

}  // namespace game
