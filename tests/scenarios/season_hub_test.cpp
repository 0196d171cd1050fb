#include <fmt/format.h>
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/core/file.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "engine/ui/widget_walk.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/io/global_storage.h"
#include "game/audio/ui_sound.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_manager.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_team.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/object_page.h"
#include "game/localization/localization_manager.h"
#include "game/localization/system_language.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/format/record_file.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/storage/save_container.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/records/postseason_levels.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/season/season_state.h"
#include "game/season/simulation/sim_scoreboard.h"
#include "game/season/simulation/simulation_utilities.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/in_game_ad_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/hud/hud_player_cards.h"
#include "game/ui/screens/postseason_bracket/post_season_component.h"
#include "game/ui/screens/postseason_bracket/post_season_view.h"
#include "game/ui/screens/rosters/player_stats_row.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/calendar/calendar_day.h"
#include "game/ui/screens/season_hub/calendar/calendar_tile_day_group.h"
#include "game/ui/screens/season_hub/calendar/calendar_variables.h"
#include "game/ui/screens/season_hub/inprogress_game_status_variables.h"
#include "game/ui/screens/season_hub/leaders/league_leaders.h"
#include "game/ui/screens/season_hub/leaders/team_position_model.h"
#include "game/ui/screens/season_hub/notices/injury_notices.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/screens/season_hub/season_hub_menu_ui_controller.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"
#include "game/ui/screens/season_hub/statistics/player_stats.h"
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"
#include "support/real_time.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

constexpr int kHubLoadFrames = 60 * 60;
constexpr int kSimulationFrames = 60 * 120;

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

/// The season hub and the screens it opens, driven by the presses and clicks of a person.
class SeasonHub : public ScenarioTest {
protected:
    using ScenarioTest::ScenarioTest;

    static Franchise& TheFranchise() { return *Session::Current().MainUser()->GameProgress()->Franchise(); }
    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }
    /// Leaves the user's next game as an unfinished match on disk, as a quit in its middle would, and shows it on
    /// the hub.
    void LeaveTheNextGameUnfinished(SeasonHubView& view) {
        Franchise& franchise = TheFranchise();
        franchise.EnableAutosave();
        const auto next = franchise.CurrentSeason()->NextGame();
        ASSERT_NE(next, nullptr);
        GameInProgress unfinished;
        unfinished.HomeTeamInfo.Team = next->HomeTeam();
        unfinished.AwayTeamInfo.Team = next->AwayTeam();
        bool written = false;
        ASSERT_TRUE(franchise.SaveGameProgress(unfinished, [&written] { written = true; }, true));
        support::RunUntilInRealTime(*this, [&written] { return written; }, "the unfinished match on disk");
        view.RedrawView();
        ASSERT_EQ(view.ScreenState, eSeasonState::InSeasonMidGame);
    }
    static int UserGames() {
        const WinLossRecord record = TheSeason().GetWinLossRecord(TheFranchise().UserTeam());
        return record.Wins() + record.Losses();
    }
    static bool IsShown(std::string_view path) {
        const engine::Node* node = engine::FindNode(path);
        return node != nullptr && node->IsActiveInHierarchy();
    }
    static std::string TextOf(std::string_view path) {
        const engine::Node* node = engine::FindNode(path);
        return node != nullptr ? node->GetComponent<engine::Label>()->Text() : std::string();
    }

    /// Closes whatever notice or tutorial stands over a screen, with the key of its button.
    void DismissPopups() {
        for (int guard = 0; guard < 20 && App::M().Popup().open(); ++guard) {
            Press(Key::Enter);
            RunSeconds(0.6f);
        }
    }

    void WaitForHub(bool byMouse = false) {
        WaitFor("context", std::to_string(engine::ToInt(eSeasonHubContext)), kHubLoadFrames);
        RunUntil(
            [] {
                return SeasonHubComponent::Current() != nullptr && SeasonHubComponent::Current()->IsStartupDataLoaded();
            },
            "the hub's startup data", kHubLoadFrames);
        RunSeconds(1.0f);
        if (!byMouse) {
            DismissPopups();
            return;
        }
        for (int guard = 0; guard < 20 && App::M().Popup().open(); ++guard) {
            probe::ClickText(*this, engine::Localize("NewsPaperContinue"));
            RunSeconds(0.6f);
        }
    }

    void WaitForSimulation() {
        RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, "the simulation to end",
                 kSimulationFrames);
        RunSeconds(1.0f);
    }

    /// The main menu's New Franchise tile, by its key, and the new franchise set up up to its hub.
    void NewFranchiseByKeys() {
        Press(Key::Right);
        RunFrames(5);
        Press(Key::Down);
        RunFrames(5);
        Press(Key::Enter);
        SetUpNewFranchiseByKeys();
    }

    /// From the roster files of a new franchise: the first one, then the club and the season's settings, each confirmed
    /// by the select key, up to the hub.
    void SetUpNewFranchiseByKeys() {
        probe::WaitForScreen(*this, eManageRosterlistNewFranchiseModeContext);
        Press(Key::Enter);
        probe::WaitForScreen(*this, eNewFranchiseContext);
        const std::string hub = std::to_string(engine::ToInt(eSeasonHubContext));
        for (int press = 0; press < 6 && Observe("context") != hub; ++press) {
            Press(Key::Enter);
            RunSeconds(1.5f);
        }
        WaitForHub();
    }

    /// Where a label's text is drawn, as its alignment places it in its box.
    static engine::UiRect DrawnText(const engine::Label& label) {
        const engine::UiRect box = label.WorldRect();
        const engine::Vec2 printed =
            label.PrintedSize() * box.Size() / glm::max(label.LocalRect().Size(), engine::Vec2(1.0f));
        const float alignment = 0.5f * static_cast<float>(label.Alignment());
        const engine::Vec2 corner(box.min.x + (box.Size().x - printed.x) * alignment,
                                  box.Center().y - printed.y * 0.5f);
        return {corner, corner + printed};
    }

    /// The main menu's Continue Franchise tile, by its key.
    void ContinueFranchiseByKeys() {
        probe::BootToMainMenu(*this);
        Press(Key::Right);
        RunFrames(5);
        Press(Key::Enter);
        WaitForHub();
    }

    /// A franchise on its hub, with the first man of the club hurt by an ankle sprain as of the next game.
    void HurtAManOfTheClub(int& hurt) {
        probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
        Restart();
        ContinueFranchiseByKeys();
        const std::vector<int> players = PlayerDataManager::Instance()->GetPlayerIdsByTeam(TheFranchise().UserTeam());
        ASSERT_FALSE(players.empty());
        hurt = players.front();
        Season& season = TheSeason();
        season.PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(
            hurt, eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Minor, 6.0f, season.GameTime()));
    }

    /// A franchise continued by a player who woke the game with his second controller; its notices answered.
    void ReachTheHubOnTheSecondController() {
        using engine::PadButton;
        probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
        Restart();
        probe::BootToStartScreen(*this);
        Press(PadButton::South, 1);
        probe::WaitForScreen(*this, eTileMainMenuContext);
        ASSERT_EQ(App::M().Device().Primary(), framework::Device::LocalPadDevice2);
        Press(PadButton::Right, 1);
        RunFrames(5);
        Press(PadButton::South, 1);
        WaitFor("context", std::to_string(engine::ToInt(eSeasonHubContext)), kHubLoadFrames);
        RunUntil([] { return SeasonHubComponent::Current() && SeasonHubComponent::Current()->IsStartupDataLoaded(); },
                 "the hub's startup data", kHubLoadFrames);
        RunSeconds(1.0f);
        // The notices are the main user's, and so are answered with his controller.
        for (int guard = 0; guard < 20 && App::M().Popup().open(); ++guard) {
            Press(PadButton::South, 1);
            RunSeconds(0.6f);
        }
    }

    /// A popup about a hurt man names him, and shows the club's emblem clear of his portrait.
    static void ExpectTheEmblemClearOfThePortrait(const engine::Node& popup) {
        const engine::Node* portrait = popup.FindDescendant("Portrait");
        const engine::Node* emblem = popup.FindDescendant("Logo");
        ASSERT_NE(portrait, nullptr);
        ASSERT_NE(emblem, nullptr);
        ASSERT_TRUE(emblem->IsActiveInHierarchy());
        ASSERT_FALSE(popup.FindDescendant("Name")->GetComponent<engine::Label>()->Text().empty()) << "it names him";
        EXPECT_FALSE(emblem->GetComponent<engine::Widget>()->WorldRect().Overlaps(
            portrait->GetComponent<engine::Widget>()->WorldRect()));
    }

    /// The simulate key on the hub's next game, and its question answered.
    void SimulateNextGameByKeys() {
        Press(Key::Z);
        RunUntil([] { return App::M().Popup().open(); }, "the question before the game", kHubLoadFrames);
        RunSeconds(0.3f);
        Press(Key::Enter);
        WaitForHub();
        WaitForSimulation();
        DismissPopups();
    }

    /// The back key from the hub, up to the main menu.
    void LeaveHubByKeys() {
        const std::string menu = std::to_string(engine::ToInt(eTileMainMenuContext));
        for (int press = 0; press < 4 && Observe("context") != menu; ++press) {
            Press(Key::Escape);
            RunSeconds(1.5f);
        }
        probe::WaitForScreen(*this, eTileMainMenuContext);
    }

    /// Once every file is on the disk, those of the franchise hold the bytes that its records give when each is
    /// written field by field.
    void ExpectFranchiseFilesAsTheirRecordsWriteThem() {
        const User& user = *Session::Current().MainUser();
        support::RunUntilInRealTime(
            *this, [&user] { return !user.IsSavingUserData() && !user.IsWritingToDisk(); }, "the files written");
        const auto expect = [](const auto& container) {
            std::vector<std::uint8_t> fresh;
            EncodeRecord(container.Peek(), Version(Session::Current().SaveVersion()), fresh);
            const engine::Path file = engine::UserFolder() / container.SaveObject()->Filename();
            EXPECT_TRUE(engine::ReadFile(file) == fresh) << file;
        };
        expect(*user.Containers().franchiseCore);
        expect(*user.Containers().franchiseSeasonal);
    }
};

TEST_F(SeasonHub, AFreshProfileReachesTheHubByKeysAndASimulatedGameOutlastsARestart) {
    probe::BootToMainMenu(*this);
    NewFranchiseByKeys();

    EXPECT_TRUE(IsShown("Franchise/Main/Next/Faces/TwoLogo"));
    EXPECT_FALSE(TextOf("Franchise/Main/Next/Faces/TwoLogo/Starters/Away").empty());
    EXPECT_FALSE(TextOf("Franchise/Main/Next/Faces/TwoLogo/Starters/Home").empty());
    EXPECT_TRUE(IsShown("Franchise/League/Standings/Face"));
    const auto* strip =
        engine::FindNode("Franchise/Main/Calendar/Strip")->GetComponent<CalendarTileDayGroupVariables>();
    ASSERT_EQ(strip->Days().size(), 4u);
    EXPECT_STREQ(strip->Days().front()->LookState(), "GameToday");

    const int before = UserGames();
    Press(Key::Z);
    RunSeconds(0.5f);
    ASSERT_TRUE(App::M().Popup().open()) << "the question before a game is simulated";
    Press(Key::Enter);
    WaitForHub();
    WaitForSimulation();
    const int after = UserGames();
    EXPECT_EQ(after, before + 1);

    Restart();
    ContinueFranchiseByKeys();
    EXPECT_EQ(UserGames(), after);
}

TEST_F(SeasonHub, ANewPostseasonLeavesNoMatchOfTheOldOneToContinueAfterARestart) {
    probe::BootToMainMenu(*this);
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    Postseason& old = *Session::Current().MainUser()->GameProgress()->StandalonePostseason();
    old.EnableAutosave();
    GameInProgress unfinished;
    unfinished.HomeTeamInfo.Team = eTeam{5};
    unfinished.AwayTeamInfo.Team = eTeam{1};
    bool written = false;
    ASSERT_TRUE(old.SaveGameProgress(unfinished, [&written] { written = true; }, true));
    support::RunUntilInRealTime(*this, [&written] { return written; }, "the unfinished match on disk");

    // A new bracket replaces the old one, and its hub opens for the first time.
    old.Clear();
    probe::RunRoutine(*this, old.SetupRandom(eTeam{9}, GlobalData::kFullRosterSize, eRosterType::Original),
                      "the draw of the bracket", kSimulationFrames);
    Session::Current().MainUser()->SavePostseasonData();
    BootManager::GameFlow()->RequestContextTransition(eSeasonHubContext, {}, framework::Device::LocalPadDevice1);
    WaitForHub();
    support::RunUntilInRealTime(*this, [&old] { return !old.IsWritingMatchToDisk(); }, "the files written");

    Restart();
    probe::BootToMainMenu(*this);
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    GameProgress& reloaded = *Session::Current().MainUser()->GameProgress();
    reloaded.StandalonePostseason()->EnableAutosave();
    probe::RunRoutine(*this, reloaded.LoadInProgressGameAsync(eGameMode::Postseason, {}), "the unfinished match read",
                      kHubLoadFrames);
    EXPECT_FALSE(reloaded.StandalonePostseason()->HasGameInProgress())
        << "the old bracket's match would be continued with the clubs of the new one";
}

// A stand-alone postseason that the user's club is out of: the tile that plays its games tells so in the sizes and
// at the place of its words in the franchise's hub, not in the small print of the main menu's tile.
TEST_F(SeasonHub, OnceTheClubIsOutOfAPostseasonItsTileTellsSoAsTheTileTellsItsOtherStates) {
    probe::BootToMainMenu(*this);
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    Postseason& postseason = *Session::Current().MainUser()->GameProgress()->StandalonePostseason();
    postseason.Clear();
    probe::RunRoutine(*this, postseason.SetupRandom(eTeam{9}, GlobalData::kFullRosterSize, eRosterType::Original),
                      "the draw of the bracket", kSimulationFrames);
    Session::Current().MainUser()->SavePostseasonData();
    BootManager::GameFlow()->RequestContextTransition(eSeasonHubContext, {}, framework::Device::LocalPadDevice1);
    WaitForHub();
    for (int game = 0; game < 30 && !postseason.IsUserEliminated() && !postseason.GetVexaSeries()->IsComplete();
         ++game) {
        probe::RunRoutine(*this, postseason.SimCurrentUserGame(), "the user's game", kSimulationFrames);
    }
    Session::Current().MainUser()->SavePostseasonData();
    BootManager::GameFlow()->RequestContextTransition(eSeasonHubContext, {}, framework::Device::LocalPadDevice1);
    WaitForHub();
    ASSERT_TRUE(IsShown("Postseason/Game/Transition"));
    ASSERT_FALSE(IsShown("Postseason/Game/Faces/TwoLogo"));

    // The tile's own title and line, empty now, read at its lower left in its other states, below its trophy.
    const engine::Node& game = *engine::FindNode("Postseason/Game");
    ASSERT_NE(game.FindDescendant("Label"), nullptr);
    ASSERT_NE(game.FindDescendant("Detail"), nullptr);
    ASSERT_NE(game.FindDescendant("Icon"), nullptr);
    const engine::Label& own = *game.FindDescendant("Label")->GetComponent<engine::Label>();
    const engine::Label& detail = *game.FindDescendant("Detail")->GetComponent<engine::Label>();
    const engine::UiRect tile = game.GetComponent<engine::Widget>()->WorldRect();
    const engine::UiRect trophy = game.FindDescendant("Icon")->GetComponent<engine::Widget>()->WorldRect();
    const engine::Label& title = *engine::FindNode("Postseason/Game/Transition/Title")->GetComponent<engine::Label>();
    EXPECT_EQ(title.Text(), engine::Localize("SimPostseason"));
    EXPECT_EQ(title.FontSize(), own.FontSize()) << "the title is smaller than the tile's title in its other states";
    for (const char* line : {"Title", "SubTitle", "Scores"}) {
        const engine::Node& node = *engine::FindNode(fmt::format("Postseason/Game/Transition/{}", line));
        const engine::UiRect drawn = node.GetComponent<engine::Widget>()->WorldRect();
        EXPECT_TRUE(tile.Contains(drawn.min) && tile.Contains(drawn.max)) << line << " runs off the tile";
        EXPECT_LT(drawn.min.x - tile.min.x, 0.05f * tile.Size().x) << line << " stands off the tile's left edge";
        const float belowTrophy = std::abs(0.5f * (drawn.min.y + drawn.max.y - trophy.min.y - trophy.max.y));
        EXPECT_GT(belowTrophy, 0.5f * std::abs(tile.Size().y)) << line << " stands in the tile's middle";
    }
    EXPECT_EQ(engine::FindNode("Postseason/Game/Transition/SubTitle")->GetComponent<engine::Label>()->FontSize(),
              detail.FontSize());
}

// The notice of a man newly hurt shows his portrait, and the club's emblem beside it rather than over his cap.
TEST_F(SeasonHub, TheNoticeOfAManNewlyHurtShowsTheClubsEmblemClearOfHisPortrait) {
    int hurt = -1;
    ASSERT_NO_FATAL_FAILURE(HurtAManOfTheClub(hurt));
    TheSeason().GetNewlyInjuredList()[hurt] = false;
    NewlyInjuredPopupUIView::ResetDisplayIndex(1, framework::Device::LocalPadDevice1);
    PopupUIView* shown = App::V().Popup().Instantiate(UIElementID::Popup::eID::NewlyInjured);
    ASSERT_NE(shown, nullptr);
    shown->GetNode().SetActive(true);
    shown->Init();
    RunSeconds(1.0f);
    ExpectTheEmblemClearOfThePortrait(engine::FindComponents<NewlyInjuredPopupUIView>().front()->GetNode());
}

// The notice of a man newly hurt names the injury and the man in capitals, tells how long he is out from the next
// game, and wears the user's club's emblem even for a man who plays elsewhere; only the primary device's press
// closes it.
TEST_F(SeasonHub, TheNoticeOfAManNewlyHurtWearsTheUsersEmblemAndClosesOnlyForThePrimaryPress) {
    int ours = -1;
    ASSERT_NO_FATAL_FAILURE(HurtAManOfTheClub(ours));
    Season& season = TheSeason();
    const eTeam user = TheFranchise().UserTeam();
    const eTeam elsewhere = user == eTeam{1} ? eTeam{2} : eTeam{1};
    const int hurt = PlayerDataManager::Instance()->GetPlayerIdsByTeam(elsewhere).front();
    const auto injury = std::make_shared<PlayerInjury>(hurt, eInjury::HamstringStrain, eBodySide::Right,
                                                       eInjurySeverity::Moderate, 12.0f, season.GameTime());
    season.PlayerInjuries()->SetInjury(injury);
    season.GetNewlyInjuredList().clear();
    season.GetNewlyInjuredList()[hurt] = false;
    NewlyInjuredPopupUIView::ResetDisplayIndex(1, App::M().Device().Primary());
    ASSERT_FALSE(NewlyInjuredPopupUIView::IsDisplayCompleted());

    PopupUIView* shown = App::V().Popup().Instantiate(UIElementID::Popup::eID::NewlyInjured);
    ASSERT_NE(shown, nullptr);
    shown->GetNode().SetActive(true);
    shown->Init();
    RunSeconds(1.0f);

    EXPECT_TRUE(season.GetNewlyInjuredList().at(hurt));
    EXPECT_TRUE(NewlyInjuredPopupUIView::IsDisplayCompleted()) << "the one man due has been told";
    const engine::Node& popup = shown->GetNode();
    const auto text = [&popup](std::string_view path) {
        return popup.Find(path)->GetComponent<engine::Label>()->Text();
    };
    const auto player = PlayerDataManager::Instance()->GetPlayerData(hurt);
    EXPECT_EQ(text("Window/Title"), engine::ToUpper(injury->GetDetailedName()));
    EXPECT_EQ(popup.FindDescendant("Name")->GetComponent<engine::Label>()->Text(),
              engine::ToUpper(player->FirstName() + " " + player->LastName()));
    EXPECT_EQ(popup.FindDescendant("Duration")->GetComponent<engine::Label>()->Text(),
              injury->GetDurationString(season.GameTime()));
    const auto* logo = popup.FindDescendant("Logo")->GetComponent<engine::Picture>();
    EXPECT_EQ(logo->GetTexture(), ClubLogo(user));
    EXPECT_NE(logo->GetTexture(), ClubLogo(elsewhere));

    PopupUIController* controller = shown->PopupController();
    ASSERT_NE(controller, nullptr);
    const framework::Device primary = App::M().Device().Primary();
    const framework::Device other = primary == framework::Device::LocalPadDevice2 ? framework::Device::LocalPadDevice1
                                                                                  : framework::Device::LocalPadDevice2;
    EXPECT_FALSE(controller->HandleSelectInput(nullptr, other, UIInputType::SELECT, UIInputState::DOWN));
    EXPECT_FALSE(controller->HandleSelectInput(nullptr, primary, UIInputType::SELECT, UIInputState::UP));
    RunSeconds(1.0f);
    ASSERT_TRUE(App::M().Popup().open()) << "a press it does not answer closed it";
    EXPECT_TRUE(controller->HandleSelectInput(nullptr, primary, UIInputType::SELECT, UIInputState::DOWN));
    RunSeconds(1.5f);
    EXPECT_FALSE(App::M().Popup().open());
}

// The question asked before the calendar simulates past the day a hurt man is due back shows his portrait, and the
// club's emblem beside his name rather than over his cap.
TEST_F(SeasonHub, TheQuestionAboutAManDueBackShowsTheClubsEmblemClearOfHisPortrait) {
    int hurt = -1;
    ASSERT_NO_FATAL_FAILURE(HurtAManOfTheClub(hurt));
    auto* question = dynamic_cast<InjurySimulationPopupUIView*>(
        App::V().Popup().Instantiate(UIElementID::Popup::eID::InjurySimulation));
    ASSERT_NE(question, nullptr);
    question->Init(framework::Device::LocalPadDevice1, *PlayerDataManager::Instance()->GetPlayerData(hurt),
                   TheSeason().GameTime().AddDays(14));
    question->GetNode().SetActive(true);
    RunSeconds(1.0f);
    ExpectTheEmblemClearOfThePortrait(question->GetNode());
}

// A day chosen past the returns of two hurt reserves brings one question for each, the earliest return first. Turning
// one down simulates nothing and the next choice asks again; "instead" stops the season shortly after that man is
// back, and no question follows it.
TEST_F(SeasonHub, TheCalendarAsksAboutEachManDueBackInTurnAndInsteadStopsShortlyAfterHisReturn) {
    probe::StartFranchise(*this,
                          {.seasonType = eSeasonType::Short, .team = eTeam::SOL, .injuries = eInjurySetting::Off});
    Restart();
    ContinueFranchiseByKeys();
    Season& season = TheSeason();
    const engine::DateTime nextGame = season.NextGame()->Date();
    const std::vector<int> reserves =
        FranchiseUserTeam(TheFranchise())->GetCompleteRosterData(season.RosterSize())->ReserveIds();
    ASSERT_GE(reserves.size(), 2u);
    // Hurt in the roster's order the other way round, so that the questions follow the days of return.
    const int later = reserves[0];
    const int sooner = reserves[1];
    const auto hurt = [&season, nextGame](int id, float days) {
        season.PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(id, eInjury::AnkleSprain, eBodySide::Left,
                                                                          eInjurySeverity::Minor, days, nextGame));
    };
    hurt(later, 12.0f);
    hurt(sooner, 5.0f);
    ASSERT_FALSE(SeasonHubComponent::MustFixRoster()) << "hurt reserves stand in no lineup";

    Press(Key::Down);
    RunFrames(5);
    Press(Key::Enter);
    RunSeconds(1.0f);
    auto* calendar = engine::FindComponents<CalendarVariables>().front();
    const engine::DateTime chosen = nextGame.AddDays(20);
    const auto question = [this] {
        RunUntil([] { return App::M().Popup().open(); }, "a question", kHubLoadFrames);
        RunSeconds(0.3f);
        const PopupUIView* open = App::M().Popup().View();
        return open != nullptr ? open->GetComponent<InjurySimulationPopupUIView>() : nullptr;
    };
    const auto choose = [&] {
        calendar->GotoMonth(chosen.Month(), false);
        calendar->SimulateClick(chosen);
        return question();
    };
    const auto about = [](const InjurySimulationPopupUIView* asked) {
        return asked != nullptr ? asked->GetNode().FindDescendant("Name")->GetComponent<engine::Label>()->Text()
                                : std::string();
    };
    const auto nameOf = [](int id) {
        const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
        return player->FirstName() + " " + player->LastName();
    };
    const int played = season.GamesPlayed();

    InjurySimulationPopupUIView* asked = choose();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(about(asked), nameOf(sooner));
    EXPECT_EQ(asked->RequestedDate().DayOfYear(), chosen.DayOfYear());
    asked->ExecutePopupClose(eElementID::FranchiseInjurySimulationPopup_Cancel);
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open()) << "a turned-down question drops the one after it";
    EXPECT_FALSE(calendar->IsSimulating());
    EXPECT_EQ(season.GamesPlayed(), played);

    asked = choose();
    ASSERT_NE(asked, nullptr);
    ASSERT_EQ(about(asked), nameOf(sooner)) << "the next choice asks again";
    asked->ExecutePopupClose(eElementID::FranchiseInjurySimulationPopup_Accept);
    asked = question();
    ASSERT_NE(asked, nullptr);
    ASSERT_EQ(about(asked), nameOf(later));
    const engine::DateTime back = PlayerDataManager::Instance()->GetPlayerInjury(later)->DateOfReturn();
    ASSERT_EQ(asked->SuggestedDate(), back.AddDays(2));
    asked->ExecutePopupClose(eElementID::FranchiseInjurySimulationPopup_Instead);
    RunUntil([] { return !App::M().Popup().open(); }, "the question closed", kHubLoadFrames);
    EXPECT_TRUE(calendar->IsSimulating());

    bool askedAgain = false;
    for (int frame = 0;
         frame < kSimulationFrames && (calendar->IsSimulating() || App::M().Popup().open() || frame < 120); ++frame) {
        if (App::M().Popup().open() && frame % 30 == 0) {
            const PopupUIView* popup = App::M().Popup().View();
            askedAgain = askedAgain || (popup != nullptr && popup->GetComponent<InjurySimulationPopupUIView>());
            Press(Key::Enter);
        }
        RunFrame();
    }
    EXPECT_FALSE(askedAgain);
    ASSERT_GT(season.GamesPlayed(), played);
    const int stop = back.AddDays(2).DayOfYear();
    EXPECT_LE(season.UserSchedule().at(season.GamesPlayed() - 1)->Date().DayOfYear(), stop);
    ASSERT_NE(season.NextGame(), nullptr);
    EXPECT_GT(season.NextGame()->Date().DayOfYear(), stop);
}

// In the postseason the next game's tile names the round and, for a game left unfinished, its number: the longest line
// of the tile, beside the clubs' logos, which must stay clear of the tile's ball in every round and language.
TEST_F(SeasonHub, TheLineOfASeriesGameStandsClearOfTheNextGamesBall) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();

    const std::string face = "Franchise/Main/Next/Faces/TwoLogo/";
    ASSERT_TRUE(engine::FindNode("Franchise/Main/Next/Faces/TwoLogo")->IsActiveInHierarchy());
    // The starters' row, below the clubs and their records, stays clear of the tile's title.
    const engine::UiRect title =
        DrawnText(*engine::FindNode("Franchise/Main/Next/Label")->GetComponent<engine::Label>());
    EXPECT_FALSE(engine::FindNode(face + "Starters")->GetComponent<engine::Widget>()->WorldRect().Overlaps(title));
    // A series shows no records, as the tile does for every postseason game.
    for (const char* record : {"Teams/Away/Record", "Teams/Home/Record"}) {
        engine::FindNode(face + record)->SetActive(false);
    }
    engine::Label& line = *engine::FindNode(face + "Teams/Details/Top")->GetComponent<engine::Label>();
    engine::FindNode(face + "Teams/Details/Bottom")->GetComponent<engine::Label>()->SetText("STW 3 - 3 HRB");
    const engine::UiRect tile =
        engine::FindNode("Franchise/Main/Next/Faces")->GetComponent<engine::Widget>()->WorldRect();
    const engine::Widget& ball = *engine::FindNode("Franchise/Main/Next/Art/Icon")->GetComponent<engine::Widget>();
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::French, SystemLanguage::Spanish,
                                          SystemLanguage::German, SystemLanguage::Japanese}) {
        LocalizationManager::Instance()->SetOverrideLanguage(language);
        for (const ePostseasonLevel round : {ePostseasonLevel::WildCardSeries, ePostseasonLevel::DivisionSeries,
                                             ePostseasonLevel::ChampionshipSeries, ePostseasonLevel::VexaSeries}) {
            line.SetText(SeasonTile_TwoLogo::GetSeriesString(eLeague::American, round) + "  " +
                         fmt::format(fmt::runtime(engine::Localize("PostSeasonGameNumberFormatOf")), 7, 7));
            RunFrames(3);
            const engine::UiRect text = DrawnText(line);
            EXPECT_FALSE(text.Overlaps(ball.WorldRect()))
                << line.Text() << " runs under the ball in " << engine::EnumName(language);
            EXPECT_TRUE(tile.Contains(text.min) && tile.Contains(text.max))
                << line.Text() << " runs off the tile in " << engine::EnumName(language);
            EXPECT_GE(line.Layout().fontSize, 24.0f)
                << line.Text() << " is printed too small in " << engine::EnumName(language);
        }
    }
    LocalizationManager::Instance()->SetOverrideLanguage(SystemLanguage::English);
}

// The next game's starters each stand under their club's logo and record, their caption beside them under the round,
// and none of the three runs under the tile's ball or into another.
TEST_F(SeasonHub, EachStarterOfTheNextGameStandsUnderHisClubsLogo) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();

    const std::string face = "Franchise/Main/Next/Faces/TwoLogo/";
    ASSERT_TRUE(engine::FindNode(face + "Starters")->IsActiveInHierarchy());
    const auto rect = [&](const std::string& path) {
        return engine::FindNode(face + path)->GetComponent<engine::Widget>()->WorldRect();
    };
    const auto text = [&](const std::string& path) {
        return DrawnText(*engine::FindNode(face + path)->GetComponent<engine::Label>());
    };
    const engine::UiRect ball =
        engine::FindNode("Franchise/Main/Next/Art/Icon")->GetComponent<engine::Widget>()->WorldRect();
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::French, SystemLanguage::Japanese}) {
        LocalizationManager::Instance()->SetOverrideLanguage(language);
        RunFrames(3);
        const engine::UiRect caption = text("Starters/Caption");
        for (const char* side : {"Away", "Home"}) {
            const engine::UiRect logo = rect(fmt::format("Teams/{}/Logo", side));
            const engine::UiRect record = rect(fmt::format("Teams/{}/Record", side));
            const engine::UiRect starter = text(fmt::format("Starters/{}", side));
            ASSERT_FALSE(engine::FindNode(face + "Starters/" + side)->GetComponent<engine::Label>()->Text().empty());
            EXPECT_NEAR(starter.Center().x, logo.Center().x, 1.0f) << side << " in " << engine::EnumName(language);
            EXPECT_LE(starter.max.y, record.min.y) << side << " in " << engine::EnumName(language);
            EXPECT_FALSE(starter.Overlaps(ball)) << side << " in " << engine::EnumName(language);
            EXPECT_FALSE(starter.Overlaps(caption)) << side << " in " << engine::EnumName(language);
        }
        EXPECT_FALSE(caption.Overlaps(ball)) << engine::EnumName(language);
        EXPECT_LE(caption.max.y, rect("Teams/Details").min.y) << engine::EnumName(language);
    }
    LocalizationManager::Instance()->SetOverrideLanguage(SystemLanguage::English);
}

// A starter with the longest surname in the league keeps the size of the text around him under his club's logo,
// where a long name was printed smaller than the game's smallest text, and stands clear of the other starter.
TEST_F(SeasonHub, AStarterWithTheLeaguesLongestSurnameIsPrintedAtReadableSize) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();

    std::string longest;
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    for (const int id : players.GetAllPlayerIds()) {
        if (const auto player = players.GetPlayerData(id); player && player->LastName().size() > longest.size()) {
            longest = player->LastName();
        }
    }
    ASSERT_FALSE(longest.empty());
    const std::string face = "Franchise/Main/Next/Faces/TwoLogo/";
    const engine::UiRect ball =
        engine::FindNode("Franchise/Main/Next/Art/Icon")->GetComponent<engine::Widget>()->WorldRect();
    for (const char* side : {"Away", "Home"}) {
        engine::Label& starter = *engine::FindNode(face + "Starters/" + side)->GetComponent<engine::Label>();
        // The club and the initial stay as the tile wrote them, "ABC F ", and the surname gives way to the longest.
        const std::string written = starter.Text();
        const std::size_t surname = written.find(' ', written.find(' ') + 1);
        ASSERT_NE(surname, std::string::npos) << written;
        starter.SetText(written.substr(0, surname + 1) + longest);
    }
    RunFrames(3);
    const engine::UiRect caption =
        DrawnText(*engine::FindNode(face + "Starters/Caption")->GetComponent<engine::Label>());
    engine::UiRect away;
    for (const char* side : {"Away", "Home"}) {
        const engine::Label& starter = *engine::FindNode(face + "Starters/" + side)->GetComponent<engine::Label>();
        const engine::UiRect text = DrawnText(starter);
        EXPECT_GE(starter.Layout().fontSize, 24.0f) << starter.Text() << " is printed too small";
        EXPECT_FALSE(text.Overlaps(ball)) << starter.Text();
        EXPECT_FALSE(text.Overlaps(caption)) << starter.Text();
        if (std::string_view(side) == "Away") {
            away = text;
        } else {
            EXPECT_FALSE(text.Overlaps(away)) << "the starters run into each other";
            // Two long names that only touch read as one line of four words: a clear gap, wider than the space
            // between words and measured in the tile's own units, keeps them apart.
            const float perUnit = starter.WorldRect().Size().x / starter.LocalRect().Size().x;
            EXPECT_GE((text.min.x - away.max.x) / perUnit, 12.0f) << "the starters read as one line";
        }
    }
}

/// How far apart two colours stand to the eye, from 1 (the same) to 21 (black on white).
float ContrastRatio(const engine::Color& one, const engine::Color& other) {
    const auto luminance = [](const engine::Color& color) {
        const auto channel = [](float value) {
            return value <= 0.03928f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * channel(color.r) + 0.7152f * channel(color.g) + 0.0722f * channel(color.b);
    };
    const float lighter = std::max(luminance(one), luminance(other));
    const float darker = std::min(luminance(one), luminance(other));
    return (lighter + 0.05f) / (darker + 0.05f);
}

// The tile of a match left unfinished shows its bases as a diamond: the base with a runner on it stands out from the
// tile and from the empty ones, on the tile in focus as on the plain one.
TEST_F(SeasonHub, TheBasesOfAMatchLeftUnfinishedStandOutOnTheNextGamesTile) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();

    GameInProgress unfinished;
    unfinished.InningInfo.Outs = 1;
    unfinished.InningInfo.RunnersOnBase.emplace_back(-1, eBaseType::ke_SecondBase, -1);
    engine::Node* found = engine::FindNode("Franchise/Main/Next/Faces/TwoLogo")->Find("Saved");
    ASSERT_NE(found, nullptr);
    engine::Node& saved = *found;
    saved.GetComponent<InprogressGameStatusVariables>()->Init(unfinished);
    saved.SetActive(true);
    RunFrames(3);

    const engine::Widget& tile = *engine::FindNode("Franchise/Main/Next")->GetComponent<engine::Sprite>();
    const auto shown = [&](const std::string& base, float focus) {
        const engine::Node* found = saved.Find("Bases/" + base);
        if (found == nullptr) {
            ADD_FAILURE() << "no base " << base;
            return tile.DrawColor(focus);
        }
        const engine::Node& node = *found;
        EXPECT_TRUE(node.IsActiveInHierarchy()) << base;
        const engine::Color background = tile.DrawColor(focus);
        const engine::Color drawn = node.GetComponent<engine::Sprite>()->DrawColor(focus);
        return engine::Color{engine::Lerp(background.r, drawn.r, drawn.a), engine::Lerp(background.g, drawn.g, drawn.a),
                             engine::Lerp(background.b, drawn.b, drawn.a), 1.0f};
    };
    for (const float focus : {0.0f, 1.0f}) {
        EXPECT_FALSE(saved.Find("Bases/First")->IsActiveInHierarchy());
        const engine::Color runner = shown("Second", focus);
        EXPECT_GE(ContrastRatio(runner, tile.DrawColor(focus)), 3.0f) << "the runner's base, focus " << focus;
        for (const char* empty : {"EmptyFirst", "EmptySecond", "EmptyThird"}) {
            const engine::Color base = shown(empty, focus);
            EXPECT_GE(ContrastRatio(base, tile.DrawColor(focus)), 1.2f) << empty << ", focus " << focus;
            EXPECT_GE(ContrastRatio(runner, base), 2.0f) << empty << ", focus " << focus;
        }
    }
}

// The tile of a match left unfinished sums it up: the inning and its half, the outs, the runners, the pitcher of the
// side in the field, the batter due up and the score, away first.
TEST_F(SeasonHub, TheTileOfAMatchLeftUnfinishedNamesItsInningPlayersAtThePlateAndScore) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();

    const std::vector<int> homeIds = PlayerDataManager::Instance()->GetPlayerIdsByTeam(eTeam{5});
    const std::vector<int> awayIds = PlayerDataManager::Instance()->GetPlayerIdsByTeam(eTeam{1});
    ASSERT_GE(homeIds.size(), 2u);
    ASSERT_GE(awayIds.size(), 4u);
    const auto initialAndLastName = [](int id) {
        const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
        return engine::Characters(player->FirstName(), 0, 1) + " " + player->LastName();
    };

    // The top of the third, one out, runners on first and third; the home side has changed pitchers once.
    GameInProgress unfinished;
    unfinished.InningInfo.CurrentInning = 2;
    unfinished.InningInfo.CurrentInningSide = eInningSide::Top;
    unfinished.InningInfo.Outs = 1;
    unfinished.InningInfo.RunnersOnBase.emplace_back(-1, eBaseType::ke_FirstBase, -1);
    unfinished.InningInfo.RunnersOnBase.emplace_back(-1, eBaseType::ke_ThirdBase, -1);
    for (const int id : {homeIds[0], homeIds[1]}) {
        unfinished.HomeTeamInfo.UsedPitchers.emplace_back().Id = id;
    }
    unfinished.AwayTeamInfo.BatterIndex = 3;
    unfinished.AwayTeamInfo.BattingLineup[3].PlayerId = awayIds[3];
    unfinished.AwayTeamInfo.TeamScoreData = std::make_shared<GameInProgressTeamData::ScoreData>();
    unfinished.AwayTeamInfo.TeamScoreData->TotalRuns = 2;
    unfinished.HomeTeamInfo.TeamScoreData = std::make_shared<GameInProgressTeamData::ScoreData>();
    unfinished.HomeTeamInfo.TeamScoreData->TotalRuns = 1;

    engine::Node* found = engine::FindNode("Franchise/Main/Next/Faces/TwoLogo")->Find("Saved");
    ASSERT_NE(found, nullptr);
    engine::Node& saved = *found;
    saved.GetComponent<InprogressGameStatusVariables>()->Init(unfinished);
    const auto text = [&saved](const char* name) { return saved.Find(name)->GetComponent<engine::Label>()->Text(); };
    EXPECT_EQ(text("Inning"), "3" + GameInProgress::GetInningSuffix(3));
    EXPECT_EQ(text("Outs"), GameInProgress::GetOutsText(1));
    EXPECT_EQ(saved.Find("Side")->GetComponent<engine::Sprite>()->Flip(), engine::SpriteFlip::Vertical);
    EXPECT_EQ(text("Pitcher"), initialAndLastName(homeIds[1]));
    EXPECT_EQ(text("Batter"), initialAndLastName(awayIds[3]));
    EXPECT_EQ(text("Score"), "2-1");
    const auto onBase = [&saved](const char* base) { return saved.Find(base)->IsActive(); };
    EXPECT_TRUE(onBase("Bases/First"));
    EXPECT_FALSE(onBase("Bases/Second"));
    EXPECT_TRUE(onBase("Bases/Third"));

    // In the bottom half the sides change over and the triangle points the other way.
    unfinished.InningInfo.CurrentInningSide = eInningSide::Bottom;
    unfinished.HomeTeamInfo.BatterIndex = 0;
    unfinished.HomeTeamInfo.BattingLineup[0].PlayerId = homeIds[0];
    unfinished.AwayTeamInfo.UsedPitchers.emplace_back().Id = awayIds[0];
    unfinished.InningInfo.RunnersOnBase.clear();
    saved.GetComponent<InprogressGameStatusVariables>()->Init(unfinished);
    EXPECT_EQ(saved.Find("Side")->GetComponent<engine::Sprite>()->Flip(), engine::SpriteFlip::None);
    EXPECT_EQ(text("Pitcher"), initialAndLastName(awayIds[0]));
    EXPECT_EQ(text("Batter"), initialAndLastName(homeIds[0]));
    EXPECT_FALSE(onBase("Bases/First"));
    EXPECT_FALSE(onBase("Bases/Third"));
}

TEST_F(SeasonHub, ANewFranchiseLeavesNoMatchOfTheOldOneToContinueAfterARestart) {
    probe::BootToMainMenu(*this);
    Franchise& old = TheFranchise();
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    old.EnableAutosave();
    GameInProgress unfinished;
    unfinished.HomeTeamInfo.Team = eTeam{5};
    unfinished.AwayTeamInfo.Team = eTeam{1};
    bool written = false;
    ASSERT_TRUE(old.SaveGameProgress(unfinished, [&written] { written = true; }, true));
    support::RunUntilInRealTime(*this, [&written] { return written; }, "the unfinished match on disk");
    // As the overwrite warning leaves it: the old franchise cleared, its match dropped from memory alone.
    old.ResetGameInProgress();
    old.Clear();
    Session::Current().MainUser()->SaveFranchiseCoreData();

    NewFranchiseByKeys();
    support::RunUntilInRealTime(*this, [] { return !TheFranchise().IsWritingMatchToDisk(); }, "the files written");

    Restart();
    probe::BootToStartScreen(*this);
    Press(Key::Enter);
    const std::string menu = std::to_string(engine::ToInt(eTileMainMenuContext));
    RunUntil([this, &menu] { return Observe("context") == menu || App::M().Popup().open(); },
             "the main menu or an offer of a saved match", kHubLoadFrames);
    EXPECT_FALSE(App::M().Popup().open()) << "the start offers the old franchise's match";
    EXPECT_FALSE(TheFranchise().HasAutoSave())
        << "the hub would continue the old franchise's match with players that the new league has not";
}

TEST_F(SeasonHub, TheCalendarSimulatesIntoNextMonthAndItsCellsAgreeWithTheStandings) {
    probe::StartFranchise(*this,
                          {.seasonType = eSeasonType::Short, .team = eTeam::SOL, .injuries = eInjurySetting::Severe});
    Restart();
    ContinueFranchiseByKeys();

    Press(Key::Down);
    RunFrames(5);
    Press(Key::Enter);
    RunSeconds(1.0f);
    auto* calendar = engine::FindComponents<CalendarVariables>().front();
    const int month = calendar->CurrentShownMonth();
    Press(Key::T);
    RunSeconds(0.3f);
    ASSERT_EQ(calendar->CurrentShownMonth(), month + 1);
    ASSERT_NE(calendar->FocusedDay(), nullptr);
    const engine::DateTime target = *calendar->FocusedDay()->Data().GameDate;

    // Every notice that the simulation owes is counted as it opens.
    int notices = 0;
    Press(Key::Z);
    RunSeconds(0.5f);
    Press(Key::Enter);
    for (int frame = 0;
         frame < kSimulationFrames && (calendar->IsSimulating() || App::M().Popup().open() || frame < 120); ++frame) {
        if (App::M().Popup().open() && frame % 30 == 0) {
            const PopupUIView* popup = App::M().Popup().View();
            notices += popup != nullptr && popup->GetComponent<NewlyInjuredPopupUIView>() != nullptr ? 1 : 0;
            Press(Key::Enter);
        }
        RunFrame();
    }
    Season& season = TheSeason();
    const auto& schedule = season.UserSchedule();
    ASSERT_GE(season.GamesPlayed(), 1);
    EXPECT_GE(schedule.at(season.GamesPlayed() - 1)->Date().DayOfYear(), target.DayOfYear() - 1);
    EXPECT_TRUE(std::ranges::all_of(season.GetNewlyInjuredList(), [](const auto& entry) { return entry.second; }));
    EXPECT_LE(notices, static_cast<int>(season.GetNewlyInjuredList().size()));

    int wins = 0;
    int losses = 0;
    for (const auto& day : calendar->Days()) {
        const CalendarDayData& data = day->Data();
        if (!data.Played()) {
            continue;
        }
        const std::string mark = TextOf(day->GetNode().Find("Game/Mark")->Path());
        const TeamSide side = data.ScheduledGame->GetPlayerSide(season.ChosenUserTeam());
        const bool won = data.GameScore->WinningSide() == side;
        EXPECT_EQ(mark, engine::Localize(won ? "CalendarWinAbbreviation" : "CalendarLoseAbbreviation"));
        wins += won ? 1 : 0;
        losses += won ? 0 : 1;
    }
    EXPECT_GT(wins + losses, 0);
    // The month shown holds this month's games; the standings hold them all.
    const WinLossRecord record = season.GetWinLossRecord(season.ChosenUserTeam());
    int allWins = 0;
    for (int game = 0; game < season.GamesPlayed(); ++game) {
        if (schedule[game]->IsAllStarGame()) {
            continue;
        }
        const TeamSide side = schedule[game]->GetPlayerSide(season.ChosenUserTeam());
        allWins += season.GetGameScore(game).WinningSide() == side ? 1 : 0;
    }
    EXPECT_EQ(record.Wins(), allWins);
}

TEST_F(SeasonHub, AnInvitationTakenUpOnTheCalendarClosesItAndForgetsItsFocusedDay) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    Press(Key::Down);
    RunFrames(5);
    Press(Key::Enter);
    RunSeconds(1.0f);
    ASSERT_FALSE(engine::FindComponents<CalendarVariables>().empty());
    Press(Key::Right);
    RunFrames(5);
    ASSERT_FALSE(App::M().Menu().GetButtonHitByName(eElementID::FranchiseCalendarMenu).empty());

    MultiplayerManager::Shared().onNewInviteAccepted.Raise();
    RunSeconds(1.0f);
    EXPECT_TRUE(engine::FindComponents<CalendarVariables>().empty());
    EXPECT_EQ(App::M().Menu().GetButtonHitByName(eElementID::FranchiseCalendarMenu), "");
}

// A question that the calendar asks and that is turned down gives the presses back to the calendar alone: the hub's
// tiles under it stay deaf until the calendar has closed.
TEST_F(SeasonHub, AQuestionTurnedDownOnTheCalendarLeavesTheHubUnderItDeaf) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    SeasonHubVariables& hub = *SeasonHubComponent::Current()->View()->MenuVariables();
    Press(Key::Down);
    RunFrames(5);
    Press(Key::Enter);
    RunSeconds(1.0f);
    ASSERT_FALSE(engine::FindComponents<CalendarVariables>().empty());
    ASSERT_TRUE(hub.Input().Suspended());

    // The day chosen by the arrows, after the next game's, keeps the focus once the question is turned down.
    CalendarVariables& calendar = *engine::FindComponents<CalendarVariables>().front();
    Press(Key::Right);
    RunFrames(5);
    const CalendarDayVariable* chosen = calendar.FocusedDay();
    ASSERT_NE(chosen, nullptr);
    ASSERT_FALSE(chosen->Data().IsNextUnplayedGame());
    ASSERT_GT(chosen->Data().GameDate->DayOfYear(), chosen->Data().NextUnplayedGame->Date().DayOfYear());
    Press(Key::Z);
    RunSeconds(0.5f);
    ASSERT_TRUE(App::M().Popup().open()) << "the question before simulating to the day";
    Press(Key::Escape);
    RunSeconds(1.0f);
    ASSERT_FALSE(App::M().Popup().open());
    ASSERT_FALSE(engine::FindComponents<CalendarVariables>().empty());
    EXPECT_TRUE(hub.Input().Suspended()) << "the hub hears presses under the calendar";
    EXPECT_EQ(calendar.FocusedDay(), chosen);
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()), &chosen->GetNode());

    Press(Key::Escape);
    RunSeconds(1.0f);
    ASSERT_TRUE(engine::FindComponents<CalendarVariables>().empty());
    EXPECT_FALSE(hub.Input().Suspended());
    EXPECT_EQ(App::M().Menu().Data().View.Value(), &hub);
}

// The hub's tiles answer the main user on whichever controller he started, as the other screens do.
TEST_F(SeasonHub, OneWhoStartedOnHisSecondControllerOpensTheCalendarWithIt) {
    using engine::PadButton;
    ASSERT_NO_FATAL_FAILURE(ReachTheHubOnTheSecondController());

    Press(PadButton::Down, 1);
    RunFrames(5);
    Press(PadButton::South, 1);
    RunSeconds(1.0f);
    ASSERT_FALSE(engine::FindComponents<CalendarVariables>().empty()) << "the calendar's tile did not open it";

    // The days are his to move between: his selection stands on the focused day and follows his controller.
    CalendarVariables& calendar = *engine::FindComponents<CalendarVariables>().front();
    constexpr auto kSecond = framework::Device::LocalPadDevice2;
    for (const auto& day : calendar.Days()) {
        EXPECT_EQ(day->GetComponent<engine::KeyNavigation>()->Controller(), engine::ToInt(kSecond))
            << day->GetNode().Name();
    }
    ASSERT_NE(calendar.FocusedDay(), nullptr);
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(kSecond), &calendar.FocusedDay()->GetNode());
    const int year = TheSeason().CurrentYear();
    const int month = calendar.CurrentShownMonth();
    calendar.SetFocusedDate(engine::DateTime(year, month, 2), false);
    RunFrames(2);
    Press(PadButton::Left, 1);
    RunFrames(5);
    ASSERT_NE(calendar.FocusedDay(), nullptr);
    EXPECT_EQ(calendar.FocusedDay()->Data().GameDate->Day(), 1);
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(kSecond), &calendar.FocusedDay()->GetNode());
}

// The question about a man due back belongs to the player who chose the day: his controller comes up on the answer
// that goes on to the chosen day, moves between the answers and gives the one it stands on.
TEST_F(SeasonHub, TheQuestionAboutAManDueBackIsAnsweredWithTheControllerOfThePlayerWhoChoseTheDay) {
    using engine::PadButton;
    ASSERT_NO_FATAL_FAILURE(ReachTheHubOnTheSecondController());
    constexpr auto kSecond = framework::Device::LocalPadDevice2;
    const std::vector<int> players = PlayerDataManager::Instance()->GetPlayerIdsByTeam(TheFranchise().UserTeam());
    ASSERT_FALSE(players.empty());
    Season& season = TheSeason();
    season.PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(
        players.front(), eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Minor, 6.0f, season.GameTime()));
    auto* question = dynamic_cast<InjurySimulationPopupUIView*>(
        App::V().Popup().Instantiate(UIElementID::Popup::eID::InjurySimulation));
    ASSERT_NE(question, nullptr);
    question->Init(kSecond, *PlayerDataManager::Instance()->GetPlayerData(players.front()),
                   season.GameTime().AddDays(14));
    std::optional<eElementID> answer;
    question->OnAnswered.Add(question,
                             [&answer](eElementID button, std::optional<engine::DateTime>) { answer = button; });
    question->SetControllerIndexForButtons(kSecond);
    question->GetNode().SetActive(true);
    RunSeconds(0.5f);

    const auto isAnAnswer = [](const engine::Node* node) {
        const eElementID id = node != nullptr ? UIElementID::Of(node) : eElementID::Unknown;
        return id == eElementID::FranchiseInjurySimulationPopup_Cancel ||
               id == eElementID::FranchiseInjurySimulationPopup_Accept ||
               id == eElementID::FranchiseInjurySimulationPopup_Instead;
    };
    const engine::Node* first = UIKitExtensions::GetSelectedObject(kSecond);
    ASSERT_TRUE(isAnAnswer(first));
    EXPECT_EQ(UIElementID::Of(first), eElementID::FranchiseInjurySimulationPopup_Accept);
    Press(PadButton::Right, 1);
    RunFrames(3);
    const engine::Node* moved = UIKitExtensions::GetSelectedObject(kSecond);
    ASSERT_TRUE(isAnAnswer(moved));
    EXPECT_NE(moved, first) << "his controller moves between the answers";
    const eElementID chosen = UIElementID::Of(moved);
    Press(PadButton::South, 1);
    RunFrames(3);
    ASSERT_TRUE(answer.has_value()) << "his controller answers";
    EXPECT_EQ(*answer, chosen);
}

/// The hub of a game started with the developers' debug menu.
class SeasonHubWithDebugMenu : public SeasonHub {
protected:
    SeasonHubWithDebugMenu() : SeasonHub({.arguments = {std::string(GlobalData::kDebugArgument)}}) {}

    /// The simulation pages on the debug menu's first page, in the order they were put there.
    static std::vector<SimulationUtilities*> SimulationPages() {
        std::vector<SimulationUtilities*> pages;
        debug::DebugMenu::Instance()->RootPage()->FindPage([&pages](const debug::Page& page) {
            const auto* shown = dynamic_cast<const debug::ObjectPage*>(&page);
            if (shown != nullptr && shown->Object().type != nullptr &&
                *shown->Object().type == typeid(SimulationUtilities)) {
                pages.push_back(static_cast<SimulationUtilities*>(shown->Object().object));
            }
            return false;
        });
        return pages;
    }
};

TEST_F(SeasonHubWithDebugMenu, TheCalendarsSimulationPageRedrawsItsDaysAndGoesWithIt) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    const std::size_t hubPages = SimulationPages().size();
    Press(Key::Down);
    RunFrames(5);
    Press(Key::Enter);
    RunSeconds(1.0f);
    ASSERT_FALSE(engine::FindComponents<CalendarVariables>().empty());
    const CalendarVariables& calendar = *engine::FindComponents<CalendarVariables>().front();
    const auto nextGameDay = [&calendar]() -> const CalendarDayVariable* {
        for (const auto& day : calendar.Days()) {
            if (day->Data().IsNextUnplayedGame()) {
                return day.Get();
            }
        }
        return nullptr;
    };
    const CalendarDayVariable* next = nextGameDay();
    ASSERT_NE(next, nullptr);
    ASSERT_FALSE(next->Data().Played());
    const std::vector<SimulationUtilities*> pages = SimulationPages();
    ASSERT_EQ(pages.size(), hubPages + 1);

    pages.back()->WinNextGame();
    EXPECT_TRUE(next->Data().Played()) << "the day of the game booked still shows it to come";
    EXPECT_NE(nextGameDay(), next);

    Press(Key::Escape);
    RunSeconds(1.0f);
    ASSERT_TRUE(engine::FindComponents<CalendarVariables>().empty());
    EXPECT_EQ(SimulationPages().size(), hubPages);
}

TEST_F(SeasonHub, AStepOfTheCalendarWritesEachFileOfTheFranchiseOnce) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    const UserContainers& containers = Session::Current().MainUser()->Containers();
    std::map<const ISaveContainer*, int> saves;
    const engine::Trackable counting;
    for (const ISaveContainer* container : containers.All()) {
        ASSERT_NE(container->SaveObject(), nullptr);
        container->SaveObject()->OnSaveStart.Add(&counting,
                                                 [&saves, container](const std::string&) { ++saves[container]; });
    }

    const int lastDay = TheSeason().NextGame()->Date().DayOfYear() + 14;
    ASSERT_TRUE(SeasonHubComponent::StartSeasonRoutine(SeasonHubComponent::SimulateToSeasonDay(lastDay)));
    WaitForSimulation();
    const std::map<const ISaveContainer*, int> once{{containers.gameProgress.get(), 1},
                                                    {containers.franchiseCore.get(), 1},
                                                    {containers.franchiseSeasonal.get(), 1}};
    EXPECT_EQ(saves, once);
    EXPECT_GE(UserGames(), 2);
}

// What the franchise's files last wrote is kept for its next saves, which copy from it the records unchanged since;
// the main menu has no use for it. Once it is let go, the saves of the franchise entered again, and of another in its
// place, write what their records give, as the saves that copy do.
TEST_F(SeasonHub, WhatTheFranchisesFilesLastWroteIsLetGoOnTheMainMenuAndTheirNextSavesKeepTheirBytes) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    const UserContainers& containers = Session::Current().MainUser()->Containers();
    const auto kept = [](const auto& container) { return container->SaveObject()->EarlierSaveBytes(); };
    SimulateNextGameByKeys();
    ASSERT_GT(kept(containers.franchiseSeasonal), 0u) << "the simulated game's save kept nothing to copy from";

    LeaveHubByKeys();
    for (const ISaveContainer* container : containers.All()) {
        EXPECT_EQ(container->SaveObject()->EarlierSaveBytes(), 0u) << container->SaveObject()->Filename();
    }

    // The same franchise, whose records stayed in memory: a save that has nothing to copy, then saves that copy.
    probe::ClickNode(*this, "FranchiseColumn/Franchise");
    WaitForHub();
    SimulateNextGameByKeys();
    SimulateNextGameByKeys();
    ExpectFranchiseFilesAsTheirRecordsWriteThem();
    EXPECT_GT(kept(containers.franchiseSeasonal), 0u);
    EXPECT_GT(kept(containers.franchiseCore), 0u);

    // Another franchise over it, through the warning that it replaces the one there is.
    LeaveHubByKeys();
    probe::ClickNode(*this, "FranchiseColumn/NewFranchise");
    RunUntil([] { return App::M().Popup().open(); }, "the warning that the franchise is replaced", kHubLoadFrames);
    probe::ClickText(*this, engine::Localize("PopupAnswerYes"));
    SetUpNewFranchiseByKeys();
    SimulateNextGameByKeys();
    ExpectFranchiseFilesAsTheirRecordsWriteThem();
}

// A played game writes the franchise's bulky file once it is over, and the match itself meanwhile in a file of its
// own: what the bulky file last wrote is not held through the match for that one save. Nor are the ratings that the
// simulated games keep from one to the next, which no match reads.
TEST_F(SeasonHub, WhatTheFranchiseKeptForItsSavesAndItsSimulatedGamesIsNotHeldThroughAPlayedGame) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    const SaveObjectBase& seasonal = *Session::Current().MainUser()->Containers().franchiseSeasonal->SaveObject();
    SimulateNextGameByKeys();
    ASSERT_GT(seasonal.EarlierSaveBytes(), 0u) << "the simulated game's save kept nothing to copy from";
    ASSERT_GT(SimScoreboard::KeptRatingsHeld(), 0u) << "the simulated game kept no ratings";

    probe::ClickNode(*this, "Franchise/Main/Next");
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    // The clubs, then the pitchers, then the lineups, from which the match starts.
    for (int press = 0; press < 2; ++press) {
        RunSeconds(1.0f);
        Press(Key::Enter);
    }
    RunSeconds(1.0f);
    Press(Key::P);
    RunUntil([] { return BallGameModel::IsValid(); }, "the match", kHubLoadFrames);
    // Its first pitches, each saved in the match's own file.
    RunSeconds(30.0f);
    EXPECT_EQ(seasonal.EarlierSaveBytes(), 0u);
    EXPECT_EQ(SimScoreboard::KeptRatingsHeld(), 0u);
}

// The roster tile's lines on injuries, all four at once, stand inside the tile and clear of its title.
TEST_F(SeasonHub, TheRosterTilesInjuryLinesStandClearOfItsTitle) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();

    Season& season = TheSeason();
    const std::vector<int> players = PlayerDataManager::Instance()->GetPlayerIdsByTeam(TheFranchise().UserTeam());
    ASSERT_GE(players.size(), 3u);
    season.GetNewlyInjuredList()[players[0]] = false;
    for (const int id : {players[1], players[2]}) {
        season.GetNewlyHealedList().push_back(std::make_shared<PlayerInjury>(
            id, eInjury::Illness, eBodySide::None, eInjurySeverity::Minor, 1.0f, season.GameTime()));
    }
    engine::FindComponents<SeasonHubVariables>().front()->View()->RedrawView();
    RunSeconds(0.5f);

    const auto rectOf = [](std::string_view path) {
        const engine::Node* node = engine::FindNode(path);
        EXPECT_TRUE(node != nullptr && node->IsActiveInHierarchy()) << path;
        return node != nullptr ? node->GetComponent<engine::Widget>()->WorldRect() : engine::UiRect{};
    };
    const engine::UiRect tile = rectOf("Franchise/Club/Roster");
    const engine::UiRect title = rectOf("Franchise/Club/Roster/Label");
    std::vector<const engine::Label*> lines;
    const auto collect = [&lines](const auto& self, const engine::Node& node) -> void {
        if (const engine::Label* label = node.GetComponent<engine::Label>(); label != nullptr) {
            lines.push_back(label);
        }
        for (const engine::Node* child : node.Children()) {
            if (child->IsActive()) {
                self(self, *child);
            }
        }
    };
    collect(collect, *engine::FindNode("Franchise/Club/Roster/Injuries"));
    ASSERT_EQ(lines.size(), 4u) << "the mark, the count, the first man ready and the others";
    for (const engine::Label* line : lines) {
        const engine::UiRect rect = line->WorldRect();
        EXPECT_FALSE(rect.Overlaps(title)) << line->Text() << " runs over the tile's title";
        EXPECT_TRUE(tile.Contains(rect.min) && tile.Contains(rect.max)) << line->Text() << " leaves the tile";
    }
}

// A match continued from the hub starts behind the blades: they sweep closed over the hub, which goes only once they
// cover the screen, as the main menu does.
TEST_F(SeasonHub, IntoAMatchTheBladesCloseOverTheHubBeforeItGoes) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    SeasonHubView& view = *SeasonHubComponent::Current()->View();
    const engine::Ref<engine::Node> hub = view.UIObject();
    ASSERT_TRUE(hub && hub->IsActiveInHierarchy());
    const auto blades = [] { return BladeScreenWipe::Instance()->CurrentState(); };
    ASSERT_NE(blades(), BladeScreenWipe::eWipeState::Closed);

    view.GoingIntoGame = true;
    FranchiseYear::PrepareUserGame(Session::Current().FindUser(framework::Device::Ai)->shared_from_this());
    BootManager::GameFlow()->RequestContextTransition(eInGameSetupContext, {}, framework::Device::LocalPadDevice1);
    RunUntil([&hub] { return !hub || !hub->IsActiveInHierarchy(); }, "the hub gone", kHubLoadFrames);
    EXPECT_EQ(blades(), BladeScreenWipe::eWipeState::Closed) << "the hub went before the blades closed";
}

// The hub is drawn again in a language chosen while it stands: the month of its calendar, which the hub writes itself,
// with the rest.
TEST_F(SeasonHub, ALanguageChosenOnTheHubRedrawsItsTiles) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    const engine::Label& month = *engine::FindNode("Franchise/Main/Calendar/Month")->GetComponent<engine::Label>();
    const std::string english = month.Text();
    ASSERT_FALSE(english.empty());
    LocalizationManager::Instance()->SetOverrideLanguage(SystemLanguage::French);
    RunFrames(1);
    EXPECT_NE(month.Text(), english);
    LocalizationManager::Instance()->SetOverrideLanguage(SystemLanguage::English);
    RunFrames(1);
    EXPECT_EQ(month.Text(), english);
}

// Once the regular season is over the club's tiles are locked, and each of them, the roster's too, shows its padlock.
TEST_F(SeasonHub, OnceTheSeasonIsOverEachOfTheClubsTilesShowsItsPadlock) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    while (!franchise.CurrentSeason()->AllGamesPlayed()) {
        probe::RunRoutine(*this, FranchiseYear::Advance(FranchiseYear::eSaving::Never), "a game", kSimulationFrames);
    }
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();
    RunSeconds(1.0f);

    for (const char* path :
         {"Franchise/Club/Roster", "Franchise/Club/Moves/Reserves", "Franchise/Club/Moves/FreeAgents",
          "Franchise/Club/More/Trades", "Franchise/Club/More/Settings"}) {
        const engine::Node* tile = engine::FindNode(path);
        ASSERT_NE(tile, nullptr) << path;
        int padlocks = 0;
        for (const engine::Node* child : tile->Children()) {
            if (child->Name() == "Lock" && child->IsActive()) {
                ++padlocks;
                EXPECT_GT(child->GetComponent<engine::Sprite>()->Alpha(), 0.5f) << path << " hides its padlock";
            }
        }
        EXPECT_EQ(padlocks, 1) << path;
    }
}

// While a match of the club is left unfinished its tiles are locked: each is as solid as an open one, with its title
// and icon dimmed under a padlock, so that the screen's backdrop does not show through it; a click on it does nothing.
TEST_F(SeasonHub, WhileAMatchIsUnfinishedTheClubsTilesAreLockedButStaySolid) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    probe::BootToMainMenu(*this);
    Franchise& franchise = TheFranchise();
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    franchise.EnableAutosave();
    const auto next = franchise.CurrentSeason()->NextGame();
    ASSERT_NE(next, nullptr);
    GameInProgress unfinished;
    unfinished.HomeTeamInfo.Team = next->HomeTeam();
    unfinished.AwayTeamInfo.Team = next->AwayTeam();
    bool written = false;
    ASSERT_TRUE(franchise.SaveGameProgress(unfinished, [&written] { written = true; }, true));
    support::RunUntilInRealTime(*this, [&written] { return written; }, "the unfinished match on disk");
    ASSERT_EQ(franchise.State(), eSeasonState::InSeasonMidGame);
    Press(Key::Right);
    RunFrames(5);
    Press(Key::Enter);
    WaitForHub();
    RunSeconds(1.0f);
    ASSERT_EQ(franchise.State(), eSeasonState::InSeasonMidGame);

    const engine::Node* open = engine::FindNode("Franchise/League/TeamStats");
    ASSERT_NE(open, nullptr);
    const engine::UiRoot* root = nullptr;
    for (const engine::Node* at = open; at != nullptr && root == nullptr; at = at->Parent()) {
        root = at->GetComponent<engine::UiRoot>();
    }
    ASSERT_NE(root, nullptr);
    const std::vector<engine::WalkedWidget> drawn = engine::WalkWidgets(*root);
    const auto alphaOf = [&drawn](const engine::Node& node) {
        const engine::Widget* backing = node.GetComponent<engine::Sprite>();
        for (const engine::WalkedWidget& item : drawn) {
            if (item.widget == backing) {
                return item.alpha;
            }
        }
        return 0.0f;
    };
    const float solid = alphaOf(*open);
    ASSERT_GT(solid, 0.9f);
    for (const char* path :
         {"Franchise/Club/Roster", "Franchise/Club/Moves/Reserves", "Franchise/Club/Moves/FreeAgents",
          "Franchise/Club/More/Trades", "Franchise/Club/More/Settings"}) {
        const engine::Node* tile = engine::FindNode(path);
        ASSERT_NE(tile, nullptr) << path;
        EXPECT_FALSE(tile->GetComponent<engine::Button>()->IsInteractable()) << path;
        EXPECT_FLOAT_EQ(alphaOf(*tile), solid) << path << " lets the backdrop show through";
        const engine::Node* lock = tile->Find("Lock");
        ASSERT_NE(lock, nullptr) << path;
        EXPECT_GT(lock->GetComponent<engine::Sprite>()->Alpha(), 0.5f) << path << " hides its padlock";
    }
}

TEST_F(SeasonHub, BetweenTwoSeasonsTheNextGamesTileSaysWhatItsPressDoesAndHowTheClubEnded) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = 30, .saves = false});
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();

    // The regular season is over: the press simulates the postseason or leads to it.
    const Season& season = TheSeason();
    bool wildCard = false;
    const bool advances = season.UserWillAdvanceToPostseason(wildCard);
    ASSERT_TRUE(IsShown("Franchise/Main/Next/Faces/Transition"));
    EXPECT_FALSE(IsShown("Franchise/Main/Next/Faces/TwoLogo"));
    EXPECT_EQ(TextOf("Franchise/Main/Next/Faces/Transition/Head/Title"),
              engine::Localize(advances ? "AdvanceToPostseason" : "SimPostseason"));
    if (!advances) {
        EXPECT_EQ(TextOf("Franchise/Main/Next/Faces/Transition/SubTitle"), engine::Localize("YouDidntQualify"));
    }
    const eLeague league = eTeamExtension::GetLeague(eTeam::SOL);
    const std::vector<StandingsEntry> division =
        season.GenerateStandings(league)[static_cast<std::size_t>(eTeamExtension::GetDivision(eTeam::SOL))];
    const auto entry = std::ranges::find(division, eTeam::SOL, &StandingsEntry::Team);
    ASSERT_NE(entry, division.end());
    EXPECT_EQ(TextOf("Franchise/Main/Next/Faces/Transition/Standing/Record"),
              fmt::format("{} - {}", entry->Record().Wins(), entry->Record().Losses()));
    const std::string place = TextOf("Franchise/Main/Next/Faces/Transition/Standing/Place");
    EXPECT_EQ(place.rfind(std::to_string(entry - division.begin() + 1), 0), 0u) << place;

    // The postseason is over: the press leads to the next season.
    probe::SimulatePostseason(*this);
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();
    ASSERT_TRUE(IsShown("Franchise/Main/Next/Faces/Transition"));
    EXPECT_EQ(TextOf("Franchise/Main/Next/Faces/Transition/Head/Title"), engine::Localize("AdvanceToSeason"));
    EXPECT_TRUE(IsShown("Franchise/Main/Next/Faces/Transition/Result/Trophy"));
    EXPECT_FALSE(TextOf("Franchise/Main/Next/Faces/Transition/Result/FinalScore").empty());
}

TEST_F(SeasonHub, TheNoticeThatEndsTheTenthSeasonGivesTheFranchisesGrade) {
    Franchise& franchise = probe::StartFranchise(
        *this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL, .injuries = eInjurySetting::Off});
    for (int year = 1; year <= Franchise::kMaxNumSeasons; ++year) {
        if (year > 1) {
            probe::SimulateWinter(*this);
        }
        probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = 60, .saves = false});
        probe::SimulatePostseason(*this);
    }
    ASSERT_EQ(franchise.State(), eSeasonState::AllSeasonsCompleted);
    const std::string grade = FranchiseOverPopupUIView::FranchiseGrade(franchise);
    ASSERT_FALSE(grade.empty());

    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitFor("popup", "MaxSeasonsReached", kHubLoadFrames);
    RunSeconds(0.5f);
    const std::string told =
        engine::FormatText(engine::Localize("FranchiseFinished"), Franchise::kMaxNumSeasons, grade);
    std::vector<std::string> shown;
    for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
        if (label->GetNode().IsActiveInHierarchy() && !label->Text().empty()) {
            shown.push_back(label->Text());
        }
    }
    EXPECT_TRUE(std::ranges::find(shown, told) != shown.end()) << "the notice does not say \"" << told << "\"";
    EXPECT_EQ(TextOf("Franchise/Main/Next/Faces/Transition/Head/Title"),
              engine::Localize("FranchiseFinishedTileTitle"));
}

TEST_F(SeasonHub, BeforeThePostseasonIsUnderWayThePlayersCardsShowTheRegularSeasonsFigures) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = 30, .saves = false});
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();
    // The next game's tile draws the bracket, and no game of it is played yet.
    Press(Key::Enter);
    probe::WaitForScreen(*this, ePostSeasonBracketsContext);
    ASSERT_TRUE(TheSeason().Completed());

    GameSetup& setup = GameSetup::Current();
    setup.SetGameMode(eGameMode::Franchise);
    setup.SetTeam(TeamSide::Home, eTeam::SOL, eRosterType::Original, true, false);
    PlayerDataManager& players = *PlayerDataManager::Instance();
    int batters = 0;
    int pitchers = 0;
    for (const int id : players.GetPlayerIdsByTeam(eTeam::SOL)) {
        const std::shared_ptr<PlayerStats> season = players.GetPlayerStatsRegularSeason(id);
        const std::shared_ptr<PlayerData> player = players.GetPlayerData(id);
        ASSERT_NE(player, nullptr);
        if (season && season->GetTotalStat(eStats::AtBats) > 0) {
            ++batters;
            const auto card = HUDPlayerCards::SeasonFigures(*player, TeamSide::Home, true);
            ASSERT_NE(card, nullptr) << id;
            EXPECT_EQ(card->GetAVGasString(), season->GetAVGasString()) << id;
            EXPECT_EQ(card->GetTotalStat(eStats::HomeRuns), season->GetTotalStat(eStats::HomeRuns)) << id;
        }
        if (season && season->GetTotalStat(eStats::PitcherGames) > 0) {
            ++pitchers;
            const auto card = HUDPlayerCards::SeasonFigures(*player, TeamSide::Home, false);
            ASSERT_NE(card, nullptr) << id;
            EXPECT_EQ(card->GetERAasString(), season->GetERAasString()) << id;
        }
    }
    EXPECT_GE(batters, 9);
    EXPECT_GE(pitchers, 5);
}

TEST_F(SeasonHub, LeadersAtMidSeasonListFiftyQualifiedPitchersByEarnedRunAverage) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    const int half = static_cast<int>(franchise.CurrentSeason()->UserSchedule().size()) / 2;
    while (franchise.CurrentSeason()->GamesPlayed() < half) {
        probe::RunRoutine(*this, FranchiseYear::Advance(FranchiseYear::eSaving::Never), "a game", kSimulationFrames);
    }
    probe::JumpToScreen(*this, eFranchiseLeagueLeadersContext);
    RunSeconds(0.5f);
    auto* leaders = engine::FindComponents<LeagueLeadersVariables>().front();
    ASSERT_TRUE(leaders->ShowPitchingStats());
    ASSERT_EQ(leaders->SortColumn(), StatsListVariables::kDefaultPitcherSortCol);
    const auto& rows = leaders->StatData();
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.size(), static_cast<std::size_t>(LeagueLeadersVariables::kMaxDisplayItems));
    double previous = -1.0;
    for (const PlayerStatData& row : rows) {
        EXPECT_TRUE(leaders->Qualifies(row)) << row.ToString();
        const double era = StatsListVariables::SortValue(row.GetPitchingStats(ePitchingStat::EarnedRunAverage));
        EXPECT_GE(era, previous) << row.ToString();
        previous = era;
    }
    EXPECT_EQ(leaders->Rows().size(), rows.size());
}

TEST_F(SeasonHub, TheLeadersPositionStepperStepsTheSharedPositionAndTheBattersGetTheirsBack) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::JumpToScreen(*this, eFranchiseLeagueLeadersContext);
    RunSeconds(0.5f);
    auto* leaders = engine::FindComponents<LeagueLeadersVariables>().front();
    const auto* title = engine::FindNode("Filters/Position/Name")->GetComponent<engine::Label>();
    ASSERT_EQ(App::M().TeamPosition().GetValue(), eTeamPosition::StartingPitcher);
    Press(Key::C);
    RunFrames(5);
    ASSERT_FALSE(leaders->ShowPitchingStats());
    ASSERT_EQ(leaders->CurPosition(), eZarvoTeamPosition::FirstBase);

    // The stepper goes on from the shared position, not from the list's own.
    Press(Key::L);
    RunFrames(2);
    EXPECT_EQ(App::M().TeamPosition().GetValue(), eTeamPosition::Catcher);
    ASSERT_EQ(leaders->CurPosition(), eZarvoTeamPosition::Catcher);
    EXPECT_EQ(title->Text(), "C");
    ASSERT_FALSE(leaders->StatData().empty());
    for (const PlayerStatData& row : leaders->StatData()) {
        EXPECT_EQ(row.Position, eZarvoTeamPosition::Catcher) << row.ToString();
    }

    // The pitchers always start on every pitcher; a swipe or the bumper steps only the list's own position.
    Press(Key::C);
    RunFrames(5);
    ASSERT_TRUE(leaders->ShowPitchingStats());
    EXPECT_EQ(leaders->CurPosition(), eZarvoTeamPosition::StartingPitcher);
    Press(Key::C);
    RunFrames(5);
    EXPECT_EQ(leaders->CurPosition(), eZarvoTeamPosition::Catcher);
    leaders->GotoNextPosition();
    EXPECT_EQ(leaders->CurPosition(), eZarvoTeamPosition::FirstBase);
    EXPECT_EQ(App::M().TeamPosition().GetValue(), eTeamPosition::Catcher);
}

TEST_F(SeasonHub, TheLeadersStepTheirLeaguesAndPositionsRoundAndASecondSortOnAColumnTurnsItsOrder) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::RunRoutine(*this, FranchiseYear::Advance(FranchiseYear::eSaving::Never), "a game", kSimulationFrames);
    probe::JumpToScreen(*this, eFranchiseLeagueLeadersContext);
    RunSeconds(0.5f);
    auto* leaders = engine::FindComponents<LeagueLeadersVariables>().front();
    ASSERT_EQ(leaders->CurLeague(), eLeagueToggle::Vexa);

    for (const eLeagueToggle league : {eLeagueToggle::American, eLeagueToggle::National, eLeagueToggle::Vexa}) {
        leaders->ChangeLeagueNext();
        EXPECT_EQ(leaders->CurLeague(), league);
    }
    leaders->ChangeLeaguePrevious();
    EXPECT_EQ(leaders->CurLeague(), eLeagueToggle::National);
    leaders->ChangeLeagueNext();

    using enum eZarvoTeamPosition;
    for (const eZarvoTeamPosition position : {Catcher, FirstBase, SecondBase, ThirdBase, Shortstop, LeftField,
                                              CenterField, RightField, DesignatedHitter, Count, StartingPitcher}) {
        leaders->GotoNextPosition();
        EXPECT_EQ(leaders->CurPosition(), position);
    }
    for (const eZarvoTeamPosition position : {Count, DesignatedHitter, RightField}) {
        leaders->GotoPreviousPosition();
        EXPECT_EQ(leaders->CurPosition(), position);
    }
    leaders->GotoNextPosition();
    leaders->GotoNextPosition();
    leaders->GotoNextPosition();
    ASSERT_EQ(leaders->CurPosition(), StartingPitcher);

    // Strikeouts: most first, then fewest first, then most first again; a header click in the pitching view keeps it.
    const int strikeOuts = static_cast<int>(ePitchingStat::StrikeOuts);
    const auto isOrdered = [&](bool mostFirst) {
        const auto& rows = leaders->StatData();
        for (std::size_t index = 1; index < rows.size(); ++index) {
            const double before =
                StatsListVariables::SortValue(rows[index - 1].GetPitchingStats(ePitchingStat::StrikeOuts));
            const double after = StatsListVariables::SortValue(rows[index].GetPitchingStats(ePitchingStat::StrikeOuts));
            if (mostFirst ? before < after : before > after) {
                return false;
            }
        }
        return rows.size() > 1;
    };
    leaders->UpdateSortColumn(strikeOuts, false);
    EXPECT_TRUE(isOrdered(true));
    leaders->UpdateSortColumn(strikeOuts, false);
    EXPECT_TRUE(isOrdered(false));
    leaders->UpdateSortColumn(strikeOuts, false);
    EXPECT_TRUE(isOrdered(true));
    const auto column = static_cast<eElementID>(static_cast<int>(eElementID::PlayerStatsMenu_column01) + strikeOuts);
    leaders->HandleStatsColumnClick(column);
    EXPECT_TRUE(leaders->UseDefaultSortOrder());
    EXPECT_TRUE(isOrdered(true));
}

TEST_F(SeasonHub, ALeadersListFilledAnewStartsAtItsTopHoweverFarItWasScrolled) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::RunRoutine(*this, FranchiseYear::Advance(FranchiseYear::eSaving::Never), "a game", kSimulationFrames);
    probe::JumpToScreen(*this, eFranchiseLeagueLeadersContext);
    RunSeconds(0.5f);
    auto* leaders = engine::FindComponents<LeagueLeadersVariables>().front();
    auto* scroll = engine::FindNode("Table/List/Rows")->GetComponent<engine::ScrollView>();
    ASSERT_GT(scroll->Range(), 0.0f);

    // Scrolled by the wheel or a drag, the focus stays on the first row.
    scroll->ScrollTo(scroll->Range() / 2.0f);
    RunFrames(10);
    ASSERT_GT(scroll->Position(), 0.0f);
    Press(Key::T);
    RunFrames(3);
    ASSERT_EQ(leaders->CurLeague(), eLeagueToggle::American);
    EXPECT_EQ(scroll->Position(), 0.0f);
}

TEST_F(SeasonHub, TeamStatisticsShowLastYearAfterARollover) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = 30, .saves = false});
    probe::SimulatePostseason(*this);
    probe::SimulateWinter(*this);
    const int lastYear = Franchise::kCurrentYear;
    probe::JumpToScreen(*this, eFranchisePlayerStatsContext);
    RunSeconds(0.5f);
    auto* stats = engine::FindComponents<PlayerStatsVariables>().front();
    ASSERT_EQ(stats->Years().size(), 2u);
    // With two years their stepper comes and goes with the other selectors.
    const engine::Node* yearStepper = engine::FindNode("Filters/Year");
    ASSERT_NE(yearStepper, nullptr);
    EXPECT_TRUE(yearStepper->IsActive());
    stats->ShowTransitionElements(false, false);
    EXPECT_FALSE(yearStepper->IsActive());
    stats->ShowTransitionElements(true, false);
    EXPECT_TRUE(yearStepper->IsActive());
    Press(Key::Q);
    RunFrames(2);
    ASSERT_EQ(stats->CurYear(), lastYear);
    const auto stored = franchise.GetYearlyTeamPlayerStatsForTeam(stats->CurTeam(), lastYear);
    ASSERT_NE(stored, nullptr);
    ASSERT_FALSE(stats->StatData().empty());
    for (const PlayerStatData& row : stats->StatData()) {
        const auto& records = stored->PlayerStatRecords();
        EXPECT_TRUE(std::ranges::find(records, row.StatsObj) != records.end()) << row.ToString();
    }
}

TEST_F(SeasonHub, ThePitchersListRanksByEarnedRunAverageWithThoseWhoNeverGotAnOutLast) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    std::vector<int> pitchers;
    for (const int id : players.GetPlayerIdsByTeam(eTeam::SOL)) {
        if (ZarvoTeamPositionExt::IsPitcher(players.GetPlayerData(id)->NaturalPosition())) {
            pitchers.push_back(id);
        }
    }
    ASSERT_GE(pitchers.size(), 4u);
    const auto pitched = [&players](int id, int outs, int earnedRuns) {
        PlayerStats& record = *players.GetPlayerStatsRegularSeason(id);
        record.SetPlayerStat(eStats::PitcherGames, eStatUpdateMode::eNormal, 1);
        record.SetPlayerStat(eStats::OutsRecorded, eStatUpdateMode::eNormal, outs);
        record.SetPlayerStat(eStats::EarnedRuns, eStatUpdateMode::eNormal, earnedRuns);
    };
    // An average of 3.00, one of 0.00, and runs given up before any out ("INF"); the others have not pitched.
    const int steady = pitchers[0];
    const int perfect = pitchers[1];
    const int shelled = pitchers[2];
    pitched(steady, 27, 3);
    pitched(perfect, 9, 0);
    pitched(shelled, 0, 2);

    probe::JumpToScreen(*this, eFranchisePlayerStatsContext);
    RunSeconds(0.5f);
    auto* stats = engine::FindComponents<PlayerStatsVariables>().front();
    ASSERT_EQ(stats->CurTeam(), eTeam::SOL);
    Press(Key::C);
    RunFrames(15);
    ASSERT_TRUE(stats->ShowPitchingStats());
    ASSERT_EQ(stats->SortColumn(), StatsListVariables::kDefaultPitcherSortCol);
    const auto listed = [stats] {
        std::vector<int> ids;
        for (const PlayerStatData& row : stats->StatData()) {
            ids.push_back(row.StatsObj->Id());
        }
        return ids;
    };
    // Only the pitchers, every one of them.
    std::vector<int> shown = listed();
    ASSERT_EQ(shown.size(), pitchers.size());
    EXPECT_TRUE(std::ranges::is_permutation(shown, pitchers));
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 3), (std::vector<int>{perfect, steady, shelled}));

    // The bumper on the sort column turns the whole order round, those who never pitched first.
    Press(Key::E);
    RunFrames(3);
    ASSERT_FALSE(stats->UseDefaultSortOrder());
    shown = listed();
    EXPECT_EQ(std::vector<int>(shown.end() - 3, shown.end()), (std::vector<int>{shelled, steady, perfect}));

    // A click on the sort column's title in the pitchers' list keeps the order as it is.
    stats->HandleStatsColumnClick(static_cast<eElementID>(engine::ToInt(eElementID::PlayerStatsMenu_column01) +
                                                          StatsListVariables::kDefaultPitcherSortCol));
    RunFrames(3);
    EXPECT_FALSE(stats->UseDefaultSortOrder());
    EXPECT_EQ(listed(), shown);
}

TEST_F(SeasonHub, ASecondSimulationWhileOneRunsIsRefusedAndTheDayIsBookedOnce) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    SeasonHubComponent& hub = *SeasonHubComponent::Current();
    const int before = UserGames();
    ASSERT_TRUE(SeasonHubComponent::StartSeasonRoutine(hub.SimCurrentUserGame()));
    EXPECT_FALSE(SeasonHubComponent::StartSeasonRoutine(hub.SimCurrentUserGame()));
    // The calendar's own press is turned away the same way while the hub's game is simulated.
    EXPECT_FALSE(SeasonHubComponent::StartSeasonRoutine(SeasonHubComponent::SimulateToSeasonDay(300)));
    WaitForSimulation();
    EXPECT_EQ(UserGames(), before + 1);

    // Leaving the hub half way does not stop the simulation: it runs on the database object to its end.
    const int next = UserGames();
    ASSERT_TRUE(SeasonHubComponent::StartSeasonRoutine(hub.SimCurrentUserGame()));
    probe::JumpToScreen(*this, eFranchiseSeasonStandingContext);
    WaitForSimulation();
    EXPECT_EQ(UserGames(), next + 1);
}

TEST_F(SeasonHub, InThePostseasonTheBracketTileNamesTheClubOnlyWhenItIsInTheBracket) {
    for (const bool qualifies : {true, false}) {
        SCOPED_TRACE(qualifies ? "in the bracket" : "left out");
        if (!qualifies) {
            Restart();
        }
        Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
        probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = 30, .saves = false});
        // The club's season is made the league's best or its worst.
        WinLossRecord& record = TheSeason().GetWinLossRecord(eTeam::SOL);
        const int games = record.GamesPlayed();
        record = WinLossRecord();
        record.SetWins(qualifies ? games : 0);
        record.SetLosses(games - record.Wins());
        probe::RunRoutine(*this, TheSeason().SetupPostseason(), "the bracket set up", kSimulationFrames);
        ASSERT_EQ(TheSeason().Postseason()->IsUserQualified(), qualifies);

        probe::JumpToScreen(*this, eSeasonHubContext);
        WaitForHub();
        ASSERT_TRUE(SeasonStateExt::IsPostSeason(TheFranchise().State()));
        EXPECT_EQ(TextOf("Franchise/Main/Calendar/Label"), engine::Localize("SeasonHubPostSeasonBracket"));
        EXPECT_EQ(IsShown("Franchise/Main/Calendar/Team"), qualifies);
        if (qualifies) {
            EXPECT_EQ(TextOf("Franchise/Main/Calendar/Team"),
                      engine::ToUpper(SimulationDataManager::Instance()->GetVexaTeamInfo(eTeam::SOL)->Name()));
        }
    }
}

TEST_F(SeasonHub, APlayerWhoLeavesWhileThePostseasonIsSetUpStaysWhereHeWent) {
    // The set-up takes its time where it simulates games before the user's own: for a club left out, the whole
    // bracket. A club that qualifies with a bye is set up in one frame, so the weakest club of the season is taken.
    Franchise* franchise = &probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::SimulateRegularSeason(*this, *franchise, {.daysPerStep = 30});
    bool wildCard = false;
    if (TheSeason().UserWillAdvanceToPostseason(wildCard)) {
        eTeam weakest = eTeam::SOL;
        for (int club = 0; club < kClubCount; ++club) {
            const eTeam team = static_cast<eTeam>(club);
            if (TheSeason().GetWinLossRecord(team).Wins() < TheSeason().GetWinLossRecord(weakest).Wins()) {
                weakest = team;
            }
        }
        Restart();
        franchise = &probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = weakest});
        probe::SimulateRegularSeason(*this, *franchise, {.daysPerStep = 30});
        ASSERT_FALSE(TheSeason().UserWillAdvanceToPostseason(wildCard)) << engine::EnumName(weakest);
    }
    Restart();
    ContinueFranchiseByKeys();
    ASSERT_EQ(TheFranchise().State(), eSeasonState::SeasonFinished);

    // The next step sets up the bracket on the database; the player goes back to the main menu meanwhile.
    Press(Key::Enter);
    ASSERT_TRUE(SeasonHubComponent::IsSeasonRoutineRunning());
    Press(Key::Escape);
    WaitForSimulation();
    RunSeconds(2.0f);
    EXPECT_EQ(Observe("context"), std::to_string(engine::ToInt(eTileMainMenuContext)));
    const eSeasonState state = TheFranchise().State();
    EXPECT_TRUE(SeasonStateExt::IsPostSeason(state)) << engine::EnumName(state);

    // The franchise takes him on from its own hub.
    Press(Key::Up);
    RunFrames(5);
    Press(Key::Enter);
    WaitForHub();
    EXPECT_EQ(SeasonHubComponent::Current()->View()->ScreenState, state);
}

// The notices of a season ask for portraits that no place keeps; each visit of the hub lets go of those that the
// screens before it loaded, so that they do not pile up over the seasons of a franchise.
TEST_F(SeasonHub, ThePortraitsThatTheScreensBeforeItLoadedAreLetGoWhenTheHubOpens) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    const std::vector<int> players = PlayerDataManager::Instance()->GetPlayerIdsByTeam(eTeam::HRB);
    ASSERT_FALSE(players.empty());
    const int shown = players.front();
    const auto loadedBundle = [shown]() -> const engine::Bundle* {
        for (const TeamAssets::LoadedPicture& record : TeamAssets::LoadedPictures()) {
            if (record.id == shown) {
                return record.bundle.get();
            }
        }
        return nullptr;
    };
    // As a notice asks for it.
    TeamAssets::GetPlayerPicture(shown);
    const engine::Bundle* before = loadedBundle();
    ASSERT_NE(before, nullptr) << "his portrait ships in a bundle of its own";

    probe::JumpToScreen(*this, eFranchiseSeasonStandingContext);
    RunSeconds(0.5f);
    ASSERT_EQ(loadedBundle(), before) << "the standings keep what the hub showed";
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();
    EXPECT_EQ(loadedBundle(), nullptr);
}

// A park's downloaded board pictures stay loaded from one match to the next in that park; the hub, like the main
// menu, lets them go, so that the next match reads the park's download afresh.
TEST_F(SeasonHub, TheBoardPicturesThatAMatchLoadedAreLetGoWhenTheHubOpens) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    const std::string name = AdUpdateAsset::GetBundleName(GameSetup::Current().CurrentStadiumTeam());
    const std::optional<engine::Path> path = framework::GlobalStorage::PathOf(name);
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
    RunUntil(isLoaded, "the park's download", kHubLoadFrames);

    probe::JumpToScreen(*this, eFranchiseSeasonStandingContext);
    RunSeconds(0.5f);
    ASSERT_TRUE(isLoaded()) << "the standings keep what the match loaded";
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();
    EXPECT_FALSE(isLoaded());
}

TEST_F(SeasonHub, TheMouseAloneReachesTheHubTheCalendarAndASimulatedGame) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "FranchiseColumn/Franchise");
    WaitForHub(true);

    const int before = UserGames();
    probe::ClickNode(*this, "Franchise/Main/Next/Simulate");
    RunSeconds(0.5f);
    ASSERT_TRUE(App::M().Popup().open());
    probe::ClickText(*this, engine::Localize("PopupAnswerConfirm"));
    WaitForHub(true);
    WaitForSimulation();
    WaitForHub(true);
    EXPECT_EQ(UserGames(), before + 1);

    probe::ClickNode(*this, "Franchise/Main/Calendar");
    RunSeconds(1.0f);
    EXPECT_FALSE(engine::FindComponents<CalendarVariables>().empty());
}

// The calendar lays its month out under the weekdays: blank cells before the first and after the last day, each day
// in its column, the next game marked as today; its arrows wrap round the month, and its steps go no further than the
// months that hold the club's games.
TEST_F(SeasonHub, TheCalendarLaysOutItsMonthByWeekdayWrapsItsArrowsAndStepsOnlyThroughTheSeason) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    Press(Key::Down);
    RunFrames(5);
    Press(Key::Enter);
    RunSeconds(1.0f);
    ASSERT_FALSE(engine::FindComponents<CalendarVariables>().empty());
    CalendarVariables& calendar = *engine::FindComponents<CalendarVariables>().front();
    const Season& season = TheSeason();
    const ScheduledGames& schedule = season.UserSchedule();
    ASSERT_FALSE(schedule.empty());
    const int year = season.CurrentYear();
    ASSERT_EQ(calendar.CurrentShownMonth(), season.NextGame()->Date().Month()) << "it opens on the next game's month";
    const char* const weekdays[] = {"CalendarDaySunday",    "CalendarDayMonday",   "CalendarDayTuesday",
                                    "CalendarDayWednesday", "CalendarDayThursday", "CalendarDayFriday",
                                    "CalendarDaySaturday"};
    for (int day = 0; day < 7; ++day) {
        const engine::Node* label = calendar.GetNode().FindDescendant("Weekdays")->Find(fmt::format("D{}", day));
        EXPECT_EQ(label->GetComponent<engine::Label>()->Text(), engine::Localize(weekdays[day]));
    }

    const auto expectMonthLaidOut = [&calendar, year] {
        const int month = calendar.CurrentShownMonth();
        const int firstColumn = engine::DateTime(year, month, 1).DayOfWeek();
        const int days = engine::DateTime::DaysInMonth(year, month);
        ASSERT_EQ(calendar.Days().size(), std::size_t{CalendarVariables::kColumns * CalendarVariables::kRows});
        for (int cell = 0; cell < std::ssize(calendar.Days()); ++cell) {
            const CalendarDayVariable& day = *calendar.Days()[cell];
            const int dayOfMonth = cell - firstColumn + 1;
            if (dayOfMonth < 1 || dayOfMonth > days) {
                EXPECT_TRUE(day.Data().IsBlankDay()) << month << ": cell " << cell;
                EXPECT_STREQ(day.LookState(), "GameHide") << month << ": cell " << cell;
                continue;
            }
            ASSERT_FALSE(day.Data().IsBlankDay()) << month << ": cell " << cell;
            EXPECT_EQ(day.Data().GameDate->Day(), dayOfMonth) << month << ": cell " << cell;
            EXPECT_EQ(day.Data().GameDate->Month(), month);
        }
        EXPECT_EQ(std::ssize(calendar.Buttons()), days) << "only the month's days are selectable";
    };
    expectMonthLaidOut();
    const CalendarDayVariable* today = nullptr;
    for (const auto& day : calendar.Days()) {
        if (day->Data().HasGameScheduled() && day->Data().IsNextUnplayedGame()) {
            today = day.Get();
        }
    }
    ASSERT_NE(today, nullptr);
    EXPECT_STREQ(today->LookState(), "GameToday");
    EXPECT_EQ(calendar.FocusedDay(), today) << "the next game has the focus";

    // Left from the first day goes round to the last, right from the last back to the first.
    const int month = calendar.CurrentShownMonth();
    const int days = engine::DateTime::DaysInMonth(year, month);
    calendar.SetFocusedDate(engine::DateTime(year, month, 1), false);
    Press(Key::Left);
    RunFrames(5);
    ASSERT_NE(calendar.FocusedDay(), nullptr);
    EXPECT_EQ(calendar.FocusedDay()->Data().GameDate->Day(), days);
    Press(Key::Right);
    RunFrames(5);
    EXPECT_EQ(calendar.FocusedDay()->Data().GameDate->Day(), 1);

    // A step leaves the season's months only into the month after one whose last day holds a game.
    const auto gameOnLastDay = [&schedule, year](int shown) {
        return std::ranges::any_of(schedule, [shown, year](const auto& game) {
            return game->Date().Month() == shown && game->Date().Day() == engine::DateTime::DaysInMonth(year, shown);
        });
    };
    const int first = schedule.front()->Date().Month();
    const int last = schedule.back()->Date().Month();
    for (int step = 0; step < 12; ++step) {
        calendar.ChangeMonthNext();
        RunFrames(1);
    }
    EXPECT_TRUE(calendar.CurrentShownMonth() == last ||
                (calendar.CurrentShownMonth() == last + 1 && gameOnLastDay(last)))
        << calendar.CurrentShownMonth();
    expectMonthLaidOut();
    for (int step = 0; step < 12; ++step) {
        calendar.ChangeMonthPrevious();
        RunFrames(1);
    }
    EXPECT_TRUE(calendar.CurrentShownMonth() == first ||
                (calendar.CurrentShownMonth() == first - 1 && gameOnLastDay(first)))
        << calendar.CurrentShownMonth();
    expectMonthLaidOut();
}

// A day cell writes a coming game's start on a twelve-hour clock with noon as 12, says home or away from the club's
// side, and marks a played game won or lost from the club's side with the winner's runs first.
TEST_F(SeasonHub, ACalendarDayShowsTheStartOnATwelveHourClockAndTheResultFromTheClubsSide) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    Press(Key::Down);
    RunFrames(5);
    Press(Key::Enter);
    RunSeconds(1.0f);
    ASSERT_FALSE(engine::FindComponents<CalendarVariables>().empty());
    CalendarVariables& calendar = *engine::FindComponents<CalendarVariables>().front();
    CalendarDayVariable* cell = nullptr;
    for (const auto& day : calendar.Days()) {
        if (!day->Data().IsBlankDay() && !day->Data().IsNextUnplayedGame()) {
            cell = day.Get();
            break;
        }
    }
    ASSERT_NE(cell, nullptr);
    const eTeam club = TheFranchise().UserTeam();
    const eTeam other = club == eTeam::SOL ? eTeam::HRB : eTeam::SOL;
    const engine::DateTime date = *cell->Data().GameDate;
    const auto info = [cell] { return cell->GetNode().Find("Game/Info")->GetComponent<engine::Label>()->Text(); };
    const auto mark = [cell] { return cell->GetNode().Find("Game/Mark")->GetComponent<engine::Label>()->Text(); };
    const auto format = [](const char* key, int hour, const char* minute) {
        return engine::FormatText(engine::Localize(key), hour, std::string(minute));
    };

    struct Start {
        int hour;
        int minute;
        bool atHome;
        int shownHour;
        const char* shownMinute;
    };
    for (const Start start : {Start{12, 5, true, 12, "05"}, Start{19, 0, false, 7, "00"}, Start{13, 30, true, 1, "30"},
                              Start{0, 10, false, 0, "10"}}) {
        CalendarDayData data;
        data.GameDate = date;
        data.UserTeam = club;
        data.ScheduledGame = std::make_shared<GameSchedule>(
            start.atHome ? club : other, start.atHome ? other : club,
            engine::DateTime(date.Year(), date.Month(), date.Day(), start.hour, start.minute));
        cell->SetData(data);
        const char* infoKey =
            start.atHome ? "CalendarUnplayedHomeGameInfoFormat" : "CalendarUnplayedAwayGameInfoFormat";
        EXPECT_EQ(info(), format(infoKey, start.shownHour, start.shownMinute)) << start.hour << ":" << start.minute;
        EXPECT_EQ(mark(), engine::Localize(start.atHome ? "CalendarUnplayedHomeGameVS" : "CalendarUnplayedAwayGameVS"));
        EXPECT_STREQ(cell->LookState(), "GameFuture");
    }

    // Played at home: the club won 5-2, then lost 2-5; away the same scores read from the visitors' side.
    struct Result {
        bool atHome;
        int homeRuns;
        int awayRuns;
        const char* markKey;
    };
    for (const Result result :
         {Result{true, 5, 2, "CalendarWinAbbreviation"}, Result{true, 2, 5, "CalendarLoseAbbreviation"},
          Result{false, 5, 2, "CalendarLoseAbbreviation"}, Result{false, 2, 5, "CalendarWinAbbreviation"}}) {
        CalendarDayData data;
        data.GameDate = date;
        data.UserTeam = club;
        data.ScheduledGame =
            std::make_shared<GameSchedule>(result.atHome ? club : other, result.atHome ? other : club, date);
        data.GameScore = LWGameScore(result.homeRuns, result.awayRuns, true);
        cell->SetData(data);
        EXPECT_EQ(info(), engine::FormatText(engine::Localize("CalendarScoreFormat"), 5, 2));
        EXPECT_EQ(mark(), engine::Localize(result.markKey)) << result.atHome << " " << result.homeRuns;
        EXPECT_STREQ(cell->LookState(), "GamePast");
    }

    // In the all-star game the all-stars of the club's league stand for it, here as the visitors.
    const eTeam ours = eTeamExtension::CorrespondingAllStar(club);
    const eTeam theirs = ours == eTeam::AL_AllStar ? eTeam::NL_AllStar : eTeam::AL_AllStar;
    CalendarDayData allStar;
    allStar.GameDate = date;
    allStar.UserTeam = club;
    allStar.ScheduledGame =
        std::make_shared<GameSchedule>(theirs, ours, engine::DateTime(date.Year(), date.Month(), date.Day(), 19, 0));
    cell->SetData(allStar);
    EXPECT_EQ(info(), format("CalendarUnplayedAwayGameInfoFormat", 7, "00"));
    EXPECT_EQ(mark(), engine::Localize("CalendarUnplayedAwayGameVS"));
    allStar.GameScore = LWGameScore(2, 5, true);
    cell->SetData(allStar);
    EXPECT_EQ(mark(), engine::Localize("CalendarWinAbbreviation")) << "the visitors won";

    // A day without a game shows only its number.
    CalendarDayData rest;
    rest.GameDate = date;
    cell->SetData(rest);
    EXPECT_TRUE(info().empty());
    EXPECT_TRUE(mark().empty());
    EXPECT_STREQ(cell->LookState(), "GameNone");
}

// The notice of men ready to return names three of them and gives a line for the rest, who stay to be told; slots
// left over are emptied and hidden.
TEST_F(SeasonHub, TheNoticeOfMenReadyToReturnNamesThreeAndCountsTheRest) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    const std::vector<int> players = PlayerDataManager::Instance()->GetPlayerIdsByTeam(TheFranchise().UserTeam());
    ASSERT_GE(players.size(), 6u);

    struct Case {
        int healed;
        std::string others;
    };
    const Case cases[] = {
        {1, ""},
        {3, ""},
        {4, engine::Localize("InjuryReturningOther")},
        {6, engine::FormatText(engine::Localize("InjuryReturningOthers"), 3)},
    };
    for (const Case& test : cases) {
        Season& season = TheSeason();
        auto& healed = season.GetNewlyHealedList();
        healed.clear();
        for (int index = 0; index < test.healed; ++index) {
            healed.push_back(std::make_shared<PlayerInjury>(players[index], eInjury::Illness, eBodySide::None,
                                                            eInjurySeverity::Minor, 1.0f, season.GameTime()));
        }
        PopupUIView* shown = App::V().Popup().Instantiate(UIElementID::Popup::eID::NewlyHealed);
        ASSERT_NE(shown, nullptr);
        shown->GetNode().SetActive(true);
        shown->Init();
        RunFrames(2);
        const engine::Node& popup = engine::FindComponents<NewlyHealedPopupUIView>().front()->GetNode();
        const auto label = [&popup](std::string_view path) {
            const engine::Node* node = popup.Find(path);
            return node != nullptr ? node->GetComponent<engine::Label>() : nullptr;
        };
        std::vector<std::string> names;
        for (const int slot : {1, 2, 3}) {
            const engine::Label* name = label(fmt::format("Window/Slot{0}/Name", slot));
            ASSERT_NE(name, nullptr) << slot;
            if (slot <= std::min(test.healed, 3)) {
                EXPECT_TRUE(name->GetNode().IsActiveInHierarchy()) << test.healed << ": slot " << slot;
                names.push_back(name->Text());
            } else {
                EXPECT_TRUE(name->Text().empty()) << test.healed << ": slot " << slot;
                EXPECT_FALSE(name->GetNode().IsActiveInHierarchy()) << test.healed << ": slot " << slot;
            }
        }
        for (int index = 0; index < std::min(test.healed, 3); ++index) {
            const auto player = PlayerDataManager::Instance()->GetPlayerData(players[index]);
            EXPECT_EQ(names.at(index), player->FirstName() + " " + player->LastName());
        }
        const engine::Label* others = label("Window/Others");
        ASSERT_NE(others, nullptr);
        EXPECT_EQ(others->Text(), test.others) << test.healed;
        for (int index = 0; index < test.healed; ++index) {
            EXPECT_EQ(healed[index]->ShownToUser(), index < 3) << test.healed << ": man " << index;
        }
        DismissPopups();
        RunSeconds(0.5f);
        ASSERT_FALSE(App::M().Popup().open());
    }
}

// An intro played by the hub's template ends as the hub's own does, bringing its tiles up; an outro takes the hub off
// the screen.
TEST_F(SeasonHub, TheTemplatesIntroBringsTheTilesUpAndItsOutroTakesTheHubOff) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    SeasonHubView& view = *SeasonHubComponent::Current()->View();
    SeasonHubVariables& hub = *view.MenuVariables();
    ASSERT_NE(hub.MenuContainer(), nullptr);
    hub.MenuContainer()->SetActive(false);

    hub.OnAnimationCallback(static_cast<int>(SeasonHubVariables::eAnimationList::Intro));
    EXPECT_TRUE(hub.MenuContainer()->IsActiveInHierarchy());

    const engine::Ref<engine::Node> screen = view.UIObject();
    ASSERT_TRUE(screen && screen->IsActiveInHierarchy());
    hub.OnAnimationCallback(static_cast<int>(SeasonHubVariables::eAnimationList::Outro));
    EXPECT_FALSE(screen->IsActive());
}

// The roster tile counts the newly hurt and names the first man ready to return, with a line for how many more are.
TEST_F(SeasonHub, TheRosterTileCountsTheNewlyHurtAndNamesTheFirstManReadyWithALineForTheRest) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    const std::vector<int> players = PlayerDataManager::Instance()->GetPlayerIdsByTeam(TheFranchise().UserTeam());
    ASSERT_GE(players.size(), 5u);
    SeasonHubVariables& hub = *SeasonHubComponent::Current()->View()->MenuVariables();
    constexpr std::string_view kTile = "Franchise/Club/Roster/Injuries/";
    const auto path = [kTile](std::string_view rest) { return std::string(kTile) + std::string(rest); };
    const auto first = PlayerDataManager::Instance()->GetPlayerData(players[2]);
    const std::string ready = engine::FormatText(
        engine::Localize("InjuryReadyToPlay"), engine::Characters(first->FirstName(), 0, 1) + " " + first->LastName());

    struct Case {
        int hurt;
        int healed;
        std::string others;
    };
    const Case cases[] = {
        {0, 0, ""},
        {2, 1, ""},
        {1, 2, engine::Localize("InjuryReadyToPlayOneOther")},
        {0, 3, engine::FormatText(engine::Localize("InjuryReadyToPlayOthers"), 2)},
    };
    for (const Case& test : cases) {
        Season& season = TheSeason();
        season.GetNewlyInjuredList().clear();
        season.GetNewlyHealedList().clear();
        for (int index = 0; index < test.hurt; ++index) {
            season.GetNewlyInjuredList()[players[index]] = true;
        }
        for (int index = 0; index < test.healed; ++index) {
            season.GetNewlyHealedList().push_back(
                std::make_shared<PlayerInjury>(players[2 + index], eInjury::Illness, eBodySide::None,
                                               eInjurySeverity::Minor, 1.0f, season.GameTime()));
        }
        hub.UpdateRosterTile();
        const std::string label = fmt::format("{0} hurt, {1} healed", test.hurt, test.healed);
        EXPECT_EQ(IsShown(path("Head/Indicator")), test.hurt > 0) << label;
        EXPECT_EQ(IsShown(path("Head/Count")), test.hurt > 0) << label;
        if (test.hurt > 0) {
            EXPECT_EQ(TextOf(path("Head/Count")), engine::FormatText(engine::Localize("InjuryCount"), test.hurt));
        }
        EXPECT_EQ(IsShown(path("Ready")), test.healed > 0) << label;
        if (test.healed > 0) {
            EXPECT_EQ(TextOf(path("Ready")), ready) << label;
        }
        EXPECT_EQ(IsShown(path("Others")), test.healed > 1) << label;
        if (test.healed > 1) {
            EXPECT_EQ(TextOf(path("Others")), test.others) << label;
        }
    }
}

// The notices owed after a simulation come one at a time and never over another popup: one popup for each man newly
// hurt, in turn, then the one of the men ready to return; each man is told once.
TEST_F(SeasonHub, TheHubTellsEachManNewlyHurtInTurnAndThenTheMenReadyToReturn) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    const std::vector<int> players = PlayerDataManager::Instance()->GetPlayerIdsByTeam(TheFranchise().UserTeam());
    ASSERT_GE(players.size(), 4u);
    Season& season = TheSeason();
    for (int index = 0; index < 3; ++index) {
        season.PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(
            players[index], eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Minor, 6.0f, season.GameTime()));
        season.GetNewlyInjuredList()[players[index]] = false;
    }
    season.GetNewlyHealedList().push_back(std::make_shared<PlayerInjury>(
        players[3], eInjury::Illness, eBodySide::None, eInjurySeverity::Minor, 1.0f, season.GameTime()));
    SeasonHubComponent::Current()->View()->DispatchEvent(UIEventID::eSeasonHubNewlyInjured);

    std::vector<std::string> told;
    const PopupUIView* last = nullptr;
    bool wasOpen = false;
    for (int frame = 0; frame < kHubLoadFrames && told.size() < 4; ++frame) {
        int notices = 0;
        for (const auto* popup : engine::FindComponents<NewlyInjuredPopupUIView>()) {
            notices += popup->GetNode().IsActiveInHierarchy() ? 1 : 0;
        }
        for (const auto* popup : engine::FindComponents<NewlyHealedPopupUIView>()) {
            notices += popup->GetNode().IsActiveInHierarchy() ? 1 : 0;
        }
        ASSERT_LE(notices, 1) << "two notices at once after " << told.size();
        const bool open = App::M().Popup().open();
        const PopupUIView* popup = open ? App::M().Popup().View() : nullptr;
        if (popup != nullptr && (!wasOpen || popup != last)) {
            last = popup;
            if (popup->GetComponent<NewlyInjuredPopupUIView>() != nullptr) {
                told.emplace_back("hurt");
            } else if (popup->GetComponent<NewlyHealedPopupUIView>() != nullptr) {
                told.emplace_back("ready");
            }
            RunSeconds(0.5f);
            Press(Key::Enter);
        }
        wasOpen = open;
        RunFrame();
    }
    EXPECT_EQ(told, (std::vector<std::string>{"hurt", "hurt", "hurt", "ready"}));
    RunSeconds(2.0f);
    EXPECT_FALSE(App::M().Popup().open()) << "a notice more than owed";
    EXPECT_TRUE(std::ranges::all_of(season.GetNewlyInjuredList(), [](const auto& entry) { return entry.second; }));
    EXPECT_TRUE(season.GetNewlyHealedList().front()->ShownToUser());
    EXPECT_TRUE(NewlyInjuredPopupUIView::IsDisplayCompleted());
}

// The simulate key acts only on the next game's tile: elsewhere it buzzes and asks nothing.
TEST_F(SeasonHub, TheSimulateKeyOffTheNextGamesTileBuzzesAndAsksNothing) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    const int before = UserGames();
    Press(Key::Down);
    RunFrames(5);
    Press(Key::Z);
    RunFrames(2);
    EXPECT_TRUE(UISound::IsPlaying(UISound::SoundType::eError, UISound::SoundEvent::eGeneric));
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open());
    EXPECT_FALSE(SeasonHubComponent::IsSeasonRoutineRunning());
    EXPECT_EQ(UserGames(), before);

    // Back on the next game's tile the same key asks whether to simulate it.
    Press(Key::Up);
    RunFrames(5);
    Press(Key::Z);
    RunUntil([] { return App::M().Popup().open(); }, "the question before the game", kHubLoadFrames);
}

// With a hurt man in a lineup the hub simulates nothing: its question is to fix the roster, and its button leads to
// the reserves.
TEST_F(SeasonHub, WithAHurtStarterTheSimulateKeyAsksToFixTheRosterAndLeadsToTheReserves) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    const auto team = FranchiseUserTeam(TheFranchise());
    ASSERT_NE(team, nullptr);
    const auto roster = team->GetCompleteRosterData(TheSeason().RosterSize());
    const int starter = (*roster)[eDatabaseLineupOrder::NL_RightHanded].front().PlayerId;
    Season& season = TheSeason();
    season.PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(starter, eInjury::AnkleSprain, eBodySide::Left,
                                                                      eInjurySeverity::Minor, 6.0f, season.GameTime()));
    ASSERT_TRUE(SeasonHubComponent::MustFixRoster());
    const int before = UserGames();

    Press(Key::Z);
    RunUntil([] { return App::M().Popup().open(); }, "the question", kHubLoadFrames);
    RunSeconds(0.5f);
    const auto* question = dynamic_cast<const GenericPopupUIView*>(App::M().Popup().View());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->PopupDescription().Text(), engine::Localize("IllegalRosterDesc"));
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersFranchiseReservesContext);
    EXPECT_FALSE(SeasonHubComponent::IsSeasonRoutineRunning());
    EXPECT_EQ(UserGames(), before);
}

// The bracket's simulate key holds to the same rule in the postseason: with a hurt man in a lineup no game is
// simulated, the bracket asks to fix the roster, and the answer leads to the reserves.
TEST_F(SeasonHub, OnTheBracketAHurtStarterAsksToFixTheRosterAndLeadsToTheReserves) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::COJ});
    probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = 30, .saves = false});
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();
    Press(Key::Enter);
    probe::WaitForScreen(*this, ePostSeasonBracketsContext);
    RunSeconds(1.0f);
    const auto postseason = TheSeason().Postseason();
    ASSERT_NE(postseason, nullptr);
    ASSERT_FALSE(PostSeasonView::IsPostSeasonComplete(*postseason)) << "the seed takes the club into the postseason";
    const auto series = postseason->GetUserSeries();
    const int played = series->GamesPlayed();

    const auto team = FranchiseUserTeam(franchise);
    ASSERT_NE(team, nullptr);
    const auto roster = team->GetCompleteRosterData(TheSeason().RosterSize());
    const int starter = (*roster)[eDatabaseLineupOrder::NL_RightHanded].front().PlayerId;
    postseason->GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(
        starter, eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Minor, 6.0f, postseason->GameTime()));
    ASSERT_TRUE(SeasonHubComponent::MustFixRoster());

    Press(Key::Z);
    RunUntil([] { return App::M().Popup().open(); }, "the question", kHubLoadFrames);
    RunSeconds(0.5f);
    const auto* question = dynamic_cast<const GenericPopupUIView*>(App::M().Popup().View());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->PopupDescription().Text(), engine::Localize("IllegalRosterDesc"));
    Press(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersFranchiseReservesContext);
    EXPECT_FALSE(SeasonHubComponent::IsSeasonRoutineRunning());
    EXPECT_EQ(series->GamesPlayed(), played) << "no game was simulated";
}

// The intro's end may be put off by one frame, for the frame's other screens to settle: the tiles come up on the next
// frame, not at once. The template also tells whether the main user has its settings tile chosen.
TEST_F(SeasonHub, TheIntroPutOffByAFrameBringsTheTilesUpOnTheNextAndTheSettingsTileKnowsWhenItIsChosen) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    SeasonHubView& view = *SeasonHubComponent::Current()->View();
    SeasonHubVariables& hub = *view.MenuVariables();
    ASSERT_NE(hub.MenuContainer(), nullptr);
    hub.MenuContainer()->SetActive(false);
    view.DoIntroFinished();
    EXPECT_FALSE(hub.MenuContainer()->IsActiveInHierarchy()) << "the intro ended in the frame that put it off";
    RunFrame();
    EXPECT_TRUE(hub.MenuContainer()->IsActiveInHierarchy());

    UICameraController* selection = UIKitExtensions::GetController(App::M().Device().Primary());
    ASSERT_NE(selection, nullptr);
    selection->SetCurrentSelection(hub.GetButton(eElementID::FranchiseHubMenu_Settings));
    RunFrames(2);
    EXPECT_TRUE(hub.IsSettingsTileFocused());
    selection->SetCurrentSelection(hub.GetButton(eElementID::FranchiseHubMenu_Calendar));
    RunFrames(2);
    EXPECT_FALSE(hub.IsSettingsTileFocused());
}

// While a match is left unfinished the club's own tiles change nothing: a press of one is remembered and leaves the
// hub where it is, and a second press in the same frame is not taken at all.
TEST_F(SeasonHub, WhileAMatchIsUnfinishedAPressOfAClubsTileIsRememberedAndLeavesTheHubAsItIs) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    SeasonHubView& view = *SeasonHubComponent::Current()->View();
    SeasonHubVariables& hub = *view.MenuVariables();
    auto& tiles = *hub.GetComponent<SeasonHubMenuUIController>();
    const Device device = App::M().Device().Primary();
    ASSERT_EQ(view.ScreenState, eSeasonState::InSeason);
    view.ScreenState = eSeasonState::InSeasonMidGame;
    for (const eElementID tile : {eElementID::FranchiseHubMenu_Roster, eElementID::FranchiseHubMenu_Trades,
                                  eElementID::FranchiseHubMenu_Reserves, eElementID::FranchiseHubMenu_AddFreeAgents,
                                  eElementID::FranchiseHubMenu_Settings}) {
        SCOPED_TRACE(engine::EnumName(tile));
        ASSERT_TRUE(tiles.ChooseTile(tile, device));
        EXPECT_FALSE(tiles.ChooseTile(eElementID::FranchiseHubMenu_Standings, device)) << "a second press in the frame";
        RunFrames(2);
        EXPECT_EQ(App::M().Menu().GetButtonHit(eElementID::FranchiseHubMenu), tile);
        EXPECT_FALSE(tiles.IsCovered());
        EXPECT_FALSE(App::M().Popup().open());
        EXPECT_FALSE(hub.Input().Suspended()) << "the hub is left for another screen";
    }
}

// The calendar tile names the month of the club's next game, and both months when its strip of days runs into the
// next one; the year is always that of the game.
TEST_F(SeasonHub, TheCalendarTileNamesTheMonthsThatItsStripOfDaysCovers) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    SeasonHubView& view = *SeasonHubComponent::Current()->View();
    ASSERT_EQ(view.ScreenState, eSeasonState::InSeason);
    const auto* strip = engine::FindNode("Franchise/Main/Calendar/Strip");
    ASSERT_NE(strip, nullptr);
    const int days = strip->GetComponent<CalendarTileDayGroupVariables>()->GetCalendarTileDisplayedDaysCount();
    ASSERT_GT(days, 1);
    const auto& next = TheSeason().UserSchedule().at(TheSeason().GamesPlayed());
    const engine::DateTime kept = next->Date();
    const auto& months = UILocalization::kLocalizedMonths();
    const int year = kept.Year();

    struct Case {
        int month;
        int day;
        std::string shown;
    };
    const int lastDay = engine::DateTime::DaysInMonth(year, 4);
    const Case cases[] = {
        {4, 10, engine::FormatText(months[3], year)},
        {4, lastDay - days + 1, engine::FormatText(months[3], year)},
        {4, lastDay - days + 2, engine::FormatText(engine::FormatText(months[3], "/ " + months[4]), year)},
        {4, lastDay, engine::FormatText(engine::FormatText(months[3], "/ " + months[4]), year)},
    };
    for (const Case& test : cases) {
        next->SetDate(engine::DateTime(year, test.month, test.day, 19));
        view.RedrawView();
        EXPECT_EQ(TextOf("Franchise/Main/Calendar/Month"), test.shown) << test.month << "/" << test.day;
    }
    next->SetDate(kept);
    view.RedrawView();
}

// A stand-alone postseason's game tile is titled by the round the club plays: its wild card by its league, a later
// series by the number of its next game, and a match left unfinished is to be resumed. Once the club is out, or the
// bracket is over, the title is empty and hidden; the hub never shows a regular season's state.
TEST_F(SeasonHub, APostseasonsGameTileIsTitledByTheRoundAndGameThatTheClubPlaysNext) {
    probe::BootToMainMenu(*this);
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    Postseason& postseason = *Session::Current().MainUser()->GameProgress()->StandalonePostseason();
    const auto titleFor = [&postseason] {
        const auto series = postseason.GetUserSeries();
        if (series->Level() > ePostseasonLevel::WildCardSeries) {
            return engine::FormatText(engine::Localize("PostSeasonGameNumberFormat"), series->GamesPlayed() + 1);
        }
        const eLeague league =
            SimulationDataManager::Instance()->GetVexaTeamInfo(postseason.ChosenUserTeam())->League();
        return engine::Localize(league == eLeague::American ? "ALWildCard" : "NLWildCard");
    };
    const auto drawFor = [this, &postseason](eTeam team) {
        postseason.Clear();
        probe::RunRoutine(*this, postseason.SetupRandom(team, GlobalData::kFullRosterSize, eRosterType::Original),
                          "the draw of the bracket", kSimulationFrames);
    };

    // One club that starts in a wild card and one that starts in a later round.
    std::set<ePostseasonLevel> rounds;
    for (const bool wildCard : {true, false}) {
        for (int team = 0; team < 30; ++team) {
            drawFor(eTeam{team});
            if ((postseason.GetUserSeries()->Level() == ePostseasonLevel::WildCardSeries) == wildCard) {
                break;
            }
        }
        Session::Current().MainUser()->SavePostseasonData();
        BootManager::GameFlow()->RequestContextTransition(eSeasonHubContext, {}, framework::Device::LocalPadDevice1);
        WaitForHub();
        SeasonHubView& view = *SeasonHubComponent::Current()->View();

        // A match of the club's next game left unfinished.
        postseason.EnableAutosave();
        GameInProgress unfinished;
        unfinished.HomeTeamInfo.Team = postseason.HomeTeam();
        unfinished.AwayTeamInfo.Team = postseason.AwayTeam();
        bool written = false;
        ASSERT_TRUE(postseason.SaveGameProgress(unfinished, [&written] { written = true; }, true));
        support::RunUntilInRealTime(*this, [&written] { return written; }, "the unfinished match on disk");
        view.RedrawView();
        ASSERT_EQ(view.ScreenState, eSeasonState::InPostSeasonMidGame);
        EXPECT_EQ(TextOf("Postseason/Game/Label"), engine::Localize("ResumeLabel") + " " + titleFor());
        postseason.AbandonUnfinishedMatch();

        for (int game = 0; game < 40; ++game) {
            view.RedrawView();
            const eSeasonState state = view.ScreenState;
            ASSERT_TRUE(SeasonStateExt::IsPostSeason(state)) << engine::EnumName(state);
            if (state != eSeasonState::InPostSeason) {
                break;
            }
            rounds.insert(postseason.GetUserSeries()->Level());
            EXPECT_TRUE(IsShown("Postseason/Game/Label")) << "game " << game;
            EXPECT_EQ(TextOf("Postseason/Game/Label"), titleFor()) << "game " << game;
            probe::RunRoutine(*this, postseason.SimCurrentUserGame(), "the user's game", kSimulationFrames);
        }
        ASSERT_TRUE(view.ScreenState == eSeasonState::PostSeasonEliminated ||
                    view.ScreenState == eSeasonState::PostSeasonFinished)
            << engine::EnumName(view.ScreenState);
        EXPECT_EQ(TextOf("Postseason/Game/Label"), "");
        EXPECT_FALSE(IsShown("Postseason/Game/Label"));
        EXPECT_FALSE(IsShown("Postseason/Game/Detail"));
    }
    EXPECT_TRUE(rounds.contains(ePostseasonLevel::WildCardSeries));
    EXPECT_GT(rounds.size(), 1u) << "no club played a round after the wild card";
}

// The hub answers the events of its next-game tile and of the franchise's end only in the states they belong to, and
// none while its input is held: a new game is not asked about over an unfinished match, nor the unfinished match
// without one. The question about an unfinished match, turned down, plays nothing and brings the hub in anew.
TEST_F(SeasonHub, TheHubAnswersItsNextGameEventsOnlyInTheStatesTheyBelongTo) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    SeasonHubComponent& hub = *SeasonHubComponent::Current();
    SeasonHubView& view = *hub.View();
    ASSERT_EQ(view.ScreenState, eSeasonState::InSeason);
    const int before = UserGames();
    const auto asksNothing = [this](UIEventID event, std::string_view when) {
        SeasonHubComponent::Current()->View()->DispatchEvent(event, App::M().Device().Primary());
        RunSeconds(1.0f);
        EXPECT_FALSE(App::M().Popup().open()) << engine::EnumName(event) << " " << when;
        EXPECT_EQ(Observe("popup"), "") << engine::EnumName(event) << " " << when;
        EXPECT_FALSE(SeasonHubComponent::IsSeasonRoutineRunning()) << engine::EnumName(event) << " " << when;
    };
    asksNothing(UIEventID::eMaxSeasonReached, "in a season");
    asksNothing(UIEventID::eSimSingleGameInProgress, "without an unfinished match");
    asksNothing(UIEventID::eSeasonHubStatsPressed, "in a season");
    hub.SuspendMenuInput();
    asksNothing(UIEventID::eSimSingleGame, "while the hub's input is held");
    hub.ResumeMenuInput();

    LeaveTheNextGameUnfinished(view);
    ASSERT_FALSE(HasFatalFailure());
    asksNothing(UIEventID::eSimSingleGame, "over an unfinished match");

    view.DispatchEvent(UIEventID::eSimSingleGameInProgress, App::M().Device().Primary());
    WaitFor("popup", "SimSingleGameInProgress", kHubLoadFrames);
    RunSeconds(0.5f);
    Press(Key::Escape);
    WaitForHub();
    EXPECT_FALSE(SeasonHubComponent::IsSeasonRoutineRunning());
    EXPECT_EQ(UserGames(), before);
    EXPECT_EQ(SeasonHubComponent::Current()->View()->ScreenState, eSeasonState::InSeasonMidGame);
}

// Over an unfinished match the hub simulates the user's game as it would any other, and the unfinished match is
// dropped with it.
TEST_F(SeasonHub, AGameSimulatedOverAnUnfinishedMatchIsBookedAndDropsTheMatch) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    SeasonHubComponent& hub = *SeasonHubComponent::Current();
    SeasonHubView& view = *hub.View();
    const int before = UserGames();

    Franchise& franchise = TheFranchise();
    LeaveTheNextGameUnfinished(view);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(SeasonHubComponent::StartSeasonRoutine(hub.SimCurrentUserGame()));
    WaitForSimulation();
    EXPECT_EQ(UserGames(), before + 1);
    EXPECT_EQ(franchise.State(), eSeasonState::InSeason);
    EXPECT_EQ(SeasonHubComponent::Current()->View()->ScreenState, eSeasonState::InSeason);
}

// What the franchise's end is given to do when its summary is left runs once, on the hub's next frame, well before
// the summary itself comes up a second and a half later.
TEST_F(SeasonHub, TheFranchisesEndRunsItsCallbackOnceOnTheNextFrameBeforeItsSummaryComesUp) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    ContinueFranchiseByKeys();
    SeasonHubVariables& hub = *SeasonHubComponent::Current()->View()->MenuVariables();
    int calls = 0;
    hub.ShowFranchiseOverPopup([&calls] { ++calls; });
    const auto summaryShown = [] {
        const auto* popup = engine::FindComponent<FranchiseOverPopupUIView>();
        return popup != nullptr && popup->GetNode().IsActiveInHierarchy();
    };
    EXPECT_EQ(calls, 0);
    RunFrame();
    EXPECT_EQ(calls, 1);
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(summaryShown()) << "the summary came up early";
    RunSeconds(1.0f);
    EXPECT_TRUE(summaryShown());
    EXPECT_EQ(calls, 1);
}

// After the tenth season the hub is at the franchise's end: the next game's title goes, the club's tiles wear the
// end's look, and the notice of the end comes with an intro only while it has not been given yet.
TEST_F(SeasonHub, AtTheFranchisesEndTheTilesWearItsLookAndItsNoticeComesOnce) {
    Franchise& franchise = probe::StartFranchise(
        *this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL, .injuries = eInjurySetting::Off});
    for (int year = 1; year <= Franchise::kMaxNumSeasons; ++year) {
        if (year > 1) {
            probe::SimulateWinter(*this);
        }
        probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = 60, .saves = false});
        probe::SimulatePostseason(*this);
    }
    ASSERT_EQ(franchise.State(), eSeasonState::AllSeasonsCompleted);

    // Given already, the notice does not come again.
    GlobalData& global = *GlobalData::Instance();
    global.SetEndOfSeasonPopupShown(true);
    probe::JumpToScreen(*this, eSeasonHubContext);
    RunUntil(
        [] { return SeasonHubComponent::Current() != nullptr && SeasonHubComponent::Current()->IsStartupDataLoaded(); },
        "the hub's startup data", kHubLoadFrames);
    RunSeconds(2.0f);
    EXPECT_NE(Observe("popup"), "MaxSeasonsReached");

    SeasonHubView& view = *SeasonHubComponent::Current()->View();
    EXPECT_TRUE(view.MaxSeasonsReached());
    EXPECT_FALSE(IsShown("Franchise/Main/Next/Label"));
    // The small tiles play the look; the large ones have no animation to play it with.
    for (const char* path : {"Franchise/Club/Moves/Reserves", "Franchise/Club/Moves/FreeAgents",
                             "Franchise/Club/More/Trades", "Franchise/Club/More/Settings"}) {
        const engine::Node* tile = engine::FindNode(path);
        ASSERT_NE(tile, nullptr) << path;
        const auto* animator = tile->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr) << path;
        EXPECT_TRUE(animator->GetBool("endOfFranchise")) << path;
    }

    // Not given yet, it comes with the next intro, which marks it given.
    DismissPopups();
    ASSERT_FALSE(App::M().Popup().open());
    global.SetEndOfSeasonPopupShown(false);
    view.PlayIntroAnim();
    WaitFor("popup", "MaxSeasonsReached", kHubLoadFrames);
    EXPECT_TRUE(global.EndOfSeasonPopupShown());
}

// New rosters downloaded for a running franchise are told of once, after the hub's intro; the answer is kept in the
// franchise's files, so that a restart does not tell of them again.
TEST_F(SeasonHub, NewRostersAreToldOfOnceAndTheAnswerOutlastsARestart) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    Restart();
    probe::BootToMainMenu(*this);
    TheFranchise().HasDownloadedNewRoster = true;
    Press(Key::Right);
    RunFrames(5);
    Press(Key::Enter);
    WaitFor("popup", "NewRostersAvailable", kHubLoadFrames);
    RunSeconds(0.5f);
    Press(Key::Enter);
    RunUntil([] { return !App::M().Popup().open(); }, "the notice closed", kHubLoadFrames);
    RunSeconds(1.0f);
    EXPECT_FALSE(TheFranchise().HasDownloadedNewRoster);
    const User& user = *Session::Current().MainUser();
    support::RunUntilInRealTime(
        *this, [&user] { return !user.IsSavingUserData() && !user.IsWritingToDisk(); }, "the files written");

    Restart();
    probe::BootToMainMenu(*this);
    EXPECT_FALSE(TheFranchise().HasDownloadedNewRoster);
    Press(Key::Right);
    RunFrames(5);
    Press(Key::Enter);
    RunUntil(
        [] { return SeasonHubComponent::Current() != nullptr && SeasonHubComponent::Current()->IsStartupDataLoaded(); },
        "the hub's startup data", kHubLoadFrames);
    RunSeconds(2.0f);
    EXPECT_NE(Observe("popup"), "NewRostersAvailable");
}

}  // namespace
}  // namespace game
