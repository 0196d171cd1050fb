#include <gtest/gtest.h>

#include "app/start_game.h"
#include "common/project_paths.h"
#include "engine/core/file.h"
#include "support/desktop.h"

namespace game {
namespace {

/// Starts the real program, with a player's folder of its own and no sound device.
class Program : public ::testing::Test {
protected:
    support::ChildProcess Start(const std::string& display) {
        return support::ChildProcess({"env", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=none", "DISPLAY=" + display,
                                      "ALSOFT_DRIVERS=none", "XDG_DATA_HOME=" + _folder.Location().string(),
                                      (project::BuildFolder() / "bin" / "zarvo").string()});
    }

private:
    engine::TemporaryFolder _folder;
};

TEST_F(Program, OpensItsWindowTakesAKeyAndAResizeAndQuitsCleanly) {
    const support::VirtualDesktop desktop;
    support::ChildProcess program = Start(std::getenv("DISPLAY"));
    ASSERT_TRUE(desktop.ActOn(kGameTitle, {"windowsize", "--sync", "%1", "960", "540", "windowfocus", "--sync", "%1",
                                           "key", "--window", "0", "Down"}));
    program.AskToQuit();
    EXPECT_EQ(program.Wait(), 0);
}

TEST_F(Program, SaysSoWhenThereIsNoDisplay) {
    support::ChildProcess program = Start("");
    std::string said;
    for (std::string line = program.ReadLine(); !line.empty(); line = program.ReadLine()) {
        said += line;
    }
    EXPECT_NE(said.find("No display was found"), std::string::npos) << said;
    EXPECT_EQ(program.Wait(), 1);
}

}  // namespace
}  // namespace game
