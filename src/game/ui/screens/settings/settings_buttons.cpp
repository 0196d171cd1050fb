/*
 * Sets up the settings rows that act as buttons and turns a press into a request to leave the
 * screen. The base class's Init puts the description and the enabled state on the button and
 * listens for its selection; the derived classes supply the text key and name the target for
 * SettingsComponent::LeaveFor, which saves before it goes.
 */
#include "game/ui/screens/settings/settings_buttons.h"

#include "engine/core/data/registry.h"
#include "engine/ui/text/text_table.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/screens/settings/settings_context.h"

namespace game {

ENGINE_TYPE(SettingsButtonController, UIController) {}
ENGINE_TYPE(ViewControllerSchemeUIButtonElementController, SettingsButtonController) {}
ENGINE_TYPE(ResizeScreenUIButtonElementController, SettingsButtonController) {}

void SettingsButtonController::Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) {
    UIController::Init(element, component, view);
    auto& button = dynamic_cast<UIButtonElement&>(*element);
    button.SetDescription(engine::Localize(DescriptionKey()));
    // Without a component to ask, the button is enabled.
    button.SetEnabled(component == nullptr || component->CanEnableElement(this));
    if (view != nullptr) {
        // On a SettingsView this also rebuilds the up and down chain, so a disabled button drops
        // out of it.
        view->SetButtonActive(&button.GetNode(), button.IsEnabled());
    }
    button.OnButtonSelected.Add(this, &SettingsButtonController::OnButtonSelected);
}

std::string_view ViewControllerSchemeUIButtonElementController::DescriptionKey() const {
    return GetPlatformCompatibility(Platform::Mobile) ? "ViewControllerSchemeButton" : "ViewControllerScheme";
}

void ViewControllerSchemeUIButtonElementController::OnButtonSelected(const UIElementValue*) {
    if (auto* settings = _component.As<SettingsComponent>()) {
        settings->LeaveFor(SettingsComponent::NextScreen::Controls);
    }
}

void ResizeScreenUIButtonElementController::OnButtonSelected(const UIElementValue*) {
    if (auto* settings = _component.As<SettingsComponent>()) {
        settings->LeaveFor(SettingsComponent::NextScreen::ScreenSize);
    }
}

}  // namespace game
