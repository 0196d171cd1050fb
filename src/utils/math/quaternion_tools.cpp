#include "utils/math/quaternion_tools.h"

#include <cmath>
#include <numbers>

namespace utils::QuaternionTools {

using engine::AngleAxis;
using engine::Quat;
using engine::Vec3;

Vec3 FixIfNaN(Vec3 v) {
    const auto fix = [](float value) { return std::isnan(value) ? 0.0f : value; };
    return {fix(v.x), fix(v.y), fix(v.z)};
}

float NormalizeAngle(float angle) {
    constexpr float kTurn = 360.0f;
    const float remainder = std::fmod(angle, kTurn);
    return remainder < 0.0f || (remainder == 0.0f && angle > 0.0f) ? remainder + kTurn : remainder;
}

Vec3 NormalizeAngles(Vec3 angles) {
    return {NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z)};
}

Quat Vector3ToQuaternion(Vec3 angles) {
    return Vector3ToQuaternion(angles.y, angles.x, angles.z);
}

Quat Vector3ToQuaternion(float yaw, float pitch, float roll) {
    return AngleAxis(yaw, engine::kUp) * AngleAxis(pitch, engine::kRight) * AngleAxis(roll, engine::kForward);
}

Quat Vector3ToQuaternion(Quat rotation, Vec3 offsets) {
    return rotation * AngleAxis(offsets.z, engine::kForward) * AngleAxis(offsets.x, engine::kRight) *
           AngleAxis(offsets.y, engine::kUp);
}

Vec3 QuaternionToVector3(Quat q) {
    // Close to straight up or down, yaw and roll turn about the same axis; all of it is given to yaw.
    constexpr float kSingularity = 0.4995f;
    const float test = q.x * q.w - q.y * q.z;
    if (std::abs(test) > kSingularity * glm::dot(q, q)) {
        const Vec3 radians(std::numbers::pi_v<float> / 2.0f, 2.0f * std::atan2(q.y, q.w), 0.0f);
        return NormalizeAngles(glm::degrees(Vec3(std::copysign(radians.x, test), radians.y, radians.z)));
    }
    const float yaw = std::atan2(2.0f * (q.w * q.y + q.z * q.x), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    const float pitch = std::asin(2.0f * test);
    const float roll = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.z * q.z + q.x * q.x));
    return NormalizeAngles(glm::degrees(Vec3(pitch, yaw, roll)));
}

}  // namespace utils::QuaternionTools
