/*
 * Describes the opener's click method by name and turns each call into OnShouldOpen.
 */
#include "game/debug/menu/debug_menu_opener.h"

#include "engine/core/data/registry.h"

namespace game::debug {

ENGINE_TYPE(DebugMenuOpener, engine::Component) {
    type.Method("OnClick", &DebugMenuOpener::OnClick);
}

void DebugMenuOpener::OnClick() {
    OnShouldOpen.Raise();
}

}  // namespace game::debug
