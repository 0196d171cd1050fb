#pragma once

#include "engine/core/math.h"

namespace engine {

/// Whether `Angle(a, b) < limitDegrees`, always with the same answer, for the tests that a figure makes in every
/// frame. The arc tangent is worked out only where the angle lies within a hair of the limit.
bool IsAngleBelow(const Vec3& a, const Vec3& b, float limitDegrees);

}  // namespace engine
