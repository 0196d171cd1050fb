/*
 * Starts the smoke test from the Automation page of the debug menu by key presses alone and waits
 * for its result line in the log. The page's place in the root list is looked up at run time, so
 * the walk still works when entries move. The log sink is set before the boot and stays until the
 * test ends.
 */
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/page.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;

/// A debug run: the game started with the debug switch.
class AutomationMenu : public ScenarioTest {
protected:
    AutomationMenu() : ScenarioTest({.arguments = {GlobalData::kDebugArgument}}) {}

    static debug::DebugMenu& Menu() { return *debug::DebugMenu::Instance(); }

    /// How far down the root page the entry of this page lies.
    static int EntryIndex(const std::string& title) {
        int index = -1;
        int seen = 0;
        // Returning true ends the search, so `index` is the number of pages offered before the
        // match: for the third page it is 2, which takes two presses of Down from the first entry.
        Menu().RootPage()->FindPage([&](const debug::Page& page) {
            if (page.Title() == title) {
                index = seen;
                return true;
            }
            ++seen;
            return false;
        });
        if (index < 0) {
            throw std::runtime_error("The debug menu has no page " + title);
        }
        return index;
    }
};

TEST_F(AutomationMenu, TheAutosmokeButtonRunsTheSmokeTestWhichFirstClosesTheMenuItWasStartedFrom) {
    std::string result;
    // `result` stays empty until a line with the result mark is logged, and that is what the wait
    // below watches.
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.text.find(":: RESULT :") != std::string::npos) {
            result = entry.text;
        }
    });
    probe::BootToMainMenu(*this);
    Press(Key::F1);
    ASSERT_TRUE(Menu().IsVisible());
    for (int step = 0; step < EntryIndex("Automation"); ++step) {
        Press(Key::Down);
    }
    Press(Key::Enter);
    ASSERT_EQ(Menu().TopPage()->Title(), "Automation");
    // The page's first entry is its first marked method.
    Press(Key::Enter);
    RunUntil([&] { return !result.empty(); }, "the end of the smoke test", 300 * probe::kFramesPerSecond);
    EXPECT_NE(result.find("AutosmokeScript :: RESULT : SUCCESS"), std::string::npos) << result;
    EXPECT_FALSE(Menu().IsVisible());
}

}  // namespace
}  // namespace game
