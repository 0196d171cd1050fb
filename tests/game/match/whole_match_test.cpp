#include <gtest/gtest.h>

#include "common/sandbox.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/simulation_results.h"
#include "game/match/team_side.h"
#include "game/ui/models/model.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/match_record.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

using WholeMatchLongTest = ScenarioTest;

TEST_F(WholeMatchLongTest, TheComputerPlaysItselfToTheEndAndTheBooksBalance) {
    constexpr int kInnings = 3;
    probe::BareMatch match(*this, {.innings = kInnings});
    const BallGameModel& model = match.Model();
    match.Start();
    RunUntil([&] { return match.IsOver(); }, "the end of the match", 3600 * probe::kFramesPerSecond);

    const GameScore& score = *model.Score();
    const TeamSide winner = model.GetWinningTeam();
    EXPECT_GT(score.GetTotalTeamRuns(winner), score.GetTotalTeamRuns(TeamSideExt::OtherSide(winner)));
    const int inningsPlayed = model.Inning() + 1;
    EXPECT_GE(inningsPlayed, kInnings);
    EXPECT_EQ(model.HomeLineupCard()->GetTotalPitchingResults().Outs(), 3 * inningsPlayed);
    for (const TeamSide side : {TeamSide::Away, TeamSide::Home}) {
        const BattingResults batting = model.GetLineup(side)->GetTotalBattingResults();
        const PitchingResults faced = model.GetLineup(TeamSideExt::OtherSide(side))->GetTotalPitchingResults();
        EXPECT_EQ(batting.Runs(), score.GetTotalTeamRuns(side));
        EXPECT_EQ(batting.Hits(), score.GetTotalHits(side));
        EXPECT_EQ(faced.Runs(), batting.Runs());
        EXPECT_EQ(faced.Hits(), batting.Hits());
        EXPECT_EQ(faced.StrikeOuts(), batting.StrikeOuts());
        EXPECT_EQ(faced.Walks(), batting.Walks());
        EXPECT_EQ(faced.Losses(), side == winner ? 1 : 0);
        EXPECT_EQ(faced.Wins(), side == winner ? 0 : 1);
    }
}

}  // namespace

}  // namespace game
