// The debug menu's side of the pages that any module puts up over an object of its own: it installs itself at start.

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

/// Adds the pages to the debug menu while the flag is on, and watches their objects from the menu.
class DebugMenuPages final : public PageMenu {
public:
    std::shared_ptr<Page> AddWhileAlive(std::string title, ShownObject object,
                                        engine::Ref<engine::Trackable> owner) const override {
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

    void Remove(const std::shared_ptr<Page>& page) const override {
        if (DebugMenu::IsValid()) {
            DebugMenu::Instance()->Remove(page);
        }
    }

    void Hide() const override {
        if (DebugMenu::IsValid()) {
            DebugMenu::Instance()->Hide();
        }
    }
};

constinit DebugMenuPages g_debugMenuPages;
[[maybe_unused]] const bool kDebugMenuPagesInstalled = (InstallPageMenu(&g_debugMenuPages), true);

}  // namespace

}  // namespace game::debug
