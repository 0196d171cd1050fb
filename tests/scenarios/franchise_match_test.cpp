/*
 * Plays a franchise's games as full matches through the probe harness and checks what they leave
 * behind in the season's books, the rosters and the screens that follow. The booking tests copy
 * ids and counts out of the live season objects, run probe::PlayUserMatch, and then read the same
 * objects again, so those copies must be taken before the match. HurtOneOfEachClub goes into the
 * match as its callback to make injuries certain. The regular season and the postseason share one
 * helper that sorts the new injuries by club.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/input/key.h"
#include "engine/scene/scene.h"
#include "game/boot/records/configuration_file.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/sim_data_context.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/ball_game_model.h"
#include "game/match/roles/injury_tracker.h"
#include "game/match/setup/game_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/season.h"
#include "game/season/season_summary.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/post_game/post_game_stats_view.h"
#include "game/ui/screens/season_hub/notices/injury_notices.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

// The postseason test hands this to probe::SimulateRegularSeason; no other test here has to get
// through a whole regular season.
constexpr int kDaysPerStep = 14;

/// The ids of a list of injuries that a match added: those it did not hold before.
std::set<int> AddedInjuries(const ZarvoPlayerInjuryList& now, const std::set<int>& before) {
    // Only ids are compared: with 4 and 9 held before and 4, 9 and 12 now, the result is 12. A new
    // injury to a player who was already listed therefore does not show up.
    std::set<int> added;
    for (const auto& [id, injury] : now.Records()) {
        if (!before.contains(id)) {
            added.insert(id);
        }
    }
    return added;
}

// The ids are copied into a set of their own, so the result still shows the earlier state after a
// match has changed the list.
std::set<int> InjuredIds(const ZarvoPlayerInjuryList& list) {
    std::set<int> ids;
    for (const auto& [id, injury] : list.Records()) {
        ids.insert(id);
    }
    return ids;
}

/// Where a club keeps a player: 0 active, 1 reserves, 2 to 4 the three disabled lists. Each player is in one place.
std::map<int, int> PlacesOf(eTeam club, eRosterType rosterType) {
    const auto roster =
        SimulationDataManager::Instance()->GetZarvoTeam(club, rosterType)->GetCompleteRosterData(kFullRosterSize);
    // A set for each player, rather than a single number, lets a second place show up instead of
    // overwriting the first. A man who is in several lineups still has just the one entry, 0.
    std::map<int, std::set<int>> places;
    for (const auto& pitcher : roster->Pitchers()) {
        places[pitcher.PlayerId].insert(0);
    }
    for (const auto& lineup : roster->Lineups()) {
        for (const auto& entry : lineup) {
            places[entry.PlayerId].insert(0);
        }
    }
    for (const int id : roster->ReserveIds()) {
        places[id].insert(1);
    }
    // The number goes up after each disabled list, so the order of the array below decides which
    // list is 2, 3 or 4.
    int list = 2;
    for (const auto* disabled : {&roster->DL_7Day(), &roster->DL_10Day(), &roster->DL_60Day()}) {
        for (const int id : *disabled) {
            places[id].insert(list);
        }
        ++list;
    }
    // The id -1 is no player. Left in, it would count as one, and would fail the check below if it
    // stood in more than one kind of list.
    places.erase(-1);
    std::map<int, int> placeOf;
    for (const auto& [id, held] : places) {
        // A set exists here only because an id was put into it, so begin() is valid. A player
        // found in two places fails the test but still gets the lower number: 0 and 2 give 0.
        EXPECT_EQ(held.size(), 1u) << id << " of " << engine::EnumName(club) << " is in " << held.size() << " places";
        placeOf[id] = *held.begin();
    }
    return placeOf;
}

// Counts men, not roster entries: a player who is both a pitcher and in a lineup has one key in
// the map and counts once.
int ActiveCount(const std::map<int, int>& places) {
    return static_cast<int>(std::ranges::count_if(places, [](const auto& entry) { return entry.second == 0; }));
}

/// Hurts the home catcher on the first caught pitch and the away batter as soon as he swings and misses or fouls
/// one off: one player of each club, one play after the other.
void HurtOneOfEachClub(BallGameModel& model) {
    // Nobody is hurt during this call. It only raises flags on the match's tracker, and the
    // injuries come out of later plays.
    InjuryTracker& tracker = *model.InjuryTracker();
    tracker.Cheat_InjureCatcher = true;
    tracker.Cheat_InjureBatter = true;
}

/// The user's games of a franchise played as matches, as from the season hub, with the computer at the controls.
class FranchiseMatchLongTest : public ScenarioTest {
protected:
    // The seed is part of what the tests rely on: the postseason test needs its club to qualify,
    // so another seed may call for another club there.
    FranchiseMatchLongTest() : ScenarioTest({.seed = 3}) {}

    Franchise& Start(eTeam club, eInjurySetting injuries = eInjurySetting::Severe) {
        return probe::StartFranchise(*this, {.team = club, .injuries = injuries});
    }

    /// Books the two injuries of a played match where they belong and checks the clubs around them.
    void ExpectInjuriesOfTheMatchBooked(const ZarvoPlayerInjuryList& list, const std::set<int>& before,
                                        engine::DateTime gameDate, SeasonBase& keeper, eTeam user, eTeam opponent,
                                        eRosterType rosterType) {
        // A failed ASSERT in this helper ends the helper alone, and the calling test goes on with
        // its next line.
        const std::set<int> added = AddedInjuries(list, before);
        // The two that were forced, and any that the match's own chances gave.
        ASSERT_GE(added.size(), 2u) << "at least one player of each club";
        for (const int id : added) {
            const auto injury = list.GetInjury(id);
            // Only the date part of gameDate is compared, so a time of day in it makes no
            // difference.
            EXPECT_EQ(injury->Date(), gameDate.Date()) << id;
            EXPECT_GT(injury->Days(), 0.0f) << id;
        }
        // Both rosters are read after the match, so they already show any moves that the injuries
        // led to.
        const std::map<int, int> userPlaces = PlacesOf(user, rosterType);
        const std::map<int, int> opponentPlaces = PlacesOf(opponent, rosterType);
        int usersHurt = 0;
        int opponentsHurt = 0;
        for (const int id : added) {
            if (userPlaces.contains(id)) {
                ++usersHurt;
                // The user's club is never moved by the books: his screens show him the news.
                EXPECT_TRUE(keeper.GetNewlyInjuredList().contains(id)) << id;
                // Place 0 means that he is still active although he is hurt, because moving him is
                // left to the user.
                EXPECT_EQ(userPlaces.at(id), 0) << id;
            } else {
                ASSERT_TRUE(opponentPlaces.contains(id)) << id << " plays for neither club";
                // The news list is for the user's own men, so an opponent's injury must be in the
                // injury list but not here.
                EXPECT_FALSE(keeper.GetNewlyInjuredList().contains(id)) << id;
                ++opponentsHurt;
            }
        }
        // The total of two checked above could come from one club alone. These two counts make
        // sure that both clubs were hit.
        EXPECT_GE(usersHurt, 1);
        EXPECT_GE(opponentsHurt, 1);
        // The opponent's roster is repaired at once: whoever went on a list was replaced.
        EXPECT_EQ(ActiveCount(opponentPlaces), kFullRosterSize);
        // The user's count stays full for another reason than the opponent's: his hurt men were
        // not moved, so nobody had to be called up.
        EXPECT_EQ(ActiveCount(userPlaces), kFullRosterSize);
    }
};

TEST_F(FranchiseMatchLongTest, APlayedGameOfTheRegularSeasonBooksItsResultAndItsInjuries) {
    Franchise& franchise = Start(eTeam::SOL);
    Season& season = *franchise.CurrentSeason();
    // The game, its opponent, its date and the injured ids are all taken before the match, while
    // NextGame() still means the game about to be played.
    const auto game = season.NextGame();
    ASSERT_TRUE(game && !game->IsAllStarGame());
    const eTeam opponent = game->GetTeam(TeamSideExt::OtherSide(game->GetPlayerSide(eTeam::SOL)));
    const engine::DateTime gameDate = game->Date();
    const std::set<int> before = InjuredIds(*season.GetInjuries());
    // The opponent's games are checked as a difference, so it does not matter how many that club
    // has played before meeting the user.
    const int opponentGames = season.GetGamesPlayed(opponent);

    probe::PlayUserMatch(*this, HurtOneOfEachClub);

    EXPECT_EQ(season.GamesPlayed(), 1);
    EXPECT_EQ(season.GetGamesPlayed(eTeam::SOL), 1);
    EXPECT_EQ(season.GetGamesPlayed(opponent), opponentGames + 1);
    EXPECT_EQ(franchise.GamesPlayed(), 1);
    // The test does not know who will win. It asks for exactly one decision and ties the record
    // and the beaten clubs to whichever way it went.
    EXPECT_EQ(franchise.GamesWon() + franchise.GamesLost(), 1);
    const WinLossRecord& record = season.GetWinLossRecord(eTeam::SOL);
    EXPECT_EQ(record.Wins(), franchise.GamesWon());
    // A won game books its opponent among the clubs that the franchise has beaten, a lost one books nobody.
    EXPECT_EQ(franchise.DefeatedTeams, franchise.GamesWon() == 1 ? std::vector{opponent} : std::vector<eTeam>{});
    EXPECT_FALSE(season.didSim);
    ExpectInjuriesOfTheMatchBooked(*season.GetInjuries(), before, gameDate, season, eTeam::SOL, opponent,
                                   season.RosterType());

    probe::RunRoutine(*this, season.SimToNextGame(), "the user's next game", 400);
    ASSERT_TRUE(season.NextGame());
    EXPECT_GT(season.NextGame()->Date(), gameDate);
    // Simulating onward must neither count the played game again nor play the user's next one, so
    // the total stays at 1.
    EXPECT_EQ(franchise.GamesPlayed(), 1);
    EXPECT_EQ(FranchiseYear::State(), eSeasonState::InSeason);
}

TEST_F(FranchiseMatchLongTest, APlayedGameHurtsNobodyMoreOnceItsListsHoldItsCapWithTheInjuriesItBeganWith) {
    Season& season = *Start(eTeam::SOL).CurrentSeason();
    // A reserve of each club is out already, and counts towards the cap.
    const auto game = season.NextGame();
    for (const TeamSide side : kBothSides) {
        const auto club = SimulationDataManager::Instance()->GetZarvoTeam(game->GetTeam(side), season.RosterType());
        // front() needs at least one reserve in each club.
        const int reserve = club->GetCompleteRosterData(kFullRosterSize)->ReserveIds().front();
        season.GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(
            reserve, eInjury::HamstringStrain, eBodySide::None, eInjurySeverity::Severe, 30.0f, game->Date()));
    }
    InjuryTunables& tuning = GlobalData::Instance()->SimDataContext()->InjuryTunables;
    // A copy, because tuning refers to the global data that the lines below change.
    const std::vector<InjurySettings> shippedSettings = tuning.InjurySettings;
    // This is a reference to the live rates, and the next line makes the copy that restores them.
    std::vector<float>& rates = tuning.InjuryConstants->SimConstants.OccurranceRate;
    const std::vector<float> shippedRates = rates;
    // Every chance of the match hurts somebody until a cap says no.
    std::ranges::fill(rates, 1.0f);
    for (InjurySettings& setting : tuning.InjurySettings) {
        setting.SimEventOccuranceRateModifier = 1.0f;
        // The cap for one team is put far out of reach, so that the cap for the whole game is the
        // one that stops the injuries.
        setting.MaxAllowedPerGamePerTeam = 99;
    }

    constexpr int kMoreAllowed = 2;
    // Adds up the injuries of both clubs in the current game's set-up. A club without a list adds
    // nothing.
    const auto listed = [] {
        int count = 0;
        for (const TeamSide side : kBothSides) {
            if (const auto& injuries = GameSetup::Current().GetTeamPlayerInjuries(side)) {
                count += injuries->Count();
            }
        }
        return count;
    };
    int carried = 0;
    int most = 0;
    // The handler below is registered under this object and writes to most, so it is declared
    // after the counters and is destroyed before them.
    const engine::Trackable listening;
    probe::PlayUserMatch(*this, [&](BallGameModel& match) {
        // The cap can be set only once the match's own lists can be counted: 2 carried in plus 2
        // more allowed makes a cap of 4.
        carried = listed();
        for (InjurySettings& setting : tuning.InjurySettings) {
            setting.MaxAllowedPerGame = carried + kMoreAllowed;
        }
        // Keeps the highest count seen at any reset of a play, not just the last one.
        match.OnPlayReset.Add(&listening, [&](bool, bool) { most = std::max(most, listed()); });
    });
    // The shipped values go back before the checks, so that code running later in the same process
    // does not meet the forced ones.
    tuning.InjurySettings = shippedSettings;
    rates = shippedRates;

    // Shows that both reserves reached the match's lists. Without it, the next check could also
    // hold with 0 carried and 2 added.
    EXPECT_EQ(carried, 2);
    // Fewer than 4 would mean that the forced chances did not reach the cap. A cap that ignored
    // the injuries carried in would let the count rise to 6.
    EXPECT_EQ(most, carried + kMoreAllowed);
}

TEST_F(FranchiseMatchLongTest, TheInjuryNoticesAfterAPlayedGameStandAloneWithTheBoxScoreHidden) {
    Start(eTeam::SOL);
    probe::PlayUserMatch(*this, HurtOneOfEachClub);
    // The final score stands until it is pressed away.
    for (int press = 0;
         press < 120 && Observe("context") != std::to_string(engine::ToInt(eGameFlowContext::ePostGameStatsContext));
         ++press) {
        // The context is looked at before each press, so that no further Enter is sent once the
        // box score is up, where it would already call for the notices.
        Press(engine::Key::Enter);
        RunSeconds(1.0f);
    }
    probe::WaitForScreen(*this, eGameFlowContext::ePostGameStatsContext);
    RunSeconds(2.0f);
    // Taken while the box score is on screen and kept, so that the same view can be asked later
    // whether it is hidden.
    const PostGameStatsView* boxScore = UIScreenFactory::PostGameStatsViewInstance();
    ASSERT_NE(boxScore, nullptr);
    ASSERT_TRUE(boxScore->UIObject()->IsActiveInHierarchy());

    // A popup may exist in the scene without being shown, so finding one is not enough: it must be
    // active together with its parents.
    const auto notice = [] {
        for (const NewlyInjuredPopupUIView* shown : engine::FindComponents<NewlyInjuredPopupUIView>()) {
            if (shown->GetNode().IsActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    };
    Press(engine::Key::Enter);
    RunUntil(notice, "the first injury notice", 10 * probe::kFramesPerSecond);
    EXPECT_FALSE(boxScore->UIObject()->IsActiveInHierarchy()) << "the box score shows behind the notice";
    for (int press = 0; press < 10 && notice(); ++press) {
        Press(engine::Key::Enter);
        RunSeconds(1.0f);
        // The press may have closed the last notice, and the box score is required to be hidden
        // only while one is up.
        if (notice()) {
            EXPECT_FALSE(boxScore->UIObject()->IsActiveInHierarchy()) << "the box score came back between notices";
        }
    }
    probe::WaitForScreen(*this, eGameFlowContext::eSeasonHubContext);
}

TEST_F(FranchiseMatchLongTest, WithInjuriesOffAPlayedGameHurtsNobodyEvenWhenMadeTo) {
    Franchise& franchise = Start(eTeam::SOL, eInjurySetting::Off);
    Season& season = *franchise.CurrentSeason();

    probe::PlayUserMatch(*this, HurtOneOfEachClub);

    EXPECT_EQ(franchise.GamesPlayed(), 1);
    // The whole list must be empty, not just free of new ids, which works because this is the
    // first game of a new franchise.
    EXPECT_TRUE(season.GetInjuries()->Records().empty());
    EXPECT_TRUE(season.GetNewlyInjuredList().empty());
}

TEST_F(FranchiseMatchLongTest, APlayedGameOfThePostseasonEntersItsInjuriesInThePostseasonAndCountsOnce) {
    // With this seed the club reaches the postseason.
    Franchise& franchise = Start(eTeam::LKM);
    probe::SimulateRegularSeason(*this, franchise, {.daysPerStep = kDaysPerStep, .saves = false});
    probe::RunRoutine(*this, FranchiseYear::Advance(FranchiseYear::eSaving::Never), "the postseason's set-up", 400);
    // What follows reads the user's series, so the test has to stop here if the club has none.
    ASSERT_EQ(FranchiseYear::State(), eSeasonState::InPostSeason) << "the club missed the postseason";

    Season& season = *franchise.CurrentSeason();
    Postseason& postseason = *season.Postseason();
    const auto series = postseason.GetUserSeries();
    const eTeam user = franchise.UserTeam();
    // The number of games played serves as the index of the next game: after two games, index 2 is
    // the third. It must be read before the match, which raises it.
    const eTeam opponent = series->GetTeam(TeamSide::Home, series->GamesPlayed()) == user
                               ? series->GetTeam(TeamSide::Away, series->GamesPlayed())
                               : series->GetTeam(TeamSide::Home, series->GamesPlayed());
    const engine::DateTime gameDate = postseason.GameTime();
    // The regular season's list is copied as well, to show that a postseason match leaves it
    // alone.
    const std::set<int> regularBefore = InjuredIds(*season.GetInjuries());
    const std::set<int> before = InjuredIds(*postseason.GetInjuries());
    const int gamesBefore = franchise.GamesPlayed();
    const int seriesGames = series->GamesPlayed();

    probe::PlayUserMatch(*this, HurtOneOfEachClub);

    EXPECT_EQ(series->GamesPlayed(), seriesGames + 1);
    EXPECT_EQ(franchise.GamesPlayed(), gamesBefore + 1);
    EXPECT_EQ(franchise.GamesWon() + franchise.GamesLost(), franchise.GamesPlayed());
    EXPECT_EQ(InjuredIds(*season.GetInjuries()), regularBefore) << "the regular season is over";
    ExpectInjuriesOfTheMatchBooked(*postseason.GetInjuries(), before, gameDate, postseason, user, opponent,
                                   season.RosterType());

    // The rest of the postseason, simulated, still counts that game once.
    probe::RunRoutine(*this, season.SimToNextGame(), "the next game", 400);
    probe::SimulatePostseason(*this);
    ASSERT_EQ(FranchiseYear::State(), eSeasonState::PostSeasonFinished);
    const auto& summary = franchise.SeasonSummaries()->Summaries().at(0);
    // If the club plays five postseason games, one as a match and four simulated, the summary must
    // say 5 and the franchise's total must be 5 above the regular season's. Booking the match
    // twice would break one of the two.
    EXPECT_EQ(summary.PostSeasonGames, postseason.GetTotalGamesPlayed(user));
    EXPECT_EQ(franchise.GamesPlayed(), season.GetGamesPlayed(user) + summary.PostSeasonGames);
}

// With the automatic franchise of the start-up's switches nobody presses a key after the last out: the final score and
// then the box score go on by themselves, and the league is played on to the user's next game in the hub.
TEST_F(FranchiseMatchLongTest, WithTheAutomaticFranchiseTheBoxScoreGoesOnToTheHubByItself) {
    // Injuries are off so that no injury notice can come between the box score and the hub.
    Franchise& franchise = Start(eTeam::SOL, eInjurySetting::Off);
    auto switches = std::make_shared<EmbeddedConfigFile>();
    switches->Config.autoFranchise = true;
    auto* container = GlobalData::Instance()->GetNode().AddComponent<ConfigurationFileContainer>();
    // The switches go into the container before Initialize() runs, and the container into the
    // global data before the match starts.
    engine::Reflected::Of(*container).FindField("EmbeddedConfigFile").Set(switches);
    container->Initialize();
    engine::Reflected::Of(*GlobalData::Instance())
        .FindField("_configuration")
        .Set(engine::Ref<ConfigurationFileContainer>(container));
    const int playedOn = franchise.CurrentSeason()->NextGame()->Date().DayOfYear();

    probe::PlayUserMatch(*this);
    // Observe() gives the context as text, so the enum's number is turned into text to compare
    // them.
    const auto isIn = [this](eGameFlowContext context) {
        return Observe("context") == std::to_string(engine::ToInt(context));
    };
    RunUntil([&] { return isIn(eGameFlowContext::ePostGameStatsContext); }, "the box score",
             60 * probe::kFramesPerSecond);
    // This wait gets ten times as long as the one for the box score, 600 seconds of frames against
    // 60, because the league is played on within it.
    RunUntil([&] { return isIn(eGameFlowContext::eSeasonHubContext); }, "the hub after the box score",
             600 * probe::kFramesPerSecond);
    // The days played on are other clubs' games, so the user's total must still be 1.
    EXPECT_EQ(franchise.GamesPlayed(), 1);
    ASSERT_NE(franchise.CurrentSeason()->NextGame(), nullptr);
    EXPECT_GT(franchise.CurrentSeason()->NextGame()->Date().DayOfYear(), playedOn) << "the league was not played on";
}

}  // namespace
}  // namespace game
