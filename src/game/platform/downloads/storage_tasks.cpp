/*
 * Carries out the storage steps of a roster update and checks archives before they are used.
 * Finding, reading and deleting queue a request in the constructor, which `StorageTask` then
 * drives until the callback sets the status; writing and validating do all their work in
 * `DoStart`. Failed writes and deletions leave their numbers in the shared
 * `RosterUpdateErrorCodes`.
 */
#include "game/platform/downloads/storage_tasks.h"

#include "engine/core/file.h"
#include "engine/core/global.h"
#include "framework/io/jenkins96.h"

namespace game {

namespace {

namespace Storage = framework::GlobalStorage;

// Turns a `FileError` into a storage code, so callers need no handler for it. Only a full disk is
// told apart.
Storage::eError ReplaceStoredFile(const std::string& fileName, const framework::Bytes& data) {
    const auto path = Storage::PathOf(fileName);
    if (!path) {
        return Storage::eError::Other;
    }
    try {
        engine::WriteFile(*path, data);
        return Storage::eError::None;
    } catch (const engine::FileError& error) {
        return error.Code() == std::errc::no_space_on_device ? Storage::eError::DiskIsFull : Storage::eError::Other;
    }
}

bool IsPackedFileWhole(std::span<const std::uint8_t> archive, const framework::Archive::FileInfo& file) {
    // Must precede the casts: a negative value would become a huge unsigned one, and the sum below
    // could wrap round and pass the bounds test.
    if (file.Offset < 0 || file.Length < 0) {
        return false;
    }
    const auto offset = static_cast<std::size_t>(file.Offset);
    const std::size_t size = framework::Jenkins96::kHashSize + static_cast<std::size_t>(file.Length);
    // `Length` leaves out the hash in front of the data, so a file of 100 bytes at offset 40 needs
    // 140 bytes plus the hash. The bounds are tested first because `subspan` must not reach past
    // the end.
    return offset + size <= archive.size() && framework::Jenkins96::IsHashedBlock(archive.subspan(offset, size));
}

}  // namespace

CheckLocalRosterTask::CheckLocalRosterTask(std::string fileName, std::function<void(bool, int)> resultCallback) {
    _queue.Find(std::move(fileName), [this, resultCallback](const Storage::FindResult& result) {
        // A missing file is an answer too, so the task succeeds either way.
        Finish(true);
        resultCallback(result.FileExists, result.DeviceID);
    });
}

LoadLocalRosterTask::LoadLocalRosterTask(std::string fileName, int deviceID,
                                         std::function<void(const Result&)> resultCallback) {
    _queue.Read(std::move(fileName), 0, Storage::Reader::kFullLength, deviceID,
                [this, resultCallback](const Result& result) {
                    // The status is set before the callback, which also receives failed reads and
                    // has to look at the result itself.
                    Finish(result.Suceeded);
                    resultCallback(result);
                });
}

DeleteLocalRosterTask::DeleteLocalRosterTask(std::string fileName, int deviceID) {
    _queue.Delete(std::move(fileName), deviceID, [this](const Storage::DeleteResult& result) {
        Finish(result.Suceeded);
        // There is no callback; the error code is the only detail kept about a failed deletion.
        if (!result.Suceeded) {
            RosterUpdateErrorCodes::Current().RosterUpdateDeleteErrorCode = std::to_string(engine::ToInt(result.Error));
        }
    });
}

WriteLocalRosterTask::WriteLocalRosterTask(std::string fileName, framework::BytesPtr data,
                                           std::function<void(const Result&)> resultCallback)
    : _fileName(std::move(fileName)), _data(std::move(data)), _resultCallback(std::move(resultCallback)) {}

void WriteLocalRosterTask::DoStart() {
    Result result;
    // `_data` must not be null here.
    result.Error = ReplaceStoredFile(_fileName, *_data);
    result.Suceeded = result.Error == Storage::eError::None;
    result.DeviceID = Storage::kAnyDeviceID;
    if (!result.Suceeded) {
        RosterUpdateErrorCodes::Current().RosterUpdateWriteErrorCode = std::to_string(engine::ToInt(result.Error));
    }
    _resultCallback(result);
}

std::optional<framework::Archive> ValidateRosterTask::Validate(const framework::BytesPtr& roster) {
    std::optional<framework::Archive> archive;
    if (roster) {
        framework::Archive::Create(roster, static_cast<int>(roster->size()), archive);
    }
    // A sound header says nothing about the contents, so each packed file is checked, and one bad
    // file rejects the whole archive. An archive without files passes.
    for (int i = 0; archive && i < archive->FileCount(); ++i) {
        if (!IsPackedFileWhole(*roster, archive->GetFileInfo(i))) {
            return std::nullopt;
        }
    }
    return archive;
}

RosterUpdateErrorCodes& RosterUpdateErrorCodes::Current() {
    return engine::Global<RosterUpdateErrorCodes>();
}

}  // namespace game
