/*
 * Checks what the season hub's standings and two-logo tiles show as a franchise moves from the
 * season into the postseason. The shared fixture starts and finishes a season, and each tile's
 * fixture builds a small tree of labels and puts them into the tile's fields by name. A test then
 * calls SetState and reads the labels and the active flags of the nodes. The season state is only
 * an argument, so a test can ask for a game in progress without playing one, but the records and
 * series shown come from the live franchise. The order therefore matters: StartASeason,
 * FinishASeasonWonThroughout, then one more Advance to set up the postseason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/match/records/game_mode.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/postseason/postseason.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/records/schedule/game_schedule.h"
#include "game/season/season.h"
#include "game/season/season_state.h"
#include "game/season/standings/win_loss_record.h"
#include "game/ui/screens/season_hub/league_standings_row_info.h"
#include "game/ui/screens/season_hub/season_tile_standings.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;

// Used both to start the franchise and in the expectations, so the rewritten record, the division
// and the home or away check all concern the same club.
constexpr eTeam kUserClub{7};

// The label lives on a new node under the parent; the pointer returned is good only as long as
// that node is.
engine::Label* AddLabel(engine::Node& parent, std::string_view name) {
    return engine::CreateNode(std::string(name), &parent)->AddComponent<engine::Label>();
}

// The field is found by its name at run time, so renaming it in the tile still compiles and shows
// only when the tests run. Widget is deduced from the pointer, which must therefore have the type
// that the field refers to.
template <class Tile, class Widget>
void Bind(Tile& tile, std::string_view field, Widget* widget) {
    engine::Reflected::Of(tile).FindField(field).Set(engine::Ref<Widget>(widget));
}

class SeasonTiles : public FranchiseTest {
protected:
    // A failed ASSERT returns only from this method, so tests call it inside
    // ASSERT_NO_FATAL_FAILURE to stop as well and not go on without a season.
    void StartASeason() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}, eSaving::Never),
            "the start");
        ASSERT_EQ(FranchiseYear::State(), eSeasonState::InSeason);
    }

    /// The season played out with the user's club winning every game, so that it goes on to the postseason.
    void FinishASeasonWonThroughout() {
        // Ends when the state leaves InSeason, so it relies on each Advance bringing the season
        // nearer its end.
        while (FranchiseYear::State() == eSeasonState::InSeason) {
            Run(FranchiseYear::Advance(eSaving::Never), "a game of the season");
        }
        ASSERT_EQ(FranchiseYear::State(), eSeasonState::SeasonFinished);
        // A reference into the season's own standings: assigning to it replaces the club's real
        // record, which a copy would leave as it was.
        WinLossRecord& record = TheSeason().GetWinLossRecord(kUserClub);
        // Counted before the reset, which would make it 0. A club that finished 30 - 22 has played
        // 52 games and becomes 52 - 0, so the total stays true to the schedule.
        const int played = record.GamesPlayed();
        record = WinLossRecord();
        record.SetWins(played);
    }

    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }

    static std::string Abbreviation(eTeam team) {
        return SimulationDataManager::Instance()->GetVexaTeamInfo(team)->Abbreviation();
    }
};

class StandingsTile : public SeasonTiles {
protected:
    StandingsTile() {
        engine::Node& node = *engine::CreateNode("Tile");
        monthYear = AddLabel(node, "MonthYear");
        time = AddLabel(node, "Time");
        vs = AddLabel(node, "Vs");
        // Starts as the text expected for a home game; for a game away the tile has to replace it
        // with "@".
        vs->SetText("vs");
        engine::Node& rows = *engine::CreateNode("Rows", &node);
        // The template row gets a parent of its own, because Rows takes every child of that parent
        // for a row.
        row = engine::CreateNode("Row", &rows)->AddComponent<LeagueStandingsRowInfo>();
        for (const char* field : {"_name", "_wins", "_losses"}) {
            Bind(*row, field, AddLabel(row->GetNode(), field));
        }
        tile = node.AddComponent<SeasonTile_Standings>();
        Bind(*tile, "MonthYearLabel", monthYear);
        Bind(*tile, "TimeLabel", time);
        Bind(*tile, "VsLabel", vs);
        Bind(*tile, "RowTemplate", row);
    }

    /// The rows under the template's parent once the rows replaced at the last filling are gone.
    std::vector<const LeagueStandingsRowInfo*> Rows() {
        RunFrames(1);
        std::vector<const LeagueStandingsRowInfo*> rows;
        for (const engine::Node* child : row->GetNode().Parent()->Children()) {
            // A child without the component is kept as a null entry, so it still counts in the
            // size and the caller's null check stops on it.
            rows.push_back(child->GetComponent<LeagueStandingsRowInfo>());
        }
        return rows;
    }

    // Plain pointers into the node tree built by the constructor; the scene's nodes hold the
    // components, not the fixture.
    SeasonTile_Standings* tile = nullptr;
    LeagueStandingsRowInfo* row = nullptr;
    engine::Label* monthYear = nullptr;
    engine::Label* time = nullptr;
    engine::Label* vs = nullptr;
};

// Without its flags the tile shows only during the regular season; the pre-playoff flag keeps it up until the
// postseason is drawn, and the other keeps it up through the postseason too.
TEST_F(StandingsTile, ShowsInTheStatesThatItsFlagsAllow) {
    ASSERT_NO_FATAL_FAILURE(StartASeason());
    struct Case {
        eSeasonState state;
        bool alwaysEnabled;
        bool prePlayoffsEnabled;
        bool shown;
    };
    const auto check = [this](const std::vector<Case>& cases, const char* when) {
        for (const Case& test : cases) {
            // Put into the opposite state first, so that a SetState which leaves the node alone
            // cannot pass.
            tile->GetNode().SetActive(!test.shown);
            tile->SetState(eGameMode::Franchise, test.state, test.alwaysEnabled, test.prePlayoffsEnabled);
            EXPECT_EQ(tile->GetNode().IsActive(), test.shown)
                << when << ": " << engine::EnumName(test.state) << " always " << test.alwaysEnabled << " pre-playoffs "
                << test.prePlayoffsEnabled;
        }
    };
    using enum eSeasonState;
    // A game in progress hides the tile although the season is still on, and the always flag
    // brings it back.
    check({{InSeason, false, false, true},
           {InSeason, false, true, true},
           {InSeason, true, false, true},
           {InSeasonMidGame, false, false, false},
           {InSeasonMidGame, true, false, true}},
          "in the season");
    // The last case left the tile showing, and both flags and the state speak for showing it, so
    // only the game mode can be what hides it.
    tile->SetState(eGameMode::Exhibition, InSeason, true, true);
    EXPECT_FALSE(tile->GetNode().IsActive()) << "outside a franchise";

    // The season is really played out and not just named in the argument, so the tile meets the
    // data that belongs to the state.
    ASSERT_NO_FATAL_FAILURE(FinishASeasonWonThroughout());
    check({{SeasonFinished, false, false, false},
           {SeasonFinished, false, true, true},
           {SeasonFinished, true, false, true}},
          "between the season and the postseason");

    // The season's end and the postseason are separate steps. Once this advance has drawn the
    // series, the pre-playoff flag alone no longer shows the tile.
    Run(FranchiseYear::Advance(eSaving::Never), "the set-up of the postseason");
    ASSERT_TRUE(TheSeason().Postseason()->Initialized());
    check({{InPostSeason, false, false, false}, {InPostSeason, false, true, false}, {InPostSeason, true, false, true}},
          "in the postseason");
}

// The next game's start reads on a twelve-hour clock that keeps noon as 12 and midnight as 0, with an "@" for a game
// away; every row counts the clubs that share first place in the division, and a filling replaces the rows before.
TEST_F(StandingsTile, ShowsTheNextGamesStartAndADivisionRowForEachClub) {
    ASSERT_NO_FATAL_FAILURE(StartASeason());
    Season& season = TheSeason();
    const std::shared_ptr<GameSchedule> next = season.NextGame();
    ASSERT_NE(next, nullptr);
    // Kept from before the loop rewrites the date, so that only the hour and minute vary between
    // the cases.
    const engine::DateTime day = next->Date();
    struct Start {
        int hour;
        int minute;
        const char* shown;
    };
    // 19:05 gives 19 - 12 = 7 and reads "7:05", while 9:30 stays as it is. The minutes are padded
    // to two digits, but the hour is not.
    for (const Start start : {Start{12, 5, "12:05"}, Start{0, 5, "0:05"}, Start{19, 5, "7:05"}, Start{9, 30, "9:30"}}) {
        next->SetDate(engine::DateTime(day.Year(), day.Month(), day.Day(), start.hour, start.minute));
        tile->SetState(eGameMode::Franchise, eSeasonState::InSeason, true, false);
        EXPECT_EQ(time->Text(), start.shown) << start.hour << ":" << start.minute;
    }
    // The schedule decides whether the user's club is at home, so the expected text is worked out
    // from the game itself.
    EXPECT_EQ(vs->Text(), next->HomeTeam() == kUserClub ? "vs" : "@");
    EXPECT_FALSE(monthYear->Text().empty());

    // Two clubs of the user's division lead it together; the others trail them.
    const std::vector<StandingsEntry> division =
        season.GenerateStandings(eTeamExtension::GetLeague(kUserClub))
            .at(static_cast<std::size_t>(eTeamExtension::GetDivision(kUserClub)));
    // Two clubs will lead, so a third is needed for the last row to have fewer wins than the
    // first.
    ASSERT_GT(division.size(), 2u);
    for (std::size_t club = 0; club < division.size(); ++club) {
        WinLossRecord& record = season.GetWinLossRecord(division[club].Team());
        record = WinLossRecord();
        // The first two clubs stand at 6 - 2 and the rest at 2 - 6. Everybody has played eight
        // games, so only the results separate them and exactly two share the lead.
        record.SetWins(club < 2 ? 6 : 2);
        record.SetLosses(club < 2 ? 2 : 6);
    }
    // The second filling must drop the rows added by the first. In a division of five, keeping
    // them would leave the template, four old rows and four new ones, nine in place of five.
    for (int filling = 0; filling < 2; ++filling) {
        tile->SetState(eGameMode::Franchise, eSeasonState::InSeason, true, false);
        const std::vector<const LeagueStandingsRowInfo*> rows = Rows();
        ASSERT_EQ(rows.size(), division.size()) << "filling " << filling;
        EXPECT_EQ(rows.front(), row) << "the template is the first row";
        for (std::size_t club = 0; club < rows.size(); ++club) {
            ASSERT_NE(rows[club], nullptr);
            // The number of leaders goes into every row, those of the trailing clubs included.
            EXPECT_EQ(rows[club]->data.NumDivisionLeaders, 2) << "row " << club;
        }
        // Only the ends are compared, 6 wins against 2, because clubs with equal records may stand
        // in either order.
        EXPECT_GT(rows[0]->data.Record().Wins(), rows.back()->data.Record().Wins()) << "in standing order";
    }
}

class TwoLogoTile : public SeasonTiles {
protected:
    TwoLogoTile() {
        engine::Node& node = *engine::CreateNode("Tile");
        detailsTop = AddLabel(node, "DetailsTop");
        detailsBottom = AddLabel(node, "DetailsBottom");
        vs = AddLabel(node, "Vs");
        awayRecord = AddLabel(node, "AwayRecord");
        homeRecord = AddLabel(node, "HomeRecord");
        // No field is bound to this node itself. The two pitcher labels are its children, and the
        // tests expect the tile to switch the whole node on and off.
        matchup = engine::CreateNode("Matchup", &node);
        awayPitcher = AddLabel(*matchup, "Away");
        homePitcher = AddLabel(*matchup, "Home");
        tile = node.AddComponent<SeasonTile_TwoLogo>();
        Bind(*tile, "DetailsTop", detailsTop);
        Bind(*tile, "DetailsBottom", detailsBottom);
        Bind(*tile, "NextGameVsLabel", vs);
        Bind(*tile, "AwayTeamRecord", awayRecord);
        Bind(*tile, "HomeTeamRecord", homeRecord);
        Bind(*tile, "MatchupPitcherAway", awayPitcher);
        Bind(*tile, "MatchupPitcherHome", homePitcher);
    }

    static bool StartsWith(const std::string& text, const std::string& prefix) { return text.starts_with(prefix); }

    SeasonTile_TwoLogo* tile = nullptr;
    engine::Label* detailsTop = nullptr;
    engine::Label* detailsBottom = nullptr;
    engine::Label* vs = nullptr;
    engine::Label* awayRecord = nullptr;
    engine::Label* homeRecord = nullptr;
    engine::Node* matchup = nullptr;
    engine::Label* awayPitcher = nullptr;
    engine::Label* homePitcher = nullptr;
};

// In the season the tile shows the next game's records and starters; in the postseason, the user's series with its
// score, and with a game left unfinished its number in the series and no starters, each starter under his own club.
TEST_F(TwoLogoTile, ShowsTheNextGameOfTheSeasonAndThenOfTheUsersSeries) {
    ASSERT_NO_FATAL_FAILURE(StartASeason());
    const std::shared_ptr<GameSchedule> next = TheSeason().NextGame();
    ASSERT_NE(next, nullptr);
    tile->SetState(eGameMode::Franchise, eSeasonState::InSeason, true);
    ASSERT_TRUE(tile->GetNode().IsActive());
    EXPECT_EQ(awayRecord->Text(), "00 - 00") << "two digits for each figure";
    EXPECT_TRUE(matchup->IsActive());
    EXPECT_TRUE(vs->GetNode().IsActive());
    // Only the start of the text is fixed, since the pitcher named after it depends on the roster.
    // The space keeps an abbreviation from matching the beginning of a longer one.
    EXPECT_TRUE(StartsWith(awayPitcher->Text(), Abbreviation(next->AwayTeam()) + " ")) << awayPitcher->Text();
    EXPECT_TRUE(StartsWith(homePitcher->Text(), Abbreviation(next->HomeTeam()) + " ")) << homePitcher->Text();
    tile->SetState(eGameMode::Franchise, eSeasonState::InSeason, false);
    EXPECT_FALSE(tile->GetNode().IsActive()) << "the main menu's tile waits for a match left unfinished";

    ASSERT_NO_FATAL_FAILURE(FinishASeasonWonThroughout());
    tile->SetState(eGameMode::Franchise, eSeasonState::SeasonFinished, true);
    // The flag that shows the tile during the season does not help between its last game and the
    // draw.
    EXPECT_FALSE(tile->GetNode().IsActive());
    Run(FranchiseYear::Advance(eSaving::Never), "the set-up of the postseason");
    const Postseason& postseason = *TheSeason().Postseason();
    // The user has a series only if the club qualified, which is why the season was turned into
    // wins throughout.
    const std::shared_ptr<PostseasonSeries> series = postseason.GetUserSeries();
    ASSERT_NE(series, nullptr);
    // The sides are asked for by game, counted from 0, so the number of games played is the index
    // of the next one.
    const eTeam away = series->GetTeam(TeamSide::Away, series->GamesPlayed());
    const eTeam home = series->GetTeam(TeamSide::Home, series->GamesPlayed());
    const std::string round = SeasonTile_TwoLogo::GetSeriesString(series->League(), series->Level());

    tile->SetState(eGameMode::Franchise, eSeasonState::InPostSeason, true);
    ASSERT_TRUE(tile->GetNode().IsActive());
    EXPECT_EQ(detailsTop->Text(), round);
    // No game of the series has been played, so both scores are 0, with the away club first.
    EXPECT_EQ(detailsBottom->Text(), Abbreviation(away) + " 0 - 0 " + Abbreviation(home));
    EXPECT_FALSE(awayRecord->GetNode().IsActive());
    EXPECT_FALSE(homeRecord->GetNode().IsActive());
    EXPECT_TRUE(matchup->IsActive());
    EXPECT_TRUE(StartsWith(awayPitcher->Text(), Abbreviation(away) + " ")) << awayPitcher->Text();
    EXPECT_TRUE(StartsWith(homePitcher->Text(), Abbreviation(home) + " ")) << homePitcher->Text();

    // Shown although the flag is false, unlike the InSeason call above. No game has really begun,
    // so the series still stands at 0 - 0.
    tile->SetState(eGameMode::Franchise, eSeasonState::InPostSeasonMidGame, false);
    ASSERT_TRUE(tile->GetNode().IsActive()) << "a franchise's unfinished postseason game fills from the postseason";
    // GamesPlayed is still 0, so the unfinished game is number 0 + 1 = 1, out of as many games as
    // the series has game times.
    EXPECT_EQ(detailsTop->Text(), round + "  " +
                                      engine::FormatText(engine::Localize("PostSeasonGameNumberFormatOf"),
                                                         series->GamesPlayed() + 1, series->GameTimes().size()));
    EXPECT_EQ(detailsBottom->Text(), Abbreviation(away) + " 0 - 0 " + Abbreviation(home));
    EXPECT_FALSE(matchup->IsActive());
    EXPECT_FALSE(vs->GetNode().IsActive());
}

}  // namespace
}  // namespace game
