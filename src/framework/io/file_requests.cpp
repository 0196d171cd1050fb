/*
 * Turns calls for reading, writing, loading and downloading into task objects appended to
 * `_pendingRequest`; the calls themselves touch no file and no server. A task holds its callback
 * and its result: DoExecute works towards the result, and ReportResult hands it over. Ranged reads
 * are done within one step, writes and whole-file loads go through BackgroundTask, and a download
 * is polled once per step. One cut-off flag is shared by the downloaders and is looked at in each
 * step of a download.
 */
#include "framework/io/file_requests.h"

#include <future>
#include <optional>

#include "engine/assets/bundle.h"
#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/net/http_request.h"
#include "framework/core/errors.h"
#include "framework/core/log.h"
#include "framework/io/crc32.h"
#include "framework/io/jenkins96.h"

namespace framework {
namespace {

/// The connection and the silence that a server is allowed before a request is given up, in real seconds.
constexpr float kConnectSeconds = 5.0f;
constexpr float kStallSeconds = 10.0f;

// Reached through engine::Global and not kept in a queue, so that one call cuts off the downloads
// of every FileDownloader.
struct DownloadState {
    bool isCutOff = false;
};

engine::Path PathOfAddress(std::string_view address) {
    constexpr std::string_view kFileScheme = "file://";
    return address.starts_with(kFileScheme) ? address.substr(kFileScheme.size()) : address;
}

/// A request is answered only through its callback, so one without is refused when it is made rather than when its
/// answer comes, frames later and far from the caller.
template <class Callback>
void RequireCallback(const Callback& callback, const char* name) {
    if (!callback) {
        throw MissingArgumentError(name);
    }
}

// The sum is made in 64 bits, so two int arguments cannot overflow it. Offset 4 with size 6 lies
// inside 10 bytes, offset 5 with size 6 does not; an empty range at the very end does.
bool IsInside(const Bytes& bytes, std::int64_t offset, std::int64_t size) {
    return offset >= 0 && size >= 0 && offset + size <= std::ssize(bytes);
}

/// Works on a background thread for one frame, then waits for the result, so that a request ends in the same frame of
/// every run.
template <class Result>
class BackgroundTask : public RequestTask {
public:
    BackgroundTask(std::function<Result()> work, std::function<void(const Result&)> callback)
        : _work(std::move(work)), _callback(std::move(callback)) {}

    // get() blocks until the work is done and rethrows what it threw. It also empties the future,
    // so a result can be reported only once.
    void ReportResult() override { _callback(_result.get()); }

protected:
    Status DoExecute(float /*deltaTime*/) override {
        // A valid future means that the work was launched in an earlier step. Succeeded says only
        // that the frame of waiting is over; how the work went is known from the result given to
        // the callback.
        if (_result.valid()) {
            return Status::Succeeded;
        }
        // The async policy rules out deferred execution, where the work would run inside get() on
        // the reporting thread. `_work` is moved away here, so it can be launched only once.
        _result = std::async(std::launch::async, std::move(_work));
        return Status::Running;
    }

private:
    std::function<Result()> _work;
    std::function<void(const Result&)> _callback;
    // A future from std::async waits in its destructor: destroying a task under way blocks until
    // its work has ended.
    std::future<Result> _result;
};

class FileReaderTask : public RequestTask {
public:
    FileReaderTask(std::string file, bool validate, FileReader::Callback callback, int offset, int length)
        : _validate(validate), _callback(std::move(callback)), _offset(offset), _length(length) {
        _result.File = std::move(file);
    }

    void ReportResult() override { _callback(_result); }

protected:
    Status DoExecute(float /*deltaTime*/) override {
        try {
            // A refused range gives null without an exception, so only file errors are logged,
            // though both end as Failure.
            _result.Data = CutRange(engine::ReadFile(PathOfAddress(_result.File)));
        } catch (const engine::FileError& error) {
            Log::Error("Error unpacking :{0} !! {1}", _result.File, error.what());
        }
        _result.Error = _result.Data ? FileReaderResult::ErrorCode::Success : FileReaderResult::ErrorCode::Failure;
        return _result.Data ? Status::Succeeded : Status::Failed;
    }

private:
    // Returns the requested bytes without their hash, or null. With validation, offset 10 and
    // length 20, bytes 10 to 13 are the hash and 14 to 33 the data, so the file must have at least
    // 34 bytes.
    BytesPtr CutRange(Bytes file) const {
        const std::int64_t hashSize = _validate ? Jenkins96::kHashSize : 0;
        // A complete read leaves the hash out of the length: 100 bytes from offset 10 with
        // validation give 86.
        const std::int64_t length =
            _length == FileReader::kReadCompleteFileLenght ? std::ssize(file) - _offset - hashSize : _length;
        // A negative length needs its own test, because adding the hash size can hide it. A
        // validated file of 2 bytes gives length -2, and 4 - 2 = 2 bytes would pass as inside.
        if (length < 0 || !IsInside(file, _offset, hashSize + length)) {
            return nullptr;
        }
        // The tail has to go before the check, since IsHashedBlock hashes everything up to the end
        // of what it is given.
        file.erase(file.begin() + _offset + hashSize + length, file.end());
        if (_validate && !Jenkins96::IsHashedBlock(std::span(file).subspan(static_cast<std::size_t>(_offset)))) {
            return nullptr;
        }
        file.erase(file.begin(), file.begin() + _offset + hashSize);
        return ShareBytes(std::move(file));
    }

    bool _validate;
    FileReader::Callback _callback;
    int _offset;
    int _length;
    FileReaderResult _result;
};

// A null buffer, a range outside it and a false return from WriteNewFile all end as OtherError;
// only a full disk has a code of its own.
FileWriterResult CreateFile(const std::string& file, const BytesPtr& buffer, int offset, int length) {
    if (!buffer || !IsInside(*buffer, offset, length)) {
        return FileWriterResult::OtherError;
    }
    try {
        const auto range =
            std::span(*buffer).subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
        return engine::WriteNewFile(file, range) ? FileWriterResult::Success : FileWriterResult::OtherError;
    } catch (const engine::FileError& error) {
        const bool isFull = error.Code() == std::errc::no_space_on_device;
        return isFull ? FileWriterResult::DiskIsFullError : FileWriterResult::OtherError;
    }
}

FileLoaderResult LoadWholeFile(const std::string& file) {
    std::optional<Bytes> bytes = engine::TryReadFile(PathOfAddress(file));
    if (!bytes) {
        return {file, nullptr, FileLoaderResult::ErrorCode::Failure};
    }
    return {file, ShareBytes(std::move(*bytes)), FileLoaderResult::ErrorCode::Success};
}

// The checksum comes first, so bytes that do not match are never parsed. The bundle is then opened
// only to see that it can be, and unloaded at once.
bool IsBundleWithCrc(const Bytes& bytes, std::uint32_t crc) {
    if (Crc32(bytes) != crc) {
        return false;
    }
    try {
        engine::Bundle::OpenBytes("download", std::string(engine::AsText(bytes)))->Unload(true);
        return true;
    } catch (const engine::ContentError&) {
        return false;
    }
}

class FileDownloaderTask : public RequestTask {
public:
    using ErrorCode = FileDownloaderResult::ErrorCode;

    FileDownloaderTask(std::string url, std::uint32_t crc, FileDownloader::Callback callback)
        : _crc(crc), _callback(std::move(callback)) {
        _result.Url = std::move(url);
    }

    void ReportResult() override { _callback(_result); }
    // Only sets a flag. The next DoExecute turns it into a Cancelled result, so the callback still
    // gets its answer through ReportResult.
    void Cancel() override { _isCancelled = true; }

protected:
    void DoStart() override {
        _downloader = engine::HttpRequest::Get(
            _result.Url,
            {.connectSeconds = kConnectSeconds, .stallSeconds = kStallSeconds, .maxBytes = FileDownloader::kMostBytes});
    }

    Status DoExecute(float deltaTime) override {
        _seconds += deltaTime;
        // Cancelling and the time limit are tested before polling, so a response that arrives in
        // the same step is not taken.
        if (_isCancelled || FileDownloader::AreDownloadsCutOff()) {
            _result.Error = ErrorCode::Cancelled;
            return Status::Failed;
        }
        // Only the steps in which this task is executed add to the time.
        if (_seconds >= FileDownloader::kRequestSeconds) {
            Log::IO("{0} took more than {1} s", _result.Url, FileDownloader::kRequestSeconds);
            _result.Error = ErrorCode::Failure;
            return Status::Failed;
        }
        if (!_downloader->Poll()) {
            return Status::Running;
        }
        if (!_downloader->Succeeded()) {
            Log::IO("_downloader.error:{0}", _downloader->Error());
        }
        _result.Error = TakeResponse();
        // NotFound is a definite answer and counts as success. Data is kept when the checksum
        // fails, so BadCRC ends as Succeeded too, and a callback must look at Error before it uses
        // the bytes.
        return _result.Data || _result.Error == ErrorCode::NotFound ? Status::Succeeded : Status::Failed;
    }

private:
    ErrorCode TakeResponse() {
        if (_downloader->Result() == engine::HttpResult::NotFound) {
            return ErrorCode::NotFound;
        }
        if (_downloader->Result() == engine::HttpResult::NoHost) {
            return ErrorCode::ServerNotFound;
        }
        // An empty body is a failure even if the request itself succeeded.
        if (!_downloader->Succeeded() || _downloader->Bytes().empty()) {
            return ErrorCode::Failure;
        }
        _result.Data = ShareBytes(_downloader->TakeBytes());
        // The size fits an int, as the request was limited to 32 MiB.
        _result.Length = static_cast<int>(_result.Data->size());
        // A checksum of 0 skips the opening of the bundle as well.
        return _crc == 0 || IsBundleWithCrc(*_result.Data, _crc) ? ErrorCode::Success : ErrorCode::BadCRC;
    }

    std::uint32_t _crc;
    FileDownloader::Callback _callback;
    std::unique_ptr<engine::HttpRequest> _downloader;
    float _seconds = 0.0f;
    bool _isCancelled = false;
    FileDownloaderResult _result;
};

}  // namespace

void FileReader::Read(std::string file, bool validate, Callback onFileLoaded, int offset, int length) {
    RequireCallback(onFileLoaded, "onFileLoaded");
    _pendingRequest.push_back(
        std::make_shared<FileReaderTask>(std::move(file), validate, std::move(onFileLoaded), offset, length));
}

void FileWriter::Write(std::string file, BytesPtr buffer, int offset, int length, Callback onFileWritten) {
    RequireCallback(onFileWritten, "onFileWritten");
    // The lambda copies the path and shares ownership of the buffer, so both last as long as the
    // thread needs them.
    _pendingRequest.push_back(std::make_shared<BackgroundTask<FileWriterResult>>(
        [=] { return CreateFile(file, buffer, offset, length); }, std::move(onFileWritten)));
}

void FileLoader::Load(std::string file, Callback onFileLoaded) {
    RequireCallback(onFileLoaded, "onFileLoaded");
    // Runs from ReportResult, which keeps the logging off the background thread.
    const auto report = [onFileLoaded](const FileLoaderResult& result) {
        if (!result.Data) {
            engine::LogInfo("Error unpacking :{0}", result.File);
        }
        onFileLoaded(result);
    };
    _pendingRequest.push_back(
        std::make_shared<BackgroundTask<FileLoaderResult>>([file] { return LoadWholeFile(file); }, report));
}

void FileDownloader::Download(std::string url, std::uint32_t crc, Callback onFileDownloaded) {
    RequireCallback(onFileDownloaded, "onFileDownloaded");
    _pendingRequest.push_back(std::make_shared<FileDownloaderTask>(std::move(url), crc, std::move(onFileDownloaded)));
}

void FileDownloader::CutOffDownloads() {
    engine::Global<DownloadState>().isCutOff = true;
}

void FileDownloader::AllowDownloads() {
    engine::Global<DownloadState>().isCutOff = false;
}

bool FileDownloader::AreDownloadsCutOff() {
    return engine::Global<DownloadState>().isCutOff;
}

void FileDownloader::CancelCurrentTask() {
    if (_activeTask) {
        _activeTask->Cancel();
    }
}

}  // namespace framework
