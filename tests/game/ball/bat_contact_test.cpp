#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "game/ball/hit/bunt_hit_calculator.h"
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

TEST(BatContact, ABatThatDidNotTurnIsOnlyMetOnItsLine) {
    const BatSegment bat{{0.0f, 0.0f}, {1.0f, 0.0f}};
    BallBatContact contact = BallBatContact::InBetween;
    EXPECT_FALSE(HitQualityCalculator::IsBallHit({0.5f, 0.0f}, {0.5f, 0.0f}, bat, bat, contact));
    EXPECT_EQ(contact, BallBatContact::None);
    EXPECT_TRUE(HitQualityCalculator::IsBallHit({0.5f, 0.1f}, {0.5f, -0.1f}, bat, bat, contact));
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
        {40, 61.0f, 20.0f + 39.0f * 80.0f / 69.0f},  // an odd contact loses its remainder
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(context.GetTimingFromBandSize(c.roll, c.contact), c.timing, 1e-3f)
            << c.roll << " with " << c.contact;
    }
}

}  // namespace

}  // namespace game
