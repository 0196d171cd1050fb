/*
 * Polls the active task until it stops running, lets it report, and only then takes up the next
 * request.
 */
#include "framework/io/request_queue.h"

namespace framework {

void RequestQueue::Execute(float deltaTime) {
    if (_activeTask) {
        if (_activeTask->Execute(deltaTime) == Task::Status::Running) {
            return;
        }
        // A local weak pointer still tells whether the queue exists after the callback, so a
        // destroyed queue's members are never read.
        const std::weak_ptr<bool> lifetime = _lifetime;
        std::exchange(_activeTask, nullptr)->ReportResult();
        if (lifetime.expired()) {
            return;
        }
    }
    if (!_activeTask && !_pendingRequest.empty()) {
        _activeTask = std::move(_pendingRequest.front());
        _pendingRequest.pop_front();
    }
}

void RequestQueue::Dispose() {
    if (_activeTask) {
        _activeTask->Dispose();
    }
}

}  // namespace framework
