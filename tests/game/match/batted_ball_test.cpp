#include <gtest/gtest.h>

#include <optional>

#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/no_doubter_constants.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/at_bat.h"
#include "game/running/runner.h"
#include "support/game/first_pitch_test.h"

namespace game {
namespace {

using BattedBall = FirstPitchTest;

// Each fielder is given his reaction once a play; the pitcher and the catcher never react before their own animation
// of the pitch is over, the others whatever they were doing.
TEST_F(BattedBall, AFielderReactsOncePerPlayAndTheBatteryNotBeforeItsPitchAnimationEnds) {
    constexpr float kLongAnimation = 5.0f;
    AwaitThePitch();
    for (const eDefensePosition position :
         {eDefensePosition::ke_Pitcher, eDefensePosition::ke_Catcher, eDefensePosition::ke_Shortstop}) {
        At(position).SetLastBehaviorTreeAnimationEndTime(kLongAnimation);
    }
    Hit(60.0f, -5.0f, 60.0f);

    EXPECT_FLOAT_EQ(At(eDefensePosition::ke_Pitcher).FielderReactionDelay(), kLongAnimation);
    EXPECT_FLOAT_EQ(At(eDefensePosition::ke_Catcher).FielderReactionDelay(), kLongAnimation);
    EXPECT_LT(At(eDefensePosition::ke_Shortstop).FielderReactionDelay(), kLongAnimation);
    for (Fielder* fielder : Model().AllFielders()) {
        EXPECT_TRUE(fielder->ReactionTimeSet());
    }

    Fielder& shortstop = At(eDefensePosition::ke_Shortstop);
    shortstop.SetFielderReactionDelay(kLongAnimation);
    Model().SetReactionTimeDelay(Model().AllFielders());
    EXPECT_FLOAT_EQ(shortstop.FielderReactionDelay(), kLongAnimation);
}

// A home run that would clear the wall even on a lower line is watched from the no-doubter camera: nobody fields it,
// nobody runs and nobody may pause.
TEST_F(BattedBall, ANoDoubterIsWatchedRatherThanPlayed) {
    Hit(125.0f, 30.0f, 45.0f);
    ASSERT_TRUE(Ball().IsHomeRun());

    EXPECT_TRUE(Model().IsNoDoubter());
    EXPECT_FALSE(Model().FieldingMode());
    EXPECT_FALSE(Model().IsPauseButtonPressAllowed());
    EXPECT_EQ(Model().CurrentAtBat()->Result(), AtBat::AtBatResult::BallInPlay);
}

// However clear of the stands, a ball at the foul pole is played out, in case it is not what it seems.
TEST_F(BattedBall, AHomeRunAtTheFoulPoleIsNeverANoDoubter) {
    AwaitThePitch();
    // The first drive down the right-field line that passes by the pole and out of the park.
    float bearing = 0.0f;
    for (; bearing < 5.0f; bearing += 0.1f) {
        const VozazeziTrajectory path({.position = Ball().GetPosition(),
                                       .velocity = Launch(125.0f, 30.0f, bearing),
                                       .useSlowdownFactor = true,
                                       .wasHit = true},
                                      *Ball().Constants(), Model().fenceCollisionSystem.Get());
        if (path.TerminateOutside() && path.FoulPoleCollisionState() != eFoulPoleCollisionState::None) {
            break;
        }
    }
    Hit(125.0f, 30.0f, bearing);
    ASSERT_TRUE(Ball().IsHomeRun());
    ASSERT_TRUE(Ball().IsCloseToFoulPole());

    EXPECT_FALSE(Model().IsNoDoubter());
    EXPECT_TRUE(Model().FieldingMode());
}

// A home run that would not clear the wall on the lower line is played out like any other ball.
TEST_F(BattedBall, AHomeRunThatOnlyJustClearsTheWallIsFielded) {
    AwaitThePitch();
    const VozazeziTrajectory path({.position = Ball().GetPosition(),
                                   .velocity = Launch(125.0f, 30.0f, 45.0f),
                                   .useSlowdownFactor = true,
                                   .wasHit = true},
                                  *Ball().Constants(), Model().fenceCollisionSystem.Get());
    SharedNoDoubterCameraConstants& constants = *Model().NoDoubterCameraConstants();
    const float threshold = constants.NoDoubterThreshold();
    // The lower line meets the wall a metre above the ground.
    constants.SetNoDoubterThreshold(path.GetPosition(path.FirstFenceTime()).y - 1.0f);
    Hit(125.0f, 30.0f, 45.0f);
    constants.SetNoDoubterThreshold(threshold);
    ASSERT_TRUE(Ball().IsHomeRun());

    EXPECT_FALSE(Model().IsNoDoubter());
    EXPECT_TRUE(Model().FieldingMode());
    EXPECT_TRUE(Model().IsPauseButtonPressAllowed());
}

// A ball far into the seats is left to the clock: it is never in play and nobody goes for it.
TEST_F(BattedBall, AnExtremeFoulIsNeitherInPlayNorFielded) {
    Hit(112.0f, 28.0f, 97.0f);
    ASSERT_TRUE(Model().IsExtremeFoul());

    EXPECT_FALSE(Model().FieldingMode());
    EXPECT_NE(Model().CurrentAtBat()->Result(), AtBat::AtBatResult::BallInPlay);
}

// The foul into the seats is counted against the batter first and only then is the ball dead.
TEST_F(BattedBall, AnExtremeFoulIsCountedBeforeTheBallIsDead) {
    Hit(112.0f, 28.0f, 97.0f);
    ASSERT_TRUE(Model().IsExtremeFoul());
    ASSERT_EQ(Model().CurrentAtBat()->Strikes(), 0);

    std::optional<int> strikesWhenDead;
    eDeadBallType deadBall = eDeadBallType::None;
    Model().OnBallDead.Add(this, [&](eDeadBallType type) {
        strikesWhenDead = Model().CurrentAtBat()->Strikes();
        deadBall = type;
    });
    RunUntil([&] { return strikesWhenDead.has_value(); }, "the dead ball", 60 * 20);
    Model().OnBallDead.RemoveAll(this);

    EXPECT_EQ(deadBall, eDeadBallType::Foul);
    EXPECT_EQ(*strikesWhenDead, 1);
}

// Left field is the left side as the batter looks out, third base on it.
TEST_F(BattedBall, ABallComesDownOnTheSideOfTheFieldThatItIsHitTo) {
    struct Case {
        float bearing;
        FieldSide side;
    };
    const Case cases[] = {{75.0f, FieldSide::Left}, {15.0f, FieldSide::Right}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bearing);
        Hit(60.0f, -5.0f, c.bearing);
        EXPECT_EQ(Ball().LandingSide(), c.side);
        RunToTheNextPitch();
    }
}

}  // namespace
}  // namespace game
