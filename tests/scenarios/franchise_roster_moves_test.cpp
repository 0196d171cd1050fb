/*
 * Plays a franchise's roster work as scenarios: trades, signings, releases, reserve swaps and the
 * hub's settings. The fixture's helpers build on one another: a new franchise is started by pad,
 * its hub is waited for, and a tile leads on to the screen under test. Some tests skip the menus
 * and call the trade and signing code directly, and then look at the clubs. The session's main
 * user holds the franchise, and clubs are read from the simulation database with the season's
 * roster type. Tests that call Restart look up the franchise again through the session afterwards,
 * because a restart makes the game's objects anew.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/text/unicode.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/boot/boot_manager.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/club_exchange.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/lineup_swaps.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/roster/reserve_swap.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/localization/localization_manager.h"
#include "game/localization/system_language.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/free_agent_pools.h"
#include "game/season/franchise/trade_rule.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/screens/options/injuries_model.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/options/trades_model.h"
#include "game/ui/screens/roster_files/manage_roster_list_view.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_ui_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_reserves_view.h"
#include "game/ui/screens/rosters/roster_editor_component.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/rosters/rosters_player_data.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/screens/season_transition/replace_players_screen.h"
#include "game/ui/screens/trades/trade_players_prefab_variables.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/roster_places.h"
#include "support/game/scenario_test.h"
#include "support/real_time.h"

namespace game {
namespace {

using engine::PadButton;
using enum eGameFlowContext;
using Side = TradePlayersPrefabVariables::eActiveSide;

// The frame limit given to both waits of WaitForHub. 60 * 60 makes 3600 frames for the context to
// change, and another 3600 for the hub's startup data.
constexpr int kHubLoadFrames = 60 * 60;

// The fixture keeps no game object of its own. Its static helpers go through the session or search
// the scene at the moment of the call, so the same helper works before and after a Restart. A
// reference taken from one of them has to be taken again after a Restart.
class FranchiseRosterMoves : public ScenarioTest {
protected:
    static User& MainUser() { return *Session::Current().MainUser(); }
    // Null stands for a trade screen that is not there, and the tests wait on that in both
    // directions: for non-null after opening the tile and for null after leaving. The scene is
    // searched again on each call, so no pointer to a closed screen is kept.
    static TradePlayersPrefabVariables* Screen() {
        const auto screens = engine::FindComponents<TradePlayersPrefabVariables>();
        return screens.empty() ? nullptr : screens.front();
    }
    /// The text of the widget popup that is open, or nothing.
    static std::string PopupText() {
        // The cast gives null for a null view and for a view of another type alike, so an empty
        // text does not prove that no popup is open. Tests that need to know that ask
        // Popup().open() instead.
        const auto* popup = dynamic_cast<GenericPopupUIView*>(App::M().Popup().View());
        return popup != nullptr ? popup->PopupDescription().Text() : std::string();
    }
    static eElementID SelectedId() {
        return UIElementID::Of(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()));
    }

    // Without ZARVO_SHOTS this returns before the renderer is opened, so an ordinary run pays
    // nothing for it. With it, the name "trade_pad" gives trade_pad_1920x1080.png and
    // trade_pad_1280x720.png. Twenty frames run at each size before the picture is taken. The
    // screen is left at 1280 by 720, the last size of the loop.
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

    // Three things are waited for in turn: the hub's context, the component with its startup data,
    // and the end of its opening popups. The context can be the hub's before the component exists,
    // which is why Current() is tested for null before it is asked about its data.
    void WaitForHub() {
        WaitFor("context", std::to_string(engine::ToInt(eSeasonHubContext)), kHubLoadFrames);
        RunUntil(
            [] {
                return SeasonHubComponent::Current() != nullptr && SeasonHubComponent::Current()->IsStartupDataLoaded();
            },
            "the hub's startup data", kHubLoadFrames);
        RunSeconds(1.0f);
        // Confirms the notices that the hub opens with, one South press and 0.6 seconds for each,
        // so that the caller's next press reaches the hub and not a popup. The guard ends the loop
        // after twenty popups, so one that keeps coming back cannot hang the test.
        for (int guard = 0; guard < 20 && App::M().Popup().open(); ++guard) {
            Press(PadButton::South);
            RunSeconds(0.6f);
        }
    }

    /// From the main menu's New Franchise tile to the hub, by the pad alone: the roster file list, the club and the
    /// season's settings are each confirmed by its button.
    void NewFranchiseByPad() {
        probe::BootToMainMenu(*this);
        Press(PadButton::Right);
        RunFrames(5);
        Press(PadButton::Down);
        RunFrames(5);
        Press(PadButton::South);
        probe::WaitForScreen(*this, eManageRosterlistNewFranchiseModeContext);
        // The context changes before the list takes input. The confirming press waits for
        // InputEnabled, or it could fall into the time in which the list ignores it.
        RunUntil([] { return UIScreenFactory::ManageRosterListViewInstance()->InputEnabled(); },
                 "the roster file list");
        Press(PadButton::South);
        probe::WaitForScreen(*this, eNewFranchiseContext);
        const std::string hub = std::to_string(engine::ToInt(eSeasonHubContext));
        // The number of confirmations is not fixed: South is pressed until the context is the
        // hub's, six times at most. The context is read before each press, so no further South is
        // sent once the hub is there, where it would choose the highlighted tile.
        for (int press = 0; press < 6 && Observe("context") != hub; ++press) {
            Press(PadButton::South);
            RunSeconds(1.5f);
        }
        WaitForHub();
    }

    // Dereferences without a check, so it may be called only while the main user has a franchise.
    // The reference belongs to the present session: call this again after a Restart instead of
    // keeping it.
    static Franchise& TheFranchise() { return *MainUser().GameProgress()->Franchise(); }

    // The season decides which roster list and which roster size are read, so this is the club as
    // the franchise plays it and not as another mode would see it. The helpers that use it only
    // read the result. A changed roster reaches the club by UpdateRosterData, as the test of
    // random moves does it.
    static std::shared_ptr<CompleteRosterData> RosterOf(eTeam team) {
        const auto season = TheFranchise().CurrentSeason();
        return SimulationDataManager::Instance()
            ->GetZarvoTeam(team, season->RosterType())
            ->GetCompleteRosterData(season->RosterSize());
    }

    /// Both clubs have a full active roster, and nobody stands in both or twice in one.
    static void ExpectSoundClubs(eTeam first, eTeam second) {
        // The two shared pointers keep the rosters alive while the loop below walks over them by
        // raw pointer.
        const auto left = RosterOf(first);
        const auto right = RosterOf(second);
        for (const auto* roster : {left.get(), right.get()}) {
            EXPECT_EQ(roster->Query.ActiveCount(), CompleteRosterQueries::kActiveLimit)
                << engine::EnumName(roster->Team());
            EXPECT_EQ(support::RosterPlaceFaults(*roster), "") << engine::EnumName(roster->Team());
        }
        // Looking up the first club's players in the second is enough, since a player who stands
        // in both is found from either side. PlacesOf is keyed by the player's id.
        for (const auto& [id, places] : support::PlacesOf(*left)) {
            EXPECT_FALSE(support::PlacesOf(*right).contains(id)) << id << " is in both clubs";
        }
    }

    /// The row of a side whose starting pitcher has the lowest or the highest overall ranking.
    static int StarterRow(Side side, bool best) {
        // Returns an index into the whole row list, not a count among the starters, so that
        // ChooseByPad can take it as it is. The comparison is strict, so the upper row wins a tie:
        // with starters ranked 70, 82 and 82 the best is the first of the two 82s. A list without
        // a starting pitcher gives -1, which ChooseByPad rejects.
        const auto& rows = Screen()->Side(side)._rowList;
        int found = -1;
        float foundRanking = 0.0f;
        for (int row = 0; row < std::ssize(rows); ++row) {
            if (rows[row]->data->NaturalPosition != eZarvoTeamPosition::StartingPitcher) {
                continue;
            }
            const auto player = PlayerDataManager::Instance()->GetPlayerData(rows[row]->data->PlayerId);
            const float ranking = PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall, *player);
            if (found < 0 || (best ? ranking > foundRanking : ranking < foundRanking)) {
                found = row;
                foundRanking = ranking;
            }
        }
        return found;
    }

    /// The pad's cursor down or up a roster list to a row, which is then chosen.
    void ChooseByPad(Side side, int row) {
        // The asserts are why this helper returns nothing: a GoogleTest ASSERT returns from the
        // function it stands in, which must be void. A failure here leaves the helper and marks
        // the test as failed, but does not by itself end the calling test.
        const auto& rows = Screen()->Side(side)._rowList;
        ASSERT_GE(row, 0);
        ASSERT_LT(row, std::ssize(rows));
        // Finds the cursor's place by comparing nodes. The result is -1 when the selected object
        // is not a row of this side, which covers both the other list and no list at all.
        const auto at = [&rows] {
            const engine::Node* selected = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
            const auto found =
                std::ranges::find_if(rows, [selected](const auto& one) { return &one->GetNode() == selected; });
            return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
        };
        // With the cursor outside this list, one press across brings it in. Where it lands is left
        // open, because the loop below works from whatever row it finds.
        if (at() < 0) {
            Press(side == Side::Left ? PadButton::Left : PadButton::Right);
            RunFrames(2);
        }
        // Steps towards the row from either direction: from row 2 to row 5 it takes three Down
        // presses, and from row 7 two Up presses. It stops when the cursor leaves the list or
        // after 200 presses, and the assert after it tells whether the row was reached before
        // South is pressed on it.
        for (int guard = 0; guard < 200 && at() >= 0 && at() != row; ++guard) {
            Press(at() < row ? PadButton::Down : PadButton::Up);
            RunFrames(2);
        }
        ASSERT_EQ(at(), row);
        Press(PadButton::South);
        RunFrames(2);
    }

    /// Offers the pending players and closes the answer, by the pad; true when the trade was made.
    bool OfferByPad() {
        // Start asks, the first South confirms the question and the second closes the answer. Each
        // press waits for the popup that it is meant for, followed by a short pause.
        Press(PadButton::Start);
        RunUntil([] { return App::M().Popup().open(); }, "the question whether to offer the trade");
        RunSeconds(0.3f);
        Press(PadButton::South);
        // The question and the answer are both generic popups, so an open popup alone does not
        // show that the other club has answered. The wait therefore ends at the first generic
        // popup whose text is no longer the question's. The null test covers frames in which no
        // such popup is shown.
        RunUntil(
            [] {
                const auto* popup = dynamic_cast<GenericPopupUIView*>(App::M().Popup().View());
                return popup != nullptr &&
                       popup->PopupDescription().Text() != engine::Localize("TradeConfirmationQuery");
            },
            "the answer of the other club");
        // The cast needs no test here, because the wait above ended on a popup of this type and no
        // frame has run since. Any text other than TradeAccepted counts as a refusal.
        const bool accepted = dynamic_cast<GenericPopupUIView*>(App::M().Popup().View())->PopupDescription().Text() ==
                              engine::Localize("TradeAccepted");
        RunSeconds(0.3f);
        Press(PadButton::South);
        RunUntil([] { return !App::M().Popup().open(); }, "the answer to close");
        RunSeconds(0.3f);
        return accepted;
    }

    // Maps the full path of every regular file in the user's folder to its content. Comparing two
    // such maps shows a changed file as well as one that was added or removed.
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

    /// Moves the hub's cursor with the pad's directions to one of its tiles, as a person does who does not know the
    /// way.
    void GoToTileByPad(eElementID tile) {
        // From each tile reached, each direction in turn.
        constexpr PadButton kDirections[] = {PadButton::Down, PadButton::Right, PadButton::Up, PadButton::Left};
        // Counts how many directions have been tried from each tile. A tile met for the first time
        // starts at 0 and so sends Down; on later turns it sends Right, Up and Left, and the fifth
        // turn sends Down again, since 4 % 4 is 0. A press that does not move the cursor uses up a
        // direction as well, so the search does not stick at an edge.
        std::map<eElementID, int> tried;
        // Eighty presses bound the search. The assert below then tells a tile that was reached
        // from a search that ran out.
        for (int press = 0; press < 80 && SelectedId() != tile; ++press) {
            Press(kDirections[tried[SelectedId()]++ % 4]);
            RunFrames(3);
        }
        ASSERT_EQ(SelectedId(), tile);
    }

    /// The hub's tile, chosen by the pad; the next screen is a context of its own.
    void OpenTileByPad(eElementID tile, eGameFlowContext context) {
        GoToTileByPad(tile);
        Press(PadButton::South);
        probe::WaitForScreen(*this, context);
        RunSeconds(1.5f);
    }

    /// The trade setting of the hub's settings popup, stepped by the pad.
    void ChooseTradeSettingByPad(eTradesSetting wanted) {
        // Works only from the stepper's first value: it presses Right as many times as the wanted
        // setting's number, whatever the stepper shows at the start. A new franchise begins at
        // Unrestricted, the first one, so one press gives Limited. Called on a franchise with
        // another setting, it would step too far.
        GoToTileByPad(eElementID::FranchiseHubMenu_Settings);
        Press(PadButton::South);
        RunUntil([] { return App::M().Popup().open(); }, "the franchise's settings");
        RunSeconds(0.5f);
        // The popup opens on the injuries stepper, and Down goes on to the one for trades.
        Press(PadButton::Down);
        for (int step = 0; step < engine::ToInt(wanted); ++step) {
            Press(PadButton::Right);
            RunSeconds(0.3f);
        }
        // Closing the panel is what hands the chosen value to the season, so a caller may read
        // TradesSetting only after this wait.
        Press(PadButton::East);
        RunUntil([] { return !App::M().Popup().open(); }, "the settings to close");
        RunSeconds(0.5f);
    }

    /// Moves the hub's cursor with the pad's directions to its Trades tile, and opens it.
    void OpenTradesByPad() {
        GoToTileByPad(eElementID::FranchiseHubMenu_Trades);
        Press(PadButton::South);
        // Waits for the screen's component and not for a context, because the callers go on to use
        // the rows and sides that hang on it.
        RunUntil([] { return Screen() != nullptr; }, "the trade screen");
        RunSeconds(1.0f);
    }
};

// One long run, in which each part rests on the one before: a trade that is accepted, a restart
// that shows it was kept, a simulated game that shows the traded rosters can play, and an offer
// that the strict setting refuses.
TEST_F(FranchiseRosterMoves,
       ANewFranchiseByPadTradesOneForOneAndAfterARestartBothClubsAreSoundTheNextGamePlaysAndStrictDeclines) {
    NewFranchiseByPad();
    ASSERT_NE(TheFranchise().ActiveRoster, nullptr) << "the roster file list gave the franchise its roster";
    const eTeam user = TheFranchise().UserTeam();
    OpenTradesByPad();
    // The other club is whichever the screen opened on. The test reads it and does not choose it,
    // so nothing here depends on the order of the clubs.
    const eTeam other = Screen()->SelectedTeam();

    // The club's best starting pitcher for the other's weakest: a trade that any setting accepts.
    const int leftRow = StarterRow(Side::Left, true);
    const int rightRow = StarterRow(Side::Right, false);
    // The players' ids are taken before the offer, because rows are only places in a list and a
    // made trade changes who stands in them.
    const int given = Screen()->Side(Side::Left)._rowList[leftRow]->data->PlayerId;
    const int taken = Screen()->Side(Side::Right)._rowList[rightRow]->data->PlayerId;
    ChooseByPad(Side::Left, leftRow);
    ChooseByPad(Side::Right, rightRow);
    ASSERT_EQ(Screen()->Side(Side::Left)._pendingPlayerDataList.size(), 1u);
    ASSERT_EQ(Screen()->Side(Side::Right)._pendingPlayerDataList.size(), 1u);
    ASSERT_TRUE(OfferByPad());
    ExpectSoundClubs(user, other);
    Press(PadButton::East);
    RunUntil([] { return Screen() == nullptr; }, "the trade screen to close");
    RunSeconds(1.0f);

    // The test asks for no save of its own, so what is found after the restart shows that the
    // trade was written by the game.
    Restart();
    probe::BootToMainMenu(*this);
    Press(PadButton::Right);
    RunFrames(5);
    Press(PadButton::South);
    WaitForHub();
    // Each tuple holds a player, his club now and his former club. Checking both clubs tells a
    // move from a copy: a player who was added to the new club but not taken out of the old one
    // fails the second expectation.
    for (const auto& [player, club, former] : {std::tuple{given, other, user}, std::tuple{taken, user, other}}) {
        EXPECT_TRUE(support::PlacesOf(*RosterOf(club)).contains(player)) << player;
        EXPECT_FALSE(support::PlacesOf(*RosterOf(former)).contains(player)) << player;
    }
    ExpectSoundClubs(user, other);

    // The next game is simulated from the hub, as a person asks for it.
    const int played = TheFranchise().CurrentSeason()->GamesPlayed();
    Press(PadButton::West);
    RunUntil([] { return App::M().Popup().open(); }, "the question before a game is simulated");
    RunSeconds(0.3f);
    Press(PadButton::South);
    // The simulation has a limit of 60 * 120, or 7200 frames. The hub is then waited for again,
    // which also confirms any popups that the game's result brings up.
    RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, "the simulation to end", 60 * 120);
    WaitForHub();
    EXPECT_EQ(TheFranchise().CurrentSeason()->GamesPlayed(), played + 1);

    // Strict, chosen on the hub's settings: the weakest for the best is declined and no file changes.
    ChooseTradeSettingByPad(eTradesSetting::Strict);
    ASSERT_EQ(TheFranchise().CurrentSeason()->TradesSetting(), eTradesSetting::Strict);
    OpenTradesByPad();
    RunSeconds(1.0f);
    // Taken after the setting was changed and the trade screen was opened, so the files that those
    // steps write are already in it. A difference later on can then only come from the refused
    // offer or the time after it.
    const auto before = SaveFiles();
    // The reverse of the first trade: the weakest starter is offered for the other club's best,
    // which makes the refusal depend on the strict setting and not on chance in the rankings.
    ChooseByPad(Side::Left, StarterRow(Side::Left, false));
    ChooseByPad(Side::Right, StarterRow(Side::Right, true));
    EXPECT_FALSE(OfferByPad());
    RunSeconds(1.0f);
    EXPECT_EQ(SaveFiles(), before);
}

// The settings of the franchise are written when their panel is closed; a game closed over the panel keeps what was
// chosen on it as well.
TEST_F(FranchiseRosterMoves, ATradeSettingChosenOnTheHubsSettingsOutlastsClosingTheGameOverThem) {
    NewFranchiseByPad();
    GoToTileByPad(eElementID::FranchiseHubMenu_Settings);
    Press(PadButton::South);
    RunUntil([] { return App::M().Popup().open(); }, "the franchise's settings");
    RunSeconds(0.5f);
    Press(PadButton::Down);
    Press(PadButton::Right);
    RunSeconds(0.5f);
    // The stepper already shows the new value, yet the season still has the old one. This makes
    // the last check meaningful: the value found after the restart cannot have been stored by the
    // stepper's press.
    ASSERT_EQ(TheFranchise().CurrentSeason()->TradesSetting(), eTradesSetting::Unrestricted)
        << "nothing is taken before the panel is closed";

    // The panel is still open here. No East is pressed, so the closing of the game has to take the
    // choice over by itself.
    Restart();
    probe::BootToMainMenu(*this);
    Press(PadButton::Right);
    RunFrames(5);
    Press(PadButton::South);
    WaitForHub();
    EXPECT_EQ(TheFranchise().CurrentSeason()->TradesSetting(), eTradesSetting::Limited);
}

// Each setting's description stands below the steppers: the injuries' only while its stepper is chosen, the trades'
// from the moment its stepper is first chosen.
TEST_F(FranchiseRosterMoves, TheHubsSettingsDescribeTheChosenSetting) {
    NewFranchiseByPad();
    GoToTileByPad(eElementID::FranchiseHubMenu_Settings);
    Press(PadButton::South);
    RunUntil([] { return App::M().Popup().open(); }, "the franchise's settings");
    RunSeconds(0.5f);
    // Finds the label by its node's name on each call and reads what it shows at that moment. The
    // two names asked for have to exist, since neither the node nor the label is tested for null.
    const auto text = [](const char* name) { return engine::FindNode(name)->GetComponent<engine::Label>()->Text(); };
    const std::string injuriesOff = engine::Localize("InjurySettingDescriptionOff");
    const std::string unrestricted = engine::Localize("TradesSettingDescriptionUnrestricted");
    // The starting state of a new franchise, with injuries off and trades unrestricted. Both texts
    // are present before any stepper is moved, which the later expectations measure against.
    ASSERT_EQ(text("InjuriesText"), injuriesOff);
    ASSERT_EQ(text("TradesText"), unrestricted);

    Press(PadButton::Down);
    RunSeconds(0.3f);
    EXPECT_EQ(text("InjuriesText"), "") << "the injuries' stepper was left";
    EXPECT_EQ(text("TradesText"), unrestricted);
    Press(PadButton::Right);
    RunSeconds(0.3f);
    EXPECT_EQ(text("TradesText"), engine::Localize("TradesSettingDescriptionLimited"));

    Press(PadButton::Up);
    RunSeconds(0.3f);
    EXPECT_EQ(text("InjuriesText"), injuriesOff);
    EXPECT_EQ(text("TradesText"), engine::Localize("TradesSettingDescriptionLimited"))
        << "leaving the trades' stepper keeps its description";
    Press(PadButton::East);
    RunUntil([] { return !App::M().Popup().open(); }, "the settings to close");
}

// The settings' steppers start from the franchise's own settings, whatever another season's settings left in them: a
// trade setting changed there keeps the franchise's injuries and the players that they have hurt.
TEST_F(FranchiseRosterMoves, TheHubsSettingsStartFromTheFranchisesOwnAndATradeChangeKeepsItsInjuries) {
    Franchise& franchise = probe::StartFranchise(
        *this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB, .injuries = eInjurySetting::Severe});
    Season& season = *franchise.CurrentSeason();
    // The hurt player is a reserve of a club that is not the user's, so his injury does not make
    // the user's own roster need mending, which could bring up a question on the hub.
    const int hurt =
        SimulationDataManager::Instance()->GetZarvoTeam(eTeam::SOL, season.RosterType())->ReservePlayers().front();
    season.PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(
        hurt, eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Minor, 5, season.NextGame()->Date()));
    // What the settings of a stand-alone postseason, which has neither, leave behind.
    App::M().Settings().Injuries().SetValue(eInjurySetting::Off);
    // Makes the shared settings differ from the franchise's in injuries, Off against Severe. If
    // the panel opened with what was left in the models, closing it after a change to trades would
    // hand the season Off as well.
    App::M().Settings().Trades().SetValue(eTradesSetting::Unrestricted);
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();

    GoToTileByPad(eElementID::FranchiseHubMenu_Settings);
    Press(PadButton::South);
    RunUntil([] { return App::M().Popup().open(); }, "the franchise's settings");
    RunSeconds(0.5f);
    // The panel's first selection has to be the injuries stepper, because the next lines read the
    // value from the selected object.
    ASSERT_EQ(SelectedId(), eElementID::FranchiseSettingsPopup_Injuries);
    const auto* injuries =
        UIKitExtensions::GetSelectedObject(App::M().Device().Primary())->GetComponent<UIButtonStepper>();
    ASSERT_NE(injuries, nullptr);
    EXPECT_EQ(injuries->GetValue(), engine::ToInt(eInjurySetting::Severe)) << "the stepper shows the franchise's";
    Press(PadButton::Down);
    Press(PadButton::Right);
    RunSeconds(0.3f);
    Press(PadButton::East);
    RunUntil([] { return !App::M().Popup().open(); }, "the settings to close");

    // Limited shows that closing the panel did take over a change. Severe and the injury that is
    // still recorded then show that the change went no further than trades. The season's reference
    // is still good, since nothing was restarted.
    EXPECT_EQ(season.TradesSetting(), eTradesSetting::Limited);
    EXPECT_EQ(season.InjurySetting(), eInjurySetting::Severe);
    EXPECT_NE(season.PlayerInjuries()->GetInjury(hurt), nullptr);
}

// Back on the hub's settings with nothing changed closes them without writing a file; after a change it writes the
// options and the franchise before they close. (The progress is asked for as well, but a file that would hold the same
// bytes is left as it is.)
TEST_F(FranchiseRosterMoves, TheHubsSettingsWriteTheirFilesOnBackOnlyAfterAChange) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();
    // Waits for the writer to finish and then notes when each file was last written. The keys are
    // file names without folder or extension, which is why the loop at the end can ask for plain
    // "options" and "franchisecore".
    const auto writeTimes = [this] {
        support::RunUntilInRealTime(
            *this, [] { return !Session::Current().MainUser()->IsWritingToDisk(); }, "the saved files on the disk");
        std::map<std::string, std::filesystem::file_time_type> times;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(UserFolder())) {
            if (entry.is_regular_file()) {
                times[entry.path().stem().string()] = entry.last_write_time();
            }
        }
        return times;
    };
    const auto openSettings = [this] {
        GoToTileByPad(eElementID::FranchiseHubMenu_Settings);
        Press(PadButton::South);
        RunUntil([] { return App::M().Popup().open(); }, "the franchise's settings");
        RunSeconds(0.5f);
    };

    openSettings();
    // Noted with the panel already open, so whatever was written on the way to it does not count
    // as a write by its closing.
    const auto before = writeTimes();
    Press(PadButton::East);
    RunUntil([] { return !App::M().Popup().open(); }, "the settings to close");
    EXPECT_EQ(writeTimes(), before) << "nothing was changed";
    RunSeconds(1.0f);

    openSettings();
    Press(PadButton::Down);
    Press(PadButton::Right);
    RunSeconds(0.3f);
    Press(PadButton::East);
    RunUntil([] { return !App::M().Popup().open(); }, "the settings to close");
    const auto after = writeTimes();
    for (const char* file : {"options", "franchisecore"}) {
        // The presence of the file is asserted first because at() throws for a missing key, which
        // would end the test without naming the file.
        ASSERT_TRUE(before.contains(file)) << file;
        EXPECT_NE(after.at(file), before.at(file)) << file << " was not written";
    }
}

// A language chosen while the settings are open retitles them.
TEST_F(FranchiseRosterMoves, TheHubsSettingsTakeUpANewLanguageInTheirTitle) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    probe::JumpToScreen(*this, eSeasonHubContext);
    WaitForHub();
    GoToTileByPad(eElementID::FranchiseHubMenu_Settings);
    Press(PadButton::South);
    RunUntil([] { return App::M().Popup().open(); }, "the franchise's settings");
    RunSeconds(0.5f);
    // The same label is read through both changes of language, and the panel stays open. The test
    // therefore covers a title that is replaced in place, and would not be satisfied by one that
    // is right only when the panel is opened anew.
    const engine::Label& title =
        *App::M().Popup().View()->GetNode().Find("Window/Title")->GetComponent<engine::Label>();
    const std::string english = title.Text();
    ASSERT_EQ(english, engine::Localize("NewSeasonSettingsTitle"));

    LocalizationManager::Instance()->SetOverrideLanguage(SystemLanguage::French);
    RunFrames(1);
    // Localize is called again here, so it answers in the new language. The comparison with the
    // English text after it is needed too: if the change of language had no effect at all, title
    // and lookup would still agree with each other.
    EXPECT_EQ(title.Text(), engine::Localize("NewSeasonSettingsTitle"));
    EXPECT_NE(title.Text(), english);
    LocalizationManager::Instance()->SetOverrideLanguage(SystemLanguage::English);
    RunFrames(1);
    EXPECT_EQ(title.Text(), english);
}

// The companion to the case of a closed game: here the game stays alive and is only suspended with
// the panel open. It checks the season in memory and the file on the disk, and then that the panel
// can still be closed after the return.
TEST_F(FranchiseRosterMoves, ATradeSettingChosenOnTheHubsSettingsIsWrittenWhenTheGameIsSentToTheBackground) {
    NewFranchiseByPad();
    GoToTileByPad(eElementID::FranchiseHubMenu_Settings);
    Press(PadButton::South);
    RunUntil([] { return App::M().Popup().open(); }, "the franchise's settings");
    RunSeconds(0.5f);
    Press(PadButton::Down);
    Press(PadButton::Right);
    RunSeconds(0.5f);
    // Read after the stepper was moved but before the suspension, so the difference found below
    // belongs to the suspension and not to the stepper's press.
    const std::map<std::string, std::string> before = SaveFiles();
    engine::Global<engine::Screen>().ReportSuspended(true);
    RunSeconds(0.5f);
    EXPECT_EQ(TheFranchise().CurrentSeason()->TradesSetting(), eTradesSetting::Limited);
    const std::map<std::string, std::string> after = SaveFiles();
    // The map's keys are full paths, so the franchise's file is found by the end of its path. The
    // same key is then looked up in the earlier map, which needs the file to have existed before
    // the suspension.
    const auto core =
        std::ranges::find_if(after, [](const auto& file) { return file.first.ends_with("franchisecore"); });
    ASSERT_NE(core, after.end());
    EXPECT_NE(before.at(core->first), core->second) << "the franchise was not written";
    engine::Global<engine::Screen>().ReportSuspended(false);
    RunSeconds(0.5f);
    Press(PadButton::East);
    RunUntil([] { return !App::M().Popup().open(); }, "the settings to close");
}

// Checks that three kinds of input lead to the same actions, and that one press acts once. The
// first half cycles the cards, and the second steps through the other clubs. The card's state is
// carried from one step to the next, so the order of the presses matters.
TEST_F(FranchiseRosterMoves, TheCardsOfRatingsAndStatisticsAndTheTriggersAnswerKeysPadAndMouseOncePerPress) {
    NewFranchiseByPad();
    OpenTradesByPad();
    // The anchor carries whether a side's card is shown, and the panel inside it carries whether
    // ratings or statistics are on it. The two are checked apart because a hidden card still has
    // one of the two pages set.
    const auto anchor = [](Side side) {
        return Screen()->GetNode().FindDescendant(side == Side::Left ? "LeftDetails" : "RightDetails");
    };
    const auto details = [&anchor](Side side) {
        return anchor(side)->GetComponentInChildren<AttributesAndStatsPanelSegmentView>();
    };
    ASSERT_NE(anchor(Side::Left), nullptr);
    EXPECT_FALSE(anchor(Side::Left)->IsActive());

    // The key of the ratings cycles the highlighted side's card: ratings, statistics, hidden.
    for (const auto& [shown, ratings] : {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
        // The expected states in turn: the first press shows ratings, the second shows statistics,
        // and the third hides the card. In the hidden state the page is already back on ratings,
        // which is why the last pair is false and true. The right side must stay hidden
        // throughout, as the highlight is on the left.
        Press(engine::Key::Z);
        RunFrames(3);
        EXPECT_EQ(anchor(Side::Left)->IsActive(), shown);
        EXPECT_EQ(details(Side::Left)->AttributesActive(), ratings);
        EXPECT_FALSE(anchor(Side::Right)->IsActive());
    }
    // The pad's button does the same on the side the cursor is on, and so does a click of its prompt.
    Press(PadButton::Right);
    Press(PadButton::West);
    RunFrames(3);
    ASSERT_TRUE(anchor(Side::Right)->IsActive());
    EXPECT_FALSE(anchor(Side::Left)->IsActive());
    // One press above showed the ratings. These two go on to statistics and then to hidden, so
    // that the click below starts from a hidden card and has to bring up the ratings again.
    Press(PadButton::West);
    Press(PadButton::West);
    RunFrames(3);
    ASSERT_FALSE(anchor(Side::Right)->IsActive());
    // The prompts are laid out anew for the pointer once it moves; a person clicks what he then sees.
    MoveMouse({0.5f, 0.5f});
    RunFrames(5);
    probe::ClickText(*this, engine::Localize("PromptRatings"));
    RunSeconds(0.5f);
    EXPECT_TRUE(anchor(Side::Right)->IsActive());
    EXPECT_TRUE(details(Side::Right)->AttributesActive());

    // A trigger held down steps the other club once, and so does its key; the user's club is never offered.
    const auto stepsOf = [this](const std::function<void(bool)>& hold) {
        // Holds the control for half a second, lets go, and compares the club then shown with the
        // one expected after a single step. A control that repeats while held would have gone
        // further and give false.
        const eTeam before = Screen()->SelectedTeam();
        hold(true);
        RunSeconds(0.5f);
        hold(false);
        RunFrames(3);
        const std::vector<eTeam> order = eTeamExtension::GetAllNormalTeamsOrdered();
        // The index after the present one, wrapped at the end of the list, and moved on once more
        // if it falls on the user's club. In a list of five with the last club shown, (4 + 1) % 5
        // gives 0; if the user's club is at 0, the expected one is at 1.
        auto next = (std::ranges::find(order, before) - order.begin() + 1) % std::ssize(order);
        if (order[next] == Screen()->UserTeam()) {
            next = (next + 1) % std::ssize(order);
        }
        return order[next] == Screen()->SelectedTeam();
    };
    EXPECT_TRUE(stepsOf([this](bool down) { Tilt(engine::PadAxis::RightTrigger, down ? 1.0f : 0.0f); }));
    EXPECT_TRUE(stepsOf([this](bool down) { Hold(engine::Key::T, down); }));
    // A click has no held state, so it is made on the call with true and the call with false does
    // nothing. The pointer is moved first so that the prompts have their layout for the mouse when
    // the text is looked for.
    EXPECT_TRUE(stepsOf([this](bool down) {
        if (down) {
            MoveMouse({0.5f, 0.5f});
            RunFrames(5);
            probe::ClickText(*this, engine::Localize("PromptNextClub"));
        }
    }));
    for (int step = 0; step < 40; ++step) {
        Press(engine::Key::T);
        RunFrames(2);
        ASSERT_NE(Screen()->SelectedTeam(), Screen()->UserTeam());
    }
}

// Two ways of being far down the other club's list are tried: with the cursor in it, and with the
// list scrolled while the cursor stays on the user's side. Only the first may move the highlight
// when the club changes.
TEST_F(FranchiseRosterMoves, AnotherClubsOrganisationIsShownFromItsTopWhicheverSideTheHighlightIsOn) {
    NewFranchiseByPad();
    OpenTradesByPad();
    // Hands out a copy of the row list as it stands at the call. It is called again after a step
    // to another club instead of being kept, so that it gives the rows of the club then shown.
    const auto rightRows = [] { return Screen()->Side(Side::Right)._rowList; };
    const auto rightScroll = [] {
        // The scroll view sits on the node that the row template hangs from, so it is reached from
        // the template and not by name.
        return Screen()->Side(Side::Right)._rowTemplate->GetNode().Parent()->GetComponent<engine::ScrollView>();
    };
    ASSERT_NE(rightScroll(), nullptr);

    // Far down the other club's list, a step to the next club highlights its first man, at the top of the list.
    Press(PadButton::Right);
    for (int row = 0; row < 12; ++row) {
        Press(PadButton::Down);
    }
    RunFrames(30);
    // Without this the test could pass emptily: a list that had not been scrolled would be at 0
    // after the step in any case. The second half asserts the same before its own step.
    ASSERT_GT(rightScroll()->Position(), 0.0f);
    Press(engine::Key::T);
    RunSeconds(0.5f);
    ASSERT_FALSE(rightRows().empty());
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()), &rightRows().front()->GetNode());
    EXPECT_EQ(Screen()->Side(Side::Right)._shownPlayerId, rightRows().front()->data->PlayerId);
    EXPECT_FLOAT_EQ(rightScroll()->Position(), 0.0f);

    // With the highlight on the user's own list, the other club's list scrolled by the wheel starts at its top too.
    Press(PadButton::Left);
    RunFrames(5);
    // Scrolls to the far end without touching the selection, which is what sets this case apart
    // from the cursor presses above.
    rightScroll()->ScrollTo(rightScroll()->Range());
    RunFrames(3);
    ASSERT_GT(rightScroll()->Position(), 0.0f);
    Press(engine::Key::T);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(rightScroll()->Position(), 0.0f);
    EXPECT_NE(std::ranges::find(Screen()->Side(Side::Left)._rowList,
                                UIKitExtensions::GetSelectedObject(App::M().Device().Primary()),
                                [](const auto& row) { return &row->GetNode(); }),
              Screen()->Side(Side::Left)._rowList.end())
        << "the highlight stays on the user's list";
}

/// The user's club on the saved rosters of the franchise, as the hub and the next game see it.
std::shared_ptr<CompleteRosterData> UserRoster() {
    // Each call reads the club again, so results taken before and after an action can be compared
    // with each other. It stands outside the fixture and takes the same path through the session
    // as RosterOf does.
    Franchise& franchise = *Session::Current().MainUser()->GameProgress()->Franchise();
    return SimulationDataManager::Instance()
        ->GetZarvoTeam(franchise.UserTeam(), franchise.CurrentSeason()->RosterType())
        ->GetCompleteRosterData(franchise.CurrentSeason()->RosterSize());
}

// Follows the whole way out of a roster that may not play: injury, signing, the question on the
// next game, the exchange on the reserves screen, and a restart. MustFixRoster is the measure
// throughout: true after the injury, false after the exchange, and still false after the restart.
TEST_F(FranchiseRosterMoves, AFreeAgentSignedAndSwappedInForAnInjuredStarterClearsTheFixRosterPopupForGood) {
    NewFranchiseByPad();
    Franchise& franchise = TheFranchise();
    // A hurt starting pitcher: the club must mend its roster before it plays.
    int hurt = -1;
    const auto atStart = UserRoster();
    for (const auto& pitcher : atStart->Pitchers()) {
        // Takes the first pitcher who has a place in the rotation, since relief pitchers carry a
        // value of their own there. The test on hurt keeps the first one found although the loop
        // runs on to the end.
        if (pitcher.RotationPosition != ZarvoTeam::kReliefPitcherRotationPosition && hurt < 0) {
            hurt = pitcher.PlayerId;
        }
    }
    ASSERT_GT(hurt, 0);
    const auto next = franchise.CurrentSeason()->NextGame();
    ASSERT_NE(next, nullptr);
    // The injury is dated a day before the next game, so the player is already hurt when that game
    // is due.
    franchise.CurrentSeason()->PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(
        hurt, eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Severe, 60, next->Date().AddDays(-1)));
    // The injury was set directly on the season and not through a screen, so the test has to save
    // it itself.
    MainUser().SaveFranchiseSeasonalData();
    ASSERT_TRUE(SeasonHubComponent::MustFixRoster());
    // A free agent pitcher signed on the hub's Free Agents screen goes to the reserves and leaves the pool.
    const std::vector<int> reservesBefore = UserRoster()->ReserveIds();
    OpenTileByPad(eElementID::FranchiseHubMenu_AddFreeAgents, eReplacePlayersContext);
    // The screen opens with the club's own players highlighted on the left. Right goes over to the
    // players who can be signed, and South asks for the one who is highlighted there.
    Press(PadButton::Right);
    RunFrames(3);
    Press(PadButton::South);
    WaitFor("popup", "ConfirmAddPlayer", 300);
    RunSeconds(0.5f);
    Press(PadButton::South);
    WaitFor("popup", "", 300);
    RunSeconds(1.0f);
    std::vector<int> newcomers;
    const auto afterSigning = UserRoster();
    // The test does not know beforehand whom the cursor stood on. It finds him as the one id that
    // is among the reserves now and was not there before the signing.
    for (const int id : afterSigning->ReserveIds()) {
        if (std::ranges::find(reservesBefore, id) == reservesBefore.end()) {
            newcomers.push_back(id);
        }
    }
    ASSERT_EQ(newcomers.size(), 1u) << "the signing reached the club's reserves";
    // The underscore keeps the name apart from the keyword signed. He has to be a pitcher, because
    // he is to take the place of a starting pitcher.
    const int signed_ = newcomers.front();
    ASSERT_TRUE(
        ZarvoTeamPositionExt::IsPitcher(PlayerDataManager::Instance()->GetPlayerData(signed_)->NaturalPosition()));
    EXPECT_EQ(std::ranges::count(franchise.FreeAgentPlayers(), signed_), 0);
    Press(PadButton::East);
    WaitForHub();

    // The next game asks to mend the roster first, and its answer leads to the reserves screen, where the hurt
    // starter goes out for him.
    GoToTileByPad(eElementID::FranchiseHubMenu_Next);
    Press(PadButton::South);
    RunUntil([] { return App::M().Popup().open(); }, "the popup that asks to mend the roster");
    EXPECT_EQ(PopupText(), engine::Localize("IllegalRosterDesc"));
    RunSeconds(0.5f);
    Press(PadButton::South);
    probe::WaitForScreen(*this, eManageGlobalRostersFranchiseReservesContext);
    RunSeconds(1.5f);
    // Looks only at rows that are active together with all their parents, and passes over rows
    // that hold no player. A player without a visible row gives null, which moveTo reports with
    // his id.
    const auto rowOf = [](int player) -> engine::Node* {
        for (RosterRowInfo* row : engine::FindComponents<RosterRowInfo>()) {
            if (row->GetNode().IsActiveInHierarchy() && row->data && row->data->PlayerId == player) {
                return &row->GetNode();
            }
        }
        return nullptr;
    };
    // Goes over to the wanted side first and then searches up and down from wherever the cursor
    // lands, so neither the landing row nor the length of the list has to be known.
    const auto moveTo = [this, &rowOf](int player, PadButton across) {
        const engine::Node* target = rowOf(player);
        ASSERT_NE(target, nullptr) << player;
        Press(across);
        RunFrames(3);
        for (const PadButton direction : {PadButton::Up, PadButton::Down}) {
            for (int guard = 0; guard < 60 && UIKitExtensions::GetSelectedObject(App::M().Device().Primary()) != target;
                 ++guard) {
                const engine::Node* before = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
                Press(direction);
                RunFrames(3);
                // A press that leaves the selection as it was means the end of the list, so the
                // search turns to the other direction. When the target was found on the way up,
                // the loop for Down ends before its first press.
                if (UIKitExtensions::GetSelectedObject(App::M().Device().Primary()) == before) {
                    break;
                }
            }
        }
        ASSERT_EQ(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()), target);
    };
    // The exchange takes two choices: the hurt starter on the left and the signed pitcher on the
    // right. It stays on the screen until leaving asks whether to save, and the South that follows
    // answers yes.
    moveTo(hurt, PadButton::Left);
    Press(PadButton::South);
    moveTo(signed_, PadButton::Right);
    Press(PadButton::South);
    RunFrames(5);
    Press(PadButton::East);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to save");
    RunSeconds(0.3f);
    Press(PadButton::South);
    WaitForHub();
    EXPECT_FALSE(SeasonHubComponent::MustFixRoster());
    GoToTileByPad(eElementID::FranchiseHubMenu_Next);
    Press(PadButton::South);
    RunSeconds(1.0f);
    // Compares the text instead of asking for no popup at all, so another notice would not fail
    // the test here. Reaching the game's set-up right after it shows that nothing held the game
    // back.
    EXPECT_NE(PopupText(), engine::Localize("IllegalRosterDesc"));
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
    const auto roster = UserRoster();
    EXPECT_TRUE(
        std::ranges::any_of(roster->Pitchers(), [signed_](const auto& one) { return one.PlayerId == signed_; }));
    EXPECT_FALSE(std::ranges::any_of(roster->Pitchers(), [hurt](const auto& one) { return one.PlayerId == hurt; }));

    // After a restart the next game goes to its set-up with no popup, and he is still out of the pool.
    Restart();
    probe::BootToMainMenu(*this);
    Press(PadButton::Right);
    RunFrames(5);
    Press(PadButton::South);
    WaitForHub();
    EXPECT_FALSE(SeasonHubComponent::MustFixRoster());
    EXPECT_EQ(std::ranges::count(TheFranchise().FreeAgentPlayers(), signed_), 0);
    EXPECT_TRUE(
        std::ranges::any_of(UserRoster()->Pitchers(), [signed_](const auto& one) { return one.PlayerId == signed_; }));
    GoToTileByPad(eElementID::FranchiseHubMenu_Next);
    Press(PadButton::South);
    RunSeconds(1.0f);
    EXPECT_NE(PopupText(), engine::Localize("IllegalRosterDesc"));
    probe::WaitForScreen(*this, eFranchiseGameSetupContext);
}

/// What is wrong with the clubs of the franchise and its pool of free agents: a club without 25 active players or
/// with more than a signing allows, a player in two places of one club, in two clubs, or in a club and the pool.
std::string LeagueFaults(Franchise& franchise) {
    // Faults are collected as one text and an empty text means a sound league, so a failed
    // comparison prints every fault at once instead of stopping at the first.
    std::string faults;
    std::map<int, int> owner;
    const auto season = franchise.CurrentSeason();
    for (int club = 0; club < kClubCount; ++club) {
        const auto roster = SimulationDataManager::Instance()
                                ->GetZarvoTeam(static_cast<eTeam>(club), season->RosterType())
                                ->GetCompleteRosterData(season->RosterSize());
        faults += support::RosterPlaceFaults(*roster);
        if (roster->Query.ActiveCount() != CompleteRosterQueries::kActiveLimit) {
            faults += fmt::format("club {} has {} active; ", club, roster->Query.ActiveCount());
        }
        if (roster->Query.ReserveCount() > FreeAgentPools::kMostPlayersPerClub) {
            faults += fmt::format("club {} holds {}; ", club, roster->Query.ReserveCount());
        }
        for (const auto& [id, places] : support::PlacesOf(*roster)) {
            // emplace leaves an existing entry alone and returns its position, so at->second is
            // the club in which the player was met first. A player 17 in clubs 2 and 5 gives "17
            // is in clubs 2 and 5; ".
            if (const auto [at, isNew] = owner.emplace(id, club); !isNew) {
                faults += fmt::format("{} is in clubs {} and {}; ", id, at->second, club);
            }
        }
    }
    for (const int id : franchise.FreeAgentPlayers()) {
        // Asks with contains before using the index operator, which would otherwise add the free
        // agent to the map. By this point the map holds the players of all the clubs, so the order
        // of the two loops matters.
        if (owner.contains(id)) {
            faults += fmt::format("{} is a free agent of club {}; ", id, owner[id]);
        }
    }
    return faults;
}

// Makes 400 random moves of seven kinds and checks the whole league after each. Kinds 0 to 3
// change copies, which the test stores; kinds 4 to 6 go through the franchise's own code, which
// stores for itself. At the end the rosters are saved, loaded after a restart and compared as
// text.
TEST_F(FranchiseRosterMoves, RandomEditorMovesSigningsReleasesAndTradesOnEveryClubKeepTheLimitsThroughASaveAndALoad) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    ISeason& season = *franchise.CurrentSeason();
    ASSERT_EQ(LeagueFaults(franchise), "");
    SimulationDataManager& database = *SimulationDataManager::Instance();
    // Read afresh each time: a restart makes the game's objects anew.
    const auto clubOf = [](int club) {
        return SimulationDataManager::Instance()->GetZarvoTeam(static_cast<eTeam>(club),
                                                               TheFranchise().CurrentSeason()->RosterType());
    };
    const auto copyOf = [&clubOf](int club) {
        return clubOf(club)->GetCompleteRosterData(TheFranchise().CurrentSeason()->RosterSize());
    };
    const auto storeCopy = [&clubOf](int club, const CompleteRosterData& copy) {
        clubOf(club)->UpdateRosterData(TheFranchise().CurrentSeason()->RosterSize(), copy);
    };

    // The fixed seed makes the generator give the same numbers on every run, so a failure at a
    // certain move can be met again.
    std::mt19937 random(20261229);
    const auto pick = [&random](const std::vector<int>& ids) {
        // An empty list gives -1, which is passed on as a player's id. The case of signing tests
        // for it by itself; the other moves hand it to the called function, whose result then
        // decides whether the move counts as done.
        return ids.empty() ? -1 : ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(random)];
    };
    const auto activeOf = [](const CompleteRosterData& roster) {
        std::vector<int> ids;
        for (const auto& lineup : roster.Lineups()) {
            for (const auto& entry : lineup) {
                // Leaves out the lineup entry that stands for the batting pitcher, as it is not a
                // player's id. A man who is in several lineups is listed several times and is
                // picked more often for it.
                if (entry.PlayerId != ZarvoTeam::kPitcherBatterEntryId) {
                    ids.push_back(entry.PlayerId);
                }
            }
        }
        for (const auto& pitcher : roster.Pitchers()) {
            ids.push_back(pitcher.PlayerId);
        }
        return ids;
    };

    constexpr int kMoves = 400;
    std::map<int, int> done;
    for (int move = 0; move < kMoves; ++move) {
        const int club = std::uniform_int_distribution<int>(0, kClubCount - 1)(random);
        // This copy is changed by the swaps and becomes the club only when it is stored after the
        // switch. A move that is refused leaves the stored club as it was, because its copy is
        // dropped.
        const auto roster = copyOf(club);
        const std::vector<int> active = activeOf(*roster);
        bool isDone = false;
        const int kind = std::uniform_int_distribution<int>(0, 6)(random);
        switch (kind) {
            case 0:
                isDone = SwapWithReserve(*roster, pick(active), pick(roster->ReserveIds())) == eReserveSwapResult::Done;
                break;
            case 1: {
                const auto order = static_cast<eDatabaseLineupOrder>(std::uniform_int_distribution<int>(0, 3)(random));
                isDone = SwapInLineup(*roster, order, pick(active), pick(active)).isDone;
                break;
            }
            case 2:
                isDone = SwapOnStaff(*roster, pick(active), pick(active)).isDone;
                break;
            case 3: {
                // Gives any club but the first one. The offset runs from 1 to kClubCount - 1, so
                // the sum never comes round to the start: club 0 with a draw of 0 gives club 1,
                // and the last club with a draw of 0 gives club 0.
                const int otherClub =
                    (club + 1 + std::uniform_int_distribution<int>(0, kClubCount - 2)(random)) % kClubCount;
                const auto otherRoster = copyOf(otherClub);
                std::vector<int> theirs = activeOf(*otherRoster);
                theirs.insert(theirs.end(), otherRoster->ReserveIds().begin(), otherRoster->ReserveIds().end());
                isDone =
                    ExchangePlayers(*roster, pick(active), *otherRoster, pick(theirs)) == eClubExchangeResult::Done;
                // An exchange changes two copies. The other club's is stored here, and the first
                // club's after the switch with those of the other kinds.
                if (isDone) {
                    storeCopy(otherClub, *otherRoster);
                }
                break;
            }
            case 4: {
                // Inside a franchise only the user's club signs, from the franchise's own pools.
                const eReplacePlayersPage page =
                    move % 2 == 0 ? eReplacePlayersPage::FreeAgents : eReplacePlayersPage::AlumniLegends;
                const std::vector<int>& pool =
                    page == eReplacePlayersPage::FreeAgents ? franchise.FreeAgentPlayers() : franchise.AlumniPlayers();
                const int player = pick(pool);
                // The order of the conditions matters: an empty pool and a full club are ruled out
                // before the signing is tried. The page follows the parity of the move, and with
                // it the pool that the player is picked from.
                isDone = player != -1 && !ReplacePlayersPrefabVariables::IsTeamFull(franchise.UserTeam()) &&
                         ReplacePlayersComponent::AddPlayerToTeamReserves(franchise, player, page);
                break;
            }
            case 5:
                // The release is made from the user's club whatever club was drawn for this move,
                // so the copy taken above plays no part in it.
                isDone = ReplacePlayersComponent::ReleasePlayerFromTeam(
                    franchise, pick(copyOf(engine::ToInt(franchise.UserTeam()))->ReserveIds()));
                break;
            default: {
                // One to three players of each side, of any club with any other, under the loosest setting.
                const int otherClub =
                    (club + 1 + std::uniform_int_distribution<int>(0, kClubCount - 2)(random)) % kClubCount;
                const auto otherRoster = copyOf(otherClub);
                const auto sideOf = [&](const CompleteRosterData& from) {
                    std::vector<int> ids = activeOf(from);
                    ids.insert(ids.end(), from.ReserveIds().begin(), from.ReserveIds().end());
                    std::vector<int> chosen;
                    const int count = std::uniform_int_distribution<int>(1, 3)(random);
                    for (int one = 0; one < count; ++one) {
                        // A player drawn a second time is left out, so a side can end up smaller
                        // than its count: draws of 12, 40 and 12 make a side of two.
                        if (const int id = pick(ids); std::ranges::find(chosen, id) == chosen.end()) {
                            chosen.push_back(id);
                        }
                    }
                    return TradeSide::Of(chosen);
                };
                isDone = FranchiseTrade(franchise, season)
                             .Execute(static_cast<eTeam>(club), sideOf(*roster), static_cast<eTeam>(otherClub),
                                      sideOf(*otherRoster));
                break;
            }
        }
        // The franchise's own signings, releases and trades write the stored clubs themselves.
        if (isDone && kind < 4) {
            // The limit on the kind is needed for more than economy. For signings, releases and
            // trades the copy dates from before the move, and storing it would undo what the
            // franchise has just written.
            storeCopy(club, *roster);
        }
        done[kind] += isDone ? 1 : 0;
        // Checked after every move, so a failure names the very move and kind that broke a rule,
        // and not just the state after 400 of them.
        ASSERT_EQ(LeagueFaults(franchise), "") << "after move " << move << " of kind " << kind;
    }
    // Refused moves are allowed, but a kind that was refused every time would have tested nothing.
    // Each kind must therefore have succeeded at least once.
    for (int kind = 0; kind <= 6; ++kind) {
        EXPECT_GT(done[kind], 0) << "no move of kind " << kind << " was made";
    }

    // Saved with the franchise and loaded again after a restart, the rosters are the same.
    std::vector<std::string> edited;
    for (int club = 0; club < kClubCount; ++club) {
        edited.push_back(copyOf(club)->ToString());
    }
    // The moves were made on the simulation database. The franchise's own roster is given that
    // list before saving, and the season's roster type decides which of the two lists it is.
    if (franchise.ActiveRoster) {
        franchise.ActiveRoster->SetTeamList(season.RosterType() == eRosterType::Current
                                                ? database.ZarvoTeamListUpdated()->ZarvoTeams()
                                                : database.ZarvoTeamList()->ZarvoTeams());
    }
    MainUser().SaveGameProgressData();
    MainUser().SaveFranchiseCoreData();
    MainUser().SaveFranchiseSeasonalData();
    RunSeconds(1.0f);
    // The references to the franchise, the season and the database are not used after this line.
    // The lambdas go through TheFranchise() and the manager's instance on each call, so they read
    // the loaded clubs.
    Restart();
    probe::BootToMainMenu(*this);
    Franchise& loaded = TheFranchise();
    loaded.LoadSavedRoster(false);
    for (int club = 0; club < kClubCount; ++club) {
        EXPECT_EQ(copyOf(club)->ToString(), edited[club]) << club;
    }
    EXPECT_EQ(LeagueFaults(loaded), "");
}

// Compares the outer edges of the two steppers with those of the lists: the page stepper has to
// begin where the lists begin, and the position stepper has to end where they end. Both are
// measured at a common shape of screen and at a wider one.
TEST_F(FranchiseRosterMoves, TheSignPlayersPagersSpanTheWidthOfTheListsBelowThem) {
    NewFranchiseByPad();
    OpenTileByPad(eElementID::FranchiseHubMenu_AddFreeAgents, eReplacePlayersContext);
    const auto rectOf = [](const char* name) {
        const engine::Node* node = engine::FindNode(name);
        EXPECT_NE(node, nullptr) << name;
        // A missing node fails the expectation and gives an empty rectangle, so the test goes on
        // to report the remaining measures instead of reading through a null pointer.
        return node == nullptr ? engine::UiRect{} : node->GetComponent<engine::Widget>()->WorldRect();
    };
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{2560, 1080}}) {
        engine::Global<engine::Screen>().ReportSize(width, height);
        RunFrames(3);
        const engine::UiRect lists = rectOf("RightSideLists");
        // The tolerance follows the size of the lists: at a width of 1000 an edge may be off by 2.
        const float tolerance = 0.002f * lists.Size().x;
        EXPECT_NEAR(rectOf("PageStepper").min.x, lists.min.x, tolerance) << width << "x" << height;
        EXPECT_NEAR(rectOf("PositionStepper").max.x, lists.max.x, tolerance)
            << "the position box stops short of the lists at " << width << "x" << height;
        for (const char* pager : {"PageStepper", "PositionStepper"}) {
            const engine::UiRect box = rectOf(pager);
            for (const char* end : {"Prev", "Next"}) {
                // The name is a path such as "PageStepper/Prev", so the Prev and Next keys of the
                // two steppers are told apart by their parent.
                const engine::UiRect key = rectOf(fmt::format("{}/{}", pager, end).c_str());
                EXPECT_TRUE(key.min.x >= box.min.x && key.max.x <= box.max.x) << end << " lies outside " << pager;
            }
        }
    }
}

TEST_F(FranchiseRosterMoves, TheFranchisesLineupsAndReservesSayInTheirTitleThatTheyAreTheFranchisesAndBackLeadsHome) {
    NewFranchiseByPad();
    // Searches for the text as a part of any visible label, so it does not depend on which node
    // holds the title. The comparison keeps upper and lower case apart, which is why the words
    // looked for are turned into capitals first.
    const auto showsInTitle = [](const std::string& text) {
        return std::ranges::any_of(engine::FindComponents<engine::Label>(), [&text](const engine::Label* label) {
            return label->GetNode().IsActiveInHierarchy() && label->Text().find(text) != std::string::npos;
        });
    };
    const std::string franchise = engine::ToUpper(engine::Localize("FranchiseLabel"));
    const std::string editor = engine::ToUpper(engine::Localize("TitlebarManageRosters"));
    for (const auto& [tile, context] :
         {std::pair{eElementID::FranchiseHubMenu_Roster, eManageGlobalRostersFranchiseLineupsContext},
          std::pair{eElementID::FranchiseHubMenu_Reserves, eManageGlobalRostersFranchiseReservesContext}}) {
        OpenTileByPad(tile, context);
        EXPECT_TRUE(showsInTitle(franchise)) << engine::EnumName(context);
        EXPECT_FALSE(showsInTitle(editor)) << engine::EnumName(context);
        Press(PadButton::East);
        WaitForHub();
    }
}

// The franchise's reserves answer the pad as soon as their rows are shown: no pause after opening swallows a press.
TEST_F(FranchiseRosterMoves, TheFranchisesReservesTakeBackAsSoonAsTheirRowsAreShown) {
    NewFranchiseByPad();
    // OpenTileByPad is not used here, since it lets 1.5 seconds pass after the screen has come up,
    // and that would hide the very pause that this test looks for.
    GoToTileByPad(eElementID::FranchiseHubMenu_Reserves);
    Press(PadButton::South);
    WaitFor("context", std::to_string(engine::ToInt(eManageGlobalRostersFranchiseReservesContext)));
    RunUntil(
        [] {
            // The view and its UI view are tested for null because the wait begins as soon as the
            // context has changed. East follows with no pause once the rows take input.
            const auto* view =
                UIScreenFactory::Get<ManageRostersHubReservesView>(UIScreenID::eManageRostersFranchiseReserves);
            return view != nullptr && view->UIView() != nullptr && view->UIView()->ButtonCollidersEnabled();
        },
        "the rows");
    Press(PadButton::East);
    WaitForHub();
}

// Signing puts the man first among the reserves with a number of his own; a release sends him to the front of the pool
// of his kind, whatever page he was asked from, and takes his name off the hub's notice of the newly healed; the last
// reserve stays.
TEST_F(FranchiseRosterMoves, ASignedManLeadsTheReservesAndAReleasedOneLeadsThePoolOfHisKindButTheLastReserveStays) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    const eTeam club = franchise.UserTeam();
    const auto record = SimulationDataManager::Instance()->GetZarvoTeam(club, MainUser().Options()->RosterType());
    const auto players = PlayerDataManager::Instance();
    // Gives -1 when the pool holds nobody of the type. The assert below stops the test before that
    // could be used as a player's id.
    const auto firstOfType = [&](const std::vector<int>& pool, ePlayerDataType type) {
        const auto found =
            std::ranges::find_if(pool, [&](int id) { return players->GetPlayerData(id)->PlayerType() == type; });
        return found != pool.end() ? *found : -1;
    };
    const int legend = firstOfType(franchise.AlumniPlayers(), ePlayerDataType::AlumniLegend);
    const int freeAgent = franchise.FreeAgentPlayers().front();
    ASSERT_NE(legend, -1);
    const int teammate = record->GetCompleteRosterData(kFullRosterSize)->Pitchers().front().PlayerId;
    // Gives the free agent the number of a man who is already in the club, so that signing him has
    // to find another. Without the clash the check on his number would prove little.
    players->GetPlayerData(freeAgent)->SetNumber(players->GetPlayerData(teammate)->Number());

    ASSERT_TRUE(
        ReplacePlayersComponent::AddPlayerToTeamReserves(franchise, legend, eReplacePlayersPage::AlumniLegends));
    ASSERT_TRUE(
        ReplacePlayersComponent::AddPlayerToTeamReserves(franchise, freeAgent, eReplacePlayersPage::FreeAgents));
    // The legend was signed first and the free agent second. Both were put at the front, so the
    // later one leads.
    EXPECT_EQ(std::vector(record->ReservePlayers().begin(), record->ReservePlayers().begin() + 2),
              (std::vector{freeAgent, legend}));
    EXPECT_EQ(std::ranges::count(franchise.AlumniPlayers(), legend), 0);
    EXPECT_EQ(std::ranges::count(franchise.FreeAgentPlayers(), freeAgent), 0);
    EXPECT_EQ(franchise.PlayerTrades()->FindTradeInfo(legend)->Team(), club);
    const int number = players->GetPlayerData(freeAgent)->Number();
    EXPECT_NE(number, players->GetPlayerData(teammate)->Number());
    EXPECT_TRUE(number >= 0 && number <= 99) << number;

    auto& healed = franchise.CurrentSeason()->GetNewlyHealedList();
    healed.push_back(std::make_shared<PlayerInjury>(legend, eInjury::HamstringStrain, eBodySide::Left,
                                                    eInjurySeverity::Minor, 0.0f, engine::DateTime(2019, 5, 1)));
    // The page that the request came from plays no part: each goes back to the pool of his own kind.
    ASSERT_TRUE(ReplacePlayersComponent::ReleasePlayerFromTeam(franchise, legend));
    ASSERT_TRUE(ReplacePlayersComponent::ReleasePlayerFromTeam(franchise, freeAgent));
    EXPECT_EQ(franchise.AlumniPlayers().front(), legend);
    EXPECT_EQ(franchise.FreeAgentPlayers().front(), freeAgent);
    EXPECT_EQ(
        std::ranges::count(record->ReservePlayers(), legend) + std::ranges::count(record->ReservePlayers(), freeAgent),
        0);
    EXPECT_TRUE(std::ranges::none_of(healed, [&](const auto& injury) { return injury->Id() == legend; }));
    EXPECT_EQ(franchise.PlayerTrades()->FindTradeInfo(freeAgent)->Team(), eTeam::None);

    // Releases from the back until one reserve is left, with each release asserted, so the loop
    // cannot run on without end. The refusal below is then due to his being the last.
    while (record->ReservePlayers().size() > 1) {
        ASSERT_TRUE(ReplacePlayersComponent::ReleasePlayerFromTeam(franchise, record->ReservePlayers().back()));
    }
    const int last = record->ReservePlayers().front();
    // Copies and not references, so that the comparison after the refused release is with the
    // pools as they were before it.
    const std::vector<int> freeAgents = franchise.FreeAgentPlayers();
    const std::vector<int> alumni = franchise.AlumniPlayers();
    EXPECT_FALSE(ReplacePlayersComponent::ReleasePlayerFromTeam(franchise, last));
    EXPECT_EQ(record->ReservePlayers(), std::vector{last});
    EXPECT_EQ(franchise.FreeAgentPlayers(), freeAgents);
    EXPECT_EQ(franchise.AlumniPlayers(), alumni);
}

// While the question to release a reserve is open, BACK does not leave the screen; the cancel keeps the man and puts
// the highlight back on his row, and the screen's own way back leads to the hub.
TEST_F(FranchiseRosterMoves, TheReleaseQuestionHoldsTheScreenUnderBackAndItsCancelKeepsTheManAndTheHighlight) {
    NewFranchiseByPad();
    OpenTileByPad(eElementID::FranchiseHubMenu_AddFreeAgents, eReplacePlayersContext);
    const auto screen = [] { return engine::FindComponent<ReplacePlayersPrefabVariables>(); };
    using Side = ReplacePlayersPrefabVariables::eActiveSide;
    ASSERT_EQ(screen()->HighlightedSide(), Side::Left);
    // The row is remembered by its place in the list. That is enough here, because the cancel must
    // leave the reserves as they were, which is checked by their ids.
    const int row = screen()->HighlightedRowIndex();
    const std::vector<int> reserves = UserRoster()->ReserveIds();

    Press(PadButton::South);
    WaitFor("popup", "ConfirmReleasePlayer", 300);
    RunSeconds(0.5f);
    Press(PadButton::East);
    RunSeconds(1.0f);
    ASSERT_NE(screen(), nullptr) << "BACK left the screen under its question";
    // BACK may answer the question as its cancel does; if not, the cancel, on which the question opens, answers it.
    if (App::M().Popup().open()) {
        // South confirms whatever the question rests on. That is its cancel, so the man is kept on
        // this way as well as when BACK has already closed the question.
        Press(PadButton::South);
    }
    WaitFor("popup", "", 300);
    RunSeconds(1.0f);
    EXPECT_EQ(UserRoster()->ReserveIds(), reserves);
    EXPECT_EQ(screen()->HighlightedSide(), Side::Left);
    EXPECT_EQ(screen()->HighlightedRowIndex(), row);

    // The way back is raised as the view's own event instead of by a press, so this part does not
    // depend on what BACK did above.
    UIScreenFactory::ReplacePlayersViewInstance()->OnBackToManageRoster.Raise();
    WaitForHub();
}

TEST_F(FranchiseRosterMoves, AnExchangeOnTheFranchisesReservesIsDroppedByNoAndKeptByYesOfTheSaveQuestion) {
    NewFranchiseByPad();
    // A player of the staff or the lineups for the first reserve, by the pad, then back.
    const auto exchangeAndLeave = [this](bool keep) {
        OpenTileByPad(eElementID::FranchiseHubMenu_Reserves, eManageGlobalRostersFranchiseReservesContext);
        // The cursor may rest on the reserve chosen last time.
        Press(PadButton::Left);
        RunFrames(5);
        Press(PadButton::South);
        RunFrames(5);
        Press(PadButton::Right);
        RunFrames(5);
        Press(PadButton::South);
        RunSeconds(1.5f);
        Press(PadButton::East);
        RunSeconds(1.0f);
        ASSERT_TRUE(App::M().Popup().open()) << "the save question";
        if (!keep) {
            Press(PadButton::Right);
            RunFrames(5);
        }
        Press(PadButton::South);
        WaitForHub();
    };
    // The whole roster as text and the order of the reserves are both noted. The first would show
    // a change in the lineups or the staff as well.
    const std::string atStart = UserRoster()->ToString();
    const std::vector<int> reserves = UserRoster()->ReserveIds();

    exchangeAndLeave(false);
    EXPECT_EQ(UserRoster()->ToString(), atStart);
    EXPECT_EQ(UserRoster()->ReserveIds(), reserves);

    // The same exchange once more, this time kept. Since the first run left no trace, the change
    // found now comes from this one. The club must also still have its full active roster with
    // nobody in two places.
    exchangeAndLeave(true);
    EXPECT_NE(UserRoster()->ReserveIds(), reserves);
    EXPECT_EQ(support::RosterPlaceFaults(*UserRoster()), "");
    EXPECT_EQ(UserRoster()->Query.ActiveCount(), CompleteRosterQueries::kActiveLimit);
}

// Takes away every other way to fill the catcher's place: the healthy catchers in the pool and
// among both clubs' reserves are put out by injury. What is left is the catcher who comes with the
// trade, and LeagueFaults would report a club whose active roster came out short.
TEST_F(FranchiseRosterMoves, ACatcherTradedForACatcherTakesHisPlaceWhenNoReserveOrFreeAgentCanCatch) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    Season& season = *franchise.CurrentSeason();
    const auto clubOf = [&season](eTeam team) {
        return SimulationDataManager::Instance()->GetZarvoTeam(team, season.RosterType());
    };
    // The catcher is looked for in one lineup order, which is enough to name a man who holds the
    // place. A club without one gives -1, and the asserts below stop the test.
    const auto catcherOf = [&](eTeam team) {
        const auto roster = clubOf(team)->GetCompleteRosterData(season.RosterSize());
        for (const auto& entry : roster->Batters(eDatabaseLineupOrder::NL_RightHanded, false)) {
            if (entry.ZarvoPosition == eZarvoTeamPosition::Catcher) {
                return entry.PlayerId;
            }
        }
        return -1;
    };
    const eTeam other = eTeam::SOL;
    const int ours = catcherOf(eTeam::HRB);
    const int theirs = catcherOf(other);
    ASSERT_GT(ours, 0);
    ASSERT_GT(theirs, 0);

    // The pool is full already, so the trade adds nobody to it; every catcher in it, and every reserve catcher of
    // either club, is hurt.
    franchise.FillFreeAgencyPlayerList(false, season.CurrentYear());
    // A copy, because the ids of both clubs' reserves are added to it and the franchise's own pool
    // must not grow by them.
    std::vector<int> hurt = franchise.FreeAgentPlayers();
    for (const eTeam team : {eTeam::HRB, other}) {
        const std::vector<int>& reserves = clubOf(team)->ReservePlayers();
        hurt.insert(hurt.end(), reserves.begin(), reserves.end());
    }
    const auto next = season.NextGame();
    ASSERT_NE(next, nullptr);
    // The list holds players of every position. Those who are not catchers, and ids without player
    // data, are passed over, so the rest of the pool stays healthy.
    for (const int id : hurt) {
        if (const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
            player && player->NaturalPosition() == eZarvoTeamPosition::Catcher) {
            season.PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(
                id, eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Severe, 60, next->Date().AddDays(-1)));
        }
    }

    ASSERT_TRUE(FranchiseTrade(franchise, season)
                    .Execute(eTeam::HRB, TradeSide::Of(std::vector{ours}), other, TradeSide::Of(std::vector{theirs})));
    EXPECT_TRUE(support::PlacesOf(*clubOf(eTeam::HRB)->GetCompleteRosterData(season.RosterSize())).contains(theirs));
    EXPECT_TRUE(support::PlacesOf(*clubOf(other)->GetCompleteRosterData(season.RosterSize())).contains(ours));
    EXPECT_EQ(LeagueFaults(franchise), "");
}

// Traded reserves lead the reserves of their new clubs, the last of a side first; only the user's club takes note of a
// hurt newcomer, and a man whom the user's club trades away leaves its notices of the newly hurt and the newly healed.
TEST_F(FranchiseRosterMoves, TradedReservesLeadTheirNewClubsReservesAndOnlyTheUsersClubNoticesAHurtNewcomer) {
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::HRB});
    Season& season = *franchise.CurrentSeason();
    const eTeam other = eTeam::SOL;
    const auto clubOf = [&season](eTeam team) {
        return SimulationDataManager::Instance()->GetZarvoTeam(team, season.RosterType());
    };
    // Needs at least two ids, as it takes the range without a check. The asserts on the size of
    // both clubs' reserves come before its first use on them.
    const auto firstTwo = [](const std::vector<int>& ids) { return std::vector(ids.begin(), ids.begin() + 2); };
    ASSERT_GE(clubOf(eTeam::HRB)->ReservePlayers().size(), 3u);
    ASSERT_GE(clubOf(other)->ReservePlayers().size(), 3u);
    const std::vector<int> ours = firstTwo(clubOf(eTeam::HRB)->ReservePlayers());
    const std::vector<int> theirs = firstTwo(clubOf(other)->ReservePlayers());

    const auto hurt = [](int id) {
        return std::make_shared<PlayerInjury>(id, eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Minor, 5,
                                              engine::DateTime(2019, 5, 1));
    };
    TradeSide user = TradeSide::Of(ours);
    TradeSide offered = TradeSide::Of(theirs);
    // The injuries are set by index below and go with the player at the same index, so the sides
    // must hold both men before anything is written there.
    ASSERT_EQ(user.players.size(), 2u);
    ASSERT_EQ(offered.players.size(), 2u);
    // Each side sends one hurt man. The first goes from the user's club to the other, where no
    // notice may be taken of him, and the second comes to the user's club, where it must be.
    user.injuries[0] = hurt(ours[0]);
    offered.injuries[1] = hurt(theirs[1]);
    // The second man who leaves is entered in both of the season's notices beforehand, so that the
    // trade has something to remove from each.
    season.GetNewlyInjuredList()[ours[1]] = true;
    season.GetNewlyHealedList().push_back(hurt(ours[1]));

    ASSERT_TRUE(FranchiseTrade(franchise, season).Execute(eTeam::HRB, user, other, offered));
    // The men are put at the front one after the other, which turns their order round: a side of A
    // and B arrives as B and A. Both clubs are checked.
    EXPECT_EQ(firstTwo(clubOf(eTeam::HRB)->ReservePlayers()), (std::vector{theirs[1], theirs[0]}));
    EXPECT_EQ(firstTwo(clubOf(other)->ReservePlayers()), (std::vector{ours[1], ours[0]}));
    EXPECT_EQ(franchise.PlayerTrades()->FindTradeInfo(ours[0])->Team(), other);
    EXPECT_EQ(franchise.PlayerTrades()->FindTradeInfo(theirs[0])->Team(), eTeam::HRB);
    // The whole map is compared and not just one entry. That shows in one step that the newcomer
    // was added, that the man who left was removed, and that the hurt man sent to the other club
    // was not entered.
    EXPECT_EQ(season.GetNewlyInjuredList(), (std::map<int, bool>{{theirs[1], true}}))
        << "the hurt newcomer of the user's club, and neither man who left it";
    EXPECT_TRUE(
        std::ranges::none_of(season.GetNewlyHealedList(), [&](const auto& injury) { return injury->Id() == ours[1]; }));
    EXPECT_EQ(LeagueFaults(franchise), "");
}

/// Not a check: writes the pictures of the trade screen at the two sizes that the look is judged at into the folder of
/// ZARVO_SHOTS. Run with --gtest_also_run_disabled_tests.
TEST_F(FranchiseRosterMoves, DISABLED_Pictures) {
    // The pictures are taken along one path through the screen: as it opens, with pending players
    // and ratings, with statistics on the right side, and with the question over it. Each Shoot
    // returns at once if ZARVO_SHOTS is not set, and the path is still walked.
    NewFranchiseByPad();
    OpenTradesByPad();
    Shoot("trade_pad");
    ChooseByPad(Side::Left, 1);
    ChooseByPad(Side::Left, 3);
    ChooseByPad(Side::Right, 2);
    Press(PadButton::Left);
    Press(PadButton::West);
    RunSeconds(0.5f);
    Shoot("trade_pending_ratings_pad");
    Press(engine::Key::Right);
    // The right side's card is hidden up to here, so two presses bring it past the ratings to the
    // statistics.
    Press(engine::Key::Z);
    Press(engine::Key::Z);
    RunSeconds(0.5f);
    Shoot("trade_ratings_and_stats_keys");
    Press(engine::Key::P);
    RunUntil([] { return App::M().Popup().open(); }, "the question whether to offer the trade");
    RunSeconds(0.5f);
    Shoot("trade_question_keys");
}

}  // namespace
}  // namespace game
