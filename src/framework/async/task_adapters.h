#pragma once

#include "framework/async/gf_async_task.h"
#include "framework/async/task.h"

namespace framework {

/// Presents a polled task as an asynchronous one. Its owner calls Execute every frame.
class TaskToAsyncTaskAdapter : public GFAsyncTask {
public:
    TaskToAsyncTaskAdapter(GFAsyncTaskMgr& taskMgr, TaskPtr task) : GFAsyncTask(taskMgr), _task(std::move(task)) {}

    void Execute(float deltaTime);

private:
    TaskPtr _task;
};

/// Done once more than a given amount of game time has passed since it was made.
class AsyncDelayedTask : public GFAsyncTask {
public:
    AsyncDelayedTask(float timeToWait, GFAsyncTaskMgr& aAsyncTaskMgr);

private:
    void CheckTime();

    float _startTime;
    float _timeToWait;
    GFDelegateRunnable _task{[this] { CheckTime(); }, [] { return "RunningTask?? "; }};
};

}  // namespace framework
