#include "game/save/storage/operation.h"

#include <chrono>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/core/file.h"
#include "engine/core/log.h"

namespace game {
namespace {

/// The first poll can fall in the frame of the launch.
constexpr int kPollsPerRead = 2;
/// The writer has the rest of the frame of the launch and the whole of the next one before the game waits for it.
constexpr int kPollsPerWrite = 2;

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
    const std::shared_future<Written> earlier = _syncing.empty() ? std::shared_future<Written>() : _syncing.back();
    std::promise<std::string> copied;
    _copying = copied.get_future();
    // The path is taken now: the player's folder is the game's to change between frames.
    _syncing.push_back(
        std::async(std::launch::async, [path = engine::UserFolder() / Filename(), held = std::exchange(InBuffer, {}),
                                        onDisk, earlier, copied = std::move(copied)]() mutable {
            static const SaveBuffer kNothing;
            const SaveBuffer& bytes = held ? *held : kNothing;
            const Mark mark{.size = bytes.size(),
                            .hash = std::hash<std::string_view>()(
                                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))};
            std::optional<engine::FileReplacement> replacement;
            try {
                // A file that still holds these very bytes is left as it is; one changed or removed since is written.
                const bool isOnDisk = onDisk == mark && engine::FileExists(path) &&
                                      std::filesystem::file_size(path) == bytes.size() &&
                                      engine::ReadFile(path, bytes.size()) == bytes;
                if (!isOnDisk) {
                    replacement.emplace(path, bytes);
                }
            } catch (const std::exception& error) {
                copied.set_value(error.what());
                return Written{.failure = error.what(), .mark = std::nullopt, .failedBeforeTheDisk = true};
            }
            copied.set_value({});
            try {
                // After the earlier writes of the file, so that the later bytes are the ones that stay.
                if (earlier.valid()) {
                    earlier.wait();
                }
                if (replacement) {
                    replacement->Commit();
                }
                return Written{.failure = {}, .mark = mark};
            } catch (const std::exception& error) {
                return Written{.failure = error.what(), .mark = std::nullopt};
            }
        }).share());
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
