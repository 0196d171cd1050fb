/*
 * Checks that the debug argument leaves a computer-played match unchanged and that random input
 * without it opens no debug page. Each run builds its own Harness from a seed, so a failure can be
 * repeated from its number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/data/json.h"
#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "engine/scene/runtime.h"
#include "game/boot/records/global_data.h"
#include "game/debug/menu/debug_menu.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/team_side.h"
#include "probe/harness/full_match.h"
#include "probe/harness/harness.h"
#include "probe/harness/match_record.h"
#include "probe/harness/monkey.h"
#include "support/engine_test.h"

namespace game {
namespace {

constexpr std::uint64_t kSeed = 31;
constexpr int kInnings = 3;

/// The runs of each inning of both sides, as the line score shows them.
std::string LineScore(bool debugFlag) {
    probe::RunOptions options{.seed = kSeed};
    if (debugFlag) {
        options.arguments.emplace_back(GlobalData::kDebugArgument);
    }
    probe::Harness harness(options);
    // The same seed goes to the harness and to the match, which leaves the flag as the one
    // difference between the two runs.
    BallGameModel& match = probe::EnterFullMatch(harness, {.innings = kInnings, .seed = static_cast<int>(kSeed)});
    probe::MatchRecord record(match);
    // Without this, a flag that did nothing would give two equal scores and pass.
    EXPECT_EQ(debug::DebugMenu::IsValid(), debugFlag);
    harness.RunUntil([&] { return match.IsGameOver(); }, "the end of the match", 1800 * probe::kFramesPerSecond);
    const std::string score =
        record.SideReport(TeamSide::Away)["innings"].Dump() + " " + record.SideReport(TeamSide::Home)["innings"].Dump();
    support::StopAndReport(harness);
    return score;
}

TEST(DebugFlag, TheComputerPlaysTheSameMatchWithTheFlagAndWithoutIt) {
    const std::string without = LineScore(false);
    const std::string with = LineScore(true);
    EXPECT_EQ(with, without);
}

TEST(DebugFlag, RandomPressesWithoutTheFlagNeverOpenADebugPage) {
    constexpr int kSeeds = 10;
    constexpr int kFrames = 6000;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        probe::Harness harness({.seed = seed});
        harness.Boot();
        bool opened = false;
        probe::Monkey monkey(harness, seed);
        // The loop stops at the first page opened, so a later frame cannot overwrite the finding.
        for (int frame = 0; frame < kFrames && !opened; ++frame) {
            monkey.RunFrame();
            opened = !harness.Observe("debug-page").empty() || debug::DebugMenu::IsValid();
            // Random presses can reach the way out of the game. Exit code 0 is an ordinary quit,
            // after which the game is booted again to use up the remaining frames.
            if (engine::IsQuitRequested() && engine::RequestedExitCode() == 0) {
                harness.Restart();
                harness.Boot();
            }
        }
        // Nor do the menu's own keys.
        engine::Devices& devices = engine::Global<engine::Devices>();
        // The key is reported straight to the devices, held for one frame and then released, so
        // the game sees a full press.
        devices.ReportKey(engine::Key::F1, true);
        harness.RunFrame();
        devices.ReportKey(engine::Key::F1, false);
        harness.RunFrames(2);
        opened = opened || !harness.Observe("debug-page").empty() || debug::DebugMenu::IsValid();
        EXPECT_FALSE(opened) << "seed " << seed;
        support::StopAndReport(harness);
    }
}

}  // namespace
}  // namespace game
