#pragma once

#include <string>

#include "engine/core/math.h"
#include "framework/core/log.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

/// The ends of a marker's seven lines.
enum class Direction3D {
    eNone = 0,
    eTopLeft = 1 << 0,
    eTop = 1 << 1,
    eTopRight = 1 << 2,
    eLeft = 1 << 3,
    eRight = 1 << 4,
    eBottomLeft = 1 << 5,
    eBottom = 1 << 6,
    eBottomRight = 1 << 7,
    eBackwardTop = 1 << 8,
    eBackward = 1 << 9,
    eBackwardBottom = 1 << 10,
    eForwardTop = 1 << 11,
    eForward = 1 << 12,
    eForwardBottom = 1 << 13,
    eAll = (1 << 14) - 1,
};

/// States invariants, and draws with the engine's debug lines. Nothing here stops or changes the game.
class DebugTools {
public:
    using Color = engine::Color;
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    struct DrawInfo {
        Vec3 StartPosition;
        Vec3 EndPosition;
    };

    static constexpr float kMarkerSize = 0.5f;

    /// Logs when the condition does not hold. Holes are written "{0}".
    template <class... Args>
    static void Warning(bool condition, std::string_view message, const Args&... parms) {
        framework::Log::Warning(condition, message, parms...);
    }
    /// Stops in the debugger, if one is attached to a development build; the message is written nowhere. Only a build
    /// that defines ENABLE_ASSERTS evaluates anything here.
    static void Assert(bool condition, std::string_view message);
    template <class... Args>
    static void Assert(bool condition, std::string_view message, const Args&... /*parms*/) {
        Assert(condition, message);
    }
    static void AssertEditor(bool /*condition*/, std::string_view /*message*/) {}

    /// Without the depth test a line shows through whatever stands before it.
    static void DrawDebugHorizontalLineV2(Vec2 from, Vec2 to, float height, Color color, float duration = 0.0f,
                                          bool depthTest = true);
    static void DrawDebugVerticalLineV2(Vec2 position, float height, Color color, float duration = 0.0f,
                                        bool depthTest = true);
    static void DrawDebugVerticalLine(Vec3 position, float height, Color color, float duration = 0.0f,
                                      bool depthTest = true);
    static void DrawDebugMarkerAtPosition(Vec3 position, Color color, float size = kMarkerSize,
                                          bool drawSecondaryLines = true);
    /// Only the ends that the mask names.
    static void DrawMarkerAtPosition(Vec3 position, Color color, float size, bool drawSecondaryLines,
                                     int directionToDraw);
    static void DrawMarkerAtPosition(Vec3 position, Color color, int directionToDraw) {
        DrawMarkerAtPosition(position, color, kMarkerSize, true, directionToDraw);
    }
    static bool GetDrawInfoFromDirectionMask(int mask, Vec3 position, Direction3D startDirectionMask,
                                             Direction3D endDirectionMask, Vec3 offsetVector, DrawInfo& drawInfo);
    static void DrawDebugArrow(Vec3 from, Vec3 to, Color color);
    /// With a closed head that faces the camera.
    static void DrawArrow(Vec3 from, Vec3 to, Color color);
    static void DrawCircle(Vec3 center, float radius, int resolution, Color color);

    /// The node's path, in quotes.
    static std::string GetHierarchy(const engine::Node& node);

private:
    /// Whether this is a development build, decided once.
    static bool IsDebugBuild();
};

}  // namespace game
