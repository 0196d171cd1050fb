/*
 * Carries out storage requests on files in the player's folder. Each public call queues a
 * StorageTask, which turns the name into a path with PathOf when it starts and passes it to Begin.
 * Later steps call Advance until Finish has set the result that the callback receives. Writing and
 * reading drive a FileWriter or FileReader owned by the task, while deleting and finding are
 * finished within Begin.
 */
#include "framework/io/global_storage.h"

#include <algorithm>

#include "engine/core/file.h"
#include "framework/core/log.h"
#include "framework/io/file_requests.h"

namespace framework::GlobalStorage {
namespace {

/// The saves, their matches in progress, the settings and the server's process number share the folder: every file
/// that the game writes there itself.
constexpr std::string_view kReservedNames[] = {
    "options", "rosters",       "zarvo",        "exhibition",    "franchisecore", "franchiseseasonal", "postseason",
    "unknown", "exhibitiongip", "franchisegip", "postseasongip", "settings.json", "_serverPID.txt"};

/// What a damaged file is renamed to: its name, this, and perhaps a number.
constexpr std::string_view kSetAsideSuffix = ".damaged";

/// A writer's temporary copy, and a damaged file kept aside, are never stored files either.
bool IsReservedName(std::string_view name) {
    // "options" and "options.damaged2" are reserved, but "options2" is not: after a reserved name
    // only the set-aside suffix counts.
    return std::ranges::any_of(
               kReservedNames,
               [name](std::string_view reserved) {
                   return name == reserved ||
                          (name.starts_with(reserved) && name.substr(reserved.size()).starts_with(kSetAsideSuffix));
               }) ||
           engine::IsTemporaryFileName(name);
}

/// One storage request. It starts its work with the file's path, and ends when that has set the result; a name that
/// has no path ends at once with the default result, which is a failure.
template <class Result>
class StorageTask : public RequestTask {
public:
    using Callback = std::function<void(const Result&)>;

    // The callback must not be empty, as ReportResult calls it without a test.
    StorageTask(std::string fileName, Callback callback)
        : _fileName(std::move(fileName)), _callback(std::move(callback)) {}

    // The result is set by now, because DoExecute keeps returning Running until Finish has been
    // called.
    void ReportResult() override { _callback(*_result); }

protected:
    virtual void Begin(const engine::Path& path) = 0;
    virtual void Advance(float /*deltaTime*/) {}

    /// Sets the result and returns it, for the rest to be filled in.
    Result& Finish(eError error) {
        Result& result = _result.emplace();
        result.Suceeded = error == eError::None;
        result.Error = error;
        return result;
    }

private:
    void DoStart() override {
        if (const std::optional<engine::Path> path = PathOf(_fileName)) {
            Begin(*path);
        } else {
            Finish(eError::Other);
        }
    }

    Status DoExecute(float deltaTime) override {
        // Advancing before the test lets a result that arrives in this step end the request in the
        // same step. After a refused name the task's own queue is simply empty.
        Advance(deltaTime);
        if (!_result) {
            return Status::Running;
        }
        return _result->Suceeded ? Status::Succeeded : Status::Failed;
    }

    std::string _fileName;
    Callback _callback;
    std::optional<Result> _result;
};

class WriteTask : public StorageTask<WriteResult> {
public:
    WriteTask(std::string fileName, BytesPtr buffer, int length, Callback callback)
        : StorageTask(std::move(fileName), std::move(callback)), _buffer(std::move(buffer)), _length(length) {}

private:
    void Begin(const engine::Path& path) override {
        // Writes the first `length` bytes; a length beyond the buffer comes back as Other. The
        // callback may refer to this task because the writer that calls it is a member, driven
        // from Advance.
        _fileWriter.Write(path, _buffer, 0, _length, [this](FileWriterResult result) {
            const eError failure = result == FileWriterResult::DiskIsFullError ? eError::DiskIsFull : eError::Other;
            Finish(result == FileWriterResult::Success ? eError::None : failure);
        });
    }

    // Nothing else steps the inner queue, so without this call the request would never end.
    void Advance(float deltaTime) override { _fileWriter.Execute(deltaTime); }

    BytesPtr _buffer;
    int _length;
    FileWriter _fileWriter;
};

class ReadTask : public StorageTask<ReadResult> {
public:
    ReadTask(std::string fileName, int offset, int length, Callback callback)
        : StorageTask(std::move(fileName), std::move(callback)), _offset(offset), _length(length) {}

private:
    void Begin(const engine::Path& path) override {
        const auto onRead = [this](const FileReaderResult& read) {
            // Finish replaces the whole result, so the buffer and length have to be filled in
            // after it. A file that cannot be read is reported as Other, not as FileNotFound.
            ReadResult& result = Finish(read.Data ? eError::None : eError::Other);
            result.Buffer = read.Data;
            result.Length = read.Data ? static_cast<int>(read.Data->size()) : 0;
        };
        // Stored files are read without a hash check. Reader::kFullLength has the same value, -1,
        // as FileReader's constant for a complete read, so the length is passed on as it is.
        _fileReader.Read(path, false, onRead, _offset, _length);
    }

    void Advance(float deltaTime) override { _fileReader.Execute(deltaTime); }

    int _offset;
    int _length;
    FileReader _fileReader;
};

class DeleteTask : public StorageTask<DeleteResult> {
public:
    using StorageTask::StorageTask;

private:
    void Begin(const engine::Path& path) override {
        try {
            engine::RemoveFile(path);
            Finish(eError::None);
        } catch (const engine::FileError& error) {
            // The error ends here as a result; the callback learns only Other, and the log has the
            // details.
            Log::IO("{0}", error.what());
            Finish(eError::Other);
        }
    }
};

class FindTask : public StorageTask<FindResult> {
public:
    using StorageTask::StorageTask;

private:
    // A missing file is a successful search with FileExists false. Only a name without a path
    // makes the request fail.
    void Begin(const engine::Path& path) override { Finish(eError::None).FileExists = engine::FileExists(path); }
};

}  // namespace

std::optional<std::filesystem::path> PathOf(const std::string& fileName) {
    std::string name = fileName;
    // Replacing comes first, so that the tests below see the name as it will be stored: "../x"
    // becomes the ordinary name "..~x". "a/b" and "a~b" share one file.
    std::ranges::replace(name, '/', '~');
    // A null character is refused because system calls would end the name there, and so open a
    // different file from the one tested.
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos || IsReservedName(name)) {
        return std::nullopt;
    }
    return engine::UserFolder() / name;
}

void BaseStorage::Dispose() {
    RequestQueue::Dispose();
    // The dropped tasks are destroyed without ReportResult, so their callbacks are not called.
    _pendingRequest.clear();
}

void Writer::Write(std::string fileName, BytesPtr buffer, int length, int /*deviceID*/,
                   std::function<void(const WriteResult&)> resultCallback, bool /*sharedStorage*/) {
    _pendingRequest.push_back(
        std::make_shared<WriteTask>(std::move(fileName), std::move(buffer), length, std::move(resultCallback)));
}

void Reader::Read(std::string fileName, int offset, int length, int /*deviceID*/,
                  std::function<void(const ReadResult&)> resultCallback, bool sharedStorage) {
    // This only logs; the request is queued all the same.
    if (!sharedStorage && fileName.find("UpdatedPPictures") != std::string::npos) {
        Log::Error("Found a request for UpdatedPPictures from private storage!");
    }
    _pendingRequest.push_back(
        std::make_shared<ReadTask>(std::move(fileName), offset, length, std::move(resultCallback)));
}

void Deleter::Delete(std::string fileName, int /*deviceID*/, std::function<void(const DeleteResult&)> resultCallback,
                     bool /*sharedStorage*/) {
    _pendingRequest.push_back(std::make_shared<DeleteTask>(std::move(fileName), std::move(resultCallback)));
}

void Finder::Find(std::string fileName, std::function<void(const FindResult&)> resultCallback, bool /*sharedStorage*/) {
    _pendingRequest.push_back(std::make_shared<FindTask>(std::move(fileName), std::move(resultCallback)));
}

}  // namespace framework::GlobalStorage
