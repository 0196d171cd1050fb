/*
 * Runs matches started directly, with no walk through the menus, to check that a seed alone fixes
 * the course of play and that scene objects do not accumulate. The first test plays a half inning
 * twice, once with pictures taken on the way, and compares the logs. The second counts the objects
 * at the first pitch of each inning.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/scene.h"
#include "game/match/ball_game_model.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/match_record.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

// An hour of play at the harness's frame rate. It only bounds the waiting, so a match that hangs
// fails instead of running forever.
constexpr int kLongestMatchFrames = 3600 * probe::kFramesPerSecond;

/// The log of the first half inning.
std::string PlayHalfInning(bool drawn) {
    constexpr int kFramesBetweenPictures = 250;
    probe::Harness harness({.seed = 7});
    if (drawn) {
        harness.OpenRenderer();
    }
    probe::BareMatch match(harness, {.isNight = true, .seed = 7});
    probe::MatchRecord record(match.Model());
    bool isOver = false;
    match.Model().OnHalfInningOver.Add(&record, [&isOver] { isOver = true; });
    match.Model().OnPlayTimedOut.Add(&record, [] { ADD_FAILURE() << "a play ended by its fail-safe"; });
    match.Start();
    for (int frame = 0; !isOver && frame < kLongestMatchFrames; ++frame) {
        harness.RunFrame();
        if (drawn && frame % kFramesBetweenPictures == 0) {
            harness.Screenshot();
        }
    }
    EXPECT_TRUE(isOver);
    std::string log = record.Text();
    harness.Finish();
    return log;
}

TEST(RepeatableMatch, TheSameSeedGivesTheSamePlaysDrawnOrNot) {
    const std::string undrawn = PlayHalfInning(false);
    // Two empty logs would be equal and prove nothing.
    EXPECT_FALSE(undrawn.empty());
    EXPECT_EQ(PlayHalfInning(true), undrawn);
}

using SteadyMatchLongTest = ScenarioTest;

TEST_F(SteadyMatchLongTest, ObjectsDoNotPileUpFromInningToInning) {
    probe::BareMatch match(*this, {.home = eTeam::SOL, .away = eTeam::HRB, .seed = 3});
    std::map<int, engine::ObjectCounts> atFirstPitch;
    // Runs on every pitch, but try_emplace keeps the first count stored for an inning, so later
    // pitches do not overwrite it.
    match.Model().OnBallPitched.Add(&match.Model(),
                                    [&] { atFirstPitch.try_emplace(match.Model().Inning(), engine::CountObjects()); });
    match.Model().OnPlayTimedOut.Add(&match.Model(), [] { ADD_FAILURE() << "a play ended by its fail-safe"; });
    match.Start();
    RunUntil([&] { return match.IsOver(); }, "the end of the match", kLongestMatchFrames);

    // Players wear different gear, so the count wavers a little.
    const engine::ObjectCounts second = atFirstPitch.at(1);
    // Key 1 is the baseline, and at() throws if no ball was pitched in that inning. With 1000
    // nodes there, 1015 pass and 1025 fail; a lower count is no failure.
    for (const auto& [inning, counts] : atFirstPitch) {
        EXPECT_LE(counts.nodes, second.nodes * 1.02) << "inning " << inning;
        EXPECT_LE(counts.components, second.components * 1.02) << "inning " << inning;
    }
}

}  // namespace
}  // namespace game
