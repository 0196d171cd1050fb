#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/data/enum.h"
#include "engine/core/global.h"
#include "game/ball/vozazezi.h"
#include "game/match/ball_game_model.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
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

// The umpire's calls and the sounds of the ball each answer their own event of the match, and only that.
TEST_F(MatchHandlers, TheUmpireAndTheBallSoundOnlyForTheirOwnEvents) {
    probe::BareMatch match(*this, {.home = eTeam::SOL, .away = eTeam::HRB, .seed = 5});
    BallGameModel& model = match.Model();
    match.Start();
    RunUntil([&] { return model.Vozazezi() && model.Vozazezi()->IsPitched(); }, "a pitch");
    const engine::Audio& mixer = engine::Global<engine::Audio>();
    const std::vector<std::string> sounds = {
        "vo_umpire_strikeout",   "vo_umpire_walk",         "sfx_gameplay_bunt",       "sfx_gameplay_hit_weak",
        "sfx_gameplay_hit_fair", "sfx_gameplay_hit_solid", "sfx_gameplay_hit_crushed"};
    const auto voices = [&] {
        std::vector<std::size_t> counts;
        for (const std::string& sound : sounds) {
            counts.push_back(mixer.VoicesOf(sound).size());
        }
        return counts;
    };
    Runner* batter = model.CurrentBatter().Get();
    struct Case {
        const char* event;
        std::function<void()> raise;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a fly out", [&] { model.OnOut.Raise(batter, eOutType::FlyOut, 1); }, {}},
        {"a strike-out", [&] { model.OnOut.Raise(batter, eOutType::StrikeOut, 1); }, {"vo_umpire_strikeout"}},
        {"a hit batter", [&] { model.OnOffenseEvent.Raise(eOffenseEvent::HitByPitch, batter, 0); }, {}},
        {"a walk", [&] { model.OnOffenseEvent.Raise(eOffenseEvent::Walk, batter, 0); }, {"vo_umpire_walk"}},
        {"a bunt", [&] { model.OnBallHit.Raise(eHitType::Bunt, eDefensePosition::ke_Pitcher); }, {"sfx_gameplay_bunt"}},
    };
    for (const Case& test : cases) {
        const std::vector<std::size_t> before = voices();
        test.raise();
        const std::vector<std::size_t> after = voices();
        for (std::size_t sound = 0; sound < sounds.size(); ++sound) {
            const bool isHeard = std::ranges::find(test.heard, sounds[sound]) != test.heard.end();
            EXPECT_EQ(after[sound] > before[sound], isHeard) << test.event << ": " << sounds[sound];
        }
    }
}

}  // namespace
}  // namespace game
