#include "framework/io/archive.h"

#include <stdexcept>

#include "framework/io/jenkins96.h"

namespace framework {
namespace {

constexpr std::size_t kArchiveVersionOffset = 4;
constexpr std::size_t kArchiveFormatVersionOffset = 8;
constexpr int kArchiveFileInfoOffset = 16;
constexpr std::size_t kRecordLengthOffset = 4;
constexpr std::size_t kRecordPathOffset = 8;

std::string ReadPaddedAscii(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kLastAscii = 127;
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += byte > kLastAscii ? '?' : static_cast<char>(byte);
    }
    text.erase(text.find_last_not_of('\0') + 1);
    text.erase(0, text.find_first_not_of('\0'));
    return text;
}

}  // namespace

Archive::ErrorCode Archive::Create(BytesPtr buffer, int length, std::optional<Archive>& archive) {
    archive.reset();
    if (!buffer || length < 0 || std::ssize(*buffer) < length) {
        return ErrorCode::LogicError;
    }
    if (length < kArchiveFileInfoOffset) {
        return ErrorCode::InvalidHeader;
    }
    const int fileCount = GetFileCount(*buffer);
    if (fileCount < 0 || length < GetHeaderSize(fileCount)) {
        return ErrorCode::InvalidHeader;
    }
    if (!Jenkins96::IsHashedBlock(std::span(*buffer).first(static_cast<std::size_t>(GetHeaderSize(fileCount))))) {
        return ErrorCode::HashMismatch;
    }
    archive = Archive(std::move(buffer), length);
    return ErrorCode::Success;
}

std::int64_t Archive::GetHeaderSize(int fileCount) {
    return kArchiveFileInfoOffset + std::int64_t{kFileInfoSize} * fileCount;
}

int Archive::GetFileCount(const Bytes& buffer) {
    return EndiannessUtils::ReadLittleEndian32(buffer, kFileCountOffset);
}

int Archive::Version() const {
    return EndiannessUtils::ReadLittleEndian32(*_buffer, kArchiveVersionOffset);
}

int Archive::FormatVersion() const {
    return EndiannessUtils::ReadLittleEndian32(*_buffer, kArchiveFormatVersionOffset);
}

Archive::FileInfo Archive::GetFileInfo(int index) const {
    if (index < 0 || index >= FileCount()) {
        throw std::out_of_range("The archive has no such file.");
    }
    const auto record = std::span(*_buffer).subspan(static_cast<std::size_t>(GetHeaderSize(index)), kFileInfoSize);
    return {ReadPaddedAscii(record.subspan(kRecordPathOffset)), EndiannessUtils::ReadLittleEndian32(record),
            EndiannessUtils::ReadLittleEndian32(record, kRecordLengthOffset)};
}

std::optional<Archive::FileInfo> Archive::FindFile(const std::string& relativePath) const {
    for (int i = 0; i < FileCount(); ++i) {
        if (FileInfo info = GetFileInfo(i); info.RelativePath == relativePath) {
            return info;
        }
    }
    return std::nullopt;
}

}  // namespace framework
