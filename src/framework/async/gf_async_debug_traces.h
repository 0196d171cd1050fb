/*
 * Provides handlers that turn the events of executors and schedulers into log lines. They hold no
 * state, and both name an executor through the same `FormatName`.
 */
#pragma once

#include <string>

#include "framework/async/gf_async_task_executor.h"

namespace framework {

/// Logs what every executor does; install it with GFAsyncTaskExecutor::SetClassEventHandler.
class GFAsyncTaskExecutorDebugTraces : public GFAsyncTaskExecutor::IClassEventHandler {
public:
    // Public because the scheduler's handler uses it too.
    static std::string FormatName(const GFAsyncTaskExecutor& executor);

    void OnExecuteTask(const GFAsyncTaskExecutor& executor) override;
    // The trailing spaces bring each event to the 12 characters of `Task.Execute`, since `Write`
    // does not pad it; a new event needs the same width.
    void OnTaskDone(const GFAsyncTaskExecutor& executor) override { Write("Task.Done   ", executor); }
    void OnPauseTask(const GFAsyncTaskExecutor& executor) override { Write("Task.Pause  ", executor); }
    void OnResumeTask(const GFAsyncTaskExecutor& executor) override { Write("Task.Resume ", executor); }

private:
    static void Write(const char* event, const GFAsyncTaskExecutor& executor);
};

/// Logs what every scheduler does; install it with GFAsyncTaskScheduler::SetTraceEventHandler.
class GFAsyncTaskSchedulerDebugTraces : public GFAsyncTaskExecutor::IClassTraceHandler {
public:
    void OnDebugLog(const GFAsyncTaskExecutor& executor, const std::string& message) override;
};

}  // namespace framework
