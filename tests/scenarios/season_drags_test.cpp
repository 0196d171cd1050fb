/*
 * Drags the mouse across the selectors of the standings, league leaders and player statistics
 * screens and checks which entry each one lands on. Both tests start a short franchise, jump
 * straight to a screen and wait half a second before looking up its component. They then read the
 * component's state after each input, not what is drawn. Most checks compare with the state found
 * on opening, so a drag one way and a drag back should cancel out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/key.h"
#include "engine/scene/scene.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/data/teams/team_extension.h"
#include "game/season/franchise/franchise.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/screens/season_hub/leaders/league_leaders.h"
#include "game/ui/screens/season_hub/standings/season_standing_view.h"
#include "game/ui/screens/season_hub/statistics/player_stats.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using enum eGameFlowContext;

/// The season's tables answer a drag of the mouse, as they would a swipe of a finger.
using SeasonDrags = ScenarioTest;

TEST_F(SeasonDrags, TheStandingsTriggersWaitWhileALostControllerIsAskedFor) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::JumpToScreen(*this, eFranchiseSeasonStandingContext);
    RunSeconds(0.5f);
    auto* standings = UIScreenFactory::Get<SeasonStandingView>(UIScreenID::eSeasonStanding);
    const bool openedOnAmerican = standings->ShowAmericanStandings;

    ASSERT_NE(AlertUIController().RequestDisconnectionPopup(App::M().Device().Primary()), nullptr);
    RunSeconds(0.5f);
    // The popup must be seen open before the key is pressed; otherwise an unchanged table would
    // not show that the popup held the key back.
    ASSERT_TRUE(App::M().Popup().IsControllerDisconnectPopupOpen());
    Press(engine::Key::T);
    RunFrames(5);
    EXPECT_EQ(standings->ShowAmericanStandings, openedOnAmerican);
}

TEST_F(SeasonDrags, ADragAcrossASelectorStepsItAndAClickOnItDoesNot) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});

    probe::JumpToScreen(*this, eFranchiseSeasonStandingContext);
    RunSeconds(0.5f);
    auto* standings = UIScreenFactory::Get<SeasonStandingView>(UIScreenID::eSeasonStanding);
    const bool openedOnAmerican = standings->ShowAmericanStandings;
    // The table opens on the league of the user's own club.
    EXPECT_EQ(openedOnAmerican, eTeamExtension::GetLeague(eTeam::SOL) == eLeague::American);
    probe::DragAcross(*this, "Tables", 0.3f, 0.7f);
    EXPECT_NE(standings->ShowAmericanStandings, openedOnAmerican);
    // Either way round flips the league.
    probe::DragAcross(*this, "Tables", 0.7f, 0.3f);
    EXPECT_EQ(standings->ShowAmericanStandings, openedOnAmerican);
    // Start and end are the same point, so this is a plain click: it has no travel and must not
    // flip the league.
    probe::DragAcross(*this, "Tables", 0.5f, 0.5f);
    EXPECT_EQ(standings->ShowAmericanStandings, openedOnAmerican);

    probe::JumpToScreen(*this, eFranchiseLeagueLeadersContext);
    RunSeconds(0.5f);
    auto* leaders = engine::FindComponents<LeagueLeadersVariables>().front();
    ASSERT_EQ(leaders->CurLeague(), eLeagueToggle::Vexa);
    probe::DragAcross(*this, "Filters/League", 0.35f, 0.65f);
    EXPECT_EQ(leaders->CurLeague(), eLeagueToggle::American);
    // Two drags to the left step back from American to Vexa and then round to National, which
    // covers the wrap at the start of the list.
    probe::DragAcross(*this, "Filters/League", 0.65f, 0.35f);
    probe::DragAcross(*this, "Filters/League", 0.65f, 0.35f);
    EXPECT_EQ(leaders->CurLeague(), eLeagueToggle::National);
    ASSERT_EQ(leaders->CurPosition(), eZarvoTeamPosition::StartingPitcher);
    // The starting pitcher is the first entry, so one step back wraps round to Count, the last;
    // the drag to the right returns.
    probe::DragAcross(*this, "Filters/Position", 0.65f, 0.35f);
    EXPECT_EQ(leaders->CurPosition(), eZarvoTeamPosition::Count);
    probe::DragAcross(*this, "Filters/Position", 0.35f, 0.65f);
    EXPECT_EQ(leaders->CurPosition(), eZarvoTeamPosition::StartingPitcher);

    probe::JumpToScreen(*this, eFranchisePlayerStatsContext);
    RunSeconds(0.5f);
    auto* stats = engine::FindComponents<PlayerStatsVariables>().front();
    const auto& teams = stats->Teams();
    // The iterator points into the screen's own list of clubs and is used again below to work out
    // the neighbour.
    const auto at = std::ranges::find(teams, eTeam::SOL);
    ASSERT_NE(at, teams.end());
    ASSERT_EQ(stats->CurTeam(), eTeam::SOL);
    probe::DragAcross(*this, "Filters/Club", 0.35f, 0.65f);
    // A drag to the right goes on to the following club, and from the last club round to the
    // first.
    const auto next = at + 1 == teams.end() ? teams.begin() : at + 1;
    EXPECT_EQ(stats->CurTeam(), *next);
    probe::DragAcross(*this, "Filters/Club", 0.65f, 0.35f);
    EXPECT_EQ(stats->CurTeam(), eTeam::SOL);
    // The arrows beside the club are its touch buttons.
    probe::ClickNode(*this, "Filters/Club/Next");
    EXPECT_EQ(stats->CurTeam(), *next);
    probe::ClickNode(*this, "Filters/Club/Prev");
    EXPECT_EQ(stats->CurTeam(), eTeam::SOL);
    // After all the stepping the table must still hold rows for the club it came back to.
    ASSERT_FALSE(stats->StatData().empty());
}

}  // namespace
}  // namespace game
