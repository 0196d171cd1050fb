#pragma once

#include <cmath>

namespace framework {

/// Comparisons within a tolerance that the caller chooses.
template <class Real>
struct RealExt {
    static bool AreEqual(Real a, Real b, Real epsilon) { return std::abs(a - b) <= epsilon; }
    static bool AreGreaterThanOrEqual(Real a, Real b, Real epsilon) { return a > b || AreEqual(a, b, epsilon); }
    static bool AreLessThanOrEqual(Real a, Real b, Real epsilon) { return a < b || AreEqual(a, b, epsilon); }

    /// The root of the absolute value; an odd root keeps the sign.
    static Real SignedRoot(Real val, int root) {
        const Real magnitude = std::pow(std::abs(val), Real{1} / static_cast<Real>(root));
        return root % 2 != 0 && val < 0 ? -magnitude : magnitude;
    }
};

using FloatExt = RealExt<float>;
using DoubleExt = RealExt<double>;

}  // namespace framework
