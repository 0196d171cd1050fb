#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime/trackable.h"
#include "game/debug/records/shown_object.h"

namespace game::debug {

class ObjectPage;

/// The base through which a plain object puts a reflection page of its own into the debug menu. The owner calls
/// CreateDebugMenu when its screen is entered and DestroyDebugMenu when it is left; without the debug flag neither
/// does anything. The subclass must be described (ENGINE_TYPE) for its marks to show. The pages go up through the
/// `Menu` that the debug menu installs at start (debug/menu/debuggable_component.cpp).
class DebuggableComponent : public engine::Trackable {
public:
    /// Puts the pages into the debug menu and takes them out again.
    class Menu {
    public:
        virtual ~Menu() = default;
        /// The page, put up; null, and nothing added, without the debug flag or the menu.
        virtual std::shared_ptr<ObjectPage> Add(std::string title, ShownObject object) const = 0;
        /// Takes the page out, with the debug flag and while the menu is there.
        virtual void Remove(const std::shared_ptr<ObjectPage>& page) const = 0;
    };

    static void Install(const Menu* menu);

    virtual ~DebuggableComponent() = default;

    virtual std::string GetDebugPageName() const = 0;

    /// Each call makes a new page; an earlier one stays.
    void CreateDebugMenu();
    void DestroyDebugMenu();

private:
    std::shared_ptr<ObjectPage> _debugPage;
};

}  // namespace game::debug
