#include "game/save/storage/operation.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/core/file.h"
#include "engine/core/log.h"

namespace game {
namespace {

/// The first poll can fall in the frame of the launch.
constexpr int kPollsPerRead = 2;
/// The writer has the rest of the frame of the launch and the whole of the next one before the game waits for it.
constexpr int kPollsPerWrite = 2;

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

/// The game's writers, started by its first save and kept until it closes: one puts each save's bytes in a copy
/// beside its file, the others flush the copies to the disk and move them over their files. A file's saves always go
/// to the same one of these, in the order of the saves, while different files are mostly flushed side by side as a
/// slow disk takes its time. A save's copy never waits for an earlier one's flush.
struct Writers {
    static constexpr std::size_t kFlushLines = 4;

    WorkLine& FlushesOf(const engine::Path& path) {
        return flushes[std::hash<std::string>()(path.string()) % kFlushLines];
    }

    /// Before the copies, so that they are still there while the last copies hand them their flushes.
    std::array<WorkLine, kFlushLines> flushes;
    WorkLine copies;
};

Writers& TheWriters() {
    static Writers writers;
    return writers;
}

}  // namespace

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
    if (_writes) {
        _writes->WaitForWrite();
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

SaveOperation::~SaveOperation() {
    WaitForWrite();
}

void SaveOperation::WaitForWrite() const {
    for (const std::shared_future<Written>& write : _syncing) {
        write.wait();
    }
}

void SaveOperation::Launch(OnOperationCompleted onCompleted) {
    Operation::Launch(std::move(onCompleted));
    _pollsLeft = kPollsPerWrite;
    CollectSynced();
    // Whether the file holds these bytes already can be asked only when no earlier write may still replace it.
    const std::optional<Mark> onDisk = _syncing.empty() ? _onDisk : std::nullopt;
    auto copied = std::make_shared<std::promise<std::string>>();
    _copying = copied->get_future();
    auto written = std::make_shared<std::promise<Written>>();
    _syncing.push_back(written->get_future().share());
    // The path is taken now: the player's folder is the game's to change between frames.
    TheWriters().copies.Hand(
        [path = engine::UserFolder() / Filename(), held = std::exchange(InBuffer, {}), onDisk, copied, written] {
            static const SaveBuffer kNothing;
            const SaveBuffer& bytes = held ? *held : kNothing;
            const Mark mark{.size = bytes.size(),
                            .hash = std::hash<std::string_view>()(
                                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))};
            std::shared_ptr<engine::FileReplacement> replacement;
            try {
                // A file that still holds these very bytes is left as it is; one changed or removed since is written.
                const bool isOnDisk = onDisk == mark && engine::FileExists(path) &&
                                      std::filesystem::file_size(path) == bytes.size() &&
                                      engine::ReadFile(path, bytes.size()) == bytes;
                if (!isOnDisk) {
                    replacement = std::make_shared<engine::FileReplacement>(path, bytes);
                }
            } catch (const std::exception& error) {
                copied->set_value(error.what());
                written->set_value(Written{.failure = error.what(), .mark = std::nullopt, .failedBeforeTheDisk = true});
                return;
            }
            copied->set_value({});
            // Flushed after the earlier saves, so that the later bytes are the ones that stay.
            TheWriters().FlushesOf(path).Hand([replacement, mark, written] {
                try {
                    if (replacement) {
                        replacement->Commit();
                    }
                    written->set_value(Written{.failure = {}, .mark = mark});
                } catch (const std::exception& error) {
                    written->set_value(Written{.failure = error.what(), .mark = std::nullopt});
                }
            });
        });
}

void SaveOperation::Execute() {
    if (_pollsLeft == 0 || --_pollsLeft > 0) {
        return;
    }
    // The game goes on once the writer holds the bytes in its copy: waiting for the disk is the writer's own.
    const std::string failure = _copying.get();
    if (!failure.empty()) {
        engine::LogWarning("ERROR HAPPENED WHILE SAVING : {}", failure);
    }
    Complete(failure.empty() ? eResult::Success : eResult::Other);
}

void SaveOperation::CollectSynced() {
    while (!_syncing.empty() && _syncing.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const Written& written = _syncing.front().get();
        _onDisk = written.mark;
        _synced.push_back({.failure = written.failure, .wasToldFailed = written.failedBeforeTheDisk});
        _syncing.pop_front();
    }
}

std::vector<SaveOperation::Synced> SaveOperation::TakeSynced() {
    // Never before the game has been told that the last write has ended.
    if (_pollsLeft == 0) {
        CollectSynced();
    }
    return std::exchange(_synced, {});
}

}  // namespace game
