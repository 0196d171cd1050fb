#include <gtest/gtest.h>

#include <memory>

#include "engine/core/lifetime/event.h"
#include "game/data/players/player_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/running/runner.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class PlayEnd : public ScenarioTest, public engine::Trackable {};

/// A batter sent in as a play begins is still being made when something ends that play at once, as the end of a
/// practice does: the reset that follows must find him at the plate.
TEST_F(PlayEnd, APlayEndedAsAPinchHitterComesInWaitsForHimAndResetsWithHimAtThePlate) {
    BallGameModel& model = probe::EnterFullMatch(*this, {.innings = 9});
    int resets = 0;
    model.OnPlayReset.Add(this, [&resets](bool, bool) { ++resets; });
    RunUntil([&] { return resets > 0; }, "a reset", 120 * probe::kFramesPerSecond);

    const auto& bench = model.GetOffenseLineup()->Bench();
    ASSERT_FALSE(bench.empty());
    const std::shared_ptr<PlayerData> pinchHitter = bench.front();
    model.ReplaceBatter(pinchHitter);
    model.SetGameInProgressForceEndPlay(true);
    RunUntil([&] { return resets > 1; }, "the reset after the ended play", 60 * probe::kFramesPerSecond);
    RunSeconds(1.0f);

    ASSERT_NE(model.CurrentBatter(), nullptr);
    EXPECT_EQ(model.CurrentBatter()->PlayerData()->Id(), pinchHitter->Id());
    EXPECT_TRUE(model.CurrentBatter()->IsBatter());
}

}  // namespace
}  // namespace game
