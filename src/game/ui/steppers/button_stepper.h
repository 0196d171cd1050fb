#pragma once

#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"
#include "game/ui/steppers/stepper_ui_view.h"

namespace game {

/// A stepper that reads the primary device itself while its button is highlighted: one step for each push.
class ButtonStepper : public engine::Component {
public:
    ENGINE_NESTED_ENUM(stepType, LeftStickHorizontal, LeftStickVertical, RightStickHorizontal, RightStickVertical,
                       Bumpers, Triggers);

    struct Steps {
        ENGINE_DESCRIBED(Steps);

        engine::Ref<engine::Node> stepObject;
        std::string data = "0";
    };

    stepType stepperType = stepType::RightStickHorizontal;
    /// The data of the current step.
    std::string currentButtonSetting;
    std::vector<Steps> steps;

    int CurrentStep() const { return currentStep; }
    /// A step that does not exist leaves the current one.
    void SetToStep(int s);
    void StepIncrease() { Step(1); }
    void StepDecrease() { Step(-1); }
    void OnLocalize();

    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ButtonStepper);

    float ReadAxis() const;
    void Step(int direction);

    engine::Ref<engine::Node> breadcrumbTemplate;
    engine::Ref<engine::Node> breadcrumbContainer;
    /// The opacity of the crumbs of the steps not chosen, from 0 to 1.
    float breadcrumbDeselectedAlpha = 0.7f;
    bool stepSnap = true;
    int currentStep = 0;
    /// In the container's units.
    float breadcrumbXOffset = StepperDots::kSpacing;
    StepperDots _dots;
};

/// Switches its node's `UIButtonStepper` and some hints on while its button is highlighted.
class StepperOnHover : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(StepperOnHover);

    std::vector<engine::Ref<engine::Node>> callout;
};

}  // namespace game
