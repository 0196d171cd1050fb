/*
 * Turns touches on a zone into actions: the controls poll AdvancePress from OnUpdate, and a
 * completed press sends a mapped button, steps a toggle or schedules a scene load. A press takes
 * at least two calls, one that sees the touch and a later one that sees it released inside the
 * zone.
 */
#include "game/input/zones/zone_buttons.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "framework/core/game_hooks.h"
#include "game/input/zones/input_controller.h"

namespace game {

bool ZoneButton::AdvancePress() {
    const auto touches = AssignedTouches();
    // A second touch keeps the zone down but completes nothing.
    if (!_isDown || touches.size() != 1) {
        _isDown = !touches.empty();
        return false;
    }
    const TouchInfo& touch = touches.front().GetTouchInfo();
    const bool isComplete = touch.IsReleased() && IsTouchInZone(touch.GetPosition());
    // A touch lifted outside the zone leaves _isDown set until a call finds no touches.
    _isDown = !isComplete;
    return isComplete;
}

ENGINE_TYPE(StandardButton, InputControl) {}

void StandardButton::OnUpdate() {
    // While a scene loads, AdvancePress is not called, so the press state stands still.
    if (framework::GameHooks::Get().isSceneLoading() || !AdvancePress()) {
        return;
    }
    if (mo_ButtonCallback) {
        mo_ButtonCallback();
    }
    InputController::GetInstance()->ButtonDown(me_MappedButton);
}

ENGINE_TYPE(ToggleableValue, engine::Component) {
    ENGINE_FIELD(mtsz_ToggleStates);
}

bool ToggleableValue::ToggleValue() {
    if (mtsz_ToggleStates.empty()) {
        return false;
    }
    const int next = (mi_CurrentToggleState + 1) % static_cast<int>(mtsz_ToggleStates.size());
    // The callback judges the next state before it is stored, so a refusal keeps the old one. With
    // two states, 1 leads to (1 + 1) % 2 = 0.
    mb_ToggleStateChanged = !mo_Callback || mo_Callback(next);
    if (mb_ToggleStateChanged) {
        mi_CurrentToggleState = next;
    }
    return mb_ToggleStateChanged;
}

ENGINE_TYPE(ToggleButton, InputControl) {
    ENGINE_FIELD(mo_ToggleableValue);
    ENGINE_FIELD(mo_Text);
}

void ToggleButton::OnUpdate() {
    if (AdvancePress() && mo_ToggleableValue->ToggleValue()) {
        ShowState();
    }
}

void ToggleButton::ShowState() {
    if (mo_Text) {
        mo_Text->SetText(mo_ToggleableValue->GetCurrentToggleStateName());
    }
}

ENGINE_TYPE(LoadLevelButton, InputControl) {
    ENGINE_FIELD(msz_level);
    ENGINE_FIELD(msz_loadingScreenPrefabResource);
}

void LoadLevelButton::OnUpdate() {
    if (mb_load) {
        mb_load = false;
        framework::GameHooks::Get().loadScene(msz_level, msz_loadingScreenPrefabResource);
    } else {
        mb_load = AdvancePress();
    }
}

}  // namespace game
