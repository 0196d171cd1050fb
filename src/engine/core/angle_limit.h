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
    /// Always the same answer as `Angle(a, b) < Degrees()`. Here in the header, as it is asked several times a frame
    /// for every figure and mostly answered in a few multiplications.
    bool IsAngleBelow(const Vec3& a, const Vec3& b) const {
        // The sine's square and the cosine are those of the exact test, worked out in the same way; with the cosine
        // ahead, the angle is below the limit exactly when the sine is below the cosine times the limit's tangent.
        const float cosine = Dot(a, b);
        const float cosineSquare = cosine * cosine;
        if (_insideSquare > 0.0f && cosine > 0.0f && cosineSquare >= kLeastSquare && cosineSquare <= kMostSquare) {
            const float sineSquare = SqrLength(Cross(a, b));
            if (sineSquare < cosineSquare * _insideSquare) {
                return true;
            }
            if (sineSquare > cosineSquare * _outsideSquare) {
                return false;
            }
        }
        return engine::IsAngleBelow(a, b, _degrees);
    }

private:
    /// The squares decide only where they keep a float's precision, well clear of its smallest and largest numbers. A
    /// cosine of at least the least square also has lengths whose product is far from the size at which the exact test
    /// calls every angle zero, since the cosine is never longer than that product.
    static constexpr float kLeastSquare = 1e-28f;
    static constexpr float kMostSquare = 1e30f;

    float _degrees;
    /// Squared tangents a little inside and outside the limit; zero where the squares are not used.
    float _insideSquare = 0.0f;
    float _outsideSquare = 0.0f;
};

}  // namespace engine
