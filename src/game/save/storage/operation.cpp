#include "game/save/storage/operation.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/log.h"

namespace game {
namespace {

/// The first poll can fall in the frame of the launch.
constexpr int kPollsPerRead = 2;
/// A write ends for the game on the frame after its launch, whatever the writer is doing by then.
constexpr int kPollsPerWrite = 2;
/// How much of a file is read back at a time to be compared with a save.
constexpr std::size_t kComparedPieceBytes = std::size_t{64} << 10;

/// A thread that does the work handed to it one piece after another, in the order handed in. What is still to do
/// when it goes is done first.
class WorkLine {
public:
    WorkLine() = default;
    WorkLine(const WorkLine&) = delete;
    WorkLine& operator=(const WorkLine&) = delete;
    ~WorkLine() {
        {
            const std::scoped_lock lock(_mutex);
            _isClosing = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    void Hand(std::function<void()> work) {
        {
            const std::scoped_lock lock(_mutex);
            _work.push_back(std::move(work));
        }
        _wake.notify_one();
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _isClosing || !_work.empty(); });
            if (_work.empty()) {
                return;
            }
            const std::function<void()> work = std::move(_work.front());
            _work.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _work;
    bool _isClosing = false;
    /// Last, so that it starts once the rest is made.
    std::thread _thread{[this] { Run(); }};
};

using WriteEnd = std::shared_future<SaveOperation::Written>;

/// The game's writers, started by its first save and kept until it closes: one puts each save's bytes in a copy
/// beside its file, the others flush the copies to the disk and move them over their files. A file's saves always go
/// to the same one of these, in the order of the saves, while different files are mostly flushed side by side as a
/// slow disk takes its time. A save's copy never waits for an earlier one's flush.
struct Writers {
    static constexpr std::size_t kFlushLines = 4;

    WorkLine& FlushesOf(const engine::Path& path) {
        return flushes[std::hash<std::string>()(path.string()) % kFlushLines];
    }

    /// Notes the last write handed in for `path`, which ends after every earlier one of the same file.
    void NoteLast(const engine::Path& path, WriteEnd end) {
        const std::scoped_lock lock(lastMutex);
        std::erase_if(last, [](const auto& entry) {
            return entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        last[path.string()] = std::move(end);
    }

    std::vector<WriteEnd> AllLast() {
        const std::scoped_lock lock(lastMutex);
        std::vector<WriteEnd> ends;
        for (const auto& [path, end] : last) {
            ends.push_back(end);
        }
        return ends;
    }

    std::optional<WriteEnd> LastOf(const engine::Path& path) {
        const std::scoped_lock lock(lastMutex);
        const auto found = last.find(path.string());
        return found != last.end() ? std::optional(found->second) : std::nullopt;
    }

    /// Notes that the copy of the save numbered `save` is made beside `path`.
    void NoteCopied(const engine::Path& path, std::uint64_t save) {
        const std::scoped_lock lock(lastMutex);
        newestCopy[path.string()] = save;
    }

    /// Whether a later save of `path` than the one numbered `save` has its copy made, and so its flush waiting behind.
    bool IsOvertaken(const engine::Path& path, std::uint64_t save) {
        const std::scoped_lock lock(lastMutex);
        const auto found = newestCopy.find(path.string());
        return found != newestCopy.end() && found->second > save;
    }

    std::mutex lastMutex;
    /// By path, the last write of each file that may not have ended.
    std::map<std::string, WriteEnd> last;
    /// By path, the number of the newest save whose copy is made.
    std::map<std::string, std::uint64_t> newestCopy;
    /// The number of the last save handed in.
    std::atomic<std::uint64_t> saves = 0;
    /// Before the copies, so that they are still there while the last copies hand them their flushes.
    std::array<WorkLine, kFlushLines> flushes;
    WorkLine copies;
};

/// Counted by the writers as they work; the wait only by the logic thread.
struct WriterCounts {
    std::atomic<int> copies = 0;
    std::atomic<std::size_t> copiedBytes = 0;
    std::mutex syncsMutex;
    std::map<std::string, int> superseded;
    std::map<std::string, int> unchanged;
    std::map<std::string, int> syncs;
    double longestFrameWaitMs = 0.0;
};

WriterCounts& Counts() {
    static WriterCounts counts;
    return counts;
}

Writers& TheWriters() {
    // The counts outlast the writers, which may still be at work as the game closes.
    Counts();
    static Writers writers;
    return writers;
}

/// Waits for `future` and notes how long the frame waited, when it had to.
template <typename Future>
void WaitInFrame(const Future& future) {
    if (future.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    future.wait();
    const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - start;
    Counts().longestFrameWaitMs = std::max(Counts().longestFrameWaitMs, waited.count());
}

/// Whether the file at `path`, whose size is that of `bytes`, holds them. It is read a piece at a time into a small
/// buffer and compared as it comes: a franchise's file runs to megabytes, and reading it whole would take as many
/// again in a new block, cleared first, for each save that finds it unchanged. A file that cannot be read throws, as a
/// whole read of it would.
bool FileHolds(const engine::Path& path, const SaveBuffer& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw engine::FileError("Cannot read " + path.string() + ": " + std::strerror(errno));
    }
    std::vector<char> piece(std::min(bytes.size(), kComparedPieceBytes));
    for (std::size_t compared = 0; compared < bytes.size();) {
        const std::size_t wanted = std::min(piece.size(), bytes.size() - compared);
        file.read(piece.data(), static_cast<std::streamsize>(wanted));
        if (static_cast<std::size_t>(file.gcount()) != wanted) {
            // Cut short since its size was asked.
            return false;
        }
        if (std::memcmp(piece.data(), bytes.data() + compared, wanted) != 0) {
            return false;
        }
        compared += wanted;
    }
    // Nor has it grown since.
    return file.peek() == std::ifstream::traits_type::eof();
}

/// Whether `bytes` are those of `onDisk`, and the file at `path` still holds them. Saves of a file mostly differ in
/// their size, or else early in their bytes, so that a changed save is told from the last one at little cost; only a
/// save that has not changed is read back from the file.
bool IsOnDisk(const engine::Path& path, const SaveBuffer& bytes, const SharedSaveBuffer& onDisk) {
    return onDisk && onDisk->size() == bytes.size() && *onDisk == bytes && engine::FileExists(path) &&
           std::filesystem::file_size(path) == bytes.size() && FileHolds(path, bytes);
}

/// Hands a save's bytes, or what makes them, to the writers, and returns the end of its write. `lastWritten` is what
/// the file was last given, which the writer lets go of; with `isLastOnDisk`, a save of the very same bytes is compared
/// with the file first and left as it is if the file holds them. What the file holds once the write has succeeded is
/// left in `writtenBytes`, when one is given.
WriteEnd HandToWriters(const engine::Path& path, SaveBytesMaker maker, SharedSaveBuffer lastWritten, bool isLastOnDisk,
                       SaveOperation::WrittenBytes writtenBytes) {
    auto written = std::make_shared<std::promise<SaveOperation::Written>>();
    WriteEnd end = written->get_future().share();
    TheWriters().NoteLast(path, end);
    const std::uint64_t save = ++TheWriters().saves;
    TheWriters().copies.Hand([path, maker = std::move(maker), lastWritten = std::move(lastWritten), isLastOnDisk,
                              written, writtenBytes, save]() mutable {
        static const SharedSaveBuffer kNothing = std::make_shared<const SaveBuffer>();
        SharedSaveBuffer bytes;
        std::shared_ptr<engine::FileReplacement> replacement;
        try {
            const SharedSaveBuffer held = maker ? maker() : nullptr;
            bytes = held ? held : kNothing;
            // A file that still holds these very bytes is left as it is; one changed or removed since is written.
            const bool isOnDisk = isLastOnDisk && IsOnDisk(path, *bytes, lastWritten);
            lastWritten.reset();
            if (!isOnDisk) {
                replacement = std::make_shared<engine::FileReplacement>(path, *bytes);
                TheWriters().NoteCopied(path, save);
                ++Counts().copies;
                Counts().copiedBytes += bytes->size();
            } else {
                const std::scoped_lock lock(Counts().syncsMutex);
                ++Counts().unchanged[path.filename().string()];
            }
        } catch (const std::exception& error) {
            // Told after the earlier saves of the file all the same, so that the ends are seen in order.
            TheWriters().FlushesOf(path).Hand(
                [failure = std::string(error.what()), written] { written->set_value({.failure = failure}); });
            return;
        }
        // Flushed after the earlier saves, so that the later bytes are the ones that stay. A copy that a later one
        // will replace before anybody reads the file is only removed: a disk that lags behind flushes the newest.
        TheWriters().FlushesOf(path).Hand([path, replacement, bytes, written, writtenBytes, save]() mutable {
            try {
                if (replacement && TheWriters().IsOvertaken(path, save)) {
                    // Removed before the end is told, so that whoever waits for it finds no copy left.
                    replacement.reset();
                    bytes.reset();
                    const std::scoped_lock lock(Counts().syncsMutex);
                    ++Counts().superseded[path.filename().string()];
                } else if (replacement) {
                    replacement->Commit();
                    const std::scoped_lock lock(Counts().syncsMutex);
                    ++Counts().syncs[path.filename().string()];
                }
                if (writtenBytes) {
                    *writtenBytes = std::move(bytes);
                }
                written->set_value({.failure = {}});
            } catch (const std::exception& error) {
                written->set_value({.failure = error.what()});
            }
        });
    });
    return end;
}

}  // namespace

SaveWriterFigures TakeSaveWriterFigures() {
    WriterCounts& counts = Counts();
    const std::scoped_lock lock(counts.syncsMutex);
    return {.copies = counts.copies.exchange(0),
            .copiedBytes = counts.copiedBytes.exchange(0),
            .superseded = std::exchange(counts.superseded, {}),
            .unchanged = std::exchange(counts.unchanged, {}),
            .syncs = std::exchange(counts.syncs, {}),
            .longestFrameWaitMs = std::exchange(counts.longestFrameWaitMs, 0.0)};
}

void WaitForSaveWriters() {
    // A copy hands its flush on before the next copy starts, so that this reaches each flush line after them all.
    std::array<std::promise<void>, Writers::kFlushLines> flushed;
    TheWriters().copies.Hand([&flushed] {
        for (std::size_t line = 0; line < Writers::kFlushLines; ++line) {
            TheWriters().flushes[line].Hand([&flushed, line] { flushed[line].set_value(); });
        }
    });
    for (std::promise<void>& line : flushed) {
        line.get_future().wait();
    }
}

bool AwaitSaveWriters(std::chrono::microseconds most) {
    const auto start = std::chrono::steady_clock::now();
    const auto until = start + most;
    bool isDone = true;
    for (const WriteEnd& end : TheWriters().AllLast()) {
        isDone = isDone && end.wait_until(until) == std::future_status::ready;
    }
    const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - start;
    Counts().longestFrameWaitMs = std::max(Counts().longestFrameWaitMs, waited.count());
    return isDone;
}

Operation::Operation(SaveFileInfo info, std::function<void()> notifyOwner)
    : _info(std::move(info)), _notifyOwner(std::move(notifyOwner)) {}

void Operation::Complete(eResult result) {
    _result = result;
    std::exchange(_onCompleted, nullptr)(*this);
}

void LoadOperation::Launch(OnOperationCompleted onCompleted) {
    Operation::Launch(std::move(onCompleted));
    _pollsLeft = kPollsPerRead;
}

void LoadOperation::Execute() {
    if (_pollsLeft > 0 && --_pollsLeft == 0) {
        Complete(Read());
    }
}

Operation::eResult LoadOperation::Read() {
    const engine::Path path = engine::UserFolder() / Filename();
    _readError.clear();
    // Whatever was saved to the file last is what it holds.
    if (const std::optional<WriteEnd> written = TheWriters().LastOf(path)) {
        WaitInFrame(*written);
    }
    try {
        OutBuffer = engine::ReadFile(path, kMostBytes);
        return eResult::Success;
    } catch (const engine::FileError& error) {
        _readError = error.what();
        if (error.Code() == std::errc::no_such_file_or_directory) {
            engine::LogInfo("ERROR HAPPENED WHILE LOADING FILE : {}", error.what());
            return eResult::InvalidName;
        }
        engine::LogWarning("ERROR HAPPENED WHILE LOADING FILE : {}", error.what());
        // What is there but is no file of ours is set aside like a damaged one; a file that cannot be opened is left.
        const bool isNoSave = error.Code() == std::errc::invalid_argument || error.Code() == std::errc::file_too_large;
        return isNoSave ? eResult::Corrupted : eResult::Other;
    }
}

void SaveOperation::WriteBehind(const std::string& path, SaveBytesMaker bytes) {
    HandToWriters(path, std::move(bytes), nullptr, false, nullptr);
}

void SaveOperation::Launch(OnOperationCompleted onCompleted) {
    Operation::Launch(std::move(onCompleted));
    _pollsLeft = kPollsPerWrite;
    CollectSynced();
    // Whether the file holds these bytes already can be asked only when no earlier write may still replace it.
    const bool isLastOnDisk = _syncing.empty();
    // The path is taken now: the player's folder is the game's to change between frames. The bytes of the last write
    // go with it, so that the writer, and not the frame, lets go of them once the file has its next ones. Those of a
    // save that was waiting when the last ones were let go of are not kept either.
    auto bytes = std::exchange(_keepsWaitingBytes, true) ? std::make_shared<SharedSaveBuffer>() : nullptr;
    _syncing.push_back({.end = HandToWriters(engine::UserFolder() / Filename(), std::exchange(InBuffer, {}),
                                             std::exchange(_onDisk, nullptr), isLastOnDisk, bytes),
                        .bytes = bytes});
}

void SaveOperation::Execute() {
    if (_pollsLeft == 0 || --_pollsLeft > 0) {
        return;
    }
    // The writer holds the bytes: the game goes on, and how the write ends is told when it has.
    Complete(eResult::Success);
}

void SaveOperation::CollectSynced() {
    while (!_syncing.empty() && _syncing.front().end.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const Written& written = _syncing.front().end.get();
        // A write that failed leaves the file as nobody knows: the next save is written whatever it holds.
        _onDisk = _syncing.front().bytes ? std::move(*_syncing.front().bytes) : nullptr;
        _synced.push_back(written.failure);
        _syncing.pop_front();
    }
}

void SaveOperation::ForgetWrittenBytes() {
    _onDisk = nullptr;
    _keepsWaitingBytes = !InBuffer;
    for (Syncing& syncing : _syncing) {
        syncing.bytes = nullptr;
    }
}

std::vector<std::string> SaveOperation::TakeSynced() {
    // Never before the game has been told that the last write has ended.
    if (_pollsLeft == 0) {
        CollectSynced();
    }
    return std::exchange(_synced, {});
}

}  // namespace game
