#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/trackable.h"
#include "game/debug/records/shown_object.h"

namespace game::debug {

class Page;

/// Puts a reflection page over the object into the debug menu, and takes it out again once the object is gone. Null,
/// and nothing added, without the debug flag.
std::shared_ptr<Page> AddPageWhileAlive(std::string title, ShownObject object, engine::Ref<engine::Trackable> owner);

template <class T>
std::shared_ptr<Page> AddPageWhileAlive(std::string title, T& object) {
    return AddPageWhileAlive(std::move(title), ShownObject::Of(object), engine::Ref<engine::Trackable>(&object));
}

/// Takes the page out of the menu, if both are still there.
void RemovePage(std::shared_ptr<Page>& page);

/// Hides the debug menu, if there is one.
void HideMenu();

/// What the debug menu does for the functions above. It installs itself at start (debug/pages/debug_pages.cpp), so
/// that any module may put up a page without calling above its floor; until then they do nothing.
class PageMenu {
public:
    virtual ~PageMenu() = default;
    virtual std::shared_ptr<Page> AddWhileAlive(std::string title, ShownObject object,
                                                engine::Ref<engine::Trackable> owner) const = 0;
    virtual void Remove(const std::shared_ptr<Page>& page) const = 0;
    virtual void Hide() const = 0;
};

void InstallPageMenu(const PageMenu* menu);

}  // namespace game::debug
