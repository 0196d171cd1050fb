/*
 * Draws a captioned frame by passing the control's rectangle and current title to the
 * immediate-mode GUI on every render.
 */
#include "game/debug/menu/panel.h"

#include "engine/core/global.h"
#include "engine/ui/immediate/immediate_gui.h"

namespace game::debug {

Panel::Panel(float x, float y, float width, float height, std::string title)
    : BaseControl(x, y, width, height), _title(std::move(title)) {}

void Panel::DoRender() {
    engine::Global<engine::ImmediateGui>().Box(Rect(), _title);
}

}  // namespace game::debug
