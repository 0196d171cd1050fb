#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/file.h"

namespace support {

/// Gives `to` the folders of `from`, and a link to each of its files: a copy of the baked content that costs nothing,
/// in which a test can then leave out or damage a file.
void LinkFiles(const std::filesystem::path& from, const std::filesystem::path& to);

/// The baked content, linked into a temporary folder.
class LinkedContent : private engine::TemporaryFolder {
public:
    LinkedContent();

    const engine::Path& Location() const { return engine::TemporaryFolder::Location(); }
    /// Puts `text` in place of the linked file at `path`, relative to the data folder.
    void Replace(const engine::Path& path, std::string_view text) const;
    void Remove(const engine::Path& path) const;
};

}  // namespace support
