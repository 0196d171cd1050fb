#pragma once

#include "game/audio/ui_sound.h"
#include "game/ui/steppers/stepper_ui_view.h"

namespace game {

/// Switches between pages, each with a tab that shows while it is the current one. It always wraps.
class TabStepperUIView : public StepperUIView {
public:
    struct step {
        ENGINE_DESCRIBED(step);

        engine::Label* Label() const;

        engine::Ref<engine::Node> stepObject;
        engine::Ref<engine::Node> stepTab;
    };

    engine::Event<int> OnSetCurrentIndex;
    std::vector<step> steps;

    int CurrentStep() const { return currentStep; }
    /// Throws for an index that has no step.
    void SetCurrentIndex(int stepIdx);
    void SetCountAndEnable(int newStepCount, int startStepIndex);
    /// Only the first call does anything.
    void InitializeBreadCrumbsAndSteppers();
    void HandleStepperEvent(StepperEvent evt) override;

    void OnStart() override;

private:
    ENGINE_DESCRIBED(TabStepperUIView);

    void ShowStep(int index, bool isShown) const;
    void FitStepsTo(std::size_t count);

    engine::Ref<engine::Node> breadcrumbContainer;
    engine::Ref<engine::Node> breadcrumbTemplate;
    /// The opacity of the crumbs of the tabs not shown, from 0 to 1.
    float breadcrumbDeselectedAlpha = 0.7f;
    engine::Ref<engine::Node> stepperDataTemplate;
    StepperDots breadcrumbs;
    int currentStep = 0;
    /// In the container's units.
    float breadcrumbXOffset = StepperDots::kSpacing;
    bool _initialized = false;
    /// -1 takes the template's steps, and selects none.
    int initialStepCount = -1;
    /// The tab shown when the stepper starts; -1 keeps the current one.
    int initialStepIndex = -1;
    UISound::SoundEvent _highlightSound = UISound::SoundEvent::eGeneric;
    /// The online peer hears a change of tab too.
    bool _syncSound = true;
};

}  // namespace game
