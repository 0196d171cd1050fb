/*
 * Plays a short season day by day up to the All-Star game and checks at both ends that only the
 * user's club is highlighted in its division. Each check takes fresh standings and passes the
 * division's lines through one row.
 */
#include <algorithm>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "game/data/teams/team_extension.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "game/ui/screens/season_hub/league_standings_row_info.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using StandingsRows = support::FranchiseTest;
using eSaving = FranchiseYear::eSaving;

TEST_F(StandingsRows, TheUsersClubIsMarkedAlsoWhenHisNextGameIsTheAllStarGame) {
    constexpr eTeam kClub{2};
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kClub}, eSaving::Never), "the start");
    Season& season = *TheFranchise().CurrentSeason();
    engine::Node& root = *engine::InstantiateTemplate("UI/hub/standings_row.json");
    auto* row = root.GetComponent<LeagueStandingsRowInfo>();
    ASSERT_NE(row, nullptr);
    // The lines of the club's division, the club's own first.
    const auto lines = [&] {
        // `division` is a copy and may be reordered. Swapping the club to the front keeps the
        // expected marks the same whatever its rank; the order of the others does not matter, as
        // none is marked.
        for (auto division : season.GenerateStandings(eTeamExtension::GetLeague(kClub))) {
            const auto own = std::ranges::find(division, kClub, &StandingsEntry::Team);
            if (own != division.end()) {
                std::iter_swap(division.begin(), own);
                return division;
            }
        }
        return std::vector<StandingsEntry>();
    };
    const auto markedLines = [&] {
        std::vector<bool> marked;
        // One row serves all the lines, so a mark left over from the club's own line would show on
        // the second.
        for (const StandingsEntry& entry : lines()) {
            row->SetData(LeagueStandingData(entry, 1), false, false, false);
            marked.push_back(root.FindDescendant("Highlight")->IsActive());
        }
        return marked;
    };
    const std::vector<bool> onlyTheFirst = {true, false, false, false, false};

    EXPECT_EQ(markedLines(), onlyTheFirst) << "on the first day";
    // Also stops if the season ends first; the assertion below then fails.
    while (!season.NextIsAllStarGame() && FranchiseYear::State() == eSeasonState::InSeason) {
        Run(FranchiseYear::Advance(eSaving::Never), "a day of the season");
    }
    ASSERT_TRUE(season.NextIsAllStarGame());
    EXPECT_EQ(markedLines(), onlyTheFirst) << "before the All-Star game";
}

}  // namespace
}  // namespace game
