#include "framework/async/task_adapters.h"

#include "engine/core/time/clocks.h"

namespace framework {

void TaskToAsyncTaskAdapter::Execute(float deltaTime) {
    if (TaskStatus() != Status::eActive) {
        return;
    }
    // The polled task may make our owner let go of us.
    const GFAsyncTaskPtr self = shared_from_this();
    const Task::Status result = _task->Execute(deltaTime);
    if (result != Task::Status::Running) {
        SetStatus(result == Task::Status::Succeeded ? Status::eDone : Status::eFailed);
    }
}

AsyncDelayedTask::AsyncDelayedTask(float timeToWait, GFAsyncTaskMgr& aAsyncTaskMgr)
    : GFAsyncTask(aAsyncTaskMgr), _startTime(engine::Time::Now()), _timeToWait(timeToWait) {
    _task.SetRunnableMgr(&aAsyncTaskMgr.RunnableMgr());
    _task.StartRunning();
}

void AsyncDelayedTask::CheckTime() {
    if (engine::Time::Now() - _startTime > _timeToWait) {
        _task.StopRunning();
        SetDone();
    }
}

}  // namespace framework
