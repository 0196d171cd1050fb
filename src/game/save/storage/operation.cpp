#include "game/save/storage/operation.h"

#include <utility>

#include "engine/core/file.h"
#include "engine/core/log.h"

namespace game {
namespace {

/// The first poll can fall in the frame of the launch.
constexpr int kPollsPerRead = 2;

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

void SaveOperation::Launch(OnOperationCompleted onCompleted) {
    Operation::Launch(std::move(onCompleted));
    eResult result = eResult::Success;
    try {
        engine::WriteFile(engine::UserFolder() / Filename(), InBuffer);
    } catch (const engine::FileError& error) {
        engine::LogWarning("ERROR HAPPENED WHILE SAVING : {}", error.what());
        result = eResult::Other;
    }
    Complete(result);
}

}  // namespace game
