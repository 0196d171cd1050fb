#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "game/ui/screens/hud/hud_trackers.h"

namespace game {
namespace {

/// The inner rectangle of a 1920 x 1080 picture with both offset multipliers at 0.9.
constexpr engine::Rect kInner{192.0f, 108.0f, 1728.0f - 192.0f, 972.0f - 108.0f};

TEST(OffScreenMarker, SitsWhereTheWayToTheCentreCrossesTheBorderAndPointsAtThePlayer) {
    struct Case {
        engine::Vec2 player;
        engine::Vec2 border;
        float degrees;
    };
    const Case cases[] = {
        {{2500.0f, 540.0f}, {1728.0f, 540.0f}, 0.0f},        // right of the view: right edge, pointing right
        {{960.0f, 2000.0f}, {960.0f, 972.0f}, 90.0f},        // above
        {{-400.0f, 540.0f}, {192.0f, 540.0f}, 180.0f},       // left
        {{960.0f, -300.0f}, {960.0f, 108.0f}, 270.0f},       // below: a whole turn less a quarter, never negative
        {{2688.0f, 1512.0f}, {1728.0f, 972.0f}, 29.35775f},  // past a corner, along the diagonal
    };
    for (const Case& each : cases) {
        const engine::Vec2 border = UIObjectTracker::BorderPoint(kInner, each.player);
        EXPECT_NEAR(border.x, each.border.x, 1e-3f) << each.player.x << "," << each.player.y;
        EXPECT_NEAR(border.y, each.border.y, 1e-3f) << each.player.x << "," << each.player.y;
        EXPECT_NEAR(UIObjectTracker::PointingAngle(border, each.player), each.degrees, 1e-3f)
            << each.player.x << "," << each.player.y;
    }
}

TEST(OffScreenMarker, APlayerInsideTheRectangleIsFollowedToTheLineOfItsLeftEdge) {
    const engine::Vec2 border = UIObjectTracker::BorderPoint(kInner, {1060.0f, 590.0f});
    EXPECT_NEAR(border.x, 192.0f, 1e-3f);
    EXPECT_NEAR(border.y, 540.0f + 50.0f * (192.0f - 960.0f) / 100.0f, 1e-3f);

    // Straight above the centre the line never meets the left edge's.
    EXPECT_EQ(UIObjectTracker::BorderPoint(kInner, {960.0f, 600.0f}), engine::Vec2(0.0f));
}

TEST(OffScreenMarker, AHairBelowTheRightIsAWholeTurnBackToNothing) {
    const float degrees = UIObjectTracker::PointingAngle({0.0f, 0.0f}, {1e9f, -1.0f});
    EXPECT_GE(degrees, 0.0f);
    EXPECT_LT(degrees, 360.0f);
}

}  // namespace
}  // namespace game
