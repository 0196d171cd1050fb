#pragma once

#include "engine/core/math.h"

namespace engine {

/// Whether `Angle(a, b) < limitDegrees`, always with the same answer, for the tests that a figure makes in every
/// frame. The arc tangent is worked out only where the angle lies within a hair of the limit.
bool IsAngleBelow(const Vec3& a, const Vec3& b, float limitDegrees);

/// One limit that many pairs of directions are held against, as a figure's field of sight is in every frame. Most
/// pairs lie plainly inside or outside it, and for those the squares of the angle's sine and cosine tell, with no
/// root, division or arc tangent; the rest are left to `IsAngleBelow`.
class AngleLimit {
public:
    explicit AngleLimit(float degrees);

    float Degrees() const { return _degrees; }
    /// Always the same answer as `Angle(a, b) < Degrees()`.
    bool IsAngleBelow(const Vec3& a, const Vec3& b) const;

private:
    float _degrees;
    /// Squared tangents a little inside and outside the limit; zero where the squares are not used.
    float _insideSquare = 0.0f;
    float _outsideSquare = 0.0f;
};

}  // namespace engine
