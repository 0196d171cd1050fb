#pragma once

#include <zip.h>

#include <map>
#include <string>

#include "engine/core/file.h"

namespace support {

/// The bytes of a zip file that stores these entries, by name, uncompressed: a bundle as a download would bring it.
inline std::string ZipOf(const std::map<std::string, std::string>& entries) {
    const engine::TemporaryFolder folder;
    zip_t* zip = zip_open((folder / "zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, text] : entries) {
        const zip_int64_t index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, text.data(), text.size(), 0), 0);
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    }
    zip_close(zip);
    return engine::ReadTextFile(folder / "zip");
}

}  // namespace support
