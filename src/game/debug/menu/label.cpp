/*
 * Draws one line of text and fits the control to it. Layout replaces the width and height given at
 * construction with the measured size, so a changed text gets its new size at the next Layout.
 */
#include "game/debug/menu/label.h"

#include "engine/core/global.h"

namespace game::debug {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

Label::Label(float x, float y, float width, float height, std::string text)
    : BaseControl(x, y, width, height), _content(std::move(text)) {
    _style.color = kWhite;
}

void Label::Layout() {
    const engine::Vec2 size = engine::Global<engine::ImmediateGui>().MeasureText(_content);
    SetWidth(size.x);
    SetHeight(size.y);
}

void Label::DoRender() {
    engine::Global<engine::ImmediateGui>().Label(Rect(), _content, _style);
}

}  // namespace game::debug
