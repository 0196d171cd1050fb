/*
 * Lets the player pick one value from a list, shown as one visible step node, a row of dots and a
 * description. Init either keeps the steps of the template or, when data was set, clones them from
 * the first step. A stepper event then runs through HandleStepperEvent and ChangeValue to
 * SetValue, which stores the index, has SetToStep display it and reports it to the listeners.
 * _currentIndex is the value, while _lastStep is what was last displayed; SetToStep changes only
 * the latter.
 */
#include "game/ui/steppers/ui_button_stepper.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {
namespace {

constexpr int kStepLabelDepth = 25000;

}  // namespace

ENGINE_TYPE(StepperStep) {
    ENGINE_FIELD(stepObject);
    ENGINE_FIELD(data);
}

ENGINE_TYPE(UIButtonStepper, StepperUIView) {
    ENGINE_FIELD(steps);
    ENGINE_FIELD(breadcrumbTemplate);
    ENGINE_FIELD(breadcrumbContainer);
    ENGINE_FIELD(breadcrumbDeselectedAlpha);
    ENGINE_FIELD(_descriptionField);
    ENGINE_FIELD(_isLooping);
    ENGINE_FIELD(_isHorizontal);
    ENGINE_FIELD(PrevIndicator);
    ENGINE_FIELD(NextIndicator);
    ENGINE_FIELD(PrevSound);
    ENGINE_FIELD(NextSound);
    ENGINE_FIELD(LeftTriggerIcon);
    ENGINE_FIELD(RightTriggerIcon);
    ENGINE_FIELD(_breadcrumbXOffset);
    ENGINE_FIELD(updateAfterInit);
    type.Method("OnLocalize", &UIButtonStepper::OnLocalize);
}

engine::Label* StepperStep::Label() const {
    return stepObject ? stepObject->GetComponent<engine::Label>() : nullptr;
}

void UIButtonStepper::OnStart() {
    StepperUIView::OnStart();
    // A stepper without a controller sets itself up here; one with a controller waits for that to
    // call Init. The flag keeps an earlier Init or InitWithoutModel from being followed by a
    // second setup.
    if (Controller() == nullptr && !_initialized) {
        Init();
    }
    if (UICameraController* selection = UIKitExtensions::GetController(Device())) {
        selection->OnCurrentSelectionChanged.Add(this, &UIButtonStepper::HandleSelectionChanged);
    }
}

void UIButtonStepper::Init(UIScreenView* view) {
    UIElement::Init(view);
    // Without data the steps of the template stay and only their texts are filled in. With data at
    // least one step is needed as the pattern for the clones; if there is none, the stepper stays
    // uninitialized.
    if (_data.empty()) {
        OnLocalize();
    } else if (steps.empty()) {
        framework::Log::Error("ERROR: There must be at least one step included in the Steps editor inspector.");
        return;
    } else {
        framework::Log::Warning(steps.size() == 1,
                                "WARNING: Only the first step is cloned from the Steps editor inspector.");
        BuildSteps();
    }
    SetIndicatorState(StepperEvent::PREV, StepperIndicatorState::eInactive);
    SetIndicatorState(StepperEvent::NEXT, StepperIndicatorState::eInactive);
    // Forced, because after a rebuild the nodes are new although the index may equal _lastStep,
    // and SetToStep would otherwise return early.
    SetToStep(_currentIndex, true);
    _initialized = true;
    if (updateAfterInit) {
        UpdateStepper();
    }
}

void UIButtonStepper::InitWithoutModel(UIScreenView* view) {
    UIElement::Init(view);
    _breadcrumbs.Build(breadcrumbTemplate, breadcrumbContainer, static_cast<int>(steps.size()),
                       breadcrumbDeselectedAlpha, _breadcrumbXOffset);
    // Stops OnStart from running Init over this setup. No step is displayed here, so that is left
    // to the caller.
    _initialized = true;
}

void UIButtonStepper::BuildSteps() {
    // Only the first step survives as the pattern: 5 old steps and 3 entries mean 4 nodes
    // destroyed and 2 cloned.
    while (steps.size() > 1) {
        engine::DestroyNow(steps.back().stepObject.Get());
        steps.pop_back();
    }
    // This refers to the node and not to the vector element, so it stays valid when push_back
    // moves the elements. An empty list throws here.
    const engine::Node& first = *steps.at(0).stepObject;
    for (std::size_t index = 0; index < _data.size(); ++index) {
        if (index > 0) {
            steps.push_back({engine::Instantiate(first, first.Parent())});
        }
        steps[index].data = _data[index].Label;
        // A step shown as a picture rather than a text still steps; it only has nothing to write.
        if (engine::Label* label = steps[index].Label()) {
            label->SetText(_data[index].Label);
            label->SetDepth(kStepLabelDepth);
        }
    }
    _breadcrumbs.Build(breadcrumbTemplate, breadcrumbContainer, static_cast<int>(_data.size()),
                       breadcrumbDeselectedAlpha, _breadcrumbXOffset);
}

void UIButtonStepper::UpdateStepper() {
    BuildSteps();
    // _currentIndex is not reset, so until a value is set, the next step still counts from the old
    // index.
    SetToStep(0, true);
}

void UIButtonStepper::OnLocalize() {
    // With a controller or data the texts come from there and must not be overwritten.
    if (Controller() != nullptr || !_data.empty()) {
        return;
    }
    for (const Steps& step : steps) {
        if (!step.data.empty() && step.Label() != nullptr) {
            // Data that parses as a number, such as "5", is written as it stands; other data is
            // taken as a text key.
            step.Label()->SetText(engine::ParseInt(step.data) ? step.data : engine::Localize(step.data));
        }
    }
}

void UIButtonStepper::SetDescription(std::string text) {
    if (_descriptionField) {
        _descriptionField->SetText(std::move(text));
    }
}

void UIButtonStepper::SetToStep(int step, bool force) {
    if (!force && step == _lastStep) {
        return;
    }
    for (int index = 0; index < std::ssize(steps); ++index) {
        MenuUtils::SetActive(steps[static_cast<std::size_t>(index)].stepObject, index == step);
    }
    // The dots have their own count, which is 0 when there is no container, so they are not walked
    // along with the steps.
    for (int dot = 0; dot < _breadcrumbs.Count(); ++dot) {
        const float own = dot == step ? 1.0f : breadcrumbDeselectedAlpha;
        _breadcrumbs.SetAlpha(dot, getBreadcrumbAlpha ? getBreadcrumbAlpha(step, dot) : own);
    }
    // Steppers that keep the template's steps have no entries and end up in the warning. It reads
    // "Data: null [0]" without data, and "Data: not null [7]" when step 7 lies outside it.
    if (HasEntry(step)) {
        SetDescription(_data[static_cast<std::size_t>(step)].Description);
    } else {
        framework::Log::Warning("WARNING: UIButtonStepper couldn't get Description - Data: {0}null [{1}]",
                                _data.empty() ? "" : "not ", step);
    }
    _lastStep = step;
}

void UIButtonStepper::SetValue(int index, bool callAction) {
    // The hook may change the index, and its result is what gets stored, displayed and reported.
    // No range check follows, so the index has to fit the steps.
    _currentIndex = OnSetValue ? OnSetValue(index) : index;
    SetToStep(_currentIndex);
    if (callAction) {
        ExecuteValueChanged(IntValue(_currentIndex));
    }
}

int UIButtonStepper::GetValue(bool getCurrentIndex) const {
    // The Uid needs an entry for the current index; at() throws if there is none.
    return getCurrentIndex ? _currentIndex : _data.at(static_cast<std::size_t>(_currentIndex)).Uid;
}

void UIButtonStepper::ChangeValue(StepperEvent dirEvent) {
    if (dirEvent == StepperEvent::NONE || steps.empty()) {
        return;
    }
    const bool isNext = dirEvent == StepperEvent::NEXT;
    const int count = static_cast<int>(steps.size());
    const int wanted = _currentIndex + (isNext ? 1 : -1);
    UISound::Play(UISound::SoundType::eSelect, isNext ? NextSound : PrevSound);
    // With 4 steps, NEXT from 3 wants 4: looping gives (4 + 4) % 4 = 0, otherwise the clamp holds
    // it at 3. PREV from 0 wants -1, which becomes 3 or 0. At a clamped end the sound still plays
    // and the unchanged index is still reported.
    SetValue(_isLooping ? (wanted + count) % count : engine::Clamp(wanted, 0, count - 1), true);
}

void UIButtonStepper::HandleStepperEvent(StepperEvent evt) {
    // The base class checks the popup for device input, but ChangeValueIncrease and
    // ChangeValueDecrease raise the event without that check.
    if (ModelMgr::Instance().Popup().IsControllerDisconnectPopupOpen()) {
        return;
    }
    if (evt == StepperEvent::NONE) {
        SetIndicatorState(StepperEvent::PREV, StepperIndicatorState::eInactive);
        SetIndicatorState(StepperEvent::NEXT, StepperIndicatorState::eInactive);
    } else {
        ChangeValue(evt);
        SetIndicatorState(evt, StepperIndicatorState::eActive);
    }
}

void UIButtonStepper::HandleSelectionChanged(engine::Node* selection) {
    // Writes the description again when the selection comes to this row, which matters if several
    // rows share one description label.
    if (selection == &GetNode() && HasEntry(_currentIndex)) {
        SetDescription(_data[static_cast<std::size_t>(_currentIndex)].Description);
    }
}

void UIButtonStepper::ApplyTeamColor(const engine::Color& color) {
    if (!steps.empty() && steps.front().stepObject) {
        // The search starts from the parent because BuildSteps puts the clones beside the first
        // step. Other labels under that parent are colored too.
        for (engine::Label* label : steps.front().stepObject->Parent()->GetComponentsInChildren<engine::Label>(true)) {
            label->SetColor(color);
        }
    }
    if (breadcrumbContainer) {
        for (engine::Sprite* dot : breadcrumbContainer->GetComponentsInChildren<engine::Sprite>()) {
            dot->SetRgb(color);
        }
    }
}

void UIButtonStepper::ShowTriggers(bool show) {
    MenuUtils::SetActive(LeftTriggerIcon, show);
    MenuUtils::SetActive(RightTriggerIcon, show);
}

void UIButtonStepper::DeactivateAllBreadcrumbsExceptHome() {
    // The dots are only made transparent, so the next SetToStep that is not skipped gives them
    // their usual alpha again.
    for (int dot = 1; dot < _breadcrumbs.Count(); ++dot) {
        _breadcrumbs.SetAlpha(dot, 0.0f);
    }
}

}  // namespace game
