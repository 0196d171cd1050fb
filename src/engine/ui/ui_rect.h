/*
 * Rectangle arithmetic for the interface, where each operation returns a new value and leaves its
 * operands alone. Nothing enforces that `min` stays below `max`.
 */
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

/// An axis-aligned rectangle, y up.
struct UiRect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// (0, 0) is the bottom-left corner and (1, 1) the top-right one.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Vec2 ClosestPoint(Vec2 point) const { return glm::min(glm::max(point, min), max); }

    // Edges count as inside here, whereas Overlaps leaves them out: rectangles that merely touch
    // do not overlap.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    bool Overlaps(const UiRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }

    UiRect Union(const UiRect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    // A negative margin shrinks the rectangle, and one beyond half the size turns it inside out.
    UiRect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    UiRect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
};

}  // namespace engine
