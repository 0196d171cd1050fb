/*
 * Stateless numeric helpers for range mapping, random sampling, easing, segment crossing and
 * rounding to a multiple.
 */
#include "utils/math/math_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace utils::MathUtils {

float Remap(float value, float fromMin, float fromMax, float toMin, float toMax, bool clamp) {
    if (clamp) {
        // The source range may run downwards, but std::clamp needs its bounds in order. Remapping
        // 5 from 10..0 to 0..100 gives 100 * -5 / -10 = 50.
        value = std::clamp(value, std::min(fromMin, fromMax), std::max(fromMin, fromMax));
    }
    return (toMax - toMin) * (value - fromMin) / (fromMax - fromMin) + toMin;
}

float BoxMuller(float random1, float random2, float average, float standardDeviation) {
    // A sample of 0 would make the logarithm infinite, so it is raised to the smallest positive
    // float.
    const float u = std::max(random1, std::numeric_limits<float>::denorm_min());
    return std::sqrt(-2.0f * std::log(u)) * standardDeviation * std::sin(2.0f * random2 * std::numbers::pi_v<float>) +
           average;
}

float Spring(float from, float to, float time) {
    const float t = std::clamp(time, 0.0f, 1.0f);
    // The sine term fades out as t nears 1. The shape is therefore 0 at t = 0 and 1 at t = 1, and
    // the easing starts at `from` and finishes at `to`.
    float shape = std::sin(std::numbers::pi_v<float> * t * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t;
    shape *= 1.0f + 1.2f * (1.0f - t);
    return from + (to - from) * shape;
}

engine::Vec3 Spring(engine::Vec3 from, engine::Vec3 to, float time) {
    return {Spring(from.x, to.x, time), Spring(from.y, to.y, time), Spring(from.z, to.z, time)};
}

float CubeRt(float value) {
    constexpr float kOneThird = 0.33333334f;
    // std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken off
    // and put back.
    const float sign = value < 0.0f ? -1.0f : 1.0f;
    return sign * std::pow(std::abs(value), kOneThird);
}

bool LineIntersect2d(engine::Vec2 l1p1, engine::Vec2 l1p2, engine::Vec2 l2p1, engine::Vec2 l2p2) {
    // Where the lines cross, each segment's own ratio is numerator / denominator; rather than divide, the numerators
    // are compared with the denominator, whose sign decides which way round the bounds lie.
    const engine::Vec2 a = l1p2 - l1p1;
    const engine::Vec2 b = l2p1 - l2p2;
    const engine::Vec2 c = l1p1 - l2p1;
    const float denominator = a.y * b.x - a.x * b.y;
    if (denominator == 0.0f) {
        return false;
    }
    const float alpha = a.x * c.y - a.y * c.x;
    const float beta = b.y * c.x - b.x * c.y;
    if (denominator > 0.0f) {
        return alpha >= 0.0f && alpha <= denominator && beta >= 0.0f && beta <= denominator;
    }
    return alpha <= 0.0f && alpha >= denominator && beta <= 0.0f && beta >= denominator;
}

// Division truncates toward zero, so the other candidate is one step further out, on the side
// given by the signs. For n = 10 and m = 4 the candidates are 8 and 12, both 2 away, and the
// strict comparison picks 12. `m` must not be 0.
int ClosestNumberDivisibleBy(int n, int m) {
    const int quotient = n / m;
    const int nearer = m * quotient;
    const int farther = m * ((n > 0) == (m > 0) ? quotient + 1 : quotient - 1);
    return std::abs(n - nearer) < std::abs(n - farther) ? nearer : farther;
}

}  // namespace utils::MathUtils
