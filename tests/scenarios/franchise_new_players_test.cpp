#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/settings.h"
#include "engine/render/screen.h"

#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/io/jenkins96.h"
#include "framework/io/resource_streamer.h"
#include "game/data/player_data_manager.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/input/input_utils.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/bundle_utils.h"
#include "game/platform/downloads/download_tasks.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_ui_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_view.h"
#include "game/ui/screens/rosters/roster_editor_component.h"
#include "game/ui/screens/season_transition/franchise_import_new_players.h"
#include "game/ui/widgets/navbar_manager.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/paced_server_check.h"
#include "support/game/scenario_test.h"
#include "support/loopback.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

/// Undrawn frames pass much faster than a server answers.
constexpr int kFramesForNetwork = 200'000;

/// A franchise's lineups, a downloaded roster with players that the franchise lacks, and the pages that take them in.
class FranchiseNewPlayers : public ScenarioTest {
protected:
    static Franchise& TheFranchise() { return *Session::Current().MainUser()->GameProgress()->Franchise(); }
    static ManageRostersHubLineupsView& Lineups() {
        return *UIScreenFactory::Get<ManageRostersHubLineupsView>(UIScreenID::eManageRostersFranchiseLineups);
    }
    template <class Page>
    static Page* TheOnly() {
        const auto pages = engine::FindComponents<Page>();
        return pages.size() == 1 ? pages.front() : nullptr;
    }

    /// A newer roster than the franchise's, and a reserve of another club whom the franchise no longer has: the
    /// download lists him, so he is new to it.
    int StartWithANewPlayer() {
        Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
        GameProgress& progress = *Session::Current().MainUser()->GameProgress();
        progress.LocalRosterVersions()[GameProgress::kStandardRosterVersionIndex] = franchise.ActiveRosterVersion + 1;
        std::vector<int>& reserves = franchise.ActiveRoster->TeamList()->at(engine::ToInt(_club))->ReservePlayers();
        EXPECT_FALSE(reserves.empty());
        const int newcomer = reserves.back();
        reserves.pop_back();
        return newcomer;
    }

    void OpenLineups() {
        probe::JumpToScreen(*this, eManageGlobalRostersFranchiseLineupsContext);
        RunUntil([] { return Lineups().IsDataLoaded() && Lineups().IsIntroAnimFinished(); }, "the lineups' rosters");
        RunSeconds(1.0f);
    }

    /// The lineups' import, new players only.
    void AskForTheNewPlayers() {
        Press(Key::Q);
        RunUntil([] { return App::M().Popup().open(); }, "the question what to import");
        RunSeconds(0.5f);
        Press(Key::Enter);
        RunUntil([] { return TheOnly<FranchiseImportNewPlayerOptionsVariables>() != nullptr; }, "the choices");
    }

    /// With ZARVO_SHOTS, the screen at the two sizes that its look is judged at.
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("ZARVO_SHOTS");
        if (folder == nullptr) {
            return;
        }
        OpenRenderer();
        for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
            engine::Global<engine::Screen>().ReportSize(width, height);
            RunFrames(20);
            SaveScreenshot(engine::Path(folder) /
                           (name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
        }
    }

    static std::string Words(const std::vector<std::int32_t>& values) {
        return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(std::int32_t)};
    }
    static std::string Hashed(const std::string& data) {
        return Words({framework::Jenkins96::ComputeHash(engine::AsBytes(data))}) + data;
    }
    /// An archive of the server's format holding the smallest shipped bundle under the given entry name.
    static std::string ArchiveOf(int version, std::string entry) {
        const std::string bundle = engine::ReadTextFile(engine::DataFolder() / "bundles/commonshaders");
        entry.resize(128);
        return Hashed(Words({version, 0, 1, 16 + 136, static_cast<int>(bundle.size())}) + entry) + Hashed(bundle);
    }

    /// A roster newer than the franchise's on the content server, with pictures of one club when `pictures` names one.
    static void ServeNewerRoster(support::LoopbackServer& server, int newer, eTeam pictures = eTeam::None) {
        const std::string folder = "/zarvo_19/rosters/live/PhoneA/";
        server.Serve(folder + "UpdatedRoster.archive", ArchiveOf(newer, "UpdatedTeamInfo.rtcheck"));
        std::vector<std::int32_t> records{newer, 0};
        for (int club = 0; club < kTeamCount; ++club) {
            records.insert(records.end(), {club == engine::ToInt(pictures) ? 1 : -1, 0});
        }
        server.Serve(folder + "Version.rtcheck", Hashed(Words(records)));
        if (pictures != eTeam::None) {
            server.Serve(folder + RosterServerTypeExt::GetPictureFileNameOnServer(pictures),
                         ArchiveOf(1, RosterServerTypeExt::GetPictureVersionFileNameOnServer(pictures)));
        }
    }

    /// A start that takes the server's roster, up to the main menu.
    void BootAndTakeTheDownload(support::LoopbackServer& server) {
        // The start's check of the server is given its seconds as the game's own loop would give them.
        support::PaceTheStartsServerCheck(*this, _pacer);
        Restart();
        const std::string url = server.Url("");
        engine::Global<engine::Settings>().SetString(RosterServerTypeExt::kServerAddressSetting,
                                                     url.substr(url.find("//") + 2));
        Boot();
        WaitFor("context", "3");
        RunSeconds(2.0f);
        Press(Key::Enter);
        for (const char* popup : {"AskRosterUpdate", "RosterUpdated"}) {
            WaitFor("popup", popup, kFramesForNetwork);
            RunSeconds(1.5f);
            Press(Key::Enter);
        }
        // The new rosters are offered in the roster file list, which back leaves for the main menu.
        probe::WaitForScreen(*this, eManageRosterListLoadDeleteContext);
        RunSeconds(0.5f);
        Press(Key::Escape);
        WaitFor("context", "33", kFramesForNetwork);
    }

    eTeam _club = eTeam::KNG;
    engine::Trackable _pacer;
};

TEST_F(FranchiseNewPlayers, TheNewPlayersAreLookedAtThenJoinTheirClubsReservesAndTheLineupsComeBack) {
    const int newcomer = StartWithANewPlayer();
    OpenLineups();
    Shoot("lineups_with_import");
    AskForTheNewPlayers();
    EXPECT_FALSE(Lineups().UIObject()->IsActive());

    // The press that opened the page does not choose: input waits half a second.
    Press(Key::Escape);
    EXPECT_NE(TheOnly<FranchiseImportNewPlayerOptionsVariables>(), nullptr);
    RunSeconds(0.6f);
    Shoot("import_choices");

    const eRosterType rosterType = PlayerDataManager::Instance()->RosterType();
    Press(Key::C);
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerListPrefabVariables>() != nullptr; }, "the new players");
    // The list, too, takes no input for its first half second.
    Press(Key::Escape);
    EXPECT_NE(TheOnly<FranchiseImportNewPlayerListPrefabVariables>(), nullptr);
    RunSeconds(0.6f);
    EXPECT_NE(TheOnly<FranchiseImportNewPlayerListPrefabVariables>(), nullptr);
    Shoot("import_new_players");
    auto* list = TheOnly<FranchiseImportNewPlayerListPrefabVariables>();
    EXPECT_EQ(PlayerDataManager::Instance()->RosterType(), eRosterType::Current);
    const auto& entries = list->Entries();
    const auto listed = std::ranges::find_if(
        entries, [newcomer](const PlayerStatData& entry) { return entry.PlayerDataObj->Id() == newcomer; });
    ASSERT_NE(listed, entries.end());
    EXPECT_EQ(listed->PlayerTeam, _club);
    EXPECT_EQ(list->_sideVariables._rowList.size(), entries.size());
    Press(Key::Down);
    EXPECT_EQ(list->HighlightedRowIndex(), entries.size() > 1 ? 1 : 0);

    // Back from the list: the choices again, and the franchise's own players in the lookups.
    Press(Key::Escape);
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerOptionsVariables>() != nullptr; }, "the choices again");
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerListPrefabVariables>() == nullptr; }, "the list to go");
    EXPECT_EQ(PlayerDataManager::Instance()->RosterType(), rosterType);
    EXPECT_EQ(PlayerDataManager::Instance()->DataSource(), eDataSource::Franchise);
    RunSeconds(0.6f);

    // Right and left pick the second and the first choice; the first puts each into his club's reserves.
    Press(Key::Right);
    Press(Key::Left);
    Press(Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the word that the import is done");
    const auto& reserves = TheFranchise().ActiveRoster->TeamList()->at(engine::ToInt(_club))->ReservePlayers();
    EXPECT_NE(std::ranges::find(reserves, newcomer), reserves.end());
    EXPECT_EQ(TheFranchise().ActiveRosterVersion,
              Session::Current().MainUser()->GameProgress()->GetStandardLocalRosterVersion());
    EXPECT_FALSE(TheFranchise().GetNewPlayerListFromUpdatedRosters());
    RunSeconds(0.5f);
    Press(Key::Enter);
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerOptionsVariables>() == nullptr; }, "the choices to go");
    EXPECT_TRUE(Lineups().UIObject()->IsActive());
    EXPECT_EQ(Observe("context"), std::to_string(engine::ToInt(eManageGlobalRostersFranchiseLineupsContext)));
}

TEST_F(FranchiseNewPlayers, FreeAgencyTakesEveryNewPlayerAndBackLeavesTheFranchiseAsItWas) {
    const int newcomer = StartWithANewPlayer();
    OpenLineups();
    AskForTheNewPlayers();
    RunSeconds(0.6f);
    // Back changes nothing.
    Press(Key::Escape);
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerOptionsVariables>() == nullptr; }, "the choices to go");
    EXPECT_TRUE(Lineups().UIObject()->IsActive());
    ASSERT_TRUE(TheFranchise().GetNewPlayerListFromUpdatedRosters());

    AskForTheNewPlayers();
    RunSeconds(0.6f);
    Press(Key::Right);
    Press(Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the word that the import is done");
    const auto& freeAgents = TheFranchise().FreeAgentPlayers();
    EXPECT_NE(std::ranges::find(freeAgents, newcomer), freeAgents.end());
    const auto& reserves = TheFranchise().ActiveRoster->TeamList()->at(engine::ToInt(_club))->ReservePlayers();
    EXPECT_EQ(std::ranges::find(reserves, newcomer), reserves.end());
    RunSeconds(0.5f);
    Press(Key::Enter);
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerOptionsVariables>() == nullptr; }, "the choices to go");
    EXPECT_TRUE(Lineups().UIObject()->IsActive());
}

/// A newer roster on the content server than the franchise's, with no club's pictures: the start downloads it, and the
/// lineups, which show a club's downloaded pictures where there are any, take its new players in without a fault.
// In a postseason each rebuild of the lineups dims the import's prompt, even once the
// prompt is shown.
TEST_F(FranchiseNewPlayers, TheLineupsDimTheImportsPromptInAPostseason) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    RunSeconds(1.0f);
    OpenLineups();
    ManageRostersHubLineupsView& view = Lineups();
    const auto dimmed = [&view] {
        const auto* prompts = view.UIView()->GetNode().GetComponentInChildren<NavbarManager>();
        return prompts != nullptr && prompts->IsLocked(InputUtils::eInput::UI_LeftBumper);
    };
    ASSERT_FALSE(dimmed());
    const eGameMode before = GameSetup::Current().GameMode();
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    view.UpdateScreen();
    EXPECT_TRUE(dimmed()) << "after a rebuild";
    view.UIView()->ShowImportHint(true);
    EXPECT_TRUE(dimmed()) << "once the prompt is shown";
    GameSetup::Current().SetGameMode(before);
    view.UpdateScreen();
    view.UIView()->ShowImportHint(true);
    EXPECT_FALSE(dimmed()) << "in a franchise";
}

TEST_F(FranchiseNewPlayers, ARosterDownloadedWithoutPicturesIsTakenInByTheLineups) {
    const int older =
        probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL}).ActiveRosterVersion;
    RunSeconds(1.0f);

    support::LoopbackServer server;
    const int newer = older + 1;
    // Every club's pictures stay as they are: the server has none.
    ServeNewerRoster(server, newer);
    BootAndTakeTheDownload(server);
    ASSERT_EQ(Session::Current().MainUser()->GameProgress()->GetStandardLocalRosterVersion(), newer);

    // On to the franchise, one of whose reserves the download now lists as new.
    Press(Key::Right);
    RunFrames(5);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eSeasonHubContext);
    // The hub tells of the new rosters first.
    WaitFor("popup", "NewRostersAvailable");
    RunSeconds(1.0f);
    Press(Key::Enter);
    RunSeconds(0.5f);
    ASSERT_EQ(TheFranchise().ActiveRosterVersion, older);
    std::vector<int>& reserves = TheFranchise().ActiveRoster->TeamList()->at(engine::ToInt(_club))->ReservePlayers();
    ASSERT_FALSE(reserves.empty());
    const int newcomer = reserves.back();
    reserves.pop_back();

    OpenLineups();
    AskForTheNewPlayers();
    RunSeconds(0.6f);
    Press(Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the word that the import is done");
    EXPECT_NE(std::ranges::find(reserves, newcomer), reserves.end());
    EXPECT_EQ(TheFranchise().ActiveRosterVersion, newer);
    RunSeconds(0.5f);
    Press(Key::Enter);
    RunUntil([] { return TheOnly<FranchiseImportNewPlayerOptionsVariables>() == nullptr; }, "the choices to go");
    EXPECT_TRUE(Lineups().UIObject()->IsActive());
}

// Overwriting the franchise's rosters with the newer ones takes the import's hint away as soon as it is done, under
// the word that it is; afterwards the import's key asks nothing.
TEST_F(FranchiseNewPlayers, AnOverwritingImportTakesItsHintAwayAtOnceAndItsKeyAsksNothingAfterwards) {
    StartWithANewPlayer();
    OpenLineups();
    const auto hintShown = [] {
        const auto* prompts = Lineups().UIView()->GetNode().GetComponentInChildren<NavbarManager>();
        return prompts != nullptr && prompts->IsShowing(InputUtils::eInput::UI_LeftBumper);
    };
    ASSERT_TRUE(Lineups().LineupsComponent()->HasRosterUpdateAvailable());
    ASSERT_TRUE(hintShown());

    Press(Key::Q);
    WaitFor("popup", "ImportRosterOptions", 300);
    RunSeconds(0.5f);
    Press(Key::Right);
    Press(Key::Enter);
    WaitFor("popup", "ImportRosterOverwriteConfirm", 300);
    RunSeconds(0.5f);
    // The question rests on its cancel.
    Press(Key::Left);
    Press(Key::Enter);
    WaitFor("popup", "ImportRosterComplete", 300);
    EXPECT_EQ(TheFranchise().ActiveRosterVersion,
              Session::Current().MainUser()->GameProgress()->GetStandardLocalRosterVersion());
    EXPECT_FALSE(hintShown()) << "under the word that the import is done";

    RunSeconds(0.5f);
    Press(Key::Enter);
    RunUntil([] { return !App::M().Popup().open(); }, "the word to close");
    RunSeconds(1.0f);
    EXPECT_FALSE(Lineups().LineupsComponent()->HasRosterUpdateAvailable());
    EXPECT_FALSE(hintShown());
    Press(Key::Q);
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open());
}

/// A roster downloaded with the pictures of the franchise's club: the hub loads the pictures of its next game's two
/// clubs before it comes up, so that its notices and the game's set-up show the downloaded faces.
TEST_F(FranchiseNewPlayers, TheHubLoadsTheDownloadedPicturesOfItsNextGamesClubs) {
    const Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    const int newer = franchise.ActiveRosterVersion + 1;
    RunSeconds(1.0f);
    support::LoopbackServer server;
    ServeNewerRoster(server, newer, eTeam::SOL);
    BootAndTakeTheDownload(server);
    const framework::BundlePath pictures = BundleUtils::GetTeamRosterAssetBundle(eTeam::SOL);
    ASSERT_TRUE(engine::FileExists(engine::UserFolder() / RosterServerTypeExt::GetPictureFileNameOnServer(eTeam::SOL)));
    ASSERT_FALSE(framework::ResourceStreamer::Instance()->IsBundleLoadedOrRequested(pictures));

    Press(Key::Right);
    RunFrames(5);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eSeasonHubContext);
    WaitFor("popup", "NewRostersAvailable");
    EXPECT_TRUE(framework::ResourceStreamer::Instance()->IsBundleLoadedOrRequested(pictures));
}

/// A roster downloaded with the pictures of the exhibition's home club: the screen of starting pitchers comes up
/// only once the pictures of both clubs have loaded, so that its panels show the downloaded faces.
TEST_F(FranchiseNewPlayers, TheStartingPitchersScreenLoadsTheDownloadedPicturesOfBothClubs) {
    probe::BootToMainMenu(*this);
    const int newer = Session::Current().MainUser()->GameProgress()->GetStandardLocalRosterVersion() + 1;
    support::LoopbackServer server;
    ServeNewerRoster(server, newer, eTeam::SOL);
    BootAndTakeTheDownload(server);
    const framework::BundlePath pictures = BundleUtils::GetTeamRosterAssetBundle(eTeam::SOL);
    ASSERT_FALSE(framework::ResourceStreamer::Instance()->IsBundleLoadedOrRequested(pictures));

    RunSeconds(1.0f);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eExhibitionModeContext);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eExhibitionChoosePitcherContext);
    ASSERT_EQ(GameSetup::Current().GetTeam(TeamSide::Home), eTeam::SOL);
    RunUntil([] { return UIScreenFactory::ChoosePitcherViewInstance()->IsUp(); }, "the starting pitchers");
    EXPECT_TRUE(framework::ResourceStreamer::Instance()->IsBundleLoadedOrRequested(pictures));
}

}  // namespace
}  // namespace game
