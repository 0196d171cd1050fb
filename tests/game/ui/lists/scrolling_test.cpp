/*
 * Drives the scrolling widgets through frames and compares where their items, bars and contents
 * come to rest. Most tests write a JSON template, instantiate it, change the selection or raise an
 * input, then run frames. A short run catches the size of one step and a long one, often 60
 * frames, the resting place. Selections are kept per device, so a widget reacts only when the
 * selection is made for the device it listens to. The remapping test needs no engine, as it calls
 * static functions alone.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/global.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/lists/scrolling.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/touch/fake_scroll.h"
#include "support/engine_test.h"

namespace game {
namespace {

// A wheel of six bare items under one container. The items are kept in child order, so items[2] is
// I2 and an index in an expected list of heights is the number in the item's name.
class ScrollWheel : public ContentTest {
protected:
    ScrollWheel() {
        WriteResource("wheel.json", R"({
          "type": "Template", "name": "Wheel",
          "components": [{"type": "ScrollManager", "scrollContainer": "Items"}],
          "children": [{"name": "Items", "children": [
            {"name": "I0"}, {"name": "I1"}, {"name": "I2"}, {"name": "I3"}, {"name": "I4"}, {"name": "I5"}]}]
        })");
        wheel = engine::InstantiateTemplate("wheel.json")->GetComponent<ScrollManager>();
        items = wheel->GetNode().Child(0).Children();
    }

    std::vector<float> Heights() const {
        std::vector<float> heights;
        for (const engine::Node* item : items) {
            heights.push_back(item->LocalPosition().y);
        }
        return heights;
    }

    void ExpectHeights(const std::vector<float>& expected) const {
        const std::vector<float> heights = Heights();
        // A size mismatch has to end the check here, since the loop below indexes both lists by
        // the same i.
        ASSERT_EQ(heights.size(), expected.size());
        for (std::size_t i = 0; i < heights.size(); ++i) {
            EXPECT_NEAR(heights[i], expected[i], 0.5f) << "item " << i;
        }
    }

    ScrollManager* wheel = nullptr;
    std::vector<engine::Node*> items;
};

// A slot depends on how many steps an item comes after the selected one, counted round the six.
// Steps 0 to 5 stand at 0, -525, 1050, 525, 1050 and 525. With I2 selected, I0 is four steps on
// and stands at 1050, while I3 is one step on and stands at -525.
TEST_F(ScrollWheel, ItemsSettleInTheirSlotsWithTheLastTwoAboveTheTopAndTheThirdSelected) {
    RunFrames(60);
    ExpectHeights({1050.0f, 525.0f, 0.0f, -525.0f, 1050.0f, 525.0f});
    EXPECT_EQ(wheel->Selection(), items[2]);
}

TEST_F(ScrollWheel, UpAndDownTurnTheWheelOnlyForTheDeviceThatSelectsItAndWrapAtTheEnds) {
    constexpr Device kOwner = Device::LocalPadDevice1;
    RunFrames(2);
    wheel->SetFocused(true);
    // The result tells whether the wheel took the input. It takes UP and DOWN only while it is
    // focused and is also the selection of the device that sends them; LEFT is refused even then.
    const auto turn = [this](Device device, UIInputState state) {
        return wheel->HandleDirectionalInput(wheel, device, UIInputType::ANALOG_VERTICAL, state);
    };
    EXPECT_FALSE(turn(kOwner, UIInputState::DOWN)) << "the wheel is not the device's selection";

    UIKitExtensions::SetSelectedObject(&wheel->GetNode(), kOwner);
    RunFrames(1);
    std::vector<engine::Node*> changes;
    wheel->OnSelectionChanged.Add(wheel, [&changes](engine::Node* item) { changes.push_back(item); });
    EXPECT_FALSE(turn(kOwner, UIInputState::LEFT));
    EXPECT_TRUE(turn(kOwner, UIInputState::DOWN));
    // The selection changes within the call, while the items need frames to glide to their new
    // slots.
    EXPECT_EQ(wheel->Selection(), items[3]);
    RunFrames(60);
    // With I3 selected, I0 is three steps on and stands at 525, and I4 is one step on at -525.
    ExpectHeights({525.0f, 1050.0f, 525.0f, 0.0f, -525.0f, 1050.0f});

    // From I3 the four turns select I2, I1, I0 and then, past the start, I5. Each turn is
    // announced once.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(turn(kOwner, UIInputState::UP));
    }
    EXPECT_EQ(wheel->Selection(), items[5]) << "up from the first item selects the last";
    EXPECT_EQ(changes, (std::vector<engine::Node*>{items[3], items[2], items[1], items[0], items[5]}));

    wheel->SetFocused(false);
    EXPECT_FALSE(turn(kOwner, UIInputState::DOWN));
    EXPECT_EQ(wheel->Selection(), items[5]);
}

// A column is as wide as its widest cell plus the padding on both sides, and the columns together
// are centred on 0. Widths 100 and 50 span -75 to 75, which puts the centres at -25 and 50. A
// padding of 10 makes them 120 and 70, spanning -95 to 95, with centres at -35 and 60.
TEST_F(ContentTest, CentredChildrenStandInColumnsAsWideAsTheirWidestCellAroundTheMiddle) {
    struct Case {
        // Zero puts all the children in one row. With two columns the third child wraps back into
        // the first, whose width is then the larger of 100 and 60.
        int columns;
        float padding;
        std::vector<float> widths;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {0, 0.0f, {100.0f, 50.0f}, {-25.0f, 50.0f}},
        {0, 10.0f, {100.0f, 50.0f}, {-35.0f, 60.0f}},
        {2, 0.0f, {100.0f, 50.0f, 60.0f}, {-25.0f, 50.0f, -25.0f}},
    };
    // The content is all written before the first template is made.
    for (std::size_t made = 0; made < std::size(cases); ++made) {
        const Case& one = cases[made];
        std::string children;
        for (const float width : one.widths) {
            children += std::string(children.empty() ? "" : ", ") + R"({"components": [{"type": "Widget", "size": [)" +
                        std::to_string(width) + ", 20]}]}";
        }
        WriteResource("row" + std::to_string(made) + ".json",
                      R"({"type": "Template", "name": "Row", "components": [{"type": "CenterChildren", "columns": )" +
                          std::to_string(one.columns) + R"(, "padding": [)" + std::to_string(one.padding) +
                          R"(, 0]}], "children": [)" + children + "]}");
    }
    for (std::size_t made = 0; made < std::size(cases); ++made) {
        const Case& one = cases[made];
        SCOPED_TRACE(testing::Message() << one.columns << " columns, padding " << one.padding);
        const engine::Node& row = *engine::InstantiateTemplate("row" + std::to_string(made) + ".json");
        RunFrames(2);
        ASSERT_EQ(row.ChildCount(), static_cast<int>(one.expected.size()));
        for (int i = 0; i < row.ChildCount(); ++i) {
            EXPECT_NEAR(row.Child(i).LocalPosition().x, one.expected[static_cast<std::size_t>(i)], 0.01f)
                << "child " << i;
        }
    }
}

// Both functions carry s over in proportion: 20 in 0..10 is twice the way, which in 1..0 gives -1,
// or 0 once clamped. The limits may run downwards on either side. A source range of no width, as
// 4..4, gives to1 rather than a division by zero.
TEST(ListScroll, RemappingKeepsWithinTheTargetRangeEitherWayRoundUnlessAskedNotTo) {
    struct Case {
        float s, from1, from2, to1, to2;
        float clamped, unclamped;
    };
    const Case cases[] = {
        {5.0f, 0.0f, 10.0f, 0.0f, 1.0f, 0.5f, 0.5f},   {-300.0f, 0.0f, -200.0f, 0.0f, 1.0f, 1.0f, 1.5f},
        {20.0f, 0.0f, 10.0f, 1.0f, 0.0f, 0.0f, -1.0f}, {-5.0f, 0.0f, 10.0f, 1.0f, 0.0f, 1.0f, 1.5f},
        {3.0f, 4.0f, 4.0f, 0.0f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.s << " from " << one.from1 << ".." << one.from2 << " to " << one.to1
                                        << ".." << one.to2);
        EXPECT_FLOAT_EQ(CenterListOnHover::Remap(one.s, one.from1, one.from2, one.to1, one.to2), one.clamped);
        EXPECT_FLOAT_EQ(CenterListOnHover::RemapUnclamped(one.s, one.from1, one.from2, one.to1, one.to2),
                        one.unclamped);
    }
}

// The target is the selected button's place between the two anchors, so B1 at 500 between 0 and
// 1000 asks for 0.5. A step covers 0.4 of what remains, and the steps end once the bar is within
// 0.01 of the target.
TEST_F(ContentTest, ARowOfButtonsGlidesItsBarTowardsTheSelectedOneAndLeavesItWhenItIsWithinOnePercent) {
    WriteResource("row.json", R"({
      "type": "Template", "name": "Row",
      "components": [{"type": "CenterButtonsOnHover", "scrollBar": "Bar", "panelAnchorL": "L", "panelAnchorR": "R",
                      "buttons": ["B0", "B1", "B2"]}],
      "children": [{"name": "Bar", "components": [{"type": "ScrollBar"}]},
                   {"name": "L"}, {"name": "R", "position": [1000, 0, 0]},
                   {"name": "B0", "components": [{"type": "KeyNavigation"}]},
                   {"name": "B1", "position": [500, 0, 0], "components": [{"type": "KeyNavigation"}]},
                   {"name": "B2", "position": [1000, 0, 0], "components": [{"type": "KeyNavigation"}]}]
    })");
    engine::Node& row = *engine::InstantiateTemplate("row.json");
    engine::ScrollBar& bar = *row.Find("Bar")->GetComponent<engine::ScrollBar>();
    bar.SetValue(0.0f);
    RunFrame();
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f) << "without a selection the bar stays";

    UIKitExtensions::SetSelectedObject(row.Find("B1"), 0);
    // The two frames make one step: 0.4 of the way from 0 to 0.5 is 0.2, where a second step would
    // give 0.32.
    RunFrames(2);
    EXPECT_NEAR(bar.Value(), 0.2f, 1e-4f) << "four tenths of the way each frame";
    RunFrames(30);
    EXPECT_NEAR(bar.Value(), 0.5f, 0.01f);
    const float settled = bar.Value();
    RunFrames(5);
    EXPECT_EQ(bar.Value(), settled);

    // 0.492 is 0.008 short of 0.5, inside the one percent.
    bar.SetValue(0.492f);
    RunFrames(5);
    EXPECT_FLOAT_EQ(bar.Value(), 0.492f) << "a bar within one percent of its target is left alone";

    UIKitExtensions::SetSelectedObject(row.Find("B2"), 0);
    RunFrames(60);
    EXPECT_NEAR(bar.Value(), 1.0f, 0.01f);
}

// The selected row's place from the first to the last gives the share of the range: Row4 asks for
// all of it and Row2 for half. The selections are made for device 2 to match the controllerIndex
// in the template.
TEST_F(ContentTest, AListScrollsAsFarDownAsItsSelectionStandsAndBackToTheTopWithoutOne) {
    std::string rows;
    for (int row = 0; row < 5; ++row) {
        // Rows 50 high stand at 25, -25, -75, -125 and -175, so five of them fill 250 against a
        // view of 100. Doubled braces are how fmt writes a single one.
        rows += fmt::format(R"({}{{"name": "Row{}", "position": [0, {}, 0],
                               "components": [{{"type": "Widget", "size": [100, 50]}}, {{"type": "KeyNavigation"}}]}})",
                            row == 0 ? "" : ", ", row, 25 - 50 * row);
    }
    WriteResource("list.json", R"({"type": "Template", "name": "List",
      "components": [{"type": "ScrollView", "size": [100, 100]}, {"type": "CenterListOnHover", "controllerIndex": 2}],
      "children": [)" + rows + "]}");
    WriteResource("elsewhere.json", R"({"type": "Template", "name": "Elsewhere"})");
    engine::Node& list = *engine::InstantiateTemplate("list.json");
    engine::Node* elsewhere = engine::InstantiateTemplate("elsewhere.json");
    const engine::ScrollView& view = *list.GetComponent<engine::ScrollView>();
    RunFrame();
    // With a range of zero all the positions expected below would be zero too, and the checks
    // would prove nothing.
    ASSERT_GT(view.Range(), 0.0f);

    UIKitExtensions::SetSelectedObject(list.Find("Row4"), 2);
    RunFrames(2);
    EXPECT_NEAR(view.Position(), 0.3f * view.Range(), 0.5f) << "three tenths of the way each frame";
    RunFrames(60);
    EXPECT_NEAR(view.Position(), view.Range(), 0.5f) << "the last row scrolls the list to its end";

    UIKitExtensions::SetSelectedObject(list.Find("Row2"), 2);
    RunFrames(60);
    EXPECT_NEAR(view.Position(), 0.5f * view.Range(), 0.5f);

    UIKitExtensions::SetSelectedObject(elsewhere, 2);
    RunFrames(60);
    EXPECT_NEAR(view.Position(), 0.0f, 0.5f) << "a selection outside the list scrolls it back to the top";
}

class SwipedContent : public EngineTest {
protected:
    // The content may travel from 0 to 100 and the cursor from 0 to 50. The content and cursor
    // nodes already exist here, because member initialisers run before the constructor's body. The
    // UI root must be made before any swipe, as Swipe asks UIManager for the screen height.
    SwipedContent() {
        engine::Global<engine::Screen>().ReportSize(1920, 1080);
        UIManager::CreateRoot();
        engine::Node& node = *engine::CreateNode("Swipe");
        swipe = node.AddComponent<FakeScroll>();
        view = node.AddComponent<MobileScrollView>();
        view->Input = swipe;
        view->ScrollData.ScrollingObject = content;
        view->ScrollData.ScrollCursor = cursor;
        view->ScrollData.MaxmimumScrollValue = 100.0f;
        view->ScrollData.MinimumCursorPosition = 0.0f;
        view->ScrollData.MaximumCursorPosition = 50.0f;
        RunFrame();
    }

    /// A swipe of a share of the screen's height.
    void Swipe(float share) const {
        swipe->ScrollCallback.Raise({0.0f, share * UIManager::Instance()->UIKitScreenHeight()});
    }

    float Content() const { return content->LocalPosition().y; }
    float Cursor() const { return cursor->LocalPosition().y; }

    engine::Node* content = engine::CreateNode("Content");
    engine::Node* cursor = engine::CreateNode("Cursor");
    FakeScroll* swipe = nullptr;
    MobileScrollView* view = nullptr;
};

// A swipe of a share of the screen's height moves the content by that share of its maximum, at
// most 15 a frame: 0.4 asks for 40, reached as 15, 30, 40. The cursor mirrors it, so at 40 of 100
// it stands at 50 - 20 = 30.
TEST_F(SwipedContent, ASwipeSlidesTheContentAtMostItsSpeedAFrameAndTheCursorTheOtherWayWithinItsRange) {
    Swipe(0.4f);
    std::vector<float> heights;
    for (int frame = 0; frame < 4; ++frame) {
        RunFrame();
        heights.push_back(Content());
    }
    EXPECT_EQ(heights, (std::vector<float>{15.0f, 30.0f, 40.0f, 40.0f}));
    EXPECT_FLOAT_EQ(Cursor(), 30.0f);

    Swipe(5.0f);
    RunFrames(60);
    EXPECT_FLOAT_EQ(Content(), 100.0f) << "the content stops at its end";
    EXPECT_FLOAT_EQ(Cursor(), 0.0f);

    // The doubled sensibility turns a tenth down into 20. The content goes from 100 to 80, so what
    // the last swipe asked for beyond the end was not saved up.
    view->Sensibility = 2.0f;
    Swipe(-0.1f);
    RunFrames(60);
    EXPECT_FLOAT_EQ(Content(), 80.0f);

    Swipe(-5.0f);
    RunFrames(60);
    EXPECT_FLOAT_EQ(Content(), 0.0f) << "and at its start";
    EXPECT_FLOAT_EQ(Cursor(), 50.0f);
}

}  // namespace
}  // namespace game
