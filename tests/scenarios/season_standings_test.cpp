/*
 * Drives the running game to the franchise standings screen and checks what it shows and how it
 * takes input. One test opens popups over the screen and expects the league button to be selected
 * again once they close. The other ties two clubs for first place, switches leagues, broadcasts a
 * language change and leaves by Escape, comparing the scene with the season's generated standings
 * after each redraw. The scene is looked up by node path, so these checks depend on the names of
 * the nodes. A franchise has to be started before either test can jump to the screen.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widgets/sprite.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/data/teams/team_extension.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/league_standings_row_info.h"
#include "game/ui/screens/season_hub/standings/season_standing_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

/// The franchise's standings screen, as the player finds it.
using SeasonStandings = ScenarioTest;

constexpr std::array kDivisions = {"East", "Central", "West"};
// Runs parallel to kDivisions: index 1 is "Central" in both. ExpectLeagueShown uses the same index
// for the season's standings, so all three must keep one order.
constexpr std::array kDivisionNameKeys = {"SeasonStandingDivisionNameEast", "SeasonStandingDivisionNameCentral",
                                          "SeasonStandingDivisionNameWest"};

/// The rows that a division's table shows, from the top.
std::vector<const LeagueStandingsRowInfo*> RowsOf(const char* division) {
    std::vector<const LeagueStandingsRowInfo*> rows;
    const engine::Node* table = engine::FindNode(std::string(division) + "/Rows");
    // A missing table gives an empty list instead of a crash; the caller's comparison of row
    // counts then reports it.
    if (table == nullptr) {
        return rows;
    }
    for (const engine::Node* child : table->Children()) {
        const auto* row = child->GetComponent<LeagueStandingsRowInfo>();
        // A child without the row component, or one that is hidden, does not count as a row, so a
        // leftover row fails the count only while it is visible.
        if (row != nullptr && child->IsActiveInHierarchy()) {
            rows.push_back(row);
        }
    }
    return rows;
}

/// The three tables hold the league's clubs once each, in the season's order, and only the user's club stands out.
void ExpectLeagueShown(const Season& season, eLeague league, eTeam userClub) {
    const bool american = league == eLeague::American;
    SCOPED_TRACE(american ? "American" : "National");
    const auto standings = season.GenerateStandings(league);
    // Has to stop here on a mismatch, because the loop below indexes standings by division. The
    // assertion leaves only this helper; the calling test goes on.
    ASSERT_EQ(standings.size(), kDivisions.size());
    const engine::Node* panel = engine::FindNode("League");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Find("AL")->IsActiveInHierarchy(), american);
    EXPECT_EQ(panel->Find("NL")->IsActiveInHierarchy(), !american);
    EXPECT_EQ(panel->Find("Logo")->GetComponent<engine::Picture>()->GetTexture(),
              ClubLogo(american ? eTeam::AL_AllStar : eTeam::NL_AllStar));
    const std::string prefix =
        engine::Localize(american ? "SeasonStandingAmericanDivisionPrefix" : "SeasonStandingNationalDivisionPrefix");
    for (std::size_t division = 0; division < kDivisions.size(); ++division) {
        SCOPED_TRACE(kDivisions[division]);
        const std::string head = std::string(kDivisions[division]) + "/Head/Division";
        EXPECT_EQ(engine::FindNode(head)->GetComponent<engine::Label>()->Text(),
                  prefix + " " + engine::Localize(kDivisionNameKeys[division]));
        const auto rows = RowsOf(kDivisions[division]);
        const auto& entries = standings[division];
        ASSERT_EQ(rows.size(), entries.size());
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const engine::Node& row = rows[index]->GetNode();
            const eTeam team = rows[index]->data.Team();
            EXPECT_EQ(team, entries[index].Team()) << index;
            // Stripes start lit at the top: rows 0, 2 and 4 show the light and rows 1 and 3 do
            // not.
            EXPECT_EQ(row.Find("Light")->IsActiveInHierarchy(), index % 2 == 0) << index;
            // Compared on every row, so in the league the user's club does not belong to, no row
            // may be highlighted at all.
            EXPECT_EQ(row.Find("Highlight")->IsActiveInHierarchy(), team == userClub) << index;
            if (index > 0) {
                // A smaller y is further down the screen, so each row must lie strictly below the
                // one before; two rows at the same height fail.
                EXPECT_LT(row.LocalPosition().y, rows[index - 1]->GetNode().LocalPosition().y) << "one below the other";
            }
        }
    }
}

TEST_F(SeasonStandings, AMessageOverTheStandingsGivesTheLeagueButtonItsSelectionBackWhenItCloses) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::JumpToScreen(*this, eFranchiseSeasonStandingContext);
    RunSeconds(0.5f);
    auto* standings = UIScreenFactory::Get<SeasonStandingView>(UIScreenID::eSeasonStanding);
    ASSERT_NE(standings, nullptr);
    const engine::Node* button = engine::FindNode("League/Switch");
    ASSERT_NE(button, nullptr);
    const Device device = App::M().Device().Primary();
    // The starting point for the test: unless the button holds the selection now, getting it back
    // later would prove nothing.
    ASSERT_EQ(UIKitExtensions::GetSelectedObject(device), button);

    // One message, then one that a message's answer opens while it closes.
    for (const int messages : {1, 2}) {
        SCOPED_TRACE(messages);
        // Runs as the answer to the first message and opens the second without a listener of its
        // own, so the chain ends after two.
        const auto openNext = [device](ePopupTransition, const PopupButtonData*) {
            GenericPopup::Instanciate(ePopupTransition::DiskIsFullError, device, nullptr);
        };
        GenericPopup::Instanciate(ePopupTransition::DiskIsFullError, device, nullptr,
                                  messages == 2 ? GenericPopup::FeedbackListener(openNext) : nullptr);
        for (int closed = 0; closed < messages; ++closed) {
            // In the round with two messages this also waits for the one opened by the listener,
            // so the second pass must not assume that a popup is already there.
            RunUntil([] { return App::M().Popup().open(); }, "the message");
            RunSeconds(0.6f);
            EXPECT_NE(UIKitExtensions::GetSelectedObject(device), button);
            Press(Key::Enter);
            RunSeconds(0.6f);
        }
        ASSERT_FALSE(App::M().Popup().open());
        EXPECT_EQ(UIKitExtensions::GetSelectedObject(device), button);
        EXPECT_TRUE(standings->InputEnabled);
    }
}

// The user's club and one of its division shares first place; the tables open on the club's league and are drawn
// afresh, one row per club, however often the league is switched or the language changes.
TEST_F(SeasonStandings, EachLeagueShowsItsDivisionsClubsOnceInStandingsOrderAndBackReturnsToTheHub) {
    constexpr eTeam kUserClub = eTeam::SOL;
    Franchise& franchise = probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = kUserClub});
    Season& season = *franchise.CurrentSeason();
    const eLeague home = eTeamExtension::GetLeague(kUserClub);
    const eLeague other = home == eLeague::American ? eLeague::National : eLeague::American;
    const auto mates = LeagueExt::GetDivisionTeams(home, eTeamExtension::GetDivision(kUserClub));
    const auto mate = std::ranges::find_if(mates, [](eTeam team) { return team != kUserClub; });
    // Guards the dereference of mate below: a division with no club but the user's has nobody to
    // share first place.
    ASSERT_NE(mate, mates.end());
    constexpr int kUnbeaten = 20;
    for (const eTeam leader : {kUserClub, *mate}) {
        WinLossRecord& record = season.GetWinLossRecord(leader);
        // Starting from an empty record leaves both clubs with the same 20 wins and no losses
        // carried over from before, which is what makes them tie.
        record = WinLossRecord();
        record.SetWins(kUnbeaten);
    }

    // The hub is visited first so that the Escape at the end has that screen to return to.
    probe::JumpToScreen(*this, eSeasonHubContext);
    probe::JumpToScreen(*this, eFranchiseSeasonStandingContext);
    RunSeconds(0.5f);
    ExpectLeagueShown(season, home, kUserClub);
    int leadersShown = 0;
    for (const char* division : kDivisions) {
        for (const LeagueStandingsRowInfo* row : RowsOf(division)) {
            if (row->data.Team() == kUserClub || row->data.Team() == *mate) {
                ++leadersShown;
                EXPECT_EQ(row->data.NumDivisionLeaders, 2);
                EXPECT_EQ(row->GetNode().Find("Line/GB")->GetComponent<engine::Label>()->Text(), "-");
            }
        }
    }
    // Without this count the checks inside the loop would pass unseen if neither club had a row.
    EXPECT_EQ(leadersShown, 2);

    Press(Key::T);
    RunFrames(2);
    ExpectLeagueShown(season, other, kUserClub);
    Press(Key::R);
    RunFrames(2);
    ExpectLeagueShown(season, home, kUserClub);
    // Asks the screen to redraw while the league stays the same. Rows added to the old ones rather
    // than replacing them would break the row count in ExpectLeagueShown.
    engine::UiRoot::Broadcast("OnLocalize");
    RunFrames(2);
    ExpectLeagueShown(season, home, kUserClub);

    Press(Key::Escape);
    probe::WaitForScreen(*this, eSeasonHubContext);
}

}  // namespace
}  // namespace game
