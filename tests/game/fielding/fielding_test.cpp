#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/behaviour/shared_variable.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/ball/ball_constants.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/catching/pitcher_comebacker_anim_action.h"
#include "game/fielding/catching/wedge_editor_context.h"
#include "game/fielding/dispatch/cutoff_data.h"
#include "game/fielding/dispatch/playbook.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_utils.h"
#include "game/fielding/outs/tag_data.h"
#include "game/fielding/outs/tag_tasks.h"
#include "game/fielding/trees/idle_tasks.h"
#include "game/fielding/trees/shared_variables.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/fielder_constants.h"
#include "support/engine_test.h"
#include "utils/containers/time_range.h"

namespace game {

namespace {

using FieldingTest = EngineTest;

TEST_F(FieldingTest, AComebackersRollIsReadAgainstTheChancesAsTheyStand) {
    using enum PitcherComebackerAnimAction::eComebackerOutcome;
    const ComebackerOutcomeChances shipped;
    // Chances that fall short of one are not stretched to fill the roll: past them the last outcome stays.
    ComebackerOutcomeChances short_;
    short_.MissChance = 0.3f;
    short_.DeflectionChance = 0.1f;
    short_.CatchChance = 0.1f;
    struct Case {
        const ComebackerOutcomeChances& chances;
        float roll;
        PitcherComebackerAnimAction::eComebackerOutcome outcome;
    };
    for (const Case& roll : {
             Case{shipped, 0.0f, Miss},
             Case{shipped, 0.8f, Miss},
             Case{shipped, 0.81f, Deflection},
             Case{shipped, 0.96f, Catch},
             Case{shipped, 1.0f, Catch},
             Case{short_, 0.3f, Miss},
             Case{short_, 0.35f, Deflection},
             Case{short_, 0.45f, Catch},
             Case{short_, 0.9f, Deflection},
         }) {
        EXPECT_EQ(PitcherComebackerAnimAction::OutcomeOfRoll(roll.chances, roll.roll, Deflection), roll.outcome)
            << roll.roll;
    }
}

TEST_F(FieldingTest, ACutOffManStandsAsFarAlongTheLineWhetherThePlaybookWritesAShareOrAPercentage) {
    // Above 1 the playbook means per cent; 1 itself is the whole line, not one per cent.
    const struct {
        float written;
        float share;
    } cases[] = {{0.0f, 0.0f}, {0.5f, 0.5f}, {50.0f, 0.5f}, {1.0f, 1.0f}, {100.0f, 1.0f}, {1.5f, 0.015f}};
    for (const auto& each : cases) {
        const CutoffData cutoff{eBaseType::ke_SecondBase, each.written, eDefensePosition::ke_CenterField};
        EXPECT_FLOAT_EQ(cutoff.ShareFromBase(), each.share) << each.written;
    }
}

TEST_F(FieldingTest, RunningTimeAndDistanceAgree) {
    float running = 0.0f;
    float standing = 0.0f;
    MovementUtils::TimeToCoverDistance(4.0f, 8.0f, 0.0f, 8.0f, 20.0f, running, standing);
    EXPECT_NEAR(running, 3.5f, 1e-4f);
    EXPECT_NEAR(standing, 4.0f, 1e-4f);
    EXPECT_NEAR(MovementUtils::DistanceCoveredInTime(4.0f, 8.0f, running, 0.0f), 20.0f, 1e-3f);

    // At 20 m/s/s, towards a new top speed from the speed he has.
    struct Stretch {
        float topSpeed;
        float seconds;
        float fromSpeed;
        float metres;
    };
    for (const Stretch& stretch : {
             Stretch{8.0f, 1.0f / 60.0f, 0.0f, 10.0f / 3600.0f},  // a single frame ends long before top speed
             Stretch{8.0f, 0.5f, 8.0f, 4.0f},                     // already at it
             Stretch{4.0f, 0.1f, 8.0f, 0.7f},                     // slowing, and still above the new speed
             Stretch{4.0f, 0.5f, 8.0f, 2.4f},                     // slowed to it in 0.2 s, then on at it
         }) {
        EXPECT_NEAR(MovementUtils::DistanceCoveredInTime(20.0f, stretch.topSpeed, stretch.seconds, stretch.fromSpeed),
                    stretch.metres, 1e-5f)
            << stretch.topSpeed << ' ' << stretch.seconds << ' ' << stretch.fromSpeed;
    }
}

// The farthest a fielder gets in a time, run flat out and run so that he stands still at its end. To stand still he
// speeds up and then brakes, and the brake starts from the speed that he has reached.
TEST_F(FieldingTest, TheDistanceRunToAStopIsThatOfSpeedingUpAndThenBrakingFromTheSpeedReached) {
    struct Run {
        float acceleration;
        float deceleration;
        float seconds;
        float flatOut;
        float toAStop;
    };
    // From a standstill, towards 8 m/s.
    for (const Run& run : {
             Run{4.0f, 8.0f, 4.0f, 24.0f, 20.0f},          // at top speed long enough to brake at the end
             Run{4.0f, 8.0f, 2.5f, 12.0f, 25.0f / 3.0f},   // brakes before he reaches top speed
             Run{4.0f, 4.0f, 3.0f, 16.0f, 9.0f},           // the same at equal rates: half the time each
             Run{4.0f, 8.0f, 1.0f, 2.0f, 4.0f / 3.0f},     // the time ends before top speed
             Run{4.0f, 4.0f, 1.0f, 2.0f, 1.0f},            // and at equal rates
             Run{4.0f, -8.0f, 2.5f, 12.0f, 25.0f / 3.0f},  // a braking rate given as negative
         }) {
        float flatOut = 0.0f;
        float toAStop = 0.0f;
        MovementUtils::DistanceCoveredInTime(run.acceleration, run.deceleration, 0.0f, 8.0f, run.seconds, flatOut,
                                             toAStop);
        EXPECT_NEAR(flatOut, run.flatOut, 1e-4f) << run.acceleration << ' ' << run.deceleration << ' ' << run.seconds;
        EXPECT_NEAR(toAStop, run.toAStop, 1e-4f) << run.acceleration << ' ' << run.deceleration << ' ' << run.seconds;
    }
    // Already running, he brakes at once when there is no time to speed up: 6 m/s braked at 8 m/s/s stops in 0.75 s.
    EXPECT_NEAR(MovementUtils::GetAccelerationTimeForFullDeceleration(4.0f, -8.0f, 0.75f, 6.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(MovementUtils::GetAccelerationTimeForFullDeceleration(4.0f, -8.0f, 3.0f, 0.0f), 2.0f, 1e-5f);
}

TEST_F(FieldingTest, TheTimeToRunAloneIsTheTimeToRunOfTheWholeCover) {
    // At 20 m/s/s speeding up and 25 m/s/s slowing down.
    const FielderConstants tuning;
    struct Run {
        float fromSpeed;
        float topSpeed;
        float metres;
        float seconds;
    };
    for (const Run& run : {
             Run{0.0f, 8.0f, 20.0f, 2.7f},              // on at top speed after 1.6 m
             Run{0.0f, 8.0f, 0.9f, 0.3f},               // done before top speed
             Run{8.0f, 4.0f, 6.0f, 1.4f},               // slowing to a new top speed on the way
             Run{3.0f, 8.0f, 0.0005f, 0.0f},            // already there
             Run{0.0f, 0.0f, 5.0f, engine::kInfinity},  // cannot move at all
         }) {
        float running = 0.0f;
        float standing = 0.0f;
        MovementUtils::TimeToCoverDistance(tuning, run.fromSpeed, run.topSpeed, run.metres, running, standing);
        const float alone = MovementUtils::RunningTime(tuning, run.fromSpeed, run.topSpeed, run.metres);
        EXPECT_EQ(alone, running) << run.fromSpeed << ' ' << run.topSpeed << ' ' << run.metres;
        if (std::isinf(run.seconds)) {
            EXPECT_TRUE(std::isinf(alone));
        } else {
            EXPECT_NEAR(alone, run.seconds, 1e-4f) << run.fromSpeed << ' ' << run.topSpeed << ' ' << run.metres;
        }
    }
}

// The run to a catch ends as soon as the glove reaches the nearest point of the ball's line, and a man within a hand's
// breadth of reaching it is there already.
TEST_F(FieldingTest, TheRunToACatchIsToTheReachOfTheNearestPointOfTheBallsLine) {
    // At 20 m/s/s from a standstill to 8 m/s, top speed after 0.4 s and 1.6 m.
    const FielderConstants tuning;
    struct Reach {
        engine::Vec2 from;
        engine::Vec2 to;
        float range;
        engine::Vec2 nearest;
        float seconds;
    };
    for (const Reach& reach : {
             Reach{{5.0f, -5.0f}, {5.0f, 5.0f}, 4.95f, {5.0f, 0.0f}, 0.0f},  // 0.05 m short
             Reach{{5.0f, -5.0f}, {5.0f, 5.0f}, 0.0f, {5.0f, 0.0f}, 0.825f},
             Reach{{5.0f, -5.0f}, {5.0f, 5.0f}, 3.4f, {5.0f, 0.0f}, 0.4f},  // at top speed as he gets there
             Reach{{3.0f, 4.0f}, {3.0f, 10.0f}, 1.0f, {3.0f, 4.0f}, 0.7f},  // the line's near end
         }) {
        engine::Vec2 nearest{-1.0f};
        const float seconds = MovementUtils::GetMinimumCatchRangeMovementTime(
            tuning, {0.0f, 0.0f}, 0.0f, 8.0f, reach.from, reach.to, reach.range, nearest);
        EXPECT_NEAR(seconds, reach.seconds, 1e-4f) << reach.range;
        EXPECT_NEAR(engine::Distance(nearest, reach.nearest), 0.0f, 1e-5f) << reach.range;
    }
    // Without an acceleration no time is given to reach a speed.
    EXPECT_EQ(MovementUtils::GetTimeUntilSpeed(0.0f, 8.0f, 0.0f), 0.0f);
}

TEST_F(FieldingTest, AWallCatchIsTimedOnThePathsOwnClock) {
    // A path solved again in flight: it begins two and a half seconds into the play.
    const auto ball = engine::LoadAsset<BallConstants>("ball/tuning/ball.json");
    const auto batted = engine::LoadAsset<BallPhysicsContext>("ball/tuning/batted_ball.json");
    const auto thrown = engine::LoadAsset<BallPhysicsContext>("ball/tuning/thrown_ball.json");
    TrajectoryLaunch launch;
    launch.position = {0.0f, 4.0f, 60.0f};
    launch.velocity = {0.0f, 9.0f, 20.0f};
    launch.startTime = 2.5f;
    launch.wasHit = true;
    const VozazeziTrajectory path(launch, TrajectoryTuning{*ball, *batted, *thrown, 3.0f, 2.0f, 1}, nullptr);

    ThrowCatchTagData clip;
    clip.JointHeight = 2.2f;
    clip.EventTime = 0.4f;
    clip.AllowedTransitionTime = 0.1f;
    const CatchDetails details = CatchSolver::CalculateNewCatchDetails(clip, path);
    EXPECT_GT(details.Time, launch.startTime);
    EXPECT_LT(details.Time, path.FirstBounceTime());
    // The ball is at the glove's height, and falling.
    EXPECT_NEAR(details.BallPosition.y, clip.JointHeight, 0.01f);
    EXPECT_LT(path.GetVelocityAtTime(details.Time).y, 0.0f);
    EXPECT_NEAR(details.AnimTriggerTime, details.Time - clip.EventTime, 1e-5f);
    EXPECT_NEAR(details.SwitchHandTime, details.AnimTriggerTime + clip.AllowedTransitionTime, 1e-5f);
    EXPECT_EQ(details.FielderPosition, engine::Vec2(details.BallPosition.x, details.BallPosition.z));
}

// A catch's details may take the clip's spot from those worked out while the clip was tried, but only for the very
// same place of the ball: a spot for any other place, however near, is worked out anew.
TEST_F(FieldingTest, ACatchTakesAKnownSpotOnlyForTheVerySamePlaceOfTheBall) {
    const auto ball = engine::LoadAsset<BallConstants>("ball/tuning/ball.json");
    const auto batted = engine::LoadAsset<BallPhysicsContext>("ball/tuning/batted_ball.json");
    const auto thrown = engine::LoadAsset<BallPhysicsContext>("ball/tuning/thrown_ball.json");
    TrajectoryLaunch launch;
    launch.position = {0.0f, 1.0f, 0.0f};
    launch.velocity = {8.0f, 10.0f, 25.0f};
    launch.wasHit = true;
    const VozazeziTrajectory path(launch, TrajectoryTuning{*ball, *batted, *thrown, 3.0f, 2.0f, 1}, nullptr);

    ThrowCatchTagData clip;
    clip.EventTime = 0.3f;
    clip.FielderToBallDirection = {0.6f, 0.0f, 0.8f};
    clip.FielderToJointTranslationAfterAnimation = {0.9f, 1.2f, 1.1f};
    const engine::Vec2 fielder(20.0f, 40.0f);
    const float time = 1.5f;
    const engine::Vec3 place = path.GetPosition(time);
    const engine::Vec2 spot = CatchSolver::GetFielderCatchPositionFromJoint(clip, place, fielder, false);
    const engine::Vec2 marked(-1.0f, -2.0f);
    const engine::Vec3 near = place + engine::Vec3(0.0f, 1e-5f, 0.0f);

    struct Case {
        std::vector<CatchSolver::KnownSpot> known;
        bool stationary;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {{}, false, spot},
        {{{place, marked}}, false, marked},
        {{{near, marked}}, false, spot},
        {{{near, engine::Vec2(5.0f)}, {place, marked}}, false, marked},
        {{{place, marked}}, true, fielder},
    };
    for (const Case& test : cases) {
        const CatchDetails details =
            CatchSolver::GetCatchDetail(path, fielder, false, eCatchType::General, true, eCatchSide::Middle, clip, time,
                                        false, test.stationary, test.known);
        EXPECT_EQ(details.FielderPosition, test.expected) << test.known.size() << " known, " << test.stationary;
        EXPECT_EQ(details.BallPosition, place);
        EXPECT_NEAR(details.AnimTriggerTime, time - clip.EventTime, 1e-6f);
    }
}

TEST_F(FieldingTest, EveryDirectionLiesInOneWedge) {
    const auto context = engine::LoadAsset<WedgeEditorContext>("fielding/tuning/wedges.json");
    for (int degrees = 0; degrees < 360; ++degrees) {
        const float angle = (static_cast<float>(degrees) + 0.5f) * engine::kDegToRad;
        const engine::Vec2 point = 50.0f * engine::Vec2(std::cos(angle), std::sin(angle));
        const auto holds = [&](const Wedge& wedge) { return wedge.InBetween(point); };
        ASSERT_EQ(std::ranges::count_if(context->Wedges(), holds), 1) << degrees;
        if (degrees < 15) {
            const auto& positions = std::ranges::find_if(context->Wedges(), holds)->Positions();
            EXPECT_EQ(std::ranges::count(positions, eDefensePosition::ke_RightField), 1);
        }
    }
}

TEST_F(FieldingTest, ABallThatRollsOutOfTheBounceCircleIsPlacedWhereItCrossesIt) {
    const auto context = engine::LoadAsset<WedgeEditorContext>("fielding/tuning/wedges.json");
    const float radius = context->FirstBounceDistance();
    ASSERT_GT(radius, 0.0f);
    // Of the two crossings of its line, the one nearer where it stops.
    const engine::Vec2 out = context->GetTrajBounceDistanceIntersection({0.5f * radius, 0.0f}, {2.0f * radius, 0.0f});
    EXPECT_NEAR(out.x, radius, 1e-3f);
    EXPECT_NEAR(out.y, 0.0f, 1e-3f);
    const engine::Vec2 back = context->GetTrajBounceDistanceIntersection({0.0f, 0.5f * radius}, {0.0f, -2.0f * radius});
    EXPECT_NEAR(back.y, -radius, 1e-3f);
    // A line that never reaches the circle has no crossing.
    EXPECT_EQ(
        context->GetTrajBounceDistanceIntersection({2.0f * radius, 2.0f * radius}, {3.0f * radius, 2.0f * radius}),
        engine::Vec2(0.0f));
}

TEST_F(FieldingTest, EveryPlaySendsOneFielderToEachBase) {
    const auto context = engine::LoadAsset<DefensivePlaybookContext>("fielding/playbook.json");
    ASSERT_EQ(context->PlaybookCollection().Plays.size(), 9U * 8U * 2U);
    for (const PlaybookPlay& play : context->PlaybookCollection().Plays) {
        std::multiset<eThrowLocation> manned;
        for (const PlayBookFielder& fielder : play.Fielders) {
            for (const PlaybookAction& action : fielder.FielderActions.Actions) {
                if (action.ActionType == ActionTypes::MoveTo && action.IsUsingBaseToMove) {
                    manned.insert(action.BaseToMove);
                }
            }
        }
        using enum eThrowLocation;
        EXPECT_EQ(manned, std::multiset({ke_FirstBase, ke_SecondBase, ke_ThirdBase, ke_HomePlate}))
            << engine::EnumName(play.PlayLocation) << ' ' << engine::EnumName(play.FieldSide);
    }
}

TEST_F(FieldingTest, EveryPlayGivesEachFielderAnEntry) {
    const auto context = engine::LoadAsset<DefensivePlaybookContext>("fielding/playbook.json");
    for (const PlaybookPlay& play : context->PlaybookCollection().Plays) {
        for (const PlayLocation fielder : engine::EnumValues<PlayLocation>()) {
            EXPECT_NE(play.GetFielder(fielder), nullptr)
                << engine::EnumName(play.PlayLocation) << ' ' << engine::EnumName(fielder);
        }
    }
}

TEST_F(FieldingTest, AHeightWithoutItsOwnComebackerOddsTakesTheUsualOnes) {
    const auto tuning = engine::LoadAsset<FielderConstants>("fielding/tuning/fielder_constants.json");
    const ComebackerOutcomeChances usual;
    for (const eCatchHeight height : {eCatchHeight::Low, eCatchHeight::None}) {
        const ComebackerOutcomeChances chances = tuning->GetComebackerOutcomeChances(height);
        EXPECT_FLOAT_EQ(chances.MissChance, usual.MissChance);
        EXPECT_FLOAT_EQ(chances.ChangeTotal(), 1.0f);
    }
    EXPECT_FLOAT_EQ(tuning->GetComebackerOutcomeChances(eCatchHeight::Jump).MissChance, 1.0f);
}

// The tuning file keeps its whole shape, the values that no rule of the match reads yet among them, and a file that
// leaves them out gets their defaults.
TEST_F(FieldingTest, TheTuningReadsBackEveryValueItStoresAndDefaultsThoseItLeavesOut) {
    FielderConstants defaults;
    EXPECT_EQ(defaults.DiveCatchMaxTrajectoryCheck(), 3);
    EXPECT_FLOAT_EQ(defaults.HorizontalPitcherMoveThreshold(), 0.8f);
    EXPECT_FLOAT_EQ(defaults.UpdateBestCatcherBallSpeedMin, 15.0f);
    EXPECT_EQ(defaults.HaloColorAiControlled(), (engine::Color{1.0f, 0.922f, 0.016f, 1.0f}));
    EXPECT_EQ(defaults.HaloColorUserControlled(), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));

    FielderConstants tuning;
    engine::ReadContext context("test");
    tuning.Read(engine::Json::Parse(R"({"_diveCatchMaxTrajectoryCheck": 5, "_divingCatchRangeProbabilities": [0.5, 0.5],
        "_movingCatchMaxAngle": 30, "_rundownMaxRunnerLeadAllowed": 4, "_underhandThrowSpeedMax": 9,
        "_infieldMissedCatchDistanceThreshold": 2, "_infieldMissedCatchBallSpeedThreshold": 12,
        "_horizontalPitcherMoveThreshold": 0.5, "UpdateBestCatcherBallSpeedMin": 18, "_maxThrowingAngle": 20})"),
                context);
    EXPECT_EQ(tuning.DiveCatchMaxTrajectoryCheck(), 5);
    EXPECT_FLOAT_EQ(tuning.MovingCatchMaxAngle(), 30.0f);
    EXPECT_FLOAT_EQ(tuning.RundownMaxRunnerLeadAllowed(), 4.0f);
    EXPECT_FLOAT_EQ(tuning.InfieldMissedCatchDistanceThreshold(), 2.0f);
    EXPECT_FLOAT_EQ(tuning.InfieldMissedCatchBallSpeedThreshold(), 12.0f);
    EXPECT_FLOAT_EQ(tuning.HorizontalPitcherMoveThreshold(), 0.5f);
    EXPECT_FLOAT_EQ(tuning.UpdateBestCatcherBallSpeedMin, 18.0f);
    EXPECT_FLOAT_EQ(tuning.MaxThrowingAngle(), 20.0f);
    // Underhand throws stay capped by the short throws' top speed, whatever the file gives them.
    EXPECT_FLOAT_EQ(tuning.GetThrowDistanceMaxSpeed(eThrowDistance::Underhand),
                    tuning.GetThrowDistanceMaxSpeed(eThrowDistance::Short));
}

// Each kind of catch reaches as far as its own radius, a catch that is to miss as far as the miss radius of an
// infielder or an outfielder, and a feint nowhere; a diving catch's bands are shares of the jumping reach.
TEST_F(FieldingTest, EachKindOfCatchReachesItsOwnRadiusAndAFeintNone) {
    FielderConstants tuning;
    engine::ReadContext context("test");
    tuning.Read(engine::Json::Parse(R"({"_standingCatchRadius": 1, "_reachingCatchRadius": 2, "_divingCatchRadius": 3,
        "_jumpingCatchRadius": 4, "_flyballGlideCatchRadius": 5, "_missInfieldReachingCatchRadius": 6,
        "_missOutfieldReachingCatchRadius": 7, "_missInfieldDivingCatchRadius": 8, "_missOutfieldDivingCatchRadius": 9,
        "_divingCatchRangeSizes": [0.5, 0.25, 0.25]})"),
                context);
    struct Reach {
        eCatchType type;
        bool missCatch;
        bool outfielder;
        float radius;
    };
    using enum eCatchType;
    for (const Reach& reach : {
             Reach{General, false, false, 1.0f},
             Reach{Chasing, true, true, 1.0f},
             Reach{Comebacker, false, false, 1.0f},
             Reach{ForceOut, true, false, 1.0f},
             Reach{Reaching, false, true, 2.0f},
             Reach{Reaching, true, false, 6.0f},
             Reach{Reaching, true, true, 7.0f},
             Reach{Diving, false, false, 3.0f},
             Reach{Diving, true, false, 8.0f},
             Reach{Diving, true, true, 9.0f},
             Reach{Jumping, true, true, 4.0f},
             Reach{FlyballGlide, false, false, 5.0f},
             Reach{Fake, false, false, 0.0f},
             Reach{None, false, false, 0.0f},
             Reach{All, false, false, 0.0f},
         }) {
        EXPECT_FLOAT_EQ(tuning.GetCatchRadius(reach.type, reach.missCatch, reach.outfielder), reach.radius)
            << engine::EnumName(reach.type) << ' ' << reach.missCatch << ' ' << reach.outfielder;
    }
    EXPECT_EQ(tuning.GetDivingCatchSubdivisionCount(), 3);
    EXPECT_FLOAT_EQ(tuning.GetDivingCatchSubdivisionMaxDistance(-1), 0.0f);
    EXPECT_FLOAT_EQ(tuning.GetDivingCatchSubdivisionMaxDistance(0), 2.0f);
    EXPECT_FLOAT_EQ(tuning.GetDivingCatchSubdivisionMaxDistance(1), 3.0f);
    EXPECT_FLOAT_EQ(tuning.GetDivingCatchSubdivisionMaxDistance(2), 4.0f);
    // Past the last band the reach goes no farther.
    EXPECT_FLOAT_EQ(tuning.GetDivingCatchSubdivisionMaxDistance(5), 4.0f);
}

// A height class's middle lies halfway between its top and the top of the class below; the ground's band starts at
// the ground. A long throw is capped only by the uncapped speed, an underhand one by the short throws' top.
TEST_F(FieldingTest, AHeightsMiddleIsHalfwayUpItsBandAndOnlyShortAndMediumThrowsAreCapped) {
    FielderConstants tuning;
    engine::ReadContext context("test");
    tuning.Read(engine::Json::Parse(R"({"_maxGroundCatchHeight": 0.2, "_maxLowCatchHeight": 0.6,
        "_maxMediumCatchHeight": 1.2, "_maxHighCatchHeight": 1.8, "_maxReachingCatchHeight": 2.2,
        "_maxJumpingCatchHeight": 3.0, "_shortThrowSpeedMax": 20, "_mediumThrowSpeedMax": 30,
        "_underhandThrowSpeedMax": 10})"),
                context);
    using enum eCatchHeight;
    for (const auto& [height, middle] :
         {std::pair{None, 0.0f}, std::pair{Ground, 0.1f}, std::pair{Low, 0.4f}, std::pair{Medium, 0.9f},
          std::pair{High, 1.5f}, std::pair{Reaching, 2.0f}, std::pair{Jump, 2.6f}, std::pair{Count, 0.0f}}) {
        EXPECT_FLOAT_EQ(tuning.GetAverageCatchHeight(height), middle) << engine::EnumName(height);
    }
    for (const auto& [distance, speed] :
         {std::pair{eThrowDistance::Underhand, 20.0f}, std::pair{eThrowDistance::Short, 20.0f},
          std::pair{eThrowDistance::Medium, 30.0f}, std::pair{eThrowDistance::Long, 99.0f}}) {
        EXPECT_FLOAT_EQ(tuning.GetThrowDistanceMaxSpeed(distance), speed) << engine::EnumName(distance);
    }
}

// Tried in vain, a stretch and a jump reach higher; every other kind of catch keeps the heights that it has when it is
// made.
TEST_F(FieldingTest, OnlyAStretchAndAJumpReachHigherForAMiss) {
    const auto tuning = engine::LoadAsset<FielderConstants>("fielding/tuning/fielder_constants.json");
    const auto top = [&](eCatchHeight height, bool missCatch) {
        return tuning->GetMaxCatchHeight(height, missCatch, true);
    };
    const float gap = 0.00001f;
    struct Band {
        eCatchType type;
        bool missCatch;
        float min;
        float max;
    };
    for (const Band& band : {
             Band{eCatchType::General, true, 0.0f, top(eCatchHeight::High, false)},
             Band{eCatchType::Diving, true, 0.0f, top(eCatchHeight::Low, false)},
             Band{eCatchType::ForceOut, false, 0.0f, top(eCatchHeight::Reaching, false)},
             Band{eCatchType::ForceOut, true, 0.0f, top(eCatchHeight::Reaching, false)},
             Band{eCatchType::FlyballGlide, false, top(eCatchHeight::High, false) + gap,
                  top(eCatchHeight::Reaching, false)},
             Band{eCatchType::FlyballGlide, true, top(eCatchHeight::High, false) + gap,
                  top(eCatchHeight::Reaching, false)},
             Band{eCatchType::Reaching, false, 0.0f, top(eCatchHeight::Reaching, false)},
             Band{eCatchType::Reaching, true, top(eCatchHeight::Low, false) + gap, top(eCatchHeight::Jump, false)},
             Band{eCatchType::Jumping, false, top(eCatchHeight::Reaching, false) + gap, top(eCatchHeight::Jump, false)},
             Band{eCatchType::Jumping, true, top(eCatchHeight::Jump, false) + gap, top(eCatchHeight::Jump, true)},
         }) {
        const auto heights = CatchSolver::GetCatchHeightRange(*tuning, band.type, band.missCatch, true);
        EXPECT_FLOAT_EQ(heights.min, band.min) << engine::EnumName(band.type) << ' ' << band.missCatch;
        EXPECT_FLOAT_EQ(heights.max, band.max) << engine::EnumName(band.type) << ' ' << band.missCatch;
    }
    // The bands must differ for the table above to mean anything.
    ASSERT_LT(top(eCatchHeight::Reaching, false), top(eCatchHeight::Reaching, true));
}

/// Tuning whose height classes top out at 0.3, 0.8, 1.5, 2.0, 2.5 and 3 metres and whose reaches all differ.
FielderConstants PlainTuning() {
    FielderConstants tuning;
    engine::ReadContext context("test");
    tuning.Read(engine::Json::Parse(R"({"_maxGroundCatchHeight": 0.3, "_maxLowCatchHeight": 0.8,
        "_maxMediumCatchHeight": 1.5, "_maxHighCatchHeight": 2.0, "_maxReachingCatchHeight": 2.5,
        "_maxJumpingCatchHeight": 3.0, "_maxInfieldMissJumpingCatchHeight": 3.4,
        "_maxOutfieldMissJumpingCatchHeight": 3.6, "_standingCatchRadius": 1, "_reachingCatchRadius": 2,
        "_divingCatchRadius": 3, "_jumpingCatchRadius": 4, "_flyballGlideCatchRadius": 5,
        "_missInfieldReachingCatchRadius": 6, "_missInfieldDivingCatchRadius": 7,
        "_missOutfieldReachingCatchRadius": 8, "_missOutfieldDivingCatchRadius": 9})"),
                context);
    return tuning;
}

// Each height belongs to the class whose top it is nearest, a midpoint to the higher one; one above every class is
// taken for a reach. For a kind of catch, a height beyond what it can reach is its nearest own class.
TEST_F(FieldingTest, AHeightBelongsToTheClassWhoseTopIsNearest) {
    const FielderConstants tuning = PlainTuning();
    using enum eCatchHeight;
    struct Case {
        float height;
        eCatchHeight closest;
    };
    for (const Case& check : {Case{0.0f, Ground}, Case{0.1f, Ground}, Case{0.3f, Ground}, Case{0.5f, Ground},
                              Case{0.55f, Low}, Case{0.8f, Low}, Case{1.2f, Medium}, Case{1.8f, High},
                              Case{2.3f, Reaching}, Case{2.9f, Jump}, Case{3.0f, Jump}, Case{3.2f, Reaching},
                              // A ball a hair under the grass is still on it.
                              Case{-0.05f, Ground}}) {
        EXPECT_EQ(CatchSolver::GetClosestCatchHeight(tuning, check.height), check.closest) << check.height;
    }

    struct KindCase {
        eCatchType type;
        float height;
        eCatchHeight closest;
    };
    for (const KindCase& check : {KindCase{eCatchType::Diving, 2.0f, Low}, KindCase{eCatchType::Jumping, 1.0f, Jump},
                                  KindCase{eCatchType::General, 1.8f, High}, KindCase{eCatchType::General, 2.9f, High},
                                  KindCase{eCatchType::Reaching, 0.1f, Ground}}) {
        EXPECT_EQ(CatchSolver::GetClosestCatchHeight(tuning, check.height, check.type, false), check.closest)
            << engine::EnumName(check.type) << ' ' << check.height;
    }

    // A ball that passes from knee to head height meets every class in between that the kind can take.
    EXPECT_EQ(CatchSolver::GetHeightList(tuning, eCatchType::Reaching, {0.0f, 0.1f, 0.0f}, {0.0f, 2.9f, 0.0f}, false),
              (std::vector{Ground, Low, Medium, High, Reaching}));
    EXPECT_EQ(CatchSolver::GetHeightList(tuning, eCatchType::Diving, {0.0f, 1.6f, 0.0f}, {0.0f, 0.7f, 0.0f}, false),
              (std::vector{Low}));
    EXPECT_EQ(CatchSolver::GetHeightList(tuning, eCatchType::Jumping, {0.0f, 0.1f, 0.0f}, {0.0f, 0.2f, 0.0f}, true),
              (std::vector{Jump}));
}

// The surer the kind of catch, the safer; the middle is safer than a side, and an attempt in vain counts a tenth.
TEST_F(FieldingTest, ACatchIsSaferTheSurerItsKindAndSideAndAMissCountsATenth) {
    using enum eCatchType;
    constexpr eCatchSide Left = eCatchSide::Left;
    constexpr eCatchSide Middle = eCatchSide::Middle;
    constexpr eCatchSide Right = eCatchSide::Right;
    struct Case {
        eCatchType type;
        eCatchSide side;
        int segment;
        bool missCatch;
        bool running;
        int risk;
    };
    for (const Case& check : {
             Case{General, Middle, 0, false, false, 4210},
             Case{General, Middle, 0, false, true, 4200},
             Case{General, Left, 1, false, false, 4000},
             Case{Reaching, Middle, 0, false, true, 3200},
             Case{Diving, Right, 0, false, false, 2000},
             Case{Jumping, Middle, 0, false, false, 1200},
             Case{Comebacker, Left, 0, false, false, 5000},
             Case{FlyballGlide, Middle, 0, false, false, 5200},
             Case{Chasing, Middle, 1, false, true, 200},
             Case{Fake, Left, 0, false, true, 0},
             Case{Reaching, Middle, 0, true, true, 320},
         }) {
        EXPECT_EQ(CatchSolver::GetCatchRiskValue(check.type, check.side, check.segment, check.missCatch, check.running),
                  check.risk)
            << engine::EnumName(check.type) << ' ' << engine::EnumName(check.side);
    }
}

// Each kind reaches from where the kind below it stops; only a stretch and a dive in vain reach farther, and farther
// for an outfielder.
TEST_F(FieldingTest, EachKindOfCatchReachesFromWhereTheKindBelowItStops) {
    const FielderConstants tuning = PlainTuning();
    using enum eCatchType;
    struct Case {
        eCatchType type;
        bool missCatch;
        bool isOutfielder;
        float min;
        float max;
    };
    for (const Case& check : {
             Case{General, false, false, 0.0f, 1.0f},
             Case{Chasing, false, true, 0.0f, 1.0f},
             Case{Comebacker, false, false, 0.0f, 1.0f},
             Case{ForceOut, false, false, 0.0f, 1.0f},
             Case{Reaching, false, true, 1.0f, 2.0f},
             Case{Reaching, true, false, 1.0f, 6.0f},
             Case{Reaching, true, true, 1.0f, 8.0f},
             Case{Diving, false, false, 2.0f, 3.0f},
             Case{Diving, true, false, 2.0f, 7.0f},
             Case{Diving, true, true, 2.0f, 9.0f},
             Case{Jumping, true, true, 0.0f, 4.0f},
             Case{Fake, false, false, 0.0f, 3.0f},
             Case{FlyballGlide, false, false, 0.0f, 5.0f},
         }) {
        const auto reach = CatchSolver::GetCatchReachRange(tuning, check.type, check.missCatch, check.isOutfielder);
        EXPECT_FLOAT_EQ(reach.min, check.min) << engine::EnumName(check.type) << ' ' << check.missCatch;
        EXPECT_FLOAT_EQ(reach.max, check.max) << engine::EnumName(check.type) << ' ' << check.missCatch;
    }
    ExpectError("Missing min and max catch reaches for catchType: None");
    const auto none = CatchSolver::GetCatchReachRange(tuning, None, false, false);
    EXPECT_EQ(none.min, -1.0f);
    EXPECT_EQ(none.max, -1.0f);
}

// Each kind takes only the height classes, the heights and the reach that are its own, a hair beyond them too.
TEST_F(FieldingTest, AKindOfCatchTakesOnlyItsOwnHeightsAndReach) {
    const FielderConstants tuning = PlainTuning();
    using enum eCatchHeight;
    struct ClassCase {
        eCatchType type;
        bool missCatch;
        std::vector<eCatchHeight> taken;
    };
    for (const ClassCase& check : {
             ClassCase{eCatchType::General, false, {Ground, Low, Medium, High}},
             ClassCase{eCatchType::Comebacker, true, {Ground, Low, Medium, High}},
             ClassCase{eCatchType::Reaching, false, {Ground, Low, Medium, High, Reaching}},
             ClassCase{eCatchType::Reaching, true, {Low, Medium, High, Reaching, Jump}},
             ClassCase{eCatchType::Diving, false, {Ground, Low}},
             ClassCase{eCatchType::Jumping, false, {Reaching, Jump}},
             ClassCase{eCatchType::Jumping, true, {Ground, Low, Medium, High, Reaching, Jump}},
             ClassCase{eCatchType::ForceOut, false, {}},
             ClassCase{eCatchType::Fake, false, {}},
         }) {
        std::vector<eCatchHeight> taken;
        for (const eCatchHeight height : {None, Ground, Low, Medium, High, Reaching, Jump}) {
            if (CatchSolver::IsCatchHeightWithinRange(check.type, height, check.missCatch)) {
                taken.push_back(height);
            }
        }
        EXPECT_EQ(taken, check.taken) << engine::EnumName(check.type) << ' ' << check.missCatch;
    }

    struct HeightCase {
        eCatchType type;
        bool missCatch;
        bool isOutfielder;
        float height;
        bool within;
    };
    for (const HeightCase& check : {
             HeightCase{eCatchType::General, false, false, 2.0005f, true},
             HeightCase{eCatchType::General, false, false, 2.01f, false},
             HeightCase{eCatchType::Jumping, true, true, 2.9995f, true},
             HeightCase{eCatchType::Jumping, true, true, 2.99f, false},
             HeightCase{eCatchType::Jumping, true, true, 3.6f, true},
             HeightCase{eCatchType::Jumping, true, false, 3.6f, false},
         }) {
        EXPECT_EQ(
            CatchSolver::IsHeightWithinRange(tuning, check.height, check.type, check.missCatch, check.isOutfielder),
            check.within)
            << engine::EnumName(check.type) << ' ' << check.height;
    }

    const engine::Vec2 fielder(0.0f, 0.0f);
    EXPECT_TRUE(
        CatchSolver::IsDistanceWithinCatchRadius(tuning, fielder, {0.6f, 0.8005f}, eCatchType::General, false, false));
    EXPECT_FALSE(
        CatchSolver::IsDistanceWithinCatchRadius(tuning, fielder, {0.6f, 0.81f}, eCatchType::General, false, false));
    EXPECT_TRUE(
        CatchSolver::IsDistanceWithinCatchRadius(tuning, fielder, {0.0f, 7.9f}, eCatchType::Reaching, true, true));
    EXPECT_FALSE(
        CatchSolver::IsDistanceWithinCatchRadius(tuning, fielder, {0.0f, 7.9f}, eCatchType::Reaching, true, false));
}

// A clip's spot puts the fielder where its glove ends at the ball, whichever kind, pace and side of catch asks; a
// left-hander's spot for a ball coming the mirrored way is the mirror image of a right-hander's.
TEST_F(FieldingTest, AClipsSpotPutsTheGloveAtTheBallAndALeftHandersIsTheMirrorImage) {
    ThrowCatchTagData clip;
    clip.FielderToBallDirection = {0.0f, 0.0f, 1.0f};
    clip.FielderToJointTranslationAfterAnimation = {0.6f, 1.2f, 0.9f};
    const engine::Vec2 start(1.0f, 2.0f);
    const engine::Vec3 ball(4.0f, 1.5f, 6.0f);
    const engine::Vec2 spot =
        CatchSolver::GetFielderCatchPosition(clip, eCatchType::Reaching, true, false, start, ball, true);
    EXPECT_EQ(spot, CatchSolver::GetFielderCatchPositionFromJoint(clip, ball, start, true));
    EXPECT_EQ(spot, CatchSolver::GetFielderCatchPosition(clip, eCatchType::General, false, true, start, ball, true));
    // The joint's reach along the ground, turned to face the ball from where he starts, ends on the ball.
    const engine::Vec2 toBall = engine::Normalized(engine::Vec2(ball.x, ball.z) - start);
    const engine::Vec2 side(toBall.y, -toBall.x);
    const engine::Vec2 glove = spot + toBall * 0.9f + side * 0.6f;
    EXPECT_NEAR(glove.x, ball.x, 1e-4f);
    EXPECT_NEAR(glove.y, ball.z, 1e-4f);

    const engine::Vec2 mirrored = CatchSolver::GetFielderCatchPosition(
        clip, eCatchType::Reaching, true, false, {-start.x, start.y}, {-ball.x, ball.y, ball.z}, false);
    EXPECT_NEAR(mirrored.x, -spot.x, 1e-4f);
    EXPECT_NEAR(mirrored.y, spot.y, 1e-4f);
}

// A catch can be made only while the ball is within the kind's heights: a lower limit of nothing takes no time away,
// one above the peak takes it all, and an upper limit takes away just the flight above it.
TEST_F(FieldingTest, ACatchsWindowLosesTheTimesWhenTheBallIsAboveOrBelowTheKindsHeights) {
    const auto ball = engine::LoadAsset<BallConstants>("ball/tuning/ball.json");
    const auto batted = engine::LoadAsset<BallPhysicsContext>("ball/tuning/batted_ball.json");
    const auto thrown = engine::LoadAsset<BallPhysicsContext>("ball/tuning/thrown_ball.json");
    TrajectoryLaunch launch;
    launch.position = {0.0f, 1.0f, 0.0f};
    launch.velocity = {0.0f, 12.0f, 15.0f};
    launch.wasHit = true;
    const VozazeziTrajectory path(launch, TrajectoryTuning{*ball, *batted, *thrown, 3.0f, 2.0f, 1}, nullptr);
    const VozazeziSubTrajectory& flight = path.SubTrajectory().front();
    const float peak = flight.GetMaxHeight();
    ASSERT_GT(peak, 4.0f);
    const std::vector<utils::TimeRange> whole{utils::TimeRange(0.0f, flight.Duration())};
    const auto within = [&](float min, float max) {
        return CatchSolver::GetTimeRangesLimitedWithHeight({min, max}, flight, whole);
    };

    const auto untouched = within(0.0f, peak + 1.0f);
    ASSERT_EQ(untouched.size(), 1u);
    EXPECT_FLOAT_EQ(untouched.front().MinTime(), 0.0f);
    EXPECT_FLOAT_EQ(untouched.front().MaxTime(), flight.Duration());

    EXPECT_TRUE(within(peak + 1.0f, peak + 2.0f).empty());

    // Below three metres on the way up and on the way down.
    const auto low = within(0.0f, 3.0f);
    ASSERT_EQ(low.size(), 2u);
    for (const utils::TimeRange& range : low) {
        for (const float time : {range.MinTime(), range.MaxTime()}) {
            EXPECT_LE(flight.GetPosition(time).y, 3.0f + 0.01f) << time;
        }
    }
    EXPECT_FLOAT_EQ(low.front().MinTime(), 0.0f);
    EXPECT_FLOAT_EQ(low.back().MaxTime(), flight.Duration());
    EXPECT_GT(flight.GetPosition((low.front().MaxTime() + low.back().MinTime()) / 2.0f).y, 3.0f);

    // Only the flight above three metres.
    const auto high = within(3.0f, peak + 1.0f);
    ASSERT_EQ(high.size(), 1u);
    EXPECT_NEAR(high.front().MinTime(), low.front().MaxTime(), 0.01f);
    EXPECT_NEAR(high.front().MaxTime(), low.back().MinTime(), 0.01f);

    // A ball that sets off downwards from below the limit stays below it, whatever the arc before its start.
    launch.position = {0.0f, 3.0f, 0.0f};
    launch.velocity = {0.0f, -2.0f, 15.0f};
    const VozazeziTrajectory falling(launch, TrajectoryTuning{*ball, *batted, *thrown, 3.0f, 2.0f, 1}, nullptr);
    const VozazeziSubTrajectory& drop = falling.SubTrajectory().front();
    ASSERT_GT(drop.GetMaxHeight(), 3.1f);
    const auto kept =
        CatchSolver::GetTimeRangesLimitedWithHeight({0.0f, 3.1f}, drop, {utils::TimeRange(0.0f, drop.Duration())});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FLOAT_EQ(kept.front().MinTime(), 0.0f);
    EXPECT_FLOAT_EQ(kept.front().MaxTime(), drop.Duration());
    EXPECT_TRUE(
        CatchSolver::GetTimeRangesLimitedWithHeight({3.1f, 10.0f}, drop, {utils::TimeRange(0.0f, drop.Duration())})
            .empty());
}

// A tree's catch variable holds a decided catch or nothing, takes no other record, and reads out as the catch does.
TEST_F(FieldingTest, ATreesCatchVariableHoldsADecidedCatchOrNothingAndNoOtherRecord) {
    SharedCatchData variable;
    EXPECT_EQ(variable.ToString(), "null");

    auto decision = std::make_shared<CatchData>();
    decision->Type = eCatchType::Reaching;
    decision->BallPositionAtCatch = {1.0f, 2.0f, 3.0f};
    decision->FielderCatchPosition = {4.0f, 5.0f};
    decision->AnimTime = 0.5f;
    decision->CatchTime = 2.25f;
    decision->RunningSpeed = eCatchRunSpeed::Jog;
    decision->Side = eCatchSide::Left;
    variable.SetValue(std::any(decision));
    EXPECT_EQ(variable.Value(), decision);
    EXPECT_EQ(
        variable.ToString(),
        "CatchData : Reaching BallPositionAtCatch: (1, 2, 3) FielderCatchPosition: (4, 5) AnimTime: 0.5 CatchTime: "
        "2.25 MissCatch: false IsError: false IsWallCatch: false RunningSpeed: Jog Side: Left IsForceCatch: false "
        "IsFlyballGlideCatch: false");

    EXPECT_THROW(variable.SetValue(std::any(std::make_shared<TagData>())), engine::VariableError);
    EXPECT_EQ(variable.Value(), decision);
    variable.SetValue(std::any());
    EXPECT_EQ(variable.Value(), nullptr);
}

// On the fly the safest catch comes first and, among equally safe ones, a plain catch, the slower first; after a bounce
// the plain catches come first, then the dives, then the misses, the earliest first in each.
TEST_F(FieldingTest, ACatchListIsOrderedBySafetyOnTheFlyAndByKindAndTimeAfterABounce) {
    struct Option {
        const char* name;
        eCatchType type;
        eCatchRunSpeed speed;
        float risk;
        float time;
        bool miss;
    };
    const auto listOf = [](std::initializer_list<Option> options) {
        CatchList list;
        for (const Option& option : options) {
            auto range = std::make_shared<CatchTypeRange>();
            range->AnimationStateId = option.name;
            range->CatchType = option.type;
            range->Speed = option.speed;
            range->IntentionalMiss = option.miss;
            range->MinDetail = {.Time = option.time, .Risk = option.risk};
            range->MaxDetail = {.Time = option.time + 1.0f, .Risk = option.risk};
            list.push_back(range);
        }
        return list;
    };
    const auto namesOf = [](const CatchList& list) {
        std::vector<std::string> names;
        for (const auto& option : list) {
            names.push_back(option->AnimationStateId);
        }
        return names;
    };
    using enum eCatchType;
    constexpr eCatchRunSpeed Stand = eCatchRunSpeed::Stand;
    constexpr eCatchRunSpeed Walk = eCatchRunSpeed::Walk;
    constexpr eCatchRunSpeed Jog = eCatchRunSpeed::Jog;
    constexpr eCatchRunSpeed Run = eCatchRunSpeed::Run;

    CatchList onTheFly = listOf({
        {"reach", Reaching, Stand, 4200.0f, 1.0f, false},
        {"run", General, Run, 4200.0f, 1.0f, false},
        {"dive", Diving, Run, 2200.0f, 0.5f, false},
        {"walk", General, Walk, 4200.0f, 1.0f, false},
        {"safest", Reaching, Jog, 4210.0f, 2.0f, false},
    });
    CatchSolver::OrderList(onTheFly, 0);
    EXPECT_EQ(namesOf(onTheFly), (std::vector<std::string>{"safest", "walk", "run", "reach", "dive"}));

    CatchList afterABounce = listOf({
        {"missed", Reaching, Stand, 320.0f, 0.5f, true},
        {"late", General, Run, 4200.0f, 3.0f, false},
        {"dive", Diving, Run, 2200.0f, 0.8f, false},
        {"missed dive", Diving, Run, 220.0f, 0.2f, true},
        {"early", Reaching, Jog, 3200.0f, 1.0f, false},
    });
    CatchSolver::OrderList(afterABounce, 1);
    EXPECT_EQ(namesOf(afterABounce), (std::vector<std::string>{"early", "late", "dive", "missed dive", "missed"}));
}

// A fielder whose trees are not there yet is doing nothing: he is not pitching, throwing or tagging, and has no throw
// behind him.
TEST_F(FieldingTest, AFielderWithoutHisTreesIsDoingNothing) {
    const Fielder& fielder = *engine::CreateNode("Fielder")->AddComponent<Fielder>();
    EXPECT_FALSE(fielder.IsPitching());
    EXPECT_FALSE(fielder.IsPickoff());
    EXPECT_FALSE(fielder.IsCatching());
    EXPECT_FALSE(fielder.IsThrowing());
    EXPECT_FALSE(fielder.IsTagging());
    EXPECT_FALSE(fielder.IsThrowingComplete());
}

// What a fielder's list says of him: nothing to catch when it is empty, and only a chase when every option in it is
// a chase or a feint.
TEST_F(FieldingTest, ACatchListAnswersForItsBestCatchAndItsKinds) {
    Fielder& fielder = *engine::CreateNode("Fielder")->AddComponent<Fielder>();
    const auto option = [](eCatchType type, float time, int trajectory = 0) {
        auto range = std::make_shared<CatchTypeRange>();
        range->CatchType = type;
        range->TrajectoryIndex = trajectory;
        range->MinDetail.Time = time;
        return range;
    };
    EXPECT_FALSE(fielder.HasCatches());
    EXPECT_EQ(fielder.BestCatchTime(), engine::kInfinity);
    EXPECT_FALSE(fielder.HasComebackerCatch());
    EXPECT_FALSE(fielder.OnlyHasChasingCatches());

    using enum eCatchType;
    fielder.SetCatches({option(Chasing, 2.0f), option(Fake, 1.0f)});
    EXPECT_TRUE(fielder.OnlyHasChasingCatches());
    EXPECT_EQ(fielder.BestCatchTime(), 2.0f) << "the first option is the best, whatever its time";

    const auto glide = option(FlyballGlide, 1.5f);
    const auto general = option(General, 3.0f, 1);
    fielder.SetCatches({glide, option(Chasing, 2.0f), general, option(Comebacker, 4.0f)});
    EXPECT_FALSE(fielder.OnlyHasChasingCatches());
    EXPECT_TRUE(fielder.HasComebackerCatch());
    EXPECT_EQ(fielder.BestCatch(All), glide);
    EXPECT_EQ(fielder.BestCatch(General), general);
    EXPECT_EQ(fielder.BestCatch(Diving), nullptr);
    EXPECT_EQ(fielder.BestCatchNotOfType(FlyballGlide)->CatchType, Chasing);
    EXPECT_EQ(fielder.BestCatchNotOfType(eCatchType::None), glide);

    fielder.ResetCatches();
    EXPECT_FALSE(fielder.HasCatches());
    EXPECT_EQ(fielder.BestCatchTime(), engine::kInfinity);
}

// Only a glide on the ball's flight counts as a fly ball to settle under: one behind the first option of a later
// stretch of the path is after the bounce.
TEST_F(FieldingTest, TheFlyBallToSettleUnderIsAGlideBeforeTheBounce) {
    Fielder& fielder = *engine::CreateNode("Fielder")->AddComponent<Fielder>();
    const auto option = [](eCatchType type, bool isGlide, int trajectory) {
        auto range = std::make_shared<CatchTypeRange>();
        range->CatchType = type;
        range->IsFlyballGlideCatch = isGlide;
        range->TrajectoryIndex = trajectory;
        return range;
    };
    using enum eCatchType;
    fielder.SetCatches({option(General, false, 0), option(General, false, 1), option(FlyballGlide, true, 0)});
    EXPECT_EQ(fielder.GetBestFlyballCatchDetails(), nullptr);

    const auto glide = option(FlyballGlide, true, 0);
    fielder.SetCatches({option(General, false, 0), glide, option(FlyballGlide, true, 1)});
    EXPECT_EQ(fielder.GetBestFlyballCatchDetails(), &glide->MinDetail);
}

// The side of a ball is the cross product of the way to it with the fielder's place on the field, read with a
// thousandth to spare towards the right: exactly 15 either way is in the middle on the left and on the right past it.
TEST_F(FieldingTest, TheSideOfABallTurnsOnACrossProductOfFifteen) {
    const Fielder& fielder = *engine::CreateNode("Fielder")->AddComponent<Fielder>();
    // From (1, 0) on the ground the cross product is minus the ball's z.
    const engine::Vec3 place{1.0f, 0.0f, 0.0f};
    struct Case {
        float cross;
        eCatchSide side;
    };
    for (const Case& c :
         {Case{15.1f, eCatchSide::Left}, Case{15.0f, eCatchSide::Middle}, Case{0.0f, eCatchSide::Middle},
          Case{-14.99f, eCatchSide::Middle}, Case{-15.0f, eCatchSide::Right}, Case{-20.0f, eCatchSide::Right}}) {
        EXPECT_EQ(fielder.GetCatchSide(engine::Vec3(1.0f, 2.0f, -c.cross), place), c.side) << c.cross;
    }
}

// A turn towards the ball goes by eighths of a circle, a point half way going the farther; one on the spot is a
// quarter turn up to 135 degrees round and a half turn from there, mirrored for a left-hander and for the left side.
TEST_F(FieldingTest, ATurnTowardsTheBallIsRoundedToItsClips) {
    struct Quantized {
        float degrees;
        float turn;
    };
    for (const Quantized& c :
         {Quantized{0.0f, 0.0f}, Quantized{22.4f, 0.0f}, Quantized{22.5f, 45.0f}, Quantized{-22.5f, 0.0f},
          Quantized{-22.6f, -45.0f}, Quantized{67.5f, 90.0f}, Quantized{-67.5f, -45.0f}, Quantized{112.4f, 90.0f},
          Quantized{157.5f, 180.0f}, Quantized{-157.5f, -135.0f}, Quantized{-157.6f, -180.0f},
          Quantized{180.0f, 180.0f}, Quantized{-180.0f, -180.0f}}) {
        EXPECT_EQ(TurnTowardsBall::QuantizedTurnAngle(c.degrees), c.turn) << c.degrees;
    }

    struct OnTheSpot {
        float degreesRound;
        bool rightHanded;
        bool isOnHisRight;
        int amount;
    };
    for (const OnTheSpot& c : {OnTheSpot{134.0f, true, true, 90}, OnTheSpot{135.0f, true, true, 180},
                               OnTheSpot{135.0f, true, false, -180}, OnTheSpot{100.0f, false, true, -90},
                               OnTheSpot{100.0f, false, false, 90}, OnTheSpot{170.0f, false, false, 180}}) {
        EXPECT_EQ(TurnAnimAction::TurnAmount(c.degreesRound, c.rightHanded, c.isOnHisRight), c.amount)
            << c.degreesRound << (c.rightHanded ? " right-handed" : " left-handed")
            << (c.isOnHisRight ? " on his right" : " on his left");
    }
}

// A clip of both kinds, absorbing and low, suits a runner who comes straight on as well as one who slides.
TEST_F(FieldingTest, ATagClipSuitsTheRunnerOfItsKindsWithinItsReachOrAHairBeyond) {
    struct Case {
        float distanceSqr;
        bool absorbClip;
        bool lowClip;
        bool absorbs;
        bool sliding;
        bool fits;
    };
    for (const Case& test : {
             Case{3.9f, false, false, false, false, true},
             Case{4.0f + 5e-6f, false, false, true, true, true},  // on the edge of the reach
             Case{4.0f + 1e-3f, false, false, false, false, false},
             Case{1.0f, true, false, false, false, false},
             Case{1.0f, true, false, true, false, true},
             Case{1.0f, false, true, false, false, false},
             Case{1.0f, false, true, false, true, true},
             Case{1.0f, true, true, true, false, true},
             Case{1.0f, true, true, false, true, true},
             Case{1.0f, true, true, false, false, false},
         }) {
        EXPECT_EQ(CanFielderTagRunner::ClipFits(test.distanceSqr, 4.0f, test.absorbClip, test.lowClip, test.absorbs,
                                                test.sliding),
                  test.fits)
            << test.distanceSqr << ' ' << test.absorbClip << test.lowClip << test.absorbs << test.sliding;
    }
}

// A lookup takes only the very situation, side included; a fielder's steps are numbered from 1 again once one of them
// is taken out.
TEST_F(FieldingTest, TheBookFindsOnlyTheVerySituationAndRenumbersTheStepsLeftAfterOneIsTakenOut) {
    PlaybookCollection book;
    PlaybookPlay unsided;
    unsided.PlayLocation = PlayLocation::CenterField;
    unsided.RunnersOnBase = RunnersOnBase::First;
    book.Add(unsided);
    book.Add(unsided);
    EXPECT_EQ(book.Count(), 1) << "a situation has one play";
    EXPECT_TRUE(book.Get(PlayLocation::CenterField, RunnersOnBase::First, FieldSide::None));
    EXPECT_FALSE(book.Get(PlayLocation::CenterField, RunnersOnBase::First, FieldSide::Left));
    EXPECT_FALSE(book.Get(PlayLocation::CenterField, RunnersOnBase::None, FieldSide::None));

    PlaybookActionCollection steps;
    for (int id = 1; id <= 4; ++id) {
        steps.Add({.ActionType = ActionTypes::Cover, .ActionId = id, .CoverDistance = static_cast<float>(id)});
    }
    steps.Remove(2);
    steps.Remove(9);
    std::vector<std::pair<int, float>> left;
    for (const PlaybookAction& step : steps.Actions) {
        left.emplace_back(step.ActionId, step.CoverDistance);
    }
    EXPECT_EQ(left, (std::vector<std::pair<int, float>>{{1, 1.0f}, {2, 3.0f}, {3, 4.0f}}));
}

TEST_F(FieldingTest, AShiftGivesNoPlaceToAFielderItDoesNotName) {
    PlaybookShift shift;
    shift.Add(PlayLocation::ShortStop, {20.0f, 0.0f, 37.0f});
    EXPECT_TRUE(shift.Get(PlayLocation::ShortStop));
    EXPECT_FALSE(shift.Get(PlayLocation::LeftField));
}

// The book keeps one play for a location on a line of the field and two, one for each side, for one in the middle.
TEST_F(FieldingTest, ALocationsSideOfTheFieldIsThatOfItsFoulLineAndAnUnknownOneIsTheLeft) {
    using enum PlayLocation;
    const std::pair<PlayLocation, FieldSide> kCases[] = {
        {LeftField, FieldSide::Left},       {ThirdBase, FieldSide::Left},        {RightField, FieldSide::Right},
        {FirstBase, FieldSide::Right},      {CenterField, FieldSide::Both},      {ShortStop, FieldSide::Both},
        {SecondBase, FieldSide::Both},      {Pitcher, FieldSide::Both},          {Catcher, FieldSide::Both},
        {PlayLocation{9}, FieldSide::Left}, {PlayLocation{-1}, FieldSide::Left},
    };
    for (const auto& [location, side] : kCases) {
        EXPECT_EQ(DefensivePlaybookContext::GetFieldSideForLocation(location), side) << engine::EnumName(location);
    }
    EXPECT_EQ(DefensivePlaybookContext::FromDefensePositon(eDefensePosition::ke_None), Catcher);
}

// The catch times of a type are those of its clips that have a catch, but the average is over all of them, so that a
// clip without a catch pulls it down; a type without clips has none of the three.
TEST_F(FieldingTest, TheCatchTimesOfACatchTypeSkipClipsWithoutACatchButAverageOverAllOfThem) {
    std::vector<ThrowCatchTagData> clips(3);
    clips[0].EventTime = 0.4f;
    clips[1].EventTime = 0.6f;
    clips[2].EventTime = 0.0f;
    std::vector<const ThrowCatchTagData*> list;
    for (const ThrowCatchTagData& clip : clips) {
        list.push_back(&clip);
    }
    const AIManager::CatchTimes times = AIManager::CatchTimesOfClips(list);
    EXPECT_FLOAT_EQ(times.min, 0.4f);
    EXPECT_FLOAT_EQ(times.max, 0.6f);
    EXPECT_FLOAT_EQ(times.average, 1.0f / 3.0f);

    const AIManager::CatchTimes none = AIManager::CatchTimesOfClips({});
    EXPECT_EQ(none.min, 0.0f);
    EXPECT_EQ(none.max, 0.0f);
    EXPECT_EQ(none.average, 0.0f);
}

}  // namespace

}  // namespace game
