#include <gtest/gtest.h>

#include "game/match/ball_game_model.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/match_record.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

using DemoMatch = ScenarioTest;

TEST_F(DemoMatch, TheComputerPlaysOnWithNobodyAtTheControls) {
    probe::BareMatch match(*this, {.innings = 1});
    probe::MatchRecord record(match.Model());
    GameSetup::Current().SetGameMode(eGameMode::Demo);
    match.Start();
    RunUntil([&] { return match.Model().WasBallPitched(); }, "the first pitch", 120 * probe::kFramesPerSecond);
    RunUntil([&] { return match.IsOver(); }, "the end of the match", 1800 * probe::kFramesPerSecond);
    if (HasFailure()) {
        ADD_FAILURE() << record.Text();
    }
}

}  // namespace

}  // namespace game
