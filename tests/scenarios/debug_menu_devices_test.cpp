#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/input/key.h"
#include "engine/render/materials/image.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "engine/ui/text/label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "game/boot/records/global_data.h"
#include "game/debug/menu/button.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/layouts.h"
#include "game/debug/menu/page.h"
#include "game/match/ball_game_model.h"
#include "game/ui/screens/hud/hud_events_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/full_match.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;

/// The texts of the screens that the tab stands on, with where each is drawn.
std::vector<std::string> TextsUnder(const engine::Rect& tab) {
    std::vector<std::string> covered;
    const float screenHeight = engine::Global<engine::Screen>().Size().y;
    for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
        const engine::UiRoot* root = label->GetNode().GetComponentInParent<engine::UiRoot>();
        if (label->Text().empty() || label->GetColor().a <= 0.0f || root == nullptr ||
            root->Space() != engine::UiSpace::Screen) {
            continue;
        }
        const engine::UiRect local = engine::ConvertRect(label->LocalRect(), label->GetNode(), &root->GetNode());
        const engine::Vec2 low = root->LocalToScreen(local.min);
        const engine::Vec2 high = root->LocalToScreen(local.max);
        const bool across = low.x < tab.Max().x && tab.x < high.x;
        const bool down = screenHeight - high.y < tab.Max().y && tab.y < screenHeight - low.y;
        if (across && down) {
            covered.push_back(label->Text());
        }
    }
    return covered;
}

/// The main menu of a debug run, with the debug menu worked over it by one device at a time.
class DebugMenuDevices : public ScenarioTest {
protected:
    DebugMenuDevices() : ScenarioTest({.arguments = {std::string(GlobalData::kDebugArgument)}}) {}

    void SetUp() override {
        probe::BootToMainMenu(*this);
        context = Observe("context");
        selected = SelectedName();
    }

    static debug::DebugMenu& Menu() { return *debug::DebugMenu::Instance(); }

    static std::string SelectedName() {
        const engine::Node* node = UIKitExtensions::GetSelectedObject(0);
        return node != nullptr ? node->Name() : std::string();
    }

    /// The main menu beneath has seen nothing: the same screen, no popup, the same tile selected.
    void ExpectTheMainMenuUntouched() {
        EXPECT_EQ(Observe("context"), context);
        EXPECT_EQ(Observe("popup"), "");
        EXPECT_EQ(SelectedName(), selected);
    }

    /// The middle of a root entry, in shares of the screen.
    static engine::Vec2 EntryPlace(const std::string& title) {
        const std::shared_ptr<debug::Page> page =
            Menu().RootPage()->FindPage([&](const debug::Page& each) { return each.Title() == title; });
        const engine::Rect button = Menu().RootPage()->EntryButton(*page)->Rect();
        return Share({debug::DebugMenu::kEdge + button.x + button.width / 2,
                      debug::DebugMenu::kPageTop + button.y + button.height / 2});
    }

    static engine::Vec2 Share(engine::Vec2 pixels) {
        const engine::Vec2 screen = engine::Global<engine::Screen>().Size();
        return {pixels.x / screen.x, pixels.y / screen.y};
    }

    static engine::Vec2 Middle(const engine::Rect& rect) {
        return Share({rect.x + rect.width / 2, rect.y + rect.height / 2});
    }

    std::string context;
    std::string selected;
};

TEST_F(DebugMenuDevices, TheKeyboardOpensWalksAndClosesTheMenuAndTheMainMenuBeneathSeesNoneOfIt) {
    Press(Key::F1);
    ASSERT_EQ(Observe("debug-page"), "Root");
    Press(Key::Down);
    Press(Key::Enter);
    EXPECT_EQ(Observe("debug-page"), "Log Manager");
    // A long page follows the focus down past the screen's edge.
    for (int step = 0; step < 30; ++step) {
        Press(Key::Down);
    }
    ExpectTheMainMenuUntouched();
    Press(Key::Backspace);
    EXPECT_EQ(Observe("debug-page"), "Root");
    Press(Key::Backspace);
    EXPECT_EQ(Observe("debug-page"), "");
    ExpectTheMainMenuUntouched();
    // Once the menu is closed the keys reach the game again.
    Press(Key::Enter);
    RunUntil([&] { return Observe("context") != context; }, "the main menu's next screen", 600);
}

// The key is watched only while the menu is hidden, and any hide of the menu gives it back to the key.
TEST_F(DebugMenuDevices, TheMenuKeyOnlyOpensAndAMenuHiddenFromElsewhereOpensAgain) {
    Press(Key::F1);
    ASSERT_EQ(Observe("debug-page"), "Root");
    Press(Key::F1);
    EXPECT_EQ(Observe("debug-page"), "Root");
    Menu().Hide();
    RunFrames(2);
    EXPECT_EQ(Observe("debug-page"), "");
    Press(Key::F1);
    EXPECT_EQ(Observe("debug-page"), "Root");
    ExpectTheMainMenuUntouched();
}

TEST_F(DebugMenuDevices, ThePadOpensWithBackAndStartWalksWithTheDirectionPadAndClosesWithB) {
    Hold(PadButton::Back);
    Press(PadButton::Start);
    Hold(PadButton::Back, false);
    RunFrames(5);
    ASSERT_EQ(Observe("debug-page"), "Root");
    Press(PadButton::Down);
    Press(PadButton::South);
    EXPECT_EQ(Observe("debug-page"), "Log Manager");
    Press(PadButton::East);
    EXPECT_EQ(Observe("debug-page"), "Root");
    Press(PadButton::East);
    EXPECT_EQ(Observe("debug-page"), "");
    ExpectTheMainMenuUntouched();
}

TEST_F(DebugMenuDevices, TheMouseOpensByTheTabPicksAnEntryGoesBackAndCloses) {
    Click(Middle(Menu().OpenerRect()));
    ASSERT_EQ(Observe("debug-page"), "Root");
    Click(EntryPlace("Log Manager"));
    EXPECT_EQ(Observe("debug-page"), "Log Manager");
    Click(Share({debug::DebugMenu::kEdge + debug::DebugMenu::kButtonWidth / 2, 15.0f}));
    EXPECT_EQ(Observe("debug-page"), "Root");
    const engine::Rect frame = Menu().Frame();
    Click(Share({frame.width - debug::DebugMenu::kEdge - debug::DebugMenu::kButtonWidth / 2, 15.0f}));
    EXPECT_EQ(Observe("debug-page"), "");
    ExpectTheMainMenuUntouched();
}

TEST_F(DebugMenuDevices, TheTabCoversNoTextOfTheMainMenu) {
    EXPECT_EQ(TextsUnder(Menu().OpenerRect()), std::vector<std::string>{});
}

// The tab sits on the screen's bottom edge, which cuts whatever of its text does not fit.
TEST_F(DebugMenuDevices, TheTabIsAsTallAsAButtonOfTheMenuThatHoldsItsText) {
    debug::Button button(0, 0, 0, 0, "Debug");
    button.Layout();
    const engine::Rect tab = Menu().OpenerRect();
    EXPECT_GE(tab.height, button.Height());
    EXPECT_GE(tab.width, button.Width());
    EXPECT_FLOAT_EQ(tab.y + tab.height, engine::Global<engine::ImmediateGui>().ScreenSize().y);
}

// Between and beside its entries the frame shows its own colour, and nothing of the screen's texts beneath.
TEST_F(DebugMenuDevices, TheMenusFrameHidesTheScreenBeneathIt) {
    OpenRenderer();
    Press(Key::F1);
    ASSERT_EQ(Observe("debug-page"), "Root");
    RunFrames(2);
    const engine::Image shot = Screenshot();
    const engine::Vec2 screen = engine::Global<engine::Screen>().Size();
    const float scale = static_cast<float>(shot.width) / screen.x;
    // Near the frame's right edge, past the end of every entry, over the tiles of the main menu.
    const int x = static_cast<int>((Menu().Frame().width - 3 * debug::DebugMenu::kEdge) * scale);
    constexpr engine::Color kPanel{0x14 / 255.0f, 0x29 / 255.0f, 0x4A / 255.0f, 1.0f};
    constexpr float kOneStep = 1.5f / 255.0f;
    int seen = 0;
    for (int y = shot.height / 2; y < shot.height * 9 / 10; ++y) {
        const engine::Color pixel = shot.Pixel(x, y);
        seen += static_cast<int>(std::abs(pixel.r - kPanel.r) > kOneStep || std::abs(pixel.g - kPanel.g) > kOneStep ||
                                 std::abs(pixel.b - kPanel.b) > kOneStep);
    }
    EXPECT_EQ(seen, 0) << "pixels of the frame's column that show the screen beneath";
}

TEST_F(DebugMenuDevices, TheRootListsThePagesOfTheGlobalDataAndThePagesOfTheSessionTheUserAndTheContentHaveRows) {
    const std::shared_ptr<debug::Page>& root = Menu().RootPage();
    std::vector<std::string> titles;
    root->FindPage([&](const debug::Page& page) {
        titles.push_back(page.Title());
        return false;
    });
    const std::vector<std::string> globalPages(titles.begin(), titles.begin() + 4);
    EXPECT_EQ(globalPages, (std::vector<std::string>{"Network Disconnection", "Log Manager", "Character Viewer",
                                                     "Console Overlay"}));
    for (const char* title : {"Session", "MainUser", "Game Content Manager"}) {
        const std::shared_ptr<debug::Page> page =
            root->FindPage([&](const debug::Page& each) { return each.Title() == title; });
        ASSERT_NE(page, nullptr) << title;
        Menu().Show();
        Menu().Push(page);
        RunFrames(2);
        EXPECT_FALSE(page->List()->Controls().empty()) << title << " shows nothing";
        Menu().Pop();
        Menu().Hide();
    }
}

/// A debug run of a whole match, with the debug menu hidden and its tab showing.
class DebugTabOverAMatch : public ScenarioTest {
protected:
    DebugTabOverAMatch() : ScenarioTest({.arguments = {std::string(GlobalData::kDebugArgument)}}) {}
};

// The tab stands over every screen and every moment of a match, over nothing that the game writes.
TEST_F(DebugTabOverAMatch, TheTabCoversNoTextOfTheMatchNorOfItsCalls) {
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
    const engine::Rect tab = debug::DebugMenu::Instance()->OpenerRect();
    int calls = 0;
    for (int frame = 0; frame < 90 * probe::kFramesPerSecond && !match.IsGameOver(); frame += 5) {
        RunFrames(5);
        const HUDEventsView* events = engine::FindComponent<HUDEventsView>();
        calls += static_cast<int>(events != nullptr && events->eventPitchSpeed.panel &&
                                  events->eventPitchSpeed.panel->IsActiveInHierarchy());
        const std::vector<std::string> covered = TextsUnder(tab);
        ASSERT_EQ(covered, std::vector<std::string>{}) << "in the match, " << frame << " frames in";
    }
    EXPECT_GT(calls, 0) << "no pitch was called with its speed";
}

}  // namespace
}  // namespace game
