/*
 * Mirrors a folder tree with symbolic links, so that single files can be replaced or removed while
 * the baked content stays as it was.
 */
#include "support/linked_content.h"

#include "common/project_paths.h"

namespace support {

namespace fs = std::filesystem;

void LinkFiles(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path relative = entry.path().lexically_relative(from);
        if (entry.is_directory()) {
            fs::create_directories(to / relative);
        } else {
            // The link keeps this path as it is, so `from` has to be absolute; a name already
            // taken in `to` makes this throw.
            fs::create_symlink(entry.path(), to / relative);
        }
    }
}

LinkedContent::LinkedContent() {
    LinkFiles(project::BuildFolder() / "data", Location());
}

void LinkedContent::Replace(const engine::Path& path, std::string_view text) const {
    // Writing through the link would change the baked file itself, so the link goes first.
    Remove(path);
    engine::WriteTextFile(Location() / path, text);
}

void LinkedContent::Remove(const engine::Path& path) const {
    engine::RemoveFile(Location() / path);
}

}  // namespace support
