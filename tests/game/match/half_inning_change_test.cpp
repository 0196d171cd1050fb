#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "game/match/ball_game_model.h"
#include "game/match/ball_game_remote_calls.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"
#include "support/game/first_pitch_test.h"

namespace game {
namespace {

using HalfInningChange = FirstPitchTest;

// The line score shows a 0 for a half inning without runs, and the next half begins with nobody out.
TEST_F(HalfInningChange, AHalfWithoutRunsShowsItsZeroAndTheNextHalfBeginsAfresh) {
    ASSERT_EQ(Model().InningSide(), eInningSide::Top);
    Model().SetOuts(3);

    Model().EndHalfInning();
    EXPECT_EQ(Model().Score()->GetDetailedTeamRuns(TeamSide::Away), std::vector<int>{0});
    EXPECT_TRUE(Model().SetupNewHalfInning());

    Model().ChangeHalfInning();
    EXPECT_EQ(Model().Inning(), 0);
    EXPECT_EQ(Model().InningSide(), eInningSide::Bottom);
    EXPECT_EQ(Model().Outs(), 0);
}

// Whether the tenth is played is for the rules of the game's end to say; the change of half makes it.
TEST_F(HalfInningChange, TheBottomOfTheNinthGivesWayToTheTopOfTheTenth) {
    Model().SetInning(8);
    Model().SetInningSide(eInningSide::Bottom);
    Model().SetOuts(3);

    Model().ChangeHalfInning();

    EXPECT_EQ(Model().Inning(), 9);
    EXPECT_EQ(Model().InningSide(), eInningSide::Top);
    EXPECT_EQ(Model().Outs(), 0);
    EXPECT_EQ(Model().CurrentInningCheat(), 10);
}

// A guest told of the change both opens the new half and changes it, so that his next play is its first too.
TEST_F(HalfInningChange, AGuestToldOfTheChangeAlsoOpensTheNewHalf) {
    ASSERT_FALSE(Model().SetupNewHalfInning());

    engine::FindComponent<BallGameRemoteCalls>()->RPC_ChangeHalfInning();

    EXPECT_TRUE(Model().SetupNewHalfInning());
    EXPECT_EQ(Model().InningSide(), eInningSide::Bottom);
}

// A forfeit while the scoreboard is up leaves nothing of the interlude behind: the scoreboard is never sent out and
// the half inning never changes.
TEST_F(HalfInningChange, AForfeitDuringTheInterludeGoesToTheOutroAndLeavesTheScoreboardUp) {
    int outros = 0;
    Model().OnOutroStarted.Add(this, [&outros] { ++outros; });
    MatchCheats::EndHalfInning(Model());
    RunUntil([&] { return Model().State() == eBallGameState::BetweenHalfInning; }, "the interlude", 60 * 30);
    // Past the wipe onto the scoreboard, which stays for a few seconds more.
    RunSeconds(2.0f);

    Model().ForceForfeit(eForfeitType::ExceedPauseTimerLimit, true);
    RunSeconds(10.0f);

    EXPECT_EQ(outros, 1);
    EXPECT_EQ(Model().State(), eBallGameState::Outro);
    EXPECT_FALSE(Model().ScoreboardTransitionOutComplete);
    EXPECT_EQ(Model().InningSide(), eInningSide::Top);
}

}  // namespace
}  // namespace game
