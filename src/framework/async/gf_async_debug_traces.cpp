/*
 * Writes executor and scheduler events to the log, with the serial number beside the name to tell
 * executors of the same name apart.
 */
#include "framework/async/gf_async_debug_traces.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace framework {

std::string GFAsyncTaskExecutorDebugTraces::FormatName(const GFAsyncTaskExecutor& executor) {
    // The number is padded on the right to three places, so 7 takes as much room as 123.
    return fmt::format("{0}#{1:<3}", executor.Name(), executor.InstanceSerialNumber());
}

void GFAsyncTaskExecutorDebugTraces::OnExecuteTask(const GFAsyncTaskExecutor& executor) {
    engine::LogInfo(R"([TaskExecutor::Event]->["{0}"::"OnExecuteTask"])", executor.Name());
    Write("Task.Execute", executor);
}

void GFAsyncTaskExecutorDebugTraces::Write(const char* event, const GFAsyncTaskExecutor& executor) {
    // Descriptions line up for names up to 28 characters; longer ones are not cut.
    engine::LogInfo("{0} {1:<28} {2}", event, FormatName(executor), executor.GetContextDescription());
}

void GFAsyncTaskSchedulerDebugTraces::OnDebugLog(const GFAsyncTaskExecutor& executor, const std::string& message) {
    engine::LogInfo("{0} {1}", GFAsyncTaskExecutorDebugTraces::FormatName(executor), message);
}

}  // namespace framework
