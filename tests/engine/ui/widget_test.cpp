/*
 * Drives the widget kit through whole engine frames: the tests build nodes under a UiRoot, change
 * widgets or feed in mouse input, run frames and look at the outcome. Input goes in through
 * Devices and comes back as UiInput events. Drawing is read from the batches that a WidgetDrawer
 * collects for an overlay camera, and layout from node positions and widget sizes. Frames must run
 * between a change and its check wherever input, layout or a button's look is concerned, while a
 * label's text and measures are read straight after they are set.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/render/materials/texture.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/widget_drawer.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget_layout.h"
#include "engine/ui/widget_walk.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/sprite.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Gives each test a root of its own, helpers that put widgets under it, and a mouse click at a
// point of the root. Positions are local to the parent node, and the points given to ClickAt are
// local to the root.
class Widgets : public EngineTest {
protected:
    // The member initialisers below run before this body, so the root already exists in this first
    // frame.
    Widgets() { RunFrame(); }

    template <class T>
    T& Add(Node& parent, Vec2 position, Vec2 size) {
        Node& node = *CreateNode("Widget", &parent);
        node.SetLocalPosition({position, 0.0f});
        T& widget = *node.AddComponent<T>();
        widget.SetSize(size);
        return widget;
    }

    // The sprite gives the node its size; the hit area is what lets it be found by a click.
    Node& AddTarget(Node& parent, Vec2 position, Vec2 size) {
        Node& node = Add<Sprite>(parent, position, size).GetNode();
        node.AddComponent<HitArea>();
        return node;
    }

    /// What a press and a release at a point of the root click, if anything.
    Node* ClickAt(Vec2 point) {
        Node* clicked = nullptr;
        const Trackable listener;
        // The callback writes to clicked by reference. The listener is declared after clicked and
        // so is destroyed before it.
        UiInput::Get().OnClick.Add(&listener, [&clicked](Node* node) { clicked = node; });
        Devices& devices = Global<Devices>();
        devices.ReportMouseMove(root.LocalToScreen(point));
        // Press and release each get frames of their own, so that the kit sees the button down
        // before it sees it up. The click has been heard by the time the loop ends.
        for (const bool isDown : {true, false}) {
            devices.ReportMouseButton(MouseButton::Left, isDown);
            RunFrames(2);
        }
        return clicked;
    }

    // Must stay declared before root, whose initialiser adds a component to this node.
    Node& top = *CreateNode("Root");
    UiRoot& root = *top.AddComponent<UiRoot>();
};

TEST_F(Widgets, AClickReachesTheTopMostWidgetThatIsNotClippedAway) {
    // Rects are centred on their positions: the back spans x -400 to 400, the window -100 to 100
    // and the front 0 to 200, of which the window's clipping leaves 0 to 100. So x 50 hits the
    // front, 150 the back although the front's own rect reaches there, and 500 nothing.
    Node& back = AddTarget(top, {0, 0}, {800, 800});
    Panel& window = Add<Panel>(top, {0, 0}, {200, 200});
    window.SetClips(true);
    Node& front = AddTarget(window.GetNode(), {100, 0}, {200, 100});

    // Three aspect ratios, 16:9, 64:27 and 4:3. The frame after each new size comes before
    // ClickAt, which turns the root's points into screen points by the root's current state.
    for (const glm::ivec2& screen : {glm::ivec2(1280, 720), glm::ivec2(2560, 1080), glm::ivec2(1024, 768)}) {
        Global<Screen>().ReportSize(screen.x, screen.y);
        RunFrame();
        EXPECT_EQ(ClickAt({50, 0}), &front);
        EXPECT_EQ(ClickAt({150, 0}), &back);
        EXPECT_EQ(ClickAt({500, 0}), nullptr);
    }
    // The depth of a panel carries its children with it: the front goes behind the back although
    // its own depth is left alone. ClickAt runs the frames in which this takes effect.
    window.SetDepth(-1);
    EXPECT_EQ(ClickAt({50, 0}), &back);
}

/// Stands for a second player's view of the interface, which hands the same touches to the kit again.
class SecondPlayersPointer : public Component {
public:
    void OnUpdate() override { UiInput::Get().ProcessTouches(1); }
};

TEST_F(Widgets, TouchesAreTakenOnceAFrameHoweverManyAskForThem) {
    Node& button = AddTarget(top, {0, 0}, {200, 100});
    // Stands outside the root and asks for the touches in every update, next to the kit's own
    // asking.
    CreateNode("Second")->AddComponent<SecondPlayersPointer>();
    int presses = 0;
    int clicks = 0;
    const Trackable listener;
    // Counts a press on any node, while the clicks below count for the button alone.
    UiInput::Get().OnPress.Add(&listener, [&presses](Node* node, bool isDown) { presses += isDown ? 1 : 0; });
    UiInput::Get().OnClick.Add(&listener, [&clicks, &button](Node* node) { clicks += node == &button ? 1 : 0; });
    Devices& devices = Global<Devices>();
    devices.ReportMouseMove(root.LocalToScreen({0, 0}));
    // Four frames run in all, with the touches asked for more than once in each. Handling them at
    // every asking would push the counts above 1.
    for (const bool isDown : {true, false}) {
        devices.ReportMouseButton(MouseButton::Left, isDown);
        RunFrames(2);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 1);
}

// Two selectable buttons side by side, a gap between them; every move below stays within the drag threshold.
TEST_F(Widgets, APressIsAClickUnlessItEndsOnAnotherButtonWhichItThenSelectsAndASecondTapIsADoubleClick) {
    // The left button spans x -50 to 50 and the right one 56 to 156, so 53 lies in the gap and 57
    // on the right button.
    Node& left = AddTarget(top, {0, 0}, {100, 100});
    Node& right = AddTarget(top, {106, 0}, {100, 100});
    left.AddComponent<KeyNavigation>();
    right.AddComponent<KeyNavigation>();
    std::vector<std::string> heard;
    const Trackable listener;
    const auto name = [&](const Node* node) { return node == &left ? "left" : node == &right ? "right" : "none"; };
    UiInput::Get().OnClick.Add(&listener, [&](Node* node) { heard.push_back(fmt::format("click {}", name(node))); });
    UiInput::Get().OnDoubleClick.Add(&listener,
                                     [&](Node* node) { heard.push_back(fmt::format("double {}", name(node))); });
    UiInput::Get().OnSelect.Add(&listener, [&](Node* node, bool isSelected) {
        heard.push_back(fmt::format("{} {}", isSelected ? "select" : "deselect", name(node)));
    });
    Devices& devices = Global<Devices>();
    // Presses at one point, slides to another and lets go, with frames after each step so that the
    // slide is seen while the button is down. The exchange empties heard, so each expectation sees
    // the events of its own tap alone.
    const auto tap = [&](Vec2 from, Vec2 to) {
        devices.ReportMouseMove(root.LocalToScreen(from));
        devices.ReportMouseButton(MouseButton::Left, true);
        RunFrames(2);
        devices.ReportMouseMove(root.LocalToScreen(to));
        RunFrames(2);
        devices.ReportMouseButton(MouseButton::Left, false);
        RunFrames(2);
        return std::exchange(heard, {});
    };

    EXPECT_THAT(tap({47, 0}, {53, 0}), testing::ElementsAre("click left")) << "off the edge into the gap";
    // Follows the first tap at once, so it counts as a click and as the second half of a double
    // click.
    EXPECT_THAT(tap({45, 0}, {45, 0}), testing::ElementsAre("click left", "double left"));
    // Lets the time for a double click run out, so that the next tap stands by itself.
    RunFrames(30);
    // Pressed at 49 on the left button and let go at 57 on the right one: no click is heard for
    // either, only the selection coming to the left.
    EXPECT_THAT(tap({49, 0}, {57, 0}), testing::ElementsAre("select left"))
        << "the finger slid onto the other button, which took the selection, but the press was meant for the first";
    EXPECT_EQ(UiInput::Get().Selected(0), &left);
}

TEST_F(Widgets, TwoHundredShapesAndTextsTakeAHandfulOfDrawCalls) {
    // A grid of 10 by 10 cells: cell 37 is in column 7 and row 3, at (350, -160). A pitch of 150
    // by 80 for cells of 140 by 70 leaves gaps of 10, so no cell overlaps another.
    for (int i = 0; i < 100; ++i) {
        const int column = i % 10;
        const int row = i / 10;
        Sprite& cell = Add<Sprite>(top, Vec2(column * 150 - 700, row * 80 - 400), {140, 70});
        Add<Label>(cell.GetNode(), {0, 0}, {0, 0}).SetText("Row " + std::to_string(i));
    }
    RunFrame();
    BatchList batches;
    Camera& camera = *CreateNode("Camera")->AddComponent<Camera>();
    camera.overlay = true;
    WidgetDrawer().Collect(camera, batches);
    // The lower bound keeps an empty list from passing as a cheap one.
    EXPECT_THAT(batches.size(), testing::AllOf(testing::Gt(0u), testing::Lt(20u)));
}

TEST_F(Widgets, ADrawerThatCollectedBeforeGivesTheBatchesThatAFreshDrawerGives) {
    Node& otherTop = *CreateNode("Other root");
    otherTop.AddComponent<UiRoot>();
    const std::vector<std::shared_ptr<Texture>> textures{std::make_shared<Texture>(Image(2, 2, kRed)),
                                                         std::make_shared<Texture>(Image(2, 2, kBlue))};
    std::vector<Node*> cells;
    // Every third cell goes to the other root, which gives it 8 cells and the first root 16. The
    // two textures take turns, so consecutive pictures differ in texture.
    for (int i = 0; i < 24; ++i) {
        Node& parent = i % 3 == 0 ? otherTop : top;
        Sprite& cell = Add<Sprite>(parent, Vec2(i % 6 * 150 - 400, i / 6 * 80 - 200), {140, 70});
        Add<Label>(cell.GetNode(), {0, 0}, {0, 0}).SetText("Cell " + std::to_string(i));
        Add<Picture>(cell.GetNode(), {30, 0}, {20, 20}).SetTexture(textures[i % 2]);
        cells.push_back(&cell.GetNode());
    }
    Camera& camera = *CreateNode("Camera")->AddComponent<Camera>();
    camera.overlay = true;
    // The list is new at each call, so whatever carries over from one collection to the next can
    // only come from the drawer.
    const auto collect = [&camera](WidgetDrawer& drawer) {
        BatchList batches;
        drawer.Collect(camera, batches);
        return batches;
    };
    WidgetDrawer used;
    RunFrame();
    const std::size_t before = collect(used).size();
    // Fewer batches in the first root than it had, fewer and smaller ones in the other.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells 0, 1, 5, 9, 13, 17 and 21 stay on: four of the sixteen under the first root, and
        // 0, 9 and 21 of the eight under the other.
        cells[i]->SetActive(i % 4 == 1 || i == 0);
    }
    RunFrame();
    const BatchList again = collect(used);
    WidgetDrawer fresh;
    const BatchList wanted = collect(fresh);

    // With more than two batches to compare, the order of the batches is tested along with their
    // contents.
    ASSERT_GT(wanted.size(), 2u);
    EXPECT_LT(wanted.size(), before);
    ASSERT_EQ(again.size(), wanted.size());
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(again[index].texture, wanted[index].texture);
        EXPECT_EQ(again[index].mask, wanted[index].mask);
        EXPECT_EQ(again[index].sortingOrder, wanted[index].sortingOrder);
        EXPECT_EQ(again[index].indices, wanted[index].indices);
        // Compared without tolerance: both drawers work from the same widgets and the same camera,
        // so even the last bit should agree.
        EXPECT_TRUE(std::ranges::equal(
            again[index].vertices, wanted[index].vertices, [](const BatchVertex& a, const BatchVertex& b) {
                return a.position == b.position && a.uv == b.uv && a.color == b.color && a.maskUv == b.maskUv;
            }));
    }
}

TEST_F(Widgets, BatchesGivenBackOnceDrawnAreRefilledInTheirRoomWithNothingOfWhatTheyHeld) {
    Node& otherTop = *CreateNode("Other root");
    otherTop.AddComponent<UiRoot>();
    const auto picture = std::make_shared<Texture>(Image(2, 2, kRed));
    std::vector<Node*> cells;
    for (int i = 0; i < 12; ++i) {
        Sprite& cell = Add<Sprite>(i % 3 == 0 ? otherTop : top, Vec2(i % 6 * 150 - 400, i / 6 * 80 - 200), {140, 70});
        Add<Label>(cell.GetNode(), {0, 0}, {0, 0}).SetText("Cell " + std::to_string(i));
        Add<Picture>(cell.GetNode(), {30, 0}, {20, 20}).SetTexture(picture);
        cells.push_back(&cell.GetNode());
    }
    Camera& camera = *CreateNode("Camera")->AddComponent<Camera>();
    camera.overlay = true;
    RunFrame();
    // Taken before anything is collected, so any count above this later on is a reference held by
    // a batch or by the drawer.
    const long heldByTheWidgets = picture.use_count();
    WidgetDrawer drawer;
    // Notes where the vertices of each batch are stored. The addresses are only compared, never
    // read through, so they may outlive the list they came from.
    const auto roomOf = [](const BatchList& batches) {
        std::vector<const BatchVertex*> room;
        for (const Batch& batch : batches) {
            room.push_back(batch.vertices.data());
        }
        return room;
    };
    const auto sameBatches = [](const BatchList& actual, const BatchList& wanted) {
        return std::ranges::equal(actual, wanted, [](const Batch& a, const Batch& b) {
            return a.texture == b.texture && a.mask == b.mask && a.isOpaque == b.isOpaque && a.indices == b.indices &&
                   std::ranges::equal(a.vertices, b.vertices, [](const BatchVertex& x, const BatchVertex& y) {
                       return x.position == y.position && x.uv == y.uv && x.color == y.color && x.maskUv == y.maskUv;
                   });
        });
    };

    const auto countVertices = [](const BatchList& batches) {
        std::size_t count = 0;
        for (const Batch& batch : batches) {
            count += batch.vertices.size();
        }
        return count;
    };

    BatchList first;
    drawer.Collect(camera, first);
    const std::vector<const BatchVertex*> firstRoom = roomOf(first);
    ASSERT_GT(first.size(), 2u);
    // The list is cleared after it is given back, so that no batch of the test's own is left to
    // hold the picture when its references are counted.
    drawer.TakeBack(first);
    first.clear();
    EXPECT_EQ(picture.use_count(), heldByTheWidgets) << "the batches kept for their room hold no picture";

    BatchList second;
    drawer.Collect(camera, second);
    // Equal addresses mean that no batch had to allocate anew. The same widgets are drawn as
    // before, so the old room is just large enough.
    EXPECT_EQ(roomOf(second), firstRoom) << "each batch is refilled in the room of the one in its place";
    BatchList wanted;
    // A drawer made for this one call has no room kept from earlier, so its batches serve as the
    // standard.
    WidgetDrawer().Collect(camera, wanted);
    EXPECT_TRUE(sameBatches(second, wanted));

    // A list that the drawer did not last fill is not its to take from.
    BatchList others = wanted;
    // The list comes from another drawer, and this one last filled second. TakeBack must tell the
    // two apart and leave every batch here as it was.
    drawer.TakeBack(others);
    EXPECT_TRUE(sameBatches(others, wanted));
    // Counted while the batches are still the test's to read, since the next line gives them back.
    const std::size_t verticesBefore = countVertices(second);
    drawer.TakeBack(second);

    // Less to draw, in room that held more.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Of the twelve cells 0, 1, 5 and 9 stay on.
        cells[i]->SetActive(i % 4 == 1 || i == 0);
    }
    RunFrame();
    BatchList third;
    drawer.Collect(camera, third);
    wanted.clear();
    WidgetDrawer().Collect(camera, wanted);
    EXPECT_LT(countVertices(wanted), verticesBefore);
    // Any vertex or index left from the fuller list would show up here as a difference.
    EXPECT_TRUE(sameBatches(third, wanted));

    // Far less to draw than the room held: once given back, the room goes.
    drawer.TakeBack(third);
    // Only cell 0 stays on.
    for (std::size_t i = 1; i < cells.size(); ++i) {
        cells[i]->SetActive(false);
    }
    RunFrame();
    // Two rounds are needed: the first may still be filled in the large room, which is given up
    // when its list is taken back, so only the second is held to the limit.
    for (int picture = 0; picture < 2; ++picture) {
        BatchList few;
        drawer.Collect(camera, few);
        if (picture == 1) {
            ASSERT_FALSE(few.empty());
            for (const Batch& batch : few) {
                // A batch of 40 vertices may hold room for 160 at most.
                EXPECT_LE(batch.vertices.capacity(), 4 * batch.vertices.size());
            }
        }
        drawer.TakeBack(few);
    }
}

TEST_F(Widgets, WhatLiesUnderAnOpaquePictureOverTheWholeScreenIsNotDrawn) {
    // One pixel of the four at half alpha is enough to make the whole texture count as
    // see-through.
    Image seeThrough(2, 2, kWhite);
    seeThrough.SetPixel(1, 1, kWhite.WithAlpha(0.5f));
    const auto opaque = std::make_shared<Texture>(Image(2, 2, kWhite));
    const auto notOpaque = std::make_shared<Texture>(seeThrough);
    // One picture laid over a green backing. The last field is the expected outcome: whether the
    // backing is left out of the batches.
    struct Case {
        const char* name;
        std::shared_ptr<Texture> texture;
        Vec2 size;
        float alpha;
        bool hidesTheBacking;
    };
    const Case cases[] = {
        {"opaque, over the whole screen", opaque, {8000, 8000}, 1.0f, true},
        {"with a see-through pixel", notOpaque, {8000, 8000}, 1.0f, false},
        {"over a part of the screen", opaque, {400, 400}, 1.0f, false},
        {"fading in", opaque, {8000, 8000}, 0.99f, false},
    };
    // As the interface's own camera looks at its root.
    Camera& camera = *CreateNode("Camera")->AddComponent<Camera>();
    camera.overlay = true;
    camera.orthographic = true;
    camera.orthographicSize = 1;
    // The near and far planes stand on either side of the camera, so widgets level with it are
    // within range.
    camera.nearClip = -10;
    camera.farClip = 10;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node& screen = *CreateNode("Screen", &top);
        // Three layers in drawing order: the green backing, the picture, and a blue sprite on top.
        // The colours tell them apart in the batches.
        Add<Sprite>(screen, {0, 0}, {8000, 8000}).SetColor(kGreen);
        Picture& picture = Add<Picture>(screen, {0, 0}, test.size);
        picture.SetTexture(test.texture);
        picture.SetAlpha(test.alpha);
        Add<Sprite>(screen, {0, 0}, {100, 100}).SetColor(kBlue);
        RunFrame();
        BatchList batches;
        WidgetDrawer().Collect(camera, batches);
        // Finds a sprite by its colour, which reaches the vertices unchanged. The backing must be
        // missing altogether, not merely covered.
        const auto shows = [&batches](Color color) {
            return std::ranges::any_of(batches, [&color](const Batch& batch) {
                return std::ranges::any_of(batch.vertices,
                                           [&color](const BatchVertex& vertex) { return vertex.color == color; });
            });
        };
        EXPECT_EQ(shows(kGreen), !test.hidesTheBacking);
        EXPECT_TRUE(shows(kBlue)) << "what comes after the picture is drawn over it";
        // Drawn over nothing that shows, the picture needs no blending; what comes after it keeps its own.
        for (const Batch& batch : batches) {
            EXPECT_EQ(batch.isOpaque, test.hidesTheBacking && batch.texture == test.texture);
        }
        // Takes all three layers away and lets a frame pass, so that the next case starts from an
        // empty root.
        Destroy(&screen);
        RunFrame();
    }
}

TEST_F(Widgets, ALabelIsMeasuredAtOnceWithoutItsMarkupAndShrinksToFit) {
    Label& label = Add<Label>(top, {0, 0}, {0, 0});
    label.SetText("Home run");
    const Vec2 plain = label.Size();
    // The markup in brackets takes up no width: both texts print as Home run and must measure the
    // same, without a frame in between.
    label.SetText("[FFC629]Home[-] run");
    EXPECT_GT(plain.x, 0.0f);
    EXPECT_FLOAT_EQ(label.Size().x, plain.x);

    // The width at full size, noted before the label is narrowed. If it were 100, a label 80 wide
    // would shrink its text to 80.5 or less; with shrinking off the text is 100 again and
    // overflows, and a width of 101 holds it.
    const float printed = label.PrintedSize().x;
    label.SetWidth(plain.x * 0.8f);
    EXPECT_LE(label.PrintedSize().x, plain.x * 0.8f + 0.5f);
    EXPECT_FALSE(label.Overflows());

    label.SetShrinks(false);
    EXPECT_FLOAT_EQ(label.PrintedSize().x, printed);
    EXPECT_FLOAT_EQ(label.Layout().fontSize, label.FontSize());
    EXPECT_TRUE(label.Overflows());
    label.SetWidth(plain.x + 1.0f);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(Widgets, ALinePitchSetsTheStepFromLineToLineButNoCloserThanTheFontsOwn) {
    // The step is the larger of the pitch and the font's own line height. At size 26 the pitch of
    // 36 wins; at size 40 the font's own step, 40 times kTextLineHeight, is the larger and stands.
    for (const auto& [size, step] : {std::pair(26.0f, 36.0f), std::pair(40.0f, 40.0f * kTextLineHeight)}) {
        Label& label = Add<Label>(top, {0, 0}, {800, 0});
        label.SetFontSize(size);
        label.SetText("Swing early\nor late");
        label.SetLinePitch(36.0f);
        // The text has to break into lines for a step between them to mean anything.
        ASSERT_GT(label.Layout().lines.size(), 1u) << size;
        EXPECT_FLOAT_EQ(label.Layout().lineStep, step) << size;
    }
}

TEST_F(Widgets, ALabelWithAKeyFollowsTheLanguage) {
    TextTable::Get().Load("English", "Greeting = Play ball\n");
    Label& label = Add<Label>(top, {0, 0}, {0, 0});
    label.SetKey("Greeting");
    EXPECT_EQ(label.Text(), "Play ball");
    // The label is not touched again: loading a table is enough to change what it shows, with no
    // frame run.
    TextTable::Get().Load("Japanese", "Greeting = プレイボール\n");
    EXPECT_EQ(label.Text(), "プレイボール");
    // One glyph for each of the six characters, though each takes three bytes in UTF-8.
    EXPECT_EQ(label.Layout().lines.at(0).glyphs.size(), 6u);
}

// A list made by copying its first row while the cursor is on it: the copies do not carry the look of the cursor, and
// each shows the focus when the cursor comes to it.
TEST_F(Widgets, ACopyOfTheButtonUnderTheCursorTakesTheFocusWhenTheCursorComesToIt) {
    const auto addRow = [this](Vec2 position) -> Node& {
        Node& row = AddTarget(top, position, {200, 40});
        row.AddComponent<KeyNavigation>();
        row.AddComponent<Button>();
        return row;
    };
    Node& first = addRow({0, 0});
    // Selecting puts the cursor on the row without a mouse, and half a second is long enough for
    // the focus to fade in fully.
    UiInput::Get().Select(&first, 0);
    RunSeconds(0.5f);
    // The copy must be made from a button that has the look, or finding the copy without it would
    // show nothing.
    ASSERT_EQ(first.GetComponent<Button>()->State(), ButtonLook::Hover);
    ASSERT_FLOAT_EQ(first.GetComponent<Button>()->FocusAmount(), 1.0f);

    Node& copy = *Instantiate(first, &top);
    // Moves the copy 100 away, clear of the first row, which is 40 high.
    copy.SetLocalPosition({0, 100, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(copy.GetComponent<Button>()->State(), ButtonLook::Normal);
    EXPECT_FLOAT_EQ(copy.GetComponent<Button>()->FocusAmount(), 0.0f);
    EXPECT_FLOAT_EQ(first.GetComponent<Button>()->FocusAmount(), 1.0f);

    // One selection moves the focus both ways: the copy gains it and the first row loses it within
    // the same half second.
    UiInput::Get().Select(&copy, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(copy.GetComponent<Button>()->State(), ButtonLook::Hover);
    EXPECT_FLOAT_EQ(copy.GetComponent<Button>()->FocusAmount(), 1.0f);
    EXPECT_FLOAT_EQ(first.GetComponent<Button>()->FocusAmount(), 0.0f);
}

// A hub switches its tiles on or off in every frame, as they are locked while a game is under way: the tile under the
// cursor keeps the cursor's look, dimmed while it is locked, and is in Hover again once it is unlocked.
TEST_F(Widgets, AButtonSwitchedOnInEveryFrameKeepsTheFocusOfTheCursorOnIt) {
    Node& row = AddTarget(top, {0, 0}, {200, 40});
    row.AddComponent<KeyNavigation>();
    Button& button = *row.AddComponent<Button>();
    Node& other = AddTarget(top, {0, 100}, {200, 40});
    other.AddComponent<KeyNavigation>();
    Button& otherButton = *other.AddComponent<Button>();
    // Sets both buttons before every frame, even when the value is unchanged, so a setter that
    // started the look or the fade over each time would never let it settle. The other button
    // stays switched on throughout and shows that setting alone brings no focus.
    const auto holdFor = [&](bool interactable, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            button.SetInteractable(interactable);
            otherButton.SetInteractable(true);
            RunFrame();
        }
    };
    UiInput::Get().Select(&row, 0);
    holdFor(true, 30);
    EXPECT_EQ(button.State(), ButtonLook::Hover);
    EXPECT_FLOAT_EQ(button.FocusAmount(), 1.0f);
    EXPECT_EQ(otherButton.State(), ButtonLook::Normal);
    EXPECT_FLOAT_EQ(otherButton.FocusAmount(), 0.0f);

    holdFor(false, 30);
    // State and focus are separate: the locked button reports Disabled while its focus stays at 1,
    // which is what lets it return to Hover without being selected again.
    EXPECT_EQ(button.State(), ButtonLook::Disabled);
    EXPECT_FLOAT_EQ(button.FocusAmount(), 1.0f);
    EXPECT_FALSE(button.IsInteractable());

    holdFor(true, 30);
    EXPECT_EQ(button.State(), ButtonLook::Hover);
    EXPECT_FLOAT_EQ(button.FocusAmount(), 1.0f);
    EXPECT_TRUE(button.IsInteractable());

    // The cursor leaves while both buttons are still set in every frame, so the setting must not
    // hold on to the old focus either.
    UiInput::Get().Select(&other, 0);
    holdFor(true, 30);
    EXPECT_EQ(button.State(), ButtonLook::Normal);
    EXPECT_FLOAT_EQ(button.FocusAmount(), 0.0f);
    EXPECT_EQ(otherButton.State(), ButtonLook::Hover);
    EXPECT_FLOAT_EQ(otherButton.FocusAmount(), 1.0f);
}

// A switched-off button fades with everything on it, unless its own look says that it is locked: then it stays solid
// and only refuses clicks.
TEST_F(Widgets, ASwitchedOffButtonFadesWithWhatIsOnItUnlessItStaysSolid) {
    // Reads the alpha with which the walk of the root would draw a widget. One that the walk does
    // not reach gives 0, which matches none of the values expected below.
    const auto drawnAlpha = [this](const Widget& widget) {
        for (const WalkedWidget& item : WalkWidgets(root)) {
            if (item.widget == &widget) {
                return item.alpha;
            }
        }
        return 0.0f;
    };
    for (const bool fades : {true, false}) {
        Node& tile = AddTarget(top, {0, 0}, {200, 100});
        Button& button = *tile.AddComponent<Button>();
        button.SetFadesWhenDisabled(fades);
        // Has no button of its own, so any fading it shows comes down from the tile.
        const Sprite& icon = Add<Sprite>(tile, {10, 10}, {20, 20});
        RunFrame();
        EXPECT_FLOAT_EQ(drawnAlpha(*tile.GetComponent<Sprite>()), 1.0f);

        button.SetInteractable(false);
        RunFrame();
        // The icon is expected at the same 0.45 as the tile. Were the fade applied once for each
        // of them, it would come to about 0.2.
        const float expected = fades ? 0.45f : 1.0f;
        EXPECT_FLOAT_EQ(drawnAlpha(*tile.GetComponent<Sprite>()), expected) << "fades " << fades;
        EXPECT_FLOAT_EQ(drawnAlpha(icon), expected) << "fades " << fades;
        EXPECT_EQ(ClickAt({100, 50}), nullptr) << "fades " << fades;
        // The next tile takes the same place, so this one has to be gone before it is made.
        Destroy(&tile);
        RunFrame();
    }
}

// A calendar fills its day cells anew for each month and puts their buttons back to their normal look; when the
// month's first game falls on the cell that the cursor was already on, that cell must go on showing it.
TEST_F(Widgets, AButtonUnderTheCursorThatIsPutBackToItsNormalLookStillShowsTheCursor) {
    Node& cell = AddTarget(top, {0, 0}, {100, 60});
    cell.AddComponent<KeyNavigation>();
    Button& button = *cell.AddComponent<Button>();
    Node& other = AddTarget(top, {0, 100}, {100, 60});
    other.AddComponent<KeyNavigation>();
    Button& otherButton = *other.AddComponent<Button>();
    // Only this cell is selected; the other button is the check that a reset alone does not lead
    // to Hover.
    UiInput::Get().Select(&cell, 0);
    RunSeconds(0.5f);
    ASSERT_EQ(button.State(), ButtonLook::Hover);

    // Both ways of setting the look must end the same: the selected cell finds its way back to
    // Hover, and the other stays Normal.
    for (const bool instant : {true, false}) {
        button.SetState(ButtonLook::Normal, instant);
        otherButton.SetState(ButtonLook::Normal, instant);
        RunSeconds(0.5f);
        EXPECT_EQ(button.State(), ButtonLook::Hover) << instant;
        EXPECT_FLOAT_EQ(button.FocusAmount(), 1.0f) << instant;
        EXPECT_EQ(otherButton.State(), ButtonLook::Normal) << instant;
        EXPECT_FLOAT_EQ(otherButton.FocusAmount(), 0.0f) << instant;
    }

    // The cursor moves on after the cell was put back: the look follows it.
    button.SetState(ButtonLook::Normal, true);
    // No frame runs between the reset and the move, so the cell has had no chance to return to
    // Hover before it loses the cursor.
    UiInput::Get().Select(&other, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(button.State(), ButtonLook::Normal);
    EXPECT_FLOAT_EQ(button.FocusAmount(), 0.0f);
    EXPECT_EQ(otherButton.State(), ButtonLook::Hover);
    EXPECT_FLOAT_EQ(otherButton.FocusAmount(), 1.0f);
}

TEST_F(Widgets, AScrollViewBringsTheSelectionIntoItsWindowAndComesBack) {
    ScrollView& view = Add<ScrollView>(top, {0, 0}, {400, 300});
    std::vector<Node*> rows;
    for (int i = 0; i < 20; ++i) {
        // Rows 50 high from y 125 down to -825. The view spans -150 to 150, so the first six rows
        // fit and the last lies far below.
        rows.push_back(&AddTarget(view.GetNode(), Vec2(0, 125 - i * 50), {400, 50}));
    }
    // Down to the last row and back to the first, which has to undo the whole scroll: the position
    // returns to 0. A row counts as shown when its centre is in the view.
    for (Node* row : {rows.back(), rows.front()}) {
        UiInput::Get().Select(row, 0);
        RunSeconds(1.0f);
        EXPECT_TRUE(view.WorldRect().Contains(Vec2(row->Position())));
    }
    EXPECT_NEAR(view.Position(), 0.0f, 0.01f);
}

TEST_F(Widgets, APinMovedUnderAnyRootIsLaidOutAtTheEndOfTheFrame) {
    Node& second = *CreateNode("Second root");
    second.AddComponent<UiRoot>();
    Node& inner = *CreateNode("Inner root", &top);
    inner.AddComponent<UiRoot>();
    std::vector<Widget*> pinned;
    // The order fixes the indices used below: 0 is the first root, 1 the separate one and 2 the
    // root nested in the first.
    for (Node* parent : {&top, &second, &inner}) {
        Widget& widget = Add<Sprite>(*parent, {0, 0}, {40, 40});
        widget.SetPins({.left = 10.0f});
        pinned.push_back(&widget);
    }
    RunFrame();

    // One root at a time, then all at once.
    for (const std::vector<std::size_t>& moved : std::vector<std::vector<std::size_t>>{{0}, {1}, {2}, {0, 1, 2}}) {
        std::vector<float> before;
        for (std::size_t index = 0; index < pinned.size(); ++index) {
            // Noted anew in each round, since the moves add up: the first widget's pin goes from
            // 10 to 40 in its own round and to 70 in the last.
            before.push_back(pinned[index]->GetNode().LocalPosition().x);
        }
        for (const std::size_t index : moved) {
            pinned[index]->SetPins({.left = pinned[index]->GetPins().left.value() + 30.0f});
        }
        RunFrame();
        for (const std::size_t index : moved) {
            EXPECT_FLOAT_EQ(pinned[index]->GetNode().LocalPosition().x - before[index], 30.0f) << index;
        }
    }
}

TEST_F(Widgets, ARootIsFoundOnItsNodeAmongOtherComponentsAndNoOtherPanelIsTakenForOne) {
    EXPECT_EQ(UiRoot::On(top), &root);
    Node& panel = Add<Panel>(top, {0, 0}, {40, 40}).GetNode();
    panel.AddComponent<HitArea>();
    EXPECT_EQ(UiRoot::On(panel), nullptr);
    Node& inner = *CreateNode("Inner root", &panel);
    // The hit area is added first, so the root has to be found behind another component.
    inner.AddComponent<HitArea>();
    const UiRoot* innerRoot = inner.AddComponent<UiRoot>();
    EXPECT_EQ(UiRoot::On(inner), innerRoot);
}

/// Where each active widget below a node stands, and its size.
std::vector<Vec4> Placements(const Node& node) {
    // Each entry holds x, y, width and height, in the order of the walk, so a change of order
    // counts as a difference as well.
    std::vector<Vec4> placements;
    for (const Widget* widget : node.GetComponentsInChildren<Widget>()) {
        placements.emplace_back(Vec2(widget->GetNode().LocalPosition()), widget->Size());
    }
    return placements;
}

TEST_F(Widgets, WhatAChangeLaysOutAgainIsWhatALayoutOfEverythingGives) {
    // Makes a widget that lays out its children in a row or a column. Flow and gap are set through
    // reflection by field name, so renaming either field breaks this helper.
    const auto addFlow = [this](Node& parent, Flow flow) -> Widget& {
        Widget& widget = Add<Widget>(parent, {0, 0}, {0, 0});
        Reflected::Of(widget).FindField("flow").Set(flow);
        Reflected::Of(widget).FindField("gap").Set(5.0f);
        return widget;
    };
    // The first part of the tree: a pinned row that holds two sprites, a column with two more, and
    // a plain node with a pinned badge. The changes below reach into it at each of these depths.
    Widget& row = addFlow(root.GetNode(), Flow::Row);
    row.SetPins({.left = 20.0f, .top = 30.0f});
    Sprite& first = Add<Sprite>(row.GetNode(), {0, 0}, {40, 20});
    Sprite& second = Add<Sprite>(row.GetNode(), {0, 0}, {30, 30});
    Widget& column = addFlow(row.GetNode(), Flow::Column);
    Sprite& high = Add<Sprite>(column.GetNode(), {0, 0}, {10, 10});
    Sprite& low = Add<Sprite>(column.GetNode(), {0, 0}, {20, 10});
    Node& plain = *CreateNode("Plain", &row.GetNode());
    Sprite& badge = Add<Sprite>(plain, {5, 5}, {8, 8});
    badge.SetPins({.right = 4.0f});
    Widget& otherRow = addFlow(root.GetNode(), Flow::Row);
    otherRow.SetPins({.left = 20.0f, .bottom = 30.0f});
    Sprite& traveller = Add<Sprite>(otherRow.GetNode(), {0, 0}, {25, 25});
    Add<Sprite>(otherRow.GetNode(), {0, 0}, {25, 25});
    // A panel that comes on with more widgets than there are parts to note one by one.
    constexpr int kTiles = 20;
    Sprite& panel = Add<Sprite>(root.GetNode(), {0, 0}, {300, 200});
    panel.SetPins({.right = 10.0f, .top = 10.0f});
    std::vector<Sprite*> tiles;
    for (int i = 0; i < kTiles; ++i) {
        tiles.push_back(&Add<Sprite>(panel.GetNode(), {0, 0}, {10, 10}));
        // Pins at 0, 12, 24 and on to 228 for tiles 10 wide leave gaps of 2.
        tiles.back()->SetPins({.left = 12.0f * static_cast<float>(i), .bottom = 4.0f});
    }
    Widget& strip = addFlow(panel.GetNode(), Flow::Row);
    strip.SetPins({.left = 6.0f, .top = 6.0f});
    Sprite& stripItem = Add<Sprite>(strip.GetNode(), {0, 0}, {20, 10});
    Add<Sprite>(strip.GetNode(), {0, 0}, {20, 10});
    // Switched off before the first frame, so its widgets are first laid out when one of the
    // changes switches it on.
    panel.GetNode().SetActive(false);
    // Trees of their own, outside every root.
    Node& elsewhere = *CreateNode("Elsewhere");
    Node& wanderer = *CreateNode("Wanderer", CreateNode("Yard", &elsewhere));
    Node& visitor = *CreateNode("Visitor");
    Add<Sprite>(visitor, {0, 0}, {15, 15}).SetPins({.left = 1.0f, .top = 2.0f});
    // Lays out the starting state, so that each change below is the only thing new in its frame.
    RunFrame();

    // Run in this order, each on top of what the ones before have left: an item is switched off
    // and then on, a traveller leaves and returns. Values differ from the last ones set, as with
    // the widths 60, 65, 70, 55 and 50 of the first item, so each call is a real change.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"an item grows", [&] { first.SetSize({60, 20}); }},
        {"an item of a flow in a flow grows", [&] { low.SetSize({45, 15}); }},
        {"an item is switched off", [&] { second.GetNode().SetActive(false); }},
        {"and on again", [&] { second.GetNode().SetActive(true); }},
        {"an item takes pins and leaves its flow", [&] { high.SetPins({.left = 2.0f}); }},
        {"a pin under a plain node moves", [&] { badge.SetPins({.right = 12.0f}); }},
        {"an offset moves a pinned flow", [&] { row.SetOffset({3, -3}); }},
        {"an offset moves a pin under a plain node", [&] { badge.SetOffset({-2, 1}); }},
        {"an offset moves a pinned flow, and an item of it grows",
         [&] {
             row.SetOffset({6, -6});
             first.SetSize({65, 20});
         }},
        {"an offset moves a pin inside a flow", [&] { high.SetOffset({2, 2}); }},
        {"an item goes over to another flow",
         [&] {
             traveller.GetNode().SetParent(&column.GetNode(), false);
             traveller.SetSize({35, 5});
         }},
        {"an item goes back to a pinned flow, which moves by its offset",
         [&] {
             traveller.GetNode().SetParent(&otherRow.GetNode(), false);
             otherRow.SetOffset({2, 2});
         }},
        {"a node moves in a tree outside the root, and an item grows",
         [&] {
             // The move outside the root must not draw attention away from the item that grows
             // inside it in the same frame.
             wanderer.SetParent(&elsewhere, false);
             first.SetSize({70, 20});
         }},
        {"a plain node comes in from a tree of its own, and an item of another part shrinks",
         [&] {
             // The visitor's sprite had pins all along but no root above it, so it is first laid
             // out under one here.
             visitor.SetParent(&otherRow.GetNode(), false);
             low.SetSize({30, 15});
         }},
        {"a panel of many widgets comes on, and one of them grows",
         [&] {
             panel.GetNode().SetActive(true);
             tiles[5]->SetSize({14, 10});
         }},
        {"an item of a flow in the panel grows, and then the panel is pinned anew",
         [&] {
             stripItem.SetSize({30, 10});
             panel.SetPins({.right = 30.0f, .top = 10.0f});
         }},
        {"a widget of the panel moves, and another panel's item grows",
         [&] {
             tiles[7]->SetPins({.left = 50.0f, .top = 3.0f});
             first.SetSize({55, 20});
         }},
        {"the panel goes off again", [&] { panel.GetNode().SetActive(false); }},
        {"an offset moves a widget of the panel while it is off", [&] { tiles[3]->SetOffset({4, 4}); }},
        {"and the panel comes on again", [&] { panel.GetNode().SetActive(true); }},
        {"an item goes before another, which then grows",
         [&] {
             // The second item now comes before the first, so the growth of the first no longer
             // pushes it along.
             second.GetNode().SetSiblingIndex(0);
             first.SetSize({50, 20});
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        RunFrame();
        // What the frame made of the change by itself. Invalidate then has everything laid out
        // afresh, and the two must agree exactly; a difference names the change. The full layout
        // also keeps a slip in one change from spoiling the next.
        const std::vector<Vec4> laidOut = Placements(root.GetNode());
        WidgetLayout::Invalidate();
        RunFrame();
        EXPECT_EQ(laidOut, Placements(root.GetNode())) << change;
    }
}

}  // namespace
}  // namespace engine
