#include "utils/math/math_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "utils/math/vector_tools.h"

namespace utils::MathUtils {

float Remap(float value, float fromMin, float fromMax, float toMin, float toMax, bool clamp) {
    if (clamp) {
        value = std::clamp(value, std::min(fromMin, fromMax), std::max(fromMin, fromMax));
    }
    return (toMax - toMin) * (value - fromMin) / (fromMax - fromMin) + toMin;
}

float BoxMuller(float random1, float random2, float average, float standardDeviation) {
    const float u = std::max(random1, std::numeric_limits<float>::denorm_min());
    return std::sqrt(-2.0f * std::log(u)) * standardDeviation * std::sin(2.0f * random2 * std::numbers::pi_v<float>) +
           average;
}

float Spring(float from, float to, float time) {
    const float t = std::clamp(time, 0.0f, 1.0f);
    const float wobble = std::sin(std::numbers::pi_v<float> * t * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f);
    return from + (to - from) * (wobble + t) * (1.0f + 1.2f * (1.0f - t));
}

engine::Vec3 Spring(engine::Vec3 from, engine::Vec3 to, float time) {
    return {Spring(from.x, to.x, time), Spring(from.y, to.y, time), Spring(from.z, to.z, time)};
}

float CubeRt(float value) {
    return std::cbrt(value);
}

bool LineIntersect2d(engine::Vec2 l1p1, engine::Vec2 l1p2, engine::Vec2 l2p1, engine::Vec2 l2p2) {
    engine::Vec2 crossing(0.0f);
    return VectorTools::LineSegmentsIntersect(l1p1, l1p2, l2p1, l2p2, crossing);
}

int ClosestNumberDivisibleBy(int n, int m) {
    const int quotient = n / m;
    const int nearer = m * quotient;
    const int farther = m * ((n > 0) == (m > 0) ? quotient + 1 : quotient - 1);
    return std::abs(n - nearer) < std::abs(n - farther) ? nearer : farther;
}

}  // namespace utils::MathUtils
