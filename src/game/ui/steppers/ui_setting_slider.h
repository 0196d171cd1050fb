#pragma once

#include "game/ui/framework/elements/ui_element.h"

namespace engine {
class Slider;
class Sprite;
}  // namespace engine

namespace game {

/// A settings row with a slider, stepped by directions and shown as a percentage. `OnValueChanged` gets a `FloatValue`.
class UISettingSlider : public UIElement {
public:
    /// Raised when a held direction or the pointer lets go.
    engine::Event<> OnValueChangeFinish;

    engine::Slider* Slider() const { return _slider; }
    void SetDescription(std::string text);
    float Value() const { return _value; }
    /// Raises nothing.
    void SetValue(float value);
    float GetNormalizedValue(float v) const { return (v - _minValue) / (_maxValue - _minValue); }
    float GetPercentageValue(float v) const { return GetNormalizedValue(v) * 100.0f; }
    void Reset();

    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    /// What the slider's change is bound to.
    void OnExternalValueChanged();
    void OnHover(bool focused);
    void OnFocus(bool focused) { OnHover(focused); }

    void OnCreate() override { Reset(); }
    void OnStart() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(UISettingSlider);

    void ChangeValue(UIInputState state);
    /// Shows the arrow of the direction, or both for none, at full strength. Whether it is held does not change it.
    void SetIndicatorState(UIInputState state, bool isActive);
    void FinishChange();
    void StopVolumeSound();
    engine::Routine RepeatDirectionalInput(Device device);

    engine::Ref<engine::Label> _descriptionField;
    engine::Ref<engine::Label> _valueField;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Sprite> _prevIndicator;
    engine::Ref<engine::Sprite> _nextIndicator;
    /// The setting's value with the slider at its start.
    float _minValue = 0.0f;
    /// The setting's value with the slider at its end.
    float _maxValue = 1.0f;
    /// How much one press changes the value.
    float _incValue = 0.01f;
    /// Left and right move the slider, rather than up and down.
    bool _isHorizontal = true;
    /// While a direction is held, the wait between two steps.
    float _repeatKeySpeed = 0.1f;
    bool _isInitializing = true;
    bool _isWritingSlider = false;
    bool _changeValueSoundRequested = false;
    float _value = 0.0f;
    UIInputState _repeatState = UIInputState::NONE;
    engine::RoutineHandle _repeatDirectionalInput;
};

}  // namespace game
