/*
 * Drives steppers straight from the engine's update, without a controller. SettingsStepper reads
 * the stick while its button is highlighted and wraps around its steps. OptionsStepper instead
 * follows which of its buttons is highlighted, moves the scroll bar and writes that option's value
 * into the TeamSelectionManager. OptionsVariables is only registered here, with its widgets and
 * its animation callback.
 */
#include "game/ui/screens/options/template_steppers.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/button_view.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/input_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/options/team_selection_manager.h"
#include "game/ui/touch/ui_swipe_monitor.h"

namespace game {

ENGINE_TYPE(SettingsStepperStep) {
    ENGINE_FIELD(stepLabel);
    ENGINE_FIELD(data);
    ENGINE_FIELD(stringModifier);
}

ENGINE_TYPE(SettingsStepper, engine::Component) {
    ENGINE_FIELD(stepper);
    ENGINE_FIELD(steps);
    ENGINE_FIELD(defaultStep);
}

ENGINE_TYPE(StepperOption) {
    ENGINE_FIELD(option);
    ENGINE_FIELD(value);
}

ENGINE_TYPE(OptionsStepper, engine::Component) {
    ENGINE_FIELD(TeamSelectionManager);
    ENGINE_FIELD(scrollBar);
    ENGINE_FIELD(options);
    ENGINE_FIELD(AvailableOptions);
}

ENGINE_TYPE(OptionsVariables, engine::Component) {
    ENGINE_FIELD(OptionsConfirmDialog);
    ENGINE_FIELD(ConfirmTitle);
    ENGINE_FIELD(ConfirmDescription);
    ENGINE_FIELD(ConfirmYesButton);
    ENGINE_FIELD(ConfirmNoButton);
    ENGINE_FIELD(PCOptions);
    ENGINE_FIELD(_favTeamSwipeMonitor);
    ENGINE_FIELD(_fielderControllSwipeMonitor);
    ENGINE_FIELD(_flyBallIndicatorSwipeMonitor);
    ENGINE_FIELD(_difficultySwipeMonitor);
    ENGINE_FIELD(VersionText);
    ENGINE_FIELD(OptionsUIElements);
    ENGINE_FIELD(OptionsHeader);
    ENGINE_FIELD(AnimationController);
    ENGINE_FIELD(scrimObj);
    type.Method("OnAnimationCallback", &OptionsVariables::OnAnimationCallback);
}

Device SettingsStepper::Device() {
    // The device is looked up once and then kept; a lookup that ends in Invalid is tried again on
    // the next call.
    if (_device == framework::Device::Invalid) {
        const framework::Device own = NavigationDevice(&GetNode());
        _device = own != framework::Device::Invalid ? own : App::M().Device().Primary();
    }
    return _device;
}

void SettingsStepper::SetDefaultStep(int index) {
    // OnEnable also comes through here, so a stepper without steps shows nothing instead of
    // reading past its list.
    if (index >= 0 && index < std::ssize(steps)) {
        defaultStep = index;
        ShowStep(index);
    }
}

void SettingsStepper::ShowStep(int index) {
    const Steps& step = steps.at(index);
    currentStep = index;
    currentButtonSetting = step.data;
    // A label that is no key in the text table is shown as it stands, and its modifier is then
    // unused.
    stepper->SetText(engine::TextTable::Get().Exists(step.stepLabel)
                         ? engine::FormatText(engine::Localize(step.stepLabel), step.stringModifier)
                         : step.stepLabel);
}

void SettingsStepper::OnUpdate() {
    // The test for empty steps also guards the modulo below against a count of zero. While this
    // returns early the stick is not read, so stepSnap keeps its last state.
    if (steps.empty() || App::M().Popup().IsControllerDisconnectPopupOpen() ||
        GetComponent<engine::Button>()->State() != engine::ButtonLook::Hover) {
        return;
    }
    const float push = InputUtils::GetInputDirectionForUI(Device()).x;
    const bool isPushed = std::abs(push) > App::M().Input().DeadZone();
    // The exchange records whether the stick is centred now and returns whether it was before. A
    // push therefore moves one step, and holding it does nothing more until the stick has been
    // back inside the dead zone.
    if (std::exchange(stepSnap, !isPushed) && isPushed) {
        const int count = static_cast<int>(steps.size());
        // Adding count - 1 steps back without going negative: with four steps, left from 0 gives
        // (0 + 3) % 4 = 3, and right from 3 gives 0.
        ShowStep((currentStep + (push > 0.0f ? 1 : count - 1)) % count);
    }
}

void OptionsStepper::OnUpdate() {
    const int count = static_cast<int>(options.size());
    for (int index = 0; index < count; ++index) {
        if (options[index].option->State() == engine::ButtonLook::Hover) {
            // With no button highlighted the last position stays, so the choice survives when the
            // highlight moves elsewhere.
            currentPosition = index;
        }
    }
    // The bar runs from 0 to 1: the third of five options gives 2 / 4 = 0.5. The lower bound of 1
    // avoids dividing by zero when there is a single option.
    scrollBar->SetValue(static_cast<float>(currentPosition) / static_cast<float>(std::max(count - 1, 1)));
    if (currentPosition < count) {
        // This happens on each update, not just on a change; until a button has been highlighted,
        // the first option's value is written.
        Store(options[currentPosition].value);
    }
}

void OptionsStepper::Store(int value) const {
    // The member of the same name hides the class here, hence the game:: prefix. The node it
    // refers to must carry the manager component.
    game::TeamSelectionManager& manager = *TeamSelectionManager->GetComponent<game::TeamSelectionManager>();
    switch (AvailableOptions) {
        case GameMenuOptions::RosterSize:
            manager.rosterSize = value;
            break;
        case GameMenuOptions::NumInningsSelected:
            manager.numInningsSelected = value;
            break;
        case GameMenuOptions::UseMercyRule:
            manager.useMercyRule = value != 0;
            break;
        case GameMenuOptions::IsDayGame:
            manager.isDayGame = value != 0;
            break;
        case GameMenuOptions::ControlScheme:
            manager.controlScheme = value;
            break;
        case GameMenuOptions::None:
            break;
    }
}

}  // namespace game
