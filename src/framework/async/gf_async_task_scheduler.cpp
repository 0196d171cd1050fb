/*
 * Runs a set of executors as one piece of work, each as soon as those it depends on are done.
 * Executors and dependencies are declared while nothing runs; Execute then starts those that are
 * free, and each ending leads to another sweep by StartTasks. The execution succeeds when the last
 * one is done and fails at the first failure, without stopping the others. As the scheduler is an
 * executor itself, its pauses are passed on to its members.
 */
#include "framework/async/gf_async_task_scheduler.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/global.h"
#include "framework/core/class_name.h"
#include "framework/core/errors.h"

namespace framework {
namespace {

struct SchedulerClassState {
    std::shared_ptr<GFAsyncTaskExecutor::IClassTraceHandler> traceHandler;
};

}  // namespace

void GFAsyncTaskScheduler::AddTaskExecutor(GFAsyncTaskExecutorPtr aTaskExecutor) {
    if (!aTaskExecutor) {
        throw MissingArgumentError("aTaskExecutor");
    }
    if (IsExecutionInProgress()) {
        throw InvalidOperationError("Cannot add a task while tasks are being executed.");
    }
    // IndexOf gives the list size for an executor it does not find, so a smaller value means a
    // duplicate.
    if (IndexOf(*aTaskExecutor) < mTaskInfoList.size()) {
        throw InvalidArgumentError("Task executor was already added.", "aTaskExecutor");
    }
    mTaskInfoList.push_back({std::move(aTaskExecutor), {}, nullptr});
}

void GFAsyncTaskScheduler::AddDependency(const GFAsyncTaskExecutor& aFirst, const GFAsyncTaskExecutor& aSecond) {
    if (IsExecutionInProgress()) {
        throw InvalidOperationError("Cannot add a dependency while tasks are being executed.");
    }
    const std::size_t first = IndexOf(aFirst);
    const std::size_t second = IndexOf(aSecond);
    if (std::max(first, second) >= mTaskInfoList.size()) {
        throw InvalidOperationError("One or both task executors were not added to this manager.");
    }
    if (first == second) {
        throw InvalidArgumentError("Cannot add a dependency to ourselves.");
    }
    // The second executor waits for the first. If B waits for A and C for B, adding A before C
    // changes nothing, because C already reaches A through B. Adding C before A is refused below,
    // because C depends on A.
    if (DependsOn(second, first)) {
        return;
    }
    if (DependsOn(first, second)) {
        throw InvalidArgumentError("Cannot add dependency, this would introduce a cycle in the dependency graph.",
                                   "aDependency");
    }
    // Dependencies are kept as positions in the list, so the entries must keep their order.
    mTaskInfoList[second].mDependencies.push_back(first);
}

std::size_t GFAsyncTaskScheduler::IndexOf(const GFAsyncTaskExecutor& aTaskExecutor) const {
    const auto found = std::ranges::find_if(
        mTaskInfoList, [&](const TaskInfo& info) { return info.mTaskExecutor.get() == &aTaskExecutor; });
    return static_cast<std::size_t>(found - mTaskInfoList.begin());
}

// Follows the dependencies recursively and counts an executor as depending on itself. The search
// ends because AddDependency admits no cycle.
bool GFAsyncTaskScheduler::DependsOn(std::size_t aIndex, std::size_t aDependency) const {
    return aIndex == aDependency || std::ranges::any_of(mTaskInfoList[aIndex].mDependencies, [&](std::size_t direct) {
               return DependsOn(direct, aDependency);
           });
}

GFAsyncTaskPtr GFAsyncTaskScheduler::Execute() {
    if (IsExecutionInProgress()) {
        throw InvalidOperationError("Tasks are already being executed.");
    }
    auto task = AsyncTaskMgr().CreateMasterTask(GetContextDescription());
    // With no executors no ending would ever arrive to finish the execution, so it is done at
    // once.
    if (mTaskInfoList.empty()) {
        task->SetDone();
        return task;
    }
    mExecutionTask = task;
    mStartedTaskCount = 0;
    mCompletedTaskCount = 0;
    Trace("Execute()");
    StartTasks();
    // The description made above still used the count of the previous execution. After a full run
    // of three it read "remaining: 0/3"; now it reads "remaining: 3/3".
    task->ContextDescription = GetContextDescription();
    return task;
}

// A task in the entry means that the executor was already started in this execution, even if it
// has ended since. Without dependencies the check below holds at once; a failed dependency does
// not satisfy it.
bool GFAsyncTaskScheduler::CanStart(const TaskInfo& aInfo) const {
    // An executor left running by a failed execution starts afresh once it has ended.
    if (aInfo.mTask || aInfo.mTaskExecutor->IsExecutingTask()) {
        return false;
    }
    return std::ranges::all_of(aInfo.mDependencies, [this](std::size_t dependency) {
        const GFAsyncTaskPtr& task = mTaskInfoList[dependency].mTask;
        return task && task->IsDone();
    });
}

void GFAsyncTaskScheduler::StartTasks() {
    if (!IsExecutionInProgress()) {
        return;
    }
    for (TaskInfo& info : mTaskInfoList) {
        if (CanStart(info)) {
            // The returned task is still active, so executors that depend on it are not started in
            // this sweep but after its ending has been reported.
            info.mTask = info.mTaskExecutor->ExecuteTask();
            ++mStartedTaskCount;
            Trace("StartTasks()", info.mTask.get(), fmt::format(" started count: {0} task:", mStartedTaskCount));
            info.mTask->AddEventHandler(mTaskEventHandler);
        }
    }
}

void GFAsyncTaskScheduler::OnTaskStatusChanged(const GFAsyncTask& aTask) {
    if (!IsExecutionInProgress()) {
        return;
    }
    Trace("OnTaskStatusChanged()", &aTask);
    // A task left over from a failed execution can still report here. It must not count towards
    // this one, but its executor is now free, so the sweep below may start it.
    const bool isOfThisExecution =
        std::ranges::any_of(mTaskInfoList, [&](const TaskInfo& info) { return info.mTask.get() == &aTask; });
    if (isOfThisExecution) {
        if (!aTask.IsDone()) {
            EndExecution(false);
            return;
        }
        ++mCompletedTaskCount;
    }
    // Of three executors with two started, an ending leads to another sweep. Once all three have
    // started, endings are only counted until the count is 3.
    if (mStartedTaskCount < mTaskInfoList.size()) {
        StartTasks();
    } else if (mCompletedTaskCount == mTaskInfoList.size()) {
        Trace("OnTaskStatusChanged()", nullptr, " All Tasks Done!");
        EndExecution(true);
    }
}

void GFAsyncTaskScheduler::EndExecution(bool aSuccess) {
    for (TaskInfo& info : mTaskInfoList) {
        // CanStart takes a task in an entry as already started, so the entries must be empty
        // before the next execution.
        info.mTask = nullptr;
    }
    // The member is cleared first, and the ended task then lets the base class end the client
    // task.
    std::exchange(mExecutionTask, nullptr)->TerminateTask(aSuccess);
}

void GFAsyncTaskScheduler::Pause() {
    Trace("Pause()");
    // Idle executors are paused too, so one that is started during the pause holds its work back
    // until Resume.
    for (const TaskInfo& info : mTaskInfoList) {
        info.mTaskExecutor->IncrementPauseCounter();
    }
}

void GFAsyncTaskScheduler::Resume() {
    Trace("Resume()");
    for (const TaskInfo& info : mTaskInfoList) {
        // Work that ended meanwhile has dropped its pause.
        if (info.mTaskExecutor->IsPaused()) {
            info.mTaskExecutor->DecrementPauseCounter();
        }
    }
    StartTasks();
}

std::string GFAsyncTaskScheduler::GetContextDescription() const {
    return fmt::format("#{0} remaining: {1}/{2}", InstanceSerialNumber(), mTaskInfoList.size() - mCompletedTaskCount,
                       mTaskInfoList.size());
}

void GFAsyncTaskScheduler::Trace(const char* aStep, const GFAsyncTask* aTask, const std::string& aDetail) const {
    const auto& hook = engine::Global<SchedulerClassState>().traceHandler;
    // Without a hook no message is put together. With one, a pause might read "Pause() #4
    // remaining: 2/3", followed by the task's class and description if a task is given.
    if (!hook) {
        return;
    }
    std::string message = fmt::format("{0} {1}{2}", aStep, GetContextDescription(), aDetail);
    if (aTask != nullptr) {
        message += fmt::format(" {0} {1}", ClassName(typeid(*aTask)), aTask->GetContextDescription());
    }
    hook->OnDebugLog(*this, message);
}

// One hook serves all schedulers and replaces the previous one; null turns tracing off.
void GFAsyncTaskScheduler::SetTraceEventHandler(std::shared_ptr<IClassTraceHandler> aHandler) {
    engine::Global<SchedulerClassState>().traceHandler = std::move(aHandler);
}

}  // namespace framework
