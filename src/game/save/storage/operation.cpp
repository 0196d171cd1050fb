#include "game/save/storage/operation.h"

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
    if (_writing.valid()) {
        _writing.wait();
    }
}

void SaveOperation::Launch(OnOperationCompleted onCompleted) {
    Operation::Launch(std::move(onCompleted));
    _pollsLeft = kPollsPerWrite;
    // The path is taken now: the player's folder is the game's to change between frames.
    _writing = std::async(std::launch::async, [path = engine::UserFolder() / Filename(),
                                               bytes = std::exchange(InBuffer, {}), onDisk = _onDisk] {
        const Mark mark{.size = bytes.size(),
                        .hash = std::hash<std::string_view>()(
                            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))};
        try {
            // A file that still holds these very bytes is left as it is; one changed or removed since is written.
            const bool isOnDisk = onDisk == mark && engine::FileExists(path) &&
                                  std::filesystem::file_size(path) == bytes.size() &&
                                  engine::ReadFile(path, bytes.size()) == bytes;
            if (!isOnDisk) {
                engine::WriteFile(path, bytes);
            }
            return Written{.failure = {}, .mark = mark};
        } catch (const std::exception& error) {
            return Written{.failure = error.what(), .mark = std::nullopt};
        }
    });
}

void SaveOperation::Execute() {
    if (_pollsLeft == 0 || --_pollsLeft > 0) {
        return;
    }
    // Nobody is told that the file is saved before it is on the disk.
    Written written = _writing.get();
    const std::string& failure = written.failure;
    _onDisk = written.mark;
    if (!failure.empty()) {
        engine::LogWarning("ERROR HAPPENED WHILE SAVING : {}", failure);
    }
    Complete(failure.empty() ? eResult::Success : eResult::Other);
}

}  // namespace game
