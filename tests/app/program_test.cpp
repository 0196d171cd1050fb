/*
 * Runs the built program as a child process and judges it from outside, by its printed text, its
 * exit code and the folder that it may leave behind. Each test starts the child through the
 * fixture with a display of its choice, reads the output to its end and then waits for the exit
 * code. The last test starts no process and checks the layout of the help text directly.
 */
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>

#include "app/command_line.h"
#include "app/start_game.h"
#include "common/project_paths.h"
#include "engine/core/file.h"
#include "support/desktop.h"

namespace game {
namespace {

/// Starts the real program, with a player's folder of its own and no sound device.
class Program : public ::testing::Test {
protected:
    // Runs the program through env, so that the settings reach the child alone and the test's own
    // environment stays as it is. An SDL_VIDEODRIVER set outside is removed, as it could choose
    // another way to draw than the display given here.
    support::ChildProcess Start(const std::string& display, const std::vector<std::string>& arguments = {}) {
        std::vector<std::string> command{"env",
                                         "-u",
                                         "SDL_VIDEODRIVER",
                                         "WAYLAND_DISPLAY=none",
                                         "DISPLAY=" + display,
                                         "ALSOFT_DRIVERS=none",
                                         "XDG_DATA_HOME=" + _folder.Location().string(),
                                         (project::BuildFolder() / "bin" / "zarvo").string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return support::ChildProcess(command);
    }

    /// Everything that it prints, and its exit code.
    static std::pair<std::string, int> Finish(support::ChildProcess& program) {
        std::string said;
        // An empty string ends the output, so the pipe is read out before the wait for the exit
        // code.
        for (std::string line = program.ReadLine(); !line.empty(); line = program.ReadLine()) {
            said += line;
        }
        return {said, program.Wait()};
    }

    bool HasPlayerFolder() const { return std::filesystem::exists(_folder.Location() / "zarvo"); }

private:
    engine::TemporaryFolder _folder;
};

// The desktop is made before Start, because DISPLAY is read after it and names the screen on which
// the window is then looked for by its title.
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

TEST_F(Program, AnswersHelpAndVersionAndRefusesWhatItDoesNotKnow) {
    const struct {
        std::vector<std::string> arguments;
        const char* said;
        int exitCode;
    } cases[] = {
        {{"--help"}, "Usage: zarvo", 0},
        {{"-h"}, "--version", 0},
        {{"--version"}, "Zarvo Baseball 1.00", 0},
        {{"--fullscreen"}, "does not know the argument \"--fullscreen\"", 2},
        {{"--version", "extra"}, "\"extra\"", 2},
        {{"--join"}, "needs the address of a game to join", 2},
        {{"--join", "no;such:host"}, "needs the address of a game to join", 2},
        {{"--help", "--join", "127.0.0.1:25001"}, "--join ADDRESS", 0},
        {{"--join", "127.0.0.1", "--join", "127.0.0.2"}, "the address of one game only", 2},
        {{"--smoke-test", "--headless", "--stadium-pass"}, "--stadium-pass cannot be given together", 2},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.arguments.front());
        // None of them needs a display or opens a window.
        support::ChildProcess program = Start("", expected.arguments);
        const auto [said, exitCode] = Finish(program);
        EXPECT_NE(said.find(expected.said), std::string::npos) << said;
        EXPECT_EQ(exitCode, expected.exitCode);
    }
    // Checked after all the cases, since they share one folder: a single one that made it would be
    // found here.
    EXPECT_FALSE(HasPlayerFolder());
}

// Each option's description, and the lines that carry it on, begin in one column.
TEST(HelpText, DescribesEveryOptionFromOneColumn) {
    std::istringstream text(HelpText());
    std::optional<std::size_t> column;
    int options = 0;
    for (std::string line; std::getline(text, line);) {
        if (!line.starts_with("  ")) {
            continue;
        }
        // On an option's line the search starts at the first double blank after the indent: "  -h,
        // --help     Text" has it at 12, and the text begins at 17. A line that carries on has no
        // option to pass, so its first letter counts.
        const std::size_t start = line.starts_with("  -") ? line.find("  ", 2) : 0;
        ASSERT_NE(start, std::string::npos) << line;
        const std::size_t begins = line.find_first_not_of(' ', start);
        options += line.starts_with("  -") ? 1 : 0;
        if (!column) {
            column = begins;
        }
        EXPECT_EQ(begins, *column) << line;
    }
    EXPECT_EQ(options, 7);
}

}  // namespace
}  // namespace game
