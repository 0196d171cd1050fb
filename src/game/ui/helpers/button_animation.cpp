#include "game/ui/helpers/button_animation.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/lighting/light.h"
#include "engine/render/meshes/renderer.h"
#include "engine/ui/input/hit_area.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/elements/button_view.h"
#include "game/ui/helpers/color_helpers.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/steppers/ui_setting_slider.h"

namespace game {
namespace {

bool IsLockedButton(const engine::Component& sibling) {
    const auto* button = sibling.GetComponent<engine::Button>();
    return button != nullptr && button->State() == engine::ButtonLook::Disabled;
}

}  // namespace

ENGINE_TYPE(AnimateOnHover, engine::Component) {
    ENGINE_FIELD(_syncSound);
    ENGINE_FIELD(_SoundDelay);
    ENGINE_FIELD(startLocked);
    type.Method("PlayHoverSound", &AnimateOnHover::PlayHoverSound);
    type.Method("OnClick", &AnimateOnHover::OnClick);
}

ENGINE_TYPE(AnimateOnTouch, engine::Component) {
    ENGINE_FIELD(_highlightSound);
    ENGINE_FIELD(_syncSound);
    ENGINE_FIELD(_hoverSoundDelay);
    ENGINE_FIELD(_statePressed);
    type.Method("OnClick", &AnimateOnTouch::OnClick);
    type.Method("PlayHoverSound", &AnimateOnTouch::PlayHoverSound);
    type.Method("PlayLockedSound", &AnimateOnTouch::PlayLockedSound);
}

ENGINE_TYPE(UIButtonLight, engine::Component) {
    ENGINE_FIELD(_light);
    ENGINE_FIELD(_mesh);
    ENGINE_FIELD(_label);
    ENGINE_FIELD(_normalLightIntensity);
    ENGINE_FIELD(_overLightIntensity);
    ENGINE_FIELD(_normalStateColor);
    ENGINE_FIELD(_selectedStateColor);
    ENGINE_FIELD(_intensitySmooth);
    type.Method("OnPress", &UIButtonLight::OnPress);
    type.Method("OnFocus", &UIButtonLight::OnFocus);
}

ENGINE_TYPE(UIButton3D, engine::Component) {
    ENGINE_FIELD(_normalState);
    ENGINE_FIELD(_hoverState);
    ENGINE_FIELD(_pressedState);
    ENGINE_FIELD(_disabledState);
    type.Method("OnPress", &UIButton3D::OnPress);
    type.Method("OnFocus", &UIButton3D::OnFocus);
}

void AnimateOnHover::OnEnable() {
    _hoverSoundFrom = std::min(_hoverSoundFrom, engine::Time::Now() + _SoundDelay);
    _clickSoundFrom = std::min(_clickSoundFrom, engine::Time::Now() + _SoundDelay);
}

bool AnimateOnHover::SoundsForItself() const {
    return GetComponent<UIButtonStepper>() != nullptr || GetComponent<UISettingSlider>() != nullptr;
}

void AnimateOnHover::OnStart() {
    GetNode().GetOrAddComponent<UIElement>()->Input().AddEventReceiver(UIInputType::SELECT, this,
                                                                       &AnimateOnHover::HandleSelectInput);
}

bool AnimateOnHover::IsSelected() const {
    const Device device = NavigationDevice(&GetNode());
    return UIKitExtensions::GetSelectedObject(device == Device::Invalid ? Device::LocalPadDevice1 : device) ==
           &GetNode();
}

void AnimateOnHover::OnUpdate() {
    const bool isSelected = IsSelected();
    if (!std::exchange(_wasSelected, isSelected) && isSelected) {
        PlayHoverSound();
    }
    if (GetComponent<engine::Animator>() != nullptr) {
        Animate(isSelected);
    }
}

void AnimateOnHover::Animate(bool isSelected) {
    const auto playUnless = [this](std::string_view state, std::string_view followUp) {
        if (!MenuUtils::IsInState(&GetNode(), followUp)) {
            MenuUtils::PlayUnlessCurrent(&GetNode(), state);
        }
    };
    if (!IsLockedButton(*this)) {
        playUnless(isSelected ? "Hover" : "Normal", isSelected ? "HoverIdle" : "Init");
    } else if (isSelected) {
        playUnless("Locked_Hover", "Locked_HoverIdle");
    } else if (!MenuUtils::IsInState(&GetNode(), "Init") && std::exchange(startLocked, false)) {
        MenuUtils::PlayUnlessCurrent(&GetNode(), "Locked_Init");
    } else {
        playUnless("Locked_Unhover", "Locked_Init");
    }
}

void AnimateOnHover::PlayHoverSound() const {
    if (engine::Time::Now() >= _hoverSoundFrom) {
        UISound::Play(UISound::SoundType::eHighlight, UISound::SoundEvent::eGeneric, _syncSound);
    }
}

bool AnimateOnHover::HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (state == UIInputState::DOWN && IsActiveAndEnabled() && IsSelected()) {
        OnClick();
    }
    return false;
}

void AnimateOnHover::OnClick() {
    if (engine::Time::Now() >= _clickSoundFrom && !SoundsForItself()) {
        _clickSoundFrom = engine::Time::Now() + _SoundDelay;
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric, true);
    }
}

void AnimateOnTouch::OnEnable() {
    _soundFrom = std::min(_soundFrom, engine::Time::Now() + _hoverSoundDelay);
}

void AnimateOnTouch::OnClick() {
    if (IsLockedButton(*this)) {
        PlayLockedSound();
        return;
    }
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->Play(_statePressed);
    }
    PlayHoverSound();
}

void AnimateOnTouch::PlayIfSafe(UISound::SoundType type) const {
    if (engine::Time::Now() >= _soundFrom) {
        UISound::Play(type, _highlightSound, _syncSound);
    }
}

void UIButtonLight::OnCreate() {
    SetColor(_selectedStateColor);
    if (_light) {
        _light->intensity = _normalLightIntensity;
    }
}

void UIButtonLight::OnUpdate() {
    if (_light) {
        const float target = _increasingIntensity ? _overLightIntensity : _normalLightIntensity;
        _light->intensity = engine::Lerp(_light->intensity, target, _intensitySmooth * engine::Time::Delta());
    }
}

void UIButtonLight::OnFocus(bool isOver) {
    _increasingIntensity = isOver;
    SetColor(isOver ? _normalStateColor : _selectedStateColor);
}

void UIButtonLight::OnPress(bool isPressed) {
    if (!isPressed) {
        _increasingIntensity = false;
        SetColor(_normalStateColor);
    }
}

void UIButtonLight::SetColor(const engine::Color& color) const {
    if (_mesh) {
        TintRenderer(_mesh->GetNode(), color, false);
    }
    if (_label) {
        _label->SetColor(color);
    }
}

void UIButton3D::SetState(engine::Node* state) {
    for (engine::Node* look : {_normalState, _hoverState, _pressedState, _disabledState}) {
        MenuUtils::SetActive(look, false);
    }
    MenuUtils::SetActive(state != nullptr ? state : _normalState.Get(), true);
}

bool UIButton3D::isEnabled() const {
    const auto* area = GetComponent<engine::HitArea>();
    return area != nullptr && area->IsEnabled();
}

void UIButton3D::SetIsEnabled(bool enabled) {
    if (auto* area = GetComponent<engine::HitArea>(); area != nullptr && area->IsEnabled() != enabled) {
        area->SetEnabled(enabled);
        SetState(enabled ? _normalState : _disabledState);
    }
}

}  // namespace game
