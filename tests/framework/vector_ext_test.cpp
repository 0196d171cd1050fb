/*
 * Checks the small vector, number, colour and segment helpers against values that can be worked
 * out by hand. The tests share no state; each passes literals to static helpers or to a segment it
 * builds itself. Results that go through trigonometry, roots or division are compared with a
 * tolerance, while those that only move or negate components are mostly compared exactly.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "framework/core/number_ext.h"
#include "framework/core/vector_ext.h"

namespace framework {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kRounding = 1e-5f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kRounding);
    EXPECT_NEAR(actual.y, expected.y, kRounding);
    EXPECT_NEAR(actual.z, expected.z, kRounding);
}

TEST(VectorExtensions, TurnsGoTheWayTheirNamesSay) {
    // With y up, right is clockwise: (1, 0) becomes (0, -1).
    EXPECT_EQ(Vector2Ext::Right({1, 0}), Vec2(0, -1));
    EXPECT_EQ(Vector2Ext::Left({1, 0}), Vec2(0, 1));
    // x1 * y2 - y1 * x2 gives 1 * 1 - 0 * 0 = 1; swapping the two vectors flips the sign.
    EXPECT_FLOAT_EQ(Vector2Ext::Cross({1, 0}, {0, 1}), 1.0f);
    EXPECT_FLOAT_EQ(Vector2Ext::Cross({0, 1}, {1, 0}), -1.0f);
    // Positive angles turn to the left, here in degrees.
    const Vec2 quarter = Vector2Ext::Rotate({1, 0}, 90.0f);
    EXPECT_NEAR(quarter.x, 0.0f, kRounding);
    EXPECT_NEAR(quarter.y, 1.0f, kRounding);
    // Half a turn negates both components whichever way it goes.
    const Vec2 back = Vector2Ext::RotateRadians({3, 4}, -3.14159265f);
    EXPECT_NEAR(back.x, -3.0f, 1e-4f);
    EXPECT_NEAR(back.y, -4.0f, 1e-4f);
    // The dot product 6 over the squared length 4 is 1.5, and 1.5 * (2, 0) is (3, 0): the length
    // of the axis cancels out.
    EXPECT_EQ(Vector2Ext::Project({3, 4}, {2, 0}), Vec2(3, 0));
}

TEST(VectorExtensions, GroundPositionsKeepXAndZ) {
    const Vec3 ball{1, 2, 3};
    EXPECT_EQ(Vector3Ext::ToVector2XZ(ball), Vec2(1, 3));
    EXPECT_EQ(Vector3Ext::ToVector2XY(ball), Vec2(1, 2));
    EXPECT_EQ(Vector3Ext::ToVector2YZ(ball), Vec2(2, 3));
    EXPECT_EQ(Vector2Ext::ToVector3XZ({1, 3}), Vec3(1, 0, 3));
    EXPECT_EQ(Vector2Ext::ToVector3XY({1, 2}), Vec3(1, 2, 0));
    EXPECT_EQ(Vector3Ext::WithY(ball, 9), Vec3(1, 9, 3));
    EXPECT_FLOAT_EQ(Vector3Ext::SqrDistanceTo(ball, {1, 2, 0}), 9.0f);
    EXPECT_FLOAT_EQ(Vector2Ext::DistanceTo({0, 0}, {3, 4}), 5.0f);
}

TEST(VectorExtensions, FoulTerritoryStartsOneBallRadiusPastEitherLine) {
    struct Case {
        // The y of a ground position is the z of the position in space.
        Vec2 ground;
        bool foul;
    };
    // The limit lies between 0.05 and 0.06 below zero and holds on each axis by itself.
    const Case cases[] = {
        {{-0.05f, 10}, false}, {{-0.06f, 10}, true}, {{10, -0.06f}, true}, {{0, 0}, false}, {{30, 40}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vector2Ext::IsInFoulTerritory(c.ground), c.foul) << c.ground.x << ", " << c.ground.y;
        EXPECT_EQ(Vector3Ext::IsInFoulTerritory(Vector2Ext::ToVector3XZ(c.ground)), c.foul);
    }
    // A height of -3 would be foul if it were taken for x or z.
    EXPECT_FALSE(Vector3Ext::IsInFoulTerritory({10, -3, 0})) << "the height does not count";
}

TEST(VectorExtensions, PointsOnTheSphereHaveTheirPoleUp) {
    // The first number is the part of a full turn round the vertical, the second the way up from
    // the lower pole at 0 to the upper at 1, with 0.5 on the equator.
    ExpectNear(Vector3Ext::PointOnSphere(0, 0.5f), {1, 0, 0});
    ExpectNear(Vector3Ext::PointOnSphere(0.25f, 0.5f), {0, 0, 1});
    // At a pole the turn makes no difference, so 0.7 and 0.3 are arbitrary.
    ExpectNear(Vector3Ext::PointOnSphere(0.7f, 1), {0, 1, 0});
    ExpectNear(Vector3Ext::PointOnSphere(0.3f, 0), {0, -1, 0});
    // The tolerance applies to each component and includes 1e-5 itself.
    EXPECT_TRUE(Vector3Ext::IsZero({1e-5f, -1e-5f, 0}));
    EXPECT_FALSE(Vector3Ext::IsZero({0, 2e-5f, 0}));
    EXPECT_EQ(Vector3Ext::ToString({1, -0.25f, 12.5f}), "(1, -0.25, 12.5)");
}

TEST(NumberExtensions, ComparisonsAllowTheCallersTolerance) {
    // In single precision 1.001 lies a little more than a thousandth above 1; in double precision a little less.
    EXPECT_TRUE(DoubleExt::AreEqual(1.0, 1.001, 0.001));
    EXPECT_FALSE(FloatExt::AreEqual(1.0f, 1.001f, 0.001f));
    EXPECT_TRUE(FloatExt::AreEqual(1.0f, 1.0009f, 0.001f));
    EXPECT_FALSE(FloatExt::AreEqual(1.0f, 1.002f, 0.001f));
    EXPECT_TRUE(FloatExt::AreGreaterThanOrEqual(1.0f - 5e-4f, 1.0f, 0.001f));
    EXPECT_FALSE(FloatExt::AreGreaterThanOrEqual(0.99f, 1.0f, 0.001f));
    EXPECT_FALSE(FloatExt::AreLessThanOrEqual(1.01f, 1.0f, 0.001f));
    EXPECT_TRUE(FloatExt::AreLessThanOrEqual(1.0005f, 1.0f, 0.001f));
    // The sum misses 0.3 by less than 1e-16, which a tolerance of 1e-12 forgives and one of nought
    // does not.
    EXPECT_TRUE(DoubleExt::AreEqual(0.1 + 0.2, 0.3, 1e-12));
    EXPECT_FALSE(DoubleExt::AreEqual(0.1 + 0.2, 0.3, 0.0));
}

TEST(NumberExtensions, SignedRootsKeepTheSignOnlyForOddRoots) {
    struct Case {
        double value;
        int root;
        double expected;
    };
    // An even root is taken of the magnitude: -16 with root 4 gives 2, while -8 with root 3 gives
    // -2.
    const Case cases[] = {{-8, 3, -2}, {-16, 4, 2}, {27, 3, 3}, {16, 2, 4}, {-32, 5, -2}};
    for (const Case& c : cases) {
        EXPECT_NEAR(DoubleExt::SignedRoot(c.value, c.root), c.expected, 1e-9) << c.value << " root " << c.root;
        EXPECT_NEAR(FloatExt::SignedRoot(static_cast<float>(c.value), c.root), static_cast<float>(c.expected), 1e-5f);
    }
}

TEST(ColourExtensions, TheHighestByteOfAPackedColourIsIgnored) {
    // Below the top byte come red 0x80, green 0x00 and blue 0xFF; 0x80 is 128, hence 128 / 255.
    const engine::Color packed = ColorExt::Create(std::uint32_t{0xFF8000FF});
    EXPECT_FLOAT_EQ(packed.r, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(packed.g, 0.0f);
    EXPECT_FLOAT_EQ(packed.b, 1.0f);
    EXPECT_FLOAT_EQ(packed.a, 1.0f);
    const engine::Color bytes = ColorExt::Create(255, 51, 0);
    EXPECT_FLOAT_EQ(bytes.r, 1.0f);
    // 51 / 255 is 0.2.
    EXPECT_FLOAT_EQ(bytes.g, 0.2f);
    EXPECT_FLOAT_EQ(bytes.b, 0.0f);
    EXPECT_FLOAT_EQ(bytes.a, 1.0f);
}

TEST(Segments, TheClosestPointIsClampedToTheEnds) {
    const Segment segment({0, 0, 0}, {0, 0, 10});
    EXPECT_FLOAT_EQ(segment.Length(), 10.0f);
    ExpectNear(segment.Direction(), {0, 0, 1});
    // The point lies at -5 along the segment and is held at 0; the one at 15 is held at 10.
    ExpectNear(segment.ClosestPoint({1, 0, -5}), {0, 0, 0});
    ExpectNear(segment.ClosestPoint({1, 0, 5}), {0, 0, 5});
    ExpectNear(segment.ClosestPoint({1, 0, 15}), {0, 0, 10});

    // This form takes a start, a direction and a length, so the end is 1 + 4 = 5 along x.
    const Segment given({1, 2, 3}, {1, 0, 0}, 4);
    ExpectNear(given.End(), {5, 2, 3});
    ExpectNear(given.Displacement(), {4, 0, 0});
    // Only the 3 - 1 = 2 along the direction counts; the 5 in height falls away.
    ExpectNear(given.ClosestPoint({3, 7, 3}), {3, 2, 3});

    // A segment of no length has no direction, and every point is nearest to its one end.
    const Segment point({2, 0, 2}, {2, 0, 2});
    // Dividing by the length here would give NaN, which fails each comparison.
    ExpectNear(point.ClosestPoint({9, 9, 9}), {2, 0, 2});
}

}  // namespace
}  // namespace framework
