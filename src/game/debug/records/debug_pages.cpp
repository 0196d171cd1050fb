/*
 * Forwards page requests to one installed menu, held as a plain pointer; while it is null, adding
 * gives null and the other calls leave the menu alone.
 */
#include "game/debug/records/debug_pages.h"

namespace game::debug {

namespace {

constinit const PageMenu* g_pageMenu = nullptr;

}  // namespace

void InstallPageMenu(const PageMenu* menu) {
    g_pageMenu = menu;
}

std::shared_ptr<Page> AddPageWhileAlive(std::string title, ShownObject object, engine::Ref<engine::Trackable> owner) {
    if (g_pageMenu == nullptr) {
        return nullptr;
    }
    return g_pageMenu->AddWhileAlive(std::move(title), object, std::move(owner));
}

void RemovePage(std::shared_ptr<Page>& page) {
    if (page && g_pageMenu != nullptr) {
        g_pageMenu->Remove(page);
    }
    // The caller's pointer is cleared even when no menu is installed.
    page.reset();
}

void HideMenu() {
    if (g_pageMenu != nullptr) {
        g_pageMenu->Hide();
    }
}

}  // namespace game::debug
