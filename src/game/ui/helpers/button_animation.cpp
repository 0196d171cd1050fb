#include "game/ui/helpers/button_animation.h"

#include <algorithm>
#include <string_view>
#include <utility>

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
    const bool isNewlySelected = !std::exchange(_wasSelected, isSelected) && isSelected;
    const engine::Animator* animator = GetComponent<engine::Animator>();
    if (animator == nullptr) {
        if (isNewlySelected) {
            PlayHoverSound();
        }
        return;
    }
    const bool isLocked = IsLockedButton(*this);
    if (!isSelected) {
        AnimateUnselected(isLocked);
        return;
    }
    const std::string_view hover = isLocked ? "Locked_Hover" : "Hover";
    if (!animator->HasState(0, hover)) {
        // A locked button that has no locked highlight stays as it is, and silent.
        if (!isLocked && isNewlySelected) {
            PlayHoverSound();
        }
        return;
    }
    // The highlight sounds as its animation starts, so a button that stays highlighted is heard once.
    if (!MenuUtils::IsInState(&GetNode(), isLocked ? "Locked_HoverIdle" : "HoverIdle") &&
        MenuUtils::PlayUnlessCurrent(&GetNode(), hover)) {
        PlayHoverSound();
    }
}

void AnimateOnHover::AnimateUnselected(bool isLocked) {
    const engine::Node* node = &GetNode();
    if (!isLocked) {
        if (!MenuUtils::IsInState(node, "Init")) {
            MenuUtils::PlayUnlessCurrent(node, "Normal");
        }
    } else if (!MenuUtils::IsInState(node, "Init") && std::exchange(startLocked, false)) {
        MenuUtils::PlayUnlessCurrent(node, "Locked_Init");
    } else if (!MenuUtils::IsInState(node, "Locked_Init")) {
        MenuUtils::PlayUnlessCurrent(node, "Locked_Unhover");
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
    if (IsLockedButton(*this) || !GetNode().IsActiveInHierarchy()) {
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
