#pragma once

#include <string>

#include "engine/ui/immediate/immediate_gui.h"
#include "game/debug/menu/base_control.h"

namespace game::debug {

/// A line of text that takes the size of its text in every layout. It draws in a style of its own, white unless
/// SetColor changes it.
class Label : public BaseControl {
public:
    Label() : Label(0, 0, 0, 0, {}) {}
    explicit Label(std::string text) : Label(0, 0, 0, 0, std::move(text)) {}
    Label(float x, float y, float width, float height) : Label(x, y, width, height, {}) {}
    Label(float x, float y, float width, float height, std::string text);

    const std::string& Text() const { return _content; }
    void SetText(std::string text) { _content = std::move(text); }
    void SetColor(engine::Color color) { _style.color = color; }

    void Layout() override;

protected:
    void DoRender() override;

private:
    std::string _content;
    engine::GuiTextStyle _style;
};

}  // namespace game::debug
