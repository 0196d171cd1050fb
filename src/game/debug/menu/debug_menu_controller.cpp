/*
 * Turns keys, pad buttons and left sticks into steps of the visible debug menu. Update folds the
 * devices into one up and one down signal and sends each through StepAllowed, which works on that
 * direction's own timer and count; Enter and back act once per press and skip the timer. Nothing
 * is read while no menu is visible or while a text field has the keyboard.
 */
#include "game/debug/menu/debug_menu_controller.h"

#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "game/boot/records/global_data.h"
#include "game/debug/menu/debug_menu.h"
#include "game/input/stick_gestures.h"
#include "game/save/session.h"

namespace game::debug {
namespace {

constexpr float kStickThreshold = 0.5f;

bool AnyPad(engine::PadButton button, bool held) {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    for (int slot = 0; slot < engine::Devices::kPadCount; ++slot) {
        const engine::ButtonState& state = devices.PadAt(slot).Button(button);
        if (held ? state.IsHeld() : state.WasPressed()) {
            return true;
        }
    }
    return false;
}

// The stick pushed furthest wins, whatever its sign: 0.3 on one pad and -0.8 on another give -0.8,
// so the sticks alone can't ask for up and down at once.
float AnyStickY() {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    float y = 0.0f;
    for (int slot = 0; slot < engine::Devices::kPadCount; ++slot) {
        const float stick = devices.PadAt(slot).LeftStick().y;
        y = std::abs(stick) > std::abs(y) ? stick : y;
    }
    return y;
}

}  // namespace

DebugMenuController::DebugMenuController() {
    OnDeviceChanged();
    if (GlobalData::IsValid()) {
        Session::Current().OnReady.Add(this, &DebugMenuController::OnDeviceChanged);
    }
}

// Stands here because the header only declares StickQuadrantButton, and destroying the unique_ptrs
// needs the whole type.
DebugMenuController::~DebugMenuController() = default;

void DebugMenuController::OnDeviceChanged() {
    for (int pad = 0; pad < kLocalPadCount; ++pad) {
        _up[pad] = std::make_unique<StickQuadrantButton>(pad, InputUtils::eInputQuadrant::Up);
        _down[pad] = std::make_unique<StickQuadrantButton>(pad, InputUtils::eInputQuadrant::Down);
    }
}

// Letting go refills the timer, so a new press steps at once. Held from time 0, the steps fall at
// about 0, 0.25, 0.35 and 0.45 seconds: the count reaches 2 with the second step, and from then on
// the wait is 0.1.
bool DebugMenuController::StepAllowed(bool held, float& coolDown, int& count, float deltaTime) const {
    if (!held) {
        coolDown = kSlowCoolDownTime;
        count = 0;
        return false;
    }
    coolDown += deltaTime;
    const float wait = count >= kFastScrollThreshold ? kFastCoolDownTime : kSlowCoolDownTime;
    if (coolDown < wait) {
        return false;
    }
    // Time beyond the wait is dropped, so a long frame gives one step and not a burst.
    coolDown = 0.0f;
    ++count;
    return true;
}

void DebugMenuController::Update(float deltaTime) {
    if (!DebugMenu::IsValid() || !DebugMenu::Instance()->IsVisible()) {
        return;
    }
    // A text field that has the keyboard keeps the arrows and Enter for itself.
    if (engine::Global<engine::ImmediateGui>().WantsKeyboard()) {
        return;
    }
    const engine::Devices& devices = engine::Global<engine::Devices>();
    DebugMenu& menu = *DebugMenu::Instance();
    const bool up =
        devices.IsHeld(engine::Key::Up) || AnyPad(engine::PadButton::Up, true) || AnyStickY() > kStickThreshold;
    const bool down =
        devices.IsHeld(engine::Key::Down) || AnyPad(engine::PadButton::Down, true) || AnyStickY() < -kStickThreshold;
    if (StepAllowed(up, upCoolDown, scrollUpCount, deltaTime)) {
        menu.OnUp();
    }
    if (StepAllowed(down, downCoolDown, scrollDownCount, deltaTime)) {
        menu.OnDown();
    }
    if (devices.WasPressed(engine::Key::Enter) || devices.WasPressed(engine::Key::KeypadEnter) ||
        AnyPad(engine::PadButton::South, false)) {
        menu.OnEnter();
    }
    if (devices.WasPressed(engine::Key::Backspace) || AnyPad(engine::PadButton::East, false)) {
        menu.OnBack();
    }
}

}  // namespace game::debug
