#pragma once

#include <functional>
#include <string>

#include "engine/core/lifetime/event.h"
#include "game/debug/menu/base_control.h"

namespace game::debug {

/// A push button that grows to fit its text and never shrinks. As a toggle it keeps no state of its own: each pass
/// looks its state up by its text in the table of game switches (ToggleStates).
class Button : public BaseControl {
public:
    static constexpr int XGAP = 10;
    static constexpr int YGAP = 5;

    engine::Event<Button&> OnClickEvent;

    Button(float x, float y, float width, float height, std::string text);
    Button(float x, float y, float width, float height, std::string text, std::function<void(Button&)> onClick);

    bool IsToggle() const { return _isToggle; }
    void SetIsToggle(bool value) { _isToggle = value; }
    const std::string& Text() const { return _context; }
    void SetText(std::string text) { _context = std::move(text); }
    /// The state that a toggle showed in the last pass.
    bool ToggleValue() const { return _toggleValue; }

    /// Raises OnClickEvent with this button.
    void Click();

    void Layout() override;
    void OnEnter() override { Click(); }

protected:
    void DoRender() override;

private:
    void SetToggleValue();

    std::string _context;
    bool _isToggle = false;
    bool _toggleValue = false;
};

}  // namespace game::debug
