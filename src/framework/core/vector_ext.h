#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace framework {

/// A ball touches a foul line until it is wholly beyond it, so foul territory begins one ball radius outside.
inline constexpr float kFoulLineMargin = 0.05f;

/// A two-component ground position holds (x, z) in its (x, y).
namespace Vector2Ext {

inline float SqrDistanceTo(engine::Vec2 a, engine::Vec2 b) {
    return glm::dot(a - b, a - b);
}

inline float DistanceTo(engine::Vec2 a, engine::Vec2 b) {
    return glm::length(a - b);
}

/// Positive when b lies counter-clockwise of a.
inline float Cross(engine::Vec2 a, engine::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline engine::Vec2 Project(engine::Vec2 a, engine::Vec2 b) {
    return b * (glm::dot(a, b) / glm::dot(b, b));
}

inline engine::Vec3 ToVector3XZ(engine::Vec2 v) {
    return {v.x, 0.0f, v.y};
}

inline engine::Vec3 ToVector3XY(engine::Vec2 v) {
    return {v.x, v.y, 0.0f};
}

/// A quarter turn clockwise.
inline engine::Vec2 Right(engine::Vec2 v) {
    return {v.y, -v.x};
}

inline engine::Vec2 Left(engine::Vec2 v) {
    return {-v.y, v.x};
}

/// Counter-clockwise.
engine::Vec2 Rotate(engine::Vec2 v, float degrees);
engine::Vec2 RotateRadians(engine::Vec2 v, float radians);

inline bool IsInFoulTerritory(engine::Vec2 v) {
    return v.x < -kFoulLineMargin || v.y < -kFoulLineMargin;
}

}  // namespace Vector2Ext

namespace Vector3Ext {

inline float SqrDistanceTo(engine::Vec3 a, engine::Vec3 b) {
    return glm::dot(a - b, a - b);
}

inline float DistanceTo(engine::Vec3 a, engine::Vec3 b) {
    return glm::length(a - b);
}

inline engine::Vec2 ToVector2XZ(engine::Vec3 v) {
    return {v.x, v.z};
}

inline engine::Vec2 ToVector2XY(engine::Vec3 v) {
    return {v.x, v.y};
}

inline engine::Vec2 ToVector2YZ(engine::Vec3 v) {
    return {v.y, v.z};
}

inline engine::Vec3 WithX(engine::Vec3 v, float x) {
    return {x, v.y, v.z};
}

inline engine::Vec3 WithY(engine::Vec3 v, float y) {
    return {v.x, y, v.z};
}

inline engine::Vec3 WithZ(engine::Vec3 v, float z) {
    return {v.x, v.y, z};
}

inline bool IsInFoulTerritory(engine::Vec3 v) {
    return Vector2Ext::IsInFoulTerritory(ToVector2XZ(v));
}

bool IsZero(engine::Vec3 v);
/// Uniform u and v in [0, 1] give points spread evenly over the unit sphere.
engine::Vec3 PointOnSphere(float u, float v);
std::string ToString(engine::Vec3 v);

}  // namespace Vector3Ext

/// Opaque colours from bytes.
namespace ColorExt {

engine::Color Create(int r, int g, int b);
engine::Color Create(std::uint32_t hex);

}  // namespace ColorExt

/// A straight segment in space.
class Segment {
public:
    /// The direction is a unit vector.
    Segment(engine::Vec3 origin, engine::Vec3 direction, float length)
        : _start(origin), _direction(direction), _length(length) {}
    Segment(engine::Vec3 start, engine::Vec3 end);

    engine::Vec3 Start() const { return _start; }
    engine::Vec3 Direction() const { return _direction; }
    float Length() const { return _length; }
    engine::Vec3 Displacement() const { return _direction * _length; }
    engine::Vec3 End() const { return _start + Displacement(); }
    engine::Vec3 ClosestPoint(engine::Vec3 point) const;

private:
    engine::Vec3 _start;
    engine::Vec3 _direction;
    float _length;
};

}  // namespace framework
