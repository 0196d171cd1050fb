/*
 * Turns a click or a hold into a list of inputs. Both ways go through `ActivateInput`, which
 * decides which button sends, and then `SendInput`, which changes the sprite, raises `InputSent`
 * and writes the inputs. `OnUpdate` keeps a hold going and restores the sprite, so an override has
 * to call it. The repeating button adds a time window around the same two methods.
 */
#include "game/ui/touch/in_game_fake_input.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/elements/ui_input_listener.h"
#include "game/ui/models/device_model.h"

namespace game {

ENGINE_TYPE(InGameFakeInput, MobileInputListener) {
    ENGINE_FIELD(InputsToFake);
    ENGINE_FIELD(PowerForEachInput);
    ENGINE_FIELD(IsOnPressInput);
    ENGINE_FIELD(HigherPriorityInput);
    ENGINE_FIELD(ButtonSprite);
    ENGINE_FIELD(UnpressedSpriteName);
    ENGINE_FIELD(PressedSpriteName);
    ENGINE_FIELD(UseInputManagerAbstractionLayer);
    type.Method("OnClick", &InGameFakeInput::OnClick);
    type.Method("OnPress", &InGameFakeInput::OnPress);
}

void InGameFakeInput::OnClick() {
    if (!IsOnPressInput) {
        ActivateInput();
    }
}

void InGameFakeInput::OnPress() {
    _pressed = IsOnPressInput;
}

void InGameFakeInput::ActivateInput() {
    bool hasGivenWay = false;
    // Every listed button under the pointer sends, not just the first. They are asked through
    // `SendInput`, so their own priority lists are not consulted.
    for (const auto& button : HigherPriorityInput) {
        if (button && UIManager::Instance()->IsInputOnButton(button->GetNode())) {
            button->SendInput();
            hasGivenWay = true;
        }
    }
    if (!hasGivenWay) {
        SendInput();
    }
}

void InGameFakeInput::SendInput() {
    if (HasPressedLook()) {
        ButtonSprite->SetSpriteName(PressedSpriteName);
        _pressStartTime = engine::Time::Now();
    }
    InputSent.Raise();
    for (std::size_t i = 0; i < InputsToFake.size(); ++i) {
        if (UseInputManagerAbstractionLayer) {
            // Powers are matched by index: three inputs with the powers {0.5} are written at 0.5,
            // 1 and 1. The event path below carries no power.
            WriteTouchInput(InputsToFake[i], i < PowerForEachInput.size() ? PowerForEachInput[i] : 1.0f);
        } else {
            UIInputListener::Instance().DispatchInputEvent(static_cast<UIInputType>(InputsToFake[i]),
                                                           App::M().Device().Primary(), UIInputState::DOWN);
        }
    }
}

void InGameFakeInput::OnUpdate() {
    // Sliding off the button ends the hold for good; sliding back on does nothing until the next
    // press.
    _pressed = _pressed && IsFingerOn(GetNode());
    if (_pressed) {
        ActivateInput();
    }
    // Each send renews the start time, so a held button keeps its pressed look and loses it just
    // over 0.1 seconds after the last send.
    if (HasPressedLook() && engine::Time::Now() - _pressStartTime > kStayPressedTime) {
        ButtonSprite->SetSpriteName(UnpressedSpriteName);
    }
}

bool InGameFakeInput::HasPressedLook() const {
    return ButtonSprite && !UnpressedSpriteName.empty() && !PressedSpriteName.empty();
}

ENGINE_TYPE(InGameFakeInputRepeatter, InGameFakeInput) {}

void InGameFakeInputRepeatter::SendInput() {
    InGameFakeInput::SendInput();
    // The repeats come through here as well. Setting the time on each of them would push the end
    // of the window on for ever.
    if (!_initialTime) {
        _initialTime = engine::Time::Now();
    }
}

void InGameFakeInputRepeatter::OnUpdate() {
    InGameFakeInput::OnUpdate();
    // A send at 2.0 seconds is repeated in each update before 3.0. The time is then cleared, so
    // that the next send opens a new window.
    if (_initialTime && engine::Time::Now() - *_initialTime < kRepeatTime) {
        SendInput();
    } else {
        _initialTime.reset();
    }
}

}  // namespace game
