/*
 * Computes the engine's scalar, vector, rotation, matrix, colour and box helpers, with no state
 * kept between calls. Degenerate input is settled low down: a vector too short to have a direction
 * normalizes to exactly zero, and the rotation builders test for that zero and fall back to no
 * rotation or another axis. Turning one direction to another combines Angle, TurnAxis and
 * AngleAxis, the conversions to int meet in TruncateToInt, and both smoothing forms end in the
 * vector SmoothDamp that takes a step.
 */
#include "engine/core/math.h"

#include "engine/core/angle_limit.h"
#include "engine/core/smooth_damp.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

namespace engine {
namespace {

constexpr float kShortestLength = 1e-5f;
constexpr float kShortestSmoothTime = 1e-4f;
constexpr float kTinySquare = 1e-15f;
constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;

/// An odd polynomial for the arc tangent on [0, 1], within 1.2e-5 radians of it everywhere there.
constexpr float kRoughAtan[] = {0.9998660f, -0.3302995f, 0.1801410f, -0.0851330f, 0.0208351f};
/// Far more than the polynomial's error, the arc tangent's own and the roundings of both, in degrees.
constexpr float kRoughAngleSlack = 0.01f;

/// Between these limits, in degrees, a limit's squared tangent tells most angles from it.
constexpr float kLeastSquaredLimit = 1.0f;
constexpr float kMostSquaredLimit = 89.0f;
/// The share by which the squared tangents that decide stand inside and outside the limit's own. Within the limits
/// above it keeps them at least 0.005 degrees off the limit, over a hundred times what the roundings of the squares,
/// of the root and arc tangent of the exact test and of its conversion to degrees can reach together.
constexpr double kSquareMargin = 0.01;

/// The arc tangent of y / x in radians, for y >= 0, to about 1e-5; NaN stays NaN.
float RoughAtan2(float y, float x) {
    const float across = std::abs(x);
    // Dividing by the larger side keeps the ratio within 0..1, where the polynomial holds, and the
    // two folds below restore the angle. For y = 2 and x = -1 the ratio 0.5 gives about 0.464,
    // then 1.107, then 2.034. The negated test sends a NaN y down the steep path, which keeps it
    // NaN.
    const bool steep = !(y <= across);
    const float ratio = steep ? across / y : y / across;
    const float square = ratio * ratio;
    float angle =
        ratio *
        (kRoughAtan[0] +
         square * (kRoughAtan[1] + square * (kRoughAtan[2] + square * (kRoughAtan[3] + square * kRoughAtan[4]))));
    if (steep) {
        angle = kPi / 2 - angle;
    }
    return x < 0.0f ? kPi - angle : angle;
}

template <class V>
V NormalizedVector(const V& v) {
    const float length = Length(v);
    // A NaN length fails the comparison as well and gives zero.
    return length > kShortestLength ? v / length : V(0.0f);
}

template <class V>
V MoveVectorTowards(const V& current, const V& target, float maxDistance) {
    const float distance = Distance(current, target);
    // The zero test matters for a negative maxDistance, which gets past the first test and would
    // then divide by zero.
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + (target - current) * (maxDistance / distance);
}

Vec3 AnyPerpendicular(const Vec3& direction) {
    // A direction close to vertical is nearly parallel to up, and their cross product would be too
    // short to trust, so right replaces it.
    return Normalized(Cross(direction, std::abs(direction.y) < 0.9f ? kUp : kRight));
}

/// The axis about which `from` turns to `to`; for opposite directions, about up where that is possible.
Vec3 TurnAxis(const Vec3& from, const Vec3& to) {
    const Vec3 direction = Normalized(from);
    // The cross product vanishes for parallel and opposite directions. Turning from forward to
    // back then takes up itself as the axis; a vertical direction leaves nothing of up in its
    // plane either and falls through to AnyPerpendicular.
    for (const Vec3& axis : {Cross(direction, Normalized(to)), ProjectOnPlane(kUp, direction)}) {
        if (Length(axis) > kShortestLength) {
            return Normalized(axis);
        }
    }
    return AnyPerpendicular(direction);
}

}  // namespace

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tolerance is relative, about 0.001 at 1000. Its floor is the smallest normal float,
    // without which the strict comparison would call two zeros different.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic has zero slope at both ends, so motion starts and stops gently; t = 0.25 becomes
    // about 0.156.
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float Repeat(float value, float length) {
    // Rounding down rather than towards zero wraps negative values upwards: -30 over 360 gives
    // 330. The clamp catches results that rounding pushes just outside the range.
    return length == 0.0f ? 0.0f : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20. Exactly half a turn stays +180.
    const float delta = Repeat(to - from, kFullTurn);
    return delta > kHalfTurn ? delta - kFullTurn : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The scalar runs along the x axis of the vector version, so both follow the same formula.
    Vec3 velocities = kRight * velocity;
    const Vec3 next = SmoothDamp(kRight * current, kRight * target, velocities, smoothTime, deltaTime, maxSpeed);
    velocity = velocities.x;
    return next.x;
}

float Round(float value) {
    return std::nearbyint(value);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp has to come before the cast, because converting a double outside the range of int
    // is undefined. A double holds both int limits exactly, so none of the range is lost.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

Vec2 Normalized(const Vec2& v) {
    return NormalizedVector(v);
}

Vec3 Normalized(const Vec3& v) {
    return NormalizedVector(v);
}

bool Approximately(const Vec2& a, const Vec2& b) {
    return SqrLength(a - b) < kShortestLength * kShortestLength;
}

bool Approximately(const Vec3& a, const Vec3& b) {
    return SqrLength(a - b) < kShortestLength * kShortestLength;
}

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(const Quat& q) {
    return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

float Angle(const Vec2& a, const Vec2& b) {
    return Angle(Vec3(a, 0.0f), Vec3(b, 0.0f));
}

float Angle(const Vec3& a, const Vec3& b) {
    // The product of the lengths scales both the sine and cosine terms below, so when it is tiny
    // they carry no usable direction.
    if (Length(a) * Length(b) < kTinySquare) {
        return 0.0f;
    }
    // Both arguments carry the same factor, the product of the lengths, so nothing needs
    // normalizing. Unlike an arc cosine, this stays accurate near 0 and 180 degrees.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

// Answers whether Angle(a, b) is below the limit, but takes the exact arc tangent only when the
// rough one is too close to call. With a limit of 45, a rough 44.9 is settled at once, while
// 45.005 goes on to the exact test. Vectors too short for an angle count as 0 degrees, as they do
// in Angle.
bool IsAngleBelow(const Vec3& a, const Vec3& b, float limitDegrees) {
    if (Length(a) * Length(b) < kTinySquare) {
        return 0.0f < limitDegrees;
    }
    const float sine = Length(Cross(a, b));
    const float cosine = Dot(a, b);
    // Clear of the limit, the rough angle is on the same side of it as the true one; NaN fails both tests.
    const float rough = RoughAtan2(sine, cosine) * kRadToDeg;
    if (rough < limitDegrees - kRoughAngleSlack) {
        return true;
    }
    if (rough > limitDegrees + kRoughAngleSlack) {
        return false;
    }
    return std::atan2(sine, cosine) * kRadToDeg < limitDegrees;
}

AngleLimit::AngleLimit(float degrees) : _degrees(degrees) {
    // Below 90 degrees the squared tangent grows with the angle, so comparing squares orders
    // angles. A limit of 45 has a squared tangent of 1 and gets the bounds 0.99 and 1.01; limits
    // outside this range get no bounds here.
    if (degrees >= kLeastSquaredLimit && degrees <= kMostSquaredLimit) {
        const double tangent = std::tan(static_cast<double>(degrees) * (std::numbers::pi / 180.0));
        _insideSquare = static_cast<float>(tangent * tangent * (1.0 - kSquareMargin));
        _outsideSquare = static_cast<float>(tangent * tangent * (1.0 + kSquareMargin));
    }
}

float SignedAngle(const Vec2& from, const Vec2& to) {
    // Positive from x towards y: (1, 0) to (0, 1) gives +90. Opposite vectors have a zero cross
    // term, which Sign counts as positive, so they give +180.
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    // The axis only picks the sign, and the size remains the full angle between the vectors. From
    // forward to right about up is +90.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec2 ClampLength(const Vec2& v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec3 ClampLength(const Vec3& v, float maxLength) {
    // An infinite maxLength squares to infinity, so a finite vector comes back unchanged; this is
    // how an unlimited speed passes through SmoothDamp.
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec3 Project(const Vec3& v, const Vec3& onto) {
    const float square = SqrLength(onto);
    // Dividing by the squared length lets `onto` have any length. One that is nearly zero projects
    // to zero, so ProjectOnPlane then returns its vector unchanged.
    return square < kTinySquare ? kZero : onto * (Dot(v, onto) / square);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    return v - Project(v, normal);
}

Vec3 Reflect(const Vec3& v, const Vec3& normal) {
    // The normal must have length one, since it is not normalized here. With normal up, (1, -1, 0)
    // becomes (1, 1, 0).
    return v - normal * (2.0f * Dot(v, normal));
}

Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxDistance) {
    return MoveVectorTowards(current, target, maxDistance);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    return MoveVectorTowards(current, target, maxDistance);
}

Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians, float maxLengthDelta) {
    // A vector without a direction cannot be turned, so the move goes straight. Otherwise
    // direction and length change separately, each within its own limit.
    if (Length(current) <= kShortestLength || Length(target) <= kShortestLength) {
        return MoveTowards(current, target, maxLengthDelta);
    }
    const float degrees = std::min(Angle(current, target), maxRadians * kRadToDeg);
    const Vec3 direction = AngleAxis(degrees, TurnAxis(current, target)) * Normalized(current);
    return direction * MoveTowards(Length(current), Length(target), maxLengthDelta);
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    if (Length(from) <= kShortestLength || Length(to) <= kShortestLength) {
        return Lerp(from, to, t);
    }
    const Vec3 direction = AngleAxis(Angle(from, to) * Clamp01(t), TurnAxis(from, to)) * Normalized(from);
    return direction * Lerp(Length(from), Length(to), t);
}

// Everything that depends only on the two times is worked out here, so one step can serve many
// calls of SmoothDamp. The lower bound on the smooth time keeps the frequency finite when the
// given time is zero.
SmoothDampStep::SmoothDampStep(float smoothTime, float deltaTime)
    : _givenSmoothTime(smoothTime), _smoothTime(std::max(smoothTime, kShortestSmoothTime)), _deltaTime(deltaTime) {
    _frequency = 2.0f / _smoothTime;
    _decay = std::exp(-_frequency * deltaTime);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    return SmoothDamp(current, target, velocity, SmoothDampStep(smoothTime, deltaTime), maxSpeed);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, const SmoothDampStep& step, float maxSpeed) {
    const float frequency = step.Frequency();
    const float decay = step.Decay();
    const float deltaTime = step.DeltaTime();
    // Shortening the offset limits the speed by aiming at a nearer point, current - offset, in
    // place of a far target.
    const Vec3 offset = ClampLength(current - target, maxSpeed * step.SmoothTime());
    const Vec3 push = (velocity + offset * frequency) * deltaTime;
    // This is the exact solution of a critically damped spring. From 0 at rest to 10, with
    // frequency 2 and a step of 0.1, the offset is -10, the push -2 and the decay 0.819, so next
    // is about 0.18 and the velocity about 3.3.
    const Vec3 next = current - offset + (offset + push) * decay;
    // A positive product means that next lies beyond the target as seen from current, so the
    // motion ends there at rest.
    if (Dot(target - current, next - target) > 0.0f) {
        velocity = kZero;
        return target;
    }
    velocity = (velocity - push * frequency) * decay;
    return next;
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat FromEuler(float x, float y, float z) {
    return FromEuler(Vec3(x, y, z));
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
    const Vec3& forward = axes[2];
    // The horizontal length of forward is the cosine of the pitch. It is never negative, which
    // keeps the pitch within -90..90 before the wrap below.
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians(std::atan2(-forward.y, level), 0.0f, 0.0f);
    // Both components of each arc tangent here shrink with that cosine, so near vertical they
    // would be mostly noise.
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, roll and yaw are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    Vec3 degrees = radians * kRadToDeg;
    for (int i = 0; i < 3; ++i) {
        // Rounding noise around zero must not come out as 360.
        degrees[i] = degrees[i] < -1e-3f ? degrees[i] + kFullTurn : std::max(0.0f, degrees[i]);
    }
    return degrees;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    // Comparing exactly is enough, because Normalized returns a true zero for short vectors.
    if (z == kZero) {
        return kNoRotation;
    }
    // Normalizing up first makes the zero test below depend on its angle to z and not on its
    // length. Up need not be square to forward, as the matrix takes its y axis from z and x.
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    if (x == kZero) {
        // With forward along up there is no sideways axis, so the turn that takes kForward to z
        // stands in.
        return FromToRotation(kForward, z);
    }
    return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    return AngleAxis(Angle(from, to), TurnAxis(from, to));
}

Quat Normalized(const Quat& rotation) {
    const float square = glm::dot(rotation, rotation);
    return square < kTinySquare ? kNoRotation : rotation * (1.0f / std::sqrt(square));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation. Flipping `to` when the dot product is
    // negative blends along the shorter way and keeps the sum from cancelling out.
    return Normalized(from * (1.0f - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, this is a Slerp by a third. The zero test prevents
    // a division by zero when the limit is negative.
    return angle <= maxDegrees || angle == 0.0f ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = Inverse(a) * b;
    // The absolute w picks the shorter of the two ways round, so the result lies in 0..180. The
    // length of the quaternion cancels in the arc tangent.
    return 2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Inverse(const Mat4& matrix) {
    // A determinant that is zero, subnormal, infinite or NaN fails this test.
    return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Mat4(1.0f);
}

Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return TransformVector(matrix, point) + Vec3(matrix[3]);
}

Vec3 TransformVector(const Mat4& matrix, const Vec3& vector) {
    return Vec3(matrix[0]) * vector.x + Vec3(matrix[1]) * vector.y + Vec3(matrix[2]) * vector.z;
}

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#')) {
        hex.remove_prefix(1);
    }
    uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing has to stop exactly at the end, so "12G456" and "0x12AB" are refused. At most eight
    // digits get here, which always fit in 32 bits.
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // Eight digits carry alpha in the lowest byte: FF000080 is red with an alpha of 128 / 255.
    return hex.size() == 6 ? FromRgb(bits) : FromRgb(bits >> 8).WithAlpha(static_cast<float>(bits & 255) / 255);
}

std::string Color::ToHex(bool withAlpha) const {
    // Clamping keeps each channel at two digits, which the cut to six characters relies on.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    const std::string hex = fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
    return withAlpha ? hex : hex.substr(0, 6);
}

bool Bounds::Contains(const Vec3& point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

bool Bounds::Intersects(const Bounds& other) const {
    // Growing this box by the other's extents reduces the question to a point test. Boxes that
    // only touch count as intersecting.
    return Bounds{center, extents + other.extents}.Contains(other.center);
}

Vec3 Bounds::ClosestPoint(const Vec3& point) const {
    return glm::clamp(point, Min(), Max());
}

// A default box is a point at the origin and not an empty box, so growing one keeps the origin
// inside.
void Bounds::Include(const Vec3& point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Include(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds result{TransformPoint(matrix, center), kZero};
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values keep contributions of opposite sign from cancelling. Extents (1, 1, 0)
        // turned 45 degrees about z give about 1.41 along both x and y.
        result.extents += glm::abs(Vec3(matrix[axis])) * extents[axis];
    }
    return result;
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = -Dot(ray.direction, normal);
    if (std::abs(approach) < kTinySquare) {
        return std::nullopt;
    }
    // Both terms change sign when the ray starts behind the plane, so either side can hit. From
    // (0, 5, 0) straight down to a floor at height 0 the result is 5 / 1; straight up it is 5 /
    // -1, which is behind the ray.
    const float along = DistanceTo(ray.origin) / approach;
    return along >= 0.0f ? std::optional(along) : std::nullopt;
}

}  // namespace engine
