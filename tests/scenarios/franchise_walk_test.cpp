#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/global.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/input/key.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/boot/records/sim_data_context.h"
#include "game/data/injuries/injury_enums.h"
#include "game/data/injuries/injury_tunables.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/injury_severity.h"
#include "game/data/players/positions.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stat_data.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/season/season_state.h"
#include "game/season/season_summary.h"
#include "game/season/simulation/sim_scoreboard.h"
#include "game/season/standings/game_result.h"
#include "game/stadium/field/field_logos.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/screens/game_setup/game_setup_screen.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/post_game/box_score.h"
#include "game/ui/screens/postseason_bracket/post_season_component.h"
#include "game/ui/screens/postseason_bracket/post_season_view.h"
#include "game/ui/screens/postseason_bracket/team_bracket_variables.h"
#include "game/ui/screens/preparation/teams/game_options_context.h"
#include "game/ui/screens/preparation/teams/popup_team_selection_options_variables.h"
#include "game/ui/screens/preparation/uniforms/uniform_model.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_view.h"
#include "game/ui/screens/rosters/roster_editor_component.h"
#include "game/ui/screens/rosters/rosters_player_data.h"
#include "game/ui/screens/season_hub/calendar/calendar_day.h"
#include "game/ui/screens/season_hub/calendar/calendar_variables.h"
#include "game/ui/screens/season_hub/leaders/league_leaders.h"
#include "game/ui/screens/season_hub/league_standings_row_info.h"
#include "game/ui/screens/season_hub/notices/injury_notices.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/screens/season_hub/statistics/player_stats.h"
#include "game/ui/screens/season_transition/franchise_over_popup_ui_view.h"
#include "game/ui/screens/season_transition/retirees_replaced_popup_ui_view.h"
#include "game/ui/screens/season_transition/rollover_player_list_variables.h"
#include "game/ui/screens/season_transition/season_settings_popups.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/ui_stepper.h"
#include "game/ui/theming/match_team_background.h"
#include "game/ui/widgets/navbar_manager.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"
#include "support/real_time.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

constexpr int kScreenFrames = 60 * 60;
constexpr int kSimulationFrames = 60 * 240;
/// As far past the next game as the probe's season command simulates at a time.
constexpr int kCalendarStepDays = 14;

std::string ContextText(eGameFlowContext context) {
    return std::to_string(engine::ToInt(context));
}

/// A franchise played as a person plays it with the keyboard alone: every step is a key, and the test only looks.
class FranchiseWalk : public ScenarioTest {
protected:
    explicit FranchiseWalk(probe::RunOptions options = {}) : ScenarioTest(std::move(options)) {}

    // The season's settings as the new-franchise popup offers them, each a number of presses to the right.
    struct Settings {
        int injurySteps = 0;
        int lengthSteps = 2;
    };

    static Franchise& TheFranchise() { return *Session::Current().MainUser()->GameProgress()->Franchise(); }
    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }
    static SeasonHubComponent& Hub() { return *SeasonHubComponent::Current(); }
    bool IsIn(eGameFlowContext context) { return Observe("context") == ContextText(context); }

    /// The one active label that reads the text, as the mouse would find it.
    static bool CanClickText(const std::string& text) {
        int found = 0;
        for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
            found += label->GetNode().IsActiveInHierarchy() && engine::ToUpper(label->Text()) == engine::ToUpper(text);
        }
        return found == 1;
    }

    void Tap(Key key, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            if (_byController) {
                Press(ButtonOf(key));
            } else {
                Press(key);
            }
            RunFrames(4);
        }
    }

    /// The controller's button for each key that the walk presses, as the bindings pair them.
    static engine::PadButton ButtonOf(Key key) {
        using engine::PadButton;
        switch (key) {
            case Key::Enter:
                return PadButton::South;
            case Key::Escape:
                return PadButton::East;
            case Key::Z:
                return PadButton::West;
            case Key::Q:
                return PadButton::LeftBumper;
            case Key::T:
                return PadButton::RightTrigger;
            case Key::Up:
                return PadButton::Up;
            case Key::Down:
                return PadButton::Down;
            case Key::Left:
                return PadButton::Left;
            case Key::Right:
                return PadButton::Right;
            default:
                throw std::invalid_argument("no button stands for the key " + std::string(engine::EnumName(key)));
        }
    }

    /// From the main menu of a fresh profile: the roster file, the first club, the season's settings, the hub.
    void NewFranchise(const Settings& settings) {
        probe::BootToStartScreen(*this);
        Tap(Key::Enter);
        probe::WaitForScreen(*this, eTileMainMenuContext);
        Tap(Key::Right);
        Tap(Key::Down);
        Tap(Key::Enter);
        probe::WaitForScreen(*this, eManageRosterlistNewFranchiseModeContext);
        Tap(Key::Enter);
        probe::WaitForScreen(*this, eNewFranchiseContext);
        // A first visit may open with a word about the mode, which the same key closes.
        const auto settingsShown = [] {
            const auto* settings = engine::FindComponent<NewSeasonSettingsVariables>();
            return settings != nullptr && settings->GetNode().IsActiveInHierarchy();
        };
        for (int press = 0; press < 4 && !settingsShown(); ++press) {
            RunSeconds(1.0f);
            Tap(Key::Enter);
            RunSeconds(1.0f);
        }
        ASSERT_TRUE(settingsShown()) << "the season's settings";
        RunSeconds(1.0f);
        Tap(Key::Right, settings.injurySteps);
        Tap(Key::Down, 2);
        Tap(Key::Right, settings.lengthSteps);
        Tap(Key::Enter);
        for (int press = 0; press < 6 && !IsIn(eSeasonHubContext); ++press) {
            RunSeconds(1.5f);
            if (!IsIn(eSeasonHubContext) && App::M().Popup().open()) {
                Tap(Key::Enter);
            }
        }
        WaitForHub();
    }

    /// The hub, once it takes presses; the tutorials and notices over it are closed with the key of their button.
    void WaitForHub() {
        RunUntil([this] { return probe::IsSeasonHubSettled(*this); }, "the hub", kSimulationFrames);
        RunSeconds(1.0f);
        CloseNotices();
        RunUntil([] { return SeasonHubComponent::Current()->View()->MenuVariables()->ReadyForInput(); },
                 "the hub's tiles", kScreenFrames);
    }

    void SaveAndQuitTheNextMatch();

    void CloseNotices() {
        for (int notice = 0; notice < 40 && App::M().Popup().open(); ++notice) {
            Tap(Key::Enter);
            RunSeconds(0.6f);
        }
        ASSERT_FALSE(App::M().Popup().open()) << "the notices do not end";
    }

    void WaitForSimulation() {
        RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, "the simulation", kSimulationFrames);
        RunSeconds(0.5f);
    }

    /// The simulate key on the next game, and its question answered.
    void SimulateNextGame() {
        FocusNextGame();
        Tap(Key::Z);
        RunUntil([] { return App::M().Popup().open(); }, "the question before the game", kScreenFrames);
        RunSeconds(0.3f);
        Tap(Key::Enter);
        WaitForHub();
        WaitForSimulation();
        CloseNotices();
    }

    /// The calendar from the hub: its tile is below the next game's.
    CalendarVariables& OpenCalendar() {
        FocusNextGame();
        Tap(Key::Down);
        Tap(Key::Enter);
        RunUntil([] { return !engine::FindComponents<CalendarVariables>().empty(); }, "the calendar", kScreenFrames);
        RunSeconds(1.0f);
        return *engine::FindComponents<CalendarVariables>().front();
    }

    /// Months with the triggers' keys and days with the arrows, to the cell of the day, or to the season's last day
    /// when the day lies past the months of its games; then simulate and confirm.
    void SimulateToDayByCalendar(const engine::DateTime& day) {
        CalendarVariables& calendar = OpenCalendar();
        for (int step = 0; step < 12 && calendar.CurrentShownMonth() < day.Month(); ++step) {
            const int shown = calendar.CurrentShownMonth();
            Tap(Key::T);
            if (calendar.CurrentShownMonth() == shown) {
                break;
            }
        }
        ASSERT_NE(calendar.FocusedDay(), nullptr);
        const int last = engine::DateTime::DaysInMonth(day.Year(), calendar.CurrentShownMonth());
        const int target = calendar.CurrentShownMonth() == day.Month() ? day.Day() : last;
        const int from = calendar.FocusedDay()->Data().GameDate->Day();
        Tap(target >= from ? Key::Right : Key::Left, std::abs(target - from));
        ASSERT_EQ(calendar.FocusedDay()->Data().GameDate->Day(), target);
        const int played = TheSeason().GamesPlayed();
        Tap(Key::Z);
        // A return of injured players may be asked about first, then the simulation itself.
        const auto started = [&calendar, played] {
            return calendar.IsSimulating() || SeasonHubComponent::IsSeasonRoutineRunning() ||
                   TheSeason().GamesPlayed() != played;
        };
        for (int question = 0; question < 4 && !started(); ++question) {
            RunUntil([&started] { return App::M().Popup().open() || started(); }, "the calendar's question",
                     kScreenFrames);
            RunSeconds(0.3f);
            if (App::M().Popup().open()) {
                Tap(Key::Enter);
            }
        }
        RunUntil([&calendar] { return !calendar.IsSimulating() && !SeasonHubComponent::IsSeasonRoutineRunning(); },
                 "the calendar's simulation", kSimulationFrames);
        RunSeconds(1.0f);
        CloseNotices();
        Tap(Key::Escape);
        RunSeconds(1.0f);
        WaitForHub();
    }

    /// The regular season to its end, as the probe's season command goes through it: from the calendar, two weeks
    /// past the next game at a time.
    void PlayOutRegularSeason() {
        for (int step = 0; step < 30 && !TheSeason().AllGamesPlayed(); ++step) {
            SimulateToDayByCalendar(TheSeason().NextGame()->Date().AddDays(kCalendarStepDays));
        }
        ASSERT_TRUE(TheSeason().AllGamesPlayed());
    }

    static eElementID HubTileInFocus() {
        return UIElementID::Of(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()));
    }

    /// The arrows up and left lead to the hub's first tile, that of the next game.
    void FocusNextGame() {
        for (int step = 0; step < 6 && HubTileInFocus() != eElementID::FranchiseHubMenu_Next; ++step) {
            Tap(step % 2 == 0 ? Key::Up : Key::Left);
        }
        ASSERT_EQ(HubTileInFocus(), eElementID::FranchiseHubMenu_Next);
    }

    /// The next step of the hub: its first tile, then the select key.
    void NextStep() {
        FocusNextGame();
        Tap(Key::Enter);
        RunSeconds(0.5f);
    }

    /// From the hub of a finished regular season through the bracket, by keys, to the hub of a finished postseason.
    void PlayPostseason() {
        ASSERT_EQ(Hub().View()->ScreenState, eSeasonState::SeasonFinished);
        NextStep();
        probe::WaitForScreen(*this, ePostSeasonBracketsContext);
        RunSeconds(1.0f);
        CloseNotices();
        Shoot("franchise_bracket");
        const auto postseason = TheSeason().Postseason();
        for (int game = 0; game < 30 && !PostSeasonView::IsPostSeasonComplete(*postseason); ++game) {
            Tap(Key::Z);
            RunUntil([] { return App::M().Popup().open(); }, "the bracket's question", kScreenFrames);
            RunSeconds(0.3f);
            Tap(Key::Enter);
            WaitForSimulation();
            RunSeconds(0.5f);
            CloseNotices();
        }
        ASSERT_TRUE(PostSeasonView::IsPostSeasonComplete(*postseason));
        Tap(Key::Escape);
        WaitForHub();
        if (Hub().View()->ScreenState == eSeasonState::PostSeasonEliminated) {
            NextStep();
            WaitForHub();
        }
    }

    FranchiseRolloverPlayerListVariables& WaitForWinterPage() { return probe::WaitForWinterPage(*this); }

    /// From the hub of a finished postseason: both pages of the winter, each left with the select key, then the next
    /// season's hub, through the notice of the replaced retirees and the reserves that it leads to when there is one.
    /// Returns the screens in the order in which they came.
    std::vector<std::string> PlayWinter() {
        std::vector<std::string> screens;
        const int year = TheSeason().CurrentYear();
        NextStep();
        for (int page = 0; page < 2; ++page) {
            FranchiseRolloverPlayerListVariables& shown = WaitForWinterPage();
            const bool retirees = dynamic_cast<FranchiseRetireePlayerListVariables*>(&shown) != nullptr;
            screens.emplace_back(retirees ? "retirees" : "free agents");
            Shoot(retirees ? "franchise_rollover_retirees" : "franchise_rollover_free_agents");
            Tap(Key::Enter);
        }
        RunUntil([this, year] { return TheSeason().CurrentYear() == year + 1 && IsIn(eSeasonHubContext); },
                 "the next season's hub", kSimulationFrames);
        // The notice of the retirees and their replacements leads to the reserves, whose back returns to the hub.
        for (int step = 0; step < 600 && !IsIn(eManageGlobalRostersFranchiseReservesContext); ++step) {
            if (App::M().Popup().open()) {
                const bool replaced = engine::FindComponent<RetireesReplacedPopupUIView>() != nullptr;
                if (replaced && (screens.empty() || screens.back() != "retirees replaced")) {
                    screens.emplace_back("retirees replaced");
                }
                Tap(Key::Enter);
                RunSeconds(0.5f);
            } else if (Hub().IsStartupDataLoaded() && !Hub().ShowNewlyRetired() &&
                       TheFranchise().GetNewlyRetiredList().empty() && !SeasonHubComponent::IsSeasonRoutineRunning()) {
                break;
            }
            RunFrame();
        }
        if (IsIn(eManageGlobalRostersFranchiseReservesContext) || Observe("context") == "60-changing") {
            probe::WaitForScreen(*this, eManageGlobalRostersFranchiseReservesContext);
            screens.emplace_back("reserves");
            RunSeconds(1.0f);
            Tap(Key::Escape);
        }
        WaitForHub();
        return screens;
    }

    /// Every press of the walk on the first controller instead of the keyboard, from the start screen on.
    bool _byController = false;

    void Shoot(const std::string& name) {
        const char* folder = std::getenv("ZARVO_SHOTS");
        if (folder == nullptr) {
            return;
        }
        OpenRenderer();
        for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
            engine::Global<engine::Screen>().ReportSize(width, height);
            RunFrames(20);
            SaveScreenshot(engine::Path(folder) / fmt::format("{}_{}x{}.png", name, width, height));
        }
    }
};

TEST_F(FranchiseWalk, AShortSeasonByKeysGoesThroughTheBracketAndTheWinterToTheNextSeasonsHub) {
    NewFranchise({});
    const auto& schedule = TheSeason().UserSchedule();
    ASSERT_EQ(std::ranges::count_if(schedule, [](const auto& game) { return !game->IsAllStarGame(); }), 52);
    const int year = TheSeason().CurrentYear();
    PlayOutRegularSeason();
    PlayPostseason();
    ASSERT_EQ(Hub().View()->ScreenState, eSeasonState::PostSeasonFinished);
    const std::vector<std::string> winter = PlayWinter();

    ASSERT_GE(winter.size(), 2u);
    EXPECT_EQ(winter[0], "retirees");
    EXPECT_EQ(winter[1], "free agents");
    if (winter.size() > 2) {
        EXPECT_EQ(winter[2], "retirees replaced");
        EXPECT_EQ(winter.back(), "reserves");
    }
    EXPECT_EQ(TheSeason().CurrentYear(), year + 1);
    EXPECT_EQ(TheSeason().GamesPlayed(), 0);
    EXPECT_EQ(Hub().View()->ScreenState, eSeasonState::InSeason);

    // Team statistics, under the standings, step back with the left bumper's key to the season just ended.
    FocusNextGame();
    Tap(Key::Right);
    Tap(Key::Down);
    ASSERT_EQ(HubTileInFocus(), eElementID::FranchiseHubMenu_TeamStats);
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eFranchisePlayerStatsContext);
    RunSeconds(1.0f);
    auto* stats = engine::FindComponents<PlayerStatsVariables>().front();
    ASSERT_EQ(stats->Years().size(), 2u);
    Tap(Key::Q);
    ASSERT_EQ(stats->CurYear(), year);
    const auto stored = TheFranchise().GetYearlyTeamPlayerStatsForTeam(stats->CurTeam(), year);
    ASSERT_NE(stored, nullptr);
    ASSERT_FALSE(stats->StatData().empty());
    for (const PlayerStatData& row : stats->StatData()) {
        const auto& records = stored->PlayerStatRecords();
        EXPECT_NE(std::ranges::find(records, row.StatsObj), records.end()) << row.ToString();
    }
    Shoot("franchise_statistics_last_year");
    Tap(Key::Escape);
    WaitForHub();

    // The new season's hub takes its player's keys: the free agents' tile, right of the reserves under the roster,
    // opens the screen where players are replaced, and a game is simulated.
    FocusNextGame();
    Tap(Key::Right, 2);
    Tap(Key::Down);
    Tap(Key::Right);
    ASSERT_EQ(HubTileInFocus(), eElementID::FranchiseHubMenu_AddFreeAgents);
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eReplacePlayersContext);
    Shoot("franchise_replace_players");
    Tap(Key::Escape);
    WaitForHub();
    SimulateNextGame();
    EXPECT_EQ(TheSeason().GamesPlayed(), 1);
}

/// The same franchise with the controller alone: the calendar, the bracket, both pages of the winter, the next season's
/// hub, and back to the main menu.
// The bracket is the franchise's or the stand-alone postseason's, by the mode being played: behind the franchise's it
// shows the franchise's club, not the club of a stand-alone postseason kept from another sitting.
TEST_F(FranchiseWalk, TheFranchisesBracketStandsOnTheFranchisesClubAndNotOnTheStandAlonePostseasons) {
    NewFranchise({});
    const eTeam club = TheFranchise().UserTeam();
    const eTeam other = club == eTeam{9} ? eTeam{10} : eTeam{9};
    User& user = *Session::Current().MainUser();
    const std::shared_ptr<Postseason> standAlone = user.GameProgress()->StandalonePostseason();
    standAlone->Clear();
    probe::RunRoutine(*this, standAlone->SetupRandom(other, GlobalData::kFullRosterSize, eRosterType::Original),
                      "the draw of a stand-alone bracket", 600 * probe::kFramesPerSecond);
    ASSERT_EQ(standAlone->ChosenUserTeam(), other);
    PlayOutRegularSeason();
    NextStep();
    probe::WaitForScreen(*this, ePostSeasonBracketsContext);
    RunSeconds(2.0f);
    const auto* background = engine::FindComponent<MatchTeamBackground>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->SkinTeam(), club) << "the background is that of " << engine::EnumName(background->SkinTeam());
}

// A game of the postseason saved and quit, then continued after a restart from the offer of the start screen and
// played to its end, returns to a bracket that stands on the franchise's club as it did before, and not on the
// game's own background that the start screen put up.
TEST_F(FranchiseWalk, TheBracketThatAContinuedGameOfThePostseasonReturnsToStandsOnTheFranchisesClub) {
    NewFranchise({});
    const eTeam club = TheFranchise().UserTeam();
    PlayOutRegularSeason();
    NextStep();
    probe::WaitForScreen(*this, ePostSeasonBracketsContext);
    RunSeconds(2.0f);
    CloseNotices();
    ASSERT_TRUE(TheSeason().Postseason()->IsUserQualified()) << "the club missed the postseason";
    const auto shownClub = [] {
        const auto* background = engine::FindComponent<MatchTeamBackground>();
        return background != nullptr ? background->SkinTeam() : eTeam::None;
    };
    ASSERT_EQ(shownClub(), club) << "before the game: " << engine::EnumName(shownClub());
    Tap(Key::Escape);
    WaitForHub();
    SaveAndQuitTheNextMatch();

    Restart();
    probe::BootToStartScreen(*this);
    Tap(Key::Enter);
    RunSeconds(1.0f);
    ASSERT_TRUE(App::M().Popup().open()) << "the saved game is not offered";
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eInGameContext);
    for (int press = 0; press < 4000 && !IsIn(ePostGameStatsContext); ++press) {
        Tap(Key::Space);
        RunSeconds(1.3f);
    }
    ASSERT_TRUE(IsIn(ePostGameStatsContext)) << "the match never reached its box score";
    RunSeconds(2.0f);
    for (int press = 0; press < 6 && !IsIn(ePostSeasonBracketsContext); ++press) {
        Tap(Key::Enter);
        RunSeconds(2.0f);
    }
    probe::WaitForScreen(*this, ePostSeasonBracketsContext);
    RunSeconds(3.0f);
    EXPECT_EQ(shownClub(), club) << "the bracket stands on the background of " << engine::EnumName(shownClub());
}

TEST_F(FranchiseWalk, AShortSeasonByTheControllerGoesThroughTheBracketAndTheWinterToTheNextSeasonsHub) {
    _byController = true;
    NewFranchise({});
    const int year = TheSeason().CurrentYear();
    PlayOutRegularSeason();
    PlayPostseason();
    ASSERT_EQ(Hub().View()->ScreenState, eSeasonState::PostSeasonFinished);
    const std::vector<std::string> winter = PlayWinter();
    ASSERT_GE(winter.size(), 2u);
    EXPECT_EQ(winter[0], "retirees");
    EXPECT_EQ(winter[1], "free agents");
    EXPECT_EQ(TheSeason().CurrentYear(), year + 1);
    EXPECT_EQ(Hub().View()->ScreenState, eSeasonState::InSeason);
    for (int press = 0; press < 4 && !IsIn(eTileMainMenuContext); ++press) {
        Tap(Key::Escape);
        RunSeconds(1.5f);
    }
    probe::WaitForScreen(*this, eTileMainMenuContext);
}

/// A stand-alone postseason, from the main menu to its champion, with the controller's buttons alone.
class PostseasonByController : public FranchiseWalk {
protected:
    using Pad = engine::PadButton;

    void Push(Pad button, int times = 1) {
        for (int push = 0; push < times; ++push) {
            Press(button);
            RunFrames(4);
        }
    }

    /// Steps the focus with the pad's arrows until it rests on the tile, trying each direction in turn.
    void FocusTile(eElementID tile) {
        constexpr std::array kWays = {Pad::Down, Pad::Right, Pad::Up, Pad::Left};
        for (int step = 0; step < 24 && HubTileInFocus() != tile; ++step) {
            Push(kWays[(step / 3) % kWays.size()]);
        }
        ASSERT_EQ(HubTileInFocus(), tile);
    }

    static Postseason& ThePostseason() {
        return *Session::Current().MainUser()->GameProgress()->StandalonePostseason();
    }

    void CloseNoticesByPad() {
        for (int notice = 0; notice < 40 && App::M().Popup().open(); ++notice) {
            Push(Pad::South);
            RunSeconds(0.6f);
        }
        ASSERT_FALSE(App::M().Popup().open()) << "the notices do not end";
    }

    void WaitForPostseasonHub() {
        RunUntil([this] { return probe::IsSeasonHubSettled(*this); }, "the postseason's hub", kSimulationFrames);
        RunSeconds(1.0f);
        CloseNoticesByPad();
    }

    static std::string TextOf(const engine::Node& cell, std::string_view child) {
        const engine::Node* node = cell.FindDescendant(child);
        return node != nullptr ? node->GetComponent<engine::Label>()->Text() : std::string();
    }

    /// From the start screen by pad: a new postseason on the shipped rosters, its hub, then its bracket, with the
    /// notices that come up on the way closed.
    void OpenTheBracketOfANewPostseason() {
        probe::BootToStartScreen(*this);
        Push(Pad::South);
        probe::WaitForScreen(*this, eTileMainMenuContext);
        // Right of the exhibition the franchise's column, right of it the postseason's, whose lower strip starts anew.
        Push(Pad::Right, 2);
        Push(Pad::Down);
        ASSERT_EQ(HubTileInFocus(), eElementID::MainMenu_NewPostSeason);
        Push(Pad::South);
        probe::WaitForScreen(*this, eManageRosterListPostSeasonRosterSelectContext);
        Push(Pad::South);
        probe::WaitForScreen(*this, eStandAlonePostSeasonModeContext);
        RunSeconds(1.0f);
        for (int press = 0; press < 6 && !IsIn(eSeasonHubContext); ++press) {
            Push(Pad::South);
            RunSeconds(1.5f);
        }
        WaitForPostseasonHub();
        ASSERT_TRUE(ThePostseason().Initialized());

        FocusTile(eElementID::PostSeasonHubMenu_Brackets);
        Push(Pad::South);
        probe::WaitForScreen(*this, eStandAlonePostSeasonBracketsContext);
        RunSeconds(1.0f);
        CloseNoticesByPad();
    }
};

TEST_F(PostseasonByController, FromTheMainMenuTheBracketShowsItsSeedsThenIsSimulatedToItsChampion) {
    ASSERT_NO_FATAL_FAILURE(OpenTheBracketOfANewPostseason());
    ASSERT_NE(engine::FindComponent<MatchTeamBackground>(), nullptr);
    EXPECT_EQ(engine::FindComponent<MatchTeamBackground>()->SkinTeam(), ThePostseason().ChosenUserTeam());
    Shoot("bracket_before");

    // Before the user's first game: every series that has not begun shows its seeded clubs and no score.
    int seeded = 0;
    for (const TeamBracketVariables* cell : engine::FindComponents<TeamBracketVariables>()) {
        if (!cell->GetNode().IsActiveInHierarchy() || cell->teamName == nullptr || cell->teamName->Text().empty()) {
            continue;
        }
        ++seeded;
        const std::string score = cell->score != nullptr ? cell->score->Text() : std::string();
        // Only the other league's wild card may have been played on the way to the user's first game.
        if (cell->GetNode().Name().find("WC") == std::string::npos) {
            EXPECT_EQ(score, "") << cell->GetNode().Name();
        }
    }
    // Five a league: both wild cards and the three division series' seeds that wait for them.
    EXPECT_GE(seeded, 10) << "the seeded clubs of both leagues";
    EXPECT_EQ(ThePostseason().GetUserSeries()->GamesPlayed(), 0);

    // West asks whether to simulate, South confirms, game by game while the user's club is in it.
    for (int game = 0; game < 30 && !PostSeasonView::IsPostSeasonComplete(ThePostseason()); ++game) {
        Push(Pad::West);
        RunUntil([] { return App::M().Popup().open(); }, "the question whether to simulate", kScreenFrames);
        RunSeconds(0.3f);
        Push(Pad::South);
        RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, "the game", kSimulationFrames);
        RunSeconds(0.5f);
        CloseNoticesByPad();
    }
    ASSERT_TRUE(PostSeasonView::IsPostSeasonComplete(ThePostseason()));
    if (!ThePostseason().GetVexaSeries()->IsComplete()) {
        // Out before the end: the hub's next step plays the rest of the bracket out.
        Push(Pad::East);
        WaitForPostseasonHub();
        FocusTile(eElementID::PostSeasonHubMenu_Game);
        Push(Pad::South);
        RunSeconds(0.5f);
        WaitForPostseasonHub();
        FocusTile(eElementID::PostSeasonHubMenu_Brackets);
        Push(Pad::South);
        probe::WaitForScreen(*this, eStandAlonePostSeasonBracketsContext);
        RunSeconds(1.0f);
    }
    ASSERT_TRUE(ThePostseason().GetVexaSeries()->IsComplete());
    Shoot("bracket_champion");
    const eTeam champion = ThePostseason().GetVexaSeries()->Winner();
    const std::string name = engine::FindNode("WSTeamName1")->GetComponent<engine::Label>()->Text();
    EXPECT_FALSE(name.empty()) << "the champion is named";
    const auto* bar = engine::FindNode("Prompts")->GetComponent<NavbarManager>();
    EXPECT_TRUE(bar->IsLocked(InputUtils::eInput::UI_Action1)) << "nothing is left to simulate";
    const engine::Node* indicator = engine::FindNode("WSWinIndicatorUser");
    EXPECT_EQ(indicator != nullptr && indicator->IsActiveInHierarchy(), champion == ThePostseason().ChosenUserTeam());
    Push(Pad::West);
    RunFrames(10);
    EXPECT_FALSE(App::M().Popup().open());
}

// A notice that the bracket opens over itself, here of a man hurt in the last game, keeps the simulate key: pressed
// while it is up, it neither asks over the notice nor plays a game; once the notice is closed, the key asks as before.
TEST_F(PostseasonByController, TheSimulateKeyAsksNothingWhileANoticeIsOpenOverTheBracket) {
    ASSERT_NO_FATAL_FAILURE(OpenTheBracketOfANewPostseason());
    ASSERT_FALSE(PostSeasonView::IsPostSeasonComplete(ThePostseason()));

    Postseason& postseason = ThePostseason();
    const std::vector<int> players = PlayerDataManager::Instance()->GetPlayerIdsByTeam(postseason.ChosenUserTeam());
    ASSERT_FALSE(players.empty());
    postseason.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(
        players.front(), eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Minor, 6.0f, postseason.GameTime()));
    postseason.GetNewlyInjuredList()[players.front()] = false;
    auto* bracket = dynamic_cast<PostSeasonView*>(UIScreenFactory::Get(UIScreenID::ePostSeason));
    ASSERT_NE(bracket, nullptr);
    bracket->InitNewlyInjured();
    RunUntil([] { return !engine::FindComponents<NewlyInjuredPopupUIView>().empty(); }, "the notice", kScreenFrames);
    RunSeconds(0.5f);
    const PopupUIView* notice = App::M().Popup().View();
    ASSERT_NE(notice, nullptr);

    const int played = postseason.GetUserSeries()->GamesPlayed();
    Push(Pad::West);
    RunSeconds(1.0f);
    EXPECT_EQ(App::M().Popup().View(), notice) << "a question was opened over the notice";
    Push(Pad::South);
    RunSeconds(1.0f);
    RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, "any game begun", kSimulationFrames);
    EXPECT_FALSE(App::M().Popup().open()) << "the notice closes with its own button";
    EXPECT_EQ(postseason.GetUserSeries()->GamesPlayed(), played);

    Push(Pad::West);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to simulate", kScreenFrames);
}

// The postseason's roster tile opens its lineups under the postseason's name, not the roster editor's, and back
// leads to its hub.
TEST_F(PostseasonByController, ThePostseasonsLineupsSayInTheirTitleThatTheyAreThePostseasons) {
    ASSERT_NO_FATAL_FAILURE(OpenTheBracketOfANewPostseason());
    Push(Pad::East);
    WaitForPostseasonHub();
    // The roster's tile is the leftmost under the bracket's.
    Push(Pad::Right);
    Push(Pad::Down);
    for (int step = 0; step < 3 && HubTileInFocus() != eElementID::PostSeasonHubMenu_Roster; ++step) {
        Push(Pad::Left);
    }
    ASSERT_EQ(HubTileInFocus(), eElementID::PostSeasonHubMenu_Roster);
    Push(Pad::South);
    probe::WaitForScreen(*this, eManageGlobalRostersFranchiseLineupsContext);
    RunSeconds(1.0f);
    const auto showsInTitle = [](const std::string& text) {
        return std::ranges::any_of(engine::FindComponents<engine::Label>(), [&text](const engine::Label* label) {
            return label->GetNode().IsActiveInHierarchy() && label->Text().find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(showsInTitle(engine::ToUpper(engine::Localize("FullPostSeasonLabel"))));
    EXPECT_FALSE(showsInTitle(engine::ToUpper(engine::Localize("TitlebarManageRosters"))));
    Push(Pad::East);
    WaitForPostseasonHub();
}

// The simulate key acts on the next game's tile alone, and its prompt stands only while that tile is chosen.
TEST_F(FranchiseWalk, TheSimulatePromptStandsOnlyOnTheNextGameTile) {
    NewFranchise({});
    const auto simulateShown = [] {
        const NavbarManager* bar =
            SeasonHubComponent::Current()->View()->MenuVariables()->GetNode().GetComponentInChildren<NavbarManager>();
        return bar != nullptr && bar->IsShowing(InputUtils::eInput::UI_Action1);
    };
    FocusNextGame();
    RunFrames(2);
    EXPECT_TRUE(simulateShown()) << "on the next game";
    Tap(Key::Down);
    RunFrames(2);
    ASSERT_EQ(HubTileInFocus(), eElementID::FranchiseHubMenu_Calendar);
    EXPECT_FALSE(simulateShown()) << "on the calendar";
    Tap(Key::Right);
    RunFrames(2);
    EXPECT_FALSE(simulateShown()) << "on the tile beside the calendar";
    FocusNextGame();
    RunFrames(2);
    EXPECT_TRUE(simulateShown()) << "back on the next game";
    Tap(Key::Z);
    RunUntil([] { return App::M().Popup().open(); }, "the question before the game", kScreenFrames);
}

TEST_F(FranchiseWalk, ANewFranchiseTellsTheAnalyticsItsRosterSizeAndTheSettingsOfItsSeason) {
    std::vector<std::string> actions;
    Analytics::OnAction().Add(&engine::Global<engine::Trackable>(),
                              [&](const std::string& action) { actions.push_back(action); });
    NewFranchise({.injurySteps = 1, .lengthSteps = 2});
    Analytics::OnAction().Clear();
    ASSERT_EQ(TheSeason().SeasonType(), eSeasonType::Short);
    const std::vector<std::string> expected = {
        TheSeason().RosterSize() == 16 ? "Roster Size 16" : "Roster Size 25",
        fmt::format("Trade Settings {}", engine::EnumName(TheSeason().TradesSetting())),
        fmt::format("Injury Settings {}", engine::EnumName(TheSeason().InjurySetting())),
        "Season Length Short",
    };
    const auto first = std::ranges::find(actions, expected.front());
    ASSERT_NE(first, actions.end()) << testing::PrintToString(actions);
    EXPECT_EQ(std::vector(first, first + std::min<std::ptrdiff_t>(4, actions.end() - first)), expected);
}

// The hub answers the right bumper with nothing, so its bar offers no prompt for it: a prompt there would promise a
// screen that neither the key nor a click on the prompt opens.
TEST_F(FranchiseWalk, TheHubsBarOffersNoPromptForTheBumperThatItLeavesUnanswered) {
    NewFranchise({});
    const NavbarManager* bar =
        SeasonHubComponent::Current()->View()->MenuVariables()->GetNode().GetComponentInChildren<NavbarManager>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsShowing(InputUtils::eInput::UI_Select));
    EXPECT_TRUE(bar->IsShowing(InputUtils::eInput::UI_Back));
    EXPECT_FALSE(bar->IsShowing(InputUtils::eInput::UI_RightBumper));
    Tap(Key::E);
    RunSeconds(1.0f);
    EXPECT_TRUE(IsIn(eSeasonHubContext)) << "the bumper leaves the hub where it is";
    EXPECT_FALSE(App::M().Popup().open());
}

/// The hub's next game begun, and its match saved and quit from the pause menu, its question answered.
void FranchiseWalk::SaveAndQuitTheNextMatch() {
    NextStep();
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(1.0f);
    for (int press = 0; press < 10 && !IsIn(eInGameContext); ++press) {
        Tap(press % 2 == 0 ? Key::Enter : Key::P);
        RunSeconds(2.0f);
    }
    probe::WaitForScreen(*this, eInGameContext);
    RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming(); },
             "a moment between pitches", kSimulationFrames);
    RunSeconds(2.0f);
    Tap(Key::Escape);
    RunSeconds(1.0f);
    probe::ClickNode(*this, "SaveAndQuit");
    RunSeconds(1.0f);
    Tap(Key::Left);
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eTileMainMenuContext);
}

// The ratings that the simulated games keep from one game to the next reach over every player of the league; the
// main menu has no use for them once the season is left.
TEST_F(FranchiseWalk, TheRatingsKeptForSimulatedGamesAreLetGoWhenTheSeasonIsLeftForTheMainMenu) {
    NewFranchise({});
    SimulateNextGame();
    ASSERT_GT(SimScoreboard::KeptRatingsHeld(), 0u) << "the simulated game kept no ratings";
    for (int press = 0; press < 4 && !IsIn(eTileMainMenuContext); ++press) {
        Tap(Key::Escape);
        RunSeconds(1.5f);
    }
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_EQ(SimScoreboard::KeptRatingsHeld(), 0u);

    // The franchise taken up again keeps them anew, and a match of it saved and quit from its pause menu goes to the
    // main menu by another way, which lets them go as well.
    RunSeconds(1.0f);
    probe::ClickNode(*this, "FranchiseColumn/Franchise");
    WaitForHub();
    SimulateNextGame();
    ASSERT_GT(SimScoreboard::KeptRatingsHeld(), 0u) << "the franchise taken up again kept no ratings";
    SaveAndQuitTheNextMatch();
    ASSERT_TRUE(TheFranchise().HasAutoSave());
    EXPECT_EQ(SimScoreboard::KeptRatingsHeld(), 0u);
}

// A franchise's clubs are its own: a trade in it is no trade of the shipped clubs. A match of it saved and quit from
// its pause menu leaves for the main menu, and the exhibition picked there fields the shipped clubs again.
TEST_F(FranchiseWalk, AnExhibitionAfterAFranchiseMatchQuitFromItsPauseMenuFieldsTheShippedClubs) {
    NewFranchise({});
    const eTeam first = static_cast<eTeam>(1);
    const eTeam second = static_cast<eTeam>(2);
    const ZarvoTeamArray& franchiseClubs = *TheFranchise().ActiveRoster->TeamList();
    ZarvoTeam& firstClub = *franchiseClubs.at(engine::ToInt(first));
    ZarvoTeam& secondClub = *franchiseClubs.at(engine::ToInt(second));
    const int traded = firstClub.FullPitcherList().front().PlayerId;
    const int received = secondClub.FullPitcherList().front().PlayerId;
    firstClub.ReplacePlayer(traded, received);
    secondClub.ReplacePlayer(received, traded);
    const auto fieldedClub = [](eTeam team) {
        return SimulationDataManager::Instance()->GetZarvoTeam(team,
                                                               Session::Current().MainUser()->Options()->RosterType());
    };
    ASSERT_TRUE(fieldedClub(first)->ContainsPlayer(received)) << "the franchise does not play with its own clubs";

    SaveAndQuitTheNextMatch();
    ASSERT_TRUE(TheFranchise().HasAutoSave());

    RunSeconds(1.0f);
    probe::ClickNode(*this, "Exhibition");
    probe::WaitForScreen(*this, eExhibitionModeContext);
    for (const auto& [team, own, other] : {std::tuple{first, traded, received}, std::tuple{second, received, traded}}) {
        const std::shared_ptr<ZarvoTeam> club = fieldedClub(team);
        EXPECT_NE(club.get(), franchiseClubs.at(engine::ToInt(team)).get()) << engine::ToInt(team);
        EXPECT_TRUE(club->ContainsPlayer(own)) << engine::ToInt(team);
        EXPECT_FALSE(club->ContainsPlayer(other)) << engine::ToInt(team);
    }
    // The franchise keeps its trade for when it is taken up again.
    EXPECT_TRUE(firstClub.ContainsPlayer(received));
}

TEST_F(FranchiseWalk, TheMouseAloneGoesFromAFreshProfileToTheHubASimulatedGameAndTheCalendar) {
    probe::BootToStartScreen(*this);
    probe::ClickNode(*this, "StartMenu/StartButton");
    probe::WaitForScreen(*this, eTileMainMenuContext);
    probe::ClickNode(*this, "FranchiseColumn/NewFranchise");
    probe::WaitForScreen(*this, eManageRosterlistNewFranchiseModeContext);
    probe::ClickText(*this, engine::Localize("Select"));
    probe::WaitForScreen(*this, eNewFranchiseContext);
    RunSeconds(1.0f);
    // The club shown, then the season's settings as they are offered, each by the prompt that goes on.
    for (int click = 0; click < 6 && !IsIn(eSeasonHubContext); ++click) {
        for (const char* prompt : {"Select", "PromptContinue", "NewsPaperContinue"}) {
            if (!IsIn(eSeasonHubContext) && CanClickText(engine::Localize(prompt))) {
                probe::ClickText(*this, engine::Localize(prompt));
                RunSeconds(1.5f);
            }
        }
    }
    RunUntil([this] { return IsIn(eSeasonHubContext); }, "the hub", kSimulationFrames);
    for (int notice = 0;
         notice < 20 && !(SeasonHubComponent::Current() != nullptr &&
                          SeasonHubComponent::Current()->IsStartupDataLoaded() && !App::M().Popup().open());
         ++notice) {
        RunSeconds(1.0f);
        if (CanClickText(engine::Localize("NewsPaperContinue"))) {
            probe::ClickText(*this, engine::Localize("NewsPaperContinue"));
        }
    }
    RunSeconds(1.0f);
    ASSERT_FALSE(App::M().Popup().open());

    probe::ClickNode(*this, "Franchise/Main/Next/Simulate");
    RunUntil([] { return App::M().Popup().open(); }, "the question before the game", kScreenFrames);
    RunSeconds(0.3f);
    probe::ClickText(*this, engine::Localize("PopupAnswerConfirm"));
    RunUntil([] { return TheSeason().GamesPlayed() == 1; }, "the simulated game", kSimulationFrames);
    RunUntil([this] { return IsIn(eSeasonHubContext) && !SeasonHubComponent::IsSeasonRoutineRunning(); },
             "the hub again", kSimulationFrames);
    RunSeconds(1.0f);
    for (int notice = 0; notice < 20 && App::M().Popup().open(); ++notice) {
        probe::ClickText(*this, engine::Localize("NewsPaperContinue"));
        RunSeconds(0.6f);
    }
    EXPECT_EQ(TheSeason().GamesPlayed(), 1);

    probe::ClickNode(*this, "Franchise/Main/Calendar");
    RunUntil([] { return !engine::FindComponents<CalendarVariables>().empty(); }, "the calendar", kScreenFrames);
    RunSeconds(1.0f);
    CalendarVariables& calendar = *engine::FindComponents<CalendarVariables>().front();
    ASSERT_NE(calendar.FocusedDay(), nullptr);
    EXPECT_TRUE(calendar.FocusedDay()->Data().IsNextUnplayedGame());
}

/// A short franchise with the mouse alone through its rollover: each game simulated from the hub's chip, the bracket
/// simulated from its prompt, both pages of the winter, the next season's hub, and back to the main menu.
TEST_F(FranchiseWalk, AShortSeasonByTheMouseGoesThroughTheBracketAndTheWinterToTheNextSeasonsHub) {
    using InputUtils::eInput;
    const auto click = [this](eInput input) {
        probe::ClickPrompt(*this, input);
        RunFrames(4);
    };
    const auto closeNotices = [&] {
        for (int notice = 0; notice < 40 && App::M().Popup().open(); ++notice) {
            click(eInput::UI_Select);
            RunSeconds(0.6f);
        }
        ASSERT_FALSE(App::M().Popup().open()) << "the notices do not end";
    };
    const auto waitForHub = [&] {
        RunUntil([this] { return probe::IsSeasonHubSettled(*this); }, "the hub", kSimulationFrames);
        RunSeconds(1.0f);
        closeNotices();
    };
    const auto answerYes = [this] {
        RunUntil([] { return App::M().Popup().open(); }, "the question", kScreenFrames);
        RunSeconds(0.3f);
        probe::ClickText(*this, engine::Localize("PopupAnswerConfirm"));
    };

    probe::BootToStartScreen(*this);
    probe::ClickNode(*this, "StartMenu/StartButton");
    probe::WaitForScreen(*this, eTileMainMenuContext);
    probe::ClickNode(*this, "FranchiseColumn/NewFranchise");
    probe::WaitForScreen(*this, eManageRosterlistNewFranchiseModeContext);
    click(eInput::UI_Select);
    probe::WaitForScreen(*this, eNewFranchiseContext);
    RunSeconds(1.0f);
    // The club shown, then the season's settings, with the shortest season of the three, each by the prompt that goes
    // on.
    bool shortened = false;
    for (int step = 0; step < 8 && !IsIn(eSeasonHubContext); ++step) {
        const auto* settings = engine::FindComponent<NewSeasonSettingsVariables>();
        if (!shortened && settings != nullptr && settings->GetNode().IsActiveInHierarchy()) {
            RunSeconds(1.0f);
            for (int length = 0; length < 2; ++length) {
                probe::ClickNode(*this, "SeasonType/Next");
                RunFrames(4);
            }
            shortened = true;
        }
        if (!engine::FindComponents<NavbarVariables>().empty() || App::M().Popup().open()) {
            click(eInput::UI_Select);
        }
        RunSeconds(1.5f);
    }
    ASSERT_TRUE(shortened) << "the season's settings";
    waitForHub();
    const int year = TheSeason().CurrentYear();
    ASSERT_LT(TheSeason().UserSchedule().size(), 60u) << "the short season";

    for (int game = 0; game < 60 && !TheSeason().AllGamesPlayed(); ++game) {
        probe::ClickNode(*this, "Franchise/Main/Next/Simulate");
        answerYes();
        RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, "the game", kSimulationFrames);
        waitForHub();
    }
    ASSERT_TRUE(TheSeason().AllGamesPlayed());

    // The hub's next step is the bracket, simulated from its prompt game by game.
    probe::ClickNode(*this, "Franchise/Main/Next");
    probe::WaitForScreen(*this, ePostSeasonBracketsContext);
    RunSeconds(1.0f);
    closeNotices();
    const auto postseason = TheSeason().Postseason();
    for (int game = 0; game < 30 && !PostSeasonView::IsPostSeasonComplete(*postseason); ++game) {
        click(eInput::UI_Action1);
        answerYes();
        RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, "the game", kSimulationFrames);
        RunSeconds(1.0f);
        closeNotices();
    }
    ASSERT_TRUE(PostSeasonView::IsPostSeasonComplete(*postseason));
    click(eInput::UI_Back);
    waitForHub();
    if (Hub().View()->ScreenState == eSeasonState::PostSeasonEliminated) {
        probe::ClickNode(*this, "Franchise/Main/Next");
        RunSeconds(0.5f);
        waitForHub();
    }
    ASSERT_EQ(Hub().View()->ScreenState, eSeasonState::PostSeasonFinished);

    // The winter: both pages go on by their prompt, then the notices and the reserves that they may lead to.
    probe::ClickNode(*this, "Franchise/Main/Next");
    for (int page = 0; page < 2; ++page) {
        probe::WaitForWinterPage(*this, false);
        closeNotices();
        click(eInput::UI_Select);
    }
    RunSeconds(3.0f);
    RunUntil([this, year] { return TheSeason().CurrentYear() == year + 1 && IsIn(eSeasonHubContext); },
             "the next season's hub", kSimulationFrames);
    for (int step = 0; step < 20 && !IsIn(eManageGlobalRostersFranchiseReservesContext); ++step) {
        if (App::M().Popup().open()) {
            click(eInput::UI_Select);
        }
        RunSeconds(0.5f);
    }
    if (IsIn(eManageGlobalRostersFranchiseReservesContext)) {
        RunSeconds(1.0f);
        click(eInput::UI_Back);
    }
    waitForHub();
    EXPECT_EQ(TheSeason().GamesPlayed(), 0);
    EXPECT_EQ(Hub().View()->ScreenState, eSeasonState::InSeason);

    for (int press = 0; press < 4 && !IsIn(eTileMainMenuContext); ++press) {
        click(eInput::UI_Back);
        RunSeconds(1.5f);
    }
    probe::WaitForScreen(*this, eTileMainMenuContext);
}

TEST_F(FranchiseWalk, AMatchSavedAndQuitIsNotOfferedOnceItsFranchiseIsBegunAnew) {
    NewFranchise({});
    NextStep();
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(1.0f);
    for (int press = 0; press < 10 && !IsIn(eInGameContext); ++press) {
        Tap(press % 2 == 0 ? Key::Enter : Key::P);
        RunSeconds(2.0f);
    }
    probe::WaitForScreen(*this, eInGameContext);
    RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming(); },
             "a moment between pitches", kSimulationFrames);
    // The first game of a franchise is the home club's opening day, and the grass says so.
    const FieldLogos* logos = engine::FindComponent<FieldLogos>();
    ASSERT_NE(logos, nullptr);
    for (const auto& [logo, shown] : {std::pair{"Logos/Logo0", true}, std::pair{"Logos/Logo2", false}}) {
        const engine::Node* node = logos->GetNode().Find(logo);
        ASSERT_NE(node, nullptr) << logo;
        EXPECT_EQ(node->IsActive(), shown) << logo;
    }
    RunSeconds(2.0f);
    // The pause menu's save and quit, and its question answered.
    Tap(Key::Escape);
    RunSeconds(1.0f);
    probe::ClickNode(*this, "SaveAndQuit");
    RunSeconds(1.0f);
    Tap(Key::Left);
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    ASSERT_TRUE(TheFranchise().HasAutoSave());

    // A new franchise over it, given up at the roster file.
    RunSeconds(1.0f);
    for (int step = 0; step < 6 && HubTileInFocus() != eElementID::MainMenu_NewFranchise; ++step) {
        Tap(step < 2 ? Key::Right : Key::Down);
    }
    ASSERT_EQ(HubTileInFocus(), eElementID::MainMenu_NewFranchise);
    Tap(Key::Enter);
    RunUntil([] { return App::M().Popup().open(); }, "the warning before the franchise is replaced", kScreenFrames);
    RunSeconds(0.3f);
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eManageRosterlistNewFranchiseModeContext);
    Tap(Key::Escape);
    probe::WaitForScreen(*this, eTileMainMenuContext);

    // The next start goes on to the main menu: the old franchise's match is no game of any franchise.
    Restart();
    probe::BootToStartScreen(*this);
    Tap(Key::Enter);
    RunSeconds(2.0f);
    for (int press = 0; press < 3 && App::M().Popup().open(); ++press) {
        Tap(Key::Enter);
        RunSeconds(2.0f);
    }
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_FALSE(BallGameModel::IsValid());
}

// A match saved and quit from its pause menu leaves the franchise's injuries to the franchise: the game simulated in
// its place hurts a man of the club, and the notice that follows names him and his injury.
TEST_F(FranchiseWalk, TheNoticeOfAManHurtInTheGameSimulatedInPlaceOfASavedMatchNamesHim) {
    NewFranchise({.injurySteps = 3});
    SaveAndQuitTheNextMatch();
    RunSeconds(1.0f);
    probe::ClickNode(*this, "FranchiseColumn/Franchise");
    WaitForHub();

    // Each at-bat of a simulated game hurts somebody, up to the caps of a game.
    InjuryTunables& tuning = GlobalData::Instance()->SimDataContext()->InjuryTunables;
    const InjuryTunables shipped = tuning;
    std::ranges::fill(tuning.InjuryConstants->ByAtBatResult.OccurranceRate, 1.0f);
    for (InjurySettings& setting : tuning.InjurySettings) {
        setting.AISimOccuranceRateModifier = 1.0f;
    }
    FocusNextGame();
    Tap(Key::Z);
    RunUntil([] { return App::M().Popup().open(); }, "the question before the game", kScreenFrames);
    RunSeconds(0.3f);
    Tap(Key::Enter);
    const auto notice = [] {
        for (const NewlyInjuredPopupUIView* shown : engine::FindComponents<NewlyInjuredPopupUIView>()) {
            if (shown->GetNode().IsActiveInHierarchy()) {
                return shown;
            }
        }
        return static_cast<const NewlyInjuredPopupUIView*>(nullptr);
    };
    WaitForSimulation();
    tuning = shipped;
    // A tip about the hurt men of the club may come first; the same key closes it.
    for (int press = 0; press < 10 && notice() == nullptr; ++press) {
        if (App::M().Popup().open()) {
            Tap(Key::Enter);
        }
        RunSeconds(1.0f);
    }
    ASSERT_NE(notice(), nullptr) << "no notice of the man hurt";
    RunSeconds(1.0f);

    ASSERT_FALSE(TheSeason().GetNewlyInjuredList().empty());
    const int hurt = TheSeason().GetNewlyInjuredList().begin()->first;
    EXPECT_NE(PlayerDataManager::Instance()->GetPlayerInjury(hurt), nullptr) << "the lookups miss the season's injury";
    const engine::Node& popup = notice()->GetNode();
    for (const char* line : {"Name", "Duration"}) {
        EXPECT_FALSE(popup.FindDescendant(line)->GetComponent<engine::Label>()->Text().empty()) << line;
    }
    EXPECT_FALSE(popup.Find("Window/Title")->GetComponent<engine::Label>()->Text().empty());
}

// A saved match whose game the schedule no longer holds next is given up, in its file too, as an abandoned match is;
// the saved match of the next game itself is still offered.
TEST_F(FranchiseWalk, TheHubGivesUpASavedMatchThatIsNotTheNextGameAndOffersOneThatIs) {
    NewFranchise({});
    Franchise& franchise = TheFranchise();
    franchise.EnableAutosave();
    const auto saveMatch = [this, &franchise](eTeam home, eTeam away) {
        GameInProgress unfinished;
        unfinished.HomeTeamInfo.Team = home;
        unfinished.AwayTeamInfo.Team = away;
        bool written = false;
        ASSERT_TRUE(franchise.SaveGameProgress(unfinished, [&written] { written = true; }, true));
        support::RunUntilInRealTime(*this, [&written] { return written; }, "the unfinished match on disk");
    };
    // The same two clubs the other way round: the return game, not the one that is due.
    saveMatch(TheSeason().AwayTeam(), TheSeason().HomeTeam());
    NextStep();
    EXPECT_FALSE(App::M().Popup().open()) << "the hub offers a match that is not the next game";
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    EXPECT_FALSE(franchise.HasAutoSave());
    support::RunUntilInRealTime(*this, [&franchise] { return !franchise.IsWritingMatchToDisk(); }, "the files written");
    probe::RunRoutine(*this,
                      Session::Current().MainUser()->GameProgress()->LoadInProgressGameAsync(eGameMode::Franchise, {}),
                      "the unfinished match read", kScreenFrames);
    EXPECT_FALSE(franchise.HasGameInProgress()) << "the file would offer the passed match at the next start";

    RunSeconds(1.0f);
    Tap(Key::Escape);
    WaitForHub();
    saveMatch(TheSeason().HomeTeam(), TheSeason().AwayTeam());
    NextStep();
    RunUntil([] { return App::M().Popup().open(); }, "the offer of the saved match", kScreenFrames);
    EXPECT_EQ(Observe("popup"), "GameInProgress");
    // Its last button, cancel, leaves the match as it was.
    RunSeconds(0.5f);
    Tap(Key::Right, 2);
    Tap(Key::Enter);
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open());
    EXPECT_TRUE(franchise.HasGameInProgress()) << "turning down the offer gives the match up";
}

// The game may be closed while the hub offers the saved match: the popup that closes with it finds no hub to go back
// to, and says nothing of it.
TEST_F(FranchiseWalk, TheGameEndsWhileTheHubOffersTheSavedMatch) {
    NewFranchise({});
    Franchise& franchise = TheFranchise();
    franchise.EnableAutosave();
    GameInProgress unfinished;
    unfinished.HomeTeamInfo.Team = TheSeason().HomeTeam();
    unfinished.AwayTeamInfo.Team = TheSeason().AwayTeam();
    bool written = false;
    ASSERT_TRUE(franchise.SaveGameProgress(unfinished, [&written] { written = true; }, true));
    support::RunUntilInRealTime(*this, [&written] { return written; }, "the unfinished match on disk");
    NextStep();
    RunUntil([] { return App::M().Popup().open(); }, "the offer of the saved match", kScreenFrames);
}

TEST_F(FranchiseWalk, BackFromThePitchersToTheGameSetUpShowsBothClubsAgainAndGoesOnAsBefore) {
    NewFranchise({});
    NextStep();
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(1.0f);
    Tap(Key::Right);
    RunSeconds(1.0f);
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eFranchiseChoosePitcherContext);
    const TeamSide userSide = GameSetup::Current().GetTeamSide(PlayingUser::Player1);
    const eUniform chosen = GameSetup::Current().GetUniform(userSide);
    const eUniformType chosenType = App::M().Uniform().Data().GetUniformType(userSide);
    ASSERT_NE(chosenType, userSide == TeamSide::Home ? eUniformType::Home : eUniformType::Away);
    RunSeconds(1.0f);
    // On to the lineup and back to the pitchers, then back to the set-up.
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eFranchiseChoosePitcherToModifyLineupContext);
    RunSeconds(1.0f);
    Tap(Key::Escape);
    probe::WaitForScreen(*this, eFranchiseChoosePitcherContext);
    RunSeconds(1.0f);
    Tap(Key::Escape);
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(2.0f);
    EXPECT_EQ(App::M().Uniform().Data().GetUniformType(userSide), chosenType) << "the uniform chosen is kept";
    // Both uniforms can still be stepped through, and the figures wear them.
    Tap(Key::Right);
    Tap(Key::Left);
    RunSeconds(1.0f);
    Shoot("franchise_game_setup_again");
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eFranchiseChoosePitcherContext);
    EXPECT_EQ(GameSetup::Current().GetUniform(userSide), chosen);
}

// The set-up's confirmation puts the user on his club's side of the schedule's game and the computer on the other; only
// the user's side may field alumni, and the home and road marks stand over the same sides.
TEST_F(FranchiseWalk, TheGameSetUpPutsTheUserOnHisClubsSideAndTheComputerOnTheOther) {
    NewFranchise({});
    NextStep();
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(1.0f);
    const auto screens = engine::FindComponents<FranchiseGameSetupVariables>();
    ASSERT_EQ(screens.size(), 1u);
    const bool userIsHome = TheSeason().CurrentUserTeam() == TheSeason().HomeTeam();
    const auto markOf = [](const engine::Node* mark) {
        const auto* animator = mark != nullptr ? mark->GetComponent<engine::Animator>() : nullptr;
        return animator != nullptr && animator->CurrentState().IsName("Home") ? "Home" : "Road";
    };
    EXPECT_STREQ(markOf(screens.front()->player1.homeAwayIndicator), userIsHome ? "Home" : "Road");
    EXPECT_STREQ(markOf(screens.front()->player2.homeAwayIndicator), userIsHome ? "Road" : "Home");
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eFranchiseChoosePitcherContext);

    const GameSetup& setup = GameSetup::Current();
    const TeamSide userSide = userIsHome ? TeamSide::Home : TeamSide::Away;
    const TeamSide computerSide = userIsHome ? TeamSide::Away : TeamSide::Home;
    EXPECT_EQ(setup.GetTeamSide(PlayingUser::Player1), userSide);
    EXPECT_EQ(setup.GetTeamSide(PlayingUser::Player2), computerSide);
    ASSERT_NE(setup.GetUser(computerSide), nullptr);
    EXPECT_EQ(setup.GetUser(computerSide)->Device(), Device::Ai);
    EXPECT_EQ(setup.GetUser(userSide).get(), UISession::MainUser());
    EXPECT_EQ(setup.GetTeam(TeamSide::Home), TheSeason().HomeTeam());
    EXPECT_EQ(setup.GetTeam(TeamSide::Away), TheSeason().AwayTeam());
    EXPECT_TRUE(setup.GetUseAlumniIfAvailable(userSide));
    EXPECT_FALSE(setup.GetUseAlumniIfAvailable(computerSide));
}

// A franchise's game is played in full: the options show its nine innings out of the keys' reach, and closing them
// leaves the match's length as it was, whatever the row was stepped to.
TEST_F(FranchiseWalk, TheOptionsBeforeAFranchiseGameShowNineInningsAndLeaveTheMatchsLengthAlone) {
    using enum eGameOptionsStepper;
    NewFranchise({});
    NextStep();
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(1.0f);
    GameSetup::Current().SetNbInnings(5);
    // Nothing on the set-up screen opens this popup yet, so the screen would go on taking the keys.
    for (FranchiseGameSetupVariables* screen : engine::FindComponents<FranchiseGameSetupVariables>()) {
        screen->Input().Suspend();
        screen->SetFocused(false);
    }
    BootManager::Instance()->GameContextSystem().PopupFlowContextMgr().RequestContextTransition(
        PopupFlowContextMgr::ContextUid::eGameOptionsPopupContext, {}, Device::LocalPadDevice1);
    RunSeconds(0.5f);
    const GameOptionsView& options = *UIScreenFactory::GameOptionsViewInstance();
    const UITextStepper& length = options.GetStepper(GameLength);
    const engine::Node* mercy = &options.GetStepper(MercyRule).GetNode();

    EXPECT_TRUE(length.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(length.GetValue(), GameOptionsComponent::kSeasonInnings - 1);
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(Device::LocalPadDevice1), mercy) << "the first row within reach";
    Tap(Key::Up);
    RunSeconds(0.2f);
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(Device::LocalPadDevice1), mercy);
    probe::ClickNode(*this, "Option1/Next");
    RunSeconds(0.2f);
    EXPECT_EQ(length.GetValue(), 0) << "the arrows still step the row";

    Tap(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_EQ(UIScreenFactory::Get(UIScreenID::eGameOptions), nullptr);
    EXPECT_EQ(GameSetup::Current().NbInnings(), 5);
}

// The set-up of a regular season's game plays it by day or by night as the schedule has it, on every visit.
TEST_F(FranchiseWalk, TheGameSetUpTakesTheTimeOfDayOfTheNextScheduledGame) {
    NewFranchise({});
    const engine::DateTime day = TheSeason().NextGame()->Date();
    for (const auto& [hour, isDayGame] : {std::pair(19, false), std::pair(13, true), std::pair(20, false)}) {
        TheSeason().NextGame()->SetDate(engine::DateTime(day.Year(), day.Month(), day.Day(), hour));
        NextStep();
        probe::WaitForScreen(*this, eFranchiseGameSetupContext);
        RunSeconds(1.0f);
        EXPECT_EQ(GameSetup::Current().GetDayTime(), isDayGame) << "a game at " << hour;
        EXPECT_EQ(App::M().Settings().TimeOfDay().GetValue(), isDayGame ? eDayOrNight::Day : eDayOrNight::Night)
            << "the options' time of day for a game at " << hour;
        Tap(Key::Escape);
        probe::WaitForScreen(*this, eSeasonHubContext);
        RunSeconds(1.0f);
    }
}

// The ring of the focus stands round the user's panel, and comes back there when the match options close.
TEST_F(FranchiseWalk, TheGameSetUpsFocusIsOnTheUsersPanel) {
    NewFranchise({});
    NextStep();
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(1.0f);
    const auto screens = engine::FindComponents<FranchiseGameSetupVariables>();
    ASSERT_EQ(screens.size(), 1u);
    const auto isLit = [](const engine::Node* ring) {
        const auto* animator = ring != nullptr ? ring->GetComponent<engine::Animator>() : nullptr;
        return animator != nullptr && animator->CurrentState().IsName("Hover");
    };
    EXPECT_TRUE(isLit(screens.front()->player1.selectorAnimator)) << "the user's panel";
    EXPECT_FALSE(isLit(screens.front()->player2.selectorAnimator)) << "the computer's panel";
    Tap(Key::C);
    RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() != nullptr; }, "the options");
    RunSeconds(0.5f);
    Tap(Key::Escape);
    RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() == nullptr; }, "the options to close");
    RunSeconds(0.5f);
    EXPECT_TRUE(isLit(screens.front()->player1.selectorAnimator)) << "the user's panel after the options";
    EXPECT_FALSE(isLit(screens.front()->player2.selectorAnimator)) << "the computer's panel after the options";
}

// A screen left while a load held the controls, or on the way out of a match, hands the set-up neither: it takes
// the controls back and waits on no other game.
TEST_F(FranchiseWalk, TheGameSetUpTakesBackTheControlsThatALoadHeld) {
    NewFranchise({});
    FocusNextGame();
    InputManagerAbstractionLayer::Instance()->SetInputsEnabled(false);
    MultiplayerManager::Get().SetSkipBarrier(true);
    Utils::HasEnteredMainMenuLoadingFlow() = true;
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    EXPECT_TRUE(InputManagerAbstractionLayer::Instance()->InputsEnabled());
    EXPECT_FALSE(MultiplayerManager::Get().SkipBarrier());
    EXPECT_FALSE(Utils::HasEnteredMainMenuLoadingFlow());
    RunSeconds(1.0f);
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eFranchiseChoosePitcherContext);
}

// The computer's uniform is the computer's: the mouse cannot step it, before the match options or after them.
TEST_F(FranchiseWalk, TheMouseCannotStepTheComputersUniform) {
    NewFranchise({});
    NextStep();
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(1.0f);
    const auto screens = engine::FindComponents<FranchiseGameSetupVariables>();
    ASSERT_EQ(screens.size(), 1u);
    const engine::Node* next = screens.front()->player2.button->FindDescendant("Next");
    ASSERT_NE(next, nullptr);
    const TeamSide computerSide =
        TheSeason().CurrentUserTeam() == TheSeason().HomeTeam() ? TeamSide::Away : TeamSide::Home;
    const eUniformType drawn = App::M().Uniform().Data().GetUniformType(computerSide);
    probe::ClickOn(*this, *next);
    RunSeconds(0.5f);
    EXPECT_EQ(App::M().Uniform().Data().GetUniformType(computerSide), drawn) << "before the options";
    Tap(Key::C);
    RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() != nullptr; }, "the options");
    RunSeconds(0.5f);
    Tap(Key::Escape);
    RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() == nullptr; }, "the options to close");
    RunSeconds(0.5f);
    probe::ClickOn(*this, *next);
    RunSeconds(0.5f);
    EXPECT_EQ(App::M().Uniform().Data().GetUniformType(computerSide), drawn) << "after the options";
    const TeamSide userSide = computerSide == TeamSide::Home ? TeamSide::Away : TeamSide::Home;
    const eUniformType worn = App::M().Uniform().Data().GetUniformType(userSide);
    probe::ClickOn(*this, *screens.front()->player1.button->FindDescendant("Next"));
    RunSeconds(0.5f);
    EXPECT_NE(App::M().Uniform().Data().GetUniformType(userSide), worn) << "the user's own uniform steps";
}

// A franchise played without the mercy rule: the set-up's options show it so, on a return from the pitchers too, and
// closing them leaves the match without it.
TEST_F(FranchiseWalk, TheGameSetUpOptionsShowTheSeasonsMercyRuleAfterAReturnFromThePitchers) {
    NewFranchise({});
    TheFranchise().SetIsMercy(false);
    NextStep();
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(1.0f);
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eFranchiseChoosePitcherContext);
    ASSERT_FALSE(GameSetup::Current().GetMercyRule());
    RunSeconds(1.0f);
    Tap(Key::Escape);
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(2.0f);
    Tap(Key::C);
    RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() != nullptr; }, "the options");
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Settings().MercyRule().GetValue()) << "the options show the mercy rule in force";
    Tap(Key::Escape);
    RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() == nullptr; }, "the options to close");
    EXPECT_FALSE(GameSetup::Current().GetMercyRule()) << "closing the options writes nothing not chosen";
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eFranchiseChoosePitcherContext);
    EXPECT_FALSE(GameSetup::Current().GetMercyRule());
}

// A season fixes its games' innings and parks: its match options offer the mercy rule and the time of day alone, and
// open on the mercy rule.
TEST_F(FranchiseWalk, ASeasonsMatchOptionsOfferOnlyTheMercyRuleAndTheTimeOfDay) {
    NewFranchise({});
    NextStep();
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(1.0f);
    Tap(Key::C);
    RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() != nullptr; }, "the options");
    RunSeconds(1.0f);
    const engine::Node& options = Popup_TeamSelectionOptionsVariables::CurrentInstance()->GetNode();
    const auto isIn = [&options](const engine::Node* node, const char* row) {
        for (; node != nullptr; node = node->Parent()) {
            if (node == options.FindDescendant(row)) {
                return true;
            }
        }
        return false;
    };
    for (const auto& [row, isOffered] : {std::pair("Innings", false), std::pair("Mercy", true),
                                         std::pair("TimeOfDay", true), std::pair("Stadium", false)}) {
        const engine::Node* found = options.FindDescendant(row);
        ASSERT_NE(found, nullptr) << row;
        EXPECT_EQ(found->IsActiveInHierarchy(), isOffered) << row;
    }
    const Device primary = App::M().Device().Primary();
    EXPECT_TRUE(isIn(UIKitExtensions::GetSelectedObject(primary), "Mercy"));
    Tap(Key::Up);
    EXPECT_TRUE(isIn(UIKitExtensions::GetSelectedObject(primary), "Mercy")) << "the innings are not offered";
    Tap(Key::Down, 3);
    EXPECT_FALSE(isIn(UIKitExtensions::GetSelectedObject(primary), "Stadium")) << "nor is the park";
}

// The franchise's set-up keeps its hints up under its match options, and after them.
TEST_F(FranchiseWalk, TheGameSetUpsHintsStayUpUnderItsOptions) {
    NewFranchise({});
    NextStep();
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(1.0f);
    const auto screens = engine::FindComponents<FranchiseGameSetupVariables>();
    ASSERT_EQ(screens.size(), 1u);
    const engine::Node* hints = screens.front()->GetNode().FindDescendant("Hints");
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(hints->IsActive());
    Tap(Key::C);
    RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() != nullptr; }, "the options");
    RunSeconds(0.5f);
    EXPECT_TRUE(hints->IsActive()) << "under the options";
    Tap(Key::Escape);
    RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() == nullptr; }, "the options to close");
    RunSeconds(0.5f);
    EXPECT_TRUE(hints->IsActive()) << "after the options";
}

/// The innings of a pitcher's column, whole innings then the outs of the last one as its decimal: "12.1" is 37 outs.
int OutsOf(const std::string& innings) {
    const std::size_t point = innings.find('.');
    const int whole = std::atoi(innings.substr(0, point).c_str());
    return whole * 3 + (point == std::string::npos ? 0 : std::atoi(innings.substr(point + 1).c_str()));
}

TEST_F(FranchiseWalk, LeadersAtMidSeasonListAtMostFiftyQualifiedPitchersByEarnedRunAverage) {
    NewFranchise({});
    SimulateToDayByCalendar(TheSeason().UserSchedule().at(TheSeason().UserSchedule().size() / 2)->Date());

    // Pitchers with an inning for each game of their club, counted from the statistics of every club.
    int qualified = 0;
    for (int club = 0; club < kClubCount; ++club) {
        const eTeam team = static_cast<eTeam>(club);
        const int games = TheSeason().GetGamesPlayed(team);
        for (const int id : PlayerDataManager::Instance()->GetPlayerIdsByTeam(team)) {
            const auto stats = PlayerDataManager::Instance()->GetPlayerStats(id);
            if (stats == nullptr || games == 0) {
                continue;
            }
            const PlayerStatData row{.StatsObj = stats, .PlayerTeam = team};
            qualified += OutsOf(row.GetPitchingStats(ePitchingStat::InningsPitched)) >= 3 * games ? 1 : 0;
        }
    }
    ASSERT_GT(qualified, 0);

    // The leaders' tile is the last of the middle column.
    FocusNextGame();
    Tap(Key::Right);
    Tap(Key::Down, 2);
    ASSERT_EQ(HubTileInFocus(), eElementID::FranchiseHubMenu_Leaders);
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eFranchiseLeagueLeadersContext);
    RunSeconds(1.0f);
    Shoot("franchise_leaders");
    auto* leaders = engine::FindComponents<LeagueLeadersVariables>().front();
    ASSERT_TRUE(leaders->ShowPitchingStats());
    const auto& rows = leaders->StatData();
    EXPECT_EQ(static_cast<int>(rows.size()), std::min(qualified, LeagueLeadersVariables::kMaxDisplayItems));
    double previous = -1.0;
    for (const PlayerStatData& row : rows) {
        EXPECT_GE(OutsOf(row.GetPitchingStats(ePitchingStat::InningsPitched)),
                  3 * TheSeason().GetGamesPlayed(row.PlayerTeam))
            << row.ToString();
        const double era = std::atof(row.GetPitchingStats(ePitchingStat::EarnedRunAverage).c_str());
        EXPECT_GE(era, previous) << row.ToString();
        previous = era;
    }
    EXPECT_EQ(leaders->Rows().size(), rows.size());
}

/// Notes each injury notice as it comes up, by the player it names.
class InjuryNoticeLog {
public:
    void Look() {
        const NewlyInjuredPopupUIView* popup = nullptr;
        for (const NewlyInjuredPopupUIView* shown : engine::FindComponents<NewlyInjuredPopupUIView>()) {
            popup = shown->GetNode().IsActiveInHierarchy() ? shown : popup;
        }
        const engine::Node* name = popup != nullptr ? popup->GetNode().FindDescendant("Name") : nullptr;
        const std::string text = name != nullptr ? name->GetComponent<engine::Label>()->Text() : std::string();
        if (popup != nullptr && (popup != _last || text != _lastName)) {
            names.push_back(text);
        }
        _last = popup;
        _lastName = text;
    }

    std::vector<std::string> names;

private:
    const NewlyInjuredPopupUIView* _last = nullptr;
    std::string _lastName;
};

/// A seed under which two of the first club's players are hurt in the next month.
class CalendarWalk : public FranchiseWalk {
protected:
    CalendarWalk() : FranchiseWalk({.seed = 314}) {}

    /// A franchise whose seed hurts men of the club, simulated by the calendar to the end of the next month, so that
    /// the roster must be fixed before the next game.
    void SimulateToAHurtRoster() {
        NewFranchise({.injurySteps = 3});
        CalendarVariables& calendar = OpenCalendar();
        Tap(Key::T);
        const engine::DateTime first = *calendar.FocusedDay()->Data().GameDate;
        const engine::DateTime day =
            first.AddDays(engine::DateTime::DaysInMonth(first.Year(), first.Month()) - first.Day());
        Tap(Key::Escape);
        WaitForHub();
        SimulateToDayByCalendar(day);
    }
};

TEST_F(CalendarWalk, TheCalendarSimulatesIntoNextMonthItsCellsAgreeWithTheStandingsAndEachInjuryIsToldOnce) {
    NewFranchise({.injurySteps = 3});
    ASSERT_EQ(TheSeason().InjurySetting(), eInjurySetting::Severe);
    Shoot("franchise_hub_first_day");
    InjuryNoticeLog notices;
    auto watching = std::make_unique<engine::Trackable>();
    OnFrameRun.Add(watching.get(), [&notices](double) { notices.Look(); });

    CalendarVariables& calendar = OpenCalendar();
    const int month = calendar.CurrentShownMonth();
    Tap(Key::T);
    ASSERT_EQ(calendar.CurrentShownMonth(), month + 1);
    ASSERT_NE(calendar.FocusedDay(), nullptr);
    // The last day of the next month.
    const engine::DateTime first = *calendar.FocusedDay()->Data().GameDate;
    const engine::DateTime day =
        first.AddDays(engine::DateTime::DaysInMonth(first.Year(), first.Month()) - first.Day());
    Tap(Key::Escape);
    WaitForHub();
    SimulateToDayByCalendar(day);
    watching.reset();
    Shoot("franchise_hub");
    ASSERT_GT(TheSeason().GamesPlayed(), 0);
    EXPECT_EQ(TheSeason().NextGame()->Date().Date() > day.Date(), true) << "every game up to the day was played";

    // Each new injury of the user's club was told once, by its own notice, whichever screen told it.
    ASSERT_GE(TheSeason().GetNewlyInjuredList().size(), 2u) << "the seed hurts two of the club's players";
    std::vector<std::string> told = notices.names;
    std::ranges::sort(told);
    EXPECT_EQ(std::ranges::adjacent_find(told), told.end()) << "a notice came twice";
    for (const auto& [id, shown] : TheSeason().GetNewlyInjuredList()) {
        EXPECT_TRUE(shown) << id;
    }
    EXPECT_GE(static_cast<int>(told.size()), static_cast<int>(TheSeason().GetNewlyInjuredList().size()));

    // The calendar's months back to the first: every played game's mark and score, from the user's side.
    CalendarVariables& again = OpenCalendar();
    int wins = 0;
    int losses = 0;
    for (int shown = again.CurrentShownMonth(); shown >= month; --shown) {
        for (const auto& cell : again.Days()) {
            const CalendarDayData& data = cell->Data();
            if (!data.Played()) {
                continue;
            }
            const TeamSide side = data.ScheduledGame->GetPlayerSide(TheSeason().ChosenUserTeam());
            const bool won = data.GameScore->WinningSide() == side;
            const engine::Node* mark = cell->GetNode().Find("Game/Mark");
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->GetComponent<engine::Label>()->Text(),
                      engine::Localize(won ? "CalendarWinAbbreviation" : "CalendarLoseAbbreviation"));
            const int winner = data.GameScore->GetTeamRuns(data.GameScore->WinningSide());
            const int loser = data.GameScore->GetTeamRuns(TeamSideExt::OtherSide(data.GameScore->WinningSide()));
            EXPECT_EQ(cell->GetNode().Find("Game/Info")->GetComponent<engine::Label>()->Text(),
                      engine::FormatText(engine::Localize("CalendarScoreFormat"), winner, loser));
            wins += won ? 1 : 0;
            losses += won ? 0 : 1;
        }
        if (shown > month) {
            Tap(Key::R);
        }
    }
    EXPECT_EQ(wins + losses, TheSeason().GamesPlayed() - (TheSeason().LastGame()->IsAllStarGame() ? 1 : 0));
    Shoot("franchise_calendar");
    Tap(Key::Escape);
    WaitForHub();

    // The standings screen, right of the next game, shows the same record.
    FocusNextGame();
    Tap(Key::Right);
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eFranchiseSeasonStandingContext);
    RunSeconds(1.0f);
    Shoot("franchise_standings");
    int rows = 0;
    for (const LeagueStandingsRowInfo* row : engine::FindComponents<LeagueStandingsRowInfo>()) {
        if (!row->GetNode().IsActiveInHierarchy() || row->data.Team() != TheSeason().ChosenUserTeam()) {
            continue;
        }
        ++rows;
        EXPECT_EQ(row->GetNode().Find("Line/W")->GetComponent<engine::Label>()->Text(), std::to_string(wins));
        EXPECT_EQ(row->GetNode().Find("Line/L")->GetComponent<engine::Label>()->Text(), std::to_string(losses));
    }
    EXPECT_GE(rows, 1);
}

/// The rows of a reserves list, as the screen built them.
int RowOf(const ManageRostersHubReservesView::Records& rows, const std::function<bool(const RostersPlayerData&)>& is) {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (rows[row] != nullptr && is(*rows[row])) {
            return row;
        }
    }
    return -1;
}

const ManageRostersHubReservesView* ReservesView() {
    return UIScreenFactory::Get<ManageRostersHubReservesView>(UIScreenID::eManageRostersFranchiseReserves);
}

TEST_F(CalendarWalk, AnInjuredStarterIsSwappedOnTheReservesScreenAndThePlayedGameIsInTheStandings) {
    SimulateToAHurtRoster();
    ASSERT_TRUE(SeasonHubComponent::MustFixRoster()) << "the seed hurts players of the club's lineups or staff";

    // The next game asks for the roster to be fixed first, and its button leads to the reserves.
    NextStep();
    RunUntil([] { return App::M().Popup().open(); }, "the fix-roster question", kScreenFrames);
    EXPECT_TRUE(IsIn(eSeasonHubContext));
    RunSeconds(0.3f);
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersFranchiseReservesContext);
    RunSeconds(1.0f);
    Shoot("franchise_reserves");

    // Each hurt player of the active side for a healthy reserve of his kind: his row, select, the reserves' list
    // to the right, its row, select.
    const auto isHurt = [](const RostersPlayerData& row) { return row.HasInjury; };
    ASSERT_NE(ReservesView(), nullptr);
    ASSERT_GE(RowOf(ReservesView()->RosterRecords(), isHurt), 0) << "the screen shows the hurt players";
    for (int swap = 0; swap < 6 && RowOf(ReservesView()->RosterRecords(), isHurt) >= 0; ++swap) {
        const auto* view = ReservesView();
        const int hurt = RowOf(view->RosterRecords(), isHurt);
        const bool pitcher = ZarvoTeamPositionExt::IsPitcher(view->RosterRecords()[hurt]->NaturalPosition);
        const int reserve = RowOf(view->ReserveRecords(), [pitcher](const RostersPlayerData& row) {
            return !row.HasInjury && ZarvoTeamPositionExt::IsPitcher(row.NaturalPosition) == pitcher;
        });
        ASSERT_GE(reserve, 0);
        const int hurtId = view->RosterRecords()[hurt]->PlayerId;
        Tap(Key::Down, hurt);
        Tap(Key::Enter);
        Tap(Key::Right);
        Tap(Key::Down, reserve);
        Tap(Key::Enter);
        RunSeconds(1.5f);
        const auto* after = ReservesView();
        ASSERT_GE(
            RowOf(after->ReserveRecords(), [hurtId](const RostersPlayerData& row) { return row.PlayerId == hurtId; }),
            0)
            << "the hurt player went to the reserves";
        // Back to the top of the active side for the next one.
        Tap(Key::Left);
        Tap(Key::Up, 60);
    }
    // Leaving the screen asks whether to keep the moves; yes, and nothing stands in the way of the next game.
    Tap(Key::Escape);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save", kScreenFrames);
    RunSeconds(0.3f);
    Tap(Key::Enter);
    WaitForHub();
    EXPECT_FALSE(SeasonHubComponent::MustFixRoster());

    // Now the next game goes to its set-up, and the game is played there, with the keys of the match.
    const WinLossRecord before = TheSeason().GetWinLossRecord(TheSeason().ChosenUserTeam());
    NextStep();
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    RunSeconds(1.0f);
    Shoot("franchise_game_setup");
    for (int press = 0; press < 10 && !IsIn(eInGameContext); ++press) {
        Tap(press % 2 == 0 ? Key::Enter : Key::P);
        RunSeconds(2.0f);
    }
    probe::WaitForScreen(*this, eInGameContext);
    for (int press = 0; press < 4000 && !IsIn(ePostGameStatsContext); ++press) {
        Tap(Key::Space);
        RunSeconds(1.3f);
    }
    ASSERT_TRUE(IsIn(ePostGameStatsContext)) << "the match never reached its box score";
    RunSeconds(2.0f);
    Shoot("franchise_box_score");
    // The box score dates the game within its season.
    const engine::Node* date = engine::FindComponent<BoxScoreSheet>()->GetNode().FindDescendant("Date");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->GetComponent<engine::Label>()->Text(),
              fmt::format("[b]{}:[/b] {}", UILocalization::kDate(), TheSeason().GetGamePrefixString(false)));
    for (int press = 0; press < 6 && !IsIn(eSeasonHubContext); ++press) {
        Tap(Key::Enter);
        RunSeconds(2.0f);
    }
    WaitForHub();
    const WinLossRecord after = TheSeason().GetWinLossRecord(TheSeason().ChosenUserTeam());
    EXPECT_EQ(after.Wins() + after.Losses(), before.Wins() + before.Losses() + 1);
    EXPECT_FALSE(TheSeason().GetGameScore(TheSeason().GamesPlayed() - 1).WasGameSimmed()) << "it was played";
    // The hub's standings show the record with the game in it.
    int shown = 0;
    for (const LeagueStandingsRowInfo* row : engine::FindComponents<LeagueStandingsRowInfo>()) {
        if (row->GetNode().IsActiveInHierarchy() && row->data.Team() == TheSeason().ChosenUserTeam()) {
            ++shown;
            EXPECT_EQ(row->data.Record().Wins(), after.Wins());
            EXPECT_EQ(row->data.Record().Losses(), after.Losses());
        }
    }
    EXPECT_GE(shown, 1);
}

TEST_F(CalendarWalk, ADayChosenWhileTheRosterMustBeFixedLeadsToTheReservesWithTheCalendarClosed) {
    SimulateToAHurtRoster();
    ASSERT_TRUE(SeasonHubComponent::MustFixRoster()) << "the seed hurts players of the club's lineups or staff";

    OpenCalendar();
    Tap(Key::Z);
    RunUntil([] { return App::M().Popup().open(); }, "the fix-roster question", kScreenFrames);
    RunSeconds(0.3f);
    Tap(Key::Enter);
    probe::WaitForScreen(*this, eManageGlobalRostersFranchiseReservesContext);
    RunSeconds(1.0f);
    Shoot("franchise_reserves_from_calendar");
    EXPECT_TRUE(engine::FindComponents<CalendarVariables>().empty()) << "the calendar stays behind the reserves";
}

/// The seed of `zarvo-probe season --seed 60 --games 52 --years 10 --injuries off`, whose club is the first.
class TenSeasonWalk : public FranchiseWalk {
protected:
    static constexpr int kSeed = 60;

    TenSeasonWalk() : FranchiseWalk({.seed = kSeed}) {}
};

TEST_F(TenSeasonWalk, TenShortSeasonsByKeysEndInTenCardsAndTheGradeOfTheSameSeedRunWithoutScreensLong) {
    // The franchise as the probe's season command runs it, a fortnight at a time, without a screen.
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short,
                                  .team = static_cast<eTeam>(kSeed % kClubCount),
                                  .injuries = eInjurySetting::Off});
    for (int year = 1; year <= Franchise::kMaxNumSeasons; ++year) {
        if (year > 1) {
            probe::SimulateWinter(*this);
        }
        probe::SimulateRegularSeason(*this, TheFranchise(), {.daysPerStep = kCalendarStepDays});
        probe::SimulatePostseason(*this);
    }
    ASSERT_EQ(TheFranchise().State(), eSeasonState::AllSeasonsCompleted);
    const std::string headlessGrade = FranchiseOverPopupUIView::FranchiseGrade(TheFranchise());
    std::vector<int> headlessWins;
    for (const SeasonSummaryItem& summary : TheFranchise().SeasonSummaries()->Summaries()) {
        headlessWins.push_back(summary.RegularSeasonWins);
    }

    // The same franchise from a fresh profile, by keys from the main menu: the first club, injuries off, 52 games.
    Stop();
    for (const auto& entry : std::filesystem::directory_iterator(UserFolder())) {
        std::filesystem::remove_all(entry.path());
    }
    Restart();
    NewFranchise({});
    ASSERT_EQ(TheFranchise().UserTeam(), static_cast<eTeam>(kSeed % kClubCount));
    for (int season = 0; season < Franchise::kMaxNumSeasons; ++season) {
        PlayOutRegularSeason();
        PlayPostseason();
        if (TheFranchise().State() != eSeasonState::AllSeasonsCompleted) {
            PlayWinter();
        }
    }
    ASSERT_EQ(TheFranchise().State(), eSeasonState::AllSeasonsCompleted);
    std::vector<int> hubWins;
    for (const SeasonSummaryItem& summary : TheFranchise().SeasonSummaries()->Summaries()) {
        hubWins.push_back(summary.RegularSeasonWins);
    }
    EXPECT_EQ(hubWins, headlessWins);

    // The next game's tile of a finished franchise shows its summary.
    ASSERT_EQ(Hub().View()->ScreenState, eSeasonState::AllSeasonsCompleted);
    NextStep();
    FranchiseOverPopupUIView* popup = nullptr;
    RunUntil(
        [&popup] {
            popup = engine::FindComponent<FranchiseOverPopupUIView>();
            return popup != nullptr && popup->GetNode().IsActiveInHierarchy();
        },
        "the franchise's summary", kScreenFrames);
    RunSeconds(1.0f);
    Shoot("franchise_over");
    EXPECT_EQ(popup->SeasonCardCount(), Franchise::kMaxNumSeasons);
    EXPECT_EQ(popup->GetNode().FindDescendant("Grade")->GetComponent<engine::Label>()->Text(), headlessGrade);
}

}  // namespace
}  // namespace game
