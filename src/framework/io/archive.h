#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/io/bytes.h"

namespace framework {

/// A read-only view of a file that packs several named files. Its header is a hash of the rest of the header, two
/// versions, the file count and one directory record per file; each packed file is a hash followed by its data.
class Archive {
public:
    enum class ErrorCode { Success, HashMismatch, InvalidHeader, LogicError };

    struct FileInfo {
        std::string RelativePath;
        /// Where the file's hash lies.
        int Offset = 0;
        /// Bytes of data, not counting the hash.
        int Length = 0;
    };

    static constexpr int kFileCountOffset = 12;
    static constexpr int kFileInfoSize = 136;
    static constexpr int kRelativePathLength = 128;

    /// Checks the header only. The archive starts at the first byte of the buffer, which may hold just the header.
    static ErrorCode Create(BytesPtr buffer, int length, std::optional<Archive>& archive);
    static std::int64_t GetHeaderSize(int fileCount);
    static int GetFileCount(const Bytes& buffer);

    const BytesPtr& Buffer() const { return _buffer; }
    int Length() const { return _length; }
    int Version() const;
    int FormatVersion() const;
    int FileCount() const { return GetFileCount(*_buffer); }
    FileInfo GetFileInfo(int index) const;
    /// The first file of exactly that name.
    std::optional<FileInfo> FindFile(const std::string& relativePath) const;

private:
    Archive(BytesPtr buffer, int length) : _buffer(std::move(buffer)), _length(length) {}

    BytesPtr _buffer;
    int _length;
};

}  // namespace framework
