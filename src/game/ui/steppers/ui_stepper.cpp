/*
 * Steps an index through a list of entries and dresses two arrows to match. Directions and arrow
 * taps both arrive at ChangeValue, which picks an index, plays the arrow's sound, stores the index
 * through the virtual SetValue and only then raises ExecuteValueChanged, so listeners already read
 * the new entry. UITextStepper also shows the entry's label and recolours the row with the focus.
 * Reset empties the list and sets the index to -1, so data and then a value are supplied after
 * creation.
 */
#include "game/ui/steppers/ui_stepper.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"

namespace game {
namespace {

constexpr engine::Color kDarkUnfocusedTintColor{0.265625f, 0.296875f, 0.34765625f, 1.0f};
constexpr engine::Color kUnfocusedTintColor{0.54296875f, 0.54296875f, 0.54296875f, 1.0f};
constexpr engine::Color kLabelBlue{0.0703125f, 0.13671875f, 0.26953125f, 1.0f};
constexpr engine::Color kStepperWhite{0.99609375f, 0.99609375f, 0.99609375f, 1.0f};
constexpr engine::Color kUnfocusedDescTintColor{0.41015625f, 0.41015625f, 0.41015625f, 1.0f};

void ShowStateSprite(engine::Sprite* sprite, const std::string& name) {
    if (sprite != nullptr && !name.empty()) {
        sprite->SetSpriteName(name);
    }
}

void TintIfPresent(engine::Widget* widget, const engine::Color& color) {
    if (widget != nullptr) {
        widget->SetColor(color);
    }
}

}  // namespace

using StepperArrow = UIStepper::Arrow;

ENGINE_TYPE(StepperArrow) {
    ENGINE_FIELD(Indicator);
    ENGINE_FIELD(IndicatorIcon);
    ENGINE_FIELD(NormalState);
    ENGINE_FIELD(SelectState);
    ENGINE_FIELD(DeselectState);
    ENGINE_FIELD(IconNormalState);
    ENGINE_FIELD(IconSelectState);
    ENGINE_FIELD(Sound);
}

ENGINE_TYPE(UIStepper, UIElement) {
    ENGINE_FIELD(_descriptionField);
    ENGINE_FIELD(Prev);
    ENGINE_FIELD(Next);
    ENGINE_FIELD(IndicatorBacking);
    ENGINE_FIELD(DescriptionBacking);
    ENGINE_FIELD(FocusedRowIcon);
    type.Method("OnNextTap", &UIStepper::OnNextTap);
    type.Method("OnPrevTap", &UIStepper::OnPrevTap);
    type.Method("OnDirectionalInput", &UIStepper::OnDirectionalInput);
}

ENGINE_TYPE(UITextStepper, UIStepper) {
    ENGINE_FIELD(_useFocusColors);
    ENGINE_FIELD(_dataField);
    type.Method("OnItemFocused", &UITextStepper::OnItemFocused);
    type.Method("OnItemUnFocused", &UITextStepper::OnItemUnFocused);
}

// Also undoes SetIsLooping and SetIsHorizontal, so both have to be called after creation.
void UIStepper::Reset() {
    _isHorizontal = true;
    _isLooping = false;
    _currentIndex = -1;
    _data.clear();
    SetDescription({});
    SetIndicatorState(StepperEvent::ePrev, StepperIndicatorState::eInactive);
    SetIndicatorState(StepperEvent::eNext, StepperIndicatorState::eInactive);
}

void UIStepper::SetDescription(std::string text) {
    if (_descriptionField) {
        _descriptionField->SetText(std::move(text));
    }
}

int UIStepper::GetValue(bool getCurrentIndex) const {
    // While no entry is chosen the index is -1, which the cast turns into a huge number, so at()
    // throws std::out_of_range. Asking for the index works in that state too.
    return getCurrentIndex ? _currentIndex : _data.at(static_cast<std::size_t>(_currentIndex)).Uid;
}

int UIStepper::GetDataIndex(int dataUid) const {
    // The first match wins if two entries share a Uid.
    const auto found = std::ranges::find(_data, dataUid, &CommonButtonData::Uid);
    return found == _data.end() ? -1 : static_cast<int>(found - _data.begin());
}

void UIStepper::OnDirectionalInput(InputUtils::eInputQuadrant direction) {
    using enum InputUtils::eInputQuadrant;
    // While that popup is open even None is dropped, so the arrows keep their pictures until a
    // later input.
    if (ModelMgr::Instance().Popup().IsControllerDisconnectPopupOpen()) {
        return;
    }
    // Directions across the axis match no branch: a horizontal stepper ignores Up and Down.
    if (direction == (_isHorizontal ? Left : Up)) {
        ChangeValue(StepperEvent::ePrev);
    } else if (direction == (_isHorizontal ? Right : Down)) {
        ChangeValue(StepperEvent::eNext);
    } else if (direction == None) {
        SetIndicatorState(StepperEvent::ePrev, StepperIndicatorState::eInactive);
        SetIndicatorState(StepperEvent::eNext, StepperIndicatorState::eInactive);
    }
}

void UIStepper::ChangeValue(StepperEvent dirEvent) {
    if (_data.empty()) {
        return;
    }
    const bool isNext = dirEvent == StepperEvent::eNext;
    const int count = static_cast<int>(_data.size());
    const int old = GetValue(true);
    // Before the first choice old is -1. Next then gives 0, and the max makes previous count from
    // 0, giving -1 rather than -2.
    const int wanted = isNext ? old + 1 : std::max(old, 0) - 1;
    // Adding count keeps the remainder from going negative. With 5 entries, previous from 0 gives
    // (-1 + 5) % 5 = 4 and next from 4 gives (5 + 5) % 5 = 0; without looping those two stay at 0
    // and 4.
    const int index = _isLooping ? (wanted + count) % count : engine::Clamp(wanted, 0, count - 1);
    UISound::Play(UISound::SoundType::eSelect, (isNext ? Next : Prev).Sound);
    SetValue(index);
    ExecuteValueChanged(nullptr);
    // At an end without looping, the sound and ExecuteValueChanged have still happened with the
    // same index; only the arrow's picture is left as it was.
    if (index != old || _isLooping) {
        SetIndicatorState(dirEvent, StepperIndicatorState::eInactive);
    }
}

void UIStepper::SetIndicatorState(StepperEvent dirEvent, StepperIndicatorState state) {
    const Arrow& arrow = dirEvent == StepperEvent::eNext ? Next : Prev;
    const bool isActive = state == StepperIndicatorState::eActive;
    const std::string& name = isActive ? arrow.SelectState : arrow.NormalState;
    // The icon follows its arrow: without an arrow, or a name for it, both stay as they are.
    if (!arrow.Indicator || name.empty()) {
        return;
    }
    arrow.Indicator->SetSpriteName(name);
    ShowStateSprite(arrow.IndicatorIcon, isActive ? arrow.IconSelectState : arrow.IconNormalState);
}

// Changes the arrows but not their icons.
void UIStepper::SetActive(bool active) {
    for (const Arrow* arrow : {&Prev, &Next}) {
        ShowStateSprite(arrow->Indicator, active ? arrow->NormalState : arrow->DeselectState);
    }
}

void UITextStepper::SetValue(int dataId) {
    // The label is looked up first: an index outside the data throws from at() before the text or
    // the stored index changes.
    _dataField->SetText(engine::ToUpper(Data().at(static_cast<std::size_t>(dataId)).Label));
    UIStepper::SetValue(dataId);
}

void UITextStepper::ShowFocus(bool hasFocus) {
    if (FocusedRowIcon) {
        FocusedRowIcon->GetNode().SetActive(hasFocus);
    }
    // The row icon above follows the focus even when the colours do not.
    if (!_useFocusColors) {
        return;
    }
    for (const Arrow* arrow : {&Prev, &Next}) {
        TintIfPresent(arrow->Indicator, hasFocus ? kStepperWhite : kUnfocusedTintColor);
        TintIfPresent(arrow->IndicatorIcon, hasFocus ? engine::kBlack : kDarkUnfocusedTintColor);
    }
    TintIfPresent(IndicatorBacking, hasFocus ? kLabelBlue : kDarkUnfocusedTintColor);
    TintIfPresent(DescriptionBacking, hasFocus ? kStepperWhite : kUnfocusedDescTintColor);
    // The text contrasts with its backing in both states: dark blue on white with the focus, white
    // on grey without.
    TintIfPresent(DescriptionField(), hasFocus ? kLabelBlue : kStepperWhite);
}

}  // namespace game
