#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/text/unicode.h"
#include "engine/render/screen.h"
#include "engine/scene/call.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "framework/io/global_storage.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/roster_info.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/rosters/rosters_player_data.h"
#include "game/ui/screens/season_hub/leaders/team_position_model.h"
#include "game/ui/screens/season_transition/replace_players_screen.h"
#include "game/ui/screens/trades/trade_players_prefab_variables.h"
#include "probe/harness/season_run.h"
#include "support/game/roster_places.h"

#include "game/boot/boot_manager.h"
#include "game/data/roster/roster_utils.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/roster_files/manage_roster_list_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/navbar_manager.h"
#include "game/ui/widgets/segment_ui_view.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"
#include "support/real_time.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using enum eGameFlowContext;

class FranchiseRosters : public ScenarioTest {
protected:
    static User& MainUser() { return *Session::Current().MainUser(); }
    static ManageRosterListView& List() { return *UIScreenFactory::ManageRosterListViewInstance(); }

    void SaveRosterFile(const std::string& name) {
        bool isSaved = false;
        MainUser().SaveCurrentTeamListAsRoster(name, eRosterType::Original, [&] { isSaved = true; });
        RunUntil([&] { return isSaved; }, "the roster file " + name);
    }

    /// The list is up once its rows have been filled and its input is on.
    void WaitForList(eGameFlowContext context) {
        probe::WaitForScreen(*this, context);
        RunUntil([] { return List().InputEnabled() && !List().Entries().empty(); }, "the roster file list");
    }

    std::vector<std::string> ListedFiles() {
        std::vector<std::string> names;
        for (const RosterData& entry : List().Entries()) {
            names.push_back(entry.RosterFileName());
        }
        return names;
    }

    /// Whether the list's touch bar offers the delete press: the item shows, and is not locked.
    static bool OffersDelete() {
        for (const NavbarManager* bar : engine::FindComponents<NavbarManager>()) {
            if (bar->GetNode().IsActiveInHierarchy() && bar->GetNode().IsInside(List().Menu()->GetNode()) &&
                bar->IsShowing(InputUtils::eInput::UI_Action1)) {
                return !bar->IsLocked(InputUtils::eInput::UI_Action1);
            }
        }
        return false;
    }

    static std::string Highlighted() {
        const engine::Node* node = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        const auto* row = node != nullptr ? node->GetComponent<RosterDataRenderer>() : nullptr;
        return row != nullptr && row->Data() ? row->Data()->RosterFileName() : "nothing";
    }
};

TEST_F(FranchiseRosters, TheRosterFileListLoadsAndDeletesByControllerWhatTheHighlightRestsOn) {
    probe::BootToMainMenu(*this);
    SaveRosterFile("Custom Roster A");
    SaveRosterFile("Custom Roster B");
    probe::JumpToScreen(*this, eManageRosterListLoadDeleteContext);
    WaitForList(eManageRosterListLoadDeleteContext);
    const std::string original = List().Entries().front().RosterFileName();
    ASSERT_EQ(ListedFiles(), (std::vector<std::string>{original, "Custom Roster A", "Custom Roster B"}));
    EXPECT_EQ(Highlighted(), original);
    RunFrames(1);
    EXPECT_FALSE(OffersDelete());

    // The shipped roster cannot be deleted; the press leaves everything as it was.
    Press(PadButton::West);
    RunSeconds(0.5f);
    EXPECT_FALSE(App::M().Popup().open());

    // Only the highlight, never a touch, has marked the second file: it is the one that loads.
    Press(PadButton::Down);
    Press(PadButton::Down);
    ASSERT_EQ(Highlighted(), "Custom Roster B");
    RunFrames(1);
    EXPECT_TRUE(OffersDelete());
    Press(PadButton::South);
    RunUntil([] { return BootManager::GameFlow()->Current() != eManageRosterListLoadDeleteContext; },
             "the list to close");
    EXPECT_EQ(MainUser().GameProgress()->ActiveRosterName(), "Custom Roster B");
    EXPECT_EQ(MainUser().Options()->RosterType(), eRosterType::Current);

    // Back in the list the file in use is highlighted and marked; deleting it returns the game to the shipped roster.
    probe::JumpToScreen(*this, eManageRosterListLoadDeleteContext);
    WaitForList(eManageRosterListLoadDeleteContext);
    EXPECT_TRUE(List().Entries().back().CurrentRoster());
    ASSERT_EQ(Highlighted(), "Custom Roster B");
    Press(PadButton::West);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to delete");
    Press(PadButton::South);
    RunUntil([this] { return ListedFiles().size() == 2; }, "the list without the file");
    EXPECT_EQ(ListedFiles(), (std::vector<std::string>{original, "Custom Roster A"}));
    EXPECT_TRUE(List().Entries().front().CurrentRoster());
    EXPECT_EQ(MainUser().GameProgress()->ActiveRosterName(), "");

    // The list takes presses again after the deletion, and back leaves it.
    RunSeconds(1.0f);
    Press(PadButton::East);
    RunUntil([] { return BootManager::GameFlow()->Current() != eManageRosterListLoadDeleteContext; },
             "the list to close");
}

TEST_F(FranchiseRosters, SavingIntoANewFileByKeyboardNamesItAndMakesItTheActiveRoster) {
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eManageRosterListSaveContext);
    WaitForList(eManageRosterListSaveContext);
    ASSERT_EQ(List().Entries().size(), 1u);
    Press(Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    Press(Key::Enter);
    RunUntil([] { return MainUser().RosterNames().size() == 1; }, "the new file");
    const std::string name = MainUser().RosterNames().front();
    EXPECT_TRUE(name.starts_with(RosterUtils::CustomRosterPrefix));
    EXPECT_EQ(MainUser().GameProgress()->ActiveRosterName(), name);
}

TEST_F(FranchiseRosters, SavingOverAFileAsksFirstKeepsTheNumberOfFilesAndGoesOnToTheHub) {
    probe::BootToMainMenu(*this);
    SaveRosterFile("Spring");
    probe::JumpToScreen(*this, eManageRosterListSaveContext);
    WaitForList(eManageRosterListSaveContext);
    ASSERT_EQ(ListedFiles().size(), 2u);
    Press(Key::Down);
    ASSERT_EQ(Highlighted(), "Spring");
    Press(Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save over the file");
    Press(Key::Left);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    EXPECT_EQ(MainUser().RosterNames(), (std::vector<std::string>{"Spring"}));
    EXPECT_EQ(MainUser().GameProgress()->ActiveRosterName(), "Spring");
}

TEST_F(FranchiseRosters, BackFromSavingAsksFirstAndOnlyAYesLeavesTheListWithoutAFile) {
    probe::BootToMainMenu(*this);
    probe::JumpToScreen(*this, eManageRosterListSaveContext);
    WaitForList(eManageRosterListSaveContext);
    const auto current = [] { return BootManager::GameFlow()->CurrentContextUid(); };

    Press(Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to leave without saving");
    EXPECT_EQ(current(), eManageRosterListSaveContext);
    Press(Key::Escape);
    RunUntil([] { return !App::M().Popup().open(); }, "the question to close");
    RunSeconds(1.0f);
    EXPECT_EQ(current(), eManageRosterListSaveContext) << "a No left the list";

    // The list takes its keys again, and a Yes leaves it.
    Press(Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question asked again");
    Press(Key::Left);
    Press(Key::Enter);
    RunUntil([&current] { return current() != eManageRosterListSaveContext; }, "the list to close");
    EXPECT_TRUE(MainUser().RosterNames().empty());
}

// The list of the start-up roster check offers the downloaded roster while its archive is there, and leaves for the
// main menu through its outro whether a roster is chosen or the list is backed out of.
TEST_F(FranchiseRosters, TheStartUpRosterCheckOffersTheDownloadedRosterAndEitherWayGoesOnToTheMainMenu) {
    probe::BootToMainMenu(*this);
    engine::WriteTextFile(*framework::GlobalStorage::PathOf(RosterInfo::kRosterFileName), "an archive");
    for (const Key answer : {Key::Escape, Key::Enter}) {
        SCOPED_TRACE(engine::EnumName(answer));
        // Come from elsewhere than the main menu, where a plain back would lead.
        probe::JumpToScreen(*this, eManageGlobalRostersHubContext);
        RunSeconds(1.0f);
        probe::JumpToScreen(*this, eManageRosterListInitialContext);
        WaitForList(eManageRosterListInitialContext);
        ASSERT_EQ(List().Entries().size(), 2u);
        EXPECT_EQ(List().Entries()[1].Type(), eRosterGroupType::DownloadedRoster);
        ASSERT_EQ(Highlighted(), List().Entries().front().RosterFileName());
        Press(answer);
        probe::WaitForScreen(*this, eTileMainMenuContext);
        EXPECT_EQ(MainUser().GameProgress()->ActiveRosterName(), "");
    }
}

TEST_F(FranchiseRosters, ANewFranchiseStartsFromTheFileChosenAndTheGameKeepsTheRosterItHadChosen) {
    probe::BootToMainMenu(*this);
    SaveRosterFile("Custom Roster A");
    ASSERT_EQ(MainUser().GameProgress()->ActiveRosterName(), "");
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    probe::JumpToScreen(*this, eManageRosterlistNewFranchiseModeContext);
    WaitForList(eManageRosterlistNewFranchiseModeContext);
    ASSERT_EQ(ListedFiles().size(), 2u);
    ASSERT_TRUE(List().Entries().front().CurrentRoster());

    Press(Key::Down);
    ASSERT_EQ(Highlighted(), "Custom Roster A");
    Press(Key::Enter);
    probe::WaitForScreen(*this, eNewFranchiseContext);
    ASSERT_NE(MainUser().LoadedRoster(), nullptr);
    EXPECT_EQ(MainUser().LoadedRoster()->Name(), "Custom Roster A");
    EXPECT_NE(MainUser().FranchiseCoreData()->ActiveRoster, nullptr);
    EXPECT_EQ(MainUser().GameProgress()->ActiveRosterName(), "") << "the choice of a new franchise is its own";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class FranchiseTrades : public ScenarioTest {
protected:
    static User& MainUser() { return *Session::Current().MainUser(); }

    static TradePlayersPrefabVariables* TradeScreen() {
        const auto screens = engine::FindComponents<TradePlayersPrefabVariables>();
        return screens.empty() ? nullptr : screens.front();
    }

    void OpenTrades() {
        // As the main menu's franchise tile leaves it.
        GameSetup::Current().SetGameMode(eGameMode::Franchise);
        probe::JumpToScreen(*this, eGameFlowContext::eSeasonHubContext);
        RunSeconds(1.0f);
        // What the hub's Trades tile opens over it.
        MenuUIViewManager::Instance().Instantiate(eElementID::FranchiseTradePlayersMenu, true);
        RunUntil([] { return TradeScreen() != nullptr; }, "the trade screen");
        RunSeconds(0.5f);
    }

    /// Puts the highlight on a row of one side and chooses him.
    void Choose(TradePlayersPrefabVariables::eActiveSide side, int row) {
        const auto& rows = TradeScreen()->Side(side)._rowList;
        ASSERT_LT(row, std::ssize(rows));
        UIKitExtensions::SetSelectedObject(&rows[row]->GetNode(), App::M().Device().Primary());
        RunFrames(2);
        Press(PadButton::South);
        RunFrames(2);
    }

    /// The row of the side whose player has the lowest or the highest overall ranking.
    static int RankedRow(TradePlayersPrefabVariables::eActiveSide side, bool best) {
        const auto& rows = TradeScreen()->Side(side)._rowList;
        int found = 0;
        float foundRanking = best ? -1e9f : 1e9f;
        for (int row = 0; row < std::ssize(rows); ++row) {
            const auto player = PlayerDataManager::Instance()->GetPlayerData(rows[row]->data->PlayerId);
            const float ranking = PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall, *player);
            if (best ? ranking > foundRanking : ranking < foundRanking) {
                found = row;
                foundRanking = ranking;
            }
        }
        return found;
    }

    /// Offers the pending players and closes the answer; true when the trade was made.
    bool Offer() {
        EXPECT_FALSE(
            TradeScreen()->Side(TradePlayersPrefabVariables::eActiveSide::Left)._pendingPlayerDataList.empty() &&
            TradeScreen()->Side(TradePlayersPrefabVariables::eActiveSide::Right)._pendingPlayerDataList.empty());
        Press(PadButton::Start);
        RunUntil([] { return App::M().Popup().open(); }, "the question whether to offer the trade");
        Press(PadButton::South);
        RunUntil(
            [] {
                const auto* popup = dynamic_cast<GenericPopupUIView*>(App::M().Popup().View());
                return popup != nullptr &&
                       popup->PopupDescription().Text() != engine::Localize("TradeConfirmationQuery");
            },
            "the answer of the other club");
        const bool accepted = dynamic_cast<GenericPopupUIView*>(App::M().Popup().View())->PopupDescription().Text() ==
                              engine::Localize("TradeAccepted");
        Press(PadButton::South);
        RunUntil([] { return !App::M().Popup().open(); }, "the answer to close");
        return accepted;
    }

    static std::shared_ptr<CompleteRosterData> RosterOf(eTeam team) {
        const auto season = MainUser().FranchiseCoreData()->CurrentSeason();
        return SimulationDataManager::Instance()
            ->GetZarvoTeam(team, season->RosterType())
            ->GetCompleteRosterData(season->RosterSize());
    }

    /// Both clubs have a full active roster, and nobody stands in both or twice in one.
    static void ExpectSoundClubs(eTeam first, eTeam second) {
        const auto left = RosterOf(first);
        const auto right = RosterOf(second);
        for (const auto* roster : {left.get(), right.get()}) {
            EXPECT_EQ(roster->Query.ActiveCount(), CompleteRosterQueries::kActiveLimit)
                << engine::EnumName(roster->Team());
            EXPECT_EQ(support::RosterPlaceFaults(*roster), "") << engine::EnumName(roster->Team());
        }
        for (const auto& [id, places] : support::PlacesOf(*left)) {
            EXPECT_FALSE(support::PlacesOf(*right).contains(id)) << id << " is in both clubs";
        }
    }

    std::map<std::string, std::string> SaveFiles() {
        // What was saved is on the disk first: the writer flushes the files beside the frames, and a file it is
        // moving into place would be gone by the time it is read.
        support::RunUntilInRealTime(
            *this, [] { return !Session::Current().MainUser()->IsWritingToDisk(); }, "the saved files on the disk");
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(UserFolder())) {
            if (entry.is_regular_file()) {
                files[entry.path().string()] = engine::ReadTextFile(entry.path());
            }
        }
        return files;
    }
};

TEST_F(FranchiseTrades, ANewFranchiseIsChosenByControllerThroughTheRosterFileList) {
    probe::BootToMainMenu(*this);
    UIKitExtensions::SetSelectedObject(engine::FindNode("NewFranchise"), App::M().Device().Primary());
    RunFrames(2);
    Press(PadButton::South);
    probe::WaitForScreen(*this, eGameFlowContext::eManageRosterlistNewFranchiseModeContext);
    RunUntil([] { return UIScreenFactory::ManageRosterListViewInstance()->InputEnabled(); }, "the roster file list");
    Press(PadButton::South);
    probe::WaitForScreen(*this, eGameFlowContext::eNewFranchiseContext);
    EXPECT_NE(MainUser().FranchiseCoreData()->ActiveRoster, nullptr);
    EXPECT_EQ(MainUser().GameProgress()->ActiveRosterName(), "");
}

TEST_F(FranchiseTrades, AOneForOneTradeLeavesBothClubsSoundAfterARestartAndTheNextGamePlays) {
    constexpr eTeam kUser = eTeam::HRB;
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = kUser});
    franchise.CurrentSeason()->SetTradesSetting(eTradesSetting::Unrestricted);
    OpenTrades();
    const eTeam other = TradeScreen()->SelectedTeam();
    using Side = TradePlayersPrefabVariables::eActiveSide;
    // A starting pitcher of each club: the other club's reserves or the free agents hold one to stand in for him.
    const auto firstStarter = [](Side side) {
        const auto& rows = TradeScreen()->Side(side)._rowList;
        for (int row = 0; row < std::ssize(rows); ++row) {
            if (rows[row]->data->NaturalPosition == eZarvoTeamPosition::StartingPitcher) {
                return row;
            }
        }
        return 0;
    };
    const int leftRow = firstStarter(Side::Left);
    const int rightRow = firstStarter(Side::Right);
    const int given = TradeScreen()->Side(Side::Left)._rowList[leftRow]->data->PlayerId;
    const int taken = TradeScreen()->Side(Side::Right)._rowList[rightRow]->data->PlayerId;
    Choose(Side::Left, leftRow);
    Choose(Side::Right, rightRow);
    ASSERT_TRUE(Offer());
    EXPECT_TRUE(support::PlacesOf(*RosterOf(other)).contains(given));
    EXPECT_TRUE(support::PlacesOf(*RosterOf(kUser)).contains(taken));
    ExpectSoundClubs(kUser, other);
    RunSeconds(1.0f);

    Restart();
    probe::BootToMainMenu(*this);
    Franchise& loaded = *MainUser().FranchiseCoreData();
    loaded.LoadSavedRoster(false);
    EXPECT_TRUE(support::PlacesOf(*RosterOf(other)).contains(given));
    EXPECT_FALSE(support::PlacesOf(*RosterOf(other)).contains(taken));
    EXPECT_TRUE(support::PlacesOf(*RosterOf(kUser)).contains(taken));
    EXPECT_FALSE(support::PlacesOf(*RosterOf(kUser)).contains(given));
    ExpectSoundClubs(kUser, other);
    const int played = loaded.CurrentSeason()->GamesPlayed();
    probe::RunRoutine(*this, loaded.CurrentSeason()->SimCurrentUserGame(), "the next game", 60 * 60 * 10);
    EXPECT_EQ(loaded.CurrentSeason()->GamesPlayed(), played + 1);
}

// With the mouse alone: a click on a row chooses him, and a click on the bar's hint to choose does what Enter does to
// the highlighted row: it takes him back, and chooses him again.
TEST_F(FranchiseTrades, TheHintToChooseTakesAClickOnTheHighlightedRowAsEnterDoes) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    OpenTrades();
    for (int word = 0; word < 4 && App::M().Popup().open(); ++word) {
        Press(engine::Key::Enter);
        RunSeconds(1.0f);
    }
    using Side = TradePlayersPrefabVariables::eActiveSide;
    const auto pendingIds = [](Side side) {
        std::vector<int> ids;
        for (const auto& data : TradeScreen()->Side(side)._pendingPlayerDataList) {
            ids.push_back(data->PlayerId);
        }
        return ids;
    };
    for (const auto& [side, row] : {std::pair{Side::Left, 2}, std::pair{Side::Right, 3}}) {
        SCOPED_TRACE(side == Side::Left ? "his club" : "the other club");
        const std::vector<int> before = pendingIds(side);
        const int id = TradeScreen()->Side(side)._rowList.at(row)->data->PlayerId;
        ASSERT_EQ(std::ranges::count(before, id), 0);
        probe::ClickOn(*this, TradeScreen()->Side(side)._rowList.at(row)->GetNode());
        RunFrames(4);
        EXPECT_EQ(std::ranges::count(pendingIds(side), id), 1) << "the row's click";
        probe::ClickNode(*this, "Navbar_PromptTradeChoose");
        RunFrames(4);
        EXPECT_EQ(pendingIds(side), before) << "the hint's first click";
        probe::ClickNode(*this, "Navbar_PromptTradeChoose");
        RunFrames(4);
        EXPECT_EQ(std::ranges::count(pendingIds(side), id), 1) << "the hint's second click";
    }
}

// With the mouse alone on the screen where players are signed and released: a click on a row of the pool asks to sign
// him and the confirmation's click signs him; a click on a reserve asks to release him, and its cancel keeps him.
TEST_F(FranchiseTrades, OnTheSigningScreenAClickOnARowAsksForHimAndTheAnswersClickDecides) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    probe::JumpToScreen(*this, eGameFlowContext::eReplacePlayersContext);
    const auto screen = [] { return engine::FindComponent<ReplacePlayersPrefabVariables>(); };
    RunUntil([&screen] { return screen() != nullptr; }, "the signing screen");
    RunSeconds(1.0f);
    using Side = ReplacePlayersPrefabVariables::eActiveSide;
    const auto reserves = [&franchise] {
        return SimulationDataManager::Instance()
            ->GetZarvoTeam(franchise.UserTeam(), franchise.CurrentSeason()->RosterType())
            ->ReservePlayers();
    };

    ASSERT_GT(screen()->Side(Side::Right)._rowList.size(), 2u);
    const int signed_ = screen()->Side(Side::Right)._rowList.at(2)->data->PlayerId;
    probe::ClickOn(*this, screen()->Side(Side::Right)._rowList.at(2)->GetNode());
    WaitFor("popup", "ConfirmAddPlayer", 300);
    RunSeconds(0.5f);
    probe::ClickText(*this, engine::Localize("PopupAnswerConfirm"));
    WaitFor("popup", "", 300);
    RunSeconds(1.0f);
    EXPECT_EQ(reserves().front(), signed_);
    EXPECT_EQ(std::ranges::count(franchise.FreeAgentPlayers(), signed_), 0);

    ASSERT_GT(screen()->Side(Side::Left)._rowList.size(), 1u);
    const int kept = screen()->Side(Side::Left)._rowList.at(1)->data->PlayerId;
    probe::ClickOn(*this, screen()->Side(Side::Left)._rowList.at(1)->GetNode());
    WaitFor("popup", "ConfirmReleasePlayer", 300);
    RunSeconds(0.5f);
    probe::ClickText(*this, engine::Localize("PromptCancel"));
    WaitFor("popup", "", 300);
    RunSeconds(1.0f);
    EXPECT_EQ(std::ranges::count(reserves(), kept), 1);
}

// The signing screen's input stays off for as long as a question is open, also when the next one opens before the
// pause that follows the last answer is over.
TEST_F(FranchiseTrades, OnTheSigningScreenAQuestionOpenedRightAfterAnotherKeepsTheInputOff) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    probe::JumpToScreen(*this, eGameFlowContext::eReplacePlayersContext);
    const auto screen = [] { return engine::FindComponent<ReplacePlayersPrefabVariables>(); };
    RunUntil([&screen] { return screen() != nullptr; }, "the signing screen");
    RunSeconds(1.0f);
    using Side = ReplacePlayersPrefabVariables::eActiveSide;
    ASSERT_GT(screen()->Side(Side::Right)._rowList.size(), 1u);
    const int wanted = screen()->Side(Side::Right)._rowList.at(1)->data->PlayerId;

    probe::ClickOn(*this, screen()->Side(Side::Right)._rowList.at(1)->GetNode());
    WaitFor("popup", "ConfirmAddPlayer", 300);
    RunSeconds(0.5f);
    probe::ClickText(*this, engine::Localize("PromptCancel"));
    WaitFor("popup", "", 300);
    ASSERT_TRUE(screen()->InputDisabled());
    UIScreenFactory::ReplacePlayersViewInstance()->OnAddPlayer(wanted, eReplacePlayersPage::FreeAgents);
    WaitFor("popup", "ConfirmAddPlayer", 300);
    RunSeconds(1.0f);
    EXPECT_TRUE(screen()->InputDisabled()) << "the input came back under the second question";

    probe::ClickText(*this, engine::Localize("PromptCancel"));
    WaitFor("popup", "", 300);
    RunSeconds(1.0f);
    EXPECT_FALSE(screen()->InputDisabled());
}

// A page without a man to sign hides the card above it, and the highlight that stood on its list goes to the first
// of the reserves; the next page with men shows the card again.
TEST_F(FranchiseTrades, OnTheSigningScreenAnEmptyPageHidesItsCardAndSendsTheHighlightToTheReserves) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    std::erase_if(franchise.AlumniPlayers(), [](int id) {
        const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
        return player != nullptr && player->PlayerType() == ePlayerDataType::AlumniModern;
    });
    probe::JumpToScreen(*this, eGameFlowContext::eReplacePlayersContext);
    const auto screen = [] { return engine::FindComponent<ReplacePlayersPrefabVariables>(); };
    RunUntil([&screen] { return screen() != nullptr; }, "the signing screen");
    RunSeconds(1.0f);
    using Side = ReplacePlayersPrefabVariables::eActiveSide;
    const auto& reserves = screen()->Side(Side::Left);
    const auto& signable = screen()->Side(Side::Right);
    ASSERT_FALSE(reserves._rowList.empty());
    Press(PadButton::Right);
    RunFrames(3);
    ASSERT_EQ(screen()->HighlightedSide(), Side::Right);
    const engine::Node* next = engine::FindNode("PageStepper/Next");
    ASSERT_NE(next, nullptr);

    const struct {
        eReplacePlayersPage page;
        bool hasMen;
    } pages[] = {{eReplacePlayersPage::AlumniLegends, true},
                 {eReplacePlayersPage::AlumniModern, false},
                 {eReplacePlayersPage::FreeAgents, true}};
    for (const auto& [page, hasMen] : pages) {
        SCOPED_TRACE(engine::EnumName(page));
        probe::ClickOn(*this, *next);
        RunFrames(3);
        ASSERT_EQ(screen()->ActivePage(), page);
        EXPECT_EQ(signable._rowList.empty(), !hasMen);
        EXPECT_EQ(signable._playerPanelAnchor->IsActive(), hasMen);
        if (!hasMen) {
            EXPECT_FALSE(signable._attributesAnchor->IsActive());
            EXPECT_EQ(screen()->HighlightedSide(), Side::Left);
            EXPECT_EQ(screen()->HighlightedRowIndex(), 0);
            EXPECT_EQ(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()),
                      &reserves._rowList.front()->GetNode());
        }
    }
}

// The signing list holds the men of the position step: the pitchers' step all pitchers, a fielder's step those who
// play there by nature or as a second position, the designated hitter's only those who are one by nature. A hurt man
// is on neither list.
TEST_F(FranchiseTrades, TheSigningListsHoldTheMenOfThePositionStepAndNoneWhoIsHurt) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    std::vector<int> pool;
    for (const auto& player : SimulationDataManager::Instance()->PlayerList()->GetRawList()) {
        if (players.GetPlayerData(player->Id()) != nullptr) {
            pool.push_back(player->Id());
        }
    }
    const auto find = [&](const std::function<bool(const PlayerData&)>& is) {
        const auto found = std::ranges::find_if(pool, [&](int id) { return is(*players.GetPlayerData(id)); });
        return found != pool.end() ? *found : -1;
    };
    const auto natural = [](eZarvoTeamPosition position) {
        return [position](const PlayerData& player) { return player.NaturalPosition() == position; };
    };
    const int starter = find(natural(eZarvoTeamPosition::StartingPitcher));
    const int reliever = find(natural(eZarvoTeamPosition::ReliefPitcher));
    const auto secondly = [](const PlayerData& player, eDefensePosition place) {
        return player.PositionHistoryData() && player.PositionHistoryData()->IsSecondaryPosition(place);
    };
    const int catcher = find([&](const PlayerData& player) {
        return natural(eZarvoTeamPosition::Catcher)(player) && !secondly(player, eDefensePosition::ke_FirstBase);
    });
    const int sometimesFirstBaseman = find([&](const PlayerData& player) {
        return !ZarvoTeamPositionExt::IsPitcher(player.NaturalPosition()) &&
               player.NaturalPosition() != eZarvoTeamPosition::FirstBase &&
               player.NaturalPosition() != eZarvoTeamPosition::Catcher &&
               secondly(player, eDefensePosition::ke_FirstBase) && !secondly(player, eDefensePosition::ke_Catcher);
    });
    for (const int id : {starter, reliever, catcher, sometimesFirstBaseman}) {
        ASSERT_NE(id, -1) << "the database lacks a man of one kind";
    }

    const auto rowsOf = [&](eTeamPosition step) {
        App::M().TeamPosition().SetValue(step);
        return ReplacePlayersPrefabVariables::GeneratePlayerList(pool, false);
    };
    const auto listed = [&](eTeamPosition step, int id) {
        return std::ranges::any_of(rowsOf(step), [id](const auto& row) { return row->PlayerId == id; });
    };
    using enum eTeamPosition;
    const struct {
        eTeamPosition step;
        int player;
        bool expected;
    } cases[] = {
        {StartingPitcher, starter, true},         {StartingPitcher, reliever, true},
        {StartingPitcher, catcher, false},        {Catcher, catcher, true},
        {Catcher, sometimesFirstBaseman, false},  {Catcher, starter, false},
        {FirstBase, sometimesFirstBaseman, true}, {FirstBase, catcher, false},
    };
    for (const auto& [step, player, expected] : cases) {
        EXPECT_EQ(listed(step, player), expected) << engine::EnumName(step) << " " << player;
    }
    // These steps have no fielding place of their own: nobody is on them for a second position.
    for (const eTeamPosition step : {DesignatedHitter, OutFielder}) {
        const auto wanted = App::M().TeamPosition().Data().TeamPositionLookup.at(step);
        for (const auto& row : rowsOf(step)) {
            EXPECT_EQ(players.GetPlayerData(row->PlayerId)->NaturalPosition(), wanted) << engine::EnumName(step);
        }
    }

    const auto next = franchise.CurrentSeason()->NextGame();
    ASSERT_NE(next, nullptr);
    franchise.CurrentSeason()->PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(
        reliever, eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Severe, 60, next->Date().AddDays(-1)));
    EXPECT_FALSE(listed(StartingPitcher, reliever));
    const auto all = ReplacePlayersPrefabVariables::GeneratePlayerList(pool, true);
    EXPECT_TRUE(std::ranges::none_of(all, [reliever](const auto& row) { return row->PlayerId == reliever; }));
    EXPECT_TRUE(std::ranges::any_of(all, [starter](const auto& row) { return row->PlayerId == starter; }));
}

// A club that holds as many men as it may asks for nobody on the signing screen; one man fewer and it may ask again.
TEST_F(FranchiseTrades, AFullClubAsksForNobodyOnTheSigningScreen) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    const auto club =
        SimulationDataManager::Instance()->GetZarvoTeam(franchise.UserTeam(), MainUser().Options()->RosterType());
    // Men of the other pool, so that the free agents' list keeps its rows.
    const std::vector<int> extras = franchise.AlumniPlayers();
    for (std::size_t next = 0; !ReplacePlayersPrefabVariables::IsTeamFull(franchise.UserTeam()); ++next) {
        ASSERT_LT(next, extras.size());
        club->ReservePlayers().push_back(extras[next]);
    }
    probe::JumpToScreen(*this, eGameFlowContext::eReplacePlayersContext);
    const auto screen = [] { return engine::FindComponent<ReplacePlayersPrefabVariables>(); };
    RunUntil([&screen] { return screen() != nullptr; }, "the signing screen");
    RunSeconds(1.0f);
    using Side = ReplacePlayersPrefabVariables::eActiveSide;
    Press(PadButton::Right);
    RunFrames(3);
    ASSERT_EQ(screen()->HighlightedSide(), Side::Right);

    Press(PadButton::South);
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open()) << "a full club asked for a man";

    club->ReservePlayers().pop_back();
    ASSERT_FALSE(ReplacePlayersPrefabVariables::IsTeamFull(franchise.UserTeam()));
    Press(PadButton::South);
    WaitFor("popup", "ConfirmAddPlayer", 300);
}

// The signing screen builds each list three rows a frame, the first three at once, so that a list rebuilt under the
// highlight has its first row straight away.
TEST_F(FranchiseTrades, TheSigningListsAreBuiltThreeRowsAFrameTheFirstThreeAtOnce) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    probe::JumpToScreen(*this, eGameFlowContext::eReplacePlayersContext);
    const auto screen = [] { return engine::FindComponent<ReplacePlayersPrefabVariables>(); };
    RunUntil([&screen] { return screen() != nullptr; }, "the signing screen");
    RunSeconds(1.0f);
    using Side = ReplacePlayersPrefabVariables::eActiveSide;
    const std::size_t signable = screen()->Side(Side::Right)._players.size();
    ASSERT_GT(signable, 7u);

    screen()->Populate();
    for (std::size_t built = 3; built < signable + 3; built += 3) {
        EXPECT_EQ(screen()->Side(Side::Right)._rowList.size(), std::min(built, signable));
        RunFrame();
    }
    EXPECT_EQ(screen()->Side(Side::Right)._rowList.size(), signable);
    EXPECT_EQ(screen()->HighlightedSide(), Side::Left);
}

// Each side's button of the signing screen shows its card of ratings and statistics and hides it again; the key turns
// the highlighted side's card between the two once for each press, however long it is held.
TEST_F(FranchiseTrades, OnTheSigningScreenEachSidesButtonShowsAndHidesItsCardAndTheKeyTurnsItOncePerPress) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    probe::JumpToScreen(*this, eGameFlowContext::eReplacePlayersContext);
    const auto screen = [] { return engine::FindComponent<ReplacePlayersPrefabVariables>(); };
    RunUntil([&screen] { return screen() != nullptr; }, "the signing screen");
    RunSeconds(1.0f);
    using Side = ReplacePlayersPrefabVariables::eActiveSide;
    ASSERT_EQ(screen()->HighlightedSide(), Side::Left);
    const auto card = [&screen](std::string_view name) { return screen()->GetNode().FindDescendant(name); };

    for (const auto& [button, name] :
         {std::pair{"OpenAttributesPanelLeft", "LeftDetails"}, std::pair{"OpenAttributesPanelRight", "RightDetails"}}) {
        ASSERT_NE(card(name), nullptr) << name;
        EXPECT_FALSE(card(name)->IsActive()) << name;
        for (const bool shown : {true, false, true}) {
            ASSERT_EQ(engine::CallByName(screen()->GetNode(), button), 1) << button;
            RunFrames(2);
            EXPECT_EQ(card(name)->IsActive(), shown) << button;
        }
    }

    const auto* details = card("LeftDetails")->GetComponentInChildren<AttributesAndStatsPanelSegmentView>();
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(details->AttributesActive());
    for (const bool ratings : {false, true}) {
        Hold(engine::Key::Z, true);
        RunSeconds(0.5f);
        Hold(engine::Key::Z, false);
        RunFrames(3);
        EXPECT_EQ(details->AttributesActive(), ratings);
        EXPECT_TRUE(card("LeftDetails")->IsActive());
    }
}

// The view's animations switch the screen's input by name: off, the rows take no click and BACK does not close it; on
// again without the focus, the rows take clicks; a rebuild of both lists keeps the user's offer and drops the other
// club's; the focus goes where it is told.
TEST_F(FranchiseTrades, TheViewsAnimationEventsSwitchItsInputRebuildItsListsAndMoveItsFocus) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    OpenTrades();
    using Side = TradePlayersPrefabVariables::eActiveSide;
    engine::Node& view = TradeScreen()->GetNode();
    const auto rowsClickable = [](Side side) {
        const auto& rows = TradeScreen()->Side(side)._rowList;
        return std::ranges::all_of(
            rows, [](const auto& row) { return row->template GetComponent<engine::HitArea>()->IsEnabled(); });
    };

    ASSERT_EQ(engine::CallByName(view, "DisableInput"), 1);
    EXPECT_FALSE(rowsClickable(Side::Left));
    EXPECT_FALSE(rowsClickable(Side::Right));
    Press(PadButton::East);
    RunSeconds(1.0f);
    ASSERT_NE(TradeScreen(), nullptr) << "BACK closed the screen while its input was off";

    ASSERT_EQ(engine::CallByName(view, "EnableInputInternal"), 1);
    EXPECT_TRUE(rowsClickable(Side::Left));
    EXPECT_TRUE(rowsClickable(Side::Right));

    Choose(Side::Left, 1);
    Choose(Side::Right, 2);
    ASSERT_EQ(TradeScreen()->Side(Side::Right)._pendingPlayerDataList.size(), 1u);
    ASSERT_EQ(engine::CallByName(view, "Populate"), 1);
    EXPECT_EQ(TradeScreen()->Side(Side::Left)._pendingPlayerDataList.size(), 1u);
    EXPECT_TRUE(TradeScreen()->Side(Side::Right)._pendingPlayerDataList.empty());
    EXPECT_FALSE(TradeScreen()->Side(Side::Right)._rowList.empty());
    RunFrames(2);

    engine::Node& target = TradeScreen()->Side(Side::Right)._rowList.at(3)->GetNode();
    const std::any argument = &target;
    ASSERT_EQ(engine::CallByName(view, "SetUIFocus", {&argument, 1}), 1);
    RunFrames(2);
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()), &target);

    ASSERT_EQ(engine::CallByName(view, "DisableInput"), 1);
    ASSERT_EQ(engine::CallByName(view, "EnableInput"), 1);
    Press(PadButton::East);
    RunUntil([] { return TradeScreen() == nullptr; }, "BACK to close the screen");
}

// The lists are built anew after a trade and after a change of club, while the highlight keeps its place in them:
// the card above each list names the man that the highlight now rests on, not the one who stood there before.
TEST_F(FranchiseTrades, AfterATradeOrAChangeOfClubTheCardNamesTheManOfTheHighlightedRow) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    franchise.CurrentSeason()->SetTradesSetting(eTradesSetting::Unrestricted);
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    probe::JumpToScreen(*this, eGameFlowContext::eSeasonHubContext);
    RunSeconds(1.0f);
    for (int word = 0; word < 4 && App::M().Popup().open(); ++word) {
        Press(engine::Key::Enter);
        RunSeconds(1.0f);
    }
    // Through the hub's tile, which hides the hub's menu while the trades are open.
    probe::ClickNode(*this, "Franchise/Club/More/Trades");
    RunUntil([] { return TradeScreen() != nullptr; }, "the trade screen");
    RunSeconds(0.5f);
    using Side = TradePlayersPrefabVariables::eActiveSide;
    const auto expectCardOfTheHighlightedRow = [] {
        const engine::Node* selected = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        for (const Side side : {Side::Left, Side::Right}) {
            const TradePlayersPrefabVariables::SideVariables& variables = TradeScreen()->Side(side);
            const auto row = std::ranges::find_if(
                variables._rowList, [selected](const auto& each) { return &each->GetNode() == selected; });
            if (row == variables._rowList.end()) {
                continue;
            }
            const auto player = PlayerDataManager::Instance()->GetPlayerData((*row)->data->PlayerId);
            const std::string name = engine::ToUpper(player->FirstName() + " " + player->LastName());
            ASSERT_NE(variables._playerPanel, nullptr);
            const auto labels = variables._playerPanel->GetComponentsInChildren<engine::Label>();
            EXPECT_TRUE(
                std::ranges::any_of(labels, [&name](const engine::Label* label) { return label->Text() == name; }))
                << "the card does not name " << name << ", of row " << row - variables._rowList.begin();
            return;
        }
        ADD_FAILURE() << "the highlight is on no row: " << (selected ? selected->Name() : std::string("none"));
    };
    constexpr int kRow = 5;
    Choose(Side::Left, kRow);
    Choose(Side::Right, kRow);
    ASSERT_TRUE(Offer());
    RunSeconds(1.0f);
    {
        SCOPED_TRACE("after the trade");
        expectCardOfTheHighlightedRow();
    }
    TradeScreen()->ChangeTeamRight();
    RunSeconds(1.0f);
    SCOPED_TRACE("after a change of club");
    expectCardOfTheHighlightedRow();
}

// An organisation is a long list: its rows come two a frame, the first two at once, whenever a list is built anew.
TEST_F(FranchiseTrades, TheRosterListsAreBuiltTwoRowsAFrameTheFirstTwoAtOnce) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    OpenTrades();
    RunSeconds(2.0f);
    using Side = TradePlayersPrefabVariables::eActiveSide;
    const TradePlayersPrefabVariables& screen = *TradeScreen();
    const std::size_t wholeLeft = screen.Side(Side::Left)._rowList.size();
    const std::size_t wholeRight = screen.Side(Side::Right)._rowList.size();
    ASSERT_GT(wholeLeft, 5u);
    ASSERT_GT(wholeRight, 5u);

    ASSERT_EQ(engine::CallByName(TradeScreen()->GetNode(), "Populate"), 1);
    for (std::size_t made = 2; made < std::max(wholeLeft, wholeRight) + 2; made += 2) {
        EXPECT_EQ(screen.Side(Side::Left)._rowList.size(), std::min(made, wholeLeft)) << made;
        EXPECT_EQ(screen.Side(Side::Right)._rowList.size(), std::min(made, wholeRight)) << made;
        RunFrame();
    }
    EXPECT_EQ(screen.Side(Side::Left)._rowList.size(), wholeLeft);
    EXPECT_EQ(screen.Side(Side::Right)._rowList.size(), wholeRight);
}

// A club without players leaves its list empty: the highlight that was on that list goes to the other's first man.
TEST_F(FranchiseTrades, AHighlightOnAListLeftWithoutRowsGoesToTheFirstManOfTheOtherList) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    OpenTrades();
    for (int word = 0; word < 4 && App::M().Popup().open(); ++word) {
        Press(engine::Key::Enter);
        RunSeconds(1.0f);
    }
    using Side = TradePlayersPrefabVariables::eActiveSide;
    const TradePlayersPrefabVariables& screen = *TradeScreen();
    const Device primary = App::M().Device().Primary();
    UIKitExtensions::SetSelectedObject(&screen.Side(Side::Right)._rowList.at(2)->GetNode(), primary);
    RunFrames(2);

    const auto season = MainUser().FranchiseCoreData()->CurrentSeason();
    const auto club = SimulationDataManager::Instance()->GetZarvoTeam(screen.SelectedTeam(), season->RosterType());
    for (const auto& record : TradePlayersPrefabVariables::GenerateTeamPlayerList(
             screen.SelectedTeam(), season->RosterType(), season->RosterSize())) {
        for (int place = 0; place < 8; ++place) {
            club->ReplacePlayer(record->PlayerId, ZarvoTeam::kPitcherBatterEntryId);
        }
    }
    ASSERT_EQ(engine::CallByName(TradeScreen()->GetNode(), "Populate"), 1);
    RunFrames(3);
    ASSERT_TRUE(screen.Side(Side::Right)._rowList.empty());
    ASSERT_FALSE(screen.Side(Side::Left)._rowList.empty());
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(primary), &screen.Side(Side::Left)._rowList.front()->GetNode());
}

// The user's club is never the other side: it is stepped over in both directions, also where the list of clubs wraps.
// Each side offers at most three men, a second choice takes a man back, and a new other club comes without offers
// while the user's stay. START asks only when somebody is offered, and Cancel leaves the offers as they were.
TEST_F(FranchiseTrades, EachSideOffersUpToThreeMenAndANewOtherClubDropsOnlyItsOwnOffers) {
    // The Acorns come first by name.
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::OKH});
    const std::vector<eTeam> order = eTeamExtension::GetAllNormalTeamsOrdered();
    ASSERT_GT(order.size(), 2u);
    ASSERT_EQ(order.front(), eTeam::OKH);
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    probe::JumpToScreen(*this, eGameFlowContext::eSeasonHubContext);
    RunSeconds(1.0f);
    for (int word = 0; word < 4 && App::M().Popup().open(); ++word) {
        Press(engine::Key::Enter);
        RunSeconds(1.0f);
    }
    probe::ClickNode(*this, "Franchise/Club/More/Trades");
    RunUntil([] { return TradeScreen() != nullptr; }, "the trade screen");
    RunSeconds(0.5f);
    using Side = TradePlayersPrefabVariables::eActiveSide;
    const TradePlayersPrefabVariables& screen = *TradeScreen();
    ASSERT_EQ(screen.UserTeam(), order.front());
    EXPECT_EQ(screen.SelectedTeam(), order.at(1));
    TradeScreen()->ChangeTeamLeft();
    EXPECT_EQ(screen.SelectedTeam(), order.back());
    TradeScreen()->ChangeTeamRight();
    EXPECT_EQ(screen.SelectedTeam(), order.at(1));
    RunSeconds(0.5f);
    EXPECT_NE(screen.GetNode().GetComponentInChildren<HUDMusic>(), nullptr) << "the song bar under the title";

    Press(PadButton::Start);
    RunSeconds(0.5f);
    EXPECT_FALSE(App::M().Popup().open()) << "START with nobody offered";

    const auto offered = [&screen](Side side) {
        std::vector<int> ids;
        for (const auto& record : screen.Side(side)._pendingPlayerDataList) {
            ids.push_back(record->PlayerId);
        }
        return ids;
    };
    const auto idOf = [&screen](Side side, int row) { return screen.Side(side)._rowList.at(row)->data->PlayerId; };
    for (int row = 0; row < 4; ++row) {
        Choose(Side::Left, row);
    }
    EXPECT_EQ(offered(Side::Left), (std::vector<int>{idOf(Side::Left, 0), idOf(Side::Left, 1), idOf(Side::Left, 2)}))
        << "a fourth man is not taken";
    EXPECT_EQ(screen.Side(Side::Left)._selectedRows.size(), 3u);
    Choose(Side::Left, 1);
    const std::vector<int> kept{idOf(Side::Left, 0), idOf(Side::Left, 2)};
    EXPECT_EQ(offered(Side::Left), kept);
    EXPECT_EQ(screen.Side(Side::Left)._selectedRows.size(), 2u);

    Choose(Side::Right, 0);
    ASSERT_EQ(offered(Side::Right).size(), 1u);
    TradeScreen()->ChangeTeamRight();
    RunSeconds(0.5f);
    EXPECT_EQ(screen.SelectedTeam(), order.at(2));
    EXPECT_TRUE(offered(Side::Right).empty());
    EXPECT_TRUE(screen.Side(Side::Right)._selectedRows.empty());
    EXPECT_EQ(offered(Side::Left), kept);

    // One side alone may be offered; Cancel keeps it. A row held down by the pointer as the question opens does
    // not stay pressed under it.
    engine::Button& held = *screen.Side(Side::Left)._rowList.at(3)->GetComponent<engine::Button>();
    held.SetState(engine::ButtonLook::Pressed);
    Press(PadButton::Start);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to offer the trade");
    EXPECT_EQ(held.State(), engine::ButtonLook::Normal);
    RunSeconds(0.5f);
    Press(engine::Key::Right);
    Press(engine::Key::Enter);
    RunUntil([] { return !App::M().Popup().open(); }, "the question to close");
    RunSeconds(0.5f);
    EXPECT_EQ(offered(Side::Left), kept);
    EXPECT_EQ(screen.UserTeam(), order.front());
    EXPECT_EQ(screen.SelectedTeam(), order.at(2));
    Choose(Side::Left, 0);
    EXPECT_EQ(offered(Side::Left), std::vector<int>{idOf(Side::Left, 2)}) << "the screen takes choices again";
}

TEST_F(FranchiseTrades, ALopsidedTradeUnderTheStrictSettingIsDeclinedAndNothingIsSaved) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    franchise.CurrentSeason()->SetTradesSetting(eTradesSetting::Strict);
    OpenTrades();
    // The word about the franchise that its hub opens with is confirmed first; that confirmation is saved.
    for (int word = 0; word < 4 && App::M().Popup().open(); ++word) {
        Press(engine::Key::Enter);
        RunSeconds(1.0f);
    }
    const auto before = SaveFiles();
    // The club's weakest player for the other's best.
    using Side = TradePlayersPrefabVariables::eActiveSide;
    Choose(Side::Left, RankedRow(Side::Left, false));
    Choose(Side::Right, RankedRow(Side::Right, true));
    EXPECT_FALSE(Offer());
    RunSeconds(1.0f);
    EXPECT_EQ(SaveFiles(), before);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// Not a check: writes the pictures of these screens, at the two sizes that the look is judged at, into the folder of
/// ZARVO_SHOTS. Run with --gtest_also_run_disabled_tests.
class FranchiseRostersPictures : public FranchiseTrades {
protected:
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("ZARVO_SHOTS");
        if (folder == nullptr) {
            return;
        }
        OpenRenderer();
        for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
            engine::Global<engine::Screen>().ReportSize(width, height);
            for (int frame = 0; frame < 20; ++frame) {
                RunFrame();
            }
            SaveScreenshot(engine::Path(folder) / fmt::format("{}_{}x{}.png", name, width, height));
        }
    }

    void SaveRosterFile(const std::string& name) {
        bool isSaved = false;
        MainUser().SaveCurrentTeamListAsRoster(name, eRosterType::Original, [&] { isSaved = true; });
        RunUntil([&] { return isSaved; }, "the roster file " + name);
    }
};

TEST_F(FranchiseRostersPictures, DISABLED_RosterFilesTradesAndFranchiseReserves) {
    probe::BootToMainMenu(*this);
    SaveRosterFile("Custom Roster 12/28/2026");
    SaveRosterFile("Spring Training");
    MainUser().SetActiveRosterName("Spring Training");
    probe::JumpToScreen(*this, eGameFlowContext::eManageRosterListLoadDeleteContext);
    RunSeconds(1.0f);
    Shoot("roster_files_load_delete");
    probe::JumpToScreen(*this, eGameFlowContext::eManageRosterListSaveContext);
    RunSeconds(1.0f);
    Shoot("roster_files_save");

    Restart();
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    franchise.CurrentSeason()->SetTradesSetting(eTradesSetting::Limited);
    OpenTrades();
    using Side = TradePlayersPrefabVariables::eActiveSide;
    Choose(Side::Left, 2);
    Choose(Side::Right, 1);
    Choose(Side::Right, 4);
    Shoot("trade");
    Press(PadButton::East);
    RunSeconds(1.0f);
    probe::JumpToScreen(*this, eGameFlowContext::eManageGlobalRostersFranchiseReservesContext);
    RunSeconds(1.5f);
    Shoot("franchise_reserves");
}

}  // namespace
}  // namespace game
