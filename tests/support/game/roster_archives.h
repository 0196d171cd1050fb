/*
 * Builds version files and archives in memory, byte by byte. Both begin with a hash of what
 * follows, and numbers go in through PutInt, so a hash is written only once the bytes it covers
 * are final. In an archive each file's block carries a hash of its own, and the header's is
 * written last.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/io/archive.h"
#include "framework/io/jenkins96.h"

namespace support {

// Writes the low byte first and grows the buffer with zeros when it is too short: 258 becomes 02
// 01 00 00.
inline void PutInt(framework::Bytes& bytes, std::size_t offset, std::int32_t value) {
    if (bytes.size() < offset + 4) {
        bytes.resize(offset + 4);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
}

/// Writes the hash of everything behind the first four bytes into them.
inline void SealFrom(framework::Bytes& bytes, std::size_t offset, std::size_t length) {
    PutInt(
        bytes, offset,
        framework::Jenkins96::ComputeHash(std::span(bytes).subspan(offset + framework::Jenkins96::kHashSize, length)));
}

/// A version file with one record of (version id, format version) per pair.
inline framework::Bytes VersionFile(const std::vector<std::pair<int, int>>& records) {
    // The first four bytes wait for the hash. One record makes 12 bytes: id at 4, format at 8, and
    // a hash over the last 8.
    framework::Bytes file(4);
    for (std::size_t i = 0; i < records.size(); ++i) {
        PutInt(file, 4 + 8 * i, records[i].first);
        PutInt(file, 8 + 8 * i, records[i].second);
    }
    SealFrom(file, 0, file.size() - 4);
    return file;
}

/// An archive of the given files, each block right behind the previous one.
inline framework::Bytes ArchiveOf(const std::vector<std::pair<std::string, std::string>>& files,
                                  int formatVersion = 2) {
    const auto count = static_cast<int>(files.size());
    framework::Bytes archive;
    PutInt(archive, 4, 1);
    PutInt(archive, 8, formatVersion);
    PutInt(archive, 12, count);
    auto block = static_cast<std::size_t>(framework::Archive::GetHeaderSize(count));
    archive.resize(block);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [path, data] = files[i];
        // An entry is 136 bytes: block offset, data size, and 128 left for the path, which must
        // fit there; the zeros of the resize fill the rest.
        const std::size_t entry = 16 + 136 * i;
        PutInt(archive, entry, static_cast<int>(block));
        PutInt(archive, entry + 4, static_cast<int>(data.size()));
        std::ranges::copy(path, archive.begin() + static_cast<std::ptrdiff_t>(entry + 8));
        // A block is a hash and the data, while the entry's size counts the data alone: 5 bytes of
        // data take 9.
        archive.resize(block + 4 + data.size());
        std::ranges::copy(data, archive.begin() + static_cast<std::ptrdiff_t>(block + 4));
        SealFrom(archive, block, data.size());
        block = archive.size();
    }
    SealFrom(archive, 0, 12 + 136 * files.size());
    return archive;
}

}  // namespace support
