#include "engine/scene/node.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/main_menu/tile_main_menu_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using MainMenuTiles = ScenarioTest;

// A controller lost before any tile was chosen comes back to the exhibition tile.
TEST_F(MainMenuTiles, AControllerLostBeforeAnyChoiceIsGivenTheExhibitionTile) {
    probe::BootToMainMenu(*this);
    TileMainMenuVariables& menu = *UIScreenFactory::TileMainMenuViewInstance()->Menu();
    ASSERT_EQ(UIKitExtensions::GetSelectedObject(Device::LocalPadDevice2), nullptr);
    menu.OnControllerLostDialogDisplayed(Device::LocalPadDevice2, true);
    RunFrames(2);
    const engine::Node* selected = UIKitExtensions::GetSelectedObject(Device::LocalPadDevice2);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(UIElementID::Of(selected), eElementID::MainMenu_ExhibitionLarge);
}

}  // namespace
}  // namespace game
