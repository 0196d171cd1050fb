// The debug menu's side of the pages that plain objects put up of their own: it installs itself at start, so that the
// objects' base stays on the records floor.

#include "game/debug/records/debuggable_component.h"

#include "game/debug/menu/debug_flag.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/object_page.h"

namespace game::debug {

namespace {

/// Adds the pages to the debug menu, and removes them, while the flag is on and the menu is there.
class DebugMenuOwnPages final : public DebuggableComponent::Menu {
public:
    std::shared_ptr<ObjectPage> Add(std::string title, ShownObject object) const override {
        if (!DebugFlagOn() || !DebugMenu::IsValid()) {
            return nullptr;
        }
        auto page = std::make_shared<ObjectPage>(std::move(title), object);
        DebugMenu::Instance()->Add(page);
        return page;
    }

    void Remove(const std::shared_ptr<ObjectPage>& page) const override {
        if (DebugFlagOn() && DebugMenu::IsValid()) {
            DebugMenu::Instance()->Remove(page);
        }
    }
};

constinit DebugMenuOwnPages g_debugMenuOwnPages;
[[maybe_unused]] const bool kDebugMenuOwnPagesInstalled = (DebuggableComponent::Install(&g_debugMenuOwnPages), true);

}  // namespace

}  // namespace game::debug
