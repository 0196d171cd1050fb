/*
 * Starts one request at a time and moves on when the current executor's task ends, whether done or
 * failed. PushTaskRequest, OnRequestEnded and the end of a pause all go through StartNextRequest,
 * which does nothing while a request runs, a pause holds or the queue is empty.
 */
#include "framework/async/gf_async_task_queue.h"

#include <utility>

#include "framework/core/errors.h"

namespace framework {

GFAsyncTaskPtr GFAsyncTaskQueue::PushTaskRequest(GFAsyncTaskExecutorPtr aTaskExecutor) {
    if (!aTaskExecutor) {
        throw MissingArgumentError("aTaskExecutor");
    }
    // The description is fixed at the push, so it names the executor that was running then.
    auto task = mAsyncTaskMgr.CreateMasterTask(GetContextDescription());
    mQueue.push_back({std::move(aTaskExecutor), task});
    StartNextRequest();
    return task;
}

void GFAsyncTaskQueue::StartNextRequest() {
    if (IsExecutionInProgress() || mPauseCounter != 0 || mQueue.empty()) {
        return;
    }
    mCurrentTaskExecutor = std::move(mQueue.front().mTaskExecutor);
    mClientTask = std::move(mQueue.front().mClientTask);
    mQueue.pop_front();
    mCurrentTaskExecutor->ExecuteTask()->AddEventHandler(mEventHandler);
}

void GFAsyncTaskQueue::OnRequestEnded() {
    std::exchange(mClientTask, nullptr)->SetDone();
    // This is called from the event pass of the executor's client task, not from the executor's
    // own code, so the last reference may go here.
    mCurrentTaskExecutor = nullptr;
    StartNextRequest();
}

void GFAsyncTaskQueue::IncrementPauseCounter() {
    ++mPauseCounter;
    // An executor that has just ended is only waiting for us to hear of it; a pause would stay with its next run.
    if (mCurrentTaskExecutor && mCurrentTaskExecutor->IsExecutingTask()) {
        mCurrentTaskExecutor->IncrementPauseCounter();
    }
}

void GFAsyncTaskQueue::DecrementPauseCounter() {
    if (mPauseCounter == 0) {
        throw InvalidOperationError("'mPauseCounter' is already zero.");
    }
    --mPauseCounter;
    // The executor drops its levels when its run ends. After two pauses and such an end the queue
    // still counts 2 and the executor 0, so only the queue is lowered.
    if (mCurrentTaskExecutor && mCurrentTaskExecutor->IsPaused()) {
        mCurrentTaskExecutor->DecrementPauseCounter();
    }
    StartNextRequest();
}

void GFAsyncTaskQueue::FlushPendingTaskRequests() {
    // The queue is emptied first; the request that is already running is left alone.
    for (const TaskInfo& request : std::exchange(mQueue, {})) {
        request.mClientTask->SetFailed();
    }
}

std::string GFAsyncTaskQueue::GetContextDescription() const {
    const std::string current =
        mCurrentTaskExecutor ? "mCurrentTaskExecutor: " + mCurrentTaskExecutor->GetContextDescription() : "";
    return "GFAsyncTaskQueue " + current;
}

}  // namespace framework
