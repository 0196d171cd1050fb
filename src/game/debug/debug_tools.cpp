/*
 * Draws debug shapes (lines, markers, arrows and circles) as segments handed to the engine's debug
 * lines, and offers a build check, an assertion and a node's quoted path. The shapes all end in
 * DrawDebugSegment, whose defaults of 0 seconds and depth testing apply to markers, arrows and
 * circles. Markers pass each line through a direction mask first, which can drop the line or halve
 * it. Nothing is kept between calls.
 */
#include "game/debug/debug_tools.h"

#include "engine/core/global.h"
#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/scene/node.h"

namespace game {

namespace {

using enum Direction3D;

// Each angle is applied to both sides of the shaft, so the open head spans 50 degrees and the
// closed one 30.
constexpr float kOpenArrowHeadDegrees = 25.0f;
constexpr float kClosedArrowHeadDegrees = 15.0f;
constexpr std::size_t kPrimaryMarkerLines = 3;

// The start end lies at the position minus the scaled direction, the finish end at the position
// plus it.
struct MarkerLine {
    engine::Vec3 direction;
    Direction3D start;
    Direction3D finish;
};

// The three axes must stay first, since a marker without secondary lines takes just the first
// kPrimaryMarkerLines entries. The diagonals are not unit vectors: at size 2, {0, 1, 1} reaches 2
// along both y and z, about 2.83 from the centre.
const MarkerLine kMarkerLines[] = {
    {{1, 0, 0}, eLeft, eRight},
    {{0, 1, 0}, eBottom, eTop},
    {{0, 0, 1}, eBackward, eForward},
    {{0, 1, 1}, eBackwardBottom, eForwardTop},
    {{0, -1, 1}, eBackwardTop, eForwardBottom},
    {{1, 1, 0}, eBottomLeft, eTopRight},
    {{1, -1, 0}, eTopLeft, eBottomRight},
};

/// Like the engine's own shortest form, a line is hidden by what stands before it unless told otherwise.
void DrawDebugSegment(engine::Vec3 from, engine::Vec3 to, engine::Color color, float seconds = 0.0f,
                      bool depthTest = true) {
    engine::Global<engine::DebugLines>().Line(from, to, color, seconds, depthTest);
}

}  // namespace

// The answer is fixed by how this source is compiled, so callers built with other settings still
// get the same one.
bool DebugTools::IsDebugBuild() {
#ifdef NDEBUG
    static const bool isDebugBuild = false;
#else
    static const bool isDebugBuild = true;
#endif
    return isDebugBuild;
}

void DebugTools::Assert([[maybe_unused]] bool condition, std::string_view /*message*/) {
#ifdef ENABLE_ASSERTS
    // Outside a debugger a break would end the game, so the break waits for one.
    if (!condition && IsDebugBuild() && engine::IsDebuggerAttached()) {
        engine::BreakIntoDebugger();
    }
#endif
}

void DebugTools::DrawDebugHorizontalLineV2(Vec2 from, Vec2 to, float height, Color color, float duration,
                                           bool depthTest) {
    // The y of a Vec2 is the world's z: (3, 5) at height 1 becomes (3, 1, 5).
    DrawDebugSegment({from.x, height, from.y}, {to.x, height, to.y}, color, duration, depthTest);
}

// The line starts on the plane y = 0 and rises from there by the height.
void DebugTools::DrawDebugVerticalLineV2(Vec2 position, float height, Color color, float duration, bool depthTest) {
    DrawDebugVerticalLine({position.x, 0.0f, position.y}, height, color, duration, depthTest);
}

void DebugTools::DrawDebugVerticalLine(Vec3 position, float height, Color color, float duration, bool depthTest) {
    DrawDebugSegment(position, position + engine::kUp * height, color, duration, depthTest);
}

void DebugTools::DrawDebugMarkerAtPosition(Vec3 position, Color color, float size, bool drawSecondaryLines) {
    DrawMarkerAtPosition(position, color, size, drawSecondaryLines, engine::ToInt(Direction3D::eAll));
}

void DebugTools::DrawMarkerAtPosition(Vec3 position, Color color, float size, bool drawSecondaryLines,
                                      int directionToDraw) {
    const std::span<const MarkerLine> lines(kMarkerLines);
    for (const MarkerLine& line : drawSecondaryLines ? lines : lines.first(kPrimaryMarkerLines)) {
        DrawInfo segment;
        if (GetDrawInfoFromDirectionMask(directionToDraw, position, line.start, line.finish, line.direction * size,
                                         segment)) {
            DrawDebugSegment(segment.StartPosition, segment.EndPosition, color);
        }
    }
}

// A direction of several bits counts only when the mask holds all of them. With one end chosen,
// the segment runs from the centre to that end: at the origin with offset (2, 0, 0), the right end
// alone gives (0, 0, 0) to (2, 0, 0), and both ends give (-2, 0, 0) to (2, 0, 0). With neither,
// the result is false and drawInfo is left untouched, so read it only after true.
bool DebugTools::GetDrawInfoFromDirectionMask(int mask, Vec3 position, Direction3D startDirectionMask,
                                              Direction3D endDirectionMask, Vec3 offsetVector, DrawInfo& drawInfo) {
    const bool hasStart = (mask & engine::ToInt(startDirectionMask)) == engine::ToInt(startDirectionMask);
    const bool hasEnd = (mask & engine::ToInt(endDirectionMask)) == engine::ToInt(endDirectionMask);
    if (hasStart || hasEnd) {
        drawInfo = {hasStart ? position - offsetVector : position, hasEnd ? position + offsetVector : position};
    }
    return hasStart || hasEnd;
}

// The two head strokes are one unit long whatever the arrow's length, and are turned about the
// world's forward axis.
void DebugTools::DrawDebugArrow(Vec3 from, Vec3 to, Color color) {
    DrawDebugSegment(from, to, color);
    for (const float degrees : {kOpenArrowHeadDegrees, -kOpenArrowHeadDegrees}) {
        DrawDebugSegment(to, to - engine::AngleAxis(degrees, engine::kForward) * engine::Normalized(to - from), color);
    }
}

void DebugTools::DrawArrow(Vec3 from, Vec3 to, Color color) {
    // The head is half the arrow's length but at most 1: an arrow of length 1 gets 0.5, one of
    // length 10 gets 1.
    const Vec3 head = engine::Normalized(to - from) * engine::Clamp01(engine::Distance(from, to) / 2.0f);
    const engine::Camera* camera = engine::Camera::Main();
    // Turning about the camera's view direction spreads the head across the screen; without a main
    // camera the world's forward axis serves.
    const Vec3 axis = camera != nullptr ? camera->GetNode().Forward() : engine::kForward;
    const Vec3 left = to - engine::AngleAxis(kClosedArrowHeadDegrees, axis) * head;
    const Vec3 right = to - engine::AngleAxis(-kClosedArrowHeadDegrees, axis) * head;
    DrawDebugSegment(from, to - head, color);
    DrawDebugSegment(to, left, color);
    DrawDebugSegment(to, right, color);
    DrawDebugSegment(left, right, color);
}

// The resolution is a divisor and must not be 0. With 12, the corners lie 30 degrees apart, and
// the last segment ends at 360 degrees, where the first began.
void DebugTools::DrawCircle(Vec3 center, float radius, int resolution, Color color) {
    const auto corner = [&](int index) {
        const int degrees = index * (360 / resolution);
        return center + engine::AngleAxis(static_cast<float>(-degrees), engine::kUp) * engine::kForward * radius;
    };
    for (int i = 0; i < resolution; ++i) {
        DrawDebugSegment(corner(i), corner(i + 1), color);
    }
}

std::string DebugTools::GetHierarchy(const engine::Node& node) {
    return '"' + node.Path() + '"';
}

}  // namespace game
