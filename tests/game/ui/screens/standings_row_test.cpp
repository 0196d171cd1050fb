/*
 * Fills rows of the standings with made-up figures and reads back the labels and nodes of their
 * templates. `StandingsRow` uses the hub's own template and goes from a `WinLossRecord` through
 * `StandingsEntry` and `LeagueStandingData` to `SetData`. `DivisionPanel` writes two small
 * templates as resources, which must exist before they are instantiated, and calls the setters of
 * `DivisionPanelRow` one by one. Cells are found by node name, so renaming a node in a template
 * breaks the checks here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/ui/screens/season_hub/league_standings_row_info.h"
#include "support/engine_test.h"
#include "support/game/database_test.h"

namespace game {
namespace {

class StandingsRow : public DatabaseTest {
protected:
    // The base class is constructed before `_row`, so its setup comes ahead of the template. Only
    // a reference is kept; the fixture does not destroy the node.
    StandingsRow() : _row(*engine::InstantiateTemplate("UI/hub/standings_row.json")) {}

    std::string Cell(std::string_view name) const {
        return _row.FindDescendant(name)->GetComponent<engine::Label>()->Text();
    }
    bool Shown(std::string_view name) const { return _row.FindDescendant(name)->IsActiveInHierarchy(); }
    LeagueStandingsRowInfo& Row() const { return *_row.GetComponent<LeagueStandingsRowInfo>(); }

private:
    engine::Node& _row;
};

TEST_F(StandingsRow, ALineShowsItsClinchRecordGamesBehindLastTenAndStreakAsTheStandingsRead) {
    constexpr eTeam kClub = eTeam::SOL;
    const std::string name = engine::ToUpper(Database().GetVexaTeamInfo(kClub)->Name());
    const std::string abbreviation = engine::ToUpper(Database().GetVexaTeamInfo(kClub)->Abbreviation());
    const std::string won = engine::Localize("SeasonStandingWinPrefix");
    const std::string lost = engine::Localize("SeasonStandingLosePrefix");
    // The input comes first, down to `tile`; from `name` on stands the text expected in the cells.
    // The figures need not agree with each other: a record of 4-6 goes with a list of six wins in
    // ten, as the row takes the two separately.
    struct Case {
        const char* what;
        eClinchingStatus clinch;
        int wins;
        int losses;
        float behindDivision;
        // Negative means ahead. One of two leaders at -1.5 reads "+1.5", a lone leader at -3.5
        // reads "-", and so does exactly 0.
        float behindWildCard;
        int leaders;
        std::vector<bool> lastGames;  // The latest first.
        // A plain count; whether it was won or lost follows from the latest game in `lastGames`.
        // `mixed` begins with false, so its 1 reads as lost, and 0 has no prefix at all.
        int streak;
        bool tile;  // The hub's tile: abbreviations and no clinch marks.
        std::string name;
        std::string pct;
        std::string gamesBack;
        std::string wildCard;
        std::string lastTen;
        std::string streakText;
    };
    const std::vector<bool> tenWins(10, true);
    // Six true and four false give "6-4"; the second entry is true, so the losing streak is one
    // game long.
    const std::vector<bool> mixed = {false, true, true, false, true, true, false, true, false, true};
    for (const Case& test : {
             // The share of wins has three decimals and no leading zero: 7 of 12 is 0.5833 and
             // reads ".583". All won reads "1.00", and a club without a game reads ".000".
             Case{"a lone leader who clinched and won them all", eClinchingStatus::Division, 10, 0, 0.0f, -3.5f, 1,
                  tenWins, 10, false, "Y - " + name, "1.00", "-", "-", "10-0", won + "10"},
             Case{"one of two leaders", eClinchingStatus::None, 6, 4, 0.0f, -1.5f, 2, mixed, 1, false, name, ".600",
                  "-", "+1.5", "6-4", lost + "1"},
             Case{"two games back of both", eClinchingStatus::WildCard, 4, 6, 2.0f, 2.0f, 1, mixed, 1, false,
                  "W - " + name, ".400", "2", "2", "6-4", lost + "1"},
             Case{"in either way", eClinchingStatus::DivisionOrWildCard, 7, 5, 0.5f, 0.0f, 1, mixed, 1, false,
                  "X - " + name, ".583", "0.5", "-", "6-4", lost + "1"},
             Case{"out of it",
                  eClinchingStatus::Eliminated,
                  2,
                  10,
                  8.0f,
                  6.5f,
                  1,
                  {false, false},
                  2,
                  false,
                  name,
                  ".167",
                  "8",
                  "6.5",
                  "0-2",
                  lost + "2"},
             Case{"before any game",
                  eClinchingStatus::None,
                  0,
                  0,
                  0.0f,
                  0.0f,
                  5,
                  {},
                  0,
                  false,
                  name,
                  ".000",
                  "-",
                  "-",
                  "0-0",
                  "0"},
             Case{"on the hub's tile", eClinchingStatus::Division, 10, 0, 0.0f, -3.5f, 1, tenWins, 10, true,
                  abbreviation, "1.00", "-", "-", "10-0", won + "10"},
         }) {
        SCOPED_TRACE(test.what);
        WinLossRecord record;
        record.SetWins(test.wins);
        record.SetLosses(test.losses);
        // Integer halves: 7-5 puts 3-2 at home, which leaves 4-3 for the road. The road is never
        // set, so its cell has to come from the total minus home.
        record.SetHomeWins(test.wins / 2);
        record.SetHomeLosses(test.losses / 2);
        const StandingsEntry entry(kClub, record, test.behindDivision, test.behindWildCard, test.lastGames, test.streak,
                                   test.clinch);
        // `tile` goes in twice, so these cases do not tell the first flag from the last; the third
        // picks the light background and is not checked here.
        Row().SetData(LeagueStandingData(entry, test.leaders), test.tile, true, test.tile);
        EXPECT_EQ(Cell("Name"), test.name);
        EXPECT_EQ(Cell("W"), std::to_string(test.wins));
        EXPECT_EQ(Cell("L"), std::to_string(test.losses));
        EXPECT_EQ(Cell("Pct"), test.pct);
        EXPECT_EQ(Cell("GB"), test.gamesBack);
        EXPECT_EQ(Cell("WCGB"), test.wildCard);
        EXPECT_EQ(Cell("L10"), test.lastTen);
        EXPECT_EQ(Cell("Streak"), test.streakText);
        EXPECT_EQ(Cell("Home"), std::to_string(test.wins / 2) + "-" + std::to_string(test.losses / 2));
        EXPECT_EQ(Cell("Road"),
                  std::to_string(test.wins - test.wins / 2) + "-" + std::to_string(test.losses - test.losses / 2));
    }
}

// Fills the same row twice, changing only the third flag, so the second call must also switch off
// the background that the first left on.
TEST_F(StandingsRow, RowsAlternateLightAndDarkFromALightFirstRow) {
    const StandingsEntry entry(eTeam::SOL, {}, 0.0f, 0.0f, {}, 0, eClinchingStatus::None);
    Row().SetData(LeagueStandingData(entry, 1), false, true, false);
    EXPECT_TRUE(Shown("Light"));
    EXPECT_FALSE(Shown("Dark"));
    Row().SetData(LeagueStandingData(entry, 1), false, false, false);
    EXPECT_FALSE(Shown("Light"));
    EXPECT_TRUE(Shown("Dark"));
}

// The smaller row writes what it is given, games behind always with one decimal, and skips a figure it has no label
// for.
class DivisionPanel : public ContentTest {
protected:
    DivisionPanel() {
        WriteResource("panel_row.json", R"({
          "type": "Template", "name": "PanelRow",
          "components": [{"type": "DivisionPanelRow", "_teamName": "Name", "_wins": "W", "_losses": "L",
                          "_gamesBack": "GB", "_highlight": "Highlight"}],
          "children": [{"name": "Name", "components": [{"type": "Label"}]},
                       {"name": "W", "components": [{"type": "Label"}]},
                       {"name": "L", "components": [{"type": "Label"}]},
                       {"name": "GB", "components": [{"type": "Label"}]},
                       {"name": "Highlight"}]
        })");
        // Names none of the label fields and has no children, so each setter meets an unset
        // reference.
        WriteResource("bare_row.json", R"({"type": "Template", "name": "BareRow",
                                           "components": [{"type": "DivisionPanelRow"}]})");
    }

    static std::string Cell(const engine::Node& row, std::string_view name) {
        return row.Find(name)->GetComponent<engine::Label>()->Text();
    }
};

TEST_F(DivisionPanel, TheRowWritesItsFiguresAndTheGamesBehindWithOneDecimal) {
    engine::Node& node = *engine::InstantiateTemplate("panel_row.json");
    const auto& row = *node.GetComponent<DivisionPanelRow>();
    row.SetTeamName("HARBOR");
    row.SetWins(12);
    row.SetLosses(8);
    EXPECT_EQ(Cell(node, "Name"), "HARBOR");
    EXPECT_EQ(Cell(node, "W"), "12");
    EXPECT_EQ(Cell(node, "L"), "8");
    // Unlike the standings row, where 0 reads "-" and 2 reads "2", a whole number keeps its
    // decimal here.
    for (const auto& [gamesBack, text] : {std::pair{2.5f, "2.5"}, std::pair{0.0f, "0.0"}, std::pair{3.0f, "3.0"}}) {
        row.SetGamesBack(gamesBack);
        EXPECT_EQ(Cell(node, "GB"), text);
    }
    row.SetHighlight(true);
    EXPECT_TRUE(node.Find("Highlight")->IsActiveInHierarchy());
    row.SetHighlight(false);
    EXPECT_FALSE(node.Find("Highlight")->IsActiveInHierarchy());

    // These calls have no expectation of their own: the test holds if they return.
    const auto& bare = *engine::InstantiateTemplate("bare_row.json")->GetComponent<DivisionPanelRow>();
    bare.SetTeamName("HARBOR");
    bare.SetWins(1);
    bare.SetLosses(1);
    bare.SetGamesBack(1.0f);
    bare.SetHighlight(true);
}

}  // namespace
}  // namespace game
