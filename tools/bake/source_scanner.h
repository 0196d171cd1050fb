#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/file.h"

namespace bake {

/// Finds the sources that decide what a generator writes: its topic's folder, and by way of includes other topics'
/// folders and the headers and bodies of shared code. The engine is entered one step deep only, or any change to the
/// scene would bake everything again.
class SourceScanner {
public:
    explicit SourceScanner(engine::Path projectFolder);

    /// Paths are from the project's root.
    std::set<std::string> SourcesOf(const std::string& generatorSource);
    std::string DigestOf(const std::set<std::string>& sources);

private:
    const std::string& Text(const std::string& source);
    std::vector<std::string> Includes(const std::string& source);
    std::vector<std::string> Companions(const std::string& source) const;

    engine::Path _projectFolder;
    std::vector<std::string> _gameRecords;
    std::map<std::string, std::string> _texts;
};

}  // namespace bake
