/*
 * Drives the league leaders and player statistics screens of a short franchise season through key
 * presses, then reads the widgets and list models to check what they show. Each scenario starts
 * its own franchise, jumps to a screen and lets half a second pass before it looks, since the
 * animators and lists change over several frames. Keys go in through the scenario, while the
 * results come from the components found in the scene and from the selection of the primary
 * device. One plain test needs no running game, as it only checks the arithmetic that turns a
 * statistic into a column.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_manager.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/player_stats_row.h"
#include "game/ui/screens/season_hub/leaders/league_leaders.h"
#include "game/ui/screens/season_hub/statistics/player_stats.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/navbar_manager.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

/// The column animator of a statistics table: the highlighted column's title lights, and an empty table hides the
/// titles.
using StatsColumns = ScenarioTest;

// Follows one header through both jobs of its animator: state names tell which title is lit, and
// the "show" flag with the widget's alpha tells whether the titles are visible at all.
TEST_F(StatsColumns, TheHighlightedTitleLightsAndAnEmptyListFadesTheTitlesOut) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::JumpToScreen(*this, eFranchiseLeagueLeadersContext);
    RunSeconds(0.5f);
    auto* leaders = engine::FindComponents<LeagueLeadersVariables>().front();
    engine::Node* header = engine::FindNode("Table/Header");
    ASSERT_NE(header, nullptr);
    auto* animator = header->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Columns are counted from 0 at the left edge of the table, so the walks title is Column8,
    // strikeouts Column9 and runs batted in Column7.
    const auto colourOf = [header](int column) {
        return header->Find("Column" + std::to_string(column))->GetComponent<engine::Label>()->GetColor();
    };

    // Earned run average, the pitchers' sort, sits in the column named after walks.
    ASSERT_EQ(leaders->HighlightedColumn(), StatsListVariables::kDefaultPitcherSortCol);
    EXPECT_TRUE(animator->CurrentState(0).IsName("BB"));
    Press(Key::Right);
    RunFrames(2);
    EXPECT_TRUE(animator->CurrentState(0).IsName("SO"));
    // After the step from 8 to 9 the new title must differ from the old one, and the old one must
    // match Column0, which is not the highlighted one. The second check catches a title that stays
    // lit after the highlight has left it.
    EXPECT_NE(colourOf(9), colourOf(8));
    EXPECT_EQ(colourOf(8), colourOf(0));
    Press(Key::Left);
    // Two steps left from column 9 pass 8 and stop at 7, so the highlight has to go back beyond
    // the column where it began.
    Press(Key::Left);
    RunFrames(2);
    EXPECT_TRUE(animator->CurrentState(0).IsName("RBI"));

    // A position that nobody plays by nature leaves the table empty.
    Press(Key::C);
    RunFrames(5);
    ASSERT_FALSE(leaders->ShowPitchingStats());
    // The switch to batting has to come first, because the loop ends only when the cycle of
    // positions reaches the designated hitter.
    while (leaders->CurPosition() != eZarvoTeamPosition::DesignatedHitter) {
        leaders->GotoNextPosition();
    }
    // The fade takes time, so the alpha is read half a second after the list has emptied; read at
    // once it could still be near 1.
    RunSeconds(0.5f);
    ASSERT_TRUE(leaders->StatData().empty()) << "the shipped league has no designated hitter by nature";
    EXPECT_FALSE(animator->GetBool("show"));
    EXPECT_LT(header->GetComponent<engine::Widget>()->Alpha(), 0.1f);
    // One more step reaches a position with players, which proves that the titles come back by
    // themselves and that the fade was not final.
    leaders->GotoNextPosition();
    RunSeconds(0.5f);
    ASSERT_FALSE(leaders->StatData().empty());
    EXPECT_TRUE(animator->GetBool("show"));
    EXPECT_FLOAT_EQ(header->GetComponent<engine::Widget>()->Alpha(), 1.0f);
}

TEST_F(StatsColumns, TheLeadersCardLeavesAHurtLeadersInjuryUnshown) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::JumpToScreen(*this, eFranchiseLeagueLeadersContext);
    RunSeconds(0.5f);
    auto* leaders = engine::FindComponents<LeagueLeadersVariables>().front();
    ASSERT_FALSE(leaders->StatData().empty());
    ASSERT_NE(leaders->StatData().front().StatsObj, nullptr);
    // The injury goes to the man in the first row, whose id is taken from the list itself so that
    // the test does not depend on who leads the league.
    const int hurt = leaders->StatData().front().StatsObj->Id();
    const std::shared_ptr<Season> season = Session::Current().MainUser()->GameProgress()->Franchise()->CurrentSeason();
    ASSERT_NE(season, nullptr);
    season->PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(
        hurt, eInjury::AnkleSprain, eBodySide::Left, eInjurySeverity::Minor, 6.0f, season->GameTime()));
    // Confirms that the injury can be found through the manager as well. Without this, an injury
    // that never arrived would let the later checks pass for the wrong reason.
    ASSERT_NE(PlayerDataManager::Instance()->GetPlayerInjury(hurt), nullptr);
    RunFrames(5);

    // The card sits hidden until it is opened; whatever it shows then is already in it.
    const auto cards = engine::FindComponents<InjuryPanelVariables>(true);
    // With no card found the loop below would run zero times and pass, so at least one is
    // required.
    ASSERT_FALSE(cards.empty());
    for (const InjuryPanelVariables* card : cards) {
        const engine::Node* injury = card->GetNode().Find("Injury");
        ASSERT_NE(injury, nullptr);
        // Reads the node's own flag. The card above it is hidden, so a check through the hierarchy
        // would be false whatever the injury part was set to.
        EXPECT_FALSE(injury->IsActive());
    }
}

TEST_F(StatsColumns, TheLeadersHintsWaitForTheScreenToComeInOnEachVisit) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    // The second pass is the point of the loop: it finds hints that work on the first visit but
    // are left disabled or empty by the way out.
    for (int visit = 0; visit < 2; ++visit) {
        probe::JumpToScreen(*this, eFranchiseLeagueLeadersContext);
        RunSeconds(0.5f);
        auto* leaders = engine::FindComponents<LeagueLeadersVariables>().front();
        const auto* hints = leaders->GetComponentInChildren<NavbarManager>(true);
        ASSERT_NE(hints, nullptr);
        EXPECT_TRUE(hints->IsEnabled()) << visit;
        EXPECT_TRUE(hints->IsShowing(InputUtils::eInput::UI_Action2)) << visit;
        Press(Key::Escape);
        // The observed context is text, so the enum is turned into its number and then into a
        // string. The wait gives up after 60 * 30 = 1800 frames.
        RunUntil([&] { return Observe("context") == std::to_string(engine::ToInt(eSeasonHubContext)); },
                 "back on the hub", 60 * 30);
        // The hub greets a returning user with a word of its own, which is not the message under test.
        RunSeconds(1.0f);
        // Closes whatever popups are open, one Enter each with time to go away. The bound of ten
        // ends the loop even if a popup keeps coming back.
        for (int guard = 0; guard < 10 && App::M().Popup().open(); ++guard) {
            Press(Key::Enter);
            RunSeconds(0.6f);
        }
    }
}

TEST(LeagueLeadersColumns, AFiguresWidgetColumnFollowsRankClubPositionAndName) {
    using Leaders = LeagueLeadersVariables;
    // Rank, club, position and name take columns 0 to 3, so the first figure stands at 4.
    EXPECT_EQ(Leaders::GetColumnIndex(eBattingStat::GamesPlayed), 4);
    // The last figure lands at 4 + count - 1, which ties the order of the enum to the order of the
    // columns: a statistic added after this one would break the check.
    EXPECT_EQ(Leaders::GetColumnIndex(eBattingStat::OnBasePlusSlugging), 4 + Leaders::kColIdx_COUNT - 1);
    // The count is one past the last valid value and -1 is one before the first. Both fall back to
    // column 4, so a caller cannot tell a bad statistic from games played by the result.
    EXPECT_EQ(Leaders::GetColumnIndex(static_cast<eBattingStat>(Leaders::kColIdx_COUNT)), 4);
    EXPECT_EQ(Leaders::GetColumnIndex(static_cast<eBattingStat>(-1)), 4);
}

TEST_F(StatsColumns, TheBattingAndPitchingSwitchFillsAClubsListAFewRowsAFrameBehindAHiddenList) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::JumpToScreen(*this, eFranchisePlayerStatsContext);
    RunSeconds(0.5f);
    auto* stats = engine::FindComponents<PlayerStatsVariables>().front();
    ASSERT_FALSE(stats->ShowPitchingStats());
    // The rows share one parent, and its active flag is what hides the whole list while it is
    // being filled.
    const engine::Node* list = stats->Rows().front()->GetNode().Parent();

    // The key is held while single frames are run, so that the number of rows can be sampled after
    // each frame of the filling.
    Hold(Key::C);
    std::vector<std::size_t> rowsByFrame;
    // The list may still be visible in the first frames, so the loop does not accept an active
    // list as the end until it has sampled a hidden one. Sixty frames is the limit if the list
    // never hides or never returns.
    for (int frame = 0; frame < 60 && (rowsByFrame.empty() || !list->IsActive()); ++frame) {
        RunFrame();
        if (!list->IsActive()) {
            rowsByFrame.push_back(stats->Rows().size());
        }
    }
    Hold(Key::C, false);
    RunFrames(2);
    ASSERT_TRUE(stats->ShowPitchingStats());
    const std::size_t pitchers = stats->StatData().size();
    // More than two batches are needed, or the filling would be over too soon to show that it is
    // spread across frames.
    ASSERT_GT(pitchers, StatsListVariables::kRowsPerFrame * 2);
    // The template and four copies in the first frame, four more in each of the next; then the list is shown whole.
    ASSERT_FALSE(rowsByFrame.empty());
    EXPECT_EQ(rowsByFrame.front(), 1 + StatsListVariables::kRowsPerFrame);
    for (std::size_t frame = 1; frame < rowsByFrame.size(); ++frame) {
        // With ten pitchers and four rows a frame the samples could run 5, 9, 10, so a step may be
        // smaller than a batch but not larger. The sizes are unsigned: a drop in the count would
        // wrap to a huge number and fail here too.
        EXPECT_LE(rowsByFrame[frame] - rowsByFrame[frame - 1], StatsListVariables::kRowsPerFrame);
    }
    EXPECT_TRUE(list->IsActive());
    EXPECT_EQ(stats->Rows().size(), pitchers);
    EXPECT_FALSE(stats->Input().Suspended());
    // Each row shows its own pitcher.
    for (std::size_t row = 0; row < pitchers; ++row) {
        // Compares the identity of the figures, not their text, so a row that kept the data of a
        // batter or of a neighbour is caught even when the numbers agree.
        EXPECT_EQ(stats->Rows()[row]->Data().StatsObj, stats->StatData()[row].StatsObj) << row;
    }
}

TEST_F(StatsColumns, AMessageOverAStatisticsListGivesTheHighlightedRowBackWhenItCloses) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    for (const eGameFlowContext screen : {eFranchisePlayerStatsContext, eFranchiseLeagueLeadersContext}) {
        probe::JumpToScreen(*this, screen);
        RunSeconds(0.5f);
        // Both screens are handled through the list type they share, so one set of steps covers
        // them.
        StatsListVariables* list = engine::FindComponents<StatsListVariables>().front();
        // Row 4 is visited after the message closes, which takes at least five rows.
        ASSERT_GT(list->Rows().size(), 4u) << engine::ToInt(screen);
        for (int step = 0; step < 3; ++step) {
            Press(Key::Down);
            RunFrames(3);
        }
        // Three presses from row 0 give row 3. The node is remembered so that the same object, not
        // merely the same position, can be expected after the message.
        const engine::Node* picked = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        ASSERT_EQ(picked, &list->Rows()[3]->GetNode()) << engine::ToInt(screen);

        GenericPopup::Instanciate(ePopupTransition::DiskIsFullError, App::M().Device().Primary(), nullptr);
        RunUntil([] { return App::M().Popup().open(); }, "the message");
        RunSeconds(0.6f);
        Press(Key::Enter);
        RunSeconds(1.0f);
        ASSERT_FALSE(App::M().Popup().open());

        EXPECT_EQ(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()), picked) << engine::ToInt(screen);
        EXPECT_TRUE(list->focused()) << engine::ToInt(screen);
        EXPECT_FALSE(list->Input().Suspended()) << engine::ToInt(screen);
        // The list goes on from there, one row a press.
        Press(Key::Down);
        // Moving from row 3 to row 4 shows that the list really receives input again and counts
        // from the restored row, not from the top.
        RunFrames(3);
        EXPECT_EQ(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()), &list->Rows()[4]->GetNode())
            << engine::ToInt(screen);
        Press(Key::Escape);
        RunUntil([&] { return Observe("context") == std::to_string(engine::ToInt(eSeasonHubContext)); },
                 "back on the hub", 60 * 30);
        // The hub greets a returning user with a word of its own, which is not the message under test.
        RunSeconds(1.0f);
        for (int guard = 0; guard < 10 && App::M().Popup().open(); ++guard) {
            Press(Key::Enter);
            RunSeconds(0.6f);
        }
    }
}

TEST_F(StatsColumns, AClubsListRunsDownWhileTheStickIsHeld) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::JumpToScreen(*this, eFranchisePlayerStatsContext);
    RunSeconds(0.5f);
    auto* stats = engine::FindComponents<PlayerStatsVariables>().front();
    // The hold can reach row 5, so at least seven rows keep the end of the list from stopping it
    // early.
    ASSERT_GT(stats->Rows().size(), 6u);
    // Gives -1 when the selection is on nothing or on something that is no row, so such a case
    // cannot be mistaken for row 0.
    const auto selectedRow = [stats] {
        const engine::Node* selected = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        for (std::size_t row = 0; row < stats->Rows().size(); ++row) {
            if (&stats->Rows()[row]->GetNode() == selected) {
                return static_cast<int>(row);
            }
        }
        return -1;
    };
    ASSERT_EQ(selectedRow(), 0);
    // A step at once, another half a second on, then four a second.
    Hold(Key::Down);
    // In 1.3 seconds steps fall at about 0, 0.5, 0.75, 1.0 and 1.25, which makes five.
    RunSeconds(1.3f);
    Hold(Key::Down, false);
    RunFrames(3);
    // One step less than the expected five is accepted, to allow for frame timing. A key that did
    // not repeat would stop at row 1.
    EXPECT_GE(selectedRow(), 4);
}

TEST_F(StatsColumns, TheSelectorsComeInWithTheClubsListAndASingleYearStaysHidden) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::JumpToScreen(*this, eFranchisePlayerStatsContext);
    RunSeconds(0.5f);
    auto* stats = engine::FindComponents<PlayerStatsVariables>().front();
    const engine::Node* club = engine::FindNode("Filters/Club");
    ASSERT_NE(club, nullptr);
    const engine::Node* year = club->Parent()->Find("Year");
    ASSERT_NE(year, nullptr);
    const auto* hints = stats->GetComponentInChildren<NavbarManager>(true);
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->IsEnabled());
    EXPECT_TRUE(club->IsActive());
    EXPECT_FALSE(year->IsActive()) << "the first season has no other year to step to";

    // Going out and coming in again leave the one year's stepper hidden all the same.
    stats->ShowTransitionElements(false, false);
    // The club selector follows the transition both ways, which makes it the control for the year:
    // the year must stay hidden even when its neighbour is shown again.
    EXPECT_FALSE(club->IsActive());
    stats->ShowTransitionElements(true, true);
    RunFrames(2);
    EXPECT_TRUE(club->IsActive());
    EXPECT_FALSE(year->IsActive());
}

}  // namespace
}  // namespace game
