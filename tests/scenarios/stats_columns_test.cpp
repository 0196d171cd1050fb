#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "game/boot/flow/game_flow_context_mgr.h"
#include "game/ui/screens/season_hub/leaders/league_leaders.h"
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

TEST_F(StatsColumns, TheHighlightedTitleLightsAndAnEmptyListFadesTheTitlesOut) {
    probe::StartFranchise(*this, {.seasonType = eSeasonType::Short, .team = eTeam::SOL});
    probe::JumpToScreen(*this, eFranchiseLeagueLeadersContext);
    RunSeconds(0.5f);
    auto* leaders = engine::FindComponents<LeagueLeadersVariables>().front();
    engine::Node* header = engine::FindNode("Table/Header");
    ASSERT_NE(header, nullptr);
    auto* animator = header->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    const auto colourOf = [header](int column) {
        return header->Find("Column" + std::to_string(column))->GetComponent<engine::Label>()->GetColor();
    };

    // Earned run average, the pitchers' sort, sits in the column named after walks.
    ASSERT_EQ(leaders->HighlightedColumn(), StatsListVariables::kDefaultPitcherSortCol);
    EXPECT_TRUE(animator->CurrentState(0).IsName("BB"));
    Press(Key::Right);
    RunFrames(2);
    EXPECT_TRUE(animator->CurrentState(0).IsName("SO"));
    EXPECT_NE(colourOf(9), colourOf(8));
    EXPECT_EQ(colourOf(8), colourOf(0));
    Press(Key::Left);
    Press(Key::Left);
    RunFrames(2);
    EXPECT_TRUE(animator->CurrentState(0).IsName("RBI"));

    // A position that nobody plays by nature leaves the table empty.
    Press(Key::C);
    RunFrames(5);
    ASSERT_FALSE(leaders->ShowPitchingStats());
    while (leaders->CurPosition() != eZarvoTeamPosition::DesignatedHitter) {
        leaders->GotoNextPosition();
    }
    RunSeconds(0.5f);
    ASSERT_TRUE(leaders->StatData().empty()) << "the shipped league has no designated hitter by nature";
    EXPECT_FALSE(animator->GetBool("show"));
    EXPECT_LT(header->GetComponent<engine::Widget>()->Alpha(), 0.1f);
    leaders->GotoNextPosition();
    RunSeconds(0.5f);
    ASSERT_FALSE(leaders->StatData().empty());
    EXPECT_TRUE(animator->GetBool("show"));
    EXPECT_FLOAT_EQ(header->GetComponent<engine::Widget>()->Alpha(), 1.0f);
}

}  // namespace
}  // namespace game
