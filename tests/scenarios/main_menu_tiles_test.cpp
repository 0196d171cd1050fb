#include <zip.h>

#include <map>
#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/data/enum.h"
#include "engine/core/file.h"
#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "framework/io/global_storage.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/roster_info.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/in_game_ad_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/main_menu/tile_main_menu_context.h"
#include "game/ui/screens/main_menu/tile_main_menu_view.h"
#include "game/ui/screens/online/online_popup_ui_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

std::string ZipOf(const std::map<std::string, std::string>& entries) {
    const engine::TemporaryFolder folder;
    zip_t* zip = zip_open((folder / "zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, text] : entries) {
        const zip_int64_t index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, text.data(), text.size(), 0), 0);
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    }
    zip_close(zip);
    return engine::ReadTextFile(folder / "zip");
}

class MainMenuTiles : public ScenarioTest {
protected:
    static TileMainMenuComponent& Hub() {
        auto* menu = dynamic_cast<TileMainMenuContext*>(BootManager::GameFlow()->CurrentContext());
        EXPECT_NE(menu, nullptr);
        return menu->TileMenuComponent();
    }

    static bool IsOnlineMenuOpen() {
        const OnlinePopupUIView* popup = engine::FindComponent<OnlinePopupUIView>();
        return popup != nullptr && popup->GetNode().IsActiveInHierarchy();
    }

    static bool AreTilesTouchable() {
        const auto areas =
            UIScreenFactory::TileMainMenuViewInstance()->Menu()->GetComponentsInChildren<engine::HitArea>();
        return !areas.empty() &&
               std::ranges::all_of(areas, [](const engine::HitArea* area) { return area->IsEnabled(); });
    }
};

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

// The roster check that the online tile starts ends in a popup that says what became of the roster, in the online
// menu when the roster was already current, or in nothing when the player refused. Each popup, once answered, gives
// the tiles back, and an answer to a failure ends the network error that it was shown for.
TEST_F(MainMenuTiles, TheOnlineTilesRosterCheckIsToldByItsPopupOrOpensTheOnlineMenu) {
    probe::BootToMainMenu(*this);
    RunSeconds(1.0f);
    struct Case {
        eRosterUpdateResult result;
        std::string popup;
        bool opensOnlineMenu;
    };
    for (const Case& c :
         {Case{eRosterUpdateResult::None, "", false}, Case{eRosterUpdateResult::UserRefusedUpdate, "", false},
          Case{eRosterUpdateResult::RosterUpdated, "RosterUpdated", false},
          Case{eRosterUpdateResult::IncompatibleRoster, "RosterUpdateFailed", false},
          Case{eRosterUpdateResult::Error, "RosterUpdateFailed", false},
          Case{eRosterUpdateResult::NoUpdateNeeded, "", true}}) {
        SCOPED_TRACE(engine::EnumName(c.result));
        Hub().HandleRosterUpdateResult(c.result, eRosterUpdateError::None, true, 0, 0, true);
        RunSeconds(0.5f);
        EXPECT_EQ(Observe("popup"), c.popup);
        EXPECT_EQ(IsOnlineMenuOpen(), c.opensOnlineMenu);
        if (c.opensOnlineMenu) {
            Press(Key::Escape);
            RunUntil([] { return !IsOnlineMenuOpen(); }, "the online menu closed");
        } else if (!c.popup.empty()) {
            EXPECT_FALSE(AreTilesTouchable()) << "the tiles wait for the answer";
            InputManagerAbstractionLayer::Instance()->SetIsProcessingNetworkError(c.popup == "RosterUpdateFailed");
            Press(Key::Enter);
            RunUntil([] { return !App::M().Popup().open(); }, "the answer to close");
        }
        RunSeconds(0.5f);
        EXPECT_FALSE(InputManagerAbstractionLayer::Instance()->IsProcessingNetworkError());
        EXPECT_TRUE(AreTilesTouchable());
    }
    probe::ClickNode(*this, "Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
}

// Once a roster download has been refused, online play stays shut: a roster found current opens no online menu.
TEST_F(MainMenuTiles, ARosterFoundCurrentOpensNoOnlineMenuAfterADownloadWasRefused) {
    probe::BootToMainMenu(*this);
    RunSeconds(1.0f);
    GameContentAcessibilityManager::Instance().OnRosterUpdateResult(eRosterUpdateResult::UserRefusedUpdate,
                                                                    eRosterUpdateError::None, true, 0, 0, true);
    ASSERT_FALSE(GameContentAcessibilityManager::Instance().IsOnlinePlayAllowed());
    Hub().HandleRosterUpdateResult(eRosterUpdateResult::NoUpdateNeeded, eRosterUpdateError::None, true, 0, 0, true);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsOnlineMenuOpen());
    EXPECT_EQ(Observe("popup"), "");
    EXPECT_TRUE(AreTilesTouchable());
}

// Confirming a new franchise over the one in progress clears it and writes that to its files before the new one is
// begun: after a restart the old franchise is gone.
TEST_F(MainMenuTiles, ConfirmingANewFranchiseOverTheOldOneClearsItInItsFiles) {
    probe::StartFranchise(*this, {.team = eTeam::SOL});
    User& user = *Session::Current().MainUser();
    user.SaveFranchiseCoreData();
    user.SaveFranchiseSeasonalData();
    ASSERT_TRUE(user.FranchiseCoreData()->Initialized());
    RunSeconds(1.0f);

    probe::ClickNode(*this, "FranchiseColumn/NewFranchise");
    RunUntil([] { return App::M().Popup().open(); }, "the question before a new franchise");
    ASSERT_EQ(Observe("popup"), "NewSeasonOverwriteWarning");
    Press(Key::Enter);
    RunUntil([] { return BootManager::GameFlow()->Current() != eTileMainMenuContext; }, "the new franchise's screens");
    EXPECT_EQ(GameSetup::Current().GameMode(), eGameMode::Franchise);
    EXPECT_FALSE(user.FranchiseCoreData()->Initialized());

    Restart();
    probe::BootToMainMenu(*this);
    EXPECT_FALSE(Session::Current().MainUser()->FranchiseCoreData()->Initialized());
}

// A park's downloaded board pictures are let go on the way back to the main menu, so that the next match in that park
// reads its download afresh.
TEST_F(MainMenuTiles, TheBoardPicturesOfAParkAreLetGoWhenTheMainMenuOpens) {
    probe::BootToMainMenu(*this);
    GameSetup::Current().SetStadiumOverrideTeam(eTeam::HRB);
    const std::optional<engine::Path> path =
        framework::GlobalStorage::PathOf(AdUpdateAsset::GetBundleName(GameSetup::Current().CurrentStadiumTeam()));
    ASSERT_TRUE(path);
    engine::WriteTextFile(*path, ZipOf({{"Ads/Boards.json", R"({"type": "AdUpdateAsset"})"}}));
    const auto isLoaded = [] {
        try {
            return engine::LoadAsset<AdUpdateAsset>("Ads/Boards.json") != nullptr;
        } catch (const engine::ContentError&) {
            return false;
        }
    };
    const engine::Trackable board;
    // As a board of the park asks for its picture when it starts.
    engine::StartRoutine(board, App::M().InGameAd().GetUpdatedAd(AdUpdateAsset::UpdateType::AdMaster, nullptr));
    RunUntil(isLoaded, "the park's download");

    probe::JumpToScreen(*this, eSetFavoriteTeamContext);
    RunSeconds(0.5f);
    ASSERT_TRUE(isLoaded()) << "another screen keeps them";
    probe::JumpToScreen(*this, eTileMainMenuContext);
    RunSeconds(0.5f);
    EXPECT_FALSE(isLoaded());
}

}  // namespace
}  // namespace game
