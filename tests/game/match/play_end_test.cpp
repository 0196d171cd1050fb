#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"
#include "probe/harness/bare_match.h"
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

/// The figure factory destroys whole sides at a time: a batter replaced between pitches leaves the field and the
/// play's lists at once, and goes with the fielders when the sides change.
TEST_F(PlayEnd, AReplacedBatterIsPutAsideAtOnceAndDestroyedWithTheFieldersWhenTheSidesChange) {
    BallGameModel& model = probe::EnterFullMatch(*this, {.innings = 9});
    int resets = 0;
    int halfInnings = 0;
    model.OnPlayReset.Add(this, [&](bool newHalfInning, bool) {
        ++resets;
        halfInnings += newHalfInning ? 1 : 0;
    });
    RunUntil([&] { return resets > 0 && model.IsValidSubstitutionTiming(); }, "a moment between pitches",
             120 * probe::kFramesPerSecond);

    const engine::Ref<Runner> replaced = model.CurrentBatter();
    ASSERT_NE(replaced, nullptr);
    model.ReplaceBatter(model.GetOffenseLineup()->Bench().front());
    EXPECT_EQ(replaced->GetPosition(), engine::Vec3(-1000.0f));
    EXPECT_FALSE(model.IsDestroying());
    EXPECT_TRUE(std::ranges::none_of(model.SimulationObjects(),
                                     [&](const auto& object) { return object.Get() == replaced.Get(); }));
    RunSeconds(1.0f);
    ASSERT_NE(replaced, nullptr) << "destroyed before the sides change";

    const engine::Ref<Fielder> catcher = model.GetFielder(eDefensePosition::ke_Catcher);
    MatchCheats::EndHalfInning(model);
    RunUntil([&] { return halfInnings > 0; }, "the change of sides", 120 * probe::kFramesPerSecond);
    EXPECT_EQ(replaced, nullptr);
    EXPECT_EQ(catcher, nullptr);
    EXPECT_FALSE(model.IsDestroying());
}

/// The order comes round after the ninth man, and batting practice keeps the man it holds at the plate for as long
/// as it holds him: only a finished plate appearance counts, whatever its end, so every pitch is made the last one.
TEST_F(PlayEnd, TheNinthBatterDoneBringsUpTheFirstAndAPracticeBatterHeldAtThePlateStaysThere) {
    BallGameModel& model = probe::EnterFullMatch(*this, {.innings = 9});
    int resets = 0;
    int newBatters = 0;
    model.OnPlayReset.Add(this, [&](bool, bool newBatter) {
        ++resets;
        newBatters += newBatter ? 1 : 0;
    });
    RunUntil([&] { return resets > 0; }, "a reset", 120 * probe::kFramesPerSecond);
    const auto lastPitch = [&model] {
        if (const auto& atBat = model.CurrentAtBat()) {
            atBat->SetBalls(AtBat::kMaxBallCount - 1);
            atBat->SetStrikes(AtBat::kMaxStrikeCount - 1);
        }
    };

    const TeamSide side = model.GetOffenseSide();
    model.SetTeamBatterIndex(side, LineupCard::kBatterCount - 1);
    const std::shared_ptr<BatterEntry> ninth = model.GetCurrentBatterEntry();
    ASSERT_TRUE(ninth->FirstAtBat);
    RunUntil(
        [&] {
            lastPitch();
            return model.GetTeamBatterIndex(side) != LineupCard::kBatterCount - 1;
        },
        "the ninth man's plate appearance", 300 * probe::kFramesPerSecond);
    EXPECT_EQ(model.GetTeamBatterIndex(side), 0);
    EXPECT_FALSE(ninth->FirstAtBat);

    // The practice out mode keeps the half inning going, so the same side stays at bat.
    GameSetup& setup = GameSetup::Current();
    setup.SetBattingPractice(true);
    setup.SetBattingPracticeForceCurrentBatter(true);
    setup.SetBattingPracticeBatterIndex(4);
    RunUntil([&] { return model.IsValidSubstitutionTiming(); }, "a moment between pitches",
             60 * probe::kFramesPerSecond);
    const TeamSide practising = model.GetOffenseSide();
    const int heldIndex =
        practising == TeamSide::Home ? model.HomeTeamCurrentBatterIndex() : model.AwayTeamCurrentBatterIndex();
    const int before = newBatters;
    RunUntil(
        [&] {
            lastPitch();
            return newBatters > before + 1;
        },
        "two finished plate appearances in practice", 300 * probe::kFramesPerSecond);
    EXPECT_EQ(model.GetOffenseSide(), practising);
    EXPECT_EQ(model.GetTeamBatterIndex(practising), 4);
    EXPECT_EQ(practising == TeamSide::Home ? model.HomeTeamCurrentBatterIndex() : model.AwayTeamCurrentBatterIndex(),
              heldIndex);
    setup.SetBattingPractice(false);
    setup.SetBattingPracticeForceCurrentBatter(false);
    setup.SetBattingPracticeBatterIndex(0);
}

/// The fielders judge from this whether a fly ball may be taken easily: men on and a ball on the ground raise it, two
/// outs lower it.
TEST_F(PlayEnd, TheIntensityOfAPlayRisesWithMenOnAndBallsOnTheGroundAndFallsWithTwoOut) {
    probe::BareMatch match(*this, {.innings = 9});
    BallGameModel& model = match.Model();
    int playsStarted = 0;
    model.OnPlayStarted.Add(this, [&playsStarted] { ++playsStarted; });
    match.Start();
    model.SetBatterNoSwing(true);
    model.SetAlwaysPitchStraight(true);
    const auto awaitNextPlay = [&, this] {
        RunUntil([&, started = playsStarted] { return playsStarted > started; }, "the next play",
                 120 * probe::kFramesPerSecond);
        RunFrames(5);
    };
    awaitNextPlay();

    struct Case {
        int outs;
        eHitType hitType;
        int alone;
        int withAManOn;
    };
    const Case cases[] = {
        {0, eHitType::SlowGroundBall, 150, 250},
        {0, eHitType::LineDrive, 150, 250},
        {0, eHitType::Bunt, 150, 250},
        {0, eHitType::FlyBall, 0, 100},
        {1, eHitType::PopUp, 0, 100},
        {2, eHitType::FastGroundBall, 50, 150},
        {2, eHitType::FlyBall, -100, 0},
        {2, eHitType::PopUp, -100, 0},
    };
    const auto check = [&](bool isAManOn) {
        const int outs = model.Outs();
        for (const Case& c : cases) {
            model.SetOuts(c.outs);
            model.SetHitType(c.hitType);
            EXPECT_EQ(model.CalculateGameIntensity(), isAManOn ? c.withAManOn : c.alone)
                << c.outs << " out, hit type " << static_cast<int>(c.hitType)
                << (isAManOn ? ", a man on first" : ", the bases empty");
        }
        model.SetOuts(outs);
        model.SetHitType(eHitType::None);
    };
    ASSERT_EQ(model.RunnersOnBase(), 0);
    check(false);
    MatchCheats::WalkBatter(model);
    awaitNextPlay();
    ASSERT_EQ(model.RunnersOnBase(), 1);
    check(true);
}

}  // namespace
}  // namespace game
