#pragma once

#include <string>
#include <vector>

#include "game/ui/framework/elements/ui_element.h"

namespace engine {
class Animator;
class Button;
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

class UISwipeMonitor;

struct SettingsStepperStep {
    ENGINE_DESCRIBED(SettingsStepperStep);

    /// A text key, or else the text itself.
    std::string stepLabel;
    std::string data = "0";
    /// Fills the "{0}" of the key's text.
    std::string stringModifier;
};

/// A stepper that needs no controller: while its button is highlighted, each push of the stick moves it one step.
class SettingsStepper : public engine::Component {
public:
    using Steps = SettingsStepperStep;

    std::string currentButtonSetting;

    /// Unless it was set, that of the node's navigation, else the primary one.
    framework::Device Device();
    void SetDevice(framework::Device device) { _device = device; }
    /// Ignores an index that has no step.
    void SetDefaultStep(int index);

    void OnEnable() override { SetDefaultStep(defaultStep); }
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(SettingsStepper);

    void ShowStep(int index);

    framework::Device _device = framework::Device::Invalid;
    engine::Ref<engine::Label> stepper;
    std::vector<Steps> steps;
    /// The stick has come back to the middle since the last step.
    bool stepSnap = true;
    int currentStep = 0;
    /// The step shown when the stepper is enabled.
    int defaultStep = 0;
};

struct StepperOption {
    ENGINE_DESCRIBED(StepperOption);

    engine::Ref<engine::Button> option;
    /// The number that the setting takes when this option is chosen.
    int value = 0;
};

/// Writes the value of whichever of its buttons is highlighted into the team selection's manager.
class OptionsStepper : public engine::Component {
public:
    ENGINE_NESTED_ENUM(GameMenuOptions, None, RosterSize, NumInningsSelected, UseMercyRule, IsDayGame, ControlScheme);

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(OptionsStepper);

    void Store(int value) const;

    engine::Ref<engine::Node> TeamSelectionManager;
    engine::Ref<engine::ProgressBar> scrollBar;
    std::vector<StepperOption> options;
    GameMenuOptions AvailableOptions = GameMenuOptions::None;
    int currentPosition = 0;
};

/// The widgets of an options screen.
class OptionsVariables : public engine::Component {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro);

    engine::Event<eAnimationList> OnAnimationFinished;
    engine::Ref<engine::Node> OptionsConfirmDialog;
    engine::Ref<engine::Label> ConfirmTitle;
    engine::Ref<engine::Label> ConfirmDescription;
    engine::Ref<engine::Node> ConfirmYesButton;
    engine::Ref<engine::Node> ConfirmNoButton;
    engine::Ref<engine::Node> PCOptions;
    engine::Ref<engine::Label> VersionText;
    std::vector<engine::Ref<UIElement>> OptionsUIElements;
    engine::Ref<engine::Node> OptionsHeader;
    engine::Ref<engine::Animator> AnimationController;
    engine::Ref<engine::Node> scrimObj;

    /// Null when no element of that name has a T.
    template <class T>
    T* GetUIElement(std::string_view name) const {
        for (const UIElement* element : OptionsUIElements) {
            if (T* found = element->GetNode().Name() == name ? element->GetComponent<T>() : nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    void OnAnimationCallback(int id) const { OnAnimationFinished.Raise(static_cast<eAnimationList>(id)); }

    /// The swipes over the rows of the favourite club, the fielding control, the fly-ball indicator and the difficulty.
    UISwipeMonitor* FavTeamSwipeMonitor() const { return _favTeamSwipeMonitor; }
    UISwipeMonitor* FielderControllSwipeMonitor() const { return _fielderControllSwipeMonitor; }
    UISwipeMonitor* FlyBallIndicatorSwipeMonitor() const { return _flyBallIndicatorSwipeMonitor; }
    UISwipeMonitor* DifficultySwipeMonitor() const { return _difficultySwipeMonitor; }

private:
    ENGINE_DESCRIBED(OptionsVariables);

    engine::Ref<UISwipeMonitor> _favTeamSwipeMonitor;
    engine::Ref<UISwipeMonitor> _fielderControllSwipeMonitor;
    engine::Ref<UISwipeMonitor> _flyBallIndicatorSwipeMonitor;
    engine::Ref<UISwipeMonitor> _difficultySwipeMonitor;
};

}  // namespace game
