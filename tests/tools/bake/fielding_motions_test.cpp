/*
 * Parses a small pose script, builds a catch motion from it in three variants and samples the
 * glove and hip curves just before, at and after the catch event.
 */
#include <gtest/gtest.h>

#include "bake/animation/fielding_motions.h"
#include "bake/animation/key_curve.h"

namespace bake {
namespace {

constexpr const char* kPoses = R"(
pose hands_together lhand .1 -.21 .25  rhand -.09 -.2 .22
pose holding     hands_together  hips 0 .91 0  pelvis 7 0 0  chest 7 0 0  head 0 0 0
pose alert       hips 0 .86 -.05  pelvis 20 0 0  chest 20 0 0  head 3 0 0  lhand .02 -.27 .34  rhand 0 -.29 .3
                 lfoot -.26 0 .13 -14 0  rfoot .26 0 .11 14 0
pose catch_low   alert  hips 0 .72 -.13  chest 44 0 0  lreach -.06 .6 .58  lfoot -.3 0 .22 -14 0
)";

// Keys are stored by millisecond while TimeOf and the curves use seconds, so a key at 250 becomes
// a point at 0.25.
KeyCurve CurveOf(const Motion& motion, Channel channel) {
    std::vector<KeyCurve::Point> points;
    for (const auto& [millisecond, key] : motion.keys[static_cast<std::size_t>(channel)]) {
        points.push_back({static_cast<float>(millisecond) / 1000.0f, key.value});
    }
    return KeyCurve(std::move(points));
}

// The match puts the ball in the glove at the catch event, so the glove must be exactly where the table says
// and still there; only afterwards may it give with the ball.
TEST(CatchFamily, TheGloveHoldsStillThroughTheCatchAndGivesTowardsTheBodyAfterIt) {
    MotionLibrary library;
    library.Parse(kPoses, "catch");
    for (const CatchShape& shape : {CatchShape{.pose = "catch_low"}, CatchShape{.pose = "catch_low", .sideways = -0.5f},
                                    CatchShape{.pose = "catch_low", .speedClass = 2, .secondsToBall = 0.4f}}) {
        const Motion motion = CatchMotion(library, shape);
        const float atBall = motion.TimeOf("CatchBall");
        const KeyCurve glove = CurveOf(motion, Channel::LeftHand);
        const KeyCurve hips = CurveOf(motion, Channel::Hips);
        // The still window reaches from 0.03 s before the event to 0.02 s after it; 1e-4 leaves
        // room for rounding only.
        for (const float offset : {-0.03f, -0.01f, 0.02f}) {
            EXPECT_LT(engine::Distance(glove.At(atBall + offset), glove.At(atBall)), 1e-4f) << shape.sideways;
        }
        const engine::Vec3 given = glove.At(atBall + 0.11f);
        // The poses hold the hands out along positive z, so a smaller z is nearer the body. By
        // 0.11 s the glove must have come back by more than 0.05 and the hips must have sunk.
        EXPECT_LT(given.z, glove.At(atBall).z - 0.05f) << shape.sideways;
        EXPECT_LT(hips.At(atBall + 0.11f).y, hips.At(atBall).y) << shape.sideways;
    }
}

}  // namespace
}  // namespace bake
