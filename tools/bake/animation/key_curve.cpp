/*
 * Interpolates keys either smoothly or along straight lines. The constructor works out a slope for
 * each key once, and At uses these to shape the cubic between two keys. Both evaluators ask Around
 * for the pair that encloses the time and fall back on Outside when there is none.
 */
#include "bake/animation/key_curve.h"

#include <algorithm>

namespace bake {

using engine::Vec3;

// The slopes are sized from `_points`, so that member must stay declared first. The first and last
// keys keep a slope of zero, so the curve eases in and out.
KeyCurve::KeyCurve(std::vector<Point> points) : _points(std::move(points)), _slopes(_points.size(), Vec3(0.0f)) {
    for (std::size_t index = 1; index + 1 < _points.size(); ++index) {
        if (_points[index].rests) {
            continue;
        }
        const float before = _points[index].time - _points[index - 1].time;
        const float after = _points[index + 1].time - _points[index].time;
        const Vec3 incoming = (_points[index].value - _points[index - 1].value) / before;
        const Vec3 outgoing = (_points[index + 1].value - _points[index].value) / after;
        for (int axis = 0; axis < 3; ++axis) {
            // The weighted harmonic mean of the two secants keeps each piece monotone.
            if (incoming[axis] * outgoing[axis] > 0.0f) {
                // With gaps of 1 second and secants of 1 and 3, this is 3 * 2 / (3 / 1 + 3 / 3) =
                // 1.5. Where the secants differ in sign or one is zero, the slope stays zero, so
                // peaks and holds are flat.
                _slopes[index][axis] =
                    3.0f * (before + after) /
                    ((2.0f * after + before) / incoming[axis] + (after + 2.0f * before) / outgoing[axis]);
            }
        }
    }
}

std::span<const KeyCurve::Point> KeyCurve::Around(float time) const {
    // Finds the first key strictly after `time`, so a time on a key starts the pair with that key
    // and the pair's span is never zero. The time of the last key itself counts as outside, where
    // its value is returned.
    const auto next = std::ranges::upper_bound(_points, time, {}, &Point::time);
    if (next == _points.begin() || next == _points.end()) {
        return {};
    }
    return {&*(next - 1), 2};
}

Vec3 KeyCurve::Outside(float time) const {
    if (_points.empty()) {
        return Vec3(0.0f);
    }
    return time < _points.front().time ? _points.front().value : _points.back().value;
}

Vec3 KeyCurve::At(float time) const {
    const std::span<const Point> pair = Around(time);
    if (pair.empty()) {
        return Outside(time);
    }
    const auto index = static_cast<std::size_t>(pair.data() - _points.data());
    const float span = pair[1].time - pair[0].time;
    const float t = (time - pair[0].time) / span;
    const float rest = 1.0f - t;
    // The cubic Hermite form: a smoothstep between the values plus the part due to the slopes.
    // Slopes are per second, hence the factor `span`; with both at zero only the smoothstep is
    // left.
    return glm::mix(pair[0].value, pair[1].value, t * t * (3.0f - 2.0f * t)) +
           span * t * rest * (_slopes[index] * rest - _slopes[index + 1] * t);
}

Vec3 KeyCurve::LinearAt(float time) const {
    const std::span<const Point> pair = Around(time);
    if (pair.empty()) {
        return Outside(time);
    }
    return glm::mix(pair[0].value, pair[1].value, (time - pair[0].time) / (pair[1].time - pair[0].time));
}

}  // namespace bake
