#include "utils/math/ellipse.h"

#include <cmath>

#include "framework/core/debug_ext.h"
#include "utils/math/vector_tools.h"

namespace utils {

using engine::Vec2;
using engine::Vec3;

void Ellipse::SetEllipseValues(Vec3 center, Vec3 xAxis, Vec3 yAxis, float focalToCenterDistance, float semiMajorAxis) {
    mv3_Center = center;
    mv3_LocalXAxis = xAxis;
    mv3_LocalYAxis = yAxis;
    const Vec3 toFocus = engine::Normalized(xAxis) * focalToCenterDistance;
    mv3_FocalPoint1 = center - toFocus;
    mv3_FocalPoint2 = center + toFocus;
    mf_SemiMajorAxis = semiMajorAxis;
    mf_Eccentricity = glm::length(TransformToLocalSpace(mv3_FocalPoint2)) / semiMajorAxis;
    mf_SemiMinorAxis = semiMajorAxis * std::sqrt(1.0f - mf_Eccentricity * mf_Eccentricity);
}

Vec2 Ellipse::TransformToLocalSpace(Vec3 worldPoint) const {
    const auto along = [&](Vec3 axis) { return glm::dot(worldPoint - mv3_Center, axis) / glm::dot(axis, axis); };
    return {along(mv3_LocalXAxis), along(mv3_LocalYAxis)};
}

Vec3 Ellipse::TransformToWorldSpace(Vec2 point) const {
    return mv3_Center + mv3_LocalXAxis * point.x + mv3_LocalYAxis * point.y;
}

float Ellipse::RelativeRadius(Vec2 point) const {
    return std::hypot(point.x / mf_SemiMajorAxis, point.y / mf_SemiMinorAxis);
}

Vec2 Ellipse::GetPointAtAngleFromCenter(float angle) const {
    return SnapPointToEllipse(VectorTools::Rotate({1.0f, 0.0f}, angle));
}

Vec2 Ellipse::PointFromFocus(Vec3 focus, float angle) const {
    const Vec2 origin = TransformToLocalSpace(focus);
    const Vec2 direction = VectorTools::Rotate({1.0f, 0.0f}, angle);
    const float e = origin.x > 0.0f ? mf_Eccentricity : -mf_Eccentricity;
    return origin + direction * (mf_SemiMajorAxis * (1.0f - e * e) / (1.0f + e * direction.x));
}

float Ellipse::AngleFrom(Vec3 reference, Vec2 point) const {
    const float angle = engine::Angle(point - TransformToLocalSpace(reference), Vec2(1.0f, 0.0f));
    return point.y < 0.0f ? -angle : angle;
}

Vec2 Ellipse::SnapPointToEllipse(Vec2 point) const {
    const float radius = RelativeRadius(point);
    return radius > 0.0f ? point / radius : Vec2(mf_SemiMajorAxis, 0.0f);
}

void Ellipse::DebugDraw(unsigned resolution, engine::Color color) const {
    const auto corner = [&](unsigned i) {
        return TransformToWorldSpace(
            GetPointAtAngleFromCenter(360.0f * static_cast<float>(i) / static_cast<float>(resolution)));
    };
    for (unsigned i = 0; i < resolution; ++i) {
        framework::DebugExt::DrawLine(corner(i), corner(i + 1), color);
    }
    framework::DebugExt::DrawPoint(mv3_FocalPoint1, framework::DebugExt::defaultPointSize, color);
    framework::DebugExt::DrawPoint(mv3_FocalPoint2, framework::DebugExt::defaultPointSize, color);
}

}  // namespace utils
