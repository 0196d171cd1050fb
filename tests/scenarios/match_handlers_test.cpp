#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "game/match/ball_game_model.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

constexpr int kInningsToPlay = 4;
constexpr int kLongestFrames = 1800 * probe::kFramesPerSecond;

/// How many live handlers each of the match's busiest events holds.
std::vector<int> HandlerCounts(const BallGameModel& match) {
    const engine::EventBase* const events[] = {&match.OnPlayReset,
                                               &match.OnPlayStarted,
                                               &match.OnRestoreInProgressGame,
                                               &match.OnBallPitched,
                                               &match.OnPitchResult,
                                               &match.OnStrikeCountChanged,
                                               &match.OnBallHit,
                                               &match.OnBallDead,
                                               &match.OnFoulTip,
                                               &match.OnBallCaught,
                                               &match.OnOut,
                                               &match.OnSafeCall,
                                               &match.OnRunToNextBase,
                                               &match.OnRunDownEnded,
                                               &match.OnOffenseEvent,
                                               &match.OnPitcherSubstitution,
                                               &match.OnRunnerSubstitution,
                                               &match.OnFieldingModeEnabled};
    std::vector<int> counts;
    for (const engine::EventBase* event : events) {
        counts.push_back(event->Count());
    }
    return counts;
}

using MatchHandlers = ScenarioTest;

// Batters, runners, their controllers and the clips of every play come and go; each takes its handlers off the
// match's events when it stops listening. So from the second inning on, the events hold as many handlers at the first
// pitch of a half inning as at the first pitch of the same half of the second inning, and none piles up. (The first
// inning still has the intro's listeners.)
TEST_F(MatchHandlers, AreAsManyAtTheFirstPitchOfEveryInning) {
    probe::BareMatch match(*this, {.home = eTeam::SOL, .away = eTeam::HRB, .innings = kInningsToPlay + 1, .seed = 5});
    BallGameModel& model = match.Model();
    std::map<std::pair<int, int>, std::vector<int>> atFirstPitch;
    model.OnBallPitched.Add(&model, [&] {
        atFirstPitch.try_emplace({model.Inning(), engine::ToInt(model.InningSide())}, HandlerCounts(model));
    });
    match.Start();
    RunUntil([&] { return model.Inning() >= kInningsToPlay || match.IsOver(); }, "the last inning", kLongestFrames);

    for (const auto& [half, counts] : atFirstPitch) {
        const auto& [inning, side] = half;
        if (inning > 1) {
            ASSERT_TRUE(atFirstPitch.contains({1, side}));
            EXPECT_EQ(counts, atFirstPitch.at({1, side})) << "inning " << inning + 1 << ", half " << side;
        }
    }
    EXPECT_GE(atFirstPitch.size(), 2u * kInningsToPlay);
}

}  // namespace
}  // namespace game
