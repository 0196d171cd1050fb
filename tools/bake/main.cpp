/*
 * Command line of the baker: it fills the options with defaults, lets the arguments overwrite
 * them, then either lists the generators or runs the bake and turns its outcome into an exit
 * status. Status 0 means success or a request for help, 1 a failed bake or another exception, 2
 * arguments that do not parse.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <thread>

#include "bake/baker.h"
#include "common/project_paths.h"
#include "engine/core/text/strings.h"

namespace {

constexpr int kBadArgumentStatus = 2;

engine::Path DefaultCacheFolder() {
    // An empty variable counts as unset, or the cache would land in a relative folder.
    if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome != nullptr && *cacheHome != '\0') {
        return engine::Path(cacheHome) / "zarvo-bake";
    }
    const char* home = std::getenv("HOME");
    return home != nullptr ? engine::Path(home) / ".cache" / "zarvo-bake" : project::BuildFolder() / "bake-cache";
}

int BakeAndReport(const bake::BakeOptions& options) {
    const bake::BakeResult result = bake::Bake(bake::RegisteredGenerators(), options);
    if (!result.failed.empty()) {
        fmt::print(stderr, "The bake failed in: {}\n", engine::Join(result.failed, ", "));
        return EXIT_FAILURE;
    }
    // Both counts must be zero: a change of files alone is still reported.
    if (result.generatorsRun == 0 && result.filesChanged == 0) {
        fmt::print("The content is up to date.\n");
    } else {
        fmt::print("{} generators ran, {} files changed.\n", result.generatorsRun, result.filesChanged);
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // The defaults stand before the options are bound, so an argument left out keeps them and the
    // help can show them. The link /proc/self/exe leads to the running program, whose file time
    // serves as the build time.
    bake::BakeOptions options{.projectFolder = project::SourceFolder(),
                              .dataFolder = project::BuildFolder() / "data",
                              .cacheFolder = DefaultCacheFolder(),
                              .jobs = static_cast<int>(std::thread::hardware_concurrency()),
                              .buildTime = std::filesystem::last_write_time("/proc/self/exe")};
    bool list = false;

    CLI::App app("Turns content/ into the game's resources and bundles.");
    app.add_option("generators", options.only, "Run only these; the others keep what they last made");
    app.add_option("--out", options.dataFolder, "The data folder")->capture_default_str();
    app.add_option("--cache", options.cacheFolder, "The cache folder")->capture_default_str();
    app.add_option("-j,--jobs", options.jobs, "Generators run at once")->check(CLI::PositiveNumber);
    app.add_flag("--force", options.force, "Ignore the cache");
    app.add_flag("--list", list, "Name the generators and stop");
    try {
        app.parse(argc, argv);
        if (list) {
            for (const bake::Generator& generator : bake::RegisteredGenerators()) {
                fmt::print("{:24}{}\n", generator.name, generator.source);
            }
            return EXIT_SUCCESS;
        }
        return BakeAndReport(options);
    } catch (const CLI::ParseError& error) {
        // ParseError is a std::exception too, so its handler must come first. A request for help
        // also arrives here, with exit code 0.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kBadArgumentStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
