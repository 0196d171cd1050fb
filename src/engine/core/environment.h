#pragma once

#include <string>
#include <vector>

namespace engine {

/// Where a run finds and keeps its files, and how it was started. The Runtime fills it in.
struct Environment {
    /// Holds `resources/` and `bundles/`, as the baker writes them.
    std::string dataFolder;
    /// The player's saves, settings and downloads.
    std::string userFolder;
    /// The command line without the program's name.
    std::vector<std::string> arguments;
};

const Environment& GetEnvironment();

}  // namespace engine
