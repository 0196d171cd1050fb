#include "game/save/storage/save_file.h"

namespace game {

void SaveFile::Execute() {
    if (_current) {
        _current->Execute();
    } else {
        LaunchNext();
    }
}

bool SaveFile::Enqueue(Operation& operation) {
    const bool accepted = _pendingFilenames.insert(operation.Filename()).second;
    if (accepted) {
        _pendingOperations.push_back(&operation);
    }
    if (!_current) {
        LaunchNext();
    }
    return accepted;
}

void SaveFile::LaunchNext() {
    if (_pendingOperations.empty()) {
        return;
    }
    _current = _pendingOperations.front();
    _pendingOperations.pop_front();
    _current->Launch([this](Operation& operation) { OnCompleted(operation); });
}

void SaveFile::OnCompleted(Operation& operation) {
    // The owner may queue its next operation from the callback; it then starts at the next Execute.
    _pendingFilenames.erase(operation.Filename());
    try {
        operation.NotifyOwner();
    } catch (...) {
        _current = nullptr;
        throw;
    }
    _current = nullptr;
}

}  // namespace game
