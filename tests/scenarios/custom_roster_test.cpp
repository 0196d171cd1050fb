/*
 * Puts a replacement player into a club, saves the clubs as a named roster, and checks who fields
 * him after a restart or after a franchise has been left. The tests work on live state: the
 * session's main user holds the roster names and the progress, and the simulation data manager
 * hands out the clubs by roster kind. Saves and loads finish in callbacks, so a test sets a flag
 * there and runs frames until it sees it. Restart() ends the run that this state belongs to, so
 * afterwards the tests boot again and look everything up anew. The franchise test runs once for
 * each way of leaving the franchise.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/input/key.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/exhibition_screens.h"
#include "support/game/roster_places.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class CustomRoster : public ScenarioTest {
protected:
    /// Through the screens of an exhibition, with the teams that they offer.
    BallGameModel& StartExhibition() {
        support::PassExhibitionScreens(*this);
        Press(engine::Key::P);
        // The match model comes up some frames after the key, and the line after this one
        // dereferences it, so the wait has to come first.
        RunUntil([] { return BallGameModel::IsValid(); }, "the match");
        return *BallGameModel::Instance();
    }
};

TEST_F(CustomRoster, SavedOnTheFirstRunItTakesTheFieldAfterARestart) {
    // A free agent takes the place of the lead-off man of the player's favourite club, which bats first.
    constexpr int kNewcomer = 9002;
    probe::BootToMainMenu(*this);
    User& user = *Session::Current().MainUser();
    const eTeam favourite = user.Options()->FavoriteTeam();
    const auto club = SimulationDataManager::Instance()->GetZarvoTeam(favourite, eRosterType::Original);
    // A lineup is asked for by useDH and by a hand, which makes four lineups with a lead-off man
    // each. The test does not work out which one the match will pick, so it puts the newcomer at
    // the front of all four.
    for (const bool useDH : {false, true}) {
        for (const eHandedness hand : {eHandedness::Left, eHandedness::Right}) {
            club->ReplacePlayer(club->GetRosterData(useDH, hand, kFullRosterSize)->Fielders().front().PlayerId,
                                kNewcomer);
        }
    }
    // The callback writes through a reference to this local, so the test has to stay in this scope
    // until the save has reported; the wait below sees to that.
    bool isSaved = false;
    user.SaveCurrentTeamListAsRoster("Mine", eRosterType::Original, [&] { isSaved = true; });
    RunUntil([&] { return isSaved; }, "the roster to be saved");
    user.SetActiveRosterName("Mine");
    // The roster's name is chosen first and the progress written after it, so that the choice is
    // part of what the next run reads. This call has no callback to wait for, hence the fixed half
    // second before the restart.
    user.SaveGameProgressData();
    RunSeconds(0.5f);

    // The references and pointers taken above belong to the run that ends here. What is used
    // afterwards is favourite, a plain value, and the constant.
    Restart();
    probe::BootToMainMenu(*this);
    BallGameModel& match = StartExhibition();
    // The away side bats first, so the newcomer can be the first batter of the match only if the
    // favourite club is the visitor. A change in how the screens seat the clubs stops the test
    // here and not at a puzzling batter's id.
    ASSERT_EQ(GameSetup::Current().GetTeam(TeamSide::Away), favourite);
    bool hasPitched = false;
    // The listener is added before any frame of the match is run by this test, so the first pitch
    // cannot go by unheard.
    match.OnBallPitched.Add(&match, [&] { hasPitched = true; });
    RunUntil([&] { return hasPitched; }, "the first pitch", 120 * probe::kFramesPerSecond);
    ASSERT_TRUE(match.GetCurrentBatter());
    EXPECT_EQ(match.GetCurrentBatter()->Id(), kNewcomer);
}

class CustomRosterWithTheDebugFlag : public ScenarioTest {
protected:
    // The fixture passes the flag as a command-line argument, so it is there from the boot on.
    CustomRosterWithTheDebugFlag() : ScenarioTest({.arguments = {std::string(GlobalData::kDebugArgument)}}) {}
};

// Two roster requests overlap here: AddRoster() is called while the wait of SaveRoster() is still
// open. The first callback must still come, and both names, "Mine" and the added one, must be
// listed.
TEST_F(CustomRosterWithTheDebugFlag, ARosterAddedFromTheDebugPageKeepsTheWaitOfAnEarlierSave) {
    probe::BootToMainMenu(*this);
    User& user = *Session::Current().MainUser();
    bool isSaved = false;
    user.SaveRoster("Mine", [&] { isSaved = true; });
    user.AddRoster();
    RunUntil([&] { return isSaved; }, "the roster to be saved");
    EXPECT_EQ(user.RosterNames().size(), 2u);
    EXPECT_TRUE(user.Rosters()->UserRosters().empty()) << "only the names stay after a write";
}

/// How a franchise's screens are left for the main menu.
struct WayOut {
    // It becomes the last part of the test's name, so GoogleTest needs it unique and made of
    // letters, digits and underscores.
    std::string name;
    std::function<void(ScenarioTest&)> leave;
};

class CustomRosterAfterASeason : public ScenarioTest, public ::testing::WithParamInterface<WayOut> {
protected:
    static constexpr int kNewcomer = 9002;
    // Given by its number, since the test needs just some club that is not the favourite; the test
    // asserts that the two differ.
    static constexpr eTeam kOther = static_cast<eTeam>(1);
    // Looks the user up at each call, which makes it usable after a restart, when a reference kept
    // from before is not.
    static User& TheUser() { return *Session::Current().MainUser(); }
    // Searches the places of the club's complete roster, so the newcomer is found whichever place
    // he took. The kind picks the list of clubs: Original or Current.
    static bool HasNewcomer(eTeam team, eRosterType kind) {
        return support::PlacesOf(
                   *SimulationDataManager::Instance()->GetZarvoTeam(team, kind)->GetCompleteRosterData(kFullRosterSize))
            .contains(kNewcomer);
    }
    bool IsIn(eGameFlowContext context) { return Observe("context") == std::to_string(engine::ToInt(context)); }
};

// His own file, made active as the roster list makes it, begins a franchise whose trade is its own; whichever way the
// franchise is left, the menus go on with the file, and a save over it keeps what he had changed.
TEST_P(CustomRosterAfterASeason, HisOwnFileStaysTheActiveRosterAndASaveOverItKeepsHisChanges) {
    probe::BootToMainMenu(*this);
    User& user = TheUser();
    const eTeam favourite = user.Options()->FavoriteTeam();
    // Were both the same club, the trade below would swap two men within it, and the checks that
    // he is in one club and not in the other would contradict each other.
    ASSERT_NE(favourite, kOther);
    SimulationDataManager& database = *SimulationDataManager::Instance();
    const auto shipped = database.GetZarvoTeam(favourite, eRosterType::Original);
    // The id is copied out before the replacement, which changes the very list it is read from.
    const int starter = shipped->FullPitcherList().front().PlayerId;
    shipped->ReplacePlayer(starter, kNewcomer);
    bool isSaved = false;
    user.SaveCurrentTeamListAsRoster("Mine", eRosterType::Original, [&] { isSaved = true; });
    RunUntil([&] { return isSaved; }, "the roster to be saved");
    database.SetOriginalTeamList();
    user.SetActiveRosterName("Mine");
    bool isLoaded = false;
    // The loaded roster is there once the callback runs, so it is made the team list inside it.
    // The flag is set last, so the end of the wait means that both steps are done.
    database.LoadActiveRoster([&] {
        database.SetLoadedRosterAsTeamList();
        isLoaded = true;
    });
    RunUntil([&] { return isLoaded; }, "the roster to be loaded");
    ASSERT_TRUE(HasNewcomer(favourite, eRosterType::Current));

    // The season starts from the Current clubs, which by now are those of his file, so the
    // newcomer is in the franchise too. The last argument, 60 * 240 = 14,400, limits how long the
    // routine may take.
    probe::RunRoutine(*this,
                      FranchiseYear::StartNew({.seasonType = eSeasonType::Short,
                                               .team = favourite,
                                               .rosterType = eRosterType::Current,
                                               .rosterSize = GlobalData::kFullRosterSize,
                                               .injuries = eInjurySetting::Severe}),
                      "the first game of the season", 60 * 240);
    Franchise& franchise = *user.GameProgress()->Franchise();
    franchise.EnableAutosave();
    // The franchise's trade: the newcomer for the other club's first starter.
    const auto seasonClubs = franchise.ActiveRoster->TeamList();
    // A team's number is its index in the season's list; kOther, for one, is entry 1. These are
    // references to the season's own clubs, so the replacements below change the franchise.
    ZarvoTeam& mine = *seasonClubs->at(engine::ToInt(favourite));
    ZarvoTeam& theirs = *seasonClubs->at(engine::ToInt(kOther));
    const int received = theirs.FullPitcherList().front().PlayerId;
    // Each call changes one club, so the trade takes two. The received id was read beforehand,
    // since the second call removes it from the list it came from.
    mine.ReplacePlayer(kNewcomer, received);
    theirs.ReplacePlayer(received, kNewcomer);
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    probe::JumpToScreen(*this, eGameFlowContext::eSeasonHubContext);
    RunSeconds(1.0f);
    // Shows that the hub has really put the franchise's clubs in place of his own. Without this
    // the wait after leaving could be met by the state from before the hub and prove nothing.
    ASSERT_FALSE(HasNewcomer(favourite, eRosterType::Current)) << "the hub fields the franchise's clubs";

    GetParam().leave(*this);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    // The main menu may be up before his clubs are back, so this is waited for and not checked at
    // once.
    RunUntil([&] { return HasNewcomer(favourite, eRosterType::Current); }, "his clubs after the franchise");
    EXPECT_EQ(user.GameProgress()->ActiveRosterName(), "Mine");
    EXPECT_EQ(user.Options()->RosterType(), eRosterType::Current);
    // In the franchise the trade gave this club the newcomer; finding him here would mean that the
    // season's clubs are still the current ones.
    EXPECT_FALSE(HasNewcomer(kOther, eRosterType::Current));

    // The roster editor's save over the file in use.
    isSaved = false;
    // The flag was put back to false first, or the wait would end before this save had reported.
    // The source is now the Current clubs, where the first save took the Original ones.
    user.SaveCurrentTeamListAsRoster("Mine", eRosterType::Current, [&] { isSaved = true; });
    RunUntil([&] { return isSaved; }, "the roster to be saved over");
    user.SaveGameProgressData();
    RunSeconds(0.5f);
    Restart();
    probe::BootToMainMenu(*this);
    // Nothing in memory is left to supply the newcomer after the restart, so finding him shows
    // that the second save had kept him.
    RunUntil([&] { return HasNewcomer(favourite, eRosterType::Current); }, "his clubs after a restart");
    EXPECT_EQ(TheUser().GameProgress()->ActiveRosterName(), "Mine");
    EXPECT_FALSE(HasNewcomer(kOther, eRosterType::Current));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CustomRosterAfterASeason,
    ::testing::Values(WayOut{"TheHubsBack",
                             [](ScenarioTest& test) {
                                 // The word about the franchise that the hub opens with is answered first.
                                 for (int word = 0; word < 4 && App::M().Popup().open(); ++word) {
                                     // Up to four messages are answered, with a second after each
                                     // for the next to show. The limit keeps a message that never
                                     // closes from holding the test in an endless loop.
                                     test.Press(engine::Key::Enter);
                                     test.RunSeconds(1.0f);
                                 }
                                 for (int press = 0; press < 4 && BootManager::GameFlow()->Current() !=
                                                                      eGameFlowContext::eTileMainMenuContext;
                                      ++press) {
                                     // The current screen is looked at before each press, so no
                                     // Escape lands on the main menu once it is reached. If four
                                     // are not enough, the wait in the test itself fails.
                                     test.Press(engine::Key::Escape);
                                     test.RunSeconds(1.5f);
                                 }
                             }},
                      // An invitation taken up, a screen that gives up on storage: straight to the main menu.
                      WayOut{"TheMainMenu",
                             [](ScenarioTest& test) {
                                 // Skips the hub's own way back, so whatever that way does on
                                 // leaving cannot be what restores his clubs.
                                 probe::JumpToScreen(test, eGameFlowContext::eTileMainMenuContext);
                             }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
