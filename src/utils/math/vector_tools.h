#pragma once

#include "engine/core/math.h"
#include "framework/core/vector_ext.h"

namespace engine {
class Node;
}

/// Plane geometry, angles and turning. Angles are in degrees unless a parameter says radians.
namespace utils::VectorTools {

using engine::Vec2;
using engine::Vec3;
using framework::Vector2Ext::Cross;
using framework::Vector2Ext::Rotate;

inline Vec2 Vector3ToXZVector2(Vec3 v) {
    return {v.x, v.z};
}

inline Vec2 Vector3ToXYVector2(Vec3 v) {
    return {v.x, v.y};
}

inline Vec2 Vector3ToYZVector2(Vec3 v) {
    return {v.y, v.z};
}

inline Vec3 XZVector2ToVector3(Vec2 p) {
    return {p.x, 0.0f, p.y};
}

inline Vec3 XYVector2ToVector3(Vec2 p) {
    return {p.x, p.y, 0.0f};
}

float DistanceBetween(Vec3 a, Vec3 b);
float DistanceBetween_XZ(Vec3 a, Vec3 b);
float DistanceBetween_XY(Vec3 a, Vec3 b);
Vec2 ProjectPointOnPlane(Vec3 point, Vec3 planeRight, Vec3 planeUp);

float ClampAngle_0_360(float angle);
/// Wraps the angle where it is kept.
void ClampAngle_0_360(float* angle);
/// The shorter way round, from 0 to 180.
float GetAngleBetween(float angle1, float angle2);
/// Counter-clockwise from the x axis, in [0, 360).
float GetAbsoluteAngle(Vec2 v);
float GetAbsoluteAngle_XY(Vec3 v);
float GetAbsoluteAngle_XZ(Vec3 v);
float GetAbsoluteAngle_YZ(Vec3 v);
Vec3 LerpEulerAngles(Vec3 start, Vec3 end, float percent);
Vec2 GetXYVector2(float rads, float magnitude);
Vec3 GetXYVector3(float rads, float magnitude);
Vec3 GetXZVector3(float rads, float magnitude);
Vec2 ReflectXYVector(Vec2 v, Vec2 normal);

Vec3 TurnBy(Vec3 v, Vec3 axis, float degrees);
/// Turns by at most `degrees`, always in the positive sense about the axis.
Vec3 TurnToward(Vec3 v, Vec3 direction, Vec3 axis, float degrees);
/// Without a sense these turn the shorter way.
Vec3 TurnToward_XZ(Vec3 v, Vec3 direction, float degrees);
Vec3 TurnToward_XZ(Vec3 v, Vec3 direction, float degrees, bool clockwise);
Vec3 TurnToward_XZ(Vec3 v, Vec2 direction, float degrees, bool clockwise);
Vec3 TurnToward_XY(Vec3 v, Vec3 direction, float degrees);
Vec3 TurnToward_XY(Vec3 v, Vec3 direction, float degrees, bool clockwise);
Vec3 TurnToward_XY(Vec3 v, Vec2 direction, float degrees, bool clockwise);

void LerpTransform(engine::Node& target, const engine::Node& start, const engine::Node& end, float percent);
void ApplyTransform(engine::Node& target, const engine::Node& source);

Vec2 ClosestPointOnLineSegmentToPoint(Vec2 start, Vec2 end, Vec2 point);
/// Where the infinite lines through two pairs of points cross.
bool LineIntersectionPoint(Vec2 s1, Vec2 e1, Vec2 s2, Vec2 e2, Vec2& point);
/// Where p1 + ratio1 d1 meets p2 + ratio2 d2.
bool LinesIntersect(Vec2 p1, Vec2 d1, Vec2 p2, Vec2 d2, Vec2& point, float& ratio1, float& ratio2);
/// After a miss, these two leave the crossing of the infinite lines in `point`.
bool RaysIntersect(Vec2 start1, Vec2 dir1, Vec2 start2, Vec2 dir2, Vec2& point, float& ratio1, float& ratio2);
bool LineSegmentsIntersect(Vec2 s1, Vec2 e1, Vec2 s2, Vec2 e2, Vec2& point);
bool RectangleLineSegmentIntersect(Vec2 p0, Vec2 p1, Vec2 r0, Vec2 r1, Vec2 r2, Vec2 r3, Vec2& point);
/// The line itself counts for both sides.
bool PointsSameSide(Vec2 p0, Vec2 p1, Vec2 segmentStart, Vec2 segmentEnd);
bool PointBetweenVectors(Vec2 s1Start, Vec2 s1End, Vec2 s2Start, Vec2 s2End, Vec2 point);
bool PointInTriangle(Vec2 point, Vec2 t0, Vec2 t1, Vec2 t2);
bool TriangleLineSegmentIntersect(Vec2 p0, Vec2 p1, Vec2 t0, Vec2 t1, Vec2 t2);
/// The number of crossings of the circle's edge; the one nearer to `start` comes first.
unsigned CircleLineSegmentIntersect(Vec2 center, float radius, Vec2 start, Vec2 end, Vec2& point1, Vec2& point2);

bool RayPlaneIntersect(Vec3 start, Vec3 direction, Vec3 planePoint, Vec3 planeNormal, Vec3& intersection);
/// Returns the distance to the nearest point.
float ClosestVector3OnLineSegmentToVector3(Vec3 point, Vec3 startSegment, Vec3 endSegment, Vec3& nearestPoint);

}  // namespace utils::VectorTools
