/*
 * Declares button rows that share one Init, which calls back into virtual hooks for the
 * description key and the press.
 */
#pragma once

#include "game/ui/framework/controllers/ui_controller.h"

namespace game {

struct UIElementValue;

/// The base of the rows that leave the settings for another screen.
class SettingsButtonController : public UIController {
public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;

protected:
    virtual std::string_view DescriptionKey() const = 0;
    virtual void OnButtonSelected(const UIElementValue* value) = 0;

private:
    ENGINE_DESCRIBED(SettingsButtonController);
};

// SettingsComponent::CanEnableElement finds this type by dynamic_cast and turns the row off in
// ranked and friendly modes.
class ViewControllerSchemeUIButtonElementController : public SettingsButtonController {
    ENGINE_DESCRIBED(ViewControllerSchemeUIButtonElementController);

    std::string_view DescriptionKey() const override;
    void OnButtonSelected(const UIElementValue* value) override;
};

class ResizeScreenUIButtonElementController : public SettingsButtonController {
public:
    // Set on construction, because SettingsComponent::InitUIElement checks compatibility before it
    // calls Init and hides the row if the check fails.
    ResizeScreenUIButtonElementController() { platformCompatibility = Platform::ConsoleB; }

private:
    ENGINE_DESCRIBED(ResizeScreenUIButtonElementController);

    std::string_view DescriptionKey() const override { return "ResizeScreen"; }
    void OnButtonSelected(const UIElementValue* value) override;
};

}  // namespace game
