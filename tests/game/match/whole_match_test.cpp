/*
 * Lets the computer play matches to the end and audits what they leave behind. One test sets the
 * score, the batting totals and the opposing pitching totals against each other and against outs
 * counted as they happened. The other notes each pitcher and batter the computer selects and looks
 * them up on the line-up cards afterwards. Both collect events during play and judge once the
 * match is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "common/sandbox.h"
#include "engine/core/lifetime/event.h"
#include "game/data/players/player_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"
#include "game/ui/models/model.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/full_match.h"
#include "probe/harness/match_record.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

class WholeMatchLongTest : public ScenarioTest, public engine::Trackable {};

TEST_F(WholeMatchLongTest, TheComputerPlaysNineInningsToTheEndAndTheBooksBalance) {
    constexpr int kInnings = 9;
    probe::BareMatch match(*this, {.innings = kInnings});
    BallGameModel& model = match.Model();
    // Holds one count per half inning, and the last element is the half in progress. It starts
    // with a single 0 because the first half has no event to open it.
    std::vector<int> outsByHalf{0};
    model.OnOut.Add(this, [&](Runner*, eOutType, int) { ++outsByHalf.back(); });
    model.OnHalfInningOver.Add(this, [&] { outsByHalf.push_back(0); });
    match.Start();
    // The limit is three hours of match time in frames, so a match that hangs fails instead of
    // running on.
    RunUntil([&] { return match.IsOver(); }, "the end of the match", 3 * 3600 * probe::kFramesPerSecond);
    RunUntil([&] { return model.State() == eBallGameState::Outro; }, "the outro", 30 * probe::kFramesPerSecond);

    const GameScore& score = *model.Score();
    const TeamSide winner = model.GetWinningTeam();
    EXPECT_GT(score.GetTotalTeamRuns(winner), score.GetTotalTeamRuns(TeamSideExt::OtherSide(winner)));
    // Innings are numbered from zero: 8 in the ninth means 9 played.
    const int inningsPlayed = model.Inning() + 1;
    EXPECT_GE(inningsPlayed, kInnings);
    // The home pitchers work the top halves, which are played out in full, so nine innings give 27
    // outs.
    EXPECT_EQ(model.HomeLineupCard()->GetTotalPitchingResults().Outs(), 3 * inningsPlayed);
    // Every half inning but the last ends on its third out; the last may end sooner on a winning run.
    ASSERT_GE(outsByHalf.size(), 2U * kInnings - 1);
    // Stops one short of the end, leaving the last half to the looser check below.
    for (std::size_t half = 0; half + 1 < outsByHalf.size(); ++half) {
        EXPECT_EQ(outsByHalf[half], 3) << "half inning " << half;
    }
    EXPECT_LE(outsByHalf.back(), 3);
    for (const TeamSide side : {TeamSide::Away, TeamSide::Home}) {
        const BattingResults batting = model.GetLineup(side)->GetTotalBattingResults();
        // What one side bats, the other side's pitchers give up, so the two totals must agree.
        const PitchingResults faced = model.GetLineup(TeamSideExt::OtherSide(side))->GetTotalPitchingResults();
        EXPECT_EQ(batting.Runs(), score.GetTotalTeamRuns(side));
        EXPECT_EQ(batting.Hits(), score.GetTotalHits(side));
        EXPECT_EQ(faced.Runs(), batting.Runs());
        EXPECT_EQ(faced.Hits(), batting.Hits());
        EXPECT_EQ(faced.StrikeOuts(), batting.StrikeOuts());
        EXPECT_EQ(faced.Walks(), batting.Walks());
        // These are the opponents' pitchers, so they carry the loss when this side won and the win
        // when it lost.
        EXPECT_EQ(faced.Losses(), side == winner ? 1 : 0);
        EXPECT_EQ(faced.Wins(), side == winner ? 0 : 1);
    }
}

/// The real flow, in which the computer's changes go through the pause layer as a person's would.
TEST_F(WholeMatchLongTest, InTheGamesOwnFlowEveryPitchingChangeOfTheComputerIsMadeOnce) {
    BallGameModel& model = probe::EnterFullMatch(*this, {.seed = 5});
    std::vector<int> announced;
    std::vector<int> pinchHitters;
    model.OnAiPitcherSelect.Add(this, [&](std::shared_ptr<PlayerData> pitcher) { announced.push_back(pitcher->Id()); });
    model.OnAiBatterSelect.Add(this, [&](std::shared_ptr<PlayerData> batter) { pinchHitters.push_back(batter->Id()); });
    RunUntil([&] { return model.IsGameOver(); }, "the end of the match", 3 * 3600 * probe::kFramesPerSecond);
    std::vector<int> used;
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        for (const auto& pitcher : model.GetLineup(side)->UsedPitchers()) {
            used.push_back(pitcher->PlayerId());
        }
    }
    ASSERT_FALSE(announced.empty());
    for (const int reliever : announced) {
        // A count of 0 would mean an announced change never made, and 2 one made twice.
        EXPECT_EQ(std::ranges::count(used, reliever), 1) << reliever;
    }
    // The extra two are the starting pitchers, one for each side, who were never announced.
    EXPECT_EQ(used.size(), announced.size() + 2);
    for (const int batter : pinchHitters) {
        // The event does not say which side the batter is on, so either card will do.
        EXPECT_TRUE(model.HomeLineupCard()->HasPlayer(batter) || model.AwayLineupCard()->HasPlayer(batter)) << batter;
    }
}

}  // namespace

}  // namespace game
