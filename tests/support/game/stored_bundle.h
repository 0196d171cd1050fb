/*
 * Assembles a zip file by hand and uses it to ship a tiny bundle. Local headers with their data
 * collect in one string and the central directory in another; the closing record comes last, when
 * the sizes of both are known.
 */
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/core/file.h"
#include "framework/io/crc32.h"

namespace support {

/// A zip file whose entries are stored as they are.
inline std::string StoredZip(const std::map<std::string, std::string>& files) {
    const auto word = [](std::size_t value, int bytes = 4) {
        std::string word;
        for (int i = 0; i < bytes; ++i) {
            word += static_cast<char>(value >> (8 * i));
        }
        return word;
    };
    constexpr std::size_t kVersion = 10;
    std::string entries;
    std::string directory;
    for (const auto& [name, text] : files) {
        // Both headers share this run: version, eight zero bytes that include the method (0 is
        // stored), checksum, the same size twice since nothing is compressed, name length, no
        // extra field.
        const std::string fields = word(kVersion, 2) + word(0, 8) + word(framework::Crc32(engine::AsBytes(text))) +
                                   word(text.size()) + word(text.size()) + word(name.size(), 2) + word(0, 2);
        // The offset must be taken before this entry is appended: after "a" holding "xy" the next
        // one starts at 30 + 1 + 2 = 33.
        directory += "PK\1\2" + word(kVersion, 2) + fields + std::string(10, '\0') + word(entries.size()) + name;
        entries += "PK\3\4" + fields + name + text;
    }
    return entries + directory + "PK\5\6" + word(0) + word(files.size(), 2) + word(files.size(), 2) +
           word(directory.size()) + word(entries.size()) + word(0, 2);
}

/// Ships the bundle "notes", which holds one text known by the path "notes.txt".
inline void ShipNotesBundle() {
    engine::WriteTextFile(
        engine::Bundle::ShippedPath("notes"),
        StoredZip({{"__mainAsset__.json", R"({"type": "AssetBundleContent", "Content": ["notes.txt"]})"},
                   {"notes.txt", "Play ball"}}));
}

}  // namespace support
