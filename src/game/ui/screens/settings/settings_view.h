#pragma once

#include <vector>

#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/views/menu_base_view.h"
#include "game/ui/framework/views/menu_ui_view.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// The script of the settings screen's template.
class SettingsVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, open, close);

    engine::Event<eAnimationList> OnAnimationFinished;
    /// The rows, in the order in which up and down reach them.
    std::vector<engine::Ref<UIElement>> SettingsUIElements;

    void ResetObjectSelection(engine::Node* object, Device device) { SelectObject(object, device); }
    void OnAnimationCallback(int id) override { OnAnimationFinished.Raise(static_cast<eAnimationList>(id)); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(SettingsVariables);

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    engine::Ref<engine::Label> GameVersionLabel;
};

/// The settings screen, in the menus or over a paused match.
class SettingsView : public MenuBaseView {
public:
    SettingsVariables* MenuVariables() const { return _menuVariables; }

    /// Chains the rows that can be used, round from the last to the first.
    void SetScreenState();
    void ResetNavFocus();
    void ReturnSettingsFocus() { ResetNavFocus(); }
    void SetOptionActive(engine::Node* row, bool isEnabled);

    void Init() override;
    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void SetButtonActive(engine::Node* button, bool isEnabled) override { SetOptionActive(button, isEnabled); }
    void SetUIElementActive(engine::Node* elementGO, bool isActive) override { SetOptionActive(elementGO, isActive); }

private:
    ENGINE_DESCRIBED(SettingsView);

    engine::Routine HideAfterClosing();

    engine::Ref<SettingsVariables> _menuVariables;
    std::vector<engine::Ref<engine::Node>> _settingNav;
};

/// Leaves the settings screen on back, and carries out the rows that are actions and not options.
class SettingsMenuUIController : public MenuUIController {
public:
    static bool IsActionEntry(eElementID id);

    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    void HandlePopupViewChanged(PopupUIView* popup) override;

    bool CanEnableElement(eElementID id) const;
    /// What the action rows are bound to.
    void OnActionChosen(eElementID id);

private:
    ENGINE_DESCRIBED(SettingsMenuUIController);

    bool Accepts(Device device, UIInputState state) const;
    static void HandleResetOnboarding();
    void HandleCredits();
};

}  // namespace game
