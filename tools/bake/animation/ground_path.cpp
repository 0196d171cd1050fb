/*
 * Turns a motion's Move and Turn keys into a path that can be asked for place, bearing and speed
 * at a time. The constructor adds up velocity in small fixed steps, then bends the points through
 * the waypoints; after that the path stays as it is. The bearing is read straight from the Turn
 * curve, so facing and direction of travel are independent.
 */
#include "bake/animation/ground_path.h"

#include <algorithm>
#include <cmath>

namespace bake {

using engine::Vec3;

namespace {

constexpr float kPathStep = 1.0f / 240.0f;

}  // namespace

engine::Quat BearingRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0.0f, 1.0f, 0.0f));
}

KeyCurve CurveOf(const Motion& motion, Channel channel) {
    std::vector<KeyCurve::Point> points;
    // The map is sorted by millisecond and holds each one once, which gives KeyCurve the time
    // order and the non-zero gaps it divides by.
    for (const auto& [millisecond, key] : motion.keys[static_cast<std::size_t>(channel)]) {
        points.push_back({static_cast<float>(millisecond) / 1000.0f, key.value});
    }
    return KeyCurve(std::move(points));
}

GroundPath::GroundPath(const Motion& motion) : _positions{Vec3(0.0f)}, _turn(CurveOf(motion, Channel::Turn)) {
    const KeyCurve move = CurveOf(motion, Channel::Move);
    // The extra step leaves at least two points even for a duration of zero, which At needs to
    // interpolate.
    const int steps = static_cast<int>(std::ceil(motion.duration / kPathStep)) + 1;
    for (int step = 0; step < steps; ++step) {
        // Sampling at the middle of the step gives its average speed while the speed changes
        // evenly. Bearings blend as plain numbers, so 350 to 10 passes through 180.
        const Vec3 speedAndBearing = move.LinearAt((static_cast<float>(step) + 0.5f) * kPathStep);
        const Vec3 velocity = BearingRotation(speedAndBearing.y) * Vec3(0.0f, 0.0f, speedAndBearing.x);
        _positions.push_back(_positions.back() + velocity * kPathStep);
    }
    BendThrough(motion.waypoints);
}

// Waypoints must be in time order, as each stretch starts where the last one ended. One later than
// the path applies to its last point.
void GroundPath::BendThrough(const std::vector<Waypoint>& waypoints) {
    std::size_t from = 0;
    for (const Waypoint& waypoint : waypoints) {
        const auto to =
            std::min(static_cast<std::size_t>(std::lround(waypoint.time / kPathStep)), _positions.size() - 1);
        std::vector<float> travelled{0.0f};
        for (std::size_t index = from; index < to; ++index) {
            travelled.push_back(travelled.back() + glm::distance(_positions[index], _positions[index + 1]));
        }
        // The correction is shared out by distance, so that a figure standing still stays still.
        const Vec3 error = waypoint.position - _positions[to];
        // With an error of 0.2 over a stretch of 4 metres, a point 1 metre along moves by 0.05.
        // Everything from the waypoint on moves by the whole error, so the rest keeps its shape.
        for (std::size_t index = from + 1; index < _positions.size(); ++index) {
            _positions[index] += index < to ? error * (travelled[index - from] / travelled.back()) : error;
        }
        from = to;
    }
}

GroundFrame GroundPath::At(float time) const {
    const float place = time / kPathStep;
    // Only the index is clamped, not the blend factor. A time two steps before the start gives
    // index 0 and factor -2, which extends the first segment backwards; the end works likewise.
    // The bearing holds its end value instead.
    const float first = std::clamp(std::floor(place), 0.0f, static_cast<float>(_positions.size() - 2));
    const auto index = static_cast<std::size_t>(first);
    return {glm::mix(_positions[index], _positions[index + 1], place - first), _turn.At(time).x};
}

float GroundPath::SpeedAt(float time) const {
    return glm::distance(At(time - kPathStep).position, At(time + kPathStep).position) / (2.0f * kPathStep);
}

}  // namespace bake
