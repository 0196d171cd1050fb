/*
 * Keeps one number between _minValue and _maxValue and shows it as a slider position and a
 * percentage. A direction goes through HandleDirectionalInput to ChangeValue and is then repeated
 * by a routine, while a move of the slider itself arrives in OnExternalValueChanged. Both store
 * the result with SetValue and report it with ExecuteValueChanged. _changeValueSoundRequested
 * records that this row has asked for the volume sound and still has to stop it.
 */
#include "game/ui/steppers/ui_setting_slider.h"

#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {
namespace {

constexpr UISound::SoundType kVolumeSoundType = UISound::SoundType::eSelect;
constexpr UISound::SoundEvent kVolumeSound = UISound::SoundEvent::eVolume;

}  // namespace

ENGINE_TYPE(UISettingSlider, UIElement) {
    ENGINE_FIELD(_descriptionField);
    ENGINE_FIELD(_valueField);
    ENGINE_FIELD(_slider);
    ENGINE_FIELD(_prevIndicator);
    ENGINE_FIELD(_nextIndicator);
    ENGINE_FIELD(_minValue);
    ENGINE_FIELD(_maxValue);
    ENGINE_FIELD(_incValue);
    ENGINE_FIELD(_isHorizontal);
    ENGINE_FIELD(_repeatKeySpeed);
    type.Method("OnExternalValueChanged", &UISettingSlider::OnExternalValueChanged);
    type.Method("OnHover", &UISettingSlider::OnHover);
    type.Method("OnFocus", &UISettingSlider::OnFocus);
}

// OnCreate runs this, and SetValue uses _valueField and _slider without a check, so both must be
// set by then; the description is optional.
void UISettingSlider::Reset() {
    SetDescription({});
    SetValue(_minValue);
    SetIndicatorState(UIInputState::NONE, false);
}

void UISettingSlider::OnStart() {
    using enum UIInputType;
    Init();
    for (const UIInputType axis :
         {_isHorizontal ? ANALOG_HORIZONTAL : ANALOG_VERTICAL, _isHorizontal ? DPAD_HORIZONTAL : DPAD_VERTICAL}) {
        Input().AddEventReceiver(axis, this, &UISettingSlider::HandleDirectionalInput);
    }
    _slider->OnDragFinished.Add(this, &UISettingSlider::FinishChange);
}

void UISettingSlider::OnDestroy() {
    UISound::Stop(kVolumeSoundType, kVolumeSound);
    UIElement::OnDestroy();
}

void UISettingSlider::SetDescription(std::string text) {
    if (_descriptionField) {
        _descriptionField->SetText(std::move(text));
    }
}

// The percentage is the place in the range, not the value: in a range of 0 to 10, 2.5 normalises
// to 0.25 and reads 25%. The two ends must differ, since GetNormalizedValue divides by their
// distance.
void UISettingSlider::SetValue(float value) {
    _value = engine::Clamp(value, _minValue, _maxValue);
    framework::Log::Warning(_value == value, "UISettingSlider: original value is Out of Range.");
    _valueField->SetText(fmt::format("{}%", engine::RoundToInt(GetPercentageValue(_value))));
    // The slider's change is bound to OnExternalValueChanged; without the flag, this write could
    // come back as a user's change and be reported.
    _isWritingSlider = true;
    _slider->SetValue(GetNormalizedValue(_value));
    _isWritingSlider = false;
}

bool UISettingSlider::HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (UIKitExtensions::GetSelectedObject(device) != &GetNode()) {
        return false;
    }
    // Runs for NONE too, which leaves the value alone but still reports it and stops the sound.
    ChangeValue(state);
    // For an unchanged state the routine is already running, or nothing is held, so none is
    // started.
    if (std::exchange(_repeatState, state) == state) {
        return true;
    }
    _repeatDirectionalInput.Stop();
    if (state == UIInputState::NONE) {
        SetIndicatorState(state, false);
        FinishChange();
    } else {
        SetIndicatorState(state, true);
        _repeatDirectionalInput = StartRoutine(RepeatDirectionalInput(device));
    }
    return true;
}

engine::Routine UISettingSlider::RepeatDirectionalInput(Device device) {
    // Real time, as the volumes are also set from the pause menu, where the game's clock stands still.
    co_await engine::RealSeconds(_repeatKeySpeed);
    while (UIKitExtensions::GetSelectedObject(device) == &GetNode()) {
        SetIndicatorState(_repeatState, true);
        ChangeValue(_repeatState);
        co_await engine::RealSeconds(_repeatKeySpeed);
    }
    // The selection moved away while the direction was held. Clearing the state lets the same
    // direction count as new once the row is selected again.
    _repeatState = UIInputState::NONE;
}

void UISettingSlider::ChangeValue(UIInputState state) {
    const float old = _value;
    if (state != UIInputState::NONE) {
        const bool lowers = state == UIInputState::UP || state == UIInputState::LEFT;
        // Clamped here as well, so that stepping past an end does not trip the range warning in
        // SetValue: 1.0 plus 0.01 becomes 1.0, which equals old and stops the sound below.
        SetValue(engine::Clamp(old + (lowers ? -_incValue : _incValue), _minValue, _maxValue));
    }
    ExecuteValueChanged(FloatValue(_value));
    if (_value == old) {
        StopVolumeSound();
    } else if (!UISound::IsPlaying(kVolumeSoundType, kVolumeSound)) {
        _changeValueSoundRequested = true;
        UISound::Play(kVolumeSoundType, kVolumeSound);
    }
}

void UISettingSlider::SetIndicatorState(UIInputState state, bool /*isActive*/) {
    using enum UIInputState;
    const bool isPrev = state == UP || state == LEFT;
    const bool isNext = state == DOWN || state == RIGHT;
    // NONE needs both arrows to exist, whereas a direction needs just its own.
    if (state == NONE && (!_prevIndicator || !_nextIndicator)) {
        return;
    }
    if (_prevIndicator && (isPrev || state == NONE)) {
        _prevIndicator->SetAlpha(1.0f);
    }
    if (_nextIndicator && (isNext || state == NONE)) {
        _nextIndicator->SetAlpha(1.0f);
    }
}

void UISettingSlider::OnExternalValueChanged() {
    // This class's own writes return before _isInitializing is used up, so that flag swallows the
    // first change that comes from elsewhere.
    if (_isWritingSlider || std::exchange(_isInitializing, false)) {
        return;
    }
    // However many changes a drag reports, the sound is asked for once, until StopVolumeSound
    // clears the flag.
    if (!std::exchange(_changeValueSoundRequested, true)) {
        UISound::Play(kVolumeSoundType, kVolumeSound);
    }
    SetValue(engine::Lerp(_minValue, _maxValue, _slider->Value()));
    ExecuteValueChanged(FloatValue(_value));
}

void UISettingSlider::FinishChange() {
    StopVolumeSound();
    OnValueChangeFinish.Raise();
}

void UISettingSlider::OnHover(bool focused) {
    if (!focused) {
        StopVolumeSound();
        SetIndicatorState(UIInputState::NONE, false);
    }
}

void UISettingSlider::StopVolumeSound() {
    // Clearing the flag in the same step makes a second call do nothing, and a sound that this row
    // did not ask for is left playing.
    if (std::exchange(_changeValueSoundRequested, false)) {
        UISound::Stop(kVolumeSoundType, kVolumeSound);
    }
}

}  // namespace game
