/*
 * Presses gather in one set of flags and become readable once Update merges them into the other,
 * where they stay until ResetButtons.
 */
#include "game/input/zones/touch_outputs.h"

namespace game {

void Buttons::ButtonDown(eButtonID button) {
    // ke_None is -1, an index at which at() would throw.
    if (button != eButtonID::ke_None) {
        mtb_ReceivedButtons.at(static_cast<std::size_t>(button)) = true;
    }
}

void Buttons::Update() {
    for (std::size_t i = 0; i < mtb_Buttons.size(); ++i) {
        mtb_Buttons[i] = mtb_Buttons[i] || mtb_ReceivedButtons[i];
    }
    mtb_ReceivedButtons = {};
}

TouchTargets::TouchTargets() {
    for (auto& target : mto_TouchTargets) {
        mo_CustomMessageManager.RegisterMessageReceiver(target);
    }
}

}  // namespace game
