#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "game/ball/pitch/pitch_data.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/player_data.h"
#include "game/input/device_input_writer.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;

/// A person bats in the game's batting practice: the same batter every time, no outs, and straight pitches.
/// The visitors' order holds batters of all three kinds.
class Swings : public ScenarioTest, public engine::Trackable, public testing::WithParamInterface<eHandedness> {
protected:
    Swings() : _match(*this, {.away = eTeam::KNG, .userSide = TeamSide::Away}) {
        GameSetup& setup = GameSetup::Current();
        setup.SetBattingPractice(true);
        setup.SetBattingPracticeForceCurrentBatter(true);
        setup.SetBattingPracticeBatterIndex(PlaceOf(GetParam()).value());
        setup.SetBattingPracticeOutMode(eBattingPracticeOutMode::NoOutsNoBalls);
        setup.SetBattingPracticeForcePitchLateralSpeed(true);
        setup.SetBattingPracticePitchLateralSpeed(0.0f);
        Model().OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        _match.Start();
        Model().SetAlwaysPitchStraight(true);
        DeviceInputWriter::Instance().SetMatchHasFocus(true);
    }

    BallGameModel& Model() const { return _match.Model(); }
    Vozazezi& Ball() const { return *Model().Vozazezi(); }

    /// The first in the order who bats this way; nothing if there is none.
    static std::optional<int> PlaceOf(eHandedness side) {
        for (int place = 0; place < 9; ++place) {
            if (BallGameModel::Instance()->GetBatterEntry(place)->PlayerData()->BatSide() == side) {
                return place;
            }
        }
        return std::nullopt;
    }

    struct Swing {
        bool hit = false;
        HitQuality quality = HitQuality::Bad;
        /// Degrees from the first-base line towards third.
        float bearing = 0.0f;
    };

    /// He swings when the pitch is so many seconds from the plate.
    Swing SwingAt(float secondsAway) {
        RunUntil([this, started = _playsStarted] { return _playsStarted > started; }, "the next pitch", 60 * 60);
        RunUntil(
            [&] {
                return Ball().IsPitched() && engine::Dot(Ball().GetXZPosition(), {0.707f, 0.707f}) <
                                                 secondsAway * Ball().PitchData()->Speed + 0.3f;
            },
            "a pitch");
        Press(Key::Space);
        RunUntil([&] { return !Ball().IsPitched(); }, "the end of the pitch");
        Swing swing;
        swing.hit = Model().WasBallHit();
        if (swing.hit) {
            swing.quality = Model().HitQuality();
            const engine::Vec3 velocity = GameSetup::Current().BattingPracticeHitVelocity();
            swing.bearing = std::atan2(velocity.z, velocity.x) * engine::kRadToDeg;
        }
        return swing;
    }

    /// The batter at this place, at every timing from far too early to too late.
    std::vector<Swing> Sweep() {
        std::vector<Swing> swings;
        for (const float secondsAway : kTimings) {
            swings.push_back(SwingAt(secondsAway));
        }
        return swings;
    }

    /// Misses at both ends, one run of hits between them whose quality rises to Good and falls again, and a
    /// direction that turns steadily from the pull side to the other.
    static void ExpectBands(const std::vector<Swing>& swings, bool battingRightHanded) {
        SCOPED_TRACE(Describe(swings));
        ASSERT_FALSE(swings.front().hit);
        ASSERT_FALSE(swings.back().hit);
        const auto first = std::ranges::find(swings, true, &Swing::hit);
        const auto last = std::ranges::find(first, swings.end(), false, &Swing::hit);
        ASSERT_GT(last - first, 4);
        EXPECT_TRUE(std::ranges::none_of(last, swings.end(), &Swing::hit));

        bool falling = false;
        for (auto swing = first + 1; swing != last; ++swing) {
            const int change = engine::ToInt(swing->quality) - engine::ToInt((swing - 1)->quality);
            EXPECT_FALSE(falling && change > 0) << "the quality rises again";
            falling = falling || change < 0;
            const float turn = (swing->bearing - (swing - 1)->bearing) * (battingRightHanded ? 1.0f : -1.0f);
            EXPECT_LT(turn, 3.0f) << "the direction turns back";
        }
        EXPECT_TRUE(
            std::ranges::any_of(first, last, [](const Swing& swing) { return swing.quality == HitQuality::Good; }));
        // Early pulls: to third base for a right-handed batter, to first for a left-handed one.
        const float pulled = battingRightHanded ? first->bearing : 90.0f - first->bearing;
        const float pushed = battingRightHanded ? (last - 1)->bearing : 90.0f - (last - 1)->bearing;
        EXPECT_GT(pulled, 75.0f);
        EXPECT_LT(pushed, 15.0f);
    }

    static std::string Describe(const std::vector<Swing>& swings) {
        std::string text;
        for (std::size_t i = 0; i < swings.size(); ++i) {
            text += fmt::format(
                "{:.2f} s: {}\n", kTimings[i],
                swings[i].hit ? fmt::format("{} to {:.0f}", engine::EnumName(swings[i].quality), swings[i].bearing)
                              : "miss");
        }
        return text;
    }

    static constexpr std::array kTimings = {0.44f, 0.38f, 0.36f, 0.34f, 0.32f, 0.30f, 0.28f, 0.26f, 0.24f, 0.22f,
                                            0.20f, 0.18f, 0.16f, 0.14f, 0.12f, 0.10f, 0.08f, 0.04f, 0.0f};

private:
    probe::BareMatch _match;
    int _playsStarted = 0;
};

TEST_P(Swings, EarlyPullsLateGoesTheOtherWayAndTheBandsMirror) {
    const std::vector<Swing> swings = Sweep();
    const AtBat& atBat = *Model().CurrentAtBat();
    EXPECT_EQ(atBat.Batter()->BatSide(), GetParam());
    // A switch hitter stands on the side away from the pitcher's arm, and hits as one who always bats there.
    const bool battingRightHanded = GetParam() == eHandedness::Switch
                                        ? atBat.Pitcher()->ThrowSide() == eHandedness::Left
                                        : GetParam() == eHandedness::Right;
    EXPECT_EQ(atBat.BattingRightHanded(), battingRightHanded);
    ExpectBands(swings, battingRightHanded);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfBatter, Swings,
                         testing::Values(eHandedness::Right, eHandedness::Left, eHandedness::Switch),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

}  // namespace
}  // namespace game
