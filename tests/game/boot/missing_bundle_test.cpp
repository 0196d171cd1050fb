#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/project_paths.h"
#include "engine/core/file.h"
#include "support/desktop.h"
#include "support/linked_content.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// An installation of the game beside the built one, whose data lacks one file.
class InstallationWithout {
public:
    /// `missing` is relative to the data folder.
    explicit InstallationWithout(const fs::path& missing) {
        const fs::path built = project::BuildFolder();
        fs::create_directories(Root() / "bin");
        // The game finds its data beside the folder of its own program, so the program must be a file here.
        std::error_code linkError;
        fs::create_hard_link(built / "bin" / "zarvo", Program(), linkError);
        if (linkError) {
            fs::copy_file(built / "bin" / "zarvo", Program());
        }
        support::LinkFiles(built / "data", Root() / "data");
        fs::remove(Root() / "data" / missing);
    }

    fs::path Root() const { return _folder.Location() / "game"; }
    fs::path Program() const { return Root() / "bin" / "zarvo"; }
    fs::path UserFolder() const { return _folder.Location() / "user"; }

private:
    engine::TemporaryFolder _folder;
};

TEST(BootContent, AMissingBundleOrLevelStopsTheGameWithItsNameAndAFailure) {
    const support::VirtualDesktop desktop;
    const struct {
        const char* missing;
        const char* named;
    } cases[] = {{"bundles/beardtextures", "the bundle beardtextures"},
                 {"bundles/commonshaders", "the bundle commonshaders"},
                 {"resources/boot/MainMenu_Zarvo16.json", "MainMenu_Zarvo16"}};
    for (const auto& [missing, named] : cases) {
        const InstallationWithout installation(missing);
        support::ChildProcess program({"env", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=none", "ALSOFT_DRIVERS=none",
                                       "XDG_DATA_HOME=" + installation.UserFolder().string(),
                                       installation.Program().string()});
        std::string said;
        for (std::string line = program.ReadLine(); !line.empty(); line = program.ReadLine()) {
            said += line;
        }
        EXPECT_NE(said.find(named), std::string::npos) << missing << ": " << said;
        EXPECT_NE(said.find("cannot go on"), std::string::npos) << said;
        EXPECT_NE(program.Wait(), 0) << missing;
    }
}

}  // namespace
}  // namespace game
