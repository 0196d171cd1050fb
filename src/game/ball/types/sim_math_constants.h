#pragma once

#include <limits>

#include "engine/core/math.h"

namespace game {

/// Directions of the field. Home plate is the origin, first base lies along +x and third base along +z.
struct SimMathConstants {
    static constexpr float kOneOverSqrtTwo = 0.70710677f;

    /// From home plate towards centre field.
    static constexpr engine::Vec3 InFrontOfHomePlate{kOneOverSqrtTwo, 0.0f, kOneOverSqrtTwo};
    static constexpr engine::Vec3 BehindHomePlate{-kOneOverSqrtTwo, 0.0f, -kOneOverSqrtTwo};
    /// Across the field towards first base, which is the pitcher's left.
    static constexpr engine::Vec3 LeftOfHomePlate{kOneOverSqrtTwo, 0.0f, -kOneOverSqrtTwo};
    static constexpr engine::Vec3 HomePlatePosition{0.0f, 0.0f, 0.0f};
};

inline constexpr float kBallRadius = 0.05f;
inline constexpr float kBallGravity = -9.81f;

/// The time of something that does not happen.
inline constexpr float kNever = std::numeric_limits<float>::infinity();

}  // namespace game
