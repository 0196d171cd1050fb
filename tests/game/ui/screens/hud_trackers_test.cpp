#include <gtest/gtest.h>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ui/screens/hud/hud_trackers.h"
#include "support/engine_test.h"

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

/// The ball's ground mark, two levels below the object whose distance from the ball sizes it.
class GroundMark : public EngineTest {
protected:
    GroundMark()
        : holder(engine::CreateNode("Holder")),
          mark(*engine::CreateNode("Mark", engine::CreateNode("Arm", holder))->AddComponent<IndicatorScript>()) {
        mark.vozazezi = engine::Ref<engine::Node>(engine::CreateNode("Ball"));
    }

    /// The mark measures from where the ball was a frame before, so the second frame is the first to see it.
    void FollowBallAt(const engine::Vec3& ball) {
        mark.vozazezi->SetPosition(ball);
        mark.OnUpdate();
        mark.OnUpdate();
    }

    engine::Node* holder;
    IndicatorScript& mark;
};

TEST_F(GroundMark, LiesJustAboveTheGroundUnderTheBallAndGrowsWithItsDistanceBetweenTwoBounds) {
    struct Case {
        float metres;
        float scale;
    };
    const Case cases[] = {{4.0f, 5.0f}, {20.0f, 10.0f}, {40.0f, 16.0f}};
    for (const Case& each : cases) {
        FollowBallAt({each.metres, 12.0f, 0.0f});
        EXPECT_EQ(mark.pos, engine::Vec3(each.metres, 0.07f, 0.0f)) << each.metres;
        EXPECT_NEAR(mark.GetNode().LocalScale().x, each.scale, 1e-3f) << each.metres;
        EXPECT_EQ(mark.GetNode().LocalScale(), engine::Vec3(mark.GetNode().LocalScale().x)) << each.metres;
    }

    // The distance is the holder's, wherever it stands.
    holder->SetPosition({10.0f, 0.0f, 0.0f});
    FollowBallAt({30.0f, 12.0f, 0.0f});
    EXPECT_NEAR(mark.GetNode().LocalScale().x, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace game
