/*
 * Checks the components that shift, scale, anchor or blend a node. A test builds a bare node, adds
 * the component and compares the node's transform with worked numbers. Some components do their
 * work in a frame and need RunFrames first, while others have done it by the time the call
 * returns. The screen size lives in one global Screen, so it stands from case to case until
 * another is reported.
 */
#include "game/ui/helpers/layout_adjusters.h"

#include <gtest/gtest.h>

#include "engine/core/data/registry.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widgets/sprite.h"
#include "support/engine_test.h"

namespace game {
namespace {

using engine::Node;
using engine::Reflected;

class LayoutAdjusters : public EngineTest {
protected:
    // Without this the last size a test reported would still stand when the next one starts.
    ~LayoutAdjusters() override { Screen().ReportSize(1280, 720); }

    static engine::Screen& Screen() { return engine::Global<engine::Screen>(); }
};

// The share is how far width / height has come from 1.78 towards 2.165, held to 0..1. At 2160 x
// 1080 the ratio is 2.0, so the share is 0.22 / 0.385, about 0.571, and x ends near 67.1. 1920 x
// 1080 is 1.778, just under the lower end, and adds nothing.
TEST_F(LayoutAdjusters, APhoneNudgeGrowsWithTheWidthOfTheScreenUpToItsCap) {
    struct Case {
        int width;
        float share;
    };
    const Case cases[] = {
        {2340, 1.0f}, {2600, 1.0f}, {2160, (2.0f - 1.78f) / (2.165f - 1.78f)}, {1920, 0.0f}, {1440, 0.0f},
    };
    for (const Case& c : cases) {
        Screen().ReportSize(c.width, 1080);
        Node& node = *engine::CreateNode("Corner");
        node.SetPosition({10.0f, 20.0f, 0.0f});
        HiRezPhonePosAdjust& nudge = *node.AddComponent<HiRezPhonePosAdjust>();
        Reflected::Of(nudge).FindField("AdjustPositionX").Set(100.0f);
        Reflected::Of(nudge).FindField("AdjustPositionY").Set(-5.0f);
        RunFrames(2);
        EXPECT_NEAR(node.Position().x, 10.0f + 100.0f * c.share, 1e-3f) << c.width;
        // Only x follows the share; y takes its full -5 at all the widths.
        EXPECT_NEAR(node.Position().y, 15.0f, 1e-3f) << c.width;
        engine::DestroyNow(&node);
    }
}

TEST_F(LayoutAdjusters, OnlyAScreenWiderThanSixteenByTenEnlargesItsNode) {
    // 1728 / 1080 is exactly 1.6 and does not count as wider; one pixel more turns 2.0 into 3.4.
    for (const auto& [width, scale] : {std::pair(1728, 2.0f), std::pair(1729, 2.0f * 1.7f), std::pair(1920, 3.4f)}) {
        Screen().ReportSize(width, 1080);
        Node& node = *engine::CreateNode("Banner");
        node.SetLocalScale(engine::Vec3(2.0f));
        node.AddComponent<ResponsiveUIAdjuster>();
        EXPECT_NEAR(node.LocalScale().x, scale, 1e-4f) << width;
        EXPECT_NEAR(node.LocalScale().z, scale, 1e-4f) << width;
        engine::DestroyNow(&node);
    }
}

TEST_F(LayoutAdjusters, AnAnchorOnTheTopEdgeWithAnOffsetLandsItsShareOfTheHeightBelowTheEdgeAndCentred) {
    Screen().ReportSize(1920, 1080);
    Node& top = *engine::CreateNode("Root");
    const engine::UiRoot& root = *top.AddComponent<engine::UiRoot>();
    RunFrame();
    Node& badge = *engine::CreateNode("Badge", &top);
    AnchorUIObject& anchor = *badge.AddComponent<AnchorUIObject>();
    anchor.side = AnchorUIObject::Side::Top;
    anchor.relativeOffset = {0.0f, -0.1f};
    anchor.PositionObject();
    const engine::Vec2 pixel = root.WorldToScreen(badge.Position());
    EXPECT_NEAR(pixel.x, 960.0f, 0.01f);
    // Screen y runs up from the bottom edge, so the top is 1080 and an offset of -0.1 takes off a
    // tenth of the height, 108.
    EXPECT_NEAR(pixel.y, 1080.0f - 108.0f, 0.01f);

    anchor.side = AnchorUIObject::Side::BottomRight;
    anchor.relativeOffset = {0.0f, 0.0f};
    RunFrame();
    EXPECT_NEAR(root.WorldToScreen(badge.Position()).y, 972.0f, 0.01f) << "it anchors only once unless told";
    anchor.runOnlyOnce = false;
    RunFrame();
    EXPECT_NEAR(root.WorldToScreen(badge.Position()).x, 1920.0f, 0.01f);
    EXPECT_NEAR(root.WorldToScreen(badge.Position()).y, 0.0f, 0.01f);
}

TEST_F(LayoutAdjusters, ATransformBlendClampsItsShareAndPlacesItsNodeBetweenTheEnds) {
    Node& start = *engine::CreateNode("Start");
    Node& end = *engine::CreateNode("End");
    end.SetPosition({10.0f, 0.0f, -4.0f});
    Node& node = *engine::CreateNode("Card");
    node.SetLocalScale(engine::Vec3(3.0f));
    TransformLerper& blend = *node.AddComponent<TransformLerper>();
    blend.SetStartTransform(&start);
    blend.SetEndTransform(&end);

    blend.SetPercent(1.5f);
    EXPECT_EQ(blend.Percent(), 1.0f);
    EXPECT_NEAR(node.Position().x, 10.0f, 1e-4f);
    blend.SetPercent(-2.0f);
    EXPECT_EQ(blend.Percent(), 0.0f);
    EXPECT_NEAR(node.Position().x, 0.0f, 1e-4f);
    // A quarter of the way from the origin to (10, 0, -4) is (2.5, 0, -1).
    blend.SetPercent(0.25f);
    EXPECT_NEAR(node.Position().x, 2.5f, 1e-4f);
    EXPECT_NEAR(node.Position().z, -1.0f, 1e-4f);
    EXPECT_NEAR(node.LocalScale().x, 3.0f, 1e-4f) << "the scale is left alone";
}

TEST_F(LayoutAdjusters, AdjustersWithoutThePiecesTheyWorkOnStayIdle) {
    Node& node = *engine::CreateNode("Bare");
    node.AddComponent<NudgePosition>();
    MatchPortrait& portrait = *node.AddComponent<MatchPortrait>();
    Node& face = *engine::CreateNode("Face");
    // The portrait gets a picture to match, but its own node carries none to match it with.
    Reflected::Of(portrait).FindField("portraitToMatch").Set(engine::Ref(face.AddComponent<engine::Picture>()));
    RunFrames(3);
    EXPECT_EQ(node.Position(), engine::kZero);
}

}  // namespace
}  // namespace game
