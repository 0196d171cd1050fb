#include "game/debug/menu/scroll_view.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/global.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "game/debug/menu/container.h"

namespace game::debug {
namespace {

struct Focused {
    const BaseControl* control;
    engine::Rect rect;
};

/// The innermost focused control under this one, with its rectangle in the coordinates that hold `control`.
std::optional<Focused> FindFocused(const BaseControl& control, engine::Vec2 origin) {
    const engine::Rect own{origin.x + control.X(), origin.y + control.Y(), control.Width(), control.Height()};
    if (!control.Visible()) {
        return std::nullopt;
    }
    if (const auto* container = dynamic_cast<const Container*>(&control)) {
        for (const Container::ControlPtr& child : container->Controls()) {
            if (std::optional<Focused> inner = FindFocused(*child, {own.x, own.y})) {
                return inner;
            }
        }
    }
    return control.HasFocus() ? std::optional<Focused>(Focused{&control, own}) : std::nullopt;
}

}  // namespace

ScrollView::ScrollView(float x, float y, float width, float height) : BaseControl(x, y, width, height) {}

void ScrollView::Layout() {
    if (!_control) {
        throw std::logic_error("A scroll view needs a control to show.");
    }
    _control->Layout();
}

void ScrollView::DoRender() {
    if (!_control) {
        throw std::logic_error("A scroll view needs a control to show.");
    }
    FollowFocus();
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    const engine::Rect content = _control->Rect();
    // The hidden strip is scrolled past too, so that the last row can stand above it.
    _position =
        gui.BeginScrollView(Rect(), _position, {content.x + content.width, content.y + content.height + _hiddenBottom});
    _control->Render();
    gui.EndScrollView();
}

}  // namespace game::debug

namespace game::debug {

void ScrollView::FollowFocus() {
    const std::optional<Focused> focused = FindFocused(*_control, {0.0f, 0.0f});
    const BaseControl* now = focused ? focused->control : nullptr;
    // Only a new focus scrolls: the wheel and a drag keep the page where they leave it.
    if (std::exchange(_followed, now) == now || !focused) {
        return;
    }
    const float shown = std::max(0.0f, Height() - _hiddenBottom);
    const float top = focused->rect.y;
    const float bottom = focused->rect.y + focused->rect.height;
    if (top < _position.y) {
        _position.y = std::max(0.0f, top);
    } else if (bottom > _position.y + shown) {
        _position.y = bottom - shown;
    }
}

}  // namespace game::debug
