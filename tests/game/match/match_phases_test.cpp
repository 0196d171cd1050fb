#include <gtest/gtest.h>

#include <vector>

#include "engine/core/lifetime/event.h"
#include "game/match/ball_game_model.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/states/ball_game_state_machine.h"
#include "game/match/types/match_enums.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class MatchPhases : public ScenarioTest, public engine::Trackable {};

/// The machine answers for itself: nothing before the match is set up, then the state it is in, frame by frame as the
/// match object has it, through a half inning's change.
TEST_F(MatchPhases, TheMachineSaysWhichOfItsStatesItIsInAsTheMatchDoes) {
    probe::BareMatch match(*this, {.innings = 3});
    BallGameModel& model = match.Model();
    const BallGameStateMachine& machine = *model.GetComponentInChildren<BallGameStateMachine>();
    EXPECT_EQ(machine.State(), eBallGameState::Uninitialized);

    std::vector<eBallGameState> entered;
    int plays = 0;
    model.OnPlayStarted.Add(this, [&plays] { ++plays; });
    match.Start();
    const auto follow = [&] {
        const eBallGameState state = machine.State();
        if (state != eBallGameState::Uninitialized) {
            EXPECT_EQ(state, model.State()) << "after " << entered.size() << " states";
        }
        if (entered.empty() || entered.back() != state) {
            entered.push_back(state);
        }
    };
    RunUntil(
        [&] {
            follow();
            return plays > 0;
        },
        "the first play", 120 * probe::kFramesPerSecond);
    MatchCheats::EndHalfInning(model);
    RunUntil(
        [&] {
            follow();
            return plays > 1;
        },
        "the first play of the next half inning", 120 * probe::kFramesPerSecond);

    const std::vector<eBallGameState> expected = {
        eBallGameState::Uninitialized,     eBallGameState::Intro, eBallGameState::Reset, eBallGameState::Play,
        eBallGameState::BetweenHalfInning, eBallGameState::Reset, eBallGameState::Play};
    EXPECT_EQ(entered, expected);
}

}  // namespace
}  // namespace game
