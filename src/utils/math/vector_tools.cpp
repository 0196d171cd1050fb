/*
 * Stateless geometry on vectors and nodes: distances, angles in degrees, limited turns, transform
 * copying and intersection tests. The turning functions all end in TurnBy, and those without a
 * `clockwise` argument first pick the sense from a cross product. Most of the 2D crossing tests
 * rest on LinesIntersect, which reports where the crossing lies along each line as a ratio; its
 * callers then restrict those ratios to a ray or a segment. The circle test gets its ratios from a
 * quadratic equation instead.
 */
#include "utils/math/vector_tools.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "framework/core/vector_ext.h"
#include "utils/math/equations.h"
#include "utils/misc/utilities.h"

namespace utils::VectorTools {
namespace {

using framework::Vector3Ext::WithY;

constexpr float kFullTurn = 360.0f;

// A ratio of 0 is the segment's start and 1 its end; both ends count as part of it.
bool IsWithinSegment(float ratio) {
    return ratio >= 0.0f && ratio <= 1.0f;
}

/// Without a sense to turn in, a vector that already points along the flattened direction stays as it is, whatever
/// the limit.
bool IsTurnNeeded(Vec3 v, Vec3 flatDirection) {
    return engine::Angle(v, engine::Normalized(flatDirection)) > 0.0f;
}

// Caps the turn at the angle still left, so a limit of 30 degrees with 20 to go turns by 20. That
// angle has no sign, so the sense of the turn comes from the axis alone.
Vec3 TurnAtMost(Vec3 v, Vec3 target, Vec3 axis, float degrees) {
    return TurnBy(v, axis, std::min(degrees, engine::Angle(v, engine::Normalized(target))));
}

}  // namespace

float DistanceBetween(Vec3 a, Vec3 b) {
    return glm::length(b - a);
}

float DistanceBetween_XZ(Vec3 a, Vec3 b) {
    return glm::length(Vector3ToXZVector2(b - a));
}

float DistanceBetween_XY(Vec3 a, Vec3 b) {
    return glm::length(Vector3ToXYVector2(b - a));
}

// The result is in the plane's own coordinates, measured from the world origin. Both axes must be
// of unit length for distances to be kept.
Vec2 ProjectPointOnPlane(Vec3 point, Vec3 planeRight, Vec3 planeUp) {
    return {glm::dot(point, planeRight), glm::dot(point, planeUp)};
}

// std::fmod keeps the sign of its input, so -30 stays -30 and needs a full turn added to become
// 330. The result lies in [0, 360).
float ClampAngle_0_360(float angle) {
    const float remainder = std::fmod(angle, kFullTurn);
    const float wrapped = remainder < 0.0f ? remainder + kFullTurn : remainder;
    // A tiny negative angle rounds up to a full turn.
    return wrapped >= kFullTurn ? 0.0f : wrapped;
}

void ClampAngle_0_360(float* angle) {
    *angle = ClampAngle_0_360(*angle);
}

// Takes the shorter way round, from 0 to 180: for 350 and 10 the difference is 340, and the result
// is 20.
float GetAngleBetween(float angle1, float angle2) {
    const float difference = ClampAngle_0_360(angle1 - angle2);
    return std::min(difference, kFullTurn - difference);
}

float GetAbsoluteAngle(Vec2 v) {
    // A zero vector has no direction and counts as 0 degrees.
    return glm::dot(v, v) > 0.0f ? ClampAngle_0_360(glm::degrees(std::atan2(v.y, v.x))) : 0.0f;
}

float GetAbsoluteAngle_XY(Vec3 v) {
    return GetAbsoluteAngle(Vector3ToXYVector2(v));
}

float GetAbsoluteAngle_XZ(Vec3 v) {
    return GetAbsoluteAngle(Vector3ToXZVector2(v));
}

float GetAbsoluteAngle_YZ(Vec3 v) {
    return GetAbsoluteAngle(Vector3ToYZVector2(v));
}

// Each axis is blended by itself over its shorter arc. From 350 to 10 at 0.25 the step is 20 *
// 0.25 = 5 degrees, where a plain blend of the numbers would swing back through 180.
Vec3 LerpEulerAngles(Vec3 start, Vec3 end, float percent) {
    const auto blend = [percent](float from, float to) {
        return Utilities::MoveToTargetAngle(from, to, GetAngleBetween(from, to) * percent);
    };
    return {blend(start.x, end.x), blend(start.y, end.y), blend(start.z, end.z)};
}

// The angle is in radians here, unlike the degrees used for turning.
Vec2 GetXYVector2(float rads, float magnitude) {
    return Vec2(std::cos(rads), std::sin(rads)) * magnitude;
}

Vec3 GetXYVector3(float rads, float magnitude) {
    return XYVector2ToVector3(GetXYVector2(rads, magnitude));
}

Vec3 GetXZVector3(float rads, float magnitude) {
    return XZVector2ToVector3(GetXYVector2(rads, magnitude));
}

Vec2 ReflectXYVector(Vec2 v, Vec2 normal) {
    // glm::reflect needs a unit normal, otherwise the reflected vector has the wrong length and
    // direction.
    return glm::reflect(v, engine::Normalized(normal));
}

Vec3 TurnBy(Vec3 v, Vec3 axis, float degrees) {
    return engine::AngleAxis(degrees, axis) * v;
}

Vec3 TurnToward(Vec3 v, Vec3 direction, Vec3 axis, float degrees) {
    // Removing the part of the direction that lies along the axis leaves a target that the turn
    // can reach; the axis must be of unit length for this. Around (0, 1, 0), the direction (3, 4,
    // 0) becomes (3, 0, 0).
    return TurnAtMost(v, direction - axis * glm::dot(direction, axis), axis, degrees);
}

Vec3 TurnToward_XZ(Vec3 v, Vec3 direction, float degrees) {
    if (!IsTurnNeeded(v, WithY(direction, 0.0f))) {
        return v;
    }
    // The cross product's y is positive when the shorter way is a positive turn about the up axis.
    // Opposite directions give 0 and so turn the other way.
    return TurnToward_XZ(v, direction, degrees, glm::cross(v, direction).y > 0.0f);
}

Vec3 TurnToward_XZ(Vec3 v, Vec3 direction, float degrees, bool clockwise) {
    return TurnToward_XZ(v, Vector3ToXZVector2(direction), degrees, clockwise);
}

Vec3 TurnToward_XZ(Vec3 v, Vec2 direction, float degrees, bool clockwise) {
    return TurnAtMost(v, XZVector2ToVector3(direction), clockwise ? engine::kUp : -engine::kUp, degrees);
}

Vec3 TurnToward_XY(Vec3 v, Vec3 direction, float degrees) {
    if (!IsTurnNeeded(v, Vec3(direction.x, direction.y, 0.0f))) {
        return v;
    }
    // The sign test is the reverse of the XZ one, because a positive turn about the forward axis
    // runs from x to y, which is counterclockwise here.
    return TurnToward_XY(v, direction, degrees, glm::cross(v, direction).z < 0.0f);
}

Vec3 TurnToward_XY(Vec3 v, Vec3 direction, float degrees, bool clockwise) {
    return TurnToward_XY(v, Vector3ToXYVector2(direction), degrees, clockwise);
}

Vec3 TurnToward_XY(Vec3 v, Vec2 direction, float degrees, bool clockwise) {
    return TurnAtMost(v, XYVector2ToVector3(direction), clockwise ? -engine::kForward : engine::kForward, degrees);
}

// Both values are computed before either is written, so the target may also be the start or end
// node. Scale is left alone, unlike in ApplyTransform.
void LerpTransform(engine::Node& target, const engine::Node& start, const engine::Node& end, float percent) {
    const Vec3 position = engine::Lerp(start.Position(), end.Position(), percent);
    const engine::Quat rotation = engine::Lerp(start.Rotation(), end.Rotation(), percent);
    target.SetPosition(position);
    target.SetRotation(rotation);
}

void ApplyTransform(engine::Node& target, const engine::Node& source) {
    target.SetPosition(source.Position());
    target.SetRotation(source.Rotation());
    target.SetLocalScale(source.LocalScale());
}

Vec2 ClosestPointOnLineSegmentToPoint(Vec2 start, Vec2 end, Vec2 point) {
    const Vec2 d = end - start;
    const float lengthSquared = glm::dot(d, d);
    // Coinciding ends would lead to 0 / 0 below.
    if (lengthSquared == 0.0f) {
        return start;
    }
    // For (0, 0)-(10, 0) and the point (12, 3) the ratio is 120 / 100 = 1.2, which is clamped to 1
    // and gives the end.
    return start + d * std::clamp(glm::dot(point - start, d) / lengthSquared, 0.0f, 1.0f);
}

// Treats both lines as endless and solves the two equations by Cramer's rule. The lines (0, 0)-(2,
// 2) and (0, 2)-(2, 0) have determinant -8 and meet at (-8 / -8, -8 / -8) = (1, 1). Parallel
// lines, coinciding ones included, report no crossing.
bool LineIntersectionPoint(Vec2 s1, Vec2 e1, Vec2 s2, Vec2 e2, Vec2& point) {
    // Each line as a x + b y = c.
    const float a1 = e1.y - s1.y;
    const float b1 = s1.x - e1.x;
    const float c1 = s1.x * a1 + s1.y * b1;
    const float a2 = e2.y - s2.y;
    const float b2 = s2.x - e2.x;
    const float c2 = s2.x * a2 + s2.y * b2;
    const float determinant = a1 * b2 - b1 * a2;
    if (determinant == 0.0f) {
        point = Vec2(0.0f);
        return false;
    }
    point = Vec2((b2 * c1 - b1 * c2) / determinant, (a1 * c2 - a2 * c1) / determinant);
    return true;
}

// Solves p1 + d1 * ratio1 = p2 + d2 * ratio2; crossing both sides with one direction removes that
// direction's ratio. With p1 = (0, 0), d1 = (4, 0), p2 = (1, -1) and d2 = (0, 2), the ratios are 2
// / 8 = 0.25 and 4 / 8 = 0.5, and the point is (1, 0).
bool LinesIntersect(Vec2 p1, Vec2 d1, Vec2 p2, Vec2 d2, Vec2& point, float& ratio1, float& ratio2) {
    const float denominator = Cross(d1, d2);
    if (denominator == 0.0f) {
        point = Vec2(0.0f);
        ratio1 = 0.0f;
        ratio2 = 0.0f;
        return false;
    }
    ratio1 = Cross(p2 - p1, d2) / denominator;
    ratio2 = Cross(p2 - p1, d1) / denominator;
    point = p1 + d1 * ratio1;
    return true;
}

// The outputs are written even when the lines meet behind a start and the result is false.
bool RaysIntersect(Vec2 start1, Vec2 dir1, Vec2 start2, Vec2 dir2, Vec2& point, float& ratio1, float& ratio2) {
    return LinesIntersect(start1, dir1, start2, dir2, point, ratio1, ratio2) && ratio1 >= 0.0f && ratio2 >= 0.0f;
}

// On false, `point` may still hold the place where the extended lines meet, so use it only after a
// true result.
bool LineSegmentsIntersect(Vec2 s1, Vec2 e1, Vec2 s2, Vec2 e2, Vec2& point) {
    float ratio1 = 0.0f;
    float ratio2 = 0.0f;
    return LinesIntersect(s1, e1 - s1, s2, e2 - s2, point, ratio1, ratio2) && IsWithinSegment(ratio1) &&
           IsWithinSegment(ratio2);
}

// The corners must be given in order around the rectangle. `point` is on the first edge found in
// that order, not necessarily the one nearest p0. A segment wholly inside touches no edge and
// returns false.
bool RectangleLineSegmentIntersect(Vec2 p0, Vec2 p1, Vec2 r0, Vec2 r1, Vec2 r2, Vec2 r3, Vec2& point) {
    return LineSegmentsIntersect(p0, p1, r0, r1, point) || LineSegmentsIntersect(p0, p1, r1, r2, point) ||
           LineSegmentsIntersect(p0, p1, r2, r3, point) || LineSegmentsIntersect(p0, p1, r3, r0, point);
}

// A point on the line makes the product 0 and so counts as being on the same side as any other.
bool PointsSameSide(Vec2 p0, Vec2 p1, Vec2 segmentStart, Vec2 segmentEnd) {
    const Vec2 line = segmentEnd - segmentStart;
    return Cross(line, p0 - segmentStart) * Cross(line, p1 - segmentStart) >= 0.0f;
}

// True when the point is left of one line and right of the other, so both must point roughly the
// same way; reversing one flips the sign. A point on either line is not between them.
bool PointBetweenVectors(Vec2 s1Start, Vec2 s1End, Vec2 s2Start, Vec2 s2End, Vec2 point) {
    return Cross(s1End - s1Start, point - s1Start) * Cross(s2End - s2Start, point - s2Start) < 0.0f;
}

bool PointInTriangle(Vec2 point, Vec2 t0, Vec2 t1, Vec2 t2) {
    return PointsSameSide(point, t0, t1, t2) && PointsSameSide(point, t1, t0, t2) && PointsSameSide(point, t2, t0, t1);
}

bool TriangleLineSegmentIntersect(Vec2 p0, Vec2 p1, Vec2 t0, Vec2 t1, Vec2 t2) {
    // A segment that passes right through crosses two edges, so the third needs no test.
    Vec2 crossing(0.0f);
    // The two point tests catch a segment that lies wholly inside and crosses no edge.
    return PointInTriangle(p0, t0, t1, t2) || PointInTriangle(p1, t0, t1, t2) ||
           LineSegmentsIntersect(p0, p1, t0, t1, crossing) || LineSegmentsIntersect(p0, p1, t0, t2, crossing);
}

unsigned CircleLineSegmentIntersect(Vec2 center, float radius, Vec2 start, Vec2 end, Vec2& point1, Vec2& point2) {
    point1 = Vec2(0.0f);
    point2 = Vec2(0.0f);
    const Vec2 d = end - start;
    const Vec2 f = start - center;
    float ratios[2] = {};
    // Puts start + d * t into the circle's equation. For radius 5 about the origin and a segment
    // from (-10, 0) to (10, 0), 400t² - 400t + 75 = 0 gives t = 0.25 and 0.75, the points (-5, 0)
    // and (5, 0).
    const QuadraticEquation equation(glm::dot(d, d), 2.0f * glm::dot(f, d), glm::dot(f, f) - radius * radius);
    const unsigned count = equation.Solve(0.0f, ratios[0], ratios[1]);

    unsigned found = 0;
    for (unsigned i = 0; i < count; ++i) {
        // Roots outside the segment are dropped and the rest fill point1 first. An unused point
        // stays (0, 0), so callers must go by the returned count.
        if (IsWithinSegment(ratios[i])) {
            (found++ == 0 ? point1 : point2) = start + d * ratios[i];
        }
    }
    return found;
}

bool RayPlaneIntersect(Vec3 start, Vec3 direction, Vec3 planePoint, Vec3 planeNormal, Vec3& intersection) {
    intersection = Vec3(0.0f);
    const float denominator = glm::dot(planeNormal, direction);
    if (denominator == 0.0f) {
        return false;
    }
    // The distance is counted in lengths of `direction`, which need not be a unit vector. From 10
    // above a floor with direction (0, -2, 0), t is -10 / -2 = 5. A negative t means the plane is
    // behind the start.
    const float t = glm::dot(-planeNormal, start - planePoint) / denominator;
    if (t < 0.0f) {
        return false;
    }
    intersection = start + direction * t;
    return true;
}

float ClosestVector3OnLineSegmentToVector3(Vec3 point, Vec3 startSegment, Vec3 endSegment, Vec3& nearestPoint) {
    const Vec3 line = endSegment - startSegment;
    const float along = glm::dot(point - startSegment, line);
    const float lengthSquared = glm::dot(line, line);
    // A segment of zero length gives 0 here and takes this branch, so the division below never
    // sees a zero length.
    if (along <= 0.0f) {
        nearestPoint = startSegment;
    } else if (along >= lengthSquared) {
        nearestPoint = endSegment;
    } else {
        nearestPoint = startSegment + line * (along / lengthSquared);
    }
    return glm::length(point - nearestPoint);
}

}  // namespace utils::VectorTools
