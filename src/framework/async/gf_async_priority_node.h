#pragma once

#include <cstdint>
#include <vector>

#include "framework/async/gf_async_task_queue.h"

namespace framework {

/// A node of a priority graph: while it is active, every node below it is paused.
class GFAsyncPriorityNode {
public:
    explicit GFAsyncPriorityNode(GFAsyncTaskMgr& aAsyncTaskMgr);
    virtual ~GFAsyncPriorityNode() = default;

    /// The graph is built before use, never shrinks, and its nodes share one lifetime.
    void AddChild(GFAsyncPriorityNode& aChild);
    GFAsyncTaskPtr PushActivateRequest() { return mTaskQueue.PushTaskRequest(mActivateNodeTaskExecutor); }
    GFAsyncTaskPtr PushDeactivateRequest() { return mTaskQueue.PushTaskRequest(mDeactivateNodeTaskExecutor); }
    bool IsPaused() const { return mCounter != 0; }
    GFAsyncTaskMgr& AsyncTaskMgr() const { return mTaskQueue.AsyncTaskMgr(); }

protected:
    virtual GFAsyncTaskPtr Pause() { return AsyncTaskMgr().DoneInstance(); }
    virtual GFAsyncTaskPtr Resume() { return AsyncTaskMgr().DoneInstance(); }

private:
    using CounterStep = GFAsyncTaskPtr (GFAsyncPriorityNode::*)();

    GFAsyncTaskPtr Activate();
    GFAsyncTaskPtr Deactivate();
    GFAsyncTaskPtr IncrementCounter();
    GFAsyncTaskPtr DecrementCounter();
    GFAsyncTaskPtr StepChildren(CounterStep aStep, const GFAsyncTaskPtr& aOwnTask = nullptr);

    bool mIsNodeActive = false;
    /// Active nodes above this one, counted once per path.
    std::uint32_t mCounter = 0;
    std::vector<GFAsyncPriorityNode*> mChildren;
    GFAsyncTaskQueue mTaskQueue;
    GFAsyncTaskExecutorPtr mActivateNodeTaskExecutor;
    GFAsyncTaskExecutorPtr mDeactivateNodeTaskExecutor;
};

}  // namespace framework
