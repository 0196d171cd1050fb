/*
 * Turns clicks, presses and hovers on a widget into a focus change and faked input for the first
 * pad. Each activation goes through ActivateInput, which lets one through per frame; while a
 * press-type widget is held, OnUpdate calls it again on each update. A series clicks its members
 * on successive updates and then rearms itself. The arrow indicator works apart from these and
 * swaps sprites as directions are sent to its node.
 */
#include "game/ui/selection/focus_activation.h"

#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/scene/call.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/framework/views/ui_screen_view_mgr.h"
#include "game/ui/touch/mobile_input_listener.h"

namespace game {
namespace {

// How long SpriteClicked stays up after the latest activation, measured on the real clock.
constexpr float kClickTime = 0.1f;

// An input without a power of its own is written at 1: three inputs with the powers {0.5} get 0.5,
// 1 and 1.
float PowerOfFakedInput(const std::vector<float>& powers, std::size_t index) {
    return index < powers.size() ? powers[index] : 1.0f;
}

}  // namespace

ENGINE_TYPE(SetInFocusAndActivate, engine::Component) {
    ENGINE_FIELD(TargetToSetInFocus);
    ENGINE_FIELD(SkipFocus);
    ENGINE_FIELD(SkipHover);
    ENGINE_FIELD(InputsToFake);
    ENGINE_FIELD(PowerForEnumInputs);
    ENGINE_FIELD(InputsNameToFake);
    ENGINE_FIELD(PowerForNamedInputs);
    ENGINE_FIELD(IsOnPressInput);
    ENGINE_FIELD(DragInputFoward);
    ENGINE_FIELD(SpriteToUpdate);
    ENGINE_FIELD(SpriteNormal);
    ENGINE_FIELD(SpriteClicked);
    type.Method("OnClick", &SetInFocusAndActivate::OnClick);
    type.Method("OnPress", &SetInFocusAndActivate::OnPress);
    type.Method("OnHover", &SetInFocusAndActivate::OnHover);
    type.Method("OnDrag", &SetInFocusAndActivate::OnDrag);
}

ENGINE_TYPE(FocusAndActivateSeries, engine::Component) {
    ENGINE_FIELD(SeriesOfComponents);
    type.Method("OnClick", &FocusAndActivateSeries::OnClick);
}

ENGINE_TYPE(UIDirectionalInputIndicator, engine::Component) {
    ENGINE_FIELD(_playSoundOnActivation);
    ENGINE_FIELD(_prevIndicator);
    ENGINE_FIELD(_prevNormalState);
    ENGINE_FIELD(_prevSelectState);
    ENGINE_FIELD(_nextIndicator);
    ENGINE_FIELD(_nextNormalState);
    ENGINE_FIELD(_nextSelectState);
    type.Method("OnDirectionalInput", &UIDirectionalInputIndicator::OnDirectionalInput);
}

// A node without a button counts as enabled, so the component also works on plain widgets.
bool SetInFocusAndActivate::IsButtonDisabled() const {
    const engine::Button* button = GetComponent<engine::Button>();
    return button != nullptr && !button->IsInteractable();
}

void SetInFocusAndActivate::FocusTarget() {
    UIFocusController* controller = SkipFocus ? nullptr : UIScreenViewMgr::Instance().FocusController();
    if (controller != nullptr) {
        engine::Node* target = TargetToSetInFocus;
        controller->SetFocus(target != nullptr ? target : &GetNode(), Device::LocalPadDevice1, true);
    }
}

// The disabled check comes first, so a refused attempt leaves _activatedFrame alone. The exchange
// stores the current frame and compares the previous one: after a call in frame 6, the first call
// in frame 7 passes and a second one returns. OnPress and OnUpdate can therefore both call this in
// one frame.
void SetInFocusAndActivate::ActivateInput() {
    // A second write in one frame would take the press away.
    if (IsButtonDisabled() || std::exchange(_activatedFrame, engine::Time::Frame()) == engine::Time::Frame()) {
        return;
    }
    // Both names are required, since without a normal name the clicked sprite could not be put
    // back. Activations repeated by a held press renew _clickedAt, which keeps the clicked sprite
    // up until the last one has run out.
    if (SpriteToUpdate && !SpriteNormal.empty() && !SpriteClicked.empty()) {
        SpriteToUpdate->SetSpriteName(SpriteClicked);
        // Real time, so that the feedback also ends while the game is stopped.
        _clickedAt = engine::Time::Real();
    }
    // The focus moves before any input is written, so that whoever reads the input finds the
    // target focused.
    FocusTarget();
    for (std::size_t i = 0; i < InputsToFake.size(); ++i) {
        WriteTouchInput(UIFocusController::InputOf(InputsToFake[i]), PowerOfFakedInput(PowerForEnumInputs, i));
    }
    for (std::size_t i = 0; i < InputsNameToFake.size(); ++i) {
        WriteTouchInput(InputsNameToFake[i], PowerOfFakedInput(PowerForNamedInputs, i));
    }
}

void SetInFocusAndActivate::OnClick() {
    if (!IsOnPressInput) {
        ActivateInput();
    }
}

// The press is remembered even if the button is disabled. ActivateInput checks that anew on each
// update, so a button enabled under a resting finger starts to act.
void SetInFocusAndActivate::OnPress() {
    if (IsOnPressInput) {
        pressed = true;
        ActivateInput();
    }
}

// Navigating with the pad hides the cursor, so a pointer left lying over a widget does not pull
// the focus back.
void SetInFocusAndActivate::OnHover(bool isOver) {
    if (isOver && !SkipHover && !IsButtonDisabled() && engine::Global<engine::Devices>().IsCursorVisible()) {
        FocusTarget();
    }
}

void SetInFocusAndActivate::OnDrag(engine::Vec2 delta) {
    if (DragInputFoward) {
        // Held in a local because the call takes its address, which must stay valid until
        // CallByName returns.
        const std::any argument = delta;
        engine::CallByName(*DragInputFoward, "OnDrag", {&argument, 1});
    }
}

void SetInFocusAndActivate::OnUpdate() {
    // This can only end a press, not begin one: a finger that slides off and back on has to press
    // again.
    pressed = pressed && IsFingerOn(GetNode());
    if (pressed) {
        ActivateInput();
    }
    if (_clickedAt && engine::Time::Real() - *_clickedAt > kClickTime) {
        SpriteToUpdate->SetSpriteName(SpriteNormal);
        _clickedAt.reset();
    }
}

// A click while the series is running keeps its position instead of starting over.
void FocusAndActivateSeries::OnClick() {
    _next = _next.value_or(0);
}

// With three members, the updates after a click reach members 0, 1 and 2 in turn, and the third
// also clears _next. An empty series is cleared on the first update.
void FocusAndActivateSeries::OnUpdate() {
    if (_next && *_next < SeriesOfComponents.size()) {
        // A member whose node has gone since the series was set up is passed over, in its own frame.
        if (SetInFocusAndActivate* next = SeriesOfComponents[(*_next)++]) {
            next->OnClick();
        }
    }
    if (_next && *_next >= SeriesOfComponents.size()) {
        _next.reset();
    }
}

// A direction across the indicator's axis changes nothing: when horizontal, Up leaves both arrows
// as they are.
void UIDirectionalInputIndicator::OnDirectionalInput(InputUtils::eInputQuadrant direction) {
    using enum InputUtils::eInputQuadrant;
    if (direction == None) {
        SwitchBothOff();
    } else if (direction == (IsHorizontal ? Left : Up)) {
        SetIndicatorState(eDirection::Prev, eIndicatorState::Active);
    } else if (direction == (IsHorizontal ? Right : Down)) {
        SetIndicatorState(eDirection::Next, eIndicatorState::Active);
    }
}

// An empty name leaves the arrow's sprite untouched. The sound depends on neither arrow nor name,
// and is asked for on each Active call.
void UIDirectionalInputIndicator::SetIndicatorState(eDirection dirEvent, eIndicatorState state) {
    const bool isNext = dirEvent == eDirection::Next;
    const bool isActive = state == eIndicatorState::Active;
    engine::Sprite* arrow = isNext ? _nextIndicator : _prevIndicator;
    const std::string& normalName = isNext ? _nextNormalState : _prevNormalState;
    const std::string& selectName = isNext ? _nextSelectState : _prevSelectState;
    const std::string& name = isActive ? selectName : normalName;
    if (arrow != nullptr && !name.empty()) {
        arrow->SetSpriteName(name);
    }
    if (isActive && _playSoundOnActivation) {
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric, true);
    }
}

void UIDirectionalInputIndicator::SwitchBothOff() {
    SetIndicatorState(eDirection::Prev, eIndicatorState::Inactive);
    SetIndicatorState(eDirection::Next, eIndicatorState::Inactive);
}

// OnCreate runs this too, so a vertical indicator must clear IsHorizontal after creation; an
// earlier value is overwritten.
void UIDirectionalInputIndicator::Reset() {
    IsHorizontal = true;
    SwitchBothOff();
}

}  // namespace game
