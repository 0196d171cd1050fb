#include <gtest/gtest.h>

#include <vector>

#include "game/fielding/types/fielding_enums.h"
#include "game/match/ball_game_model.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner_dispatcher.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The computer against itself with a batter who never swings, driven through the one-shot entries of the match's
/// debug page.
class MatchCheatsTest : public ScenarioTest, public engine::Trackable {
protected:
    MatchCheatsTest() : _match(*this, {.innings = 9}) {
        Model().OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        _match.Start();
        Model().SetBatterNoSwing(true);
        Model().SetAlwaysPitchStraight(true);
        AwaitNextPlay();
    }

    BallGameModel& Model() const { return _match.Model(); }

    void AwaitNextPlay() {
        RunUntil([this, started = _playsStarted] { return _playsStarted > started; }, "the next play",
                 120 * probe::kFramesPerSecond);
        RunFrames(5);
    }

private:
    probe::BareMatch _match;
    int _playsStarted = 0;
};

// The walk takes the place of a pitch that never comes, so nothing else would end the play.
TEST_F(MatchCheatsTest, AWalkAtThreeAndOneAddsTheMissingBallAndEndsThePlayWithTheMenMovedUp) {
    struct Case {
        RunnersOnBase before;
        RunnersOnBase after;
    };
    // One after the other: each walk finds the men that the one before put on.
    for (const Case& walk :
         {Case{RunnersOnBase::None, RunnersOnBase::First}, Case{RunnersOnBase::First, RunnersOnBase::FirstAndSecond},
          Case{RunnersOnBase::FirstAndSecond, RunnersOnBase::All}}) {
        ASSERT_EQ(Model().RunnerDispatcher()->GetRunnersOnBase(), walk.before);
        AtBat& atBat = *Model().CurrentAtBat();
        atBat.SetBalls(3);
        atBat.SetStrikes(1);
        const int pitches = atBat.PitchCount();
        MatchCheats::WalkBatter(Model());
        EXPECT_EQ(atBat.Balls(), AtBat::kMaxBallCount);
        EXPECT_EQ(atBat.Strikes(), 1);
        EXPECT_EQ(atBat.PitchCount(), pitches + 1) << "one ball, not four";
        AwaitNextPlay();
        EXPECT_EQ(Model().RunnerDispatcher()->GetRunnersOnBase(), walk.after);
        EXPECT_EQ(Model().CurrentAtBat()->Balls(), 0) << "the next man is up";
    }
}

TEST_F(MatchCheatsTest, WithBothPitchSwitchesOnEveryPitchThatTheCatcherHoldsIsABall) {
    Model().SetAlwaysThrowStrikes(true);
    Model().SetAlwaysThrowBalls(true);
    const int pitches = Model().CurrentAtBat()->PitchCount();
    for (int pitch = 0; pitch < 3; ++pitch) {
        AwaitNextPlay();
    }
    const AtBat& atBat = *Model().CurrentAtBat();
    EXPECT_EQ(atBat.PitchCount(), pitches + 3);
    EXPECT_EQ(atBat.Balls(), 3);
    EXPECT_EQ(atBat.Strikes(), 0);
}

TEST_F(MatchCheatsTest, TheInningStepsOnInTheSameHalfAndTheRunsGoIntoTheInningBeingPlayed) {
    const eInningSide half = Model().InningSide();
    MatchCheats::IncrementInning(Model());
    MatchCheats::IncrementInning(Model());
    EXPECT_EQ(Model().Inning(), 2);
    EXPECT_EQ(Model().CurrentInningCheat(), 3);
    EXPECT_EQ(Model().InningSide(), half);

    MatchCheats::AddRun(Model(), TeamSide::Away);
    MatchCheats::AddRun(Model(), TeamSide::Home);
    MatchCheats::AddRun(Model(), TeamSide::Home);
    EXPECT_EQ(Model().Score()->GetTotalTeamRuns(TeamSide::Away), 1);
    EXPECT_EQ(Model().Score()->GetTotalTeamRuns(TeamSide::Home), 2);
    EXPECT_EQ(Model().Score()->GetDetailedTeamRuns(TeamSide::Home).at(2), 2);
}

TEST_F(MatchCheatsTest, EitherFoulPoleButtonArmsItsPoleAndEitherDisarmsWhateverIsArmed) {
    GameSetup& setup = GameSetup::Current();
    const auto armed = [&] {
        return std::vector{setup.BattingPractice(), setup.BattingPracticeForceHitVelocity(),
                           setup.BattingPracticeForceOffsetVelocity(), setup.BattingPracticeForceHitStartPos()};
    };
    const std::vector allOn(4, true);
    const std::vector allOff(4, false);

    MatchCheats::ToggleFoulPoleHit(FieldSide::Left);
    EXPECT_EQ(armed(), allOn);
    EXPECT_EQ(setup.BattingPracticeHitVelocity(), engine::Vec3(7.75f, 15.0f, 30.0f));
    MatchCheats::ToggleFoulPoleHit(FieldSide::Left);
    EXPECT_EQ(armed(), allOff);

    MatchCheats::ToggleFoulPoleHit(FieldSide::Left);
    MatchCheats::ToggleFoulPoleHit(FieldSide::Right);
    EXPECT_EQ(armed(), allOff) << "the right pole's button disarms the left's hit rather than aiming it";
    MatchCheats::ToggleFoulPoleHit(FieldSide::Right);
    EXPECT_EQ(armed(), allOn);
    EXPECT_EQ(setup.BattingPracticeHitVelocity(), engine::Vec3(30.0f, 15.0f, 7.75f));
    MatchCheats::ToggleFoulPoleHit(FieldSide::Right);
}

}  // namespace
}  // namespace game
