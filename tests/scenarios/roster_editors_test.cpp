#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/settings.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/roster/club_exchange.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/lineup_swaps.h"
#include "game/data/roster/reserve_swap.h"
#include "game/data/roster/roster_lookup.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/debug/menu/debug_menu.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/download_tasks.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/free_agent_pools.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/records/element_id.h"
#include "game/ui/screens/rosters/manage_rosters_hub_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_ui_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_ui_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_swap_players_context.h"
#include "game/ui/screens/rosters/manage_rosters_hub_swap_players_ui_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_swap_players_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_view.h"
#include "game/ui/screens/rosters/roster_editor_clubs.h"
#include "game/ui/screens/rosters/roster_editor_rows.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/touch/in_game_fake_input.h"
#include "game/ui/widgets/navbar_manager.h"
#include "probe/harness/menu_walk.h"
#include "support/game/exhibition_screens.h"
#include "support/game/roster_places.h"
#include "support/game/scenario_test.h"
#include "support/loopback.h"
#include "support/real_time.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

constexpr int kBattingPages = 4;
/// Undrawn frames pass much faster than a server answers.
constexpr int kFramesForNetwork = 200'000;

class RosterEditors : public ScenarioTest {
protected:
    using ScenarioTest::ScenarioTest;

    static User& MainUser() { return *Session::Current().MainUser(); }
    static SimulationDataManager& Database() { return *SimulationDataManager::Instance(); }

    static ManageRostersHubLineupsView& Lineups() {
        return *UIScreenFactory::Get<ManageRostersHubLineupsView>(UIScreenID::eManageRostersHubLineups);
    }
    static ManageRostersHubReservesView& Reserves() {
        return *UIScreenFactory::Get<ManageRostersHubReservesView>(UIScreenID::eManageRostersHubReserves);
    }
    static ManageRostersHubSwapPlayersView& SwapPlayers() {
        return *UIScreenFactory::Get<ManageRostersHubSwapPlayersView>(UIScreenID::eManageRostersHubSwapPlayers);
    }

    void SaveRosterFile(const std::string& name) {
        bool isSaved = false;
        MainUser().SaveCurrentTeamListAsRoster(name, eRosterType::Original, [&] { isSaved = true; });
        RunUntil([&] { return isSaved; }, "the roster file " + name);
    }

    /// From the roster hub, whose first tile is the one the cursor starts on,
    /// into an editor that has its rosters.
    template <class View>
    View& OpenEditor(eGameFlowContext editor, int tilesToTheRight, View& (*view)()) {
        probe::JumpToScreen(*this, eManageGlobalRostersHubContext);
        for (int step = 0; step < tilesToTheRight; ++step) {
            Press(Key::Right);
        }
        Press(Key::Enter);
        probe::WaitForScreen(*this, editor);
        RunUntil([view] { return view().IsDataLoaded() && view().IsIntroAnimFinished(); }, "the editor's rosters");
        // A screen takes no presses in its first second.
        RunSeconds(1.0f);
        return view();
    }

    /// Yes to the save question, and a new roster file in the list that follows.
    void SaveIntoANewFile() {
        RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
        Press(Key::Enter);
        probe::WaitForScreen(*this, eManageRosterListSaveContext);
        RunSeconds(1.0f);
        const std::size_t filesBefore = MainUser().RosterNames().size();
        Press(Key::Enter);
        RunUntil([] { return App::M().Popup().open(); }, "the question whether to save a new file");
        Press(Key::Enter);
        RunUntil([&] { return MainUser().RosterNames().size() == filesBefore + 1; }, "the new roster file");
        RunSeconds(1.0f);
    }

    /// The bytes of every file of the player's folder that holds rosters, once what was saved is on the disk: the
    /// writer flushes the files beside the frames.
    std::map<std::string, std::string> RosterFiles() {
        support::RunUntilInRealTime(*this, [] { return !MainUser().IsWritingToDisk(); }, "the saved files on the disk");
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(UserFolder())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name.find("oster") != std::string::npos) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream bytes;
                bytes << in.rdbuf();
                files[entry.path().string()] = bytes.str();
            }
        }
        return files;
    }

    static std::shared_ptr<TeamRoster> RosterInMatch(eTeam team) {
        const GameSetup& setup = GameSetup::Current();
        return setup.GetTeam(TeamSide::Home) == team ? setup.HomeTeamRosterData() : setup.AwayTeamRosterData();
    }

    static bool Lists(const TeamRoster& roster, int player) {
        const auto isHim = [player](const auto& entry) { return entry.PlayerId == player; };
        return std::ranges::any_of(roster.Fielders(), isHim) || std::ranges::any_of(roster.Pitchers(), isHim);
    }
};

// The first visit of the lineups page walks through it: popups that a click or a press closes without picking anybody,
// and banners that wait for the swap, its second pick and the page of the rotation. Once followed to its end, it is not
// offered again.
TEST_F(RosterEditors, TheFirstVisitOfTheLineupsWalksThroughTheTutorialOnceByKeys) {
    probe::BootToMainMenu(*this);
    ManageRostersHubLineupsView* view = &OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    const auto tutorial = UIOnboardingManager::Instance();
    ASSERT_TRUE(tutorial);
    const IndependantMenuView& overlay = *App::V().IndependentMV();
    const auto isShown = [](const Popup_Onboarding_Manager* panel) {
        return panel != nullptr && panel->GetNode().IsActiveInHierarchy();
    };
    ASSERT_NE(tutorial->CurrentPreset, nullptr) << "no tutorial on the first visit";
    EXPECT_TRUE(isShown(overlay.onboardingPopup.Get()));
    // By mouse the popup's "Continue" is a button; the page's own buttons are off meanwhile.
    const UIOnboardingItem* first = tutorial->CurrentInstruction();
    probe::ClickNode(*this, "ContinueText");
    RunSeconds(0.7f);
    EXPECT_NE(tutorial->CurrentInstruction(), first) << "the click closed nothing";
    EXPECT_EQ(view->UIView()->SelectedRow(), nullptr);

    std::set<eManageRostersInstruction> waitedFor;
    for (int step = 0; step < 20 && tutorial->CurrentInstruction() != nullptr; ++step) {
        const eManageRostersInstruction type = tutorial->CurrentInstruction()->instructionType;
        SCOPED_TRACE(engine::EnumName(type));
        switch (type) {
            case eManageRostersInstruction::NonInteractive:
            case eManageRostersInstruction::NonInteractiveWithoutCircle:
                ASSERT_TRUE(isShown(overlay.onboardingPopup.Get()));
                Press(Key::Enter);
                RunFrames(2);
                EXPECT_EQ(view->UIView()->SelectedRow(), nullptr) << "the press that closed the popup picked a man";
                break;
            case eManageRostersInstruction::StartSwapPlayer:
                EXPECT_TRUE(isShown(overlay.onboardingUpperText.Get()));
                Press(Key::Enter);
                break;
            case eManageRostersInstruction::FinishSwapPlayer:
                EXPECT_EQ(overlay.onboardingUpperText->infoText->Key(), tutorial->CurrentInstruction()->description)
                    << "the banner still asks for the first pick";
                Press(Key::Right);
                Press(Key::Enter);
                break;
            case eManageRostersInstruction::LineupTypeRotation:
                Press(Key::L);
                RunFrames(2);
                if (tutorial->CurrentInstruction() == nullptr ||
                    tutorial->CurrentInstruction()->instructionType != eManageRostersInstruction::LineupTypeRotation) {
                    EXPECT_TRUE(view->IsRotationPage()) << "the rotation's step was taken on another page";
                }
                break;
            default:
                FAIL() << "an instruction that this walk does not know";
        }
        waitedFor.insert(type);
        RunSeconds(0.7f);
    }
    EXPECT_EQ(tutorial->CurrentPreset, nullptr) << "the tutorial never ended";
    EXPECT_TRUE(waitedFor.contains(eManageRostersInstruction::FinishSwapPlayer));
    EXPECT_TRUE(waitedFor.contains(eManageRostersInstruction::LineupTypeRotation));
    EXPECT_FALSE(isShown(overlay.onboardingPopup.Get()));
    EXPECT_FALSE(isShown(overlay.onboardingUpperText.Get()));
    EXPECT_TRUE(MainUser().GameProgress()->hasCompletedManageRostersTutorial);

    Press(Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    Press(Key::Right);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    EXPECT_EQ(tutorial->CurrentPreset, nullptr) << "offered again";
    EXPECT_FALSE(isShown(overlay.onboardingPopup.Get()));
}

// A banner of the tutorial waits for an act on the page; the question asked on the way out covers it as it covers the
// page, and a stay brings it back.
TEST_F(RosterEditors, TheQuestionOnTheWayOutCoversTheTutorialsBanner) {
    probe::BootToMainMenu(*this);
    OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    const auto tutorial = UIOnboardingManager::Instance();
    ASSERT_TRUE(tutorial);
    const IndependantMenuView& overlay = *App::V().IndependentMV();
    const auto bannerShown = [&overlay] {
        return overlay.onboardingUpperText.Get() != nullptr &&
               overlay.onboardingUpperText->GetNode().IsActiveInHierarchy();
    };
    // Through the popups and the swap that the tutorial asks for, which gives the way out its question, to the
    // banner that waits for a change of page.
    bool hasSwapped = false;
    for (int step = 0; step < 20 && tutorial->CurrentInstruction() != nullptr; ++step) {
        const eManageRostersInstruction type = tutorial->CurrentInstruction()->instructionType;
        if (type == eManageRostersInstruction::FinishSwapPlayer) {
            Press(Key::Right);
            hasSwapped = true;
        } else if (type > eManageRostersInstruction::NonInteractiveWithoutCircle &&
                   type != eManageRostersInstruction::StartSwapPlayer) {
            break;
        }
        Press(Key::Enter);
        RunSeconds(0.7f);
    }
    ASSERT_TRUE(hasSwapped) << "the tutorial asked for no swap";
    ASSERT_NE(tutorial->CurrentInstruction(), nullptr) << "the tutorial ended before its pages";
    ASSERT_TRUE(bannerShown()) << "no banner after the swap";

    Press(Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    RunFrames(2);
    EXPECT_FALSE(bannerShown()) << "the banner stands over the question";

    Press(Key::Escape);
    RunUntil([] { return !App::M().Popup().open(); }, "the question to close");
    RunFrames(2);
    EXPECT_NE(tutorial->CurrentPreset, nullptr) << "the stay left the tutorial";
    EXPECT_TRUE(bannerShown()) << "the banner did not come back with the page";
}

// A tutorial may wait for a pitcher to be moved into the lineup. A swap of two fielders does not take it on; a relief
// pitcher of the bench swapped in for the leadoff man does, after the finished swap itself.
TEST_F(RosterEditors, ATutorialWaitingForAPitcherInTheLineupGoesOnOnceAReliefPitcherIsSwappedIn) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    ManageRostersHubLineupsView& view = OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    const auto tutorial = UIOnboardingManager::Instance();
    ASSERT_TRUE(tutorial);
    ASSERT_EQ(tutorial->CurrentPreset, nullptr);
    const auto pitcherRow = [&view]() -> RosterRowInfo* {
        for (RosterRowInfo* row : view.UIView()->BenchRows()) {
            if (row->data && row->data->PlayerId >= 0 && roster::IsPitcher(roster::Player(row->data->PlayerId))) {
                return row;
            }
        }
        return nullptr;
    };
    for (int club = 0; club < kClubCount && pitcherRow() == nullptr; ++club) {
        view.SetCurrentTeam(static_cast<eTeam>(club));
        RunFrames(2);
    }
    ASSERT_NE(pitcherRow(), nullptr) << "no club offers a relief pitcher on its bench";

    using enum eManageRostersInstruction;
    const UIOnboardingTutorial* shipped = tutorial->OnboardingDataObj->GetTutorial(eUIOnboardingType::ManageRosters);
    ASSERT_NE(shipped, nullptr);
    auto& instructions = const_cast<UIOnboardingTutorial*>(shipped)->instructions;
    const std::vector<UIOnboardingItem> shippedInstructions = instructions;
    instructions = {{.instructionType = FinishSwapPlayer},
                    {.instructionType = MovePitcher},
                    {.instructionType = LineupTypeChanged}};
    tutorial->ManageRostersTutorial();
    RunFrames(2);
    const auto current = [&tutorial] {
        const UIOnboardingItem* item = tutorial->CurrentInstruction();
        return item != nullptr ? item->instructionType : NonInteractive;
    };

    ManageRostersHubLineupsUIView& rows = *view.UIView();
    const auto pick = [this](RosterRowInfo* row) {
        UIKitExtensions::SetSelectedObject(&row->GetNode(), 0);
        RunFrames(2);
        Press(Key::Enter);
        RunFrames(2);
    };
    // Two fielders: the leadoff man and the first of the bench.
    pick(rows.LineupRows().front());
    pick(rows.BenchRows().front());
    EXPECT_EQ(current(), MovePitcher) << "the fielders' swap was taken for something else";

    RosterRowInfo* reliever = pitcherRow();
    const int relieverId = reliever->data->PlayerId;
    pick(rows.LineupRows().front());
    pick(reliever);
    ASSERT_EQ(view.LineupRecords().front()->PlayerId, relieverId) << "the relief pitcher was not swapped in";
    EXPECT_EQ(current(), LineupTypeChanged);
    tutorial->ExitTutorial();
    instructions = shippedInstructions;
}

/// The roster editors of a game started with the developers' debug menu.
class RosterEditorsWithDebugMenu : public RosterEditors {
protected:
    RosterEditorsWithDebugMenu() : RosterEditors({.arguments = {std::string(GlobalData::kDebugArgument)}}) {}
};

// The debug menu, left open, would hide the spot that a tutorial's popup points at: the popup closes it.
TEST_F(RosterEditorsWithDebugMenu, ATutorialsPopupClosesTheDebugMenu) {
    probe::BootToMainMenu(*this);
    OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    const auto tutorial = UIOnboardingManager::Instance();
    ASSERT_TRUE(tutorial);
    debug::DebugMenu& menu = *debug::DebugMenu::Instance();
    tutorial->ExitTutorial();
    RunFrames(2);
    menu.Show();
    tutorial->ManageRostersTutorial();
    RunFrames(2);
    ASSERT_TRUE(App::V().IndependentMV()->onboardingPopup->GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(menu.IsVisible());
}

// A player who has loaded one of his roster files and opens the lineups for the first time, or again after leaving
// their tutorial half way, closes each of its popups with the key without picking anybody on the page below.
TEST_F(RosterEditors, TheTutorialsPopupsPickNobodyOverTheRostersOfAFileOrOnASecondVisit) {
    probe::BootToMainMenu(*this);
    SaveRosterFile("Custom Roster 1/1/2027");
    bool isLoaded = false;
    MainUser().SetActiveRosterName("Custom Roster 1/1/2027");
    MainUser().LoadRoster("Custom Roster 1/1/2027", [&] { isLoaded = true; });
    RunUntil([&] { return isLoaded; }, "the roster file");
    const IndependantMenuView& overlay = *App::V().IndependentMV();
    for (const int visit : {1, 2}) {
        SCOPED_TRACE(visit);
        ManageRostersHubLineupsView& view = OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
        const auto tutorial = UIOnboardingManager::Instance();
        ASSERT_TRUE(tutorial);
        ASSERT_NE(tutorial->CurrentInstruction(), nullptr) << "no tutorial";
        int popups = 0;
        while (tutorial->CurrentInstruction() != nullptr &&
               tutorial->CurrentInstruction()->instructionType <=
                   eManageRostersInstruction::NonInteractiveWithoutCircle) {
            ASSERT_TRUE(overlay.onboardingPopup->GetNode().IsActiveInHierarchy());
            Press(Key::Enter);
            RunFrames(2);
            EXPECT_EQ(view.UIView()->SelectedRow(), nullptr) << "the press that closed popup " << popups << " picked";
            RunSeconds(0.7f);
            ++popups;
        }
        EXPECT_GE(popups, 2);
        // Left half way: nothing was changed, so back leaves without a question.
        Press(Key::Escape);
        probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    }
}

TEST_F(RosterEditors, ABenchPlayerSwappedIntoTheLineupLeadsOffTheNextExhibitionAndNoLeavesTheFileAlone) {
    probe::BootToMainMenu(*this);
    const eTeam club = MainUser().Options()->FavoriteTeam();
    // A user who has been through the editor's tutorial before.
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;

    // No: nothing is written, and the file of the active roster stays as it was.
    SaveRosterFile("Before");
    MainUser().SetActiveRosterName("Before");
    MainUser().SaveGameProgressData();
    RunSeconds(0.5f);
    const auto filesBefore = RosterFiles();
    ASSERT_FALSE(filesBefore.empty());
    ManageRostersHubLineupsView* view = &OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    Press(Key::Enter);
    Press(Key::Right);
    Press(Key::Enter);
    ASSERT_TRUE(view->LineupDirty());
    Press(Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    Press(Key::Right);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    EXPECT_EQ(RosterFiles(), filesBefore);

    // Yes: on each batting page the leadoff man goes to the bench for its first
    // bench player.
    view = &OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    std::set<int> newcomers;
    for (int page = 0; page < kBattingPages; ++page) {
        SCOPED_TRACE(page);
        ASSERT_FALSE(view->IsRotationPage());
        const int leadoff = view->LineupRecords().front()->PlayerId;
        const int newcomer = view->LowerRecords().front()->PlayerId;
        Press(Key::Enter);
        Press(Key::Right);
        ASSERT_EQ(view->UIView()->CurrentHighlightedRow->data->PlayerId, newcomer);
        Press(Key::Enter);
        ASSERT_EQ(view->LineupRecords().front()->PlayerId, newcomer);
        EXPECT_NE(view->LineupRecords().front()->PlayerId, leadoff);
        newcomers.insert(newcomer);
        Press(Key::L);
        RunFrames(2);
    }
    Press(Key::Escape);
    SaveIntoANewFile();
    const std::string file = MainUser().GameProgress()->ActiveRosterName();
    ASSERT_NE(file, "Before");

    Restart();
    probe::BootToMainMenu(*this);
    ASSERT_EQ(MainUser().GameProgress()->ActiveRosterName(), file);
    support::PassExhibitionScreens(*this);
    const auto roster = RosterInMatch(club);
    ASSERT_TRUE(roster);
    EXPECT_TRUE(newcomers.contains(roster->Fielders().front().PlayerId)) << roster->Fielders().front().PlayerId;
}

// The ratings beside the bench describe the player of the right card: while nobody is picked for a swap there is no
// such card, and no empty panel stands in its place.
TEST_F(RosterEditors, TheLineupsShowTheRightRatingsOnlyWhileAPlayerIsPickedForASwap) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    const auto shows = [](std::string_view details) {
        const engine::Node* anchor = engine::FindNode(details);
        return anchor != nullptr && anchor->IsActiveInHierarchy();
    };
    Press(Key::Z);
    ASSERT_TRUE(shows("LeftDetails"));
    EXPECT_FALSE(shows("RightDetails")) << "with nobody picked";
    Press(Key::Enter);
    ASSERT_NE(Lineups().UIView()->SelectedRow(), nullptr);
    EXPECT_TRUE(shows("RightDetails")) << "with a player picked";
    Press(Key::Escape);
    ASSERT_EQ(Lineups().UIView()->SelectedRow(), nullptr);
    EXPECT_TRUE(shows("LeftDetails"));
    EXPECT_FALSE(shows("RightDetails")) << "once the swap is called off";
    // Ratings, then statistics, then closed on both sides.
    Press(Key::Z);
    Press(Key::Z);
    EXPECT_FALSE(shows("LeftDetails"));
    Press(Key::Enter);
    EXPECT_FALSE(shows("RightDetails")) << "a pick while the details are closed";
}

// A bench player taken off the lower list closes its gap; put back he stands at its foot at his natural position.
TEST_F(RosterEditors, ABenchPlayerTakenOffTheListAndPutBackStandsAtItsFootAtHisNaturalPosition) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    ManageRostersHubLineupsView& view = OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    const ManageRostersHubLineupsUIView& page = *view.UIView();
    const auto benchIds = [&page] {
        std::vector<int> ids;
        for (const auto& row : page.BenchRows()) {
            ids.push_back(row->data->PlayerId);
        }
        return ids;
    };
    std::vector<int> before = benchIds();
    ASSERT_GE(before.size(), 3u);
    const int first = page.BenchRows().front()->data->PlayerId;
    ASSERT_GT(first, 0);

    view.RemovePlayerFromBench(first);
    RunFrames(2);
    before.erase(before.begin());
    EXPECT_EQ(benchIds(), before);

    view.AddPlayerToBench(first);
    RunFrames(2);
    before.push_back(first);
    EXPECT_EQ(benchIds(), before);
    const RostersPlayerData& added = *page.BenchRows().back()->data;
    EXPECT_EQ(added.Position, PlayerDataManager::Instance()->GetPlayerData(first)->NaturalPosition());

    view.RemovePlayerFromBench(-12345);
    EXPECT_EQ(benchIds(), before) << "a player who is not there";
}

// Set aside while another page takes its place, the lineups page is hidden rather than closed, and only that once.
TEST_F(RosterEditors, TheLineupsPageSetAsideIsHiddenOnceInsteadOfClosed) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    ManageRostersHubLineupsUIView& page = *OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups).UIView();
    page.SetDeactivateOnClose(true);
    page.DestroyThisObject();
    RunFrames(2);
    ASSERT_NE(Lineups().UIView(), nullptr);
    EXPECT_FALSE(page.GetNode().IsActive());
    EXPECT_FALSE(page.DeactivatesOnClose()) << "a second close closes it";
}

// One place of the page stepper shows each club's lineup as the club plays, with the designated hitter or without.
// The stepper names the page, so the upper list has no title of its own; the lower one is the bench or the bullpen.
TEST_F(RosterEditors, OnePlaceOfTheStepperShowsEachClubsLineupWithOrWithoutTheDesignatedHitter) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    ManageRostersHubLineupsView& view = OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    eTeam withDH = eTeam::None;
    eTeam withoutDH = eTeam::None;
    for (int index = 0; index < kClubCount; ++index) {
        const auto team = static_cast<eTeam>(index);
        (Database().GetVexaTeamInfo(team)->UsesDH() ? withDH : withoutDH) = team;
    }
    ASSERT_NE(withDH, eTeam::None);
    ASSERT_NE(withoutDH, eTeam::None);
    const auto titles = [&view] {
        return std::pair{view.UIView()->_lineupListTitle->Text(), view.UIView()->_benchListTitle->Text()};
    };
    const std::pair<std::string, std::string> benchTitles{"", engine::Localize("ManageRostersBenchListTitle")};

    view.LineupsComponent()->SetCurrentTeam(withDH);
    EXPECT_EQ(view.CurLineupType(), eLineupType::RHwDH);
    EXPECT_EQ(titles(), benchTitles);
    view.LineupsComponent()->SetCurrentTeam(withoutDH);
    EXPECT_EQ(view.CurLineupType(), eLineupType::RHnoDH);
    EXPECT_EQ(titles(), benchTitles);

    for (int page = 0; page < kBattingPages; ++page) {
        Press(Key::L);
        RunFrames(2);
    }
    ASSERT_TRUE(view.IsRotationPage());
    const std::pair<std::string, std::string> bullpenTitles{"", engine::Localize("ManageRostersBullpenListTitle")};
    EXPECT_EQ(titles(), bullpenTitles);
}

// Back on the question whether to save closes it and leaves the player on the screen with his changes and his keys:
// only No drops them, and Yes afterwards saves them all.
TEST_F(RosterEditors, TheSaveQuestionClosedByBackKeepsTheChangesOnTheScreen) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    const eTeam club = MainUser().Options()->FavoriteTeam();
    const auto storedLeadoffs = [&] {
        const auto stored =
            Database().GetZarvoTeam(club, MainUser().Options()->RosterType())->GetCompleteRosterData(kFullRosterSize);
        std::vector<int> leadoffs;
        for (const auto& lineup : stored->Lineups()) {
            leadoffs.push_back(lineup.front().PlayerId);
        }
        return leadoffs;
    };
    const std::vector<int> leadoffsBefore = storedLeadoffs();
    ManageRostersHubLineupsView* view = &OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    const auto leadoff = [&view] { return view->LineupRecords().front()->PlayerId; };
    const int newcomer = view->LowerRecords().front()->PlayerId;
    Press(Key::Enter);
    Press(Key::Right);
    Press(Key::Enter);
    ASSERT_EQ(leadoff(), newcomer);

    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        Press(Key::Escape);
        RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
        Press(Key::Escape);
        RunUntil([] { return !App::M().Popup().open(); }, "the question to close");
        RunSeconds(1.0f);
        ASSERT_EQ(BootManager::GameFlow()->CurrentContextUid(), eManageGlobalRostersHubLineupsContext)
            << "the back on the question left the screen";
        EXPECT_TRUE(view->LineupDirty());
        EXPECT_EQ(leadoff(), newcomer);
    }
    // The keys are the player's again: the next page takes a swap as the first did.
    Press(Key::L);
    RunFrames(2);
    const int secondBefore = leadoff();
    const int second = view->LowerRecords().front()->PlayerId;
    Press(Key::Enter);
    Press(Key::Right);
    Press(Key::Enter);
    EXPECT_NE(leadoff(), secondBefore) << "the swap after the question was not made";
    EXPECT_EQ(leadoff(), second);

    Press(Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageRosterListSaveContext);
    const std::vector<int> leadoffsAfter = storedLeadoffs();
    int changed = 0;
    for (std::size_t lineup = 0; lineup < leadoffsAfter.size(); ++lineup) {
        changed += leadoffsAfter[lineup] != leadoffsBefore[lineup] ? 1 : 0;
    }
    EXPECT_EQ(changed, 2) << "both swaps are saved";
}

// The lineups edit the variant of the rosters that the player's options name when the editor is opened, also after
// another variant has been chosen since the last visit.
TEST_F(RosterEditors, TheLineupsEditTheRostersOfTheVariantChosenSinceTheLastVisit) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    const eRosterType before = MainUser().Options()->RosterType();
    const eRosterType other = before == eRosterType::Original ? eRosterType::Current : eRosterType::Original;
    ASSERT_EQ(OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups).RosterType(), before);
    Press(Key::Escape);
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);

    MainUser().Options()->SetRosterType(other);
    ManageRostersHubLineupsView& view = OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    EXPECT_EQ(view.RosterType(), other);
    EXPECT_EQ(view.Clubs().RosterType(), other);
}

// A swap on a club stays with it while the triggers show the others, and both clubs' swaps are written by Yes. A club
// left with an empty slot after a change can be neither left for another club nor for the hub: the warning comes up,
// and its answer gives the keys back on the same club.
TEST_F(RosterEditors, TheLineupsTriggersKeepEachClubsSwapAndAChangedClubWithAnEmptySlotIsNotLeft) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    const eTeam first = eTeamExtension::GetTeamFromSortIndex(0);
    const eTeam last = eTeamExtension::GetTeamFromSortIndex(kClubCount - 1);
    MainUser().Options()->SetFavoriteTeam(first);
    const auto storedLeadoffs = [&](eTeam team) {
        const auto stored =
            Database().GetZarvoTeam(team, MainUser().Options()->RosterType())->GetCompleteRosterData(kFullRosterSize);
        std::vector<int> leadoffs;
        for (const auto& lineup : stored->Lineups()) {
            leadoffs.push_back(lineup.front().PlayerId);
        }
        return leadoffs;
    };
    const std::vector<int> firstBefore = storedLeadoffs(first);
    const std::vector<int> lastBefore = storedLeadoffs(last);
    // The one lineup whose leadoff man has changed, or -1.
    const auto newLeadoff = [](const std::vector<int>& before, const std::vector<int>& after) {
        int found = -1;
        for (std::size_t lineup = 0; lineup < after.size(); ++lineup) {
            if (after[lineup] != before[lineup]) {
                found = found == -1 ? after[lineup] : -2;
            }
        }
        return found;
    };
    ManageRostersHubLineupsView& view = OpenEditor(eManageGlobalRostersHubLineupsContext, 0, &Lineups);
    const auto shown = [&view] { return view.LineupsComponent()->CurrentTeam(); };
    const auto leadoff = [&view] { return view.LineupRecords().front()->PlayerId; };
    const auto swapLeadoff = [&] {
        const int newcomer = view.LowerRecords().front()->PlayerId;
        Press(Key::Enter);
        Press(Key::Right);
        Press(Key::Enter);
        EXPECT_EQ(leadoff(), newcomer);
        return newcomer;
    };
    const auto answerWarning = [&] {
        WaitFor("popup", "ManageRosterEmptyEntryError", 300);
        Press(Key::Enter);
        RunUntil([] { return !App::M().Popup().open(); }, "the warning to close");
        RunSeconds(1.0f);
    };

    ASSERT_EQ(shown(), first);
    Press(Key::R);
    RunSeconds(0.5f);
    ASSERT_EQ(shown(), last) << "the left trigger on the first club in name order";
    const int lastNewcomer = swapLeadoff();
    EXPECT_TRUE(view.CurrentTeamDirty);
    Press(Key::T);
    RunSeconds(0.5f);
    ASSERT_EQ(shown(), first) << "the right trigger on the last club in name order";
    EXPECT_FALSE(view.CurrentTeamDirty);
    EXPECT_TRUE(view.LineupDirty());
    const int firstNewcomer = swapLeadoff();
    Press(Key::R);
    RunSeconds(0.5f);
    ASSERT_EQ(shown(), last);
    EXPECT_EQ(leadoff(), lastNewcomer) << "the swap on the club left was lost";

    // The copy of the club shown loses its leadoff man, as an unfinished change leaves it.
    Press(Key::T);
    RunSeconds(0.5f);
    ASSERT_EQ(shown(), first);
    int& slot = view.Clubs().Of(first).Lineups().front().front().PlayerId;
    const int leadoffBefore = std::exchange(slot, SubstitutionsBaseView::kEmptyLineupSlotPlayerId);
    view.CurrentTeamDirty = true;
    Press(Key::T);
    answerWarning();
    EXPECT_EQ(shown(), first) << "the trigger left a club with an empty slot";
    Press(Key::Escape);
    answerWarning();
    ASSERT_EQ(BootManager::GameFlow()->CurrentContextUid(), eManageGlobalRostersHubLineupsContext)
        << "back left a club with an empty slot";

    slot = leadoffBefore;
    Press(Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageRosterListSaveContext);
    EXPECT_EQ(newLeadoff(firstBefore, storedLeadoffs(first)), firstNewcomer);
    EXPECT_EQ(newLeadoff(lastBefore, storedLeadoffs(last)), lastNewcomer);
}

TEST_F(RosterEditors, PlayersExchangedBetweenClubsPlayForTheirNewClubsAfterALoadInEverySizeOfRoster) {
    probe::BootToMainMenu(*this);
    ManageRostersHubSwapPlayersView& view = OpenEditor(eManageGlobalRostersHubSwapPlayersContext, 2, &SwapPlayers);
    const eTeam left = view.SwapComponent()->LeftTeam();
    const eTeam right = view.SwapComponent()->RightTeam();

    // Each takes the other's places in every lineup of both sizes of roster.
    struct Variant {
        int size;
        bool useDH;
        eHandedness hand;
    };
    std::vector<Variant> variants;
    for (const int size : {kFullRosterSize, kClassicRosterSize}) {
        for (const bool useDH : {false, true}) {
            for (const eHandedness hand : {eHandedness::Left, eHandedness::Right}) {
                variants.push_back({size, useDH, hand});
            }
        }
    }
    const eRosterType type = MainUser().Options()->RosterType();
    // A regular: a batter in every lineup of his club, so that the exhibition at the end fields him.
    const auto isRegular = [&](int player, eTeam club) {
        return !roster::IsPitcher(roster::Player(player)) && std::ranges::all_of(variants, [&](const Variant& variant) {
            return Lists(*Database().GetZarvoTeam(club, type)->GetRosterData(variant.useDH, variant.hand, variant.size),
                         player);
        });
    };

    const auto highlighted = [&view] { return view.UIView()->CurrentHighlightedRow->data->PlayerId; };

    // The first regular of the left list for the first regular of the right, wherever their names sort them.
    for (int row = 0; row < kFullRosterSize && !isRegular(highlighted(), left); ++row) {
        Press(Key::Down);
    }
    const int fromLeft = highlighted();
    Press(Key::Enter);
    Press(Key::Right);
    for (int row = 0; row < kFullRosterSize && !isRegular(highlighted(), right); ++row) {
        Press(Key::Down);
    }
    const int fromRight = highlighted();
    ASSERT_TRUE(isRegular(fromLeft, left));
    ASSERT_TRUE(isRegular(fromRight, right));
    std::map<int, std::vector<bool>> partnerWasListed;
    for (const auto& [player, partner, to] :
         {std::tuple{fromLeft, fromRight, right}, std::tuple{fromRight, fromLeft, left}}) {
        for (const Variant& variant : variants) {
            partnerWasListed[player].push_back(Lists(
                *Database().GetZarvoTeam(to, type)->GetRosterData(variant.useDH, variant.hand, variant.size), partner));
        }
    }
    Press(Key::Enter);
    ASSERT_TRUE(view.LineupDirty());
    Press(Key::Escape);
    SaveIntoANewFile();
    const std::string file = MainUser().GameProgress()->ActiveRosterName();

    Restart();
    probe::BootToMainMenu(*this);
    ASSERT_EQ(MainUser().GameProgress()->ActiveRosterName(), file);
    const eRosterType loadedType = MainUser().Options()->RosterType();
    for (const auto& [player, from, to] : {std::tuple{fromLeft, left, right}, std::tuple{fromRight, right, left}}) {
        SCOPED_TRACE(player);
        const auto newClub = Database().GetZarvoTeam(to, loadedType);
        const auto oldClub = Database().GetZarvoTeam(from, loadedType);
        const auto newRoster = newClub->GetCompleteRosterData(kFullRosterSize);
        const auto oldRoster = oldClub->GetCompleteRosterData(kFullRosterSize);
        EXPECT_TRUE(newRoster->Query.IsPresent(player));
        EXPECT_FALSE(oldRoster->Query.IsPresent(player));
        for (const CompleteRosterData* roster : {newRoster.get(), oldRoster.get()}) {
            EXPECT_EQ(roster->Query.GetActiveCount(), CompleteRosterQueries::kActiveLimit);
            EXPECT_EQ(support::RosterPlaceFaults(*roster), "");
        }
        for (std::size_t at = 0; at < variants.size(); ++at) {
            const Variant& variant = variants[at];
            SCOPED_TRACE(fmt::format("{} players, DH {}", variant.size, variant.useDH));
            EXPECT_FALSE(Lists(*oldClub->GetRosterData(variant.useDH, variant.hand, variant.size), player));
            EXPECT_EQ(Lists(*newClub->GetRosterData(variant.useDH, variant.hand, variant.size), player),
                      partnerWasListed[player][at]);
        }
    }

    // An exhibition of the two clubs has each of them in his new club.
    support::PassExhibitionScreens(*this);
    const GameSetup& setup = GameSetup::Current();
    for (const auto& [player, club] : {std::pair{fromLeft, right}, std::pair{fromRight, left}}) {
        if (setup.GetTeam(TeamSide::Home) == club || setup.GetTeam(TeamSide::Away) == club) {
            EXPECT_TRUE(Lists(*RosterInMatch(club), player)) << player;
        }
    }
}

// The titles above each list are those of the row last highlighted in it, whatever the other list shows and however
// the names sort its players.
TEST_F(RosterEditors, EachListOfTheSwapPlayersEditorKeepsTheTitlesOfTheRowLastHighlightedInIt) {
    probe::BootToMainMenu(*this);
    ManageRostersHubSwapPlayersView& view = OpenEditor(eManageGlobalRostersHubSwapPlayersContext, 2, &SwapPlayers);
    const ManageRostersHubSwapPlayersUIView& script = *view.UIView();
    const auto showsPitcherTitles = [](const ManageRosterStats* header) {
        for (const engine::Label* title : header->GetNode().GetComponentsInChildren<engine::Label>(true)) {
            if (title->Key() == "ChoosePitcherStaminaTitle") {
                return title->GetNode().IsActive();
            }
        }
        ADD_FAILURE() << "no title of the stamina";
        return false;
    };
    const auto isPitcher = [](const RostersPlayerData& row) { return ZarvoTeamPositionExt::IsPitcher(row.Position); };
    const auto highlighted = [&script]() -> const RostersPlayerData& { return *script.CurrentHighlightedRow->data; };
    ASSERT_NE(script.LeftHeader(), nullptr);
    ASSERT_NE(script.RightHeader(), nullptr);

    // In the right list, down to the first row of another kind than the list's first.
    Press(Key::Right);
    ASSERT_TRUE(view.IsRightTeamHighlighted());
    const bool firstIsPitcher = isPitcher(*view.RightRecords().front());
    for (int row = 0; row < kFullRosterSize && isPitcher(highlighted()) == firstIsPitcher; ++row) {
        Press(Key::Down);
    }
    const bool leftBehindIsPitcher = isPitcher(highlighted());
    ASSERT_NE(leftBehindIsPitcher, firstIsPitcher);
    EXPECT_EQ(showsPitcherTitles(script.RightHeader()), leftBehindIsPitcher);

    Press(Key::Left);
    ASSERT_TRUE(view.IsLeftTeamHighlighted());
    EXPECT_EQ(showsPitcherTitles(script.LeftHeader()), isPitcher(highlighted()));
    EXPECT_EQ(showsPitcherTitles(script.RightHeader()), leftBehindIsPitcher);
}

// Each list of the swap players editor holds every man of its club once, ordered by surname; namesakes stand as the
// club holds them: the lineups' men before the staff, the staff before the disabled lists, those before the reserves.
TEST_F(RosterEditors, TheSwapPlayersListsHoldEachManOnceWithNamesakesInTheOrderOfTheirPlaces) {
    probe::BootToMainMenu(*this);
    ManageRostersHubSwapPlayersView& view = OpenEditor(eManageGlobalRostersHubSwapPlayersContext, 2, &SwapPlayers);
    CompleteRosterData& roster = view.Clubs().Of(view.SwapComponent()->LeftTeam());
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const int injured = roster.Bench(true).front().PlayerId;
    roster.Utils.RemoveFromBench(*players.GetPlayerData(injured));
    roster.DL_10Day().push_back(injured);
    const int starter = roster.Batters(eDatabaseLineupOrder::AL_RightHanded, false).front().PlayerId;
    const int pitcher = roster.Pitchers().front().PlayerId;
    std::vector<int> reserveBatters;
    for (const int id : roster.ReserveIds()) {
        if (!ZarvoTeamPositionExt::IsPitcher(players.GetPlayerData(id)->NaturalPosition())) {
            reserveBatters.push_back(id);
        }
    }
    ASSERT_GE(reserveBatters.size(), 2u);
    const int reserve = reserveBatters[0];
    // On a bench and in the reserves at once.
    const int twice = reserveBatters[1];
    roster.Utils.AddToBench(*players.GetPlayerData(twice));
    // Named in the reverse of the order of their places, so that only the places can order them.
    for (const int id : {reserve, injured, pitcher, starter}) {
        players.GetPlayerData(id)->SetLastName("Amsel");
    }

    view.UpdateLeftTeam();
    std::vector<int> namesakes;
    for (const auto& row : view.LeftRecords()) {
        if (row->PlayerLastName == "Amsel") {
            namesakes.push_back(row->PlayerId);
        }
    }
    EXPECT_EQ(namesakes, (std::vector<int>{starter, pitcher, injured, reserve}));
    EXPECT_EQ(std::ranges::count_if(view.LeftRecords(), [twice](const auto& row) { return row->PlayerId == twice; }),
              1);
    EXPECT_TRUE(std::ranges::is_sorted(view.LeftRecords(), engine::TextLess(),
                                       [](const auto& row) -> const std::string& { return row->PlayerLastName; }));
}

// The triggers step the club of the side that holds the highlight; back first calls off a pick, and only a second
// back leaves the editor.
TEST_F(RosterEditors, TheSwapPlayersTriggersStepTheHighlightedSideAndBackCallsOffAPickBeforeLeaving) {
    probe::BootToMainMenu(*this);
    ManageRostersHubSwapPlayersView& view = OpenEditor(eManageGlobalRostersHubSwapPlayersContext, 2, &SwapPlayers);
    const ManageRostersHubSwapPlayersComponent& component = *view.SwapComponent();
    const auto settle = [&] {
        RunUntil([&view] { return view.IsDataLoaded(); }, "the club's roster");
        RunSeconds(1.0f);
    };
    struct Step {
        const char* name;
        bool fromRight;  // the highlight is moved into the right list first
        Key trigger;
        int direction;
    };
    const Step steps[] = {
        {"the right trigger with the highlight on the left", false, Key::T, 1},
        {"the left trigger with the highlight on the left", false, Key::R, -1},
        {"the left trigger with the highlight on the right", true, Key::R, -1},
        {"the right trigger with the highlight on the right", true, Key::T, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Press(step.fromRight ? Key::Right : Key::Left);
        ASSERT_EQ(view.IsRightTeamHighlighted(), step.fromRight);
        const eTeam left = component.LeftTeam();
        const eTeam right = component.RightTeam();
        Press(step.trigger);
        settle();
        const eTeam stepped = step.fromRight ? RosterEditorClubs::Step(right, step.direction, left)
                                             : RosterEditorClubs::Step(left, step.direction, right);
        EXPECT_EQ(component.LeftTeam(), step.fromRight ? left : stepped);
        EXPECT_EQ(component.RightTeam(), step.fromRight ? stepped : right);
    }

    Press(Key::Enter);
    ASSERT_NE(view.UIView()->SelectedRow(), nullptr) << "the highlighted player is picked";
    Press(Key::Escape);
    RunSeconds(1.0f);
    EXPECT_EQ(view.UIView()->SelectedRow(), nullptr);
    EXPECT_EQ(BootManager::GameFlow()->CurrentContextUid(), eManageGlobalRostersHubSwapPlayersContext);
    EXPECT_FALSE(App::M().Popup().open());

    // Nothing was exchanged: the second back leaves without a question.
    Press(Key::Escape);
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
}

// The swap players editor opens on the user's favourite club on the left and the second default club on the right,
// or the first default club when the favourite is the second.
TEST_F(RosterEditors, TheSwapPlayersEditorOpensOnTheFavouriteAndADefaultClubThatIsNotIt) {
    probe::BootToMainMenu(*this);
    const eTeam first = GameSetup::DefaultP1Team();
    const eTeam second = GameSetup::DefaultP2Team();
    const eTeam other = RosterEditorClubs::Step(second, 1, first);
    const struct {
        eTeam favourite;
        eTeam right;
    } cases[] = {{first, second}, {second, first}, {other, second}};
    for (const auto& [favourite, right] : cases) {
        SCOPED_TRACE(engine::EnumName(favourite));
        MainUser().Options()->SetFavoriteTeam(favourite);
        ManageRostersHubSwapPlayersView& view = OpenEditor(eManageGlobalRostersHubSwapPlayersContext, 2, &SwapPlayers);
        EXPECT_EQ(view.SwapComponent()->LeftTeam(), favourite);
        EXPECT_EQ(view.SwapComponent()->RightTeam(), right);
        Press(Key::Escape);
        probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    }
}

TEST_F(RosterEditors, AMatchSavedBeforeOneOfItsBattersIsExchangedGoesOnWithHimAndHisFigures) {
    // An exhibition, saved and left between pitches.
    probe::BootToMainMenu(*this);
    support::PassExhibitionScreens(*this);
    Press(Key::P);
    WaitFor("context", std::to_string(engine::ToInt(eInGameContext)), 60 * 60);
    RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming(); },
             "a moment between pitches", 120 * probe::kFramesPerSecond);
    RunSeconds(3.0f);
    std::map<TeamSide, std::set<int>> orders;
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        for (const auto& batter : BallGameModel::Instance()->GetLineup(side)->GetCurrentBatters()) {
            orders[side].insert(batter->Id());
        }
    }
    const std::map<TeamSide, eTeam> clubs = {{TeamSide::Home, GameSetup::Current().GetTeam(TeamSide::Home)},
                                             {TeamSide::Away, GameSetup::Current().GetTeam(TeamSide::Away)}};
    Press(Key::Escape);
    RunSeconds(1.0f);
    probe::ClickNode(*this, "SaveAndQuit");
    RunSeconds(1.0f);
    Press(Key::Left);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    RunSeconds(1.0f);

    // One of a club's batting order goes to another club for one of theirs.
    ManageRostersHubSwapPlayersView& view = OpenEditor(eManageGlobalRostersHubSwapPlayersContext, 2, &SwapPlayers);
    const TeamSide side =
        view.SwapComponent()->RightTeam() == clubs.at(TeamSide::Home) ? TeamSide::Away : TeamSide::Home;
    const eTeam club = clubs.at(side);
    const std::set<int>& order = orders.at(side);
    view.SwapComponent()->SetLeftTeam(club);
    RunUntil([&view] { return view.IsDataLoaded(); }, "the club's roster");
    RunSeconds(1.0f);
    const auto highlighted = [&view] { return view.UIView()->CurrentHighlightedRow->data->PlayerId; };
    for (int row = 0; row < kFullRosterSize && !order.contains(highlighted()); ++row) {
        Press(Key::Down);
    }
    const int leaving = highlighted();
    ASSERT_TRUE(order.contains(leaving));
    Press(Key::Enter);
    Press(Key::Right);
    for (int row = 0; row < kFullRosterSize && roster::IsPitcher(roster::Player(highlighted())); ++row) {
        Press(Key::Down);
    }
    Press(Key::Enter);
    ASSERT_TRUE(view.LineupDirty());
    Press(Key::Escape);
    SaveIntoANewFile();

    // The saved match goes on as it was left: he still bats for the club in it, and his figures are kept.
    Restart();
    probe::BootToStartScreen(*this);
    Press(Key::Enter);
    RunSeconds(1.0f);
    ASSERT_TRUE(App::M().Popup().open()) << "the unfinished match is offered";
    Press(Key::Enter);
    RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming(); },
             "the continued match", 120 * probe::kFramesPerSecond);
    ASSERT_FALSE(Database()
                     .GetZarvoTeam(club, MainUser().Options()->RosterType())
                     ->GetCompleteRosterData(kFullRosterSize)
                     ->Query.IsPresent(leaving));
    const LineupCard& card = *BallGameModel::Instance()->GetLineup(side);
    EXPECT_NE(card.GetPlayerEntryByPlayerId(leaving), nullptr);
    EXPECT_TRUE(GameSetup::Current().GetTeamPlayerStats(side)->Holds(leaving));
    RunSeconds(30.0f);
}

TEST_F(RosterEditors, TheHubBringsTheCursorBackToTheTileLastPressedAndBackAlwaysLeadsToTheMainMenu) {
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    Press(Key::Right);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubReservesContext);
    RunSeconds(1.0f);
    // Nothing was changed: back leaves without a question.
    Press(Key::Escape);
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    const engine::Node* selected = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(UIElementID::Of(selected), eElementID::ManageRostersHub_Reserves);
    Press(Key::Escape);
    probe::WaitForScreen(*this, eTileMainMenuContext);
}

// A select with nothing selected records nothing; one on something that is no tile records it and leads nowhere;
// neither, nor a back from another player's controller, takes the hub's keys away.
TEST_F(RosterEditors, TheHubIgnoresASelectOnNoTileAndABackFromAnotherController) {
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    auto* view = UIScreenFactory::Get<ManageRostersHubView>(UIScreenID::eManageRostersHub);
    ASSERT_TRUE(view != nullptr && view->UIView() != nullptr);
    ManageRostersHubUIView& tiles = *view->UIView();
    auto* controller = dynamic_cast<ManageRostersHubUIController*>(tiles.Controller());
    ASSERT_NE(controller, nullptr);
    const Device primary = App::M().Device().Primary();
    engine::Node* lineups = tiles.GetButton(eElementID::ManageRostersHub_Lineups);
    ASSERT_NE(lineups, nullptr);

    struct Case {
        std::string what;
        engine::Node* selected;
        bool isBack;
        Device device;
        eElementID recorded;
    };
    for (const Case& c : {
             // A controller that has never moved over the hub has nothing selected.
             Case{"select on nothing", nullptr, false, Device::LocalPadDevice4, eElementID::ManageRostersHub_Reserves},
             Case{"select on the hub itself", &tiles.GetNode(), false, primary, eElementID::ManageRostersHub},
             Case{"back from another controller", lineups, true, Device::LocalPadDevice3,
                  eElementID::ManageRostersHub_Reserves},
         }) {
        SCOPED_TRACE(c.what);
        App::M().Menu().SetButtonHit(eElementID::ManageRostersHub, eElementID::ManageRostersHub_Reserves);
        UIKitExtensions::GetController(c.device)->SetCurrentSelection(c.selected);
        const bool consumed =
            c.isBack ? controller->HandleBackInput(&tiles, c.device, UIInputType::BACK, UIInputState::DOWN)
                     : controller->HandleSelectInput(&tiles, c.device, UIInputType::SELECT, UIInputState::DOWN);
        EXPECT_FALSE(consumed);
        RunSeconds(0.5f);
        EXPECT_EQ(App::M().Menu().GetButtonHit(eElementID::ManageRostersHub), c.recorded);
        EXPECT_FALSE(tiles.Input().Suspended());
        EXPECT_EQ(BootManager::GameFlow()->CurrentContextUid(), eManageGlobalRostersHubContext);
    }
    UIKitExtensions::GetController(primary)->SetCurrentSelection(lineups);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubLineupsContext);
}

TEST_F(RosterEditors, ADownloadThatEndsWithNothingToSayGivesTheHubsTilesTheirInputBack) {
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    auto* view = UIScreenFactory::Get<ManageRostersHubView>(UIScreenID::eManageRostersHub);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Component, nullptr);
    ManageRostersHubUIView* tiles = view->UIView();
    ASSERT_NE(tiles, nullptr);

    // The download tile suspends the tiles; "no update needed" arriving while the hub has no focus is not shown,
    // and nothing else would wake the tiles up.
    struct Case {
        eRosterUpdateResult result;
        bool isFocused;
    };
    for (const Case& c :
         {Case{eRosterUpdateResult::UserRefusedUpdate, true}, Case{eRosterUpdateResult::NoUpdateNeeded, false}}) {
        tiles->Input().Suspend();
        tiles->SetFocused(c.isFocused);
        view->Component->HandleRosterUpdateResult(c.result, eRosterUpdateError::None, true, 0, 0, false);
        RunSeconds(0.5f);
        EXPECT_FALSE(tiles->Input().Suspended()) << engine::ToInt(c.result);
        tiles->SetFocused(true);
    }
    RunSeconds(0.5f);
    Press(Key::Right);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubReservesContext);
}

// Each end of a roster download that has something to say is told by its own popup, over tiles that take no touch
// until it is answered. A refusal or a cancel by the player says nothing, and leaves the tiles and keys as they were.
TEST_F(RosterEditors, EachEndOfADownloadIsToldByItsOwnPopupOverTilesLockedUntilTheAnswer) {
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    const auto hub = [] { return UIScreenFactory::Get<ManageRostersHubView>(UIScreenID::eManageRostersHub); };
    ASSERT_TRUE(hub() != nullptr && hub()->Component != nullptr && hub()->UIView() != nullptr);
    const auto touchable = [&hub] {
        const auto areas = hub()->UIView()->GetNode().GetComponentsInChildren<engine::HitArea>();
        return !areas.empty() &&
               std::ranges::all_of(areas, [](const engine::HitArea* area) { return area->IsEnabled(); });
    };
    ASSERT_TRUE(touchable());
    struct Case {
        eRosterUpdateResult result;
        std::string popup;
    };
    for (const Case& c :
         {Case{eRosterUpdateResult::UserRefusedUpdate, ""}, Case{eRosterUpdateResult::None, ""},
          Case{eRosterUpdateResult::DownloadCancelled, ""}, Case{eRosterUpdateResult::RosterUpdated, "RosterUpdated"},
          Case{eRosterUpdateResult::IncompatibleRoster, "RosterUpdateFailed"},
          Case{eRosterUpdateResult::Error, "RosterUpdateFailed"}}) {
        SCOPED_TRACE(engine::EnumName(c.result));
        hub()->Component->HandleRosterUpdateResult(c.result, eRosterUpdateError::None, true, 0, 0, false);
        RunSeconds(0.5f);
        EXPECT_EQ(Observe("popup"), c.popup);
        if (c.popup.empty()) {
            EXPECT_TRUE(touchable());
            continue;
        }
        EXPECT_FALSE(touchable());
        Press(Key::Enter);
        RunUntil([] { return !App::M().Popup().open(); }, "the answer to close");
        RunSeconds(0.5f);
        EXPECT_TRUE(touchable());
    }
    ASSERT_EQ(UIElementID::Of(UIKitExtensions::GetSelectedObject(App::M().Device().Primary())),
              eElementID::ManageRostersHub_Lineups);
    Press(Key::Right);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubReservesContext);
}

// The roster download that finds nothing newer says so, and one with no server to ask says that instead of calling
// the rosters up to date; once that is answered, by select or by back, the hub's tile is selected again and the arrows
// and select lead on from it, as before the download.
TEST_F(RosterEditors, AfterTheDownloadSaysThereIsNothingToFetchTheKeysLeadOnFromTheHub) {
    probe::BootToMainMenu(*this);
    const support::LoopbackServer server;
    const std::string url = server.Url("");
    struct Case {
        std::string address;
        std::string popup;
    };
    // The server answers nothing but "not found": it has no newer rosters.
    for (const Case& c : {Case{"", "NoRosterServer"}, Case{url.substr(url.find("//") + 2), "NoRosterUpdateNeeded"}}) {
        engine::Global<engine::Settings>().SetString(RosterServerTypeExt::kServerAddressSetting, c.address);
        for (const Key answer : {Key::Enter, Key::Escape}) {
            probe::ClickNode(*this, "Rosters");
            probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
            RunSeconds(1.0f);
            // From the first tile to the download, below the swaps.
            Press(Key::Right);
            Press(Key::Right);
            Press(Key::Down);
            Press(Key::Enter);
            WaitFor("popup", c.popup, kFramesForNetwork);
            RunSeconds(1.0f);
            Press(answer);
            RunUntil([] { return !App::M().Popup().open(); }, "the answer to close");
            RunSeconds(1.0f);
            Press(Key::Left);
            Press(Key::Enter);
            probe::WaitForScreen(*this, eManageRosterListLoadDeleteContext);
            Press(Key::Escape);
            probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
            Press(Key::Escape);
            probe::WaitForScreen(*this, eTileMainMenuContext);
        }
    }
}

// The player started on the second controller, picked a reserve with it and unplugged it: the keyboard takes over,
// cancels the pick, leaves the screen and goes on from the hub.
TEST_F(RosterEditors, TheReservesOfAPlayerWhoseControllerIsUnpluggedAreLeftByTheKeyboard) {
    probe::BootToStartScreen(*this);
    Press(engine::PadButton::South, 1);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    probe::ClickNode(*this, "Rosters");
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    Press(engine::PadButton::Right, 1);
    Press(engine::PadButton::South, 1);
    probe::WaitForScreen(*this, eManageGlobalRostersHubReservesContext);
    RunSeconds(1.0f);
    Press(engine::PadButton::South, 1);
    RunSeconds(0.5f);
    UnplugPad(1);
    RunSeconds(0.5f);

    Press(Key::Escape);
    RunSeconds(0.5f);
    Press(Key::Escape);
    probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
    RunSeconds(1.0f);
    Press(Key::Left);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersHubLineupsContext);
}

/// Every place of a club's full roster: its lineups, its staff, its reserves and its disabled lists.
std::string Places(const CompleteRosterData& roster) {
    std::string text;
    for (const auto& lineup : roster.Lineups()) {
        for (const auto& entry : lineup) {
            text += entry.ToString() + ",";
        }
        text += "|";
    }
    for (const auto& pitcher : roster.Pitchers()) {
        text += fmt::format("{}:{},", pitcher.PlayerId, pitcher.RotationPosition);
    }
    for (const auto* list : {&roster.ReserveIds(), &roster.DL_7Day(), &roster.DL_10Day(), &roster.DL_60Day()}) {
        text += "|";
        for (const int id : *list) {
            text += fmt::format("{},", id);
        }
    }
    return text;
}

/// The stored full roster of a club, as the editors copy it.
std::string StoredRoster(eTeam team) {
    const eRosterType rosterType = Session::Current().MainUser()->Options()->RosterType();
    return Places(
        *SimulationDataManager::Instance()->GetZarvoTeam(team, rosterType)->GetCompleteRosterData(kFullRosterSize));
}

/// An active player and a reserve of the club on the reserves editor whose exchange the rules answer as `wanted` asks,
/// tried on a fresh copy of the stored club so that the screen's own copy is left alone.
std::pair<int, int> FindReserveMove(const ManageRostersHubReservesView& view, eTeam team,
                                    bool (*wanted)(eReserveSwapResult)) {
    const eRosterType rosterType = Session::Current().MainUser()->Options()->RosterType();
    for (const auto& active : view.RosterRecords()) {
        if (!active->Enabled) {
            continue;
        }
        for (const auto& reserve : view.ReserveRecords()) {
            const auto copy = SimulationDataManager::Instance()
                                  ->GetZarvoTeam(team, rosterType)
                                  ->GetCompleteRosterData(kFullRosterSize);
            if (wanted(SwapWithReserve(*copy, active->PlayerId, reserve->PlayerId))) {
                return {active->PlayerId, reserve->PlayerId};
            }
        }
    }
    return {-1, -1};
}

bool IsDone(eReserveSwapResult result) {
    return result == eReserveSwapResult::Done;
}

RosterRowInfo* RowOfPlayer(const SubstitutionBaseVariables::Rows& rows, int playerId) {
    for (RosterRowInfo* row : rows) {
        if (row->data && row->data->PlayerId == playerId) {
            return row;
        }
    }
    return nullptr;
}

// The triggers step through the clubs in name order and wrap round at both ends. Each club keeps its moves while
// another is shown; No on the way out drops the moves of every club, Yes writes them all and leaves every other club
// as it was.
TEST_F(RosterEditors, TheReservesTriggersWrapRoundTheClubsAndOnlyYesWritesTheMovesOfEveryClubShown) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    const eTeam first = eTeamExtension::GetTeamFromSortIndex(0);
    const eTeam last = eTeamExtension::GetTeamFromSortIndex(kClubCount - 1);
    MainUser().Options()->SetFavoriteTeam(first);
    std::vector<std::string> storedBefore;
    for (int club = 0; club < kClubCount; ++club) {
        storedBefore.push_back(StoredRoster(static_cast<eTeam>(club)));
    }

    for (const bool saves : {false, true}) {
        SCOPED_TRACE(saves ? "yes" : "no");
        // Back on the hub, the cursor rests on the reserves tile again.
        ManageRostersHubReservesView& view =
            OpenEditor(eManageGlobalRostersHubReservesContext, saves ? 0 : 1, &Reserves);
        const auto shown = [&view] { return view.ReservesComponent()->CurrentTeam(); };
        const auto move = [&] {
            const auto [outgoing, incoming] = FindReserveMove(view, shown(), &IsDone);
            ASSERT_GE(outgoing, 0) << "no move is allowed on " << engine::EnumName(shown());
            for (RosterRowInfo* row : {RowOfPlayer(view.UIView()->RosterRows(), outgoing),
                                       RowOfPlayer(view.UIView()->ReservesRows(), incoming)}) {
                ASSERT_NE(row, nullptr);
                UIKitExtensions::SetSelectedObject(&row->GetNode(), 0);
                RunFrames(1);
                Press(Key::Enter);
            }
            ASSERT_TRUE(RowOfPlayer(view.UIView()->ReservesRows(), outgoing)) << "the active player went to reserve";
            ASSERT_TRUE(RowOfPlayer(view.UIView()->RosterRows(), incoming));
        };
        ASSERT_EQ(shown(), first);
        Press(Key::R);
        RunSeconds(0.5f);
        ASSERT_EQ(shown(), last) << "the left trigger on the first club in name order";
        move();
        EXPECT_TRUE(view.LineupDirty());
        EXPECT_TRUE(view.CurrentTeamDirty);
        const std::string lastEdited = Places(view.Clubs().Of(last));
        ASSERT_NE(lastEdited, storedBefore[engine::ToInt(last)]);

        Press(Key::T);
        RunSeconds(0.5f);
        ASSERT_EQ(shown(), first) << "the right trigger on the last club in name order";
        EXPECT_FALSE(view.CurrentTeamDirty);
        EXPECT_TRUE(view.LineupDirty()) << "the move on the club left is still to be saved";
        EXPECT_EQ(Places(view.Clubs().Of(last)), lastEdited);
        move();
        const std::string firstEdited = Places(view.Clubs().Of(first));

        Press(Key::Escape);
        RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
        if (!saves) {
            Press(Key::Right);
            Press(Key::Enter);
            probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
            for (int club = 0; club < kClubCount; ++club) {
                EXPECT_EQ(StoredRoster(static_cast<eTeam>(club)), storedBefore[club]) << club;
            }
            continue;
        }
        Press(Key::Enter);
        probe::WaitForScreen(*this, eManageRosterListSaveContext);
        for (int club = 0; club < kClubCount; ++club) {
            const auto team = static_cast<eTeam>(club);
            const std::string& expected =
                team == first ? firstEdited : (team == last ? lastEdited : storedBefore[club]);
            EXPECT_EQ(StoredRoster(team), expected) << club;
        }
    }
}

// A move that would leave the club short of pitchers or of fielders is refused with its warning, over rows that take
// no click until the warning is answered.
TEST_F(RosterEditors, AReservesMoveBelowTheRosterLimitsIsWarnedOfOverRowsThatTakeNoClickUntilTheAnswer) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    ManageRostersHubReservesView& view = OpenEditor(eManageGlobalRostersHubReservesContext, 1, &Reserves);
    const eTeam team = view.ReservesComponent()->CurrentTeam();
    const auto pick = [&](int outgoing, int incoming) {
        for (RosterRowInfo* row : {RowOfPlayer(view.UIView()->RosterRows(), outgoing),
                                   RowOfPlayer(view.UIView()->ReservesRows(), incoming)}) {
            ASSERT_NE(row, nullptr);
            UIKitExtensions::SetSelectedObject(&row->GetNode(), 0);
            RunFrames(1);
            Press(Key::Enter);
        }
    };
    // The club sends pitchers to the reserves for fielders until its staff is as small as it may be. A copy of the
    // stored club follows the moves to tell which are allowed.
    const auto mirror =
        Database().GetZarvoTeam(team, MainUser().Options()->RosterType())->GetCompleteRosterData(kFullRosterSize);
    ASSERT_EQ(Places(*mirror), Places(view.Clubs().Of(team)));
    const auto isPitcher = [](int id) {
        return ZarvoTeamPositionExt::IsPitcher(PlayerDataManager::Instance()->GetPlayerData(id)->NaturalPosition());
    };
    std::pair<int, int> limited{-1, -1};
    for (int moves = 0; limited.first < 0 && moves < kFullRosterSize; ++moves) {
        std::vector<int> staff;
        for (const auto& pitcher : mirror->Pitchers()) {
            staff.push_back(pitcher.PlayerId);
        }
        const std::vector<int> reserves = mirror->ReserveIds();
        std::pair<int, int> allowed{-1, -1};
        for (const int pitcher : staff) {
            for (const int fielder : reserves) {
                if (allowed.first >= 0 || limited.first >= 0 || !isPitcher(pitcher) || isPitcher(fielder)) {
                    continue;
                }
                const eReserveSwapResult result = SwapWithReserve(*mirror, pitcher, fielder);
                if (result == eReserveSwapResult::Done) {
                    allowed = {pitcher, fielder};
                } else if (IsRosterLimit(result)) {
                    limited = {pitcher, fielder};
                }
            }
        }
        if (allowed.first >= 0) {
            pick(allowed.first, allowed.second);
            ASSERT_EQ(Places(view.Clubs().Of(team)), Places(*mirror)) << "the move of " << allowed.first;
        }
    }
    ASSERT_GE(limited.first, 0) << "no move of " << engine::EnumName(team) << " meets a limit";
    const bool wasDirty = view.LineupDirty();
    const std::string before = Places(view.Clubs().Of(team));
    const auto rowsTakeClicks = [&view] {
        std::set<bool> takes;
        for (const auto* rows : {&view.UIView()->RosterRows(), &view.UIView()->ReservesRows()}) {
            for (const RosterRowInfo* row : *rows) {
                takes.insert(row->GetComponent<engine::HitArea>()->IsEnabled());
            }
        }
        return takes;
    };
    ASSERT_EQ(rowsTakeClicks(), std::set{true});

    pick(limited.first, limited.second);
    RunUntil([] { return App::M().Popup().open(); }, "the warning");
    EXPECT_EQ(Observe("popup"), "ManageRosterMinFieldersError");
    EXPECT_EQ(rowsTakeClicks(), std::set{false});
    EXPECT_EQ(view.LineupDirty(), wasDirty);
    EXPECT_EQ(Places(view.Clubs().Of(team)), before);

    Press(Key::Enter);
    RunUntil([] { return !App::M().Popup().open(); }, "the warning to close");
    RunSeconds(0.5f);
    EXPECT_EQ(rowsTakeClicks(), std::set{true});
}

// The left list holds every player of the club's lineups, staff and disabled lists once, the right one its reserves,
// each in the order of last names. A man on a disabled list is shown but cannot be picked, a pitcher of the staff
// shows his place in it, and each list's column titles follow the kind of the row that is highlighted.
TEST_F(RosterEditors, TheReservesListsHoldEachPlayerOnceInNameOrderAndTheirTitlesFollowTheHighlightedRow) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    ManageRostersHubReservesView& view = OpenEditor(eManageGlobalRostersHubReservesContext, 1, &Reserves);
    CompleteRosterData& roster = view.Clubs().Of(view.ReservesComponent()->CurrentTeam());
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const auto isPitcher = [&](int id) {
        return ZarvoTeamPositionExt::IsPitcher(players.GetPlayerData(id)->NaturalPosition());
    };
    // A reserve put on a disabled list: he is on no lineup and no staff, and belongs on the left all the same.
    const auto hurt = std::ranges::find_if(roster.ReserveIds(), [&](int id) { return !isPitcher(id); });
    ASSERT_NE(hurt, roster.ReserveIds().end());
    const int hurtId = *hurt;
    roster.Utils.RemoveFromReserves(*players.GetPlayerData(hurtId));
    roster.DL_10Day().push_back(hurtId);
    view.UpdateScreen(roster);
    RunFrames(2);

    std::set<int> active;
    for (const auto& lineup : roster.Lineups()) {
        for (const auto& entry : lineup) {
            if (entry.PlayerId != ZarvoTeam::kPitcherBatterEntryId) {
                active.insert(entry.PlayerId);
            }
        }
    }
    std::map<int, int> rotation;
    for (const auto& pitcher : roster.Pitchers()) {
        active.insert(pitcher.PlayerId);
        rotation.emplace(pitcher.PlayerId, pitcher.RotationPosition);
    }
    active.insert(hurtId);
    const auto idsOf = [](const ManageRostersHubReservesView::Records& records) {
        std::multiset<int> ids;
        for (const auto& record : records) {
            ids.insert(record->PlayerId);
        }
        return ids;
    };
    EXPECT_EQ(idsOf(view.RosterRecords()), std::multiset<int>(active.begin(), active.end()));
    EXPECT_EQ(idsOf(view.ReserveRecords()), std::multiset<int>(roster.ReserveIds().begin(), roster.ReserveIds().end()));
    const auto lastName = [](const auto& record) -> const std::string& { return record->PlayerLastName; };
    EXPECT_TRUE(std::ranges::is_sorted(view.RosterRecords(), engine::TextLess(), lastName));
    EXPECT_TRUE(std::ranges::is_sorted(view.ReserveRecords(), engine::TextLess(), lastName));
    for (const auto& record : view.RosterRecords()) {
        EXPECT_EQ(record->Enabled, record->PlayerId != hurtId) << record->PlayerId;
        EXPECT_FALSE(record->ShowPForPitcher);
        if (isPitcher(record->PlayerId)) {
            EXPECT_EQ(record->Position, eZarvoTeamPosition::StartingPitcher) << record->PlayerId;
            EXPECT_EQ(record->PitcherRotation, rotation.at(record->PlayerId)) << record->PlayerId;
        }
    }
    for (const auto& record : view.ReserveRecords()) {
        EXPECT_TRUE(record->ShowPForPitcher);
        EXPECT_EQ(record->Position, players.GetPlayerData(record->PlayerId)->NaturalPosition()) << record->PlayerId;
    }
    EXPECT_EQ(view.UIView()->RosterListTitle()->Text(),
              engine::FormatText(engine::Localize("ActiveRosterPitchers"), roster.Pitchers().size()));
    RosterRowInfo* hurtRow = RowOfPlayer(view.UIView()->RosterRows(), hurtId);
    ASSERT_NE(hurtRow, nullptr);
    EXPECT_FALSE(view.CanStartSwap(*hurtRow->data, false));

    // The titles above a list show pitching columns for a pitcher's row and batting ones for a batter's.
    const auto pitchingColumns = [](const ManageRosterStats* header) {
        for (const engine::Label* label : header->GetNode().GetComponentsInChildren<engine::Label>(true)) {
            if (label->Text() == engine::Localize("ChoosePitcherStaminaTitle")) {
                return label->GetNode().IsActiveInHierarchy();
            }
        }
        return false;
    };
    const auto highlight = [this](RosterRowInfo* row) {
        UIKitExtensions::SetSelectedObject(&row->GetNode(), 0);
        RunFrames(2);
    };
    for (const auto* rows : {&view.UIView()->RosterRows(), &view.UIView()->ReservesRows()}) {
        const ManageRosterStats* header =
            rows == &view.UIView()->RosterRows() ? view.UIView()->RosterHeader() : view.UIView()->ReservesHeader();
        ASSERT_NE(header, nullptr);
        const auto pitcher =
            std::ranges::find_if(*rows, [&](const auto& row) { return isPitcher(row->data->PlayerId); });
        const auto batter =
            std::ranges::find_if(*rows, [&](const auto& row) { return !isPitcher(row->data->PlayerId); });
        ASSERT_TRUE(pitcher != rows->end() && batter != rows->end());
        highlight(*pitcher);
        EXPECT_TRUE(pitchingColumns(header));
        highlight(*batter);
        EXPECT_FALSE(pitchingColumns(header));
    }
}

/// Places of every player over all clubs: nobody may be in two clubs, nor twice
/// in one. A club that has signed players may hold as many as a signing allows,
/// past the protected limit.
std::string LeagueFaults(const RosterEditorClubs& clubs, const std::set<int>& signingClubs = {}) {
    std::string faults;
    std::map<int, eTeam> owner;
    for (int club = 0; club < kClubCount; ++club) {
        const CompleteRosterData& roster = clubs.Of(static_cast<eTeam>(club));
        faults += support::RosterPlaceFaults(roster);
        if (roster.Query.GetActiveCount() != CompleteRosterQueries::kActiveLimit) {
            faults += fmt::format("club {} has {} active; ", club, roster.Query.GetActiveCount());
        }
        const int most =
            signingClubs.contains(club) ? FreeAgentPools::kMostPlayersPerClub : CompleteRosterQueries::kProtectedLimit;
        if (roster.Query.ReserveCount() > most) {
            faults += fmt::format("club {} protects {}; ", club, roster.Query.ReserveCount());
        }
        for (const auto& [id, places] : support::PlacesOf(roster)) {
            if (const auto [at, isNew] = owner.emplace(id, static_cast<eTeam>(club)); !isNew) {
                faults += fmt::format("{} is in clubs {} and {}; ", id, engine::ToInt(at->second), club);
            }
        }
    }
    return faults;
}

TEST_F(RosterEditors,
       RandomEditorMovesSigningsAndReleasesOnEveryClubKeepTheLimitsAndEveryPlayerInOnePlaceThroughASaveAndALoad) {
    probe::BootToMainMenu(*this);
    RosterEditorClubs clubs;
    clubs.Cache(eRosterType::Original);
    ASSERT_EQ(LeagueFaults(clubs), "");

    std::mt19937 random(20261229);
    const auto pick = [&random](const std::vector<int>& ids) {
        return ids.empty() ? -1 : ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(random)];
    };
    const auto activeOf = [](const CompleteRosterData& roster) {
        std::vector<int> ids;
        for (const auto& lineup : roster.Lineups()) {
            for (const auto& entry : lineup) {
                ids.push_back(entry.PlayerId);
            }
        }
        for (const auto& pitcher : roster.Pitchers()) {
            ids.push_back(pitcher.PlayerId);
        }
        return ids;
    };
    // The players whom no club holds, as the free agents screen gathers them; signing and releasing keep them apart.
    std::vector<const CompleteRosterData*> copies;
    for (int club = 0; club < kClubCount; ++club) {
        copies.push_back(&clubs.Of(static_cast<eTeam>(club)));
    }
    PlayerDataManager& players = *PlayerDataManager::Instance();
    const std::vector<int> everyone = players.GetAllPlayerIds();
    FreeAgentPools pools =
        FreeAgentPools::Build(everyone, copies, [&players](int id) { return players.GetPlayerData(id); });
    const auto poolFaults = [&pools, &clubs] {
        std::string faults;
        for (int club = 0; club < kClubCount; ++club) {
            for (const auto& [id, places] : support::PlacesOf(clubs.Of(static_cast<eTeam>(club)))) {
                if (pools.Contains(id)) {
                    faults += fmt::format("{} is in club {} and a pool; ", id, club);
                }
            }
        }
        return faults;
    };

    constexpr int kMoves = 600;
    int done = 0;
    std::map<int, int> doneOfKind;
    std::set<int> signingClubs;
    for (int move = 0; move < kMoves; ++move) {
        const auto team = static_cast<eTeam>(std::uniform_int_distribution<int>(0, kClubCount - 1)(random));
        CompleteRosterData& roster = clubs.Of(team);
        const std::vector<int> active = activeOf(roster);
        bool isDone = false;
        const int kind = std::uniform_int_distribution<int>(0, 5)(random);
        switch (kind) {
            case 0:
                isDone = SwapWithReserve(roster, pick(active), pick(roster.ReserveIds())) == eReserveSwapResult::Done;
                break;
            case 1: {
                const auto order = static_cast<eDatabaseLineupOrder>(std::uniform_int_distribution<int>(0, 3)(random));
                isDone = SwapInLineup(roster, order, pick(active), pick(active)).isDone;
                break;
            }
            case 2:
                isDone = SwapOnStaff(roster, pick(active), pick(active)).isDone;
                break;
            case 4: {
                std::vector<int> ids;
                for (const auto& player : pools.Of(static_cast<eFreeAgentsType>(move % 3))) {
                    ids.push_back(player->Id());
                }
                isDone = pools.Sign(roster, pick(ids));
                if (isDone) {
                    signingClubs.insert(engine::ToInt(team));
                }
                break;
            }
            case 5:
                isDone = pools.Release(roster, players.GetPlayerData(pick(roster.ReserveIds())));
                break;
            default: {
                const eTeam other = RosterEditorClubs::Step(team, 1);
                CompleteRosterData& otherRoster = clubs.Of(other);
                std::vector<int> theirs = activeOf(otherRoster);
                theirs.insert(theirs.end(), otherRoster.ReserveIds().begin(), otherRoster.ReserveIds().end());
                const int mine = pick(active);
                const int their = pick(theirs);
                isDone = ExchangePlayers(roster, mine, otherRoster, their) == eClubExchangeResult::Done;
                if (isDone) {
                    clubs.NoteExchange({team, mine, other, their});
                }
                break;
            }
        }
        done += isDone ? 1 : 0;
        doneOfKind[kind] += isDone ? 1 : 0;
        ASSERT_EQ(LeagueFaults(clubs, signingClubs), "") << "after move " << move << " of kind " << kind;
        ASSERT_EQ(poolFaults(), "") << "after move " << move << " of kind " << kind;
    }
    EXPECT_GT(done, kMoves / 10);
    for (int kind = 0; kind <= 5; ++kind) {
        EXPECT_GT(doneOfKind[kind], 0) << "no move of kind " << kind << " was made";
    }

    // Saved into the stored clubs and a roster file, and loaded again, the
    // rosters are the same.
    std::vector<std::string> edited;
    for (int club = 0; club < kClubCount; ++club) {
        edited.push_back(clubs.Of(static_cast<eTeam>(club)).ToString());
    }
    clubs.Save();
    SaveRosterFile("Random moves");
    bool isLoaded = false;
    MainUser().LoadRoster("Random moves", [&] { isLoaded = true; });
    RunUntil([&] { return isLoaded; }, "the roster file to load");
    ASSERT_TRUE(MainUser().LoadedRoster());
    Database().SetZarvoTeamList(MainUser().LoadedRoster()->TeamList(), eRosterType::Original);
    RosterEditorClubs loaded;
    loaded.Cache(eRosterType::Original);
    for (int club = 0; club < kClubCount; ++club) {
        EXPECT_EQ(loaded.Of(static_cast<eTeam>(club)).ToString(), edited[club]) << club;
    }
    EXPECT_EQ(LeagueFaults(loaded, signingClubs), "");
}

/// The template script and the rows of one of the two-list editors, reached from the roster hub.
struct TwoListEditor {
    const char* name;
    SubstitutionBaseVariables* script;
    MenuUIController* controller;
    const SubstitutionBaseVariables::Rows* firstRows;
};

class TwoListEditors : public RosterEditors {
protected:
    TwoListEditor OpenReservesOrSwapPlayers(bool reserves) {
        if (reserves) {
            ManageRostersHubReservesUIView& script =
                *OpenEditor(eManageGlobalRostersHubReservesContext, 1, &Reserves).UIView();
            return {"reserves", &script, dynamic_cast<MenuUIController*>(script.Controller()), &script.RosterRows()};
        }
        ManageRostersHubSwapPlayersUIView& script =
            *OpenEditor(eManageGlobalRostersHubSwapPlayersContext, 2, &SwapPlayers).UIView();
        return {"swap players", &script, dynamic_cast<MenuUIController*>(script.Controller()), &script.LeftRows()};
    }

    static UICameraController& Cursor() { return *UIKitExtensions::GetController(App::M().Device().Primary()); }
};

// While the cursor rests on something that is not a row of the editor's lists, the highlight stays on the row left
// last: a row of no list, a button and an on-screen pad key keep the cursor where the user put it; anything else
// brings it back to the player remembered.
TEST_F(TwoListEditors, TheCursorOnSomethingElseThanTheListsRowsKeepsTheHighlightAndOnlyANoControlIsLeftForIt) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    for (const bool reserves : {true, false}) {
        const TwoListEditor editor = OpenReservesOrSwapPlayers(reserves);
        SCOPED_TRACE(editor.name);
        ASSERT_NE(editor.script, nullptr);
        Press(Key::Down);
        RosterRowInfo* left = editor.script->CurrentHighlightedRow;
        ASSERT_NE(left, nullptr);
        ASSERT_EQ(left, editor.firstRows->at(1).Get());

        struct Case {
            const char* name;
            std::function<engine::Node*()> make;
            bool keepsCursor;
        };
        const RosterRowInfo& rowTemplate = *editor.firstRows->front();
        engine::Node* parent = rowTemplate.GetNode().Parent();
        const Case cases[] = {
            {"a row of no list", [&] { return &editor.script->InstantiateRow(rowTemplate, 0.0f)->GetNode(); }, true},
            {"a button",
             [&] {
                 engine::Node* node = engine::CreateNode("Button", parent);
                 node->AddComponent<engine::Button>();
                 return node;
             },
             true},
            {"an on-screen pad key",
             [&] {
                 engine::Node* node = engine::CreateNode("PadKey", parent);
                 node->AddComponent<InGameFakeInput>();
                 return node;
             },
             true},
            {"no control at all", [&] { return engine::CreateNode("Plain", parent); }, false},
        };
        for (const Case& one : cases) {
            SCOPED_TRACE(one.name);
            engine::Node* other = one.make();
            RunFrames(1);
            Cursor().SetCurrentSelection(other);
            RunFrames(3);
            EXPECT_EQ(editor.script->CurrentHighlightedRow.Get(), left);
            EXPECT_EQ(Cursor().CurrentSelection(), one.keepsCursor ? other : &left->GetNode());
            Cursor().SetCurrentSelection(&left->GetNode());
            engine::Destroy(other);
            RunFrames(2);
        }
        Press(Key::Escape);
        probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
        RunSeconds(1.0f);
    }
}

// Back with a player picked only calls the pick off, and is not taken for the press that leaves; the next back leaves.
TEST_F(TwoListEditors, BackWithAPickCallsItOffWithoutTakingThePressAndTheNextBackLeaves) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    for (const bool reserves : {true, false}) {
        const TwoListEditor editor = OpenReservesOrSwapPlayers(reserves);
        SCOPED_TRACE(editor.name);
        ASSERT_NE(editor.controller, nullptr);
        const Device primary = App::M().Device().Primary();
        Press(Key::Enter);
        ASSERT_NE(editor.script->SelectedRow(), nullptr) << "the highlighted player is picked";

        EXPECT_FALSE(editor.controller->HandleBackInput(editor.script, primary, UIInputType::BACK, UIInputState::DOWN));
        EXPECT_EQ(editor.script->SelectedRow(), nullptr);
        RunSeconds(1.0f);
        EXPECT_NE(BootManager::GameFlow()->CurrentContextUid(), eManageGlobalRostersHubContext);

        EXPECT_TRUE(editor.controller->HandleBackInput(editor.script, primary, UIInputType::BACK, UIInputState::DOWN));
        probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
        RunSeconds(1.0f);
    }
}

// Rows built from a template that starts selected do not take the cursor as they start: it goes to the list's first
// row.
TEST_F(TwoListEditors, RowsMadeFromATemplateThatStartsSelectedLeaveTheCursorOnTheFirstRow) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    for (const bool reserves : {true, false}) {
        const TwoListEditor editor = OpenReservesOrSwapPlayers(reserves);
        SCOPED_TRACE(editor.name);
        ASSERT_GE(editor.firstRows->size(), 2u);
        auto* navigation = editor.firstRows->front()->GetComponent<engine::KeyNavigation>();
        ASSERT_NE(navigation, nullptr);
        navigation->SetStartsSelected(true);
        if (reserves) {
            Press(Key::T);
            RunUntil([] { return Reserves().IsDataLoaded(); }, "the next club's roster");
        } else {
            SwapPlayers().UpdateLeftTeam();
        }
        RunFrames(3);
        EXPECT_EQ(Cursor().CurrentSelection(), &editor.firstRows->front()->GetNode());
        EXPECT_EQ(editor.script->CurrentHighlightedRow.Get(), editor.firstRows->front().Get());
        navigation->SetStartsSelected(false);
        Press(Key::Escape);
        RunUntil(
            [] {
                return App::M().Popup().open() ||
                       BootManager::GameFlow()->CurrentContextUid() == eManageGlobalRostersHubContext;
            },
            "the way out");
        if (App::M().Popup().open()) {
            Press(Key::Right);
            Press(Key::Enter);
        }
        probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
        RunSeconds(1.0f);
    }
}

// With no row highlighted, the triggers of the swap players editor step the right club.
TEST_F(RosterEditors, TheSwapPlayersTriggersStepTheRightClubWhileNoRowIsHighlighted) {
    probe::BootToMainMenu(*this);
    ManageRostersHubSwapPlayersView& view = OpenEditor(eManageGlobalRostersHubSwapPlayersContext, 2, &SwapPlayers);
    ManageRostersHubSwapPlayersUIView& script = *view.UIView();
    const ManageRostersHubSwapPlayersComponent& component = *view.SwapComponent();
    const eTeam left = component.LeftTeam();
    const eTeam right = component.RightTeam();
    auto* controller = dynamic_cast<ManageRostersHubSwapPlayersUIController*>(script.Controller());
    ASSERT_NE(controller, nullptr);

    script.CurrentHighlightedRow = nullptr;
    EXPECT_TRUE(controller->HandleTriggerRightInput(&script, App::M().Device().Primary(), UIInputType::TRIGGER_RIGHT,
                                                    UIInputState::DOWN));
    RunUntil([&view] { return view.IsDataLoaded(); }, "the club's roster");
    EXPECT_EQ(component.LeftTeam(), left);
    EXPECT_EQ(component.RightTeam(), RosterEditorClubs::Step(right, 1, left));
}

// Both clubs' steppers show their prompts, and a click on one steps that side's club, backwards or forwards.
TEST_F(RosterEditors, TheSwapPlayersClubSteppersShowOnBothSidesAndAClickStepsItsSidesClub) {
    probe::BootToMainMenu(*this);
    ManageRostersHubSwapPlayersView& view = OpenEditor(eManageGlobalRostersHubSwapPlayersContext, 2, &SwapPlayers);
    const ManageRostersHubSwapPlayersUIView& script = *view.UIView();
    const ManageRostersHubSwapPlayersComponent& component = *view.SwapComponent();
    ASSERT_EQ(script.LeftTeamStepperPrompts().size(), 2u);
    ASSERT_EQ(script.RightTeamStepperPrompts().size(), 2u);
    for (const auto* prompts : {&script.LeftTeamStepperPrompts(), &script.RightTeamStepperPrompts()}) {
        for (const engine::Node* prompt : *prompts) {
            EXPECT_TRUE(prompt->IsActiveInHierarchy()) << prompt->Name();
        }
    }

    struct Case {
        const char* name;
        bool isLeft;
        int direction;  // the stepper's index among its side's prompts: 0 back, 1 forwards
    };
    for (const Case& one : {Case{"left forwards", true, 1}, Case{"left back", true, 0},
                            Case{"right forwards", false, 1}, Case{"right back", false, 0}}) {
        SCOPED_TRACE(one.name);
        const eTeam left = component.LeftTeam();
        const eTeam right = component.RightTeam();
        const auto& prompts = one.isLeft ? script.LeftTeamStepperPrompts() : script.RightTeamStepperPrompts();
        probe::ClickOn(*this, *prompts[static_cast<std::size_t>(one.direction)]);
        RunUntil([&view] { return view.IsDataLoaded(); }, "the club's roster");
        RunSeconds(1.0f);
        const int step = one.direction == 1 ? 1 : -1;
        EXPECT_EQ(component.LeftTeam(), one.isLeft ? RosterEditorClubs::Step(left, step, right) : left);
        EXPECT_EQ(component.RightTeam(), one.isLeft ? right : RosterEditorClubs::Step(right, step, left));
    }
}

// A reserve added to the list stands at its foot at his natural position; one taken off closes the gap. Emptied, the
// list gets its first row back from the template, and the lists are built again for the next club.
TEST_F(RosterEditors, AReserveAddedStandsAtTheFootAtHisNaturalPositionAndAnEmptiedListTakesOneAgain) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    ManageRostersHubReservesView& view = OpenEditor(eManageGlobalRostersHubReservesContext, 1, &Reserves);
    ManageRostersHubReservesUIView& script = *view.UIView();
    const auto reserveIds = [&script] {
        std::vector<int> ids;
        for (const auto& row : script.ReservesRows()) {
            ids.push_back(row->data->PlayerId);
        }
        return ids;
    };
    std::vector<int> before = reserveIds();
    ASSERT_GE(before.size(), 2u);
    const int first = before.front();
    const PlayerPtr player = PlayerDataManager::Instance()->GetPlayerData(first);
    const eZarvoTeamPosition elsewhere = player->NaturalPosition() == eZarvoTeamPosition::Catcher
                                             ? eZarvoTeamPosition::FirstBase
                                             : eZarvoTeamPosition::Catcher;

    script.RemoveFromReserves(*script.ReservesRows().front()->data);
    before.erase(before.begin());
    EXPECT_EQ(reserveIds(), before);
    const auto record = RosterEditorRows::FillPlayerData(first, elsewhere);
    script.AddToReserves(record);
    before.push_back(first);
    EXPECT_EQ(reserveIds(), before);
    EXPECT_EQ(script.ReservesRows().back()->data->Position, player->NaturalPosition());
    EXPECT_EQ(record->Position, elsewhere) << "the caller's record is left alone";
    RostersPlayerData absent;
    absent.PlayerId = -12345;
    script.RemoveFromReserves(absent);
    EXPECT_EQ(reserveIds(), before) << "a player who is not there";

    while (!script.ReservesRows().empty()) {
        script.RemoveFromReserves(*script.ReservesRows().back()->data);
    }
    RunFrames(2);
    script.AddToReserves(record);
    RunFrames(2);
    ASSERT_EQ(reserveIds(), std::vector<int>{first});
    EXPECT_TRUE(script.ReservesRows().front()->GetNode().IsActiveInHierarchy());

    Press(Key::T);
    RunUntil([&view] { return view.IsDataLoaded(); }, "the next club's roster");
    RunFrames(2);
    EXPECT_EQ(script.ReservesRows().size(), view.ReserveRecords().size());
}

// In a postseason the reserves show the left bumper's prompt locked; in any other game they leave it alone.
TEST_F(RosterEditors, TheReservesLockTheLeftBumpersPromptOnlyInAPostseason) {
    probe::BootToMainMenu(*this);
    MainUser().GameProgress()->hasCompletedManageRostersTutorial = true;
    const ManageRostersHubReservesUIView& script =
        *OpenEditor(eManageGlobalRostersHubReservesContext, 1, &Reserves).UIView();
    auto* bar = script.GetNode().GetComponentInChildren<NavbarManager>();
    ASSERT_NE(bar, nullptr);
    constexpr InputUtils::eInput kBumper = InputUtils::eInput::UI_LeftBumper;
    bar->navbars.push_back({.key = "PromptPreviousClub", .inputToFake = kBumper});
    bar->GetNode().SetActive(false);
    bar->GetNode().SetActive(true);
    ASSERT_NE(bar->GetNavbar(kBumper), nullptr);
    const eGameMode mode = GameSetup::Current().GameMode();
    ASSERT_NE(mode, eGameMode::Postseason);

    script.UpdateScreen();
    EXPECT_FALSE(bar->IsLocked(kBumper));
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    script.UpdateScreen();
    EXPECT_TRUE(bar->IsLocked(kBumper));
    GameSetup::Current().SetGameMode(mode);
}

// The player last highlighted in the swap players editor is highlighted again on the next visit, in either list.
TEST_F(RosterEditors, TheSwapPlayersEditorComesBackToThePlayerLastHighlightedInEitherList) {
    probe::BootToMainMenu(*this);
    struct Case {
        const char* name;
        bool inRightList;
        int rowsDown;
    };
    for (const Case& one : {Case{"left list", false, 3}, Case{"right list", true, 2}}) {
        SCOPED_TRACE(one.name);
        ManageRostersHubSwapPlayersView& view = OpenEditor(eManageGlobalRostersHubSwapPlayersContext, 2, &SwapPlayers);
        if (one.inRightList) {
            Press(Key::Right);
        }
        for (int row = 0; row < one.rowsDown; ++row) {
            Press(Key::Down);
        }
        RunFrames(2);
        ASSERT_EQ(view.IsRightTeamHighlighted(), one.inRightList);
        const int player = view.UIView()->CurrentHighlightedRow->data->PlayerId;
        Press(Key::Escape);
        probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
        RunSeconds(1.0f);

        // The hub brings the cursor back to the swap players tile.
        ManageRostersHubSwapPlayersView& again = OpenEditor(eManageGlobalRostersHubSwapPlayersContext, 0, &SwapPlayers);
        const ManageRostersHubSwapPlayersUIView& script = *again.UIView();
        ASSERT_NE(script.CurrentHighlightedRow, nullptr);
        EXPECT_EQ(script.CurrentHighlightedRow->data->PlayerId, player);
        EXPECT_EQ(again.IsRightTeamHighlighted(), one.inRightList);
        EXPECT_EQ(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()),
                  &script.CurrentHighlightedRow->GetNode());
        Press(Key::Escape);
        probe::WaitForScreen(*this, eManageGlobalRostersHubContext);
        RunSeconds(1.0f);
        Press(Key::Left);
        Press(Key::Left);
    }
}

}  // namespace
}  // namespace game
