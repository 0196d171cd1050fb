#include "game/debug/menu/base_control.h"

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/ui/immediate/immediate_gui.h"

namespace game::debug {
namespace {

/// Names the controls of a run apart; the GUI knows a control by its name from one pass to the next.
struct ControlCounter {
    uint64_t next = 1;
};

}  // namespace

BaseControl::BaseControl(float x, float y, float width, float height)
    : _rect{x, y, width, height}, _guid(fmt::format("control-{}", engine::Global<ControlCounter>().next++)) {}

void BaseControl::Render() {
    if (!_visible) {
        return;
    }
    engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    gui.SetNextControlName(_guid);
    DoRender();
    if (HasFocus()) {
        gui.FocusControl(_guid);
    }
}

}  // namespace game::debug
