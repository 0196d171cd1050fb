#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/io/bytes.h"
#include "framework/io/request_queue.h"

namespace framework {

struct FileReaderResult {
    enum class ErrorCode { Success, Failure };

    std::string File;
    BytesPtr Data;
    ErrorCode Error = ErrorCode::Failure;
};

using FileLoaderResult = FileReaderResult;

enum class FileWriterResult { NoResult = -1, Success, DiskIsFullError, OtherError };

struct FileDownloaderResult {
    enum class ErrorCode { Success, Failure, Cancelled, NotFound, ServerNotFound, BadCRC };

    std::string Url;
    BytesPtr Data;
    int Length = 0;
    ErrorCode Error = ErrorCode::Failure;
};

/// Reads files, or ranges of them, named by a path or a "file://" address. Like every queue of this file it answers
/// only through the callback of each request, and refuses a request made without one.
class FileReader : public RequestQueue {
public:
    using Callback = std::function<void(const FileReaderResult&)>;

    static constexpr int kReadCompleteFileLenght = -1;

    /// With `validate`, the range starts with the hash of the `length` bytes that follow. A range that does not lie
    /// inside the file is a failure.
    void Read(std::string file, bool validate, Callback onFileLoaded, int offset = 0,
              int length = kReadCompleteFileLenght);
};

/// Creates files on a background thread. It never overwrites, and a file appears whole or not at all.
class FileWriter : public RequestQueue {
public:
    using Callback = std::function<void(FileWriterResult)>;

    void Write(std::string file, BytesPtr buffer, int offset, int length, Callback onFileWritten);
};

/// Reads whole files on a background thread.
class FileLoader : public RequestQueue {
public:
    using Callback = std::function<void(const FileLoaderResult&)>;

    void Load(std::string file, Callback onFileLoaded);
};

/// Downloads over HTTP. Whatever the server does, a request ends: a file past kMostBytes, or one that has not come
/// within kRequestSeconds of the frames' time, is a failure.
class FileDownloader : public RequestQueue {
public:
    using Callback = std::function<void(const FileDownloaderResult&)>;

    static constexpr std::size_t kMostBytes = std::size_t{32} << 20;
    static constexpr float kRequestSeconds = 20.0f;

    /// Until AllowDownloads, every request, under way or still to come, ends at its next step as Cancelled.
    static void CutOffDownloads();
    static void AllowDownloads();
    static bool AreDownloadsCutOff();

    /// With a `crc` other than 0, the bytes must be a bundle with that checksum.
    void Download(std::string url, std::uint32_t crc, Callback onFileDownloaded);
    /// Queued requests stay queued.
    void CancelCurrentTask();
};

}  // namespace framework
