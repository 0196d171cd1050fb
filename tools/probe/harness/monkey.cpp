/*
 * Plays the game with random input: a frame may start one action, which holds a key, a button, a
 * stick or the mouse and stores a closure that lets go of it some frames later. RunFrame lets go
 * of what is due, perhaps acts, and only then runs the harness for a frame. The choices are drawn
 * from one seeded stream, so adding, removing or reordering a draw changes the whole run that a
 * seed gives.
 */
#include "probe/harness/monkey.h"

#include <array>

#include "probe/harness/harness.h"

namespace probe {
namespace {

using engine::Key;
using engine::PadAxis;
using engine::PadButton;

constexpr float kActionsPerFrame = 0.15f;
constexpr float kLongHoldChance = 0.15f;
constexpr int kLongestTapFrames = 6;
constexpr int kLongestHoldFrames = 90;
constexpr float kSecondPadChance = 0.1f;

// What goes forward is listed more often than what goes back, or the monkey would never leave the first menus.
constexpr std::array kCommonKeys = {Key::Enter,  Key::Enter,     Key::Enter, Key::Space,     Key::Space,
                                    Key::Up,     Key::Down,      Key::Down,  Key::Left,      Key::Right,
                                    Key::Escape, Key::Backspace, Key::Tab,   Key::LeftShift, Key::LeftControl};
constexpr std::array kCommonButtons = {
    PadButton::South,       PadButton::South,        PadButton::South,      PadButton::South,
    PadButton::East,        PadButton::West,         PadButton::North,      PadButton::Start,
    PadButton::Back,        PadButton::Up,           PadButton::Down,       PadButton::Down,
    PadButton::Left,        PadButton::Right,        PadButton::LeftBumper, PadButton::RightBumper,
    PadButton::LeftTrigger, PadButton::RightTrigger, PadButton::LeftStick,  PadButton::RightStick};
constexpr std::array kStickAxes = {PadAxis::LeftX, PadAxis::LeftY, PadAxis::RightX, PadAxis::RightY};

}  // namespace

void Monkey::RunFrame() {
    // Letting go comes before acting, so that a key due now can be pressed again in this same
    // frame without its old release undoing the press.
    for (const Release& release : _releases) {
        if (release.frame == _frame) {
            release.letGo();
        }
    }
    // Erased after the loop, since erasing inside it would invalidate its iterators.
    std::erase_if(_releases, [this](const Release& release) { return release.frame == _frame; });

    if (_random.Chance(kActionsPerFrame)) {
        Act();
    }
    _harness.RunFrame();
    ++_frame;
}

void Monkey::Act() {
    constexpr std::array kActions = {&Monkey::PressKey,       &Monkey::PressKey,  &Monkey::PressPadButton,
                                     &Monkey::PressPadButton, &Monkey::TiltStick, &Monkey::UseMouse};
    (this->*_random.Pick(kActions))();
}

void Monkey::PressKey() {
    constexpr float kLetterOrDigitChance = 0.3f;
    // Counts on Key listing the letters and digits side by side, from A to Digit0.
    const Key key = _random.Chance(kLetterOrDigitChance)
                        ? static_cast<Key>(_random.Range(static_cast<int>(Key::A), static_cast<int>(Key::Digit0) + 1))
                        : _random.Pick(kCommonKeys);
    _harness.Hold(key);
    ReleaseLater([this, key] { _harness.Hold(key, false); });
}

void Monkey::PressPadButton() {
    const int pad = PickPad();
    const PadButton button = _random.Pick(kCommonButtons);
    _harness.Hold(button, true, pad);
    ReleaseLater([this, button, pad] { _harness.Hold(button, false, pad); });
}

void Monkey::TiltStick() {
    const int pad = PickPad();
    const PadAxis axis = _random.Pick(kStickAxes);
    _harness.Tilt(axis, _random.Range(-1.0f, 1.0f), pad);
    ReleaseLater([this, axis, pad] { _harness.Tilt(axis, 0.0f, pad); });
}

void Monkey::UseMouse() {
    _harness.MoveMouse({_random.Value(), _random.Value()});
    _harness.Hold(engine::MouseButton::Left);
    ReleaseLater([this] { _harness.Hold(engine::MouseButton::Left, false); });
}

int Monkey::PickPad() {
    return _random.Chance(kSecondPadChance) ? 1 : 0;
}

void Monkey::ReleaseLater(std::function<void()> letGo) {
    const int longest = _random.Chance(kLongHoldChance) ? kLongestHoldFrames : kLongestTapFrames;
    // The wait is at least one frame: RunFrame has already handled the releases of this frame and
    // looks for an exact match, so one stored with the present number would never be let go.
    _releases.push_back({_frame + _random.Range(1, longest + 1), std::move(letGo)});
}

}  // namespace probe
