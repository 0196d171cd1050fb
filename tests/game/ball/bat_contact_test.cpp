#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/ball/hit/batting_simulation.h"
#include "game/ball/hit/bunt_hit_calculator.h"
#include "game/ball/hit/derby_swing_hit_calculator.h"
#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/swing_constants.h"
#include "game/ball/types/swing_context.h"
#include "game/match/simulation/simulation_random.h"

namespace game {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

TEST(BatContact, TheBallMeetsTheBatOnItsLineOrInsideTheSweptWedge) {
    // The bat turned a quarter about its handle, from up the z axis to along x.
    const BatSegment bat{{0.0f, 0.0f}, {1.0f, 0.0f}};
    const BatSegment previousBat{{0.0f, 0.0f}, {0.0f, 1.0f}};
    struct Case {
        engine::Vec2 ball;
        engine::Vec2 lastBall;
        bool hit;
        BallBatContact contact;
    };
    const Case cases[] = {
        {{0.5f, -0.5f}, {0.5f, 0.5f}, true, BallBatContact::OverlapsCurrent},
        {{0.5f, -0.5f}, {-0.5f, 0.5f}, true, BallBatContact::OverlapsCurrentAndLast},
        {{1.0f, -1.0f}, {1.0f, 1.0f}, true, BallBatContact::OverlapsCurrent},  // at the tip
        {{0.2f, 0.2f}, {0.2f, 0.2f}, true, BallBatContact::InBetween},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, true, BallBatContact::InBetween},  // on the edge of the wedge
        {{0.2f, 0.2f}, {2.0f, 2.0f}, true, BallBatContact::OverlapsCurrent},
        {{2.0f, 2.0f}, {0.2f, 0.2f}, true, BallBatContact::OverlapsLast},
        {{2.0f, 2.0f}, {3.0f, 2.0f}, false, BallBatContact::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(c.contact) << " from " << c.ball.x << ", " << c.ball.y);
        BallBatContact contact = BallBatContact::InBetween;
        EXPECT_EQ(HitQualityCalculator::IsBallHit(c.ball, c.lastBall, bat, previousBat, contact), c.hit);
        EXPECT_EQ(contact, c.contact);
    }
}

// Turning a bat keeps it on its line through the turning point: handle and tip keep their distances from it.
TEST(BatContact, ABatTurnedToAPointKeepsItsReachFromTheTurningPoint) {
    const BatSegment bat{{0.5f, 0.0f}, {1.5f, 0.0f}};
    const BatSegment previousBat{{0.0f, 0.5f}, {0.0f, 1.5f}};
    struct Case {
        const char* name;
        BatSegment segment;
        BatSegment other;
        engine::Vec2 point;
        BatSegment turned;
    };
    const float half = std::sqrt(0.5f);
    const Case cases[] = {
        {"a quarter back", bat, previousBat, {0.0f, 3.0f}, previousBat},
        {"half way", bat, previousBat, {2.0f, 2.0f}, {{0.5f * half, 0.5f * half}, {1.5f * half, 1.5f * half}}},
        {"behind the turning point", bat, previousBat, {-1.0f, 0.0f}, {{-0.5f, 0.0f}, {-1.5f, 0.0f}}},
        {"lines that meet off the bat",
         {{1.0f, 1.0f}, {2.0f, 1.0f}},
         previousBat,
         {0.0f, 2.0f},
         {{0.0f, 2.0f}, {0.0f, 3.0f}}},
        {"parallel lines", bat, {{0.5f, 1.0f}, {1.5f, 1.0f}}, {0.0f, 3.0f}, bat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatSegment turned = BattingSimulation::GetSegmentFromPoint(c.segment, c.other, c.point);
        EXPECT_NEAR(turned.begin.x, c.turned.begin.x, 1e-5f);
        EXPECT_NEAR(turned.begin.y, c.turned.begin.y, 1e-5f);
        EXPECT_NEAR(turned.end.x, c.turned.end.x, 1e-5f);
        EXPECT_NEAR(turned.end.y, c.turned.end.y, 1e-5f);
    }
}

// The wedge that the bat swept is narrowed to the bat positions around the ball: from where the ball is now to the
// bat when only its present point was swept, from the bat's last position to the ball's last point when only that one
// was, and between the two points when both were. A ball that crossed both positions, or none, keeps the whole wedge.
TEST(BatContact, TheSweptWedgeNarrowsToTheBatPositionsAroundTheBall) {
    const BatSegment bat{{0.0f, 0.0f}, {1.0f, 0.0f}};
    const BatSegment previousBat{{0.0f, 0.0f}, {0.0f, 1.0f}};
    struct Case {
        engine::Vec2 ball;
        engine::Vec2 lastBall;
        float firstDegrees;  // direction of each bounding bat, anticlockwise from the bat's present one
        float secondDegrees;
    };
    const Case cases[] = {
        {{0.2f, 0.2f}, {2.0f, 2.0f}, 45.0f, 0.0f},      // only the present point was swept
        {{2.0f, 2.0f}, {0.2f, 0.2f}, 90.0f, 45.0f},     // only the last one
        {{0.5f, 0.25f}, {0.1f, 0.1f}, 45.0f, 26.565f},  // both, the ball moving away from the bat
        {{0.5f, -0.5f}, {-0.5f, 0.5f}, 90.0f, 0.0f},    // across both bat positions
        {{2.0f, 2.0f}, {3.0f, 2.0f}, 90.0f, 0.0f},      // missed
    };
    for (const Case& c : cases) {
        BallBatContact contact = BallBatContact::None;
        HitQualityCalculator::IsBallHit(c.ball, c.lastBall, bat, previousBat, contact);
        SCOPED_TRACE(testing::Message() << engine::EnumName(contact) << " from " << c.ball.x << ", " << c.ball.y);
        const auto [first, second] = BattingSimulation::GetRange(contact, c.ball, c.lastBall, bat, previousBat);
        const auto degrees = [](BatSegment segment) {
            return std::atan2(segment.Vector().y, segment.Vector().x) / kDegreesToRadians;
        };
        EXPECT_NEAR(degrees(first), c.firstDegrees, 0.01f);
        EXPECT_NEAR(degrees(second), c.secondDegrees, 0.01f);
        EXPECT_NEAR(engine::Length(first.Vector()), 1.0f, 1e-5f);
        EXPECT_NEAR(engine::Length(second.Vector()), 1.0f, 1e-5f);
    }
}

// A drawn segment lies between the two: its handle on the way from one handle to the other, its length between
// theirs, and the draws cover the whole span.
TEST(BatContact, ARandomSegmentLiesBetweenTheTwoItIsDrawnFrom) {
    const BatSegment first{{0.0f, 0.0f}, {1.0f, 0.0f}};
    const BatSegment second{{0.0f, 1.0f}, {3.0f, 1.0f}};
    engine::RandomStream random(17);
    float lowest = 1.0f;
    float highest = 0.0f;
    float shortest = 3.0f;
    float longest = 1.0f;
    for (int draw = 0; draw < 200; ++draw) {
        const BatSegment segment = BattingSimulation::GetRandomSegment(first, second, random);
        const float length = engine::Length(segment.Vector());
        ASSERT_EQ(segment.begin.x, 0.0f);
        ASSERT_GE(segment.begin.y, 0.0f);
        ASSERT_LE(segment.begin.y, 1.0f);
        ASSERT_NEAR(segment.end.y, segment.begin.y, 1e-5f);
        ASSERT_GE(length, 1.0f - 1e-5f);
        ASSERT_LE(length, 3.0f + 1e-5f);
        lowest = std::min(lowest, segment.begin.y);
        highest = std::max(highest, segment.begin.y);
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 0.95f);
    EXPECT_LT(shortest, 1.1f);
    EXPECT_GT(longest, 2.9f);
}

TEST(BatContact, ABatThatDidNotTurnIsOnlyMetOnItsLine) {
    const BatSegment bat{{0.0f, 0.0f}, {1.0f, 0.0f}};
    BallBatContact contact = BallBatContact::InBetween;
    EXPECT_FALSE(HitQualityCalculator::IsBallHit({0.5f, 0.0f}, {0.5f, 0.0f}, bat, bat, contact));
    EXPECT_EQ(contact, BallBatContact::None);
    EXPECT_TRUE(HitQualityCalculator::IsBallHit({0.5f, 0.1f}, {0.5f, -0.1f}, bat, bat, contact));
}

// Between two steps the bat turns about the point where the lines of its two positions meet behind the handles. The
// search slices that turn, and meets the ball on the first slice that the ball's path so far crosses.
TEST(BatContact, TheSearchTurnsTheBatSliceBySliceAndNotesEachSliceItTried) {
    // A quarter turn about the origin, handle 0.2 and tip 1.0 from it: up the z axis before, along x now.
    const BatSegment previousBat{{0.0f, 0.2f}, {0.0f, 1.0f}};
    const BatSegment bat{{0.2f, 0.0f}, {1.0f, 0.0f}};
    const float kHalfTurn = std::sqrt(0.5f);
    struct Case {
        const char* what;
        engine::Vec2 ballFrom;
        engine::Vec2 ballTo;
        int sliceCount;
        bool hit;
        int slicesTried;
        engine::Vec2 contact;
        engine::Vec2 onTheBatNow;
    };
    const Case cases[] = {
        // Met as far from the pivot as it is on the bat now.
        {"across the middle slice", {0.3f, 0.6f}, {0.6f, 0.3f}, 2, true, 2, {0.45f, 0.45f}, {0.45f / kHalfTurn, 0.0f}},
        {"across the bat where it is now", {0.5f, 0.1f}, {0.5f, -0.1f}, 2, true, 3, {0.5f, 0.0f}, {0.5f, 0.0f}},
        {"the same, without slices", {0.5f, 0.1f}, {0.5f, -0.1f}, 0, false, 1, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {"far from the bat", {3.0f, 3.0f}, {3.3f, 3.3f}, 2, false, 3, {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<engine::Vec2> starts;
        std::vector<engine::Vec2> ends;
        std::vector<engine::Vec2> ballPoints;
        const PossibleHitInfo found = DerbySwingHitCalculator::GetContactPoint(
            previousBat, bat, c.ballFrom, c.ballTo, c.sliceCount, false, starts, ends, ballPoints);
        EXPECT_EQ(found.isHit, c.hit);
        EXPECT_NEAR(found.contactPoint.x, c.contact.x, 1e-5f);
        EXPECT_NEAR(found.contactPoint.y, c.contact.y, 1e-5f);
        EXPECT_NEAR(found.vozazeziPositionOffset.x, c.onTheBatNow.x, 1e-5f);
        EXPECT_NEAR(found.vozazeziPositionOffset.y, c.onTheBatNow.y, 1e-5f);

        ASSERT_EQ(std::ssize(starts), c.slicesTried);
        ASSERT_EQ(std::ssize(ends), c.slicesTried);
        ASSERT_EQ(std::ssize(ballPoints), c.slicesTried);
        // The first slice is the bat where it was, the middle one turned half way, the last the bat where it is.
        const engine::Vec2 sliceStarts[] = {previousBat.begin, {0.2f * kHalfTurn, 0.2f * kHalfTurn}, bat.begin};
        const engine::Vec2 sliceEnds[] = {previousBat.end, {kHalfTurn, kHalfTurn}, bat.end};
        for (int k = 0; k < c.slicesTried; ++k) {
            const int slice = c.sliceCount == 0 ? 0 : k;
            EXPECT_NEAR(engine::Distance(starts[k], sliceStarts[slice]), 0.0f, 1e-5f) << "slice " << k;
            EXPECT_NEAR(engine::Distance(ends[k], sliceEnds[slice]), 0.0f, 1e-5f) << "slice " << k;
            const engine::Vec2 ballPoint =
                c.ballFrom + (c.ballTo - c.ballFrom) * (static_cast<float>(k) / static_cast<float>(c.sliceCount + 1));
            EXPECT_NEAR(engine::Distance(ballPoints[k], ballPoint), 0.0f, 1e-5f) << "ball point " << k;
        }
    }
}

// The close search only runs when the ball's path passes within the square root of one and a half bat lengths of the
// handle, where it was or where it is; farther off a step tries no slice at all.
TEST(BatContact, OnlyABallNearTheHandleIsSearchedFor) {
    const BatSegment previousBat{{0.0f, 0.0f}, {0.0f, 1.0f}};
    const BatSegment bat{{0.0f, 0.0f}, {1.0f, 0.0f}};
    // Far from the origin, on the same lines through it, so that the turn still has its pivot there.
    const BatSegment farPreviousBat{{0.0f, 5.0f}, {0.0f, 6.0f}};
    const BatSegment farBat{{5.0f, 0.0f}, {6.0f, 0.0f}};
    struct Case {
        const char* what;
        BatSegment previous;
        BatSegment now;
        float ballPasses;  // metres from the origin, along the diagonal
        bool searched;
    };
    const Case cases[] = {
        {"just inside the reach", previousBat, bat, 1.2f, true},
        {"just outside it", previousBat, bat, 1.3f, false},
        {"near where the handle was", previousBat, farBat, 1.2f, true},
        {"near where it is", farPreviousBat, bat, 1.2f, true},
        {"far from both", farPreviousBat, farBat, 1.2f, false},
    };
    const engine::Vec2 across = engine::Normalized(engine::Vec2(1.0f, -1.0f));
    const engine::Vec2 out = engine::Normalized(engine::Vec2(1.0f, 1.0f));
    for (const Case& c : cases) {
        std::vector<engine::Vec2> starts;
        std::vector<engine::Vec2> ends;
        std::vector<engine::Vec2> ballPoints;
        const engine::Vec2 nearest = out * c.ballPasses;
        DerbySwingHitCalculator::IsHit(c.previous, c.now, nearest - across, nearest + across, 500.0f, false, starts,
                                       ends, ballPoints);
        EXPECT_EQ(!starts.empty(), c.searched) << c.what;
    }
}

class Bunt : public testing::Test {
protected:
    SimulationRandom _random{17};
    BuntConstants _constants;
    BuntHitCalculator _calculator{_constants, {1.0f, 0.0f, 0.0f}, _random};
};

TEST_F(Bunt, TheBarrelMakesAGoodBuntAndTheEndsABadOne) {
    const BatSegment bat{{0.0f, 0.0f}, {1.0f, 0.0f}};
    struct Case {
        float along;
        HitQuality quality;
    };
    const Case cases[] = {
        {0.1f, HitQuality::Bad},   {0.29f, HitQuality::Bad}, {0.3f, HitQuality::Okay}, {0.4f, HitQuality::Good},
        {0.69f, HitQuality::Good}, {0.7f, HitQuality::Okay}, {0.95f, HitQuality::Bad}, {1.2f, HitQuality::Bad},
        {-0.5f, HitQuality::Good},  // behind the handle, judged by its distance from it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(_calculator.GetHitQuality({c.along, 0.0f}, bat), c.quality) << c.along;
    }
    EXPECT_EQ(_calculator.GetHitType(HitQuality::Good), eHitType::Bunt);
}

TEST_F(Bunt, WithoutSpreadABuntLeavesAtTheTunedMeans) {
    BuntHitInfo info;
    const engine::Vec3 velocity = _calculator.GetHitVelocity(HitQuality::Okay, HitDirection::Left, info);

    // Every mean is 1: a mile an hour, a degree up, and a degree turned from the boxes' forward direction.
    EXPECT_NEAR(engine::Length(velocity), 0.44704f, 1e-5f);
    EXPECT_NEAR(info.SpeedOffBat, 0.44704f, 1e-5f);
    EXPECT_NEAR(info.VerticalLaunchAngle, 1.0f, 1e-4f);
    EXPECT_NEAR(info.HorizontalLaunchAngle, -1.0f, 1e-4f);
    EXPECT_EQ(info.HorizontalAiming, HitDirection::Left);
    EXPECT_NEAR(std::asin(velocity.y / engine::Length(velocity)), kDegreesToRadians, 1e-5f);
    EXPECT_NEAR(std::atan2(velocity.z, velocity.x), -kDegreesToRadians, 1e-5f);
}

// An aim that names no side is not taken for the middle, whose tuning turns the ball; and each bunt draws six numbers
// of the match's sequence whatever its aim, so that both devices stay in step.
TEST_F(Bunt, AnAimOfNoSideGoesStraightAheadAndStillTakesItsDraws) {
    SimulationRandom inStep{17};
    BuntHitInfo info;
    const engine::Vec3 velocity = _calculator.GetHitVelocity(HitQuality::Good, static_cast<HitDirection>(7), info);

    EXPECT_EQ(info.HorizontalLaunchAngle, 0.0f);
    EXPECT_NEAR(velocity.z, 0.0f, 1e-7f);
    EXPECT_NEAR(info.VerticalLaunchAngle, 1.0f, 1e-4f);
    for (int draw = 0; draw < 6; ++draw) {
        inStep.NextGlobalFloat();
    }
    EXPECT_EQ(_random.NextGlobalFloat(), inStep.NextGlobalFloat());
}

TEST(SwingTiming, TheComputerBattersRollFallsInABandAndIsMappedAcrossIt) {
    const SwingContext context;
    struct Case {
        int roll;
        float contact;
        float timing;
    };
    const Case cases[] = {
        {1, 60.0f, 1.0f},  // the first roll of a band is returned as it is
        {40, 60.0f, 20.0f + 39.0f * 80.0f / 69.0f},
        {70, 60.0f, 100.0f},  // the early band ends at 70
        {71, 60.0f, 20.0f + 80.0f / 60.0f},
        {100, 60.0f, 60.0f},
        {250, 60.0f, 20.0f + 120.0f * 80.0f / 170.0f},
        {40, 61.0f, 20.0f + 39.0f * 80.0f / 69.0f},    // an odd contact loses its remainder
        {40, -61.0f, 20.0f + 39.0f * 80.0f / 129.0f},  // a negative one rounds towards zero and widens the early band
        {150, 1.0f, 100.0f},                           // a middle band of no width tops out at once
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(context.GetTimingFromBandSize(c.roll, c.contact), c.timing, 1e-3f)
            << c.roll << " with " << c.contact;
    }
}

TEST(SwingTiming, TheBandLineIsMadeOfItsSlopeAndItsIntercept) {
    const SwingContext context;
    const float slope = SwingContext::GetSlope(20.0f, 100.0f, 1.0f, 70.0f);
    EXPECT_FLOAT_EQ(slope, 80.0f / 69.0f);
    EXPECT_NEAR(slope * 40.0f + SwingContext::GetYIntercept(20.0f, 1.0f, slope),
                context.GetTimingFromBandSize(40, 60.0f), 1e-3f);
    EXPECT_FLOAT_EQ(SwingContext::GetYIntercept(60.0f, 100.0f, 0.5f), 10.0f);
}

}  // namespace

}  // namespace game
