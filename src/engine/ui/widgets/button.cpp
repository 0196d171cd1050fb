#include "engine/ui/widgets/button.h"

#include <utility>

#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/input/ui_input.h"

namespace engine {
namespace {

constexpr float kFocusFadeSeconds = 0.1f;

}  // namespace

ENGINE_TYPE(Button, Component) {
    type.Field("onClick", &Button::_onClick);
    type.Field("state", &Button::_state);
    type.Field("fadesWhenDisabled", &Button::_fadesWhenDisabled);
    type.Method("OnClick", &Button::OnClick);
    type.Method("OnPress", &Button::OnPress);
}

void Button::SetState(ButtonLook state, bool instant) {
    // Normal is the look of a button that the cursor is not on. One under the cursor that is put back to it, as a list
    // filled anew puts its rows, or that is switched on again, goes on showing the cursor: the cursor has not moved,
    // and nothing else would bring its look back.
    _state = state == ButtonLook::Normal && _wasPointedAt ? ButtonLook::Hover : state;
    ShowFocus(_state == ButtonLook::Disabled ? _wasPointedAt : _state != ButtonLook::Normal, instant);
}

void Button::ShowFocus(bool hasFocus, bool instant) {
    if (std::exchange(_showsFocus, hasFocus) != hasFocus) {
        _focusChangedAt = Time::Real() - (instant ? kFocusFadeSeconds : 0.0f);
    }
}

float Button::FocusAmount() const {
    if (!IsEnabled()) {
        // A button switched off follows nothing, but the keys' cursor that rests on it must not vanish.
        return GetComponent<KeyNavigation>() != nullptr && IsPointedAt() ? 1.0f : 0.0f;
    }
    const float progress = Clamp01((Time::Real() - _focusChangedAt) / kFocusFadeSeconds);
    return _showsFocus ? progress : 1.0f - progress;
}

bool Button::IsInteractable() const {
    const HitArea* area = GetComponent<HitArea>();
    return IsEnabled() && (area == nullptr || area->IsEnabled());
}

void Button::SetInteractable(bool interactable) {
    if (HitArea* area = GetComponent<HitArea>()) {
        area->SetEnabled(interactable);
    }
    // A screen may say so in every frame: a button that already is what it is told to be keeps its look, the cursor's
    // or a press, which would otherwise go until the cursor next moved.
    if (interactable == (_state != ButtonLook::Disabled)) {
        return;
    }
    SetState(interactable ? ButtonLook::Normal : ButtonLook::Disabled);
}

void Button::OnClick() {
    if (!IsInteractable() || std::exchange(_lastClickFrame, Time::Frame()) == Time::Frame()) {
        return;
    }
    const Ref<Button> self = this;
    for (const Call& call : std::vector(_onClick)) {
        call.Invoke();
    }
    if (self) {
        OnClicked.Raise();
    }
}

void Button::OnPress(bool isPressed) {
    if (_state != ButtonLook::Disabled) {
        const ButtonLook released = IsPointedAt() ? ButtonLook::Hover : ButtonLook::Normal;
        SetState(isPressed ? ButtonLook::Pressed : released);
    }
}

bool Button::IsPointedAt() const {
    const UiInput& input = UiInput::Get();
    if (const KeyNavigation* navigation = GetComponent<KeyNavigation>()) {
        return input.Selected(navigation->Controller()) == &GetNode();
    }
    return input.UnderMouse() == &GetNode();
}

void Button::OnEnable() {
    // A copy of a button under the cursor comes with its look but without the cursor, and so without the focus that
    // the look stands for: it starts normal, and takes the focus when the cursor comes to it.
    const bool wasPointedAt = std::exchange(_wasPointedAt, false);
    const bool hasLookWithoutFocus = _state != ButtonLook::Normal && !_showsFocus;
    if (_state != ButtonLook::Disabled && (wasPointedAt || hasLookWithoutFocus)) {
        SetState(ButtonLook::Normal, true);
    }
}

void Button::OnUpdate() {
    // The selection can be written without any notice, so it is watched.
    const bool isPointedAt = IsPointedAt();
    if (std::exchange(_wasPointedAt, isPointedAt) == isPointedAt) {
        return;
    }
    if (_state == ButtonLook::Disabled) {
        ShowFocus(isPointedAt, false);
    } else if (!isPointedAt || _state == ButtonLook::Normal) {
        SetState(isPointedAt ? ButtonLook::Hover : ButtonLook::Normal);
    }
}

}  // namespace engine
