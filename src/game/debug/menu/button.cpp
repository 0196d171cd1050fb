/*
 * Sizes a button to its text, draws it through the immediate-mode GUI and turns a hit into
 * OnClickEvent. A toggle takes the same path, but fetches its state just before drawing.
 */
#include "game/debug/menu/button.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "game/debug/menu/toggle_states.h"

namespace game::debug {

Button::Button(float x, float y, float width, float height, std::string text)
    : BaseControl(x, y, width, height), _context(std::move(text)) {}

Button::Button(float x, float y, float width, float height, std::string text, std::function<void(Button&)> onClick)
    : Button(x, y, width, height, std::move(text)) {
    if (onClick) {
        OnClickEvent.Add(this, std::move(onClick));
    }
}

void Button::Click() {
    OnClickEvent.Raise(*this);
}

void Button::Layout() {
    const engine::Vec2 size = engine::Global<engine::ImmediateGui>().MeasureText(_context);
    // A toggle draws its box ahead of the text.
    const float mark = _isToggle ? engine::ImmediateGui::kToggleMarkWidth : 0.0f;
    // The present width is the floor: with a text 60 wide and no mark, 60 + 2 * 10 = 80 wins over
    // a width of 30.
    SetWidth(std::max(size.x + mark + 2 * XGAP, Width()));
    SetHeight(std::max(size.y + 2 * YGAP, Height()));
}

void Button::DoRender() {
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    if (!_isToggle) {
        if (gui.Button(Rect(), _context)) {
            Click();
        }
        return;
    }
    SetToggleValue();
    // The GUI answers with the state after the pass, so a difference means a click. The answer is
    // not stored.
    if (gui.Toggle(Rect(), _toggleValue, _context, HasFocus()) != _toggleValue) {
        Click();
    }
}

void Button::SetToggleValue() {
    if (_context.empty()) {
        return;
    }
    if (const std::optional<bool> state = ToggleStates::Find(_context)) {
        _toggleValue = *state;
    }
}

}  // namespace game::debug
