#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/save/storage/operation_result.h"

namespace framework {
class Profile;
}

namespace game {

class Operation;
class SaveOperation;

using SaveBuffer = std::vector<std::uint8_t>;
/// A save's bytes, which the writer and the next save of the file (that copies what has not changed) both read.
using SharedSaveBuffer = std::shared_ptr<const SaveBuffer>;
using OnOperationCompleted = std::function<void(Operation&)>;

/// Which file is meant. On this platform only the file name reaches the file system.
struct SaveFileInfo {
    std::string filename;
    std::string title;
    std::string description;
    std::shared_ptr<framework::Profile> profile;
    std::string gameIdentifier = "ZarvoVozazezi18";
    int slot = -1;
};

/// Work that a `SaveFile` starts and then runs once a frame.
class IOperation {
public:
    virtual ~IOperation() = default;

    virtual void Execute() = 0;
    virtual void Launch(OnOperationCompleted onCompleted) = 0;
};

/// A read or a write of one whole file. It can be queued again once it has completed.
class Operation : public IOperation {
public:
    using eResult = eOperationResult;

    void Launch(OnOperationCompleted onCompleted) override { _onCompleted = std::move(onCompleted); }

    const SaveFileInfo& Info() const { return _info; }
    const std::string& Filename() const { return _info.filename; }
    eResult Result() const { return _result; }
    bool Succeeded() const { return _result == eResult::Success; }

    /// Called by the file's queue when it has taken note of the completion.
    void NotifyOwner() { _notifyOwner(); }

protected:
    Operation(SaveFileInfo info, std::function<void()> notifyOwner);
    void Complete(eResult result);

private:
    SaveFileInfo _info;
    eResult _result = eResult::Success;
    OnOperationCompleted _onCompleted;
    std::function<void()> _notifyOwner;
};

/// Reads a file; it completes on a later frame, the same one in every run.
class LoadOperation : public Operation {
public:
    LoadOperation(SaveFileInfo info, std::function<void()> onLoaded)
        : Operation(std::move(info), std::move(onLoaded)) {}

    void Launch(OnOperationCompleted onCompleted) override;
    void Execute() override;
    /// A read of the file then waits for what that operation is still writing to it.
    void ReadAfter(const SaveOperation& writes) { _writes = &writes; }

    SaveBuffer OutBuffer;
    /// Why the last read failed, in the system's words; empty after a success.
    const std::string& ReadError() const { return _readError; }

    /// No save of the game comes near this; a larger file is taken as damaged.
    static constexpr std::size_t kMostBytes = std::size_t{64} << 20;

private:
    eResult Read();

    std::string _readError;
    const SaveOperation* _writes = nullptr;

    int _pollsLeft = 0;
};

/// Writes a file beside the frames in two steps. The writer first puts the bytes in a copy beside the file: the
/// operation completes on a later frame, the same one in every run, when the copy is written or has failed, so that
/// what the game does next never hangs on the disk. The writer then flushes the copy to the disk and moves it over the
/// file; that end is polled each frame and only told to the player, who is never told that a file is saved before it
/// is on the disk. Writes of the file reach it in the order of their saves. A write that fails leaves the old file as
/// it was.
class SaveOperation : public Operation {
public:
    /// How a write ended on the disk.
    struct Synced {
        /// The system's words when the copy could not be flushed or moved into place; empty when the file is saved.
        std::string failure;
        /// Whether the operation had already completed with a failure of that write.
        bool wasToldFailed = false;
    };

    SaveOperation(SaveFileInfo info, std::function<void()> onSaved) : Operation(std::move(info), std::move(onSaved)) {}
    /// A write that is under way when the game closes still reaches the disk.
    ~SaveOperation() override;

    /// Takes the bytes of `InBuffer`, which may then be filled for the next write.
    void Launch(OnOperationCompleted onCompleted) override;
    void Execute() override;
    /// Waits until every write launched is on the disk or has failed, without completing any.
    void WaitForWrite() const;
    /// Whether a write launched is not yet on the disk.
    bool IsWritingToDisk() const { return !_syncing.empty(); }
    /// The writes that have reached the disk, or failed, since the last call, oldest first.
    std::vector<Synced> TakeSynced();

    SharedSaveBuffer InBuffer;

private:
    /// A short mark of a file's bytes: two saves with different marks differ.
    struct Mark {
        std::size_t size = 0;
        std::size_t hash = 0;
        bool operator==(const Mark&) const = default;
    };
    struct Written {
        /// The system's words when the write failed, empty when it succeeded.
        std::string failure;
        std::optional<Mark> mark;
        bool failedBeforeTheDisk = false;
    };

    void CollectSynced();

    /// The copy written, or the system's words when it could not be.
    std::future<std::string> _copying;
    /// The writes launched that have not yet been seen to end, oldest first.
    std::deque<std::shared_future<Written>> _syncing;
    std::vector<Synced> _synced;
    /// The mark of what the last write that succeeded put on the disk. A save with the same mark is compared with the
    /// file, and not written again if the file holds the very same bytes.
    std::optional<Mark> _onDisk;
    int _pollsLeft = 0;
};

}  // namespace game
