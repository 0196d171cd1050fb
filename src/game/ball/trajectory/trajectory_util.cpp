/*
 * Turns the question of when the ball is within reach into a polynomial in time, and the
 * polynomial's roots into time ranges. The collision functions work out the coefficients,
 * SolveReach picks the degree, Roots sorts the roots and samples the sign around them, and a
 * builder for that degree passes the stretches to RangeBuilder, which clips them to the caller's
 * window. For these functions no value means there was no root, while an empty list means every
 * stretch fell outside the window. The later functions replace the path with a straight line
 * between two ground positions, to test distance or estimate running time. Nothing is kept between
 * calls.
 */
#include "game/ball/trajectory/trajectory_util.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "framework/core/log.h"
#include "framework/core/number_ext.h"
#include "framework/core/vector_ext.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/fielding/types/fielder_constants.h"
#include "utils/containers/time_range.h"
#include "utils/math/equations.h"
#include "utils/math/line_segment.h"

namespace game {

using framework::Vector3Ext::ToVector2XZ;

namespace {

using Ranges = TrajectoryUtil::Ranges;

// Serves both as the limit below which a coefficient counts as vanished and as the default slack
// when comparing times and heights, so changing it also changes which degree is solved.
constexpr float kReachTolerance = 0.001f;
// Added to a plain distance in IsWithinRangeReach but to a squared distance in
// IsTrajectoryReachable, so it does not loosen both tests by the same amount.
constexpr float kRangeSlack = 0.1f;
constexpr float kSegmentPrecision = 1e-5f;

bool IsNearZero(float value) {
    return framework::FloatExt::AreEqual(value, 0.0f, kReachTolerance);
}

bool AtLeast(float a, float b, float tolerance = kReachTolerance) {
    return framework::FloatExt::AreGreaterThanOrEqual(a, b, tolerance);
}

bool AtMost(float a, float b, float tolerance = kReachTolerance) {
    return framework::FloatExt::AreLessThanOrEqual(a, b, tolerance);
}

/// Collects the stretches of time in which a reach condition holds.
class RangeBuilder {
public:
    RangeBuilder(float min, float max) : _min(min), _max(max) {}

    void Between(float start, float end) { Add(start, end, TrajectoryUtil::IsValueBetween(_min, start, end)); }
    // A touch is a stretch of zero length; it survives clipping as long as its instant lies in the
    // window.
    void At(float time) { Between(time, time); }
    void Until(float end) { Add(-kNever, end, TrajectoryUtil::IsValueBetween(_min, end, end)); }
    void From(float start) { Add(start, kNever, TrajectoryUtil::IsValueBetween(_min, start, start)); }
    void Always() { Add(-kNever, kNever, true); }

    Ranges ranges;
    // Set even when clipping discards the stretch, so it tells that the condition was met at some
    // time, not that the list has entries.
    bool hasProduced = false;
    bool isBelowLimit = false;

private:
    void Add(float start, float end, bool belowLimit) {
        TrajectoryUtil::AddValidRange(ranges, _min, _max, start, end);
        hasProduced = true;
        isBelowLimit = isBelowLimit || belowLimit;
    }

    float _min;
    float _max;
};

/// A reach condition: the squared distance to the ball less the squared reach, so that the ball is within reach
/// wherever it is not positive.
struct Roots {
    // Sorting comes first, since the samples and all the builders rely on ascending roots. No root
    // lies before the first one, so one sample a second earlier gives the sign for all earlier
    // time. With no roots both flags keep their default of true.
    Roots(const utils::iEquationSolver& equation) : at(equation.Solve()) {
        std::ranges::sort(at);
        if (!at.empty()) {
            outOfReachBefore = equation.Calculate(at[0] - 1.0f) >= 0.0f;
        }
        if (at.size() > 1) {
            // Likewise the sign cannot change between neighbouring roots, so the midpoint speaks
            // for the whole gap.
            outOfReachBetween = equation.Calculate((at[0] + at[1]) / 2.0f) >= 0.0f;
        }
    }

    std::vector<float> at;
    bool outOfReachBefore = true;
    bool outOfReachBetween = true;  // the first two roots
};

/// For roots at each of which the ball comes into reach or goes out of it.
void AddAlternatingRanges(const Roots& roots, RangeBuilder& builder) {
    // Roots 1, 3 and 6 with the ball out of reach at first give 1 to 3 and from 6 on; with it in
    // reach at first they give until 1 and 3 to 6.
    std::size_t next = 0;
    if (!roots.outOfReachBefore) {
        builder.Until(roots.at[next++]);
    }
    for (; next + 1 < roots.at.size(); next += 2) {
        builder.Between(roots.at[next], roots.at[next + 1]);
    }
    if (next < roots.at.size()) {
        builder.From(roots.at[next]);
    }
}

void GetTimeRangesForQuadratic(const Roots& roots, RangeBuilder& builder) {
    if (roots.at.size() == 1) {
        // For a circle the leading coefficient is the squared speed, so the curve opens upward and
        // a lone root is a tangent touch: t² - 2t + 1 gives just the instant 1.
        builder.At(roots.at[0]);
    } else {
        AddAlternatingRanges(roots, builder);
    }
}

// One or three distinct roots of a cubic are all crossings. Two mean that one is double and only
// touches zero, and the two sampled signs tell which. For -(t - 1)²(t - 4) the ball is out of
// reach both before 1 and between the roots, so it touches at 1 and stays in reach from 4.
void GetTimeRangesForCubic(const Roots& roots, RangeBuilder& builder) {
    const std::vector<float>& at = roots.at;
    if (at.size() != 2) {
        AddAlternatingRanges(roots, builder);
    } else if (roots.outOfReachBefore && roots.outOfReachBetween) {
        builder.At(at[0]);
        builder.From(at[1]);
    } else if (roots.outOfReachBefore) {
        builder.From(at[0]);
    } else if (roots.outOfReachBetween) {
        builder.Until(at[0]);
        builder.At(at[1]);
    } else {
        builder.Until(at[1]);
    }
}

void GetTimeRangesForQuartic(const Roots& roots, RangeBuilder& builder) {
    const std::vector<float>& at = roots.at;
    // Equal signs on both sides of a root mean that the curve touches zero there without crossing.
    const bool firstRootOnlyTouches = roots.outOfReachBefore == roots.outOfReachBetween;
    if (at.size() == 1 && roots.outOfReachBefore) {
        // A quartic has the same sign at both far ends, so a lone root cannot be a crossing. It is
        // either a single instant of reach or, below, a momentary touch of the limit by a ball
        // that is otherwise always in reach.
        builder.At(at[0]);
    } else if (at.size() == 1) {
        builder.Always();
    } else if (at.size() == 2 && firstRootOnlyTouches) {
        builder.At(at[0]);
        builder.At(at[1]);
    } else if (at.size() == 3 && roots.outOfReachBefore != firstRootOnlyTouches) {
        builder.Between(at[0], at[1]);
        builder.At(at[2]);
    } else if (at.size() == 3) {
        builder.At(at[0]);
        builder.Between(at[1], at[2]);
    } else {
        // Four distinct roots are all simple, and two arrive here only if the first is a crossing,
        // which makes the second one too.
        AddAlternatingRanges(roots, builder);
    }
}

/// False when the equation has no root.
bool SolveReach(const utils::iEquationSolver& equation, void (*build)(const Roots&, RangeBuilder&),
                RangeBuilder& builder) {
    const Roots roots(equation);
    if (!roots.at.empty()) {
        build(roots, builder);
    }
    // True even if clipping left no range, which lets callers tell a miss in the window from a
    // condition without roots.
    return !roots.at.empty();
}

/// The coefficients, highest power first. Those that vanish lower the degree.
bool SolveReach(float c4, float c3, float c2, float c1, float c0, RangeBuilder& builder) {
    if (!IsNearZero(c4)) {
        return SolveReach(utils::QuarticEquation(c4, c3, c2, c1, c0), GetTimeRangesForQuartic, builder);
    }
    if (!IsNearZero(c3)) {
        return SolveReach(utils::CubicEquation(c3, c2, c1, c0), GetTimeRangesForCubic, builder);
    }
    if (!IsNearZero(c2)) {
        return SolveReach(utils::QuadraticEquation(c2, c1, c0), GetTimeRangesForQuadratic, builder);
    }
    // A linear condition crosses zero at its root, so it needs the alternating builder; the
    // quadratic one would reduce it to an instant. For 2t - 6 the ball is in reach until 3. If c1
    // vanishes too, the condition no longer depends on time and nothing is solved.
    return !IsNearZero(c1) && SolveReach(utils::QuadraticEquation(0.0f, c1, c0), AddAlternatingRanges, builder);
}

}  // namespace

// With a window of 2 to 10, the range 0 to 5 becomes 2 to 5, 8 to 12 becomes 8 to 10, and 1 to 20
// becomes 2 to 10. NaN ends are dropped. The window must have min no greater than max, as the ends
// are not swapped.
void TrajectoryUtil::AddValidRange(Ranges& list, float min, float max, float rangeStart, float rangeEnd) {
    if (std::isnan(rangeStart) || std::isnan(rangeEnd) || (rangeStart < min && rangeEnd < min) ||
        (rangeStart > max && rangeEnd > max)) {
        return;
    }
    const float start = rangeStart == -kNever ? min : rangeStart;
    const float end = std::isinf(rangeEnd) ? max : rangeEnd;
    if (start < min && AtMost(end, max)) {
        list.emplace_back(min, end);
    } else if (end > max && AtLeast(start, min)) {
        list.emplace_back(start, max);
    } else {
        list.emplace_back(std::max(start, min), std::min(end, max));
    }
}

bool TrajectoryUtil::IsValueBetween(float value, float range1, float range2) {
    const auto isInside = [value](float time) { return AtLeast(time, 0.0f) && AtMost(time, value); };
    // The last test catches a range that covers the whole interval with neither end inside it,
    // such as -1 to 4 for a value of 2.
    return isInside(range1) || isInside(range2) || (AtMost(range1, 0.0f) && AtLeast(range2, value));
}

std::optional<Ranges> TrajectoryUtil::Get2DCollisionTimeTrajectoryWithCircle(float min, float max, engine::Vec2 center,
                                                                             float radius,
                                                                             engine::Vec2 horizontalVelocity,
                                                                             engine::Vec3 trajectoryStartPos) {
    // Working relative to the centre makes the condition |p + v t|² - r². A ball 5 away, heading
    // straight for the centre at speed 2 with radius 1, gives 4t² - 20t + 24, so it is inside from
    // 2 to 3.
    const engine::Vec2 p = ToVector2XZ(trajectoryStartPos) - center;
    const utils::QuadraticEquation equation(engine::SqrLength(horizontalVelocity),
                                            2.0f * engine::Dot(horizontalVelocity, p),
                                            engine::SqrLength(p) - radius * radius);
    RangeBuilder builder(min, max);
    return SolveReach(equation, GetTimeRangesForQuadratic, builder) ? std::optional(std::move(builder.ranges))
                                                                    : std::nullopt;
}

std::optional<Ranges> TrajectoryUtil::Get2DCollisionTimeAcceleratedTrajectoryWithCircle(
    float min, float max, engine::Vec2 center, float radius, engine::Vec2 horizontalAcceleration,
    engine::Vec2 horizontalVelocity, engine::Vec3 trajectoryStartPos) {
    const engine::Vec2 a = horizontalAcceleration;
    const engine::Vec2 v = horizontalVelocity;
    const engine::Vec2 p = ToVector2XZ(trajectoryStartPos) - center;
    const float c4 = engine::SqrLength(a) / 4.0f;
    // This drops every acceleration term once the acceleration is below about 0.063. Left to
    // SolveReach, only the fourth power would go and the a·v term would still make it a cubic.
    if (IsNearZero(c4)) {
        return Get2DCollisionTimeTrajectoryWithCircle(min, max, center, radius, v, trajectoryStartPos);
    }
    RangeBuilder builder(min, max);
    const bool solved = SolveReach(c4, engine::Dot(a, v), engine::SqrLength(v) + engine::Dot(a, p),
                                   2.0f * engine::Dot(v, p), engine::SqrLength(p) - radius * radius, builder);
    return solved ? std::optional(std::move(builder.ranges)) : std::nullopt;
}

std::optional<Ranges> TrajectoryUtil::Get2DCollisionAcceleratedVozazeziAcceleratedFielder(
    float lowerLimit, float max, engine::Vec2 ballAcc, engine::Vec2 ballVel, engine::Vec2 ballPos, float fielderAcc,
    float fielderVel, engine::Vec2 fielderPos, float fielderDelay, float catchRange, bool& runningCatch,
    bool& foundSolutionsBelowLimit) {
    // The fielder's reach is r0 + r1 t + r2 t²; his catch range counts as a head start.
    const float headStart = (fielderVel > 0.0f ? catchRange / fielderVel : 0.0f) + fielderDelay;
    const float r2 = fielderAcc / 2.0f;
    const float r1 = fielderVel + fielderAcc * headStart;
    const float r0 = (fielderVel + r2 * headStart) * headStart;
    const engine::Vec2 p = ballPos - fielderPos;

    // Each coefficient is the ball's share of the squared distance less the matching term of the
    // squared reach. The fourth power vanishes when both accelerations are equally large,
    // including when both are zero, and SolveReach then lowers the degree.
    const float c4 = engine::SqrLength(ballAcc) / 4.0f - r2 * r2;
    const float c3 = engine::Dot(ballAcc, ballVel) - 2.0f * r2 * r1;
    const float c2 = engine::Dot(ballAcc, p) + engine::SqrLength(ballVel) - (r1 * r1 + 2.0f * r2 * r0);
    const float c1 = 2.0f * (engine::Dot(ballVel, p) - r1 * r0);
    const float c0 = engine::SqrLength(p) - r0 * r0;

    RangeBuilder builder(std::max(lowerLimit, 0.0f), max);
    const bool solved = SolveReach(c4, c3, c2, c1, c0, builder);
    // Every builder produces at least one stretch once there is a root, so this is true exactly
    // when no value is returned. A stretch that was clipped away still makes it false.
    runningCatch = !builder.hasProduced;
    foundSolutionsBelowLimit = builder.isBelowLimit;
    return solved ? std::optional(std::move(builder.ranges)) : std::nullopt;
}

std::vector<float> TrajectoryUtil::Get2DCollisionConstantSpeedVozazeziFielder(engine::Vec2 ballVel,
                                                                              engine::Vec2 ballPos, float fielderVel,
                                                                              engine::Vec2 fielderPos) {
    // Solves |p + v t| = speed · t and returns the roots as the solver gives them, neither sorted
    // nor clipped here. A ball 10 away coming straight in at 3 towards a fielder running at 2
    // gives 5t² - 60t + 100, with roots 2 and 10.
    const engine::Vec2 p = ballPos - fielderPos;
    return utils::QuadraticEquation(engine::SqrLength(ballVel) - fielderVel * fielderVel,
                                    2.0f * engine::Dot(ballVel, p), engine::SqrLength(p))
        .Solve();
}

bool TrajectoryUtil::IsWithinHeightReach(engine::Vec3 pos1, engine::Vec3 pos2, float minHeight, float maxHeight,
                                         float epsilon) {
    // The pair holds references to the heights, which is fine for parameters but would dangle with
    // temporaries. Only the two end heights count, so a peak between them goes unnoticed.
    const auto [low, high] = std::minmax(pos1.y, pos2.y);
    return AtLeast(high, minHeight, epsilon) && AtMost(low, maxHeight, epsilon);
}

bool TrajectoryUtil::IsWithinRangeReach(engine::Vec2 fielderPos, engine::Vec2 pos1, engine::Vec2 pos2, float maxRange,
                                        engine::Vec2& closestPoint, float& dist) {
    // Both outputs are written even when the answer is false.
    closestPoint = utils::LineSegment(pos1, pos2).ClosestPoint(fielderPos, kSegmentPrecision);
    dist = engine::Distance(fielderPos, closestPoint);
    return dist <= maxRange + kRangeSlack;
}

bool TrajectoryUtil::IsWithinRangeReach(engine::Vec2 fielderPos, engine::Vec2 pos1, engine::Vec2 pos2, float maxRange) {
    engine::Vec2 closestPoint(0.0f);
    float dist = 0.0f;
    return IsWithinRangeReach(fielderPos, pos1, pos2, maxRange, closestPoint, dist);
}

bool TrajectoryUtil::IsTrajectoryReachable(engine::Vec2 startPos, engine::Vec2 endPos, engine::Vec2 center,
                                           float radius, float precision) {
    // The precision applies to squared distances: with radius 2 and precision 0.1 the limit is
    // about 2.025, not 2.1.
    return AtMost(utils::LineSegment(startPos, endPos).SqrDistanceToClosestPoint(center, kSegmentPrecision),
                  radius * radius, precision);
}

bool TrajectoryUtil::IsTrajectoryReachable(const VozazeziSubTrajectory& traj, engine::Vec2 fielderPos, float startTime,
                                           float endTime, float radius) {
    // Only the straight line between the two positions is tested, so a path that curves over the
    // ground is approximated.
    return IsTrajectoryReachable(ToVector2XZ(traj.GetPosition(startTime)), ToVector2XZ(traj.GetPosition(endTime)),
                                 fielderPos, radius, kRangeSlack);
}

Ranges TrajectoryUtil::GetCatchableRanges(const VozazeziSubTrajectory& traj, float height) {
    const utils::TimeRange whole(0.0f, traj.Duration());
    if (!traj.IsBallistic() || AtMost(traj.GetMaxHeight(), height)) {
        return {whole};
    }
    float rising = 0.0f;
    float falling = 0.0f;
    switch (traj.Trajectory().Solve(height, rising, falling, eAxisType::Y_AXIS)) {
        case 2:
            // The ball is too high between the two crossings: with a duration of 4 and crossings
            // at 0.5 and 3.5, this leaves 0 to 0.5 and 3.5 to 4.
            return {utils::TimeRange(0.0f, rising), utils::TimeRange(falling, traj.Duration())};
        case 1:
            return {whole};
        default:
            framework::Log::Error("Could not find a catchable height for traj starting at {0}", traj.StartTime());
            // An empty list makes GetBestTimesForSegments return kNever.
            return {};
    }
}

eCatchSide TrajectoryUtil::GetCatchSide(const VozazeziSubTrajectory& traj, engine::Vec2 forward, engine::Vec2 right) {
    // Without movement there is no direction to compare.
    if (traj.IsPoint()) {
        return eCatchSide::Middle;
    }
    // Comparing with the sign for the right vector itself keeps the test independent of which way
    // the cross product counts as positive.
    const auto pointsRight = [&](engine::Vec2 direction) {
        return engine::Sign(framework::Vector2Ext::Cross(forward, direction)) ==
               engine::Sign(framework::Vector2Ext::Cross(forward, right));
    };
    const bool comesFromTheRight = pointsRight(ToVector2XZ(traj.StartPosition() - traj.EndPosition()));
    if (traj.IsBallistic() && pointsRight(traj.Trajectory().HorizontalVelocity()) != comesFromTheRight) {
        return eCatchSide::None;
    }
    return comesFromTheRight ? eCatchSide::Right : eCatchSide::Left;
}

bool TrajectoryUtil::IsOnTheSide(engine::Vec2 fielderPos, engine::Vec2 forward, engine::Vec2 fielderRight,
                                 engine::Vec2 ballPosAfterAnim, eCatchSide sideToCheck) {
    // The sides are not exclusive: a ball ahead and to the right passes for both Right and Middle.
    // One exactly on the forward axis is neither Right nor Left.
    const engine::Vec2 offset = ballPosAfterAnim - fielderPos;
    switch (sideToCheck) {
        case eCatchSide::Right:
            return engine::Dot(offset, fielderRight) > 0.0f;
        case eCatchSide::Left:
            return engine::Dot(offset, fielderRight) < 0.0f;
        case eCatchSide::Middle:
            return offset == engine::Vec2(0.0f) || engine::Dot(offset, forward) > 0.0f;
        default:
            return false;
    }
}

float TrajectoryUtil::GetTimeToClosestPoint(engine::Vec2 position, float speed, float delay, engine::Vec2 from,
                                            engine::Vec2 to) {
    // The delay is subtracted, so a positive one shortens the run: 10 away at speed 5 with a delay
    // of 0.5 gives 1.5.
    const float time =
        engine::Distance(position, utils::LineSegment(from, to).ClosestPoint(position, kSegmentPrecision)) / speed -
        delay;
    return time < 0.0f ? kNever : time;
}

float TrajectoryUtil::GetBestTimesForSegments(engine::Vec2 position, float speed, float delay, const Ranges& ranges,
                                              const VozazeziSubTrajectory& traj) {
    // Stays kNever if there are no ranges. Otherwise the result is the shortest running time to
    // any range's ground line; it is not compared with the moment the ball gets there.
    float best = kNever;
    for (const utils::TimeRange& range : ranges) {
        const engine::Vec2 from = traj.Trajectory().GetPosition2D(range.MinTime());
        const engine::Vec2 to = traj.Trajectory().GetPosition2D(range.MaxTime());
        best = std::min(best, GetTimeToClosestPoint(position, speed, delay, from, to));
    }
    return best;
}

}  // namespace game
