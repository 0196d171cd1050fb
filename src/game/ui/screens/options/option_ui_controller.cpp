/*
 * Connects one option to the stepper on its node. Init fills the stepper from the model's choices
 * and shows the stored value; Save later hands the choice to Store if it differs from the one last
 * shown or saved. Subclasses supply the model, the description key and the reading and storing of
 * the value.
 */
#include "game/ui/screens/options/option_ui_controller.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/ui/text/text_table.h"
#include "framework/context/gf_context_component.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/steppers/ui_stepper.h"

namespace game {

ENGINE_TYPE(OptionUIController, UIController) {}

void OptionUIController::Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) {
    UIController::Init(element, component, view);
    const auto fill = [this](auto* stepper) {
        if (stepper != nullptr) {
            stepper->SetDescription(engine::Localize(DescriptionKey()));
            stepper->SetData(OptionModel().GetCommonDataArray());
            stepper->SetIsLooping(true);
        }
    };
    // The element is one of the two kinds; the cast to the other gives null, which fill skips.
    fill(_element.As<UITextStepper>());
    fill(_element.As<UIButtonStepper>());
    element->Init();
    ShowValue();

    element->SetEnabled(IsAvailable());
    if (view != nullptr) {
        view->SetUIElementActive(&element->GetNode(), element->IsEnabled());
    }
}

bool OptionUIController::IsAvailable() {
    // Without a component nothing can veto the element, so it counts as available.
    return !_component || _component->CanEnableElement(this);
}

void OptionUIController::ShowValue() {
    if (!_element) {
        return;
    }
    // A stored value that is not on offer shows as the last choice.
    const std::vector<CommonButtonData> choices = OptionModel().GetCommonDataArray();
    // The search leaves out the last entry, so a miss ends on it and can still be read: with Uids
    // 0, 1 and 2, a stored 7 gives index 2. The model must offer at least one choice.
    const auto found = std::ranges::find(choices.begin(), choices.end() - 1, Value(), &CommonButtonData::Uid);
    const int index = static_cast<int>(found - choices.begin());
    // Remembers the Uid on show, not the stored value, so that Save sees no change when the two
    // differ. The steppers themselves are set by index.
    _unchangedValue = found->Uid;
    if (auto* text = _element.As<UITextStepper>()) {
        text->SetValue(index);
    } else {
        _element.As<UIButtonStepper>()->SetValue(index, true);
    }
}

int OptionUIController::ShownValue() const {
    const auto* text = _element.As<UITextStepper>();
    return text != nullptr ? text->GetValue() : _element.As<UIButtonStepper>()->GetValue();
}

void OptionUIController::Save() {
    // The exchange hands back the old choice while it records the new one, so a second Save
    // without a move stores nothing.
    if (_element && std::exchange(_unchangedValue, ShownValue()) != ShownValue()) {
        Store(ShownValue());
    }
}

void OptionUIController::FollowSession() {
    // Removing the handler first keeps repeated calls from registering it twice.
    IgnoreOnReady();
    if (Session* session = UISession::Current()) {
        session->OnReady.Add(this, &OptionUIController::HandleSessionReady);
    }
}

void OptionUIController::IgnoreOnReady() {
    if (Session* session = UISession::Current()) {
        session->OnReady.RemoveAll(this);
    }
}

}  // namespace game
