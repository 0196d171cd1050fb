#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "framework/async/task.h"

namespace framework {

/// A polled task that serves one request and calls that request's callback when it has ended.
class RequestTask : public Task {
public:
    virtual void ReportResult() = 0;
    virtual void Cancel() {}
    virtual void Dispose() {}
};

/// Serves requests strictly in order, one at a time; each starts one step after its predecessor has ended.
class RequestQueue {
public:
    RequestQueue() = default;
    RequestQueue(const RequestQueue&) = delete;
    RequestQueue& operator=(const RequestQueue&) = delete;
    virtual ~RequestQueue() = default;

    /// One step; the owner calls it once per frame. A callback may queue further requests, or destroy the queue.
    void Execute(float deltaTime);
    virtual void Dispose();

protected:
    std::deque<std::shared_ptr<RequestTask>> _pendingRequest;
    std::shared_ptr<RequestTask> _activeTask;

private:
    std::shared_ptr<bool> _lifetime = std::make_shared<bool>();
};

}  // namespace framework
