#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/generator.h"

namespace bake {

struct BakeOptions {
    /// The checkout, with content/ and the generators' sources.
    engine::Path projectFolder;
    engine::Path dataFolder;
    engine::Path cacheFolder;
    /// When not empty only these run; the others give what they last made.
    std::vector<std::string> only;
    /// Runs generators even though the cache holds their work.
    bool force = false;
    int jobs = 1;
    /// When the generators were compiled. A source changed since then would file old work under its new digest.
    std::optional<std::filesystem::file_time_type> buildTime;
};

struct BakeResult {
    int generatorsRun = 0;
    int filesChanged = 0;
    /// The generators that threw or crashed. The work of the others is installed all the same.
    std::vector<std::string> failed;
};

/// Brings the data folder up to date, running those generators whose sources or inputs have changed.
BakeResult Bake(const std::vector<Generator>& generators, const BakeOptions& options);

}  // namespace bake
