#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/file.h"

namespace bake {

struct Generator;

/// What one generator has written before, kept as <cache>/<generator>/<sources>-<inputs>/. Every preset and checkout
/// of the machine shares it, also at the same moment.
class BakeCache {
public:
    BakeCache(const engine::Path& cacheFolder, const Generator& generator, std::string sourceDigest,
              engine::Path contentFolder);

    /// The entry for the present sources and inputs.
    std::optional<engine::Path> Find() const;
    /// The entry used last, whatever it was made from.
    std::optional<engine::Path> FindLatest() const;
    /// Runs the generator, unless another process has just done so and `force` is off.
    void Fill(bool force) const;

private:
    std::vector<engine::Path> EntriesByLastUse() const;
    void RemoveOldEntries() const;

    engine::Path _folder;
    const Generator& _generator;
    std::string _sourceDigest;
    engine::Path _contentFolder;
};

}  // namespace bake
