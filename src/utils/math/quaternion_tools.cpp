#include "utils/math/quaternion_tools.h"

#include <cmath>

namespace utils::QuaternionTools {

using engine::AngleAxis;
using engine::Quat;
using engine::Vec3;

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;

Vec3 FixIfNaN(Vec3 v) {
    const auto fix = [](float value) { return std::isnan(value) ? 0.0f : value; };
    return {fix(v.x), fix(v.y), fix(v.z)};
}

float NormalizeAngle(float angle) {
    constexpr float kTurn = 360.0f;
    const float remainder = std::fmod(angle, kTurn);
    if (remainder == 0.0f) {
        // Whole turns: a positive number of them is a full turn, a negative one none (and not "-0").
        return angle > 0.0f ? kTurn : 0.0f;
    }
    return remainder < 0.0f ? remainder + kTurn : remainder;
}

Vec3 NormalizeAngles(Vec3 angles) {
    return {NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z)};
}

Quat Vector3ToQuaternion(Vec3 angles) {
    return Vector3ToQuaternion(angles.y, angles.x, angles.z);
}

Quat Vector3ToQuaternion(float yaw, float pitch, float roll) {
    // The half angles' sines and cosines are taken in double precision and rounded once.
    const auto sine = [](float halfAngle) { return static_cast<float>(std::sin(static_cast<double>(halfAngle))); };
    const auto cosine = [](float halfAngle) { return static_cast<float>(std::cos(static_cast<double>(halfAngle))); };
    const float halfRoll = roll * kDegreesToRadians * 0.5f;
    const float halfPitch = pitch * kDegreesToRadians * 0.5f;
    const float halfYaw = yaw * kDegreesToRadians * 0.5f;
    const float sr = sine(halfRoll);
    const float cr = cosine(halfRoll);
    const float sp = sine(halfPitch);
    const float cp = cosine(halfPitch);
    const float sy = sine(halfYaw);
    const float cy = cosine(halfYaw);
    const float x = sr * (cp * sy) + cr * (sp * cy);
    const float y = cr * (cp * sy) - sr * (sp * cy);
    const float z = sr * (cp * cy) - cr * (sp * sy);
    const float w = sr * (sp * sy) + cr * (cp * cy);
    return Quat(w, x, y, z);
}

Quat Vector3ToQuaternion(Quat rotation, Vec3 offsets) {
    return rotation * AngleAxis(offsets.z, engine::kForward) * AngleAxis(offsets.x, engine::kRight) *
           AngleAxis(offsets.y, engine::kUp);
}

Vec3 QuaternionToVector3(Quat q) {
    // Close to straight up or down, yaw and roll turn about the same axis; all of it is given to yaw. The test is
    // against the rotation's own squared length, so that one that is not of unit length is read alike.
    constexpr float kSingularity = 0.4995f;
    constexpr float kQuarterTurn = 1.5707964f;
    const float test = q.x * q.w - q.y * q.z;
    const float unit = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    Vec3 radians(0.0f);
    if (test > kSingularity * unit) {
        radians = Vec3(kQuarterTurn, 2.0f * std::atan2(q.y, q.x), 0.0f);
    } else if (test < -kSingularity * unit) {
        radians = Vec3(-kQuarterTurn, -2.0f * std::atan2(q.y, q.x), 0.0f);
    } else {
        const auto wide = [](float value) { return static_cast<double>(value); };
        radians.y = static_cast<float>(
            std::atan2(wide(2.0f * (q.w * q.y + q.z * q.x)), wide(1.0f - 2.0f * (q.x * q.x + q.y * q.y))));
        radians.x = static_cast<float>(std::asin(wide(2.0f * (q.w * q.x - q.y * q.z))));
        radians.z = static_cast<float>(
            std::atan2(wide(2.0f * (q.w * q.z + q.x * q.y)), wide(1.0f - 2.0f * (q.z * q.z + q.x * q.x))));
    }
    return NormalizeAngles(radians * kRadiansToDegrees);
}

}  // namespace utils::QuaternionTools
