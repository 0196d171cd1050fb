#pragma once

// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise, and a positive
// turn about up takes forward to right. Every helper is total: no finite input gives NaN.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kFloatMax = std::numeric_limits<float>::max();

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Numbers

/// Unlike std::clamp, defined when `low` is above `high`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// A critically damped spring that reaches its target in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

/// Halves go to the even neighbour.
float Round(float value);
/// The conversions to int saturate, and give 0 for NaN.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// Vectors

inline float Dot(const Vec2& a, const Vec2& b) {
    return a.x * b.x + a.y * b.y;
}

inline float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float SqrLength(const Vec2& v) {
    return Dot(v, v);
}

inline float SqrLength(const Vec3& v) {
    return Dot(v, v);
}

inline float Length(const Vec2& v) {
    return std::sqrt(SqrLength(v));
}

inline float Length(const Vec3& v) {
    return std::sqrt(SqrLength(v));
}

inline float Distance(const Vec2& a, const Vec2& b) {
    return Length(a - b);
}

inline float Distance(const Vec3& a, const Vec3& b) {
    return Length(a - b);
}

inline Vec2 Lerp(const Vec2& from, const Vec2& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

inline Vec3 Lerp(const Vec3& from, const Vec3& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

inline Vec4 Lerp(const Vec4& from, const Vec4& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Zero for a vector too short to have a direction.
Vec2 Normalized(const Vec2& v);
Vec3 Normalized(const Vec3& v);
/// The game's vector equality: closer than a hundredth of a millimetre. `==` is exact.
bool Approximately(const Vec2& a, const Vec2& b);
bool Approximately(const Vec3& a, const Vec3& b);
bool IsFinite(const Vec3& v);
bool IsFinite(const Quat& q);
/// 0..180; 0 when either vector is zero.
float Angle(const Vec2& a, const Vec2& b);
float Angle(const Vec3& a, const Vec3& b);
float SignedAngle(const Vec2& from, const Vec2& to);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec2 ClampLength(const Vec2& v, float maxLength);
Vec3 ClampLength(const Vec3& v, float maxLength);
Vec3 Project(const Vec3& v, const Vec3& onto);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
Vec3 Reflect(const Vec3& v, const Vec3& normal);
Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxDistance);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians, float maxLengthDelta);
/// Turns the direction and blends the length.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

// Rotations. `a * b` turns by b first; `q * v` turns a vector.

/// Roll about z first, then pitch about x, then yaw about y.
Quat FromEuler(const Vec3& degrees);
Quat FromEuler(float x, float y, float z);
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// No rotation for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Normalized(const Quat& rotation);
inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& a, const Quat& b);

// Matrices

/// Made in place wherever it is asked for: a node's world matrix is composed from it as it is placed in its parent's.
inline Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}
/// The identity for a matrix that has no inverse.
Mat4 Inverse(const Mat4& matrix);
Vec3 TransformPoint(const Mat4& matrix, const Vec3& point);
Vec3 TransformVector(const Mat4& matrix, const Vec3& vector);

/// A colour as an artist picks it: sRGB channels in 0..1, with straight alpha.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb) {
        return FromBytes(static_cast<int>((rgb >> 16) & 255), static_cast<int>((rgb >> 8) & 255),
                         static_cast<int>(rgb & 255));
    }
    /// "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view hex);

    /// "RRGGBB" or "RRGGBBAA".
    std::string ToHex(bool withAlpha = false) const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// A rectangle given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(const Vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 center = kZero;
    /// Half the size.
    Vec3 extents = kZero;

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    bool Contains(const Vec3& point) const;
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(const Vec3& point) const;
    void Include(const Vec3& point);
    void Include(const Bounds& other);
    /// The smallest box that holds this one once transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A half line with a direction of length one.
struct Ray {
    Ray() = default;
    Ray(const Vec3& origin, const Vec3& direction) : origin(origin), direction(Normalized(direction)) {}

    Vec3 PointAt(float distance) const { return origin + direction * distance; }

    Vec3 origin = kZero;
    Vec3 direction = kForward;
};

/// The points p with Dot(normal, p) + distance == 0.
struct Plane {
    Plane() = default;
    Plane(const Vec3& normal, const Vec3& point) : normal(Normalized(normal)), distance(-Dot(this->normal, point)) {}

    /// Positive on the side that the normal points to.
    float DistanceTo(const Vec3& point) const { return Dot(normal, point) + distance; }
    /// How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> Intersect(const Ray& ray) const;

    Vec3 normal = kUp;
    float distance = 0;
};

}  // namespace engine
