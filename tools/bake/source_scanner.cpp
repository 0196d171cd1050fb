/*
 * Collects the files whose text a generator depends on and boils their contents down to one
 * digest. SourcesOf walks outward from the generator's source through quoted includes and
 * companion bodies until nothing new turns up. DigestOf then hashes the texts through the same
 * cache that the include scan filled, so a scanner does not notice a file changing on disk after
 * it has read it.
 */
#include "bake/source_scanner.h"

#include <algorithm>

#include "bake/digest.h"
#include "engine/core/text/strings.h"

namespace bake {
namespace {

/// "tools/bake/<topic>" for a source of a topic, else empty.
std::string TopicFolder(const std::string& source) {
    const std::vector<std::string> steps = engine::Split(source, '/');
    // A file must lie below the topic's folder: tools/bake/ui/fonts.cpp splits into four steps and
    // gives tools/bake/ui, while a file directly in tools/bake has three and gives an empty
    // string.
    const bool inTopic = source.starts_with("tools/bake/") && steps.size() > 3 && steps[2] != "common";
    return inTopic ? "tools/bake/" + steps[2] : "";
}

}  // namespace

SourceScanner::SourceScanner(engine::Path projectFolder)
    : _projectFolder(std::move(projectFolder)),
      _gameRecords(
          engine::SplitLines(engine::TryReadTextFile(_projectFolder / "tools/bake/game_records.txt").value_or(""))) {}

std::set<std::string> SourceScanner::SourcesOf(const std::string& generatorSource) {
    std::set<std::string> sources;
    std::vector<std::string> pending = {generatorSource};
    while (!pending.empty()) {
        const std::string source = std::move(pending.back());
        pending.pop_back();
        // A source that is already in the set was expanded before; skipping it is what ends
        // include cycles.
        if (!sources.insert(source).second) {
            continue;
        }
        std::ranges::copy(Companions(source), std::back_inserter(pending));
        if (!source.starts_with("src/engine/")) {
            std::ranges::copy(Includes(source), std::back_inserter(pending));
        }
    }
    return sources;
}

std::string SourceScanner::DigestOf(const std::set<std::string>& sources) {
    std::string digests;
    // The set is sorted, so the digest does not depend on the order in which the sources were
    // found.
    for (const std::string& source : sources) {
        digests += Digest(Text(source));
    }
    return Digest(digests);
}

const std::string& SourceScanner::Text(const std::string& source) {
    if (!_texts.contains(source)) {
        _texts[source] = engine::ReadTextFile(_projectFolder / source);
    }
    return _texts[source];
}

std::vector<std::string> SourceScanner::Includes(const std::string& source) {
    std::vector<std::string> includes;
    for (const std::string& line : engine::SplitLines(Text(source))) {
        if (!line.starts_with("#include \"")) {
            continue;
        }
        // The first root that holds the file wins, and an include found under none of them is
        // dropped. Normalising the path keeps one file from entering the set under two spellings.
        for (const engine::Path& root :
             {engine::Path(source).parent_path(), engine::Path("src"), engine::Path("tools")}) {
            const engine::Path candidate = (root / engine::Split(line, '"')[1]).lexically_normal();
            if (engine::FileExists(_projectFolder / candidate)) {
                includes.push_back(candidate.generic_string());
                break;
            }
        }
    }
    return includes;
}

/// The bodies that go with a source: all of its topic's, or else x.cpp and x_*.cpp for x.h.
std::vector<std::string> SourceScanner::Companions(const std::string& source) const {
    const std::string topic = TopicFolder(source);
    if (topic.empty() && !source.ends_with(".h")) {
        return {};
    }
    const engine::Path folder = topic.empty() ? engine::Path(source).parent_path() : engine::Path(topic);
    const std::string stem = engine::Path(source).stem().string();

    std::vector<std::string> companions;
    for (const std::string& name : engine::ListFiles(_projectFolder / folder)) {
        const std::string path = (folder / name).generic_string();
        // For canvas.h this accepts canvas.cpp and canvas_text.cpp.
        const bool belongs = !topic.empty() || name == stem + ".cpp" || name.starts_with(stem + "_");
        const bool isLinked =
            path.starts_with("tools/") || path.starts_with("src/engine/") || std::ranges::count(_gameRecords, path) > 0;
        if (name.ends_with(".cpp") && belongs && isLinked) {
            companions.push_back(path);
        }
    }
    return companions;
}

}  // namespace bake
