#pragma once

#include "engine/core/math.h"

namespace utils {

/// An ellipse in a plane of the world. Local coordinates are measured from the centre, in lengths of the two axis
/// vectors; the x axis is the major one. Angles are in degrees.
class Ellipse {
public:
    Ellipse(engine::Vec3 center, engine::Vec3 xAxis, engine::Vec3 yAxis, float focalToCenterDistance,
            float semiMajorAxis) {
        SetEllipseValues(center, xAxis, yAxis, focalToCenterDistance, semiMajorAxis);
    }

    void SetEllipseValues(engine::Vec3 center, engine::Vec3 xAxis, engine::Vec3 yAxis, float focalToCenterDistance,
                          float semiMajorAxis);
    float GetSemiMajorAxis() const { return mf_SemiMajorAxis; }
    float GetSemiMinorAxis() const { return mf_SemiMinorAxis; }
    float GetEccentricity() const { return mf_Eccentricity; }
    engine::Vec3 GetFocalPointOne() const { return mv3_FocalPoint1; }
    engine::Vec3 GetFocalPointTwo() const { return mv3_FocalPoint2; }

    engine::Vec2 TransformToLocalSpace(engine::Vec3 worldPoint) const;
    engine::Vec3 TransformToWorldSpace(engine::Vec2 point) const;

    // From here on, points are local.
    bool IsPointInside(engine::Vec2 point) const { return RelativeRadius(point) <= 1.0f; }
    engine::Vec2 GetPointAtAngleFromCenter(float angle) const;
    engine::Vec2 GetPointAtAngleFromFocalOne(float angle) const { return PointFromFocus(mv3_FocalPoint1, angle); }
    engine::Vec2 GetPointAtAngleFromFocalTwo(float angle) const { return PointFromFocus(mv3_FocalPoint2, angle); }
    /// From -180 to 180.
    float GetAngleFromCenter(engine::Vec2 point) const { return AngleFrom(mv3_Center, point); }
    float GetAngleFromFocalOne(engine::Vec2 point) const { return AngleFrom(mv3_FocalPoint1, point); }
    float GetAngleFromFocalTwo(engine::Vec2 point) const { return AngleFrom(mv3_FocalPoint2, point); }
    /// Where the half-line from the centre through the point meets the ellipse.
    engine::Vec2 SnapPointToEllipse(engine::Vec2 point) const;

    void DebugDraw(unsigned resolution, engine::Color color) const;

private:
    float RelativeRadius(engine::Vec2 point) const;
    engine::Vec2 PointFromFocus(engine::Vec3 focus, float angle) const;
    float AngleFrom(engine::Vec3 reference, engine::Vec2 point) const;

    engine::Vec3 mv3_FocalPoint1;
    engine::Vec3 mv3_FocalPoint2;
    engine::Vec3 mv3_Center;
    float mf_SemiMajorAxis;
    float mf_SemiMinorAxis;
    float mf_Eccentricity;
    engine::Vec3 mv3_LocalXAxis;
    engine::Vec3 mv3_LocalYAxis;
};

}  // namespace utils
