#pragma once

#include <cmath>

#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace support {

/// The first pitch of a match in which a person bats and does not swing and the computer fields; the test puts the
/// pitch in play itself.
class FirstPitchTest : public ScenarioTest, public engine::Trackable {
protected:
    FirstPitchTest() : _match(*this, {.userSide = game::TeamSide::Away}) {
        int plays = 0;
        Model().OnPlayStarted.Add(this, [&plays] { ++plays; });
        _match.Start();
        Model().SetBatterNoSwing(true);
        RunUntil([&] { return plays > 0; }, "the first play", 60 * 30);
        Model().OnPlayStarted.RemoveAll(this);
    }

    game::BallGameModel& Model() const { return _match.Model(); }
    game::Vozazezi& Ball() const { return *Model().Vozazezi(); }
    game::Fielder& At(game::eDefensePosition position) const { return *Model().GetFielder(position); }

    /// Until the coming pitch reaches the plate.
    void AwaitThePitch() {
        RunUntil([&] { return Ball().IsPitched() && engine::Length(Ball().GetXZPosition()) < 2.0f; }, "a pitch");
    }

    /// Hits the coming pitch as it reaches the plate. `bearing` is in degrees from the first-base line towards third.
    void Hit(float mph, float elevation, float bearing) {
        AwaitThePitch();
        Ball().Hit(Launch(mph, elevation, bearing), engine::Vec3(0.0f), game::eHitType::FlyBall,
                   game::HitQuality::Good);
        Model().CurrentBatter()->RunToNextBase();
    }

    static engine::Vec3 Launch(float mph, float elevation, float bearing) {
        const float up = elevation * engine::kDegToRad;
        const float round = bearing * engine::kDegToRad;
        return engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)) *
               (mph * kMetresASecondPerMph);
    }

    /// Until the match has reset for the next pitch.
    void RunToTheNextPitch() {
        int resets = 0;
        Model().OnPlayReset.Add(this, [&resets](bool, bool) { ++resets; });
        RunUntil([&] { return resets > 0; }, "the end of the play", 60 * 40);
        Model().OnPlayReset.RemoveAll(this);
    }

private:
    static constexpr float kMetresASecondPerMph = 0.44704f;

    probe::BareMatch _match;
};

}  // namespace support

using support::FirstPitchTest;
