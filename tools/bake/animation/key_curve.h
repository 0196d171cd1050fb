#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace bake {

/// A smooth curve through keys that never overshoots them, so that two equal keys hold still in between.
class KeyCurve {
public:
    struct Point {
        float time = 0.0f;
        engine::Vec3 value{0.0f};
        /// The curve comes to rest here.
        bool rests = false;
    };

    KeyCurve() = default;
    /// `points` are in time order.
    explicit KeyCurve(std::vector<Point> points);

    /// Zero without keys; the first and last keys hold outside their span.
    engine::Vec3 At(float time) const;
    /// The same keys joined by straight lines.
    engine::Vec3 LinearAt(float time) const;
    /// The two keys around `time`; empty outside their span.
    std::span<const Point> Around(float time) const;

private:
    engine::Vec3 Outside(float time) const;

    std::vector<Point> _points;
    std::vector<engine::Vec3> _slopes;
};

}  // namespace bake
