#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/project_paths.h"
#include "engine/core/file.h"
#include "support/desktop.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// An installation of the game beside the built one, whose data lacks one bundle.
class InstallationWithout {
public:
    explicit InstallationWithout(const std::string& bundle) {
        const fs::path built = project::BuildFolder();
        fs::create_directories(Root() / "bin");
        fs::create_directories(Root() / "data" / "bundles");
        // The game finds its data beside the folder of its own program, so the program must be a file here.
        std::error_code linkError;
        fs::create_hard_link(built / "bin" / "zarvo", Program(), linkError);
        if (linkError) {
            fs::copy_file(built / "bin" / "zarvo", Program());
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "data")) {
            if (entry.path().filename() != "bundles") {
                fs::create_symlink(entry.path(), Root() / "data" / entry.path().filename());
            }
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(built / "data" / "bundles")) {
            if (entry.path().filename() != bundle) {
                fs::create_symlink(entry.path(), Root() / "data" / "bundles" / entry.path().filename());
            }
        }
    }

    fs::path Root() const { return _folder.Location() / "game"; }
    fs::path Program() const { return Root() / "bin" / "zarvo"; }
    fs::path UserFolder() const { return _folder.Location() / "user"; }

private:
    engine::TemporaryFolder _folder;
};

TEST(BootBundles, OneThatIsMissingStopsTheGameWithItsNameAndAFailure) {
    const support::VirtualDesktop desktop;
    for (const std::string bundle : {"beardtextures", "commonshaders"}) {
        const InstallationWithout installation(bundle);
        support::ChildProcess program({"env", "-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=none", "ALSOFT_DRIVERS=none",
                                       "XDG_DATA_HOME=" + installation.UserFolder().string(),
                                       installation.Program().string()});
        std::string said;
        for (std::string line = program.ReadLine(); !line.empty(); line = program.ReadLine()) {
            said += line + "\n";
        }
        EXPECT_NE(said.find("the bundle " + bundle), std::string::npos) << said;
        EXPECT_NE(program.Wait(), 0) << bundle;
    }
}

}  // namespace
}  // namespace game
