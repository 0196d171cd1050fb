#include "game/ui/prompts/prompt_segment_view.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/input/devices.h"
#include "engine/scene/node.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "framework/core/device.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/ui/touch/mobile_input_listener.h"

namespace game {
namespace {

/// UI units.
constexpr int kOnScreenButtonEnds = 48;

/// Directions have none.
std::optional<InputUtils::eInput> InputOfHint(PromptManager::ButtonHint hint) {
    using enum PromptManager::ButtonHint;
    using InputUtils::eInput;
    switch (hint) {
        case button_1:
            return eInput::UI_Select;
        case button_2:
            return eInput::UI_Back;
        case button_3:
            return eInput::UI_Action1;
        case button_4:
            return eInput::UI_Action2;
        case button_Start:
            return eInput::UI_Start;
        case b_L1:
            return eInput::UI_LeftBumper;
        case b_R1:
            return eInput::UI_RightBumper;
        case b_L2:
            return eInput::LeftTrigger;
        case b_R2:
            return eInput::RightTrigger;
        default:
            return std::nullopt;
    }
}

}  // namespace

ENGINE_TYPE(PromptSegmentView, SegmentUIView) {
    ENGINE_FIELD(promptText);
    ENGINE_FIELD(buttonHintLabel);
    ENGINE_FIELD(animator);
    type.Method("OnClick", &PromptSegmentView::OnClick);
}

void PromptSegmentView::OnCreate() {
    if (!animator) {
        animator = GetComponent<engine::Animator>();
    }
}

void PromptSegmentView::SetHint(PromptManager::ButtonHint hint) {
    buttonHint = hint;
    originalHint = hint == PromptManager::ButtonHint::None ? "" : fmt::format("[{}]", engine::EnumName(hint));
    buttonHintLabel->SetText(originalHint);
    Measure();
}

float PromptSegmentView::Measure() {
    // On the mouse or a finger the hint is drawn as a button without its symbol, and the ends of the button take the
    // symbol's room, so that what can be clicked is as wide as what is drawn.
    const bool onPointer = engine::Global<engine::Devices>().LastUsed() == engine::DeviceKind::Pointer;
    const int hintWidth = onPointer ? kOnScreenButtonEnds : buttonHintLabel->Width();
    // A direction is no button: on the mouse or a finger its hint gives up its place, since a click could not do it.
    const bool isHidden = onPointer && buttonHint != PromptManager::ButtonHint::None && !InputOfHint(buttonHint);
    if (engine::Node* row = promptText->GetNode().Parent()) {
        row->SetActive(!isHidden);
    }
    const float width = isHidden ? 0.0f : static_cast<float>(hintWidth + promptText->Width());
    const float before = std::exchange(promptWidth, width);
    GetComponent<engine::Widget>()->SetWidth(promptWidth);
    return promptWidth - before;
}

float PromptSegmentView::DrawnWidth() const {
    // The row is drawn smaller than the labels measure; before its first layout the measure stands in for it.
    const engine::Node* row = promptText ? promptText->GetNode().Parent() : nullptr;
    const engine::Widget* drawn = row != nullptr ? row->GetComponent<engine::Widget>() : nullptr;
    const float width = drawn != nullptr ? drawn->Size().x * row->LocalScale().x : 0.0f;
    return width > 0.0f ? std::min(width, promptWidth) : promptWidth;
}

void PromptSegmentView::Play(std::string_view state) {
    animator->Play(state);
}

void PromptSegmentView::OnClick() {
    const auto input = InputOfHint(buttonHint);
    if (!input) {
        return;
    }
    // The pointer moves the selection of the player whom the menus serve, so a click on a hint is his press too.
    const int device = engine::UiInput::Get().Hooks().PointerDevice();
    if (!framework::DeviceExt::IsLocalUser(static_cast<framework::Device>(device))) {
        WriteTouchInput(*input, 1.0f);
        return;
    }
    InputManagerAbstractionLayer::Instance()->AddInput(InputUtils::GetInputName(*input, device), 1.0f);
}

}  // namespace game
