#pragma once

#include <map>
#include <string>

#include "engine/core/file.h"

namespace bake {

/// Gathers shipped and generated files into the data folder: resources are copied, bundles are zipped. It touches
/// only what has changed since the last time, and removes what nothing provides any more.
class Installer {
public:
    explicit Installer(engine::Path dataFolder) : _dataFolder(std::move(dataFolder)) {}

    /// Takes everything in the "resources" and "bundles" of `folder`. Throws when a path is already taken.
    void Add(const engine::Path& folder);
    /// Returns how many files it wrote or removed.
    int Install() const;

private:
    /// Source files by their name in a bundle; a resource has the one name "".
    using Sources = std::map<std::string, engine::Path>;

    void AddSource(const std::string& output, const std::string& name, const engine::Path& file);

    engine::Path _dataFolder;
    std::map<std::string, Sources> _outputs;
};

}  // namespace bake
