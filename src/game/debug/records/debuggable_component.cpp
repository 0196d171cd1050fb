/*
 * Puts an object's page up through the installed menu and keeps the page, so that the same one can
 * be taken out later.
 */
#include "game/debug/records/debuggable_component.h"

#include <typeinfo>

#include "engine/core/data/registry.h"

namespace game::debug {

namespace {

constinit const DebuggableComponent::Menu* g_menu = nullptr;

}  // namespace

void DebuggableComponent::Install(const Menu* menu) {
    g_menu = menu;
}

void DebuggableComponent::CreateDebugMenu() {
    const std::string title = GetDebugPageName();
    if (title.empty() || g_menu == nullptr) {
        return;
    }
    // A null result leaves the page of an earlier call in _debugPage.
    if (std::shared_ptr<ObjectPage> page =
            g_menu->Add(title, ShownObject{&typeid(*this), engine::detail::WholeObject(*this)})) {
        _debugPage = std::move(page);
    }
}

void DebuggableComponent::DestroyDebugMenu() {
    if (_debugPage && g_menu != nullptr) {
        g_menu->Remove(_debugPage);
    }
}

}  // namespace game::debug
