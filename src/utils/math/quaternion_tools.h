#pragma once

#include "engine/core/math.h"

/// Rotations as Euler angles in degrees: pitch in x, yaw in y, roll in z, applied as roll, then pitch, then yaw.
namespace utils::QuaternionTools {

engine::Vec3 FixIfNaN(engine::Vec3 v);
/// Into [0, 360]; a whole positive number of turns gives 360.
float NormalizeAngle(float angle);
engine::Vec3 NormalizeAngles(engine::Vec3 angles);

engine::Quat Vector3ToQuaternion(engine::Vec3 angles);
engine::Quat Vector3ToQuaternion(float yaw, float pitch, float roll);
/// The rotation, turned further about its own forward, right and up axes, in that order.
engine::Quat Vector3ToQuaternion(engine::Quat rotation, engine::Vec3 offsets);
engine::Vec3 QuaternionToVector3(engine::Quat q);

}  // namespace utils::QuaternionTools
