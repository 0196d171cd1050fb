/*
 * These tests check the math helpers against answers worked out by hand: polynomial roots, time
 * ranges, plane and space geometry, rotations, number helpers and curves. Most of them run a table
 * of inputs through one function and compare the results, often with a tolerance because the work
 * is done in floats. Output parameters are often preset to an odd value, so that a function which
 * should write them but doesn't is noticed. A seeded sweep adds many generated polynomials whose
 * roots are known beforehand. The root comparison helper also serves other short lists of floats.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "utils/containers/time_range.h"
#include "utils/math/curves.h"
#include "utils/math/ellipse.h"
#include "utils/math/equations.h"
#include "utils/math/line_segment.h"
#include "utils/math/math_utils.h"
#include "utils/math/quaternion_tools.h"
#include "utils/math/vector_tools.h"
#include "utils/misc/utilities.h"

namespace utils {
namespace {

using engine::Vec2;
using engine::Vec3;
using Roots = std::vector<float>;

void ExpectRoots(const Roots& found, const Roots& expected, float tolerance = 1e-4f) {
    // Lists of different lengths end the helper here, which keeps the loop below from indexing
    // past the shorter one.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(found[i], expected[i], tolerance);
    }
}

// The list is taken by value, so sorting leaves the caller's own untouched. It is for comparisons
// where the solver's order of roots does not matter.
Roots Sorted(Roots roots) {
    std::ranges::sort(roots);
    return roots;
}

/// The product of x² + p1 x + q1 and x² + p2 x + q2.
QuarticEquation Product(float p1, float q1, float p2, float q2) {
    // For x² - 3x + 2 and x² + 1 this gives 1, -3, 3, -3, 2, the quartic solved below with the
    // real roots 2 and 1.
    return {1, p1 + p2, q1 + q2 + p1 * p2, p1 * q2 + p2 * q1, q1 * q2};
}

TEST(Equations, KnownPolynomialsGiveTheirRootsInOrder) {
    ExpectRoots(QuadraticEquation(1, -3, 2).Solve(), {1, 2});
    // A zero leading coefficient falls back to the lower degree: 2x - 4 = 0 gives 2.
    ExpectRoots(QuadraticEquation(0, 2, -4).Solve(), {2});
    ExpectRoots(QuadraticEquation(0, 0, 1).Solve(), {});
    // The cubic is 2(x - 4)(x + 3)(x - 1). Its roots come in the solver's own order, not sorted,
    // and the comparison holds it to that order.
    ExpectRoots(CubicEquation(2, -4, -22, 24).Solve(), {4, -3, 1});
    // A triple root is listed three times.
    ExpectRoots(CubicEquation(1, -3, 3, -1).Solve(), {1, 1, 1});
    ExpectRoots(CubicEquation(1, 0, 0, -8).Solve(), {2});
    // What remains is x² + x + 1, whose discriminant is -3, so there are no real roots.
    ExpectRoots(CubicEquation(0, 1, 1, 1).Solve(), {});
    ExpectRoots(QuarticEquation(1, -11, 41, -61, 30).Solve(), {5, 3, 1, 2});
    ExpectRoots(QuarticEquation(1, -3, 3, -3, 2).Solve(), {2, 1});
    // This is (x² + 1)(x² + 4), which is positive for every real x.
    ExpectRoots(QuarticEquation(1, 0, 5, 0, 4).Solve(), {});
}

TEST(Equations, AQuadraticSolvedForAValueCountsItsRootsAndZeroesWhatItLeavesUnset) {
    struct Case {
        QuadraticEquation equation;
        float value;
        unsigned count;
        float solution1;
        float solution2;
    };
    // Solving for a value moves it to the other side: x² - 3x + 2 = 2 becomes x² - 3x = 0, with
    // roots 0 and 3. The third row has a negative leading term and still gives the smaller root
    // first.
    for (const auto& [equation, value, count, solution1, solution2] : std::vector<Case>{
             {{1, -3, 2}, 0, 2, 1, 2},
             {{1, -3, 2}, 2, 2, 0, 3},
             {{-1, 3, -2}, 0, 2, 1, 2},
             {{1, -2, 1}, 0, 1, 1, 0},
             {{1, 0, 1}, 0, 0, 0, 0},
             {{0, 2, -4}, 2, 1, 3, 0},
         }) {
        SCOPED_TRACE(equation.ToString() + fmt::format(" = {}", value));
        // The preset -99 shows that a solution the equation does not have is overwritten with 0
        // and not left alone.
        float found1 = -99.0f;
        float found2 = -99.0f;
        EXPECT_EQ(equation.Solve(value, found1, found2), count);
        EXPECT_FLOAT_EQ(found1, solution1);
        EXPECT_FLOAT_EQ(found2, solution2);
    }
    // With no terms left but the constant the one root is not finite: it is counted, and left out of the list.
    float found1 = 0.0f;
    float found2 = 0.0f;
    EXPECT_EQ(QuadraticEquation(0, 0, 1).Solve(0.0f, found1, found2), 1u);
    EXPECT_FALSE(std::isfinite(found1));
    EXPECT_TRUE(QuadraticEquation(1, 0, 1).Solve().empty());
}

TEST(Equations, ACubicWithOneRealRootKeepsItsConjugatePair) {
    // The roots of x³ = 8 are 2 and the pair -1 ± i√3.
    const auto outcome = CubicEquation(1, 0, 0, -8).GetSolutions();
    EXPECT_EQ(outcome.NumRealSolutions(), 1);
    ASSERT_TRUE(outcome.ComplexSolutons().has_value());
    const auto [z2, z3] = *outcome.ComplexSolutons();
    EXPECT_NEAR(z2.real(), -1.0, 1e-9);
    EXPECT_NEAR(z2.imag(), std::sqrt(3.0), 1e-9);
    EXPECT_EQ(z3, std::conj(z2));

    const auto threeReal = CubicEquation(1, -6, 11, -6).GetSolutions();
    EXPECT_EQ(threeReal.NumRealSolutions(), 3);
    EXPECT_FALSE(threeReal.ComplexSolutons().has_value());
    ExpectRoots(threeReal.RealSolutionList(), {3, 1, 2});
    // The cubic is (x - 1)(x - 2)(x - 3), so at 4 it is 3 · 2 · 1 = 6.
    EXPECT_FLOAT_EQ(CubicEquation(1, -6, 11, -6).Calculate(4.0f), 6.0f);
}

TEST(Equations, AQuarticWithAVanishingLeadingTermSaysSoAndStillSolvesWhatItWasGiven) {
    std::vector<std::string> errors;
    // The sink must exist before the quartic is built, because the error is reported by its
    // constructor.
    const engine::LogSink sink([&](const engine::LogEntry& entry) { errors.emplace_back(entry.text); },
                               engine::LogLevel::Error);
    // These are the coefficients 1, -11, 41, -61, 30 times 0.0005: small enough to be reported,
    // yet with the same roots 5, 3, 1 and 2.
    const QuarticEquation nearlyCubic(0.0005f, -0.0055f, 0.0205f, -0.0305f, 0.015f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "Can't solve a quartic with a = 0 (actual value =  0.0005)");
    ExpectRoots(nearlyCubic.Solve(), {5, 3, 1, 2}, 2e-3f);
    // The factor stays in the value: at 4 the product 3 · 2 · 1 · -1 is -6, times 0.0005.
    EXPECT_NEAR(nearlyCubic.Calculate(4.0f), 0.0005f * -6.0f, 1e-6f);

    const QuarticEquation plain(2, -22, 82, -122, 60);
    EXPECT_EQ(errors.size(), 1u) << "a leading term clear of zero is no error";
    // The printed coefficients are those given divided by the leading 2.
    EXPECT_EQ(plain.ToString(), "A = 1 B = -11 C= 41 D = -61 E = 30");
}

TEST(Equations, RootsAreFoundAgainOverASeededSweep) {
    // The fixed seed makes a failing case come up again on the next run.
    engine::RandomStream random(7);
    // Quarters keep the coefficients exact, so repeated and symmetric roots come up as they are.
    const auto draw = [&] { return static_cast<float>(random.Range(-16, 17)) / 4.0f; };
    // The sweep ends at the first failure, so one fault does not print thousands of messages.
    for (int i = 0; i < 20000 && !HasFailure(); ++i) {
        const float a = draw();
        const float b = draw();
        const float c = draw();
        const float d = draw();
        SCOPED_TRACE(fmt::format("{} {} {} {}", a, b, c, d));
        // The coefficients are the expansion of (x - a)(x - b)(x - c), so the roots are known
        // without solving anything.
        ExpectRoots(Sorted(CubicEquation(1, -(a + b + c), a * b + a * c + b * c, -a * b * c).Solve()),
                    Sorted({a, b, c}));
        ExpectRoots(Sorted(Product(-(a + b), a * b, -(c + d), c * d).Solve()), Sorted({a, b, c, d}), 2e-3f);
        // The second factor is (x - c)² + d², with roots c ± di. With d = 0 it would add c as a
        // real double root, so that case is left out and a and b alone are expected.
        if (d != 0.0f) {
            ExpectRoots(Sorted(Product(-(a + b), a * b, -2 * c, c * c + d * d).Solve()), Sorted({a, b}), 2e-3f);
        }
    }
}

TEST(TimeRanges, MergingAndCuttingFollowTheTolerance) {
    std::vector<TimeRange> set = {{2, 3}, {0, 1}, {1.000005f, 1.5f}};
    // Merging also sorts. [0, 1] and [1.000005, 1.5] are 0.000005 apart, within the tolerance, and
    // become [0, 1.5]; [2, 3] stays separate.
    TimeRange::MergeOverlapingRanges(set);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].MaxTime(), 1.5f);

    // Each row cuts a range out of [0, 1] and lists the lower and upper end of every piece left,
    // in pairs. Cutting [0, 0.5] leaves [0.5, 1]; with the inclusive flag set, an instant at 0 is
    // left as well.
    const struct {
        TimeRange excluded;
        bool inclusive;
        Roots ends;
    } kCuts[] = {{{0.5f, 0.7f}, false, {0, 0.5f, 0.7f, 1}},
                 {{-1, 2}, false, {}},
                 {{2, 3}, false, {0, 1}},
                 {{1, 2}, false, {}},
                 {{0, 0.5f}, false, {0.5f, 1}},
                 {{0, 0.5f}, true, {0, 0, 0.5f, 1}}};
    for (const auto& cut : kCuts) {
        Roots ends;
        for (const TimeRange& piece : TimeRange::Exclude(cut.excluded, TimeRange(0, 1), cut.inclusive)) {
            ends.insert(ends.end(), {piece.MinTime(), piece.MaxTime()});
        }
        // The comparison allows 1e-4, so ends that the inclusive flag moves by the small range
        // value still match.
        ExpectRoots(ends, cut.ends);
    }
}

TEST(TimeRanges, InstantsKeepWhatTheyWereMadeAsAndEndsCountWithinTheTolerance) {
    // The first of a merged run is the one kept: an instant stays one, however wide it grows.
    std::vector<TimeRange> set = {TimeRange(0.5f), {0, 1}, {3, 4}};
    // The instant at 0.5 sorts behind [0, 1] and is absorbed by it.
    TimeRange::MergeOverlapingRanges(set);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].MinTime(), 0.0f);
    EXPECT_EQ(set[0].MaxTime(), 1.0f);
    EXPECT_FALSE(set[0].PointRange()) << "[0, 1] starts first";
    std::vector<TimeRange> widened = {TimeRange(1), {1, 2}};
    TimeRange::MergeOverlapingRanges(widened);
    ASSERT_EQ(widened.size(), 1u);
    // Being an instant is not worked out again from the ends, so it must not be read as having no
    // length: this one now runs from 1 to 2.
    EXPECT_TRUE(widened[0].PointRange());
    EXPECT_EQ(widened[0].MaxTime(), 2.0f);

    const TimeRange range(1, 2);
    EXPECT_TRUE(range.IsValueInSet(2 + 5e-6f));
    EXPECT_FALSE(range.IsValueInSet(2 + 2e-5f));
    // The strict test leaves out the end itself.
    EXPECT_FALSE(range.IsValueInSetNotEqual(2));
    // A range made shorter than the tolerance counts as an instant from the start.
    EXPECT_TRUE(TimeRange(2, 2 + 5e-6f).PointRange());
    // Ends given the wrong way round are put in order.
    EXPECT_EQ(TimeRange(3, 1).MinTime(), 1.0f);

    // The first argument is what gets removed and the second is what it is removed from. An
    // instant inside the cut disappears, and one outside it comes back still an instant.
    EXPECT_TRUE(TimeRange::Exclude(TimeRange(0, 1), TimeRange(0.5f), false).empty());
    const std::vector<TimeRange> outside = TimeRange::Exclude(TimeRange(0, 1), TimeRange(1.5f), false);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_TRUE(outside[0].PointRange());
    EXPECT_TRUE(TimeRange::Exclude(TimeRange(0, 1), std::vector<TimeRange>{}, false).empty());

    const std::vector<TimeRange> upper = TimeRange::Exclude(TimeRange(0.5f, 1), TimeRange(0, 1), true);
    ASSERT_EQ(upper.size(), 2u);
    // With the inclusive flag the ends of the cut go too, so the lower piece stops one small range
    // value before 0.5.
    EXPECT_EQ(upper[0].MaxTime(), 0.5f - TimeRange::kSmallRangeValue);
    EXPECT_TRUE(upper[1].PointRange()) << "what is left above is shorter than the tolerance";
    EXPECT_EQ(upper[1].MinTime(), 1 + TimeRange::kSmallRangeValue);
}

TEST(Geometry, TurnsTakeTheShorterWayAndStopAtTheTarget) {
    // A turn of 30 degrees from forward toward left gives x = -sin 30° = -0.5.
    const Vec3 turned = VectorTools::TurnToward_XZ(engine::kForward, engine::kLeft, 30);
    EXPECT_NEAR(turned.x, -0.5f, 1e-5f);
    // Right is 90 degrees away, so a limit of 120 stops there and does not swing past it.
    EXPECT_NEAR(VectorTools::TurnToward_XZ(engine::kForward, engine::kRight, 120).x, 1, 1e-5f);
    EXPECT_NEAR(VectorTools::TurnToward_XY(engine::kRight, engine::kDown, 30).y, -0.5f, 1e-5f);
    // Already facing the way asked, nothing turns, even with a limit below 0.
    EXPECT_EQ(VectorTools::TurnToward_XZ(engine::kForward, Vec3(0, 5, 2), -30), engine::kForward);
    // The XY turn ignores z, so (3, 0, -4) already counts as facing right.
    EXPECT_EQ(VectorTools::TurnToward_XY(engine::kRight, Vec3(3, 0, -4), -30), engine::kRight);
    // From 350 to 10 the short way is 20 degrees up through 0. A step of 5 reaches 355, and a step
    // of 30 is cut to 20 and wraps to 10.
    EXPECT_EQ(Utilities::MoveToTargetAngle(350, 10, 5), 355);
    EXPECT_EQ(Utilities::MoveToTargetAngle(350, 10, 30), 10);
    EXPECT_EQ(VectorTools::GetAbsoluteAngle({0, -1}), 270);
}

TEST(Geometry, AnglesWrapIntoOneTurnAndMeasureTheShortWayRound) {
    struct Case {
        float angle;
        float wrapped;
    };
    // A tiny negative angle would round up to a whole turn, which is not in [0, 360).
    for (const Case& c : {Case{-30, 330}, Case{360, 0}, Case{725, 5}, Case{-360, 0}, Case{-1e-6f, 0}, Case{0, 0}}) {
        EXPECT_EQ(VectorTools::ClampAngle_0_360(c.angle), c.wrapped) << c.angle;
        float kept = c.angle;
        // The pointer form changes the angle in place and must agree with the form that returns
        // it.
        VectorTools::ClampAngle_0_360(&kept);
        EXPECT_EQ(kept, c.wrapped) << c.angle;
    }
    struct Between {
        float from;
        float to;
        float distance;
    };
    // 10 and 350 differ by 340, and the shorter way round is 360 - 340 = 20. An angle of 725
    // counts as 5.
    for (const Between& c : {Between{10, 350, 20}, Between{350, 10, 20}, Between{0, 180, 180}, Between{-90, 90, 180},
                             Between{725, 0, 5}}) {
        EXPECT_EQ(VectorTools::GetAngleBetween(c.from, c.to), c.distance) << c.from << " to " << c.to;
    }
    struct Absolute {
        Vec2 v;
        float angle;
    };
    // Angles run counterclockwise from the positive x axis, and a vector of no length gives 0.
    for (const Absolute& c :
         {Absolute{{0, 1}, 90}, Absolute{{-1, 0}, 180}, Absolute{{0, 0}, 0}, Absolute{{1, -1}, 315}}) {
        EXPECT_NEAR(VectorTools::GetAbsoluteAngle(c.v), c.angle, 1e-4f) << c.v.x << ", " << c.v.y;
    }
}

TEST(Geometry, AHalfLineMeetsOnlyAPlaneAheadAndASegmentIsNearestAtItsEnds) {
    Vec3 hit(5.0f);
    // The height falls from 10 by 2 for each unit of the direction, so the plane is met after 5
    // units, at x = 5.
    EXPECT_TRUE(VectorTools::RayPlaneIntersect({0, 10, 0}, {1, -2, 0}, {0, 0, 0}, engine::kUp, hit));
    EXPECT_EQ(hit, Vec3(5, 0, 0));
    for (const Vec3& direction : {Vec3(1, 0, 0), Vec3(0, 1, 0)}) {
        // The preset is restored on each pass to prove that a miss writes zero into hit.
        hit = Vec3(5.0f);
        EXPECT_FALSE(VectorTools::RayPlaneIntersect({0, 10, 0}, direction, {0, 0, 0}, engine::kUp, hit));
        EXPECT_EQ(hit, Vec3(0.0f)) << "parallel or behind";
    }

    Vec3 nearest;
    // The foot of the perpendicular would lie at x = -3, before the start, so the start is
    // nearest, at √(3² + 4²) = 5.
    EXPECT_FLOAT_EQ(VectorTools::ClosestVector3OnLineSegmentToVector3({-3, 4, 0}, {0, 0, 0}, {10, 0, 0}, nearest), 5);
    EXPECT_EQ(nearest, Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(VectorTools::ClosestVector3OnLineSegmentToVector3({4, 3, 0}, {0, 0, 0}, {10, 0, 0}, nearest), 3);
    EXPECT_EQ(nearest, Vec3(4, 0, 0));
    EXPECT_FLOAT_EQ(VectorTools::ClosestVector3OnLineSegmentToVector3({13, 4, 0}, {0, 0, 0}, {10, 0, 0}, nearest), 5);
    EXPECT_EQ(nearest, Vec3(10, 0, 0));
    // With both ends equal there is no direction to project on, and the shared end is the answer.
    EXPECT_FLOAT_EQ(VectorTools::ClosestVector3OnLineSegmentToVector3({1, 1, 0}, {2, 1, 0}, {2, 1, 0}, nearest), 1);
    EXPECT_EQ(nearest, Vec3(2, 1, 0)) << "a segment of no length";

    // Either point on the line counts for both sides.
    EXPECT_TRUE(VectorTools::PointsSameSide({5, 0}, {1, -1}, {0, 0}, {10, 0}));
    EXPECT_TRUE(VectorTools::PointsSameSide({1, 1}, {2, 3}, {0, 0}, {10, 0}));
    EXPECT_FALSE(VectorTools::PointsSameSide({1, 1}, {2, -3}, {0, 0}, {10, 0}));
}

TEST(Geometry, ATriangleHoldsItsEdgesAndASegmentThatPassesThroughTouchesIt) {
    const Vec2 t0(0, 0);
    const Vec2 t1(4, 0);
    const Vec2 t2(0, 4);
    struct Inside {
        Vec2 point;
        bool inside;
    };
    // The long edge is the line x + y = 4: (2, 2) lies on it and counts as inside, while (3, 3) is
    // beyond it.
    for (const Inside& c : {Inside{{1, 1}, true}, Inside{{2, 2}, true}, Inside{{0, 0}, true}, Inside{{3, 3}, false},
                            Inside{{-1, 1}, false}}) {
        EXPECT_EQ(VectorTools::PointInTriangle(c.point, t0, t1, t2), c.inside) << c.point.x << ", " << c.point.y;
    }
    struct Touch {
        Vec2 start;
        Vec2 end;
        bool touches;
    };
    // Right through across the two short edges, in over the foot and out over the long edge, from inside out, and
    // two that pass by.
    for (const Touch& c : {Touch{{-1, 1}, {5, 1}, true}, Touch{{3, -1}, {3, 2}, true}, Touch{{1, 1}, {9, 9}, true},
                           Touch{{5, 5}, {9, 1}, false}, Touch{{-1, -1}, {-1, 5}, false}}) {
        EXPECT_EQ(VectorTools::TriangleLineSegmentIntersect(c.start, c.end, t0, t1, t2), c.touches)
            << c.start.x << ", " << c.start.y << " to " << c.end.x << ", " << c.end.y;
    }
}

TEST(Geometry, ARectangleIsMetOnlyAtItsEdgesAndAPointLiesBetweenTwoLinesOnlyStrictly) {
    const Vec2 r0(0, 0);
    const Vec2 r1(4, 0);
    const Vec2 r2(4, 2);
    const Vec2 r3(0, 2);
    Vec2 point(9, 9);
    // The segment starts inside and leaves through the top edge, where y is 2.
    EXPECT_TRUE(VectorTools::RectangleLineSegmentIntersect({2, 1}, {2, 5}, r0, r1, r2, r3, point));
    EXPECT_EQ(point, Vec2(2, 2));
    EXPECT_FALSE(VectorTools::RectangleLineSegmentIntersect({1, 1}, {3, 1}, r0, r1, r2, r3, point))
        << "a segment wholly inside crosses no edge";

    // Two upward lines at x = 0 and x = 2.
    const auto between = [](Vec2 p) { return VectorTools::PointBetweenVectors({0, 0}, {0, 1}, {2, 0}, {2, 1}, p); };
    EXPECT_TRUE(between({1, 0.5f}));
    // The lines run on without end, so a point far below their given points is still between them.
    EXPECT_TRUE(between({1, -7}));
    EXPECT_FALSE(between({0, 0.5f})) << "on a line is not between";
    EXPECT_FALSE(between({3, 0.5f}));
}

TEST(Geometry, TurningAboutAnAxisKeepsItsSenseAndReflectionUsesTheNormalsDirectionOnly) {
    // About the up axis the turn goes toward the right, whichever side the target lies on.
    EXPECT_NEAR(VectorTools::TurnToward(engine::kForward, engine::kRight + engine::kUp, engine::kUp, 30).x, 0.5f,
                1e-5f);
    // Left is 90 degrees away the other way, but the axis fixes the sense of turning, so x still
    // becomes +0.5. The next line flips the axis and with it the sense.
    EXPECT_NEAR(VectorTools::TurnToward(engine::kForward, engine::kLeft, engine::kUp, 30).x, 0.5f, 1e-5f);
    EXPECT_NEAR(VectorTools::TurnToward(engine::kForward, engine::kLeft, -engine::kUp, 30).x, -0.5f, 1e-5f);
    // The target's length of 3 does not matter, and the limit of 120 is cut to the 90 degrees
    // there are.
    const Vec3 stopped = VectorTools::TurnToward(engine::kForward, 3.0f * engine::kRight, engine::kUp, 120);
    EXPECT_NEAR(stopped.x, 1, 1e-5f);
    EXPECT_NEAR(stopped.z, 0, 1e-5f);

    // The normal is brought to length 1 first. Used as given, (0, 5) would send y to -1 + 2 · 5 ·
    // 5 = 49.
    const Vec2 reflected = VectorTools::ReflectXYVector({1, -1}, {0, 5});
    EXPECT_FLOAT_EQ(reflected.x, 1);
    EXPECT_FLOAT_EQ(reflected.y, 1);
    const Vec2 quarter = VectorTools::Rotate({1, 0}, 90);
    EXPECT_NEAR(quarter.x, 0, 1e-6f);
    EXPECT_NEAR(quarter.y, 1, 1e-6f);

    // Each angle moves the short way round by its share of the distance.
    const Vec3 halfway = VectorTools::LerpEulerAngles({350, 0, 90}, {10, 180, 0}, 0.5f);
    // From 350 to 10 the middle is reached through 360, and the result is wrapped to 0. The plain
    // average would have been 180.
    EXPECT_NEAR(halfway.x, 0, 1e-4f);
    EXPECT_NEAR(halfway.y, 90, 1e-4f);
    EXPECT_NEAR(halfway.z, 45, 1e-4f);
}

TEST(Geometry, CircleCrossingsComeNearestFirst) {
    Vec2 first;
    Vec2 second;
    // Nearness is measured from the segment's start at (2, 0), so the crossing at (1, 0) comes
    // before the one at (-1, 0).
    EXPECT_EQ(VectorTools::CircleLineSegmentIntersect({0, 0}, 1, {2, 0}, {-2, 0}, first, second), 2u);
    EXPECT_EQ(first, Vec2(1, 0));
    // Starting at the centre, the segment leaves the circle once, and that lone crossing goes into
    // the first output.
    EXPECT_EQ(VectorTools::CircleLineSegmentIntersect({0, 0}, 1, {0, 0}, {-2, 0}, first, second), 1u);
    EXPECT_EQ(first, Vec2(-1, 0));
    EXPECT_EQ(VectorTools::CircleLineSegmentIntersect({0, 0}, 1, {0, 0}, {0, 0}, first, second), 0u);
}

TEST(Geometry, LinesCrossWhereverTheyMeetAndSegmentsOnlyWithinTheirEnds) {
    Vec2 point(9, 9);
    float ratio1 = 9;
    float ratio2 = 9;
    // Each line is given as a point and a direction, and the ratios count in lengths of that
    // direction: 3 / 2 = 1.5 along the first and 1 / 4 = 0.25 along the second.
    EXPECT_TRUE(VectorTools::LinesIntersect({0, 0}, {2, 0}, {3, -1}, {0, 4}, point, ratio1, ratio2));
    EXPECT_EQ(point, Vec2(3, 0));
    EXPECT_FLOAT_EQ(ratio1, 1.5f);
    EXPECT_FLOAT_EQ(ratio2, 0.25f);

    // Half-lines pointing away from each other: no meeting, but the lines' crossing is left in the point.
    EXPECT_FALSE(VectorTools::RaysIntersect({0, 0}, {-1, 0}, {3, 1}, {0, 1}, point, ratio1, ratio2));
    EXPECT_EQ(point, Vec2(3, 0));

    EXPECT_TRUE(VectorTools::LineSegmentsIntersect({0, 0}, {2, 2}, {2, 2}, {5, 0}, point));
    EXPECT_EQ(point, Vec2(2, 2));
    // Here the arguments are end points. The lines cross at (2, 2), past the first segment's end
    // at (1, 1), so callers must go by the returned value and not by the point.
    EXPECT_FALSE(VectorTools::LineSegmentsIntersect({0, 0}, {1, 1}, {0, 4}, {4, 0}, point));
    EXPECT_EQ(point, Vec2(2, 2));

    // Through two points each, lines meet beyond the points too.
    EXPECT_TRUE(VectorTools::LineIntersectionPoint({0, 0}, {1, 1}, {0, 4}, {1, 3}, point));
    EXPECT_EQ(point, Vec2(2, 2));
    // Both lines rise at the same slope, so the point is reset to zero.
    EXPECT_FALSE(VectorTools::LineIntersectionPoint({0, 0}, {1, 1}, {0, 4}, {1, 5}, point));
    EXPECT_EQ(point, Vec2(0, 0));

    // Parallel lines never meet, and leave nothing behind.
    EXPECT_FALSE(VectorTools::LineSegmentsIntersect({0, 0}, {4, 0}, {0, 1}, {4, 1}, point));
    EXPECT_EQ(point, Vec2(0, 0));
    // The directions (1, 1) and (-2, -2) are parallel though opposite, and both ratios are cleared
    // as well.
    EXPECT_FALSE(VectorTools::LinesIntersect({0, 0}, {1, 1}, {5, 0}, {-2, -2}, point, ratio1, ratio2));
    EXPECT_EQ(ratio1, 0);
    EXPECT_EQ(ratio2, 0);
}

TEST(Geometry, PointOnSegmentIsJudgedAlikeInEitherDirection) {
    struct Case {
        Vec2 start;
        Vec2 end;
        Vec2 point;
        bool isOnSegment;
    };
    constexpr float kTolerance = 0.01f;
    // The row ending at (2.005, 4) is slightly slanted: at height 3 its x is 2.00375, so (2, 3) is
    // off by less than the tolerance of 0.01. In the row after it the point is 0.5 away and fails.
    for (const auto& [start, end, point, isOnSegment] : {
             Case{{0, 0}, {4, 4}, {2, 2}, true},
             Case{{4, 4}, {0, 0}, {2, 2}, true},
             Case{{4, 0}, {0, 4}, {2, 2}, true},
             // Inside the box of the edge, but well off its line.
             Case{{4, 0}, {0, 4}, {0, 0}, false},
             Case{{0, 4}, {4, 0}, {0, 0}, false},
             Case{{4, 0}, {0, 4}, {3, 3}, false},
             Case{{2, 0}, {2.005f, 4}, {2, 3}, true},
             Case{{2, 4}, {2, 0}, {2.5f, 3}, false},
             Case{{0, 0}, {4, 4}, {5, 5}, false},
         }) {
        EXPECT_EQ(LineSegment(start, end).IsPointOnSegment(point, kTolerance), isOnSegment)
            << fmt::format("({}, {}) on ({}, {})-({}, {})", point.x, point.y, start.x, start.y, end.x, end.y);
    }
}

TEST(Geometry, SegmentAnswersItsNearestPointSideAndEqualityWhicheverWayItRuns) {
    const LineSegment segment({0, 0}, {4, 0});
    constexpr float kPrecision = 1e-5f;
    // The first point drops straight onto the segment; the other two lie past an end and are held
    // to it.
    const std::array<std::pair<Vec2, Vec2>, 3> cases = {{{{2, 3}, {2, 0}}, {{-1, 1}, {0, 0}}, {{6, -2}, {4, 0}}}};
    for (const auto& [point, nearest] : cases) {
        EXPECT_EQ(segment.ClosestPoint(point, kPrecision), nearest) << point.x << ", " << point.y;
    }
    // The distance is 3, returned squared as 9.
    EXPECT_EQ(segment.SqrDistanceToClosestPoint({2, 3}, kPrecision), 9.0f);
    EXPECT_EQ(LineSegment({1, 1}, {1, 1}).ClosestPoint({5, 5}, 0.0f), Vec2(1, 1));

    // A point on the line lies on the positive side.
    EXPECT_TRUE(segment.AreOnSameSide({2, 0}, {2, -1}));
    EXPECT_FALSE(segment.AreOnSameSide({2, 0}, {2, 1}));

    const LineSegment reversed({4, 0}, {0, 0});
    EXPECT_TRUE(segment == reversed);
    // Segments that compare equal in either direction must also hash alike, or a hashed container
    // would treat them as different.
    EXPECT_EQ(segment.GetHashCode(), reversed.GetHashCode());
    EXPECT_TRUE(segment == LineSegment({0, 0}, {4, 0.000001f}));
    EXPECT_FALSE(segment == LineSegment({0, 0}, {4, 0.001f}));

    // Only the matrix's rotation and scale move a mesh's vertices.
    const std::array<Vec3, 3> vertices = {Vec3(1, 5, 2), Vec3(0, 0, 0), Vec3(3, 5, 2)};
    // The matrix shifts by 10 on each axis, with no turn and a scale of 1, so the vertices should
    // come through unchanged.
    const engine::Mat4 shift = engine::ComposeMatrix(Vec3(10, 10, 10), engine::Quat(1, 0, 0, 0), Vec3(1));
    const LineSegment edge(0, 2, vertices, shift, {0, 2}, {});
    EXPECT_EQ(edge.Vertices[0], vertices[0]);
    // The flat form keeps x and z and drops the height: (3, 5, 2) becomes (3, 2).
    EXPECT_EQ(edge.Vertices2D[1], Vec2(3, 2));
    EXPECT_EQ(edge.Normal, Vec2(0, 1));
    EXPECT_EQ(edge.Length, 2.0f);
}

TEST(Geometry, AClonedSegmentCanBeMovedWithoutMovingItsSource) {
    const LineSegment source({0, 0}, {4, 0}, {1.0f, 2.0f});
    // The clone needs arrays of its own for the points and the heights; if they were shared, the
    // writes below would show in the source.
    LineSegment clone = source.Clone();
    clone.Vertices2D[1] = {9, 9};
    clone.Height[0] = 5.0f;
    EXPECT_EQ(source.Vertices2D[1], Vec2(4, 0));
    EXPECT_EQ(source.Height[0], 1.0f);
}

TEST(Geometry, EulerAnglesSurviveTheRoundTripEvenLookingStraightDown) {
    // At a pitch of 90 or 270 degrees, yaw and roll turn about the same line and cannot be told
    // apart. Those rows use a roll of 0, and the whole turn is expected back as yaw.
    for (const Vec3& angles : {Vec3(20, 30, 10), Vec3(90, 40, 0), Vec3(270, 200, 0)}) {
        const Vec3 back = QuaternionTools::QuaternionToVector3(QuaternionTools::Vector3ToQuaternion(angles));
        ExpectRoots({back.x, back.y, back.z}, {angles.x, angles.y, angles.z}, 1e-2f);
    }
}

TEST(Geometry, EllipseIsReachedFromItsCentreAndItsFoci) {
    // The foci lie 3 from the centre and the long half axis is 5, so the short half axis is √(25 -
    // 9) = 4. That gives the heights 4 and -4, and both foci see the end of the long axis at x =
    // 5.
    const Ellipse ellipse(engine::kZero, engine::kRight, engine::kForward, 3, 5);
    ExpectRoots({ellipse.GetPointAtAngleFromCenter(90).y, ellipse.GetPointAtAngleFromFocalOne(0).x,
                 ellipse.GetPointAtAngleFromFocalTwo(0).x, ellipse.SnapPointToEllipse({0, -1}).y},
                {4, 5, 5, -4});
}

TEST(Numbers, NearestMultipleBreaksTiesAwayFromZero) {
    // 14 lies midway between 12 and 16 and goes to 16; -14 goes to -16, not up to -12.
    for (const auto [n, expected] : {std::pair{13, 12}, {14, 16}, {-13, -12}, {-14, -16}, {0, 0}}) {
        EXPECT_EQ(MathUtils::ClosestNumberDivisibleBy(n, 4), expected);
    }
}

TEST(Numbers, RemapClampsIntoTheSourceRangeEitherWayRoundOrExtrapolates) {
    struct Case {
        float value;
        float fromMin;
        float fromMax;
        bool clamp;
        float expected;
    };
    // With the source range 10 to 0, 15 lies before its start and clamps to 100, while -5 lies
    // past its end and clamps to 200. Clamping therefore has to sort the two bounds first.
    for (const auto [value, fromMin, fromMax, clamp, expected] : {
             Case{5, 0, 10, false, 150},
             {15, 0, 10, true, 200},
             {15, 0, 10, false, 250},
             {-5, 0, 10, true, 100},
             {5, 10, 0, true, 150},
             {15, 10, 0, true, 100},
             {-5, 10, 0, true, 200},
         }) {
        EXPECT_FLOAT_EQ(MathUtils::Remap(value, fromMin, fromMax, 100, 200, clamp), expected)
            << fmt::format("{} from {}..{}", value, fromMin, fromMax);
    }
    EXPECT_FLOAT_EQ(MathUtils::Remap(5, 10, 0, 0, 1, true), 0.5f);
}

TEST(Numbers, SpringOvershootsItsTargetAndSettlesOnIt) {
    EXPECT_EQ(MathUtils::Spring(2, 5, 0), 2);
    // Time is held to 0 through 1, so -1 gives the start and 3 gives the target.
    EXPECT_EQ(MathUtils::Spring(2, 5, -1), 2);
    EXPECT_EQ(MathUtils::Spring(2, 5, 1), 5);
    EXPECT_EQ(MathUtils::Spring(2, 5, 3), 5);
    EXPECT_NEAR(MathUtils::Spring(0, 1, 0.5f), 1.0510f, 1e-4f);
    const Vec3 halfway = MathUtils::Spring(Vec3(0, 2, 0), Vec3(1, 2, -2), 0.5f);
    EXPECT_NEAR(halfway.x, 1.0510f, 1e-4f);
    EXPECT_EQ(halfway.y, 2);
    // Each component springs over its own distance: z covers -2 · 1.0510 = -2.1021, while y has no
    // distance to cover and stays at 2.
    EXPECT_NEAR(halfway.z, -2.1021f, 1e-4f);
}

TEST(Numbers, CubeRootKeepsTheSignAndGaussianSamplesStayFinite) {
    // A fractional power of a negative number is not a real result in floating point, so the sign
    // has to be handled apart from the size.
    EXPECT_NEAR(MathUtils::CubeRt(-8), -2, 1e-5f);
    EXPECT_NEAR(MathUtils::CubeRt(27), 3, 1e-5f);
    EXPECT_EQ(MathUtils::CubeRt(0), 0);
    // The logarithm of 0 is infinite, so a first sample of 0 must not be used as it is. With
    // exp(-0.5) in the next check the factor is √1 = 1, which gives 90 + 1 · 2 = 92.
    EXPECT_TRUE(std::isfinite(MathUtils::BoxMuller(0, 0.25f, 90, 2)));
    // A quarter of the way round the sine branch gives one deviation for each unit of sqrt(-2 ln u).
    EXPECT_NEAR(MathUtils::BoxMuller(std::exp(-0.5f), 0.25f, 90, 2), 92, 1e-4f);
}

TEST(Geometry, SegmentsMeetWhenTheyCrossOrTouchButNeverWhenParallel) {
    struct Case {
        Vec2 a0;
        Vec2 a1;
        Vec2 b0;
        Vec2 b1;
        bool meet;
    };
    // No tolerance is applied: a segment that starts 0.01 above the other does not touch it.
    for (const auto& [a0, a1, b0, b1, meet] : {
             Case{{0, 0}, {4, 4}, {0, 4}, {4, 0}, true},
             // Sharing only an end, or one ending on the other.
             {{0, 0}, {2, 2}, {2, 2}, {5, 0}, true},
             {{0, 0}, {4, 0}, {2, 0}, {2, 3}, true},
             // The lines cross, beyond the end of one segment.
             {{0, 0}, {1, 1}, {0, 4}, {4, 0}, false},
             {{0, 0}, {4, 0}, {2, 0.01f}, {2, 3}, false},
             // Parallel, whether on one line and overlapping or apart.
             {{0, 0}, {4, 0}, {2, 0}, {6, 0}, false},
             {{0, 0}, {4, 0}, {0, 1}, {4, 1}, false},
         }) {
        // Either segment first and either way along: the answer is the same.
        EXPECT_EQ(MathUtils::LineIntersect2d(a0, a1, b0, b1), meet);
        EXPECT_EQ(MathUtils::LineIntersect2d(b0, b1, a0, a1), meet);
        EXPECT_EQ(MathUtils::LineIntersect2d(a1, a0, b0, b1), meet);
        EXPECT_EQ(MathUtils::LineIntersect2d(a0, a1, b1, b0), meet);
    }
}

TEST(Numbers, APolynomialCurveIsEvaluatedWithinItsRange) {
    PolynomialCurve curve;
    // A curve without coefficients is 0 everywhere.
    EXPECT_EQ(curve.Evaluate(7), 0);
    curve.PolyCoefficientList() = {1, 2, 3};
    // Coefficients go from the constant upward: 1 + 2 · 2 + 3 · 4 = 17.
    EXPECT_EQ(curve.Evaluate(2), 17);
    curve.SetMinX(3);
    curve.SetMaxX(5);
    // Inputs outside the range are held to its ends: -10 is evaluated at 3, giving 1 + 6 + 27 =
    // 34, and 10 at 5, giving 1 + 10 + 75 = 86.
    EXPECT_EQ(curve.Evaluate(-10), 34);
    EXPECT_EQ(curve.Evaluate(10), 86);
}

}  // namespace
}  // namespace utils
