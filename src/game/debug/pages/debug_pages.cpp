#include "game/debug/records/debug_pages.h"

#include "engine/core/lifetime/routine.h"
#include "game/debug/menu/debug_flag.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/object_page.h"

namespace game::debug {

namespace {

engine::Routine RemoveWhenGone(std::weak_ptr<Page> page, engine::Ref<engine::Trackable> owner) {
    co_await engine::Until([owner] { return !owner; });
    if (std::shared_ptr<Page> shown = page.lock(); shown && DebugMenu::IsValid()) {
        DebugMenu::Instance()->Remove(shown);
    }
}

}  // namespace

std::shared_ptr<Page> AddPageWhileAlive(std::string title, ShownObject object, engine::Ref<engine::Trackable> owner) {
    if (!DebugFlagOn() || !DebugMenu::IsValid() || !owner) {
        return nullptr;
    }
    auto page = std::make_shared<ObjectPage>(std::move(title), object);
    DebugMenu& menu = *DebugMenu::Instance();
    menu.Add(page);
    // The menu outlives the scenes, and so does the watch.
    menu.StartRoutine(RemoveWhenGone(page, std::move(owner)));
    return page;
}

void RemovePage(std::shared_ptr<Page>& page) {
    if (page && DebugMenu::IsValid()) {
        DebugMenu::Instance()->Remove(page);
    }
    page.reset();
}

void HideMenu() {
    if (DebugMenu::IsValid()) {
        DebugMenu::Instance()->Hide();
    }
}

}  // namespace game::debug
