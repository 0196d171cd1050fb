#include "game/debug/records/debuggable_component.h"

#include "engine/core/data/registry.h"
#include "game/debug/menu/debug_flag.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/object_page.h"

namespace game::debug {

void DebuggableComponent::CreateDebugMenu() {
    const std::string title = GetDebugPageName();
    if (!DebugFlagOn() || title.empty() || !DebugMenu::IsValid()) {
        return;
    }
    _debugPage = std::make_shared<ObjectPage>(title, ShownObject{&typeid(*this), engine::detail::WholeObject(*this)});
    DebugMenu::Instance()->Add(_debugPage);
}

void DebuggableComponent::DestroyDebugMenu() {
    if (!DebugFlagOn() || !_debugPage || !DebugMenu::IsValid()) {
        return;
    }
    DebugMenu::Instance()->Remove(_debugPage);
}

}  // namespace game::debug
