#include "framework/core/vector_ext.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace framework {

using engine::Vec2;
using engine::Vec3;

Vec2 Vector2Ext::Rotate(Vec2 v, float degrees) {
    return RotateRadians(v, glm::radians(degrees));
}

Vec2 Vector2Ext::RotateRadians(Vec2 v, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

bool Vector3Ext::IsZero(Vec3 v) {
    constexpr float kTolerance = 1e-5f;
    return std::abs(v.x) <= kTolerance && std::abs(v.y) <= kTolerance && std::abs(v.z) <= kTolerance;
}

Vec3 Vector3Ext::PointOnSphere(float u, float v) {
    const float polar = std::acos(2.0f * v - 1.0f);
    const float azimuth = 2.0f * std::numbers::pi_v<float> * u;
    return {std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
}

std::string Vector3Ext::ToString(Vec3 v) {
    return fmt::format("({0}, {1}, {2})", v.x, v.y, v.z);
}

engine::Color ColorExt::Create(int r, int g, int b) {
    return engine::Color::FromBytes(r, g, b);
}

engine::Color ColorExt::Create(std::uint32_t hex) {
    return engine::Color::FromRgb(hex);
}

Segment::Segment(Vec3 start, Vec3 end)
    : _start(start), _direction(engine::Normalized(end - start)), _length(glm::length(end - start)) {}

Vec3 Segment::ClosestPoint(Vec3 point) const {
    const Vec3 along = engine::Project(point - _start, _direction);
    if (glm::dot(along, _direction) <= 0.0f) {
        return _start;
    }
    return glm::dot(along, along) >= _length * _length ? End() : _start + along;
}

}  // namespace framework
