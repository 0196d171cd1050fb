/*
 * Drives a debug menu page as a user would, by clicking its button, and reads the effect from the
 * singleton manager instead of the page. SetUp must find and push the page first, since Button
 * searches the controls held by _page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/boot/records/global_data.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/object_page.h"
#include "game/debug/menu/page.h"
#include "game/platform/downloads/roster_info.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A debug run at the main menu, with the content manager's page open.
class ContentManagerPage : public ScenarioTest {
protected:
    ContentManagerPage() : ScenarioTest({.arguments = {std::string(GlobalData::kDebugArgument)}}) {}

    void SetUp() override {
        probe::BootToMainMenu(*this);
        debug::DebugMenu& menu = *debug::DebugMenu::Instance();
        _page =
            menu.RootPage()->FindPage([](const debug::Page& page) { return page.Title() == "Game Content Manager"; });
        // A fatal failure here makes GoogleTest skip the test body, so Button never sees a null
        // _page.
        ASSERT_NE(_page, nullptr);
        menu.Show();
        menu.Push(_page);
        RunFrames(2);
    }

    /// The page's button of that name, or none.
    debug::MethodInvokerCtrl* Button(const std::string& name) const {
        // The list must not be empty, and the reference cast throws std::bad_cast if its first
        // control is no ObjectCtrl.
        for (const auto& row : dynamic_cast<const debug::ObjectCtrl&>(*_page->List()->Controls().front()).Controls()) {
            // Rows of other kinds cast to null and are passed over before Text is called.
            if (auto* button = dynamic_cast<debug::MethodInvokerCtrl*>(row.get()); button && button->Text() == name) {
                return button;
            }
        }
        return nullptr;
    }

    std::shared_ptr<debug::Page> _page;
};

TEST_F(ContentManagerPage, ItsButtonStepsTheServerOfTheDownloadsThroughTheFourAndBackToTheFirst) {
    debug::MethodInvokerCtrl* toggle = Button("Toggle Roster Server");
    ASSERT_NE(toggle, nullptr);
    const GameContentAcessibilityManager& manager = GameContentAcessibilityManager::Instance();
    // The expected order below holds only when counted from Live.
    ASSERT_EQ(manager.GetRosterServerType(), eRosterServerType::Live);
    std::vector<eRosterServerType> visited;
    for (int press = 0; press < 4; ++press) {
        toggle->Click();
        // Noted after each click, because the last value alone would also be Live if clicking did
        // nothing.
        visited.push_back(manager.GetRosterServerType());
    }
    EXPECT_EQ(visited, (std::vector{eRosterServerType::Dev, eRosterServerType::QA, eRosterServerType::Stage,
                                    eRosterServerType::Live}));
}

}  // namespace
}  // namespace game
