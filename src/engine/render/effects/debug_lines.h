#pragma once

#include <vector>

#include "engine/render/batch.h"

namespace engine {

class Camera;

/// Thin lines that developers draw over the world: `Global<DebugLines>()`. They are kept only while `visible` is set,
/// and last for one frame unless given a time. A line with the depth test hides behind what stands before it; one
/// without is drawn over everything.
class DebugLines {
public:
    bool visible = false;

    void Line(Vec3 from, Vec3 to, Color color, float seconds = 0.0f, bool depthTest = false);
    /// Flat on the ground.
    void Circle(Vec3 center, float radius, Color color, float seconds = 0.0f, bool depthTest = false);
    /// The twelve edges of a cube `size` wide, square to the world.
    void Cube(Vec3 center, float size, Color color, float seconds = 0.0f, bool depthTest = false);
    /// A circle in each of the three planes of the world through the centre.
    void Sphere(Vec3 center, float radius, Color color, float seconds = 0.0f, bool depthTest = false);

    /// Drops the lines whose time is up. The frame loop calls it.
    void Age(float seconds);
    void AddBatches(const Camera& camera, BatchList& batches) const;

private:
    void Ring(Vec3 center, Vec3 axis, Vec3 start, float radius, Color color, float seconds, bool depthTest);

    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
        float secondsLeft;
        bool depthTest;
    };

    std::vector<Segment> _segments;
};

}  // namespace engine
