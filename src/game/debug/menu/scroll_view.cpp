#include "game/debug/menu/scroll_view.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/ui/immediate/immediate_gui.h"

namespace game::debug {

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
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    const engine::Rect content = _control->Rect();
    _position = gui.BeginScrollView(Rect(), _position, {content.x + content.width, content.y + content.height});
    _control->Render();
    gui.EndScrollView();
}

}  // namespace game::debug
