/*
 * Ties the display rows of the options screen to their models in App::M(). For a row,
 * OptionModel() picks the model, Value() turns the model's state into the integer that the row
 * works with, and Store() turns such an integer back and hands it to the model, which applies it.
 * The rows hold no copy of a setting here. Two options also depend on another row: vertical sync
 * shows or hides the frame-rate cap, and a resolution is stored for a window mode.
 */
#include "game/ui/screens/options/display_option_controllers.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/options/display_option_models.h"

namespace game {

ENGINE_TYPE(DisplayOptionUIController, OptionUIController) {}
ENGINE_TYPE(MaxFpsTypeUIController, DisplayOptionUIController) {}
ENGINE_TYPE(MaxFpsTypeUITextStepperController, MaxFpsTypeUIController) {}
ENGINE_TYPE(VerticalSyncUIController, DisplayOptionUIController) {}
ENGINE_TYPE(AntiAliasingUIController, DisplayOptionUIController) {}
ENGINE_TYPE(AntiAliasingUITextStepperController, AntiAliasingUIController) {}
ENGINE_TYPE(WindowModeUIController, DisplayOptionUIController) {}
ENGINE_TYPE(WindowModeUITextStepperController, WindowModeUIController) {}
ENGINE_TYPE(ResolutionSelectionUIController, DisplayOptionUIController) {}

// The field is listed under its member name, so renaming the member in the header means renaming
// it here.
ENGINE_TYPE(VerticalSyncUITextStepperController, VerticalSyncUIController) {
    ENGINE_FIELD(MaxFpsTypeStepper);
}

ENGINE_TYPE(ResolutionSelectionUITextStepperController, ResolutionSelectionUIController) {
    ENGINE_FIELD(windowModeStepper);
}

Model& MaxFpsTypeUIController::OptionModel() const {
    return App::M().MaxFpsType();
}

int MaxFpsTypeUIController::Value() const {
    return engine::ToInt(App::M().MaxFpsType().Type());
}

// The cast is unchecked: the value has to be the number of an eMaxFpsType, as Value() returns it.
void MaxFpsTypeUIController::Store(int value) {
    App::M().MaxFpsType().SetType(static_cast<eMaxFpsType>(value));
}

Model& VerticalSyncUIController::OptionModel() const {
    return App::M().VerticalSync();
}

int VerticalSyncUIController::Value() const {
    return engine::ToInt(App::M().VerticalSync().Type());
}

void VerticalSyncUIController::Store(int value) {
    App::M().VerticalSync().SetType(static_cast<eVsyncType>(value));
}

// The base is set up first, then the row listens to its own element, so that a change of the value
// reaches the frame-rate row.
void VerticalSyncUITextStepperController::Init(UIElement* element, framework::GFContextComponent* component,
                                               UIScreenView* view) {
    VerticalSyncUIController::Init(element, component, view);
    element->OnValueChanged.Add(this, &VerticalSyncUITextStepperController::OnVerticalSyncChanged);
}

// Compares what the row shows, not what the model has stored. Without a screen view there is
// nothing to switch, so the call does nothing.
void VerticalSyncUITextStepperController::OnVerticalSyncChanged(const UIElementValue*) {
    if (_screenView) {
        _screenView->SetUIElementActive(MaxFpsTypeStepper, ShownValue() == engine::ToInt(eVsyncType::Disabled));
    }
}

Model& AntiAliasingUIController::OptionModel() const {
    return App::M().AntiAliasing();
}

// The place in the list of sample counts, not the count itself: 4 samples give 2.
int AntiAliasingUIController::Value() const {
    return App::M().AntiAliasing().Index();
}

void AntiAliasingUIController::Store(int value) {
    App::M().AntiAliasing().SetIndex(value);
}

Model& WindowModeUIController::OptionModel() const {
    return App::M().WindowMode();
}

int WindowModeUIController::Value() const {
    return engine::ToInt(App::M().WindowMode().Mode());
}

void WindowModeUIController::Store(int value) {
    App::M().WindowMode().SetMode(static_cast<eWindowMode>(value));
}

// Without a window-mode row to ask, the mode is that of the window as it is now.
eWindowMode ResolutionSelectionUIController::GetWindowMode() const {
    return App::M().WindowMode().Mode();
}

Model& ResolutionSelectionUIController::OptionModel() const {
    return App::M().ResolutionSelection();
}

int ResolutionSelectionUIController::Value() const {
    return App::M().ResolutionSelection().GetData();
}

// The mode goes along because each window mode remembers a resolution of its own.
void ResolutionSelectionUIController::Store(int value) {
    App::M().ResolutionSelection().SetData(value, GetWindowMode());
}

}  // namespace game
