#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "common/project_paths.h"
#include "engine/core/file.h"
#include "support/desktop.h"

namespace game {
namespace {

/// Runs the real program headless, with a player's folder of its own, from a copy of the build whose content may
/// lack some files.
class AutomationCommandLine : public ::testing::Test {
protected:
    /// The program and its content, every bundle linked in but those named.
    void LeaveOutBundles(const std::set<std::string>& leftOut) {
        const std::filesystem::path build = project::BuildFolder();
        _program = _build.Location() / "bin" / "zarvo";
        std::filesystem::create_directories(_program.parent_path());
        std::filesystem::create_directories(_build.Location() / "data" / "bundles");
        // The program finds its content beside its own file, so the copy is a link to the same file; where the
        // temporary folder lies on another file system, as a /tmp in memory does, it is a copy.
        std::error_code isElsewhere;
        std::filesystem::create_hard_link(build / "bin" / "zarvo", _program, isElsewhere);
        if (isElsewhere) {
            std::filesystem::copy_file(build / "bin" / "zarvo", _program);
        }
        for (const auto& entry : std::filesystem::directory_iterator(build / "data")) {
            if (entry.path().filename() != "bundles") {
                std::filesystem::create_symlink(entry.path(), _build.Location() / "data" / entry.path().filename());
            }
        }
        for (const auto& bundle : std::filesystem::directory_iterator(build / "data" / "bundles")) {
            if (!leftOut.contains(bundle.path().filename().string())) {
                std::filesystem::create_symlink(bundle.path(),
                                                _build.Location() / "data" / "bundles" / bundle.path().filename());
            }
        }
    }

    /// Everything that it prints, and its exit code.
    std::pair<std::string, int> Run(const std::string& script) {
        const std::filesystem::path program = _program.empty() ? project::BuildFolder() / "bin" / "zarvo" : _program;
        support::ChildProcess child({"env", "DISPLAY=", "WAYLAND_DISPLAY=none", "ALSOFT_DRIVERS=none",
                                     "XDG_DATA_HOME=" + _folder.Location().string(), program.string(), script,
                                     "--headless"});
        std::string said;
        for (std::string line = child.ReadLine(); !line.empty(); line = child.ReadLine()) {
            said += line;
        }
        return {said, child.Wait()};
    }

    std::filesystem::path PicturesFolder() const { return _folder.Location() / "zarvo" / "stadium_pass"; }

private:
    engine::TemporaryFolder _folder;
    engine::TemporaryFolder _build;
    std::filesystem::path _program;
};

TEST_F(AutomationCommandLine, TheSmokeTestPlaysAMatchQuitsItThroughThePauseMenuAndSucceedsAgainOnTheSameFolder) {
    const auto [said, exitCode] = Run("--smoke-test");
    EXPECT_NE(said.find("Now in the Back End"), std::string::npos) << said;
    EXPECT_NE(said.find("Go to MainMenu. CurrentScreen: ePauseMenu"), std::string::npos) << said;
    EXPECT_NE(said.find("AutosmokeScript :: RESULT : SUCCESS"), std::string::npos) << said;
    EXPECT_EQ(exitCode, 0);

    // The first run leaves its match saved, which the start screen offers to continue at the next start.
    const auto [saidAgain, exitCodeAgain] = Run("--smoke-test");
    EXPECT_NE(saidAgain.find("Keeping the saved match for later"), std::string::npos) << saidAgain;
    EXPECT_NE(saidAgain.find("AutosmokeScript :: RESULT : SUCCESS"), std::string::npos) << saidAgain;
    EXPECT_EQ(exitCodeAgain, 0);
}

TEST_F(AutomationCommandLine, WithoutTheParksTheSmokeTestFailsAndSaysSo) {
    LeaveOutBundles({"stadiums"});
    const auto [said, exitCode] = Run("--smoke-test");
    EXPECT_EQ(said.find("RESULT : SUCCESS"), std::string::npos) << said;
    EXPECT_NE(said.find("RESULT : FAILURE"), std::string::npos) << said;
    EXPECT_NE(exitCode, 0);
}

TEST_F(AutomationCommandLine, TheStadiumPassPicturesEveryParkLong) {
    const auto [said, exitCode] = Run("--stadium-pass");
    EXPECT_NE(said.find("AutoStadiumScript :: RESULT : SUCCESS"), std::string::npos) << said;
    EXPECT_EQ(exitCode, 0);
    std::set<std::string> pictured;
    if (std::filesystem::is_directory(PicturesFolder())) {
        for (const auto& picture : std::filesystem::directory_iterator(PicturesFolder())) {
            EXPECT_GT(std::filesystem::file_size(picture.path()), 10'000u) << picture.path();
            pictured.insert(picture.path().stem().string());
        }
    }
    std::set<std::string> parks;
    for (const auto& bundle :
         std::filesystem::directory_iterator(project::BuildFolder() / "data" / "bundles" / "stadiums")) {
        // Each park's bundle is named after its club.
        std::string code = bundle.path().filename().string().substr(std::string("stadium_").size());
        std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
        parks.insert(code);
    }
    EXPECT_EQ(parks.size(), 30u);
    EXPECT_EQ(pictured, parks);
}

}  // namespace
}  // namespace game
