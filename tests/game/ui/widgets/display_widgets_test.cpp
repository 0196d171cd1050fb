/*
 * Checks four small display components built from inline templates: a radar chart, page dots that
 * fade in, a row of page crumbs and a menu backdrop. The first three have fixtures whose
 * constructors write the template, instantiate it and keep a pointer to the root or the component.
 * The tests then change a value or run frames and read positions, sizes, alphas or colours from
 * the nodes. The chart and the dots change over time, so they need frames before they are read,
 * while the crumbs are read straight after each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/widgets/display_widgets.h"
#include "game/ui/widgets/segment_ui_view.h"
#include "support/engine_test.h"

namespace game {
namespace {

class RadarChart : public ContentTest {
protected:
    // The corners' template positions, 100 along x and 100 along y, are their places at a full
    // share. The edges are given a height but no width, since the chart is expected to stretch
    // them.
    RadarChart() {
        WriteResource("radar.json", R"({
          "type": "Template", "name": "Radar",
          "components": [{"type": "Spidergraph", "graphCenter": "Middle", "graphPoints": [
            {"node": "Corner0", "line": "Edge0"}, {"node": "Corner1", "line": "Edge1"}]}],
          "children": [
            {"name": "Middle"},
            {"name": "Corner0", "position": [100, 0, 0]},
            {"name": "Corner1", "position": [0, 100, 0]},
            {"name": "Edge0", "components": [{"type": "Widget", "height": 4}]},
            {"name": "Edge1", "components": [{"type": "Widget", "height": 4}]}
          ]
        })");
        root = engine::InstantiateTemplate("radar.json");
        chart = root->GetComponent<Spidergraph>();
    }

    engine::Vec2 Corner(int index) const {
        return engine::Vec2(root->Find(index == 0 ? "Corner0" : "Corner1")->LocalPosition());
    }

    engine::Node* root = nullptr;
    Spidergraph* chart = nullptr;
};

TEST_F(RadarChart, EachCornerGrowsFromTheMiddleToItsShareOfTheRangeAndTheEdgesJoinThem) {
    // No frame has run yet, so the corners must already have been moved from their template
    // positions to the middle.
    EXPECT_EQ(Corner(0), engine::Vec2(0.0f));
    EXPECT_EQ(Corner(1), engine::Vec2(0.0f));

    struct Case {
        float value;
        float share;
    };
    // The shares imply a range from 10 to 100: 55 gives (55 - 10) / 90 = 0.5. Values outside it
    // are clamped, 150 to a full share and 4 to none.
    for (const Case one : {Case{55.0f, 0.5f}, Case{150.0f, 1.0f}, Case{10.0f, 0.0f}, Case{4.0f, 0.0f}}) {
        SCOPED_TRACE(one.value);
        chart->ChangePointValue(0, one.value);
        chart->ChangePointValue(1, 100.0f);
        // The corners move over time, so the second lets them come to rest; the tolerance of 0.5
        // absorbs what is left.
        RunSeconds(1.0f);
        EXPECT_NEAR(Corner(0).x, 100.0f * one.share, 0.5f);
        EXPECT_NEAR(Corner(0).y, 0.0f, 0.5f);
        EXPECT_NEAR(Corner(1).y, 100.0f, 0.5f);
        // The expected width follows the corners where they now stand. At a share of 0.5 they are
        // at (50, 0) and (0, 100), about 111.8 apart.
        const float edge = root->Find("Edge0")->GetComponent<engine::Widget>()->Width();
        EXPECT_NEAR(edge, engine::Distance(Corner(0), Corner(1)), 0.5f);
    }
}

class PageDots : public ContentTest {
protected:
    // The sprites start at an alpha of 0.5, so the zero read after the first frame shows that the
    // fade has taken over the value.
    PageDots() {
        WriteResource("dots.json", R"({
          "type": "Template", "name": "Dots",
          "components": [{"type": "FadeAlpha"}],
          "children": [
            {"name": "Dot0", "components": [{"type": "Sprite", "alpha": 0.5}]},
            {"name": "Dot1", "components": [{"type": "Sprite", "alpha": 0.5}]},
            {"name": "Dot2", "components": [{"type": "Sprite", "alpha": 0.5}]}
          ]
        })");
        root = engine::InstantiateTemplate("dots.json");
    }

    float Alpha(const char* dot) const { return root->Find(dot)->GetComponent<engine::Sprite>()->Alpha(); }

    engine::Node* root = nullptr;
};

TEST_F(PageDots, FadeInStepsOfATenthToTheLastStepAndTheFirstDotEndsLit) {
    RunFrame();
    EXPECT_FLOAT_EQ(Alpha("Dot1"), 0.0f);
    std::vector<float> steps{Alpha("Dot1")};
    for (int frame = 0; frame < 3 * 60; ++frame) {
        RunFrame();
        // Frames on which the alpha holds still are skipped, leaving one entry per distinct level.
        // The exact comparison works because the value stays put between steps.
        if (Alpha("Dot1") != steps.back()) {
            steps.push_back(Alpha("Dot1"));
        }
    }
    // The starting 0 and seven steps of 0.1 make eight levels, ending at 0.7. The count is
    // asserted first because the loop below checks only the levels that were recorded.
    ASSERT_EQ(steps.size(), 8u);
    for (std::size_t step = 0; step < steps.size(); ++step) {
        EXPECT_NEAR(steps[step], 0.1f * static_cast<float>(step), 1e-4f) << step;
    }
    // The first dot goes on to full alpha, while the others stop at the last step of 0.7.
    EXPECT_FLOAT_EQ(Alpha("Dot0"), 1.0f);
    EXPECT_NEAR(Alpha("Dot2"), 0.7f, 1e-4f);
}

class PageCrumbs : public ContentTest {
protected:
    PageCrumbs() {
        WriteResource("crumbs.json", R"({
          "type": "Template", "name": "Crumbs",
          "components": [{"type": "BreadCrumbs", "_spriteName": "dot", "_crumbSpacing": 30,
            "_crumbSpriteWidth": 12, "_crumbSpriteHeight": 8,
            "_inactiveColor": [0.5, 0.5, 0.5, 1], "_activeColor": [1, 0.8, 0, 1]}]
        })");
        crumbs = engine::InstantiateTemplate("crumbs.json")->GetComponent<BreadCrumbs>();
    }

    // Crumbs are found by child index. This works because the template declares no children of its
    // own, so the ones present are those the component made, in order.
    const engine::Node& Crumb(int index) const { return crumbs->GetNode().Child(index); }
    engine::Color ColourOf(int index) const { return Crumb(index).GetComponent<engine::Sprite>()->GetColor(); }

    BreadCrumbs* crumbs = nullptr;
};

TEST_F(PageCrumbs, TheCrumbsAreARowCentredOnTheirNodeAndOnlyTheActiveOneIsLit) {
    crumbs->Initialize(0);
    EXPECT_EQ(crumbs->CrumbCount(), 0);
    EXPECT_EQ(crumbs->GetNode().Children().size(), 0u);

    crumbs->Initialize(3);
    ASSERT_EQ(crumbs->CrumbCount(), 3);
    const engine::Color lit{1.0f, 0.8f, 0.0f, 1.0f};
    const engine::Color unlit{0.5f, 0.5f, 0.5f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Crumb(i).Name(), "BreadCrumb" + std::to_string(i));
        // With a spacing of 30, three crumbs stand at -30, 0 and 30, so the middle one sits on the
        // node itself.
        EXPECT_EQ(Crumb(i).LocalPosition(), engine::Vec3(30.0f * static_cast<float>(i - 1), 0.0f, 0.0f));
        EXPECT_EQ(Crumb(i).GetComponent<engine::Sprite>()->Size(), engine::Vec2(12.0f, 8.0f));
        // The first crumb is lit by Initialize alone, before any call to SetActiveCrumb.
        EXPECT_EQ(ColourOf(i), i == 0 ? lit : unlit);
    }

    crumbs->SetActiveCrumb(2);
    EXPECT_EQ(crumbs->ActiveCrumb(), 2);
    // Lighting crumb 2 also has to put out crumb 0, which was lit until now.
    EXPECT_EQ(ColourOf(0), unlit);
    EXPECT_EQ(ColourOf(2), lit);

    // Asking for no crumbs leaves the row as it is.
    crumbs->Initialize(0);
    EXPECT_EQ(crumbs->CrumbCount(), 3);
    EXPECT_EQ(ColourOf(2), lit);
}

class MenuBackdrop : public ContentTest {};

// The console background is taken away as the backdrop wakes, whether or not the template gives it its own one.
TEST_F(MenuBackdrop, ABackdropWithoutItsOwnBackgroundStillLetsTheConsoleOneGo) {
    // Only consoleBackground is set here; the manager gets no background of its own to switch to.
    WriteResource("backdrop.json", R"({
      "type": "Template", "name": "Backdrop",
      "components": [{"type": "MenuBackgroundManager", "consoleBackground": "Console"}],
      "children": [{"name": "Console"}]
    })");
    engine::Node* root = engine::InstantiateTemplate("backdrop.json");
    ASSERT_NE(root, nullptr);
    root->GetComponent<MenuBackgroundManager>()->ActivateBackground(false);
    // The frame gives the removal time to complete before the node is looked up by name.
    RunFrames(1);
    EXPECT_EQ(root->Find("Console"), nullptr);
}

}  // namespace
}  // namespace game
