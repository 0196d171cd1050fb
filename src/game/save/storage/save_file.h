#pragma once

#include <deque>
#include <set>

#include "game/save/storage/operation.h"

namespace game {

/// Runs file operations one at a time. The operations belong to the caller and must outlive the queue.
class SaveFile {
public:
    // False, and nothing happens, while another operation on the same file is queued or running.
    bool Save(SaveOperation& operation) { return Enqueue(operation); }
    bool Load(LoadOperation& operation) { return Enqueue(operation); }

    void Execute();
    bool HasPendingOperations() const { return _current || !_pendingOperations.empty(); }
    const std::deque<Operation*>& PendingOperations() const { return _pendingOperations; }

private:
    bool Enqueue(Operation& operation);
    void LaunchNext();
    void OnCompleted(Operation& operation);

    std::deque<Operation*> _pendingOperations;
    std::set<std::string> _pendingFilenames;
    IOperation* _current = nullptr;
};

}  // namespace game
