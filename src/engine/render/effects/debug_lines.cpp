/*
 * Collects coloured segments, ages them once a frame and turns them into camera-facing quads.
 * Every shape ends up in Line, which stores nothing while `visible` is off. AddBatches widens the
 * segments anew for the camera it is given, so one list serves several cameras.
 */
#include "engine/render/effects/debug_lines.h"

#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

constexpr float kDebugLinePixels = 2.0f;
constexpr int kDebugCircleSegments = 32;

// Takes off a fixed amount each frame, not the measured time. A line given 0 seconds goes the next
// time this step runs.
const FrameStep kDebugLinesStep(FramePhase::Devices, "debug lines", [] { Global<DebugLines>().Age(kFrameSeconds); });

}  // namespace

void DebugLines::Line(Vec3 from, Vec3 to, Color color, float seconds, bool depthTest) {
    if (visible) {
        _segments.push_back({from, to, color, seconds, depthTest});
    }
}

void DebugLines::Circle(Vec3 center, float radius, Color color, float seconds, bool depthTest) {
    Ring(center, kUp, kForward, radius, color, seconds, depthTest);
}

void DebugLines::Cube(Vec3 center, float size, Color color, float seconds, bool depthTest) {
    // Corner k lies on the positive side of axis a where bit a of k is set; an edge joins corners one bit apart.
    constexpr int kCorners = 8;
    const auto corner = [&](int k) {
        const auto side = [&](int axis) { return (k >> axis & 1) != 0 ? 0.5f : -0.5f; };
        return center + Vec3(side(0), side(1), side(2)) * size;
    };
    for (int k = 0; visible && k < kCorners; ++k) {
        for (const int bit : {1, 2, 4}) {
            // Going only from the corner where the bit is clear draws each of the twelve edges
            // once: corner 5 (101) gives just the edge to 7.
            if ((k & bit) == 0) {
                Line(corner(k), corner(k | bit), color, seconds, depthTest);
            }
        }
    }
}

void DebugLines::Sphere(Vec3 center, float radius, Color color, float seconds, bool depthTest) {
    Ring(center, kUp, kForward, radius, color, seconds, depthTest);
    Ring(center, kRight, kForward, radius, color, seconds, depthTest);
    Ring(center, kForward, kUp, radius, color, seconds, depthTest);
}

// `start` must be a unit vector at right angles to `axis`, or the ring is not flat through the
// centre with the given radius. Each step turns 11.25 degrees, and the last ends at 360, which
// closes the ring.
void DebugLines::Ring(Vec3 center, Vec3 axis, Vec3 start, float radius, Color color, float seconds, bool depthTest) {
    const auto pointAt = [&](int step) {
        return center + AngleAxis(360.0f * step / kDebugCircleSegments, axis) * start * radius;
    };
    for (int step = 0; visible && step < kDebugCircleSegments; ++step) {
        Line(pointAt(step), pointAt(step + 1), color, seconds, depthTest);
    }
}

void DebugLines::Age(float seconds) {
    for (Segment& segment : _segments) {
        segment.secondsLeft -= seconds;
    }
    std::erase_if(_segments, [](const Segment& segment) { return segment.secondsLeft <= 0.0f; });
}

void DebugLines::AddBatches(const Camera& camera, BatchList& batches) const {
    if (!visible) {
        return;
    }
    const Vec3 eye = camera.GetNode().Position();
    // Scaled by half the view's height on each side of the line, this gives the full width: 2 of
    // 1000 pixels is 0.002 of the half height each way, or 0.002 of the whole height across.
    const float shareOfHeight = kDebugLinePixels / camera.PixelHeight();
    // The depth test is set for a whole batch, so the two kinds of line need one each.
    for (const bool depthTest : {false, true}) {
        Batch batch;
        batch.depthTest = depthTest;
        for (const Segment& segment : _segments) {
            if (segment.depthTest != depthTest) {
                continue;
            }
            // At right angles to both the line and the sight of its start, so the quad turns its
            // flat side to the camera. Each end is then widened by its own distance, which keeps
            // the line equally thin on screen as it recedes.
            const Vec3 side = Normalized(Cross(segment.from - eye, segment.to - segment.from)) * shareOfHeight;
            const Vec3 atFrom = side * camera.HalfHeightAt(Distance(eye, segment.from));
            const Vec3 atTo = side * camera.HalfHeightAt(Distance(eye, segment.to));
            batch.AddQuad({segment.from - atFrom, {}, segment.color}, {segment.from + atFrom, {}, segment.color},
                          {segment.to + atTo, {}, segment.color}, {segment.to - atTo, {}, segment.color});
        }
        if (!batch.vertices.empty()) {
            batches.push_back(std::move(batch));
        }
    }
}

}  // namespace engine
