#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/async/gf_async_task_executor.h"

namespace framework {

/// Runs a fixed set of executors side by side, each as soon as those it depends on are done.
class GFAsyncTaskScheduler : public GFAsyncTaskExecutor {
public:
    using GFAsyncTaskExecutor::GFAsyncTaskExecutor;

    void AddTaskExecutor(GFAsyncTaskExecutorPtr aTaskExecutor);
    /// `aSecond` starts only after `aFirst` is done.
    void AddDependency(const GFAsyncTaskExecutor& aFirst, const GFAsyncTaskExecutor& aSecond);
    bool IsExecutionInProgress() const { return mExecutionTask != nullptr; }

    std::string GetContextDescription() const override;
    static void SetTraceEventHandler(std::shared_ptr<IClassTraceHandler> aHandler);

protected:
    GFAsyncTaskPtr Execute() override;
    void Pause() override;
    void Resume() override;

private:
    struct TaskInfo {
        GFAsyncTaskExecutorPtr mTaskExecutor;
        std::vector<std::size_t> mDependencies;
        /// The executor's run in the current execution.
        GFAsyncTaskPtr mTask;
    };

    std::size_t IndexOf(const GFAsyncTaskExecutor& aTaskExecutor) const;
    bool DependsOn(std::size_t aIndex, std::size_t aDependency) const;
    bool CanStart(const TaskInfo& aInfo) const;
    void StartTasks();
    void OnTaskStatusChanged(const GFAsyncTask& aTask);
    void EndExecution(bool aSuccess);
    void Trace(const char* aStep, const GFAsyncTask* aTask = nullptr, const std::string& aDetail = {}) const;

    std::vector<TaskInfo> mTaskInfoList;
    GFMasterAsyncTaskPtr mExecutionTask;
    std::size_t mStartedTaskCount = 0;
    std::size_t mCompletedTaskCount = 0;
    GFAsyncTask::EventHandler mTaskEventHandler{[this](GFAsyncTask& aTask) { OnTaskStatusChanged(aTask); }};
};

}  // namespace framework
