#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/ball/ball_constants.h"
#include "game/ball/trajectory/dynamic_ballistic_trajectory.h"
#include "game/ball/trajectory/point_trajectory.h"
#include "game/ball/trajectory/trajectory_util.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "utils/containers/time_range.h"

namespace game {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// A ball and a fielder on the ground, as the catch solver hands them over.
struct Chase {
    engine::Vec2 ballPosition{0.0f};
    engine::Vec2 ballVelocity{0.0f};
    engine::Vec2 ballAcceleration{0.0f};
    engine::Vec2 fielderPosition{0.0f};
    float fielderSpeed = 0.0f;
    float fielderAcceleration = 0.0f;
    float fielderDelay = 0.0f;
    float catchRange = 0.0f;
    float lowerLimit = 0.0f;
    float upperLimit = 5.0f;

    struct Answer {
        std::optional<TrajectoryUtil::Ranges> ranges;
        bool runningCatch = false;
        bool belowLimit = false;
    };

    Answer Solve() const {
        Answer answer;
        answer.ranges = TrajectoryUtil::Get2DCollisionAcceleratedVozazeziAcceleratedFielder(
            lowerLimit, upperLimit, ballAcceleration, ballVelocity, ballPosition, fielderAcceleration, fielderSpeed,
            fielderPosition, fielderDelay, catchRange, answer.runningCatch, answer.belowLimit);
        return answer;
    }
};

void ExpectRanges(const TrajectoryUtil::Ranges& actual, const std::vector<std::pair<float, float>>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].MinTime(), expected[i].first, 1e-3f) << i;
        EXPECT_NEAR(actual[i].MaxTime(), expected[i].second, 1e-3f) << i;
    }
}

TEST(CatchReach, AFielderWhoIsOutrunHasTheBallOnlyUntilItGetsAway) {
    // The ball passes him at 30 m/s; his catch range of 2 m counts as a head start of 0.4 s at 5 m/s.
    const Chase chase{
        .ballVelocity = {30.0f, 0.0f}, .fielderPosition = {1.0f, 0.0f}, .fielderSpeed = 5.0f, .catchRange = 2.0f};
    const Chase::Answer answer = chase.Solve();
    ASSERT_TRUE(answer.ranges);
    ExpectRanges(*answer.ranges, {{0.0f, 0.12f}});
    EXPECT_FALSE(answer.runningCatch);
}

TEST(CatchReach, ABallThatPassesBeforeTheWindowLeavesNoRangeButSaysSo) {
    // Within reach from 0.364 s to 0.667 s.
    Chase chase{.ballPosition = {-5.0f, 0.0f}, .ballVelocity = {10.0f, 0.0f}, .fielderSpeed = 1.0f, .catchRange = 1.0f};
    ExpectRanges(*chase.Solve().ranges, {{0.3636f, 0.6667f}});

    chase.lowerLimit = 1.0f;
    const Chase::Answer late = chase.Solve();
    ASSERT_TRUE(late.ranges);
    EXPECT_TRUE(late.ranges->empty());
    EXPECT_TRUE(late.belowLimit);

    // A window that opens before the segment begins opens with it.
    chase.lowerLimit = -2.0f;
    ExpectRanges(*chase.Solve().ranges, {{0.3636f, 0.6667f}});
}

TEST(CatchReach, AFasterFielderCatchesUpWithABallThatRunsAwayAndHasItFromThenOn) {
    // 10 m ahead at 5 m/s, chased at 10 m/s: he is level 2 s out, and stays within reach to the end of the window.
    Chase chase{.ballPosition = {10.0f, 0.0f}, .ballVelocity = {5.0f, 0.0f}, .fielderSpeed = 10.0f};
    const Chase::Answer answer = chase.Solve();
    ASSERT_TRUE(answer.ranges);
    ExpectRanges(*answer.ranges, {{2.0f, 5.0f}});
    EXPECT_FALSE(answer.runningCatch);
    EXPECT_FALSE(answer.belowLimit);

    // A window that opens later keeps only its own part, and tells that he had the ball before it.
    chase.lowerLimit = 3.0f;
    const Chase::Answer late = chase.Solve();
    ASSERT_TRUE(late.ranges);
    ExpectRanges(*late.ranges, {{3.0f, 5.0f}});
    EXPECT_TRUE(late.belowLimit);
}

TEST(CatchReach, ABallThatNeverComesWithinReachHasNoAnswer) {
    const Chase chase{.ballVelocity = {10.0f, 0.0f}, .fielderPosition = {0.0f, 5.0f}};
    const Chase::Answer answer = chase.Solve();
    EXPECT_FALSE(answer.ranges);
    EXPECT_TRUE(answer.runningCatch);
    EXPECT_FALSE(answer.belowLimit);
}

TEST(CatchReach, AStandingFielderGainsNothingFromHisCatchRange) {
    Chase chase{
        .ballPosition = {-6.0f, 0.5f}, .ballVelocity = {4.0f, 0.0f}, .fielderAcceleration = 4.0f, .fielderDelay = 0.5f};
    const Chase::Answer without = chase.Solve();
    chase.catchRange = 3.0f;
    const Chase::Answer with = chase.Solve();
    ASSERT_TRUE(without.ranges && with.ranges);
    ASSERT_FALSE(without.ranges->empty());
    ExpectRanges(*with.ranges, {{without.ranges->front().MinTime(), without.ranges->front().MaxTime()}});
}

TEST(CatchReach, ACurvingBallComesWithinACircleWhileItHooksBack) {
    // x(t) = 8t - 2t²: the ball turns back at x = 8, 2 s out.
    const engine::Vec2 acceleration{-4.0f, 0.0f};
    const engine::Vec2 velocity{8.0f, 0.0f};
    const auto beyondTheTurn = TrajectoryUtil::Get2DCollisionTimeAcceleratedTrajectoryWithCircle(
        0.0f, 10.0f, {10.0f, 0.0f}, 1.0f, acceleration, velocity, engine::kZero);
    EXPECT_FALSE(beyondTheTurn);

    // Within 1 m of x = 7.5 while x >= 6.5: from t = 2 - sqrt(0.75) to t = 2 + sqrt(0.75).
    const auto atTheTurn = TrajectoryUtil::Get2DCollisionTimeAcceleratedTrajectoryWithCircle(
        0.0f, 10.0f, {7.5f, 0.0f}, 1.0f, acceleration, velocity, engine::kZero);
    ASSERT_TRUE(atTheTurn);
    ExpectRanges(*atTheTurn, {{2.0f - std::sqrt(0.75f), 2.0f + std::sqrt(0.75f)}});

    // Without acceleration the same circle is crossed by a straight track.
    const auto straight = TrajectoryUtil::Get2DCollisionTimeAcceleratedTrajectoryWithCircle(
        0.0f, 10.0f, {7.5f, 0.0f}, 1.0f, engine::Vec2(0.0f), velocity, engine::kZero);
    ASSERT_TRUE(straight);
    ExpectRanges(*straight, {{6.5f / 8.0f, 8.5f / 8.0f}});
}

TEST(CatchReach, ABallThatStartsWithinACircleAndCurvesAwayIsWithinItUntilItLeaves) {
    // x(t) = -2t - t²: within 3 m of the start from t = -3 to t = 1, the first root further from 0 than the second.
    const auto ranges = TrajectoryUtil::Get2DCollisionTimeAcceleratedTrajectoryWithCircle(
        0.0f, 10.0f, {0.0f, 0.0f}, 3.0f, {-2.0f, 0.0f}, {-2.0f, 0.0f}, engine::kZero);
    ASSERT_TRUE(ranges);
    ExpectRanges(*ranges, {{0.0f, 1.0f}});
}

TEST(CatchReach, RangesAreClippedToTheWindow) {
    struct Case {
        float start;
        float end;
        std::optional<std::pair<float, float>> kept;
    };
    const Case cases[] = {
        {-kInfinity, 2.0f, {{0.0f, 2.0f}}},
        {1.0f, kInfinity, {{1.0f, 5.0f}}},
        {1.0f, 2.0f, {{1.0f, 2.0f}}},
        {-1.0f, 6.0f, {{0.0f, 5.0f}}},
        // Just past the window's end, or just before its start, a bound is left alone.
        {-1.0f, 5.0005f, {{0.0f, 5.0005f}}},
        {-0.0005f, 6.0f, {{-0.0005f, 5.0f}}},
        {-2.0f, -1.0f, std::nullopt},
        {6.0f, 7.0f, std::nullopt},
        {kNaN, 1.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        TrajectoryUtil::Ranges ranges;
        TrajectoryUtil::AddValidRange(ranges, 0.0f, 5.0f, c.start, c.end);
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        if (!c.kept) {
            EXPECT_TRUE(ranges.empty());
            continue;
        }
        ExpectRanges(ranges, {*c.kept});
    }
}

TEST(CatchReach, ARangeTouchesTheTimeBeforeTheWindowWhenItOverlapsIt) {
    EXPECT_TRUE(TrajectoryUtil::IsValueBetween(1.0f, 0.5f, 3.0f));
    EXPECT_TRUE(TrajectoryUtil::IsValueBetween(1.0f, -2.0f, 0.5f));
    EXPECT_TRUE(TrajectoryUtil::IsValueBetween(1.0f, -2.0f, 3.0f));
    EXPECT_FALSE(TrajectoryUtil::IsValueBetween(1.0f, 1.5f, 3.0f));
    EXPECT_FALSE(TrajectoryUtil::IsValueBetween(1.0f, -3.0f, -2.0f));
}

TEST(CatchReach, AFallingBallIsWithinAHeightBandWhenItEntersOrPassesThroughIt) {
    const engine::Vec3 high{0.0f, 3.0f, 0.0f};
    const engine::Vec3 low{0.0f, 0.2f, 0.0f};
    EXPECT_TRUE(TrajectoryUtil::IsWithinHeightReach(high, {0.0f, 1.0f, 0.0f}, 0.5f, 2.0f, 0.001f));
    EXPECT_TRUE(TrajectoryUtil::IsWithinHeightReach(high, low, 0.5f, 2.0f, 0.001f));
    EXPECT_FALSE(TrajectoryUtil::IsWithinHeightReach(high, {0.0f, 2.5f, 0.0f}, 0.5f, 2.0f, 0.001f));
    EXPECT_TRUE(TrajectoryUtil::IsWithinHeightReach(high, {0.0f, 2.0005f, 0.0f}, 0.5f, 2.0f, 0.001f));
}

/// A flight from `from`, `duration` seconds long, held back by `drag`.
VozazeziSubTrajectory Flight(engine::Vec3 from, engine::Vec3 velocity, float drag, float duration) {
    static const BallConstants constants;
    VozazeziSubTrajectory flight(
        0.0f, std::make_unique<DynamicBallisticTrajectory>(from, velocity, engine::kZero, drag, constants));
    flight.SetEndTime(duration);
    return flight;
}

VozazeziSubTrajectory Resting(engine::Vec3 at, float duration) {
    VozazeziSubTrajectory point(0.0f, std::make_unique<PointTrajectory>(at));
    point.SetEndTime(duration);
    return point;
}

TEST(CatchReach, ABallIsWithinAHeightUntilItRisesAboveItAndAgainOnceItComesBackDown) {
    // y(t) = 9.81 t - 4.905 t²: up to 4.905 m at 1 s, back on the ground at 2 s.
    const VozazeziSubTrajectory flight = Flight(engine::kZero, {0.0f, 9.81f, 5.0f}, 0.0f, 2.0f);
    ExpectRanges(TrajectoryUtil::GetCatchableRanges(flight, 2.0f), {{0.0f, 0.2304f}, {1.7696f, 2.0f}});
    ExpectRanges(TrajectoryUtil::GetCatchableRanges(flight, 4.905f), {{0.0f, 2.0f}});
    ExpectRanges(TrajectoryUtil::GetCatchableRanges(Resting(engine::kZero, 3.0f), 0.5f), {{0.0f, 3.0f}});
}

TEST(CatchReach, TheSideOfACatchFollowsWhereTheBallSetsOffAndWhereItComesFrom) {
    // The fielder looks out along +z with +x on his right.
    const engine::Vec2 forward{0.0f, 1.0f};
    const engine::Vec2 right{1.0f, 0.0f};
    struct Case {
        const char* what;
        VozazeziSubTrajectory segment;
        eCatchSide side;
    };
    // Drag turns a ball back across its start: it sets off one way and ends up on the other side.
    Case cases[] = {
        {"set off to his right and comes back from it", Flight({0, 1, 10}, {10, 15, 0}, 1.0f, 3.0f), eCatchSide::Right},
        {"set off to his left and comes back from it", Flight({0, 1, 10}, {-10, 15, 0}, 1.0f, 3.0f), eCatchSide::Left},
        {"flies straight across him", Flight({0, 1, 10}, {10, 15, 0}, 0.0f, 3.0f), eCatchSide::None},
        {"lies still", Resting({0, 0, 10}, 1.0f), eCatchSide::Middle},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrajectoryUtil::GetCatchSide(c.segment, forward, right), c.side) << c.what;
    }
}

}  // namespace

}  // namespace game
