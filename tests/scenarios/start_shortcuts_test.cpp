#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/data/enum.h"
#include "engine/core/file.h"
#include "game/boot/records/configuration_file.h"
#include "game/boot/records/game_flow_ids.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

struct Shortcut {
    bool skipToTeamSelect;
    bool skipToHomeRunDerby;
    eGameFlowContext next;
};

/// The developers' file in the working folder asks the start for a shortcut.
class StartShortcutFile {
protected:
    explicit StartShortcutFile(const Shortcut& shortcut) : _home(std::filesystem::current_path()) {
        std::filesystem::current_path(_folder.Location());
        ConfigurationFile config;
        config.skipToTeamSelect = shortcut.skipToTeamSelect;
        config.skipToHomeRunDerby = shortcut.skipToHomeRunDerby;
        config.Save();
    }

    ~StartShortcutFile() { std::filesystem::current_path(_home); }

private:
    engine::TemporaryFolder _folder;
    std::filesystem::path _home;
};

class StartShortcuts : public testing::WithParamInterface<Shortcut>, public StartShortcutFile, public ScenarioTest {
protected:
    StartShortcuts() : StartShortcutFile(GetParam()) {}
};

// Without a game to continue, the press of start leads to the screen that the file asks for, the choice of clubs
// before the derby, and to the roster check when it asks for neither.
TEST_P(StartShortcuts, ThePressOfStartLeadsWhereTheFileSays) {
    probe::BootToStartScreen(*this);
    Press(engine::Key::Enter);
    probe::WaitForScreen(*this, GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(EachShortcut, StartShortcuts,
                         testing::Values(Shortcut{true, false, eGameFlowContext::eExhibitionModeContext},
                                         Shortcut{true, true, eGameFlowContext::eExhibitionModeContext},
                                         Shortcut{false, true, eGameFlowContext::eDerbySelectBatterContext}));

}  // namespace

}  // namespace game
