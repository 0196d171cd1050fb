/*
 * Switches between pages and their tabs, one at a time, in answer to the events of the base class.
 * Initialization runs once, from OnStart or SetCountAndEnable, whichever comes first: it settles
 * the step count, builds the dots, fits the list of steps to that count and hides the pages after
 * the first. From then on HandleStepperEvent works out a wrapped index, and SetCurrentIndex moves
 * currentStep and tells the listeners.
 */
#include "game/ui/steppers/tab_stepper_ui_view.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/ui/framework/assets/menu_utils.h"

namespace game {

using TabStep = TabStepperUIView::step;

ENGINE_TYPE(TabStep) {
    ENGINE_FIELD(stepObject);
    ENGINE_FIELD(stepTab);
}

ENGINE_TYPE(TabStepperUIView, StepperUIView) {
    ENGINE_FIELD(steps);
    ENGINE_FIELD(breadcrumbContainer);
    ENGINE_FIELD(breadcrumbTemplate);
    ENGINE_FIELD(breadcrumbDeselectedAlpha);
    ENGINE_FIELD(stepperDataTemplate);
    ENGINE_FIELD(breadcrumbXOffset);
    ENGINE_FIELD(initialStepCount);
    ENGINE_FIELD(initialStepIndex);
    ENGINE_FIELD(_highlightSound);
    ENGINE_FIELD(_syncSound);
    type.Method("SetCurrentIndex", &TabStepperUIView::SetCurrentIndex);
}

engine::Label* TabStepperUIView::step::Label() const {
    return stepObject ? stepObject->GetComponent<engine::Label>() : nullptr;
}

void TabStepperUIView::OnStart() {
    StepperUIView::OnStart();
    InitializeBreadCrumbsAndSteppers();
}

void TabStepperUIView::SetCountAndEnable(int newStepCount, int startStepIndex) {
    // Both numbers must be stored before the initialization below, which reads them a single time.
    initialStepCount = newStepCount;
    initialStepIndex = startStepIndex;
    SetEnabled(true);
    InitializeBreadCrumbsAndSteppers();
}

void TabStepperUIView::FitStepsTo(std::size_t count) {
    // Surplus nodes are destroyed before the resize, which drops the references to them.
    for (std::size_t index = count; index < steps.size(); ++index) {
        engine::Destroy(steps[index].stepObject.Get());
    }
    steps.resize(count);
    // Step 0 is not made from the template, so it has to bring its own node.
    for (std::size_t index = 1; index < count; ++index) {
        if (!steps[index].stepObject && stepperDataTemplate) {
            steps[index].stepObject = engine::Instantiate(*stepperDataTemplate, &GetNode());
            steps[index].stepObject->SetName(fmt::format("StepperData{}", index));
            // A page made for a step that has none of its own shows dimmed.
            if (engine::Label* label = steps[index].Label()) {
                label->SetAlpha(breadcrumbDeselectedAlpha);
            }
        }
    }
}

void TabStepperUIView::InitializeBreadCrumbsAndSteppers() {
    if (std::exchange(_initialized, true)) {
        return;
    }
    // A negative count means as many steps as the list already holds.
    const int count = initialStepCount < 0 ? static_cast<int>(steps.size()) : initialStepCount;
    breadcrumbs.Build(breadcrumbTemplate, breadcrumbContainer, count, breadcrumbDeselectedAlpha, breadcrumbXOffset);
    FitStepsTo(static_cast<std::size_t>(count));
    for (int index = 1; index < count; ++index) {
        ShowStep(index, false);
    }
    if (initialStepIndex != -1) {
        SetCurrentIndex(initialStepIndex);
    }
}

void TabStepperUIView::ShowStep(int index, bool isShown) const {
    // at() throws before a node or dot has been touched.
    const step& one = steps.at(static_cast<std::size_t>(index));
    MenuUtils::SetActive(one.stepObject, isShown);
    MenuUtils::SetActive(one.stepTab, isShown);
    breadcrumbs.SetAlpha(index, isShown ? 1.0f : breadcrumbDeselectedAlpha);
}

void TabStepperUIView::SetCurrentIndex(int stepIdx) {
    // Hiding comes before showing so that choosing the current step again leaves it visible.
    // Listeners run between the two: CurrentStep() already gives them the new index, but its page
    // is not yet shown by this call.
    ShowStep(currentStep, false);
    currentStep = stepIdx;
    OnSetCurrentIndex.Raise(stepIdx);
    ShowStep(currentStep, true);
}

void TabStepperUIView::HandleStepperEvent(StepperEvent evt) {
    const int count = static_cast<int>(steps.size());
    if (evt != StepperEvent::NONE && count > 0) {
        // Going back adds count - 1 instead of subtracting 1, which keeps the sum from going
        // negative: with 3 steps, PREV from 0 gives 2 % 3 = 2.
        SetCurrentIndex((currentStep + (evt == StepperEvent::NEXT ? 1 : count - 1)) % count);
        UISound::Play(UISound::SoundType::eHighlight, _highlightSound, _syncSound);
    }
}

}  // namespace game
