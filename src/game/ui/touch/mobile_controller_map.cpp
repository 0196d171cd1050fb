/*
 * Makes an on-screen pad button act like the real one. A click looks its control up in a table and
 * hands either a button press or an axis deflection to the automation manager. Pressing, hovering
 * off and dragging out only play an animation state and a sound, so no input leaves before the
 * click.
 */
#include "game/ui/touch/mobile_controller_map.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/input/automation_manager.h"

namespace game {
namespace {

/// Less than a frame: the axis shows in one frame only.
constexpr float kAxisSeconds = 0.005f;

// `direction` both tells the two kinds of control apart and gives the sign of an axis, so an axis
// row must never have 0.
struct MappedControl {
    InputUtils::eInput input;
    /// 0 for a button.
    float direction = 0.0f;
};

/// In the order of `controllerMap`.
constexpr auto kMappedControls = [] {
    using enum InputUtils::eInput;
    // The value of `controllerMap` is the index here, so a change to either order must be made in
    // both. Nine buttons come first, then eight directions: `Lstick_Left` is 11 and finds
    // `DPad_Horizontal` with -1. The rows for the left stick name the `DPad` axes.
    return std::to_array<MappedControl>({{UI_Select},
                                         {UI_Back},
                                         {UI_Action1},
                                         {UI_Action2},
                                         {UI_Start},
                                         {UI_LeftBumper},
                                         {UI_LeftTrigger},
                                         {UI_RightBumper},
                                         {UI_RightTrigger},
                                         {DPad_Vertical, 1.0f},
                                         {DPad_Vertical, -1.0f},
                                         {DPad_Horizontal, -1.0f},
                                         {DPad_Horizontal, 1.0f},
                                         {RightStick_Vertical, 1.0f},
                                         {RightStick_Vertical, -1.0f},
                                         {RightStick_Horizontal, -1.0f},
                                         {RightStick_Horizontal, 1.0f}});
}();

}  // namespace

ENGINE_TYPE(MobileControllerMap, engine::Component) {
    ENGINE_FIELD(mapToButton);
    ENGINE_FIELD(_pressed);
    ENGINE_FIELD(_released);
    ENGINE_FIELD(_clicked);
    ENGINE_FIELD(_axisAmount);
    type.Method("OnClick", &MobileControllerMap::OnClick);
    type.Method("OnPress", &MobileControllerMap::OnPress);
    type.Method("OnHover", &MobileControllerMap::OnHover);
    type.Method("OnDragOut", &MobileControllerMap::OnDragOut);
}

void MobileControllerMap::OnStart() {
    _anim = GetComponent<engine::Animator>();
}

void MobileControllerMap::OnClick() {
    AnimateButtonClicked();
    // The cast is to an unsigned type, so a negative value becomes a huge one and the single
    // comparison below catches both ends.
    const auto control = static_cast<std::size_t>(mapToButton);
    // A control that the pad does not have gives its feedback and presses nothing.
    if (control >= kMappedControls.size()) {
        return;
    }
    const auto [input, direction] = kMappedControls[control];
    // An exact comparison is sound here, as the value is a literal from the table and never the
    // result of a calculation.
    if (direction == 0.0f) {
        PressButton(input);
    } else {
        // The table gives the sign and `_axisAmount` the size: `Lstick_Down` with an amount of 0.5
        // sends -0.5.
        PressAxis(input, direction * _axisAmount);
    }
}

void MobileControllerMap::OnPress(bool isPressed) {
    // The end of a press plays nothing here. A finger lifted on the button is answered by
    // `OnClick`, and one that slides off by `OnDragOut` or `OnHover`.
    if (isPressed) {
        AnimateButtonPressed();
    }
}

void MobileControllerMap::OnHover(bool isOver) {
    if (!isOver) {
        AnimateButtonRelease();
    }
}

void MobileControllerMap::AnimateButtonClicked() {
    PlayState(_clicked);
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric, true);
}

void MobileControllerMap::AnimateButtonPressed() {
    PlayState(_pressed);
    UISound::Play(UISound::SoundType::eHighlight, UISound::SoundEvent::eGeneric, true);
}

void MobileControllerMap::AnimateButtonRelease() {
    PlayState(_released);
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eUnready, true);
}

void MobileControllerMap::PlayState(std::string_view state) {
    // The test covers the animation alone, so the callers' sounds play with or without an
    // animator.
    if (_anim) {
        _anim->Play(state);
    }
}

void MobileControllerMap::PressButton(InputUtils::eInput button) {
    engine::LogInfo("{} equivalent clicked.", engine::EnumName(button));
    // One new press, as a pad's button gives; the menus see it in their next update.
    AutomationManager::SetButtonDown(button, 0);
}

void MobileControllerMap::PressAxis(InputUtils::eInput axis, float direction) {
    // With a longer time the menus could read the same deflection in several frames, and one click
    // could move the selection more than once.
    AutomationManager::Get().SetAxis(axis, direction, 0, 0.0f, kAxisSeconds);
}

}  // namespace game
