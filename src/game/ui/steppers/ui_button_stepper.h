#pragma once

#include <functional>

#include "game/audio/ui_sound.h"
#include "game/ui/framework/elements/common_button_data.h"
#include "game/ui/steppers/stepper_ui_view.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// One step of a stepper: a node with a label, and the text or the text key that it shows.
struct StepperStep {
    ENGINE_DESCRIBED(StepperStep);

    engine::Label* Label() const;

    engine::Ref<engine::Node> stepObject;
    std::string data = "0";
};

/// The common value stepper: a controller gives it `Data`, calls `Init`, and listens to `OnValueChanged`.
class UIButtonStepper : public StepperUIView {
public:
    using Steps = StepperStep;
    enum class StepperIndicatorState { eInactive, eActive };

    using UIElement::Init;
    void Init(UIScreenView* view) override;
    /// Keeps the steps that the template gives.
    void InitWithoutModel(UIScreenView* view);
    /// Rebuilds the steps from `Data` and shows the first; the caller then sets the value.
    void UpdateStepper();

    const std::vector<CommonButtonData>& Data() const { return _data; }
    void SetData(std::vector<CommonButtonData> data) { _data = std::move(data); }
    bool IsLooping() const { return _isLooping; }
    void SetIsLooping(bool isLooping) { _isLooping = isLooping; }
    bool IsHorizontal() const { return _isHorizontal; }
    void SetIsHorizontal(bool isHorizontal) { _isHorizontal = isHorizontal; }
    engine::Label* DescriptionField() const { return _descriptionField; }
    void SetDescription(std::string text);

    void SetToStep(int step, bool force = false);
    /// With `callAction`, `OnValueChanged` gets an `IntValue` of the index.
    virtual void SetValue(int index, bool callAction = true);
    /// The index, or else the `Uid` of its entry.
    virtual int GetValue(bool getCurrentIndex = false) const;
    virtual void ChangeValue(StepperEvent dirEvent);
    virtual void SetIndicatorState(StepperEvent dirEvent, StepperIndicatorState state) {}
    void HandleStepperEvent(StepperEvent evt) override;

    void ApplyTeamColor(const engine::Color& color);
    void ShowTriggers(bool show);
    void DeactivateAllBreadcrumbsExceptHome();
    void OnLocalize();

    void OnStart() override;

    std::vector<Steps> steps;
    engine::Ref<engine::Node> breadcrumbTemplate;
    engine::Ref<engine::Node> breadcrumbContainer;
    /// The opacity of the crumbs of the steps not chosen, from 0 to 1.
    float breadcrumbDeselectedAlpha = 0.7f;
    engine::Ref<engine::Sprite> PrevIndicator;
    engine::Ref<engine::Sprite> NextIndicator;
    UISound::SoundEvent PrevSound = UISound::SoundEvent::eDecrease;
    UISound::SoundEvent NextSound = UISound::SoundEvent::eIncrease;
    engine::Ref<engine::Node> LeftTriggerIcon;
    engine::Ref<engine::Node> RightTriggerIcon;
    /// The stepper shows its step again once it is set up.
    bool updateAfterInit = false;
    /// Every index that is set goes through it.
    std::function<int(int)> OnSetValue;
    /// Replaces the rule for the alpha of a dot at a step.
    std::function<float(int step, int breadcrumb)> getBreadcrumbAlpha;

private:
    ENGINE_DESCRIBED(UIButtonStepper);

    void BuildSteps();
    bool HasEntry(int index) const { return index >= 0 && index < std::ssize(_data); }
    void HandleSelectionChanged(engine::Node* selection);

    std::vector<CommonButtonData> _data;
    engine::Ref<engine::Label> _descriptionField;
    /// A step past either end goes round to the other end.
    bool _isLooping = true;
    /// Left and right step it, rather than up and down.
    bool _isHorizontal = true;
    bool _initialized = false;
    int _lastStep = -1;
    int _currentIndex = 0;
    StepperDots _breadcrumbs;
    /// In the container's units.
    float _breadcrumbXOffset = StepperDots::kSpacing;
};

}  // namespace game
