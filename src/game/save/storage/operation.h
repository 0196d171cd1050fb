#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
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
/// Gives a save's bytes to the writer that is about to put them in their file. It may make them there and then, so
/// that the frame does not encode a large record; what it throws fails the write, and the file stays as it was.
using SaveBytesMaker = std::function<SharedSaveBuffer()>;
using OnOperationCompleted = std::function<void(Operation&)>;

/// What the save writers have done since the game started, for the developers' figures.
struct SaveWriterFigures {
    /// Saves whose bytes were put in a copy beside their file.
    int copies = 0;
    /// The bytes of those copies.
    std::size_t copiedBytes = 0;
    /// By file name, the copies removed unflushed, since a later save of the file had its copy made before their turn.
    std::map<std::string, int> superseded;
    /// By file name, the saves whose file already held their very bytes, and were not written.
    std::map<std::string, int> unchanged;
    /// By file name, the copies flushed to the disk and moved over the file.
    std::map<std::string, int> syncs;
    /// The longest that a frame has waited for a writer, in milliseconds of the wall clock.
    double longestFrameWaitMs = 0.0;
};
/// The figures since the last take.
SaveWriterFigures TakeSaveWriterFigures();
/// Waits until the writers have done every save handed to them so far, on the disk or failed.
void WaitForSaveWriters();
/// Waits as WaitForSaveWriters does, but no longer than `most`; whether they have done them all.
bool AwaitSaveWriters(std::chrono::microseconds most);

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

/// Reads a file; it completes on a later frame, the same one in every run. A file that is still being written is read
/// once its last write has ended.
class LoadOperation : public Operation {
public:
    LoadOperation(SaveFileInfo info, std::function<void()> onLoaded)
        : Operation(std::move(info), std::move(onLoaded)) {}

    void Launch(OnOperationCompleted onCompleted) override;
    void Execute() override;

    SaveBuffer OutBuffer;
    /// Why the last read failed, in the system's words; empty after a success.
    const std::string& ReadError() const { return _readError; }

    /// No save of the game comes near this; a larger file is taken as damaged.
    static constexpr std::size_t kMostBytes = std::size_t{64} << 20;

private:
    eResult Read();

    std::string _readError;
    int _pollsLeft = 0;
};

/// Writes a file beside the frames. The writer takes the bytes and the operation completes on the next frame, the same
/// one in every run, so that what the game does next never waits for the disk. The writer puts the bytes in a copy
/// beside the file, flushes it to the disk and moves it over the file; that end is polled each frame and only told to
/// the player, who is never told that a file is saved before it is on the disk. Writes of a file reach it in the order
/// of their saves, whichever operation made them. A write that fails leaves the old file as it was, and is told when
/// it ends.
class SaveOperation : public Operation {
public:
    /// How a write ended on the disk.
    struct Written {
        /// The system's words when the write failed, empty when it succeeded.
        std::string failure;
    };
    /// Where the writer leaves the bytes that a write which succeeds puts in the file, before it tells the end.
    using WrittenBytes = std::shared_ptr<SharedSaveBuffer>;

    SaveOperation(SaveFileInfo info, std::function<void()> onSaved) : Operation(std::move(info), std::move(onSaved)) {}

    /// Hands bytes to the writers for `path` without an operation, after the writes of the file handed in before.
    static void WriteBehind(const std::string& path, SaveBytesMaker bytes);

    /// Takes the bytes of `InBuffer`, which may then be given for the next write.
    void Launch(OnOperationCompleted onCompleted) override;
    void Execute() override;
    /// Whether a write launched is not yet on the disk.
    bool IsWritingToDisk() const { return !_syncing.empty(); }
    /// How the writes that have reached the disk, or failed, since the last call ended, oldest first: the system's
    /// words for a failure, empty for a file saved.
    std::vector<std::string> TakeSynced();
    /// Lets go of the bytes of the last write, and of those under way or waiting in `InBuffer` once they end: the next
    /// save is written whatever the file holds.
    void ForgetWrittenBytes();
    /// The bytes of the last write that are kept for the next save, or null.
    const SaveBuffer* LastWritten() const { return _onDisk.get(); }

    SaveBytesMaker InBuffer;

private:
    struct Syncing {
        std::shared_future<Written> end;
        /// Null once they are not to be kept for the next save.
        WrittenBytes bytes;
    };

    void CollectSynced();

    /// The writes launched that have not yet been seen to end, oldest first.
    std::deque<Syncing> _syncing;
    std::vector<std::string> _synced;
    /// What the last write that succeeded put on the disk; the save that encodes to the very same bytes is compared
    /// with the file, and not written again if the file holds them. They are mostly the bytes that the next save
    /// copies its unchanged records from, so that keeping them costs no more room.
    SharedSaveBuffer _onDisk;
    /// False while the bytes waiting in `InBuffer` were handed in before the last ones were let go of.
    bool _keepsWaitingBytes = true;
    int _pollsLeft = 0;
};

}  // namespace game
