/*
 * Tests the debug menu on two levels: single controls laid out and focused directly, and the whole
 * menu driven by frames, mouse clicks and key calls. Pages are listed as entries on a root page,
 * opening an entry puts its page on top of a stack, and the top page decides the title of the
 * frame. The menu is one shared instance that may already hold pages of other objects, so tests
 * compare with a count taken beforehand or insert at index 0. The debug argument has to be given
 * when the fixture is built, since without it pages take no entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/context/gf_context_system.h"
#include "game/boot/records/global_data.h"
#include "game/debug/menu/button.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/debug_menu_context_mgr.h"
#include "game/debug/menu/label.h"
#include "game/debug/menu/layouts.h"
#include "game/debug/menu/scroll_view.h"
#include "game/debug/records/debuggable_component.h"
#include "game/input/automation_manager.h"
#include "support/engine_test.h"

namespace game::debug {
namespace {

/// A control of a fixed size that draws nothing.
class Block : public BaseControl {
public:
    Block(float width, float height) : BaseControl(0, 0, width, height) {}

protected:
    void DoRender() override {}
};

/// Through the control's own interface: a row or a column also is a `Layout`, whose name hides the operation.
void LayOut(BaseControl& control) {
    control.Layout();
}

/// The debug menu on a 1920 by 1080 screen, with or without the debug flag.
class DebugMenuTest : public EngineTest {
protected:
    explicit DebugMenuTest(bool debugFlag = true)
        : EngineTest({.arguments = debugFlag ? std::vector<std::string>{GlobalData::kDebugArgument}
                                             : std::vector<std::string>{}}) {
        engine::Global<engine::Screen>().ReportSize(1920, 1080);
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        RunFrame();
    }

    // Uses the instance that exists, along with the pages already on it, and adds the component
    // only if there is none. The second case matters without the debug flag, where
    // DebugMenu::Create gives nothing and the menu has to be made by hand.
    DebugMenu& Menu() {
        if (!DebugMenu::IsValid()) {
            engine::CreateNode("DebugMenu")->AddComponent<DebugMenu>();
        }
        return *DebugMenu::Instance();
    }

    /// A click of the mouse at a point of the screen, counted from the top-left corner as the GUI counts.
    void ClickAt(engine::Vec2 point) {
        engine::Devices& devices = engine::Global<engine::Devices>();
        // The mouse counts its height from the bottom, so a GUI height of 10 becomes 1070. The
        // 1080 is fixed, so this works only on a screen of that height; the test with the wide
        // screen changes the width alone for its click.
        const engine::Vec2 position(point.x, 1080.0f - point.y);
        devices.ReportMouseMove(position);
        // Move, press and release each get a frame of their own, so that the menu meets them one
        // after another. The two frames at the end let the outcome of the click settle before a
        // test looks at it.
        RunFrame();
        devices.ReportMouseButton(engine::MouseButton::Left, true);
        RunFrame();
        devices.ReportMouseButton(engine::MouseButton::Left, false);
        RunFrames(2);
    }
};

class DebugMenuWithoutFlag : public DebugMenuTest {
protected:
    DebugMenuWithoutFlag() : DebugMenuTest(false) {}
};

TEST(DebugControls, AColumnPlacesItsChildrenFromItsMarginsAndFitsAroundThem) {
    VLayout column(0, 0);
    column.SetGap(10);
    column.SetMarginX(105);
    column.Add(std::make_shared<Block>(40, 20));
    column.Add(std::make_shared<Block>(60, 30));
    LayOut(column);
    // The second child starts below the first and the gap, at 20 + 10 = 30. The column is as wide
    // as its widest child with the margin on both sides, 105 + 60 + 105 = 270, and as high as 20 +
    // 10 + 30 = 60.
    EXPECT_EQ(column.Controls()[0]->Rect(), (engine::Rect{105, 0, 40, 20}));
    EXPECT_EQ(column.Controls()[1]->Rect(), (engine::Rect{105, 30, 60, 30}));
    EXPECT_EQ(column.Rect(), (engine::Rect{0, 0, 270, 60}));

    HLayout row(0, 0);
    row.SetGap(5);
    auto hidden = std::make_shared<Block>(40, 20);
    hidden->SetVisible(false);
    row.Add({hidden, std::make_shared<Block>(10, 10)});
    LayOut(row);
    // The hidden block still takes its width of 40 and the gap of 5, which puts its neighbour at
    // 45.
    EXPECT_EQ(row.Controls()[1]->X(), 45) << "a hidden child keeps its place";

    Container empty(7, 8);
    empty.Layout();
    EXPECT_EQ(empty.Rect(), (engine::Rect{7, 8, 0, 0}));
    // In an empty container index 0 is the only valid place to insert, and an index beyond the end
    // throws.
    EXPECT_THROW(empty.Insert(1, std::make_shared<Block>(1, 1)), std::out_of_range);
}

TEST(DebugControls, AColumnStepsItsSelectionWithoutWrapping) {
    VLayout column(0, 0);
    for (int i = 0; i < 3; ++i) {
        column.Add(std::make_shared<Block>(10, 10));
    }
    column.OnFocus();
    EXPECT_EQ(column.SelectedIndex(), 0);
    EXPECT_TRUE(column.Controls()[0]->HasFocus());
    // The result tells whether the step was taken. At either end it is false and the selection
    // stays, so a caller can see that the key had no effect.
    EXPECT_FALSE(column.OnUp());
    EXPECT_TRUE(column.OnDown());
    EXPECT_TRUE(column.OnDown());
    EXPECT_FALSE(column.OnDown());
    EXPECT_EQ(column.SelectedIndex(), 2);
    EXPECT_FALSE(column.Controls()[0]->HasFocus());
    EXPECT_TRUE(column.Controls()[2]->HasFocus());
    column.OnUnfocus();
    EXPECT_EQ(column.Selected(), nullptr);
}

// A column whose only child goes keeps the focus; what comes in next is both highlighted and the one Enter presses.
TEST(DebugControls, AChildThatComesIntoAnEmptiedFocusedColumnTakesItsFocus) {
    VLayout column(0, 0);
    const auto only = std::make_shared<Block>(10, 10);
    column.Add(only);
    column.OnFocus();
    column.Remove(only);
    EXPECT_EQ(column.Selected(), nullptr);
    const auto next = std::make_shared<Block>(10, 10);
    column.Insert(0, next);
    EXPECT_EQ(column.Selected(), next.get());
    EXPECT_TRUE(next->HasFocus());
    // The selection goes on following its child as others come before it.
    column.Insert(0, std::make_shared<Block>(10, 10));
    EXPECT_EQ(column.Selected(), next.get());
    EXPECT_FALSE(column.Controls()[0]->HasFocus());
}

TEST_F(DebugMenuTest, ButtonsGrowToTheirTextAndLabelsFollowIt) {
    Button root(0, 0, 0, 0, "Root");
    root.Layout();
    const engine::Vec2 text = engine::Global<engine::ImmediateGui>().MeasureText("Root");
    // Starting from a size of nought, the button takes the measured text plus 20 in width and 10
    // in height. The text is measured through the same GUI object, so the check does not depend on
    // a particular font.
    EXPECT_EQ(root.Width(), text.x + 20);
    EXPECT_EQ(root.Height(), text.y + 10);
    Button back(0, 0, 30, 40, "<");
    back.Layout();
    EXPECT_EQ(back.Rect(), (engine::Rect{0, 0, 30, 40})) << "a button never shrinks";

    Label label("ab");
    label.Layout();
    const float shortWidth = label.Width();
    label.SetText("a longer text");
    label.Layout();
    EXPECT_GT(label.Width(), shortWidth);
}

TEST_F(DebugMenuTest, AToggleIsWideEnoughForItsBoxAndItsWholeText) {
    Button toggle(0, 0, 0, 0, "Trigger Batting Tutorial");
    toggle.SetIsToggle(true);
    toggle.Layout();
    const engine::Vec2 text = engine::Global<engine::ImmediateGui>().MeasureText("Trigger Batting Tutorial");
    // The width is the box, the text and a gap on either side. Leaving out the box would cut the
    // end of the text.
    EXPECT_EQ(toggle.Width(), engine::ImmediateGui::kToggleMarkWidth + text.x + 2 * Button::XGAP);
}

TEST(DebugControls, AScrollViewBringsANewlyFocusedRowIntoViewAndLeavesTheWheelAloneOtherwise) {
    auto column = std::make_shared<VLayout>(0, 0);
    for (int row = 0; row < 20; ++row) {
        column->Add(std::make_shared<Block>(100, 40));
    }
    LayOut(*column);
    ScrollView view(0, 0, 200, 200);
    view.SetControl(column);
    view.SetHiddenBottom(20);
    // Selects a row and lets the view react to it once. The calls build on one another, as each
    // begins at the position where the previous one left the page.
    const auto followed = [&](int row) {
        column->SetSelectedIndex(row);
        view.FollowFocus();
        return view.Position().y;
    };
    EXPECT_EQ(followed(0), 0.0f);
    // Row 3 spans 120 to 160, which lies within the first 180 pixels, so there is nothing to
    // scroll.
    EXPECT_EQ(followed(3), 0.0f) << "a row in view does not move the page";
    // Row 10 spans 400 to 440; 180 pixels are in view.
    EXPECT_EQ(followed(10), 440.0f - 180.0f);
    EXPECT_EQ(followed(2), 80.0f) << "a row above the view comes to its top";
    // Row 2 spans 80 to 120 and is out of sight at 300. The view still stays, because it follows a
    // change of focus and not the mere fact that the focused row is hidden. Otherwise the wheel
    // could not move the page away from the selection.
    view.SetPosition({0.0f, 300.0f});
    view.FollowFocus();
    EXPECT_EQ(view.Position().y, 300.0f) << "the same focus keeps the page where the wheel left it";
}

TEST_F(DebugMenuTest, TheMenuTakesTheLeftThirdOfTheScreen) {
    DebugMenu& menu = Menu();
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_EQ(menu.Frame(), (engine::Rect{0, 0, 640, 1080}));
    EXPECT_EQ(menu.FrameTitle(), "Root");
    auto page = std::make_shared<Page>("Match");
    EXPECT_EQ(page->List()->MarginX(), 105);
    menu.Add(page);
    menu.Show();
    // Lays out the page, so that the entry's place can be read. The entry is the button on the
    // root page that opens the given page.
    RunFrame();
    const auto& entry = *menu.RootPage()->EntryButton(*page);
    EXPECT_EQ(entry.Text(), "Match");
    EXPECT_EQ(entry.X(), 105);
}

// The window goes full screen or back after the menu was built: the menu follows it, and its close button with it.
TEST_F(DebugMenuTest, TheMenuKeepsToTheLeftThirdOfAScreenThatChangesSize) {
    DebugMenu& menu = Menu();
    menu.Show();
    RunFrame();
    engine::Global<engine::Screen>().ReportSize(1280, 720);
    RunFrame();
    // A third of 1280 is 426.67, and the fraction is cut off.
    EXPECT_EQ(menu.Frame(), (engine::Rect{0, 0, 426, 720}));
    engine::Global<engine::Screen>().ReportSize(1920, 1080);
    RunFrame();
    EXPECT_EQ(menu.Frame(), (engine::Rect{0, 0, 640, 1080}));
    engine::Global<engine::Screen>().ReportSize(2560, 1080);
    RunFrame();
    // The whole-number division gives a frame of 853, so the button begins at 853 - 5 - 30 = 818
    // and the click lands in its middle, at 833. In the 640 frame it began at 605, so a button
    // left behind there would be missed.
    ClickAt({(2560 / 3 - 5 - 30) + 15, 5 + 10});
    EXPECT_FALSE(menu.IsVisible()) << "the close button lies at the wider frame's corner";
}

TEST_F(DebugMenuTest, EntriesOpenTheirPagesAndTheFrameButtonsGoBackAndClose) {
    DebugMenu& menu = Menu();
    int hidden = 0;
    menu.OnHidden.Add(&menu, [&hidden] { ++hidden; });
    auto match = std::make_shared<Page>("Match");
    // Goes in at index 0 because other pages may already be listed, and the click below aims at
    // the first entry.
    menu.AddAtIndex(match, 0);
    menu.Show();
    RunFrame();

    // The root page's first entry lies at the page area's corner plus the page's left margin.
    ClickAt({5 + 105 + 10, 50 + 5});
    EXPECT_EQ(menu.TopPage(), match);
    EXPECT_EQ(menu.FrameTitle(), "Match");
    // The back button begins 5 pixels from the frame's corner and is 30 wide, so 5 + 15 is its
    // middle.
    ClickAt({5 + 15, 5 + 10});
    EXPECT_EQ(menu.TopPage(), menu.RootPage());
    ClickAt({5 + 15, 5 + 10});
    EXPECT_EQ(menu.TopPage(), menu.RootPage()) << "the root page stays";
    // Going back on the root page neither closes the menu nor reports it as hidden. Only the close
    // button, which begins at 640 - 5 - 30 = 605, raises the count.
    EXPECT_EQ(hidden, 0);
    ClickAt({605 + 15, 5 + 10});
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_EQ(hidden, 1);
}

TEST_F(DebugMenuTest, PagesAreAddedOnceAndRemovedWithWhatLiesAboveThem) {
    DebugMenu& menu = Menu();
    // The global data object has put its own pages on the root page already.
    const size_t before = menu.RootPage()->SubPageCount();
    auto first = std::make_shared<Page>("First");
    auto second = std::make_shared<Page>("Second");
    menu.Add(first);
    // Adding the same page again is ignored, as the count below shows.
    menu.Add(first);
    EXPECT_EQ(menu.RootPage()->SubPageCount(), before + 1);
    menu.AddAtIndex(second, 0);
    // A condition that accepts any page finds the first one listed, which shows that index 0
    // really is the front.
    EXPECT_EQ(menu.RootPage()->FindPage([](const Page&) { return true; }), second);
    // Two pages have been added by now, so before + 5 lies three places past the end.
    EXPECT_THROW(menu.AddAtIndex(std::make_shared<Page>("Far"), before + 5), std::out_of_range);

    auto deeper = std::make_shared<Page>("Deeper");
    auto deepest = std::make_shared<Page>("Deepest");
    first->Add(deeper);
    deeper->Add(deepest);
    // Builds a stack of three pages over the root. Removing the lowest has to take the two above
    // it along, or the menu would go on showing a page that can no longer be reached from the
    // root.
    menu.Push(first);
    menu.Push(deeper);
    menu.Push(deepest);
    menu.Remove(first);
    EXPECT_EQ(menu.TopPage(), menu.RootPage());
    EXPECT_EQ(menu.FrameTitle(), "Root");
    EXPECT_EQ(menu.RootPage()->SubPageCount(), before + 1);
    EXPECT_EQ(first->SubPageCount(), 0U) << "removing a page disposes its sub-pages";

    // The name of the build goes on a line of its own above the page's title.
    menu.buildName = "Nightly";
    menu.Push(second);
    EXPECT_EQ(menu.FrameTitle(), "Nightly\nSecond");
}

TEST_F(DebugMenuTest, TheAutomationPageComesWithTheDriverAndStaysAwayOnceRemoved) {
    // The menu is made before the driver, so that there is a root page for the driver's page to go
    // on.
    const DebugMenu& menu = Menu();
    AutomationManager& driver = AutomationManager::Get();
    // Looks the page up by its title every time instead of keeping a pointer, since the page is
    // taken away and made anew during the test.
    const auto automationPage = [&] {
        return menu.RootPage()->FindPage([](const Page& page) { return page.Title() == "Automation"; });
    };
    RunFrames(2);
    ASSERT_NE(automationPage(), nullptr);
    driver.DestroyAutomationDebugMenu();
    RunFrames(2);
    EXPECT_EQ(automationPage(), nullptr);
    driver.CreateAutomationDebugMenu();
    EXPECT_NE(automationPage(), nullptr);
}

// The page area runs 20 pixels past the screen's lower edge, so a long page must scroll further than its own end.
TEST_F(DebugMenuTest, TheLastEntryOfALongPageComesIntoSightAndTakesAClick) {
    DebugMenu& menu = Menu();
    std::vector<std::shared_ptr<Page>> pages;
    for (int page = 0; page < 40; ++page) {
        pages.push_back(std::make_shared<Page>("Page " + std::to_string(page)));
        menu.Add(pages.back());
    }
    menu.Show();
    // One step per entry is at least as many as are needed to reach the end. A surplus step does
    // no harm, because the selection stops at the last entry and does not wrap round to the first.
    for (size_t entry = 0; entry < menu.RootPage()->SubPageCount(); ++entry) {
        menu.OnDown();
    }
    RunFrames(3);
    const Button& last = *menu.RootPage()->EntryButton(*pages.back());
    // The place of the click is worked out from the focused entry having been scrolled into view,
    // so it has no meaning if another entry has the focus.
    ASSERT_TRUE(last.HasFocus());
    // Just above the strip under the screen's edge, where the focused entry's lower half must be.
    ClickAt({105 + 10, 1080.0f - 20.0f - last.Height() / 4.0f});
    EXPECT_EQ(menu.TopPage()->Title(), pages.back()->Title());
}

// Pages come and go while the menu is open, as a match or a screen behind it starts and ends.
TEST_F(DebugMenuTest, TheHighlightedEntryStaysTheOneThatEnterPressesWhilePagesComeAndGo) {
    DebugMenu& menu = Menu();
    auto a = std::make_shared<Page>("A");
    auto b = std::make_shared<Page>("B");
    auto c = std::make_shared<Page>("C");
    menu.AddAtIndex(a, 0);
    menu.AddAtIndex(b, 1);
    menu.AddAtIndex(c, 2);
    // Collects each of the three pages whose entry has the focus, not just the first found, so
    // that two highlighted entries fail as surely as none. A page that has been removed has no
    // entry, hence the check for null.
    const auto highlighted = [&] {
        std::vector<std::string> titles;
        for (const Page* page : {a.get(), b.get(), c.get()}) {
            const Button* entry = menu.RootPage()->EntryButton(*page);
            if (entry != nullptr && entry->HasFocus()) {
                titles.push_back(page->Title());
            }
        }
        return titles;
    };
    // Opens whatever Enter presses, notes its title and goes back, so that the highlight and the
    // selection can be compared as two separate things.
    const auto enterAndBack = [&] {
        menu.OnEnter();
        const std::string title = menu.TopPage()->Title();
        menu.OnBack();
        return title;
    };
    // Each step walks down from the first entry, where going back to the root leaves the highlight.
    struct Step {
        const char* what;
        std::function<void()> change;
        int downs;
        std::string expected;
    };
    // The steps run in order on one menu, and each starts from what the last one left. With A, B,
    // C in front, one step down reaches B, and D put in at the front must not shift it. From D, A,
    // B, C two steps reach B again, and A goes. From D, B, C one step reaches B, and when B itself
    // goes the highlight passes to C.
    const Step steps[] = {
        {"a page put in ahead of the highlighted entry", [&] { menu.AddAtIndex(std::make_shared<Page>("D"), 0); }, 1,
         "B"},
        {"a page taken out ahead of it", [&] { menu.Remove(a); }, 2, "B"},
        {"the highlighted page itself taken out", [&] { menu.Remove(b); }, 1, "C"},
    };
    menu.Show();
    for (const Step& step : steps) {
        for (int down = 0; down < step.downs; ++down) {
            menu.OnDown();
        }
        step.change();
        EXPECT_EQ(highlighted(), std::vector<std::string>{step.expected}) << step.what;
        EXPECT_EQ(enterAndBack(), step.expected) << step.what;
    }
}

TEST_F(DebugMenuTest, KeysStepThroughTheShownPage) {
    DebugMenu& menu = Menu();
    auto first = std::make_shared<Page>("First");
    auto second = std::make_shared<Page>("Second");
    menu.AddAtIndex(first, 0);
    menu.AddAtIndex(second, 1);
    menu.Show();
    menu.OnDown();
    menu.OnEnter();
    EXPECT_EQ(menu.TopPage(), second);
    menu.OnBack();
    EXPECT_EQ(menu.TopPage(), menu.RootPage());
    // On the root page this call closes the menu, unlike a click on the frame's back button, which
    // leaves the root page showing.
    menu.OnBack();
    EXPECT_FALSE(menu.IsVisible());
}

/// The menu's two contexts are all that its manager makes.
class MenuContexts : public DebugMenuContextMgr {
public:
    using DebugMenuContextMgr::CreateContext;
    using DebugMenuContextMgr::DebugMenuContextMgr;
};

TEST_F(DebugMenuTest, TheMenusManagerMakesItsHiddenAndVisibleContextsAndTellsOfAnyOtherNumber) {
    framework::GFContextSystem system;
    auto& contexts = system.AddContextMgr<MenuContexts>();
    EXPECT_NE(contexts.CreateContext(framework::GFId(DebugMenuContextMgr::ContextUid::eHiddenContext)), nullptr);
    EXPECT_NE(contexts.CreateContext(framework::GFId(DebugMenuContextMgr::ContextUid::eVisibleContext)), nullptr);
    // The error is announced before the call that causes it. The manager reports an unknown number
    // and returns null; it does not throw.
    ExpectError("Invalid context Uid: 3");
    EXPECT_EQ(contexts.CreateContext(framework::GFId(3)), nullptr);
}

/// A plain object with a page of its own under the title that it is given.
class OwnPages : public DebuggableComponent {
public:
    explicit OwnPages(std::string title) : _title(std::move(title)) {}

    std::string GetDebugPageName() const override { return _title; }

private:
    std::string _title;
};

TEST_F(DebugMenuTest, AnObjectsOwnPageComesWithItsScreenAndAnUntitledOneNever) {
    // Asks for the menu first, so that it exists when the objects add their pages and the count
    // includes what was listed before.
    const DebugMenu& menu = Menu();
    const size_t before = menu.RootPage()->SubPageCount();
    const auto listed = [&](std::string_view title) {
        return menu.RootPage()->FindPage([&](const Page& page) { return page.Title() == title; }) != nullptr;
    };
    OwnPages own("Own");
    own.CreateDebugMenu();
    EXPECT_TRUE(listed("Own"));
    own.DestroyDebugMenu();
    EXPECT_FALSE(listed("Own"));
    OwnPages untitled("");
    // Without a title no page is made, and taking it down again must not remove some other page.
    // The count has to be back at its starting value, because the page called "Own" is gone by
    // then as well.
    untitled.CreateDebugMenu();
    untitled.DestroyDebugMenu();
    EXPECT_EQ(menu.RootPage()->SubPageCount(), before);
}

TEST_F(DebugMenuWithoutFlag, PagesTakeNoEntries) {
    DebugMenu& menu = Menu();
    menu.Add(std::make_shared<Page>("Match"));
    // The menu made by hand exists and can be called, but the page handed to it is not listed.
    EXPECT_EQ(menu.RootPage()->SubPageCount(), 0U);
    EXPECT_EQ(DebugMenu::Create(), nullptr) << "the game makes no menu without the flag";
    OwnPages own("Own");
    own.CreateDebugMenu();
    EXPECT_EQ(menu.RootPage()->SubPageCount(), 0U);
    // Follows a create that listed no page, so it also covers taking down what was not put up.
    own.DestroyDebugMenu();
}

}  // namespace
}  // namespace game::debug
