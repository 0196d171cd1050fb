#include "game/ui/screens/derby/on_destroy_derby_menu.h"

#include "engine/core/data/registry.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/main_menu/tile_main_menu_view.h"

namespace game {

ENGINE_TYPE(OnDestroyDerbyMenu, engine::Component) {}

void OnDestroyDerbyMenu::OnDestroy() {
    // With no main menu loaded there are no tiles to give back.
    const TileMainMenuView* view = UIScreenFactory::TileMainMenuViewInstance();
    if (TileMainMenuVariables* menu = view != nullptr ? view->Menu() : nullptr) {
        menu->EnableButtonColliders(true);
    }
}

}  // namespace game
