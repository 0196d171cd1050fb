#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "framework/async/gf_async_task_executor.h"

namespace framework {

/// Runs executors one at a time, in the order of the requests.
class GFAsyncTaskQueue {
public:
    explicit GFAsyncTaskQueue(GFAsyncTaskMgr& aAsyncTaskMgr) : mAsyncTaskMgr(aAsyncTaskMgr) {}
    virtual ~GFAsyncTaskQueue() = default;

    /// The request's task ends done whatever becomes of the executor's run.
    GFAsyncTaskPtr PushTaskRequest(GFAsyncTaskExecutorPtr aTaskExecutor);
    void IncrementPauseCounter();
    void DecrementPauseCounter();
    bool AreTasksPending() const { return mClientTask || !mQueue.empty(); }
    bool IsExecutionInProgress() const { return mClientTask && !mClientTask->IsDone(); }
    /// Fails every request that has not started.
    void FlushPendingTaskRequests();

    GFAsyncTaskMgr& AsyncTaskMgr() const { return mAsyncTaskMgr; }
    virtual std::string GetContextDescription() const;

private:
    struct TaskInfo {
        GFAsyncTaskExecutorPtr mTaskExecutor;
        GFMasterAsyncTaskPtr mClientTask;
    };

    void StartNextRequest();
    void OnRequestEnded();

    std::deque<TaskInfo> mQueue;
    GFMasterAsyncTaskPtr mClientTask;
    GFAsyncTaskExecutorPtr mCurrentTaskExecutor;
    std::uint32_t mPauseCounter = 0;
    GFAsyncTaskMgr& mAsyncTaskMgr;
    GFAsyncTask::EventHandler mEventHandler{[this](GFAsyncTask&) { OnRequestEnded(); }};
};

}  // namespace framework
