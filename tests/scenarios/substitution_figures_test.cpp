/*
 * Plays into the first game of a random postseason and compares the figures on the substitution
 * screens and the batters' cards with the records behind them. The match is set up in code through
 * the shared game setup, so the postseason must be started before the next game is prepared, and
 * the game must be running before a screen is opened. Expected values come from three sources: the
 * stored record, the regular season and today's game. Each test also counts the players for whom
 * those sources differ, because equal numbers would prove nothing.
 */
#include <string>

#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/hud/hud_player_cards.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/substitutions/full_substitutions_variables.h"
#include "game/ui/screens/substitutions/full_substitutions_view.h"
#include "game/ui/screens/substitutions/player_substitution_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The first game of a stand-alone postseason, the keyboard at the visitors' controls: the stored figures are the
/// postseason's, still empty, beside the season's.
class SubstitutionFigures : public ScenarioTest {
protected:
    // The draw is random and the tests need a man with a home run and an early at bat, so a
    // different seed has to be tried against those checks.
    SubstitutionFigures() : ScenarioTest({.seed = 5}) {}

    void StartThePostseason(eTeam club) {
        probe::BootToMainMenu(*this);
        GameSetup::Current().SetGameMode(eGameMode::Postseason);
        User& user = *Session::Current().MainUser();
        Postseason& postseason = *user.GameProgress()->StandalonePostseason();
        // Clearing comes before the new draw, so that nothing of an earlier postseason is carried
        // into it.
        postseason.Clear();
        probe::RunRoutine(*this,
                          postseason.SetupRandom(club, GlobalData::kFullRosterSize, user.Options()->RosterType()),
                          "the postseason's first game", kFramesToSetUp);
        // The expectations hold for the first round only, so the test stops here if the club's
        // series is at another level.
        ASSERT_EQ(postseason.GetUserSeries()->Level(), ePostseasonLevel::WildCardSeries);
    }

    /// As the postseason's hub and the starting-pitcher screen leave the match set up.
    void PlayTheNextGame() {
        Postseason& postseason = ThePostseason();
        // The game is prepared first, as the home and away clubs are read from the postseason
        // further down.
        postseason.PrepareGame(false);
        GameSetup& setup = GameSetup::Current();
        setup.SetGameMode(eGameMode::Postseason);
        const auto person = Session::Current().MainUser()->shared_from_this();
        const auto computer = Session::Current().FindUser(framework::Device::Ai)->shared_from_this();
        const SimulationDataManager& clubs = *SimulationDataManager::Instance();
        const eRosterType rosterType = Session::Current().MainUser()->Options()->RosterType();
        // The home club's rule decides about the designated hitter for both sides, so it is read
        // once, before the loop.
        const bool useDH = clubs.GetVexaTeamInfo(postseason.HomeTeam())->UsesDH();
        for (const TeamSide side : kBothSides) {
            const eTeam team = side == TeamSide::Home ? postseason.HomeTeam() : postseason.AwayTeam();
            // The side decides who plays, not the club: the visitors get Player1 and the person,
            // the home club gets Player2 and the computer.
            const bool isUsers = side == kUserSide;
            setup.SetUser(side, isUsers ? PlayingUser::Player1 : PlayingUser::Player2, isUsers ? person : computer);
            setup.SetTeam(side, team, rosterType, useDH, isUsers);
            setup.SetUniform(side, side == TeamSide::Home ? clubs.GetVexaTeamInfo(team)->HomeUniform()
                                                          : clubs.GetVexaTeamInfo(team)->AwayUniform());
            const auto roster = SimulationDataManager::Instance()
                                    ->GetZarvoTeam(team, rosterType)
                                    ->GetRosterData(true, eHandedness::Right, GlobalData::Instance()->RosterSize());
            // The first pitcher of the roster starts. His throwing hand is passed along with his
            // id, so the two must be changed together.
            const auto starter = PlayerDataManager::Instance()->GetPlayerData(roster->Pitchers().front().PlayerId);
            if (side == TeamSide::Home) {
                setup.SetHomeTeamPitcherId(starter->Id());
                setup.SetHomeTeamPitcherHandedness(starter->ThrowSide());
            } else {
                setup.SetAwayTeamPitcherId(starter->Id());
                setup.SetAwayTeamPitcherHandedness(starter->ThrowSide());
            }
        }
        // These builders are given only a side and work from what the setup already holds, so they
        // come after the loop has filled in users, clubs and starters for both. The lineup is made
        // after both rosters are in place.
        setup.SetHomeTeamRosterData(setup.BuildTeamRosterData(TeamSide::Home));
        setup.SetAwayTeamRosterData(setup.BuildTeamRosterData(TeamSide::Away));
        setup.InitLineup();
        setup.SetIsInGame(true);
        BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eInGameSetupContext, {},
                                                          framework::Device::LocalPadDevice1);
        // The transition is only requested above. The match model appears some frames later, and
        // callers use its instance right after this method.
        RunUntil([] { return BallGameModel::IsValid(); }, "the match");
    }

    /// The visitors bat, and one of them has been to the plate.
    void WaitForAnAtBatOfTheUsersClub() {
        RunUntil(
            [] {
                // All three conditions have to be true in the same frame: a moment that allows
                // substitutions, the user's club batting, and at least one at bat recorded. A walk
                // is no at bat by the scoring rules, so a leadoff walk alone keeps the wait going.
                const BallGameModel& match = *BallGameModel::Instance();
                return match.IsValidSubstitutionTiming() && match.GetOffenseSide() == kUserSide && TodaysAtBats() > 0;
            },
            "an at bat of the visitors", 300 * probe::kFramesPerSecond);
    }

    void OpenTheQuickSubstitution() {
        Press(engine::Key::Escape);
        RunSeconds(1.0f);
        // Steps down until the entry is selected instead of counting presses, so its place in the
        // menu may change. Eight steps is the limit, and the check after the loop reports an entry
        // that was not reached.
        for (int step = 0; step < 8 && !IsSelected("Substitution"); ++step) {
            Press(engine::Key::Down);
            RunFrames(2);
        }
        ASSERT_TRUE(IsSelected("Substitution"));
        Press(engine::Key::Enter);
        RunSeconds(1.0f);
        ASSERT_NE(UIScreenFactory::Get(UIScreenID::ePlayerSubstitution), nullptr);
    }

    static bool IsSelected(std::string_view name) {
        const engine::Node* selected = UIKitExtensions::GetSelectedObject(0);
        // With nothing selected the answer is false, which lets the search go on.
        return selected != nullptr && selected->Name() == name;
    }

    static Postseason& ThePostseason() {
        return *Session::Current().MainUser()->GameProgress()->StandalonePostseason();
    }

    // A player without a record counts as zero. That matters here, since early in a postseason a
    // man may have no figures yet and still has to be compared.
    static int Count(const std::shared_ptr<PlayerStats>& figures, eStats stat) {
        return figures ? figures->GetTotalStat(stat) : 0;
    }
    // During the postseason this reads the postseason's record, while the next helper reads the
    // regular season whatever the mode.
    static int Stored(int id, eStats stat) { return Count(PlayerDataManager::Instance()->GetPlayerStats(id), stat); }
    static int RegularSeason(int id, eStats stat) {
        return Count(PlayerDataManager::Instance()->GetPlayerStatsRegularSeason(id), stat);
    }
    // Looks only in the record of the user's side, so it is meant for players of that club.
    static int Today(int id, eStats stat) {
        return Count(GameSetup::Current().GetTeamPlayerStats(kUserSide)->GetPlayerStatsRecord(id), stat);
    }
    static int TodaysAtBats() {
        int atBats = 0;
        // Sums over the men now in the batting order; at bats of a man who has been replaced no
        // longer count.
        for (const auto& batter : GameSetup::Current().GetLineupCard(kUserSide)->GetCurrentBattersInBattingOrder()) {
            atBats += Today(batter->Id(), eStats::AtBats);
        }
        return atBats;
    }

    static constexpr int kFramesToSetUp = 1200;
    static constexpr TeamSide kUserSide = TeamSide::Away;
};

TEST_F(SubstitutionFigures, EarlyInAPostseasonTheQuickListShowsTheSeasonsFiguresAndTheFullScreenTodaysToo) {
    StartThePostseason(eTeam::SOL);
    PlayTheNextGame();
    WaitForAnAtBatOfTheUsersClub();

    // The pinch hitters of the quick list: their regular season, as no postseason series has been won yet.
    OpenTheQuickSubstitution();
    int rows = 0;
    int rowsThatTell = 0;
    for (const UIPlayerSubstitutionRenderer* row : engine::FindComponents<UIPlayerSubstitutionRenderer>()) {
        // Passes over rows that are hidden, hold no player or show pitching figures, as none of
        // them has a home run figure to compare.
        if (!row->GetNode().IsActiveInHierarchy() || !row->Data.Data || !row->Data.ShowsBatting()) {
            continue;
        }
        ++rows;
        const int id = row->Data.Data->Id();
        // A man with 12 home runs in the season and none stored tells the two records apart, since
        // a label fed from the wrong one would read 0. A man with none in either would pass both
        // ways, so he is not counted.
        rowsThatTell += RegularSeason(id, eStats::HomeRuns) != Stored(id, eStats::HomeRuns) ? 1 : 0;
        const engine::Label* homeRuns = row->GetNode().FindDescendant("HrLabel")->GetComponent<engine::Label>();
        EXPECT_EQ(homeRuns->Text(), std::to_string(RegularSeason(id, eStats::HomeRuns))) << row->Data.Data->LastName();
    }
    EXPECT_GT(rows, 0);
    EXPECT_GT(rowsThatTell, 0) << "no man on the bench has hit a home run";

    // The full screen: the stored figures with today's, so the men who have batted show their at bats of today.
    Press(engine::Key::Z);
    RunSeconds(1.0f);
    ASSERT_NE(UIScreenFactory::FullSubstitutionsViewInstance(), nullptr);
    FullSubstitutionsVariables& lists = *UIScreenFactory::FullSubstitutionsViewInstance()->MenuVariables();
    // The counters are used again for the second screen, so they start from zero.
    rows = 0;
    rowsThatTell = 0;
    for (const auto& row : lists.LineupRows()) {
        // A negative id marks a row without a player.
        if (!row || !row->data || row->data->PlayerId < 0) {
            continue;
        }
        ++rows;
        const int id = row->data->PlayerId;
        rowsThatTell += Today(id, eStats::AtBats) > 0 ? 1 : 0;
        // With nothing stored and one at bat today the row must show 0 + 1 = 1. Leaving out either
        // part, or adding today's twice, fails for a man who has batted.
        EXPECT_EQ(row->data->AtBats, Stored(id, eStats::AtBats) + Today(id, eStats::AtBats))
            << row->data->PlayerLastName;
    }
    // One row for each place in the batting order, which also shows that the filter above has not
    // dropped anyone.
    EXPECT_EQ(rows, 9);
    EXPECT_GT(rowsThatTell, 0);
}

// No at bat is awaited and no screen is opened: the figures are requested directly for each man in
// the lineup as soon as the match exists.
TEST_F(SubstitutionFigures, InTheWildCardGameTheBattersCardsShowTheirRegularSeason) {
    StartThePostseason(eTeam::SOL);
    PlayTheNextGame();

    // The postseason's own record is still empty, so a card that read it would give every man .000 and no home runs.
    int batters = 0;
    int battersThatTell = 0;
    for (const auto& batter : GameSetup::Current().GetLineupCard(kUserSide)->GetCurrentBattersInBattingOrder()) {
        const int id = batter->Id();
        ++batters;
        // Counts the men whose two records differ in home runs; without one of them the comparison
        // below could not tell which record the card used.
        battersThatTell += RegularSeason(id, eStats::HomeRuns) != Stored(id, eStats::HomeRuns) ? 1 : 0;
        const std::shared_ptr<PlayerStats> card = HUDPlayerCards::SeasonFigures(*batter, kUserSide, true);
        EXPECT_EQ(Count(card, eStats::HomeRuns), RegularSeason(id, eStats::HomeRuns)) << batter->LastName();
        // At bats are compared as well, because many men may have no home runs while a regular has
        // a season's worth of at bats.
        EXPECT_EQ(Count(card, eStats::AtBats), RegularSeason(id, eStats::AtBats)) << batter->LastName();
    }
    EXPECT_EQ(batters, 9);
    EXPECT_GT(battersThatTell, 0) << "no man of the lineup has hit a home run";
}

}  // namespace
}  // namespace game
