#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/data/enum.h"
#include "framework/io/bytes.h"
#include "framework/io/request_queue.h"

/// Named files kept for the whole installation, outside any user's saves: downloaded rosters, pictures and content.
/// They lie flat in the player's folder. Device ids and the shared flag are for platforms with several storage
/// devices, and change nothing here.
namespace framework::GlobalStorage {

inline constexpr int kAnyDeviceID = 0;
inline constexpr int kInvalidDeviceID = -1;

ENGINE_ENUM(eError, None, NoDeviceSelected, DeviceNotFound, FileNameTooLong, FileExists, FileNotFound, DiskIsFull,
            Other, CorruptedFile);

struct BaseStorageResult {
    using eError = GlobalStorage::eError;

    bool Suceeded = false;
    eError Error = eError::Other;
};

struct WriteResult : BaseStorageResult {
    int DeviceID = kInvalidDeviceID;
};

struct ReadResult : BaseStorageResult {
    /// Exactly the bytes read; null after a failure.
    BytesPtr Buffer;
    int Length = 0;
};

struct DeleteResult : BaseStorageResult {};

struct FindResult : BaseStorageResult {
    bool FileExists = false;
    int DeviceID = kInvalidDeviceID;
};

/// Where a name is stored; every '/' becomes '~'. Names can come from a server, so there is no path for one that
/// could reach anything else in the player's folder.
std::optional<std::filesystem::path> PathOf(const std::string& fileName);

class BaseStorage : public RequestQueue {
public:
    static constexpr int kAnyDeviceID = GlobalStorage::kAnyDeviceID;
    static constexpr int kInvalidDeviceID = GlobalStorage::kInvalidDeviceID;

    /// Drops the requests that have not started.
    void Dispose() override;
};

class Writer : public BaseStorage {
public:
    /// Fails when the file exists: delete it first.
    void Write(std::string fileName, BytesPtr buffer, int length, int deviceID,
               std::function<void(const WriteResult&)> resultCallback, bool sharedStorage = false);
};

class Reader : public BaseStorage {
public:
    static constexpr int kFullLength = -1;

    void Read(std::string fileName, int offset, int length, int deviceID,
              std::function<void(const ReadResult&)> resultCallback, bool sharedStorage = false);
};

class Deleter : public BaseStorage {
public:
    /// A file that is not there counts as deleted.
    void Delete(std::string fileName, int deviceID, std::function<void(const DeleteResult&)> resultCallback,
                bool sharedStorage = false);
};

class Finder : public BaseStorage {
public:
    void Find(std::string fileName, std::function<void(const FindResult&)> resultCallback, bool sharedStorage = false);
};

}  // namespace framework::GlobalStorage
