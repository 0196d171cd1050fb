#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/async/gf_async_task.h"

namespace framework {

/// A restartable unit of work. The caller gets a task at once; the work starts one event pass later.
class GFAsyncTaskExecutor {
public:
    /// Trace hook of all executors.
    class IClassEventHandler {
    public:
        virtual ~IClassEventHandler() = default;
        virtual void OnExecuteTask(const GFAsyncTaskExecutor& executor) = 0;
        virtual void OnTaskDone(const GFAsyncTaskExecutor& executor) = 0;
        virtual void OnPauseTask(const GFAsyncTaskExecutor& executor) = 0;
        virtual void OnResumeTask(const GFAsyncTaskExecutor& executor) = 0;
    };

    /// Trace hook of all schedulers.
    class IClassTraceHandler {
    public:
        virtual ~IClassTraceHandler() = default;
        virtual void OnDebugLog(const GFAsyncTaskExecutor& executor, const std::string& message) = 0;
    };

    explicit GFAsyncTaskExecutor(GFAsyncTaskMgr& aAsyncTaskMgr);
    GFAsyncTaskExecutor(const GFAsyncTaskExecutor&) = delete;
    GFAsyncTaskExecutor& operator=(const GFAsyncTaskExecutor&) = delete;
    virtual ~GFAsyncTaskExecutor();

    GFAsyncTaskPtr ExecuteTask();
    void IncrementPauseCounter();
    void DecrementPauseCounter();
    bool IsPaused() const { return mPauseCounter != 0; }
    bool IsExecutingTask() const { return mClientTask && !mClientTask->IsDone(); }
    GFAsyncTaskMgr& AsyncTaskMgr() const { return mAsyncTaskMgr; }
    std::uint32_t InstanceSerialNumber() const { return mSerialNumber; }

    virtual std::string GetContextDescription() const;
    virtual std::string Name() const;

    static void SetClassEventHandler(std::shared_ptr<IClassEventHandler> aHandler);
    /// While the application is constrained during a home-run derby, no executor that lives to hear it starts its work.
    static void HandleConstrainedModeChanged(bool constrained);
    bool IsConstrained() const;

protected:
    /// Starts the work and returns the task that stands for it.
    virtual GFAsyncTaskPtr Execute();
    virtual void Pause() {}
    virtual void Resume() {}

private:
    class TaskStarter;

    void StartPendingTask();
    void OnWorkEnded();

    GFAsyncTaskMgr& mAsyncTaskMgr;
    std::uint32_t mSerialNumber;
    std::uint64_t mConstrainedSignalCountAtCreation;
    std::shared_ptr<TaskStarter> mTaskStarter;
    std::uint32_t mPauseCounter = 0;
    bool mTaskWasPaused = false;
    bool mIsStartTaskPending = false;
    GFMasterAsyncTaskPtr mClientTask;
    GFAsyncTaskPtr mTask;
    GFAsyncTask::EventHandler mEventHandler{[this](GFAsyncTask&) { OnWorkEnded(); }};
};

using GFAsyncTaskExecutorPtr = std::shared_ptr<GFAsyncTaskExecutor>;

/// An executor whose work is a function of its owner.
class GFDelegateTaskExecutor : public GFAsyncTaskExecutor {
public:
    using Work = std::function<GFAsyncTaskPtr()>;
    /// Gives the description that follows the serial number.
    using Describe = std::function<std::string()>;

    GFDelegateTaskExecutor(GFAsyncTaskMgr& aAsyncTaskMgr, std::string aName, Work aWork, Describe aDescribe = {});

    std::string GetContextDescription() const override;
    std::string Name() const override { return mName; }

protected:
    GFAsyncTaskPtr Execute() override { return mWork(); }

private:
    std::string mName;
    Work mWork;
    Describe mDescribe;
};

/// An executor whose work runs once per frame until it terminates itself.
class GFRunnableAsyncTaskExecutor : public GFAsyncTaskExecutor {
public:
    explicit GFRunnableAsyncTaskExecutor(GFAsyncTaskMgr& aAsyncTaskMgr);

protected:
    GFAsyncTaskPtr Execute() override;
    virtual void StartTask() = 0;
    virtual void Run() = 0;
    void TerminateTask();

private:
    GFDelegateRunnable mRunnable{[this] { Run(); }, [this] { return GetContextDescription(); }};
    GFMasterAsyncTaskPtr mRunTask;
};

/// Waits for a time, not counting pauses. A model for other per-frame executors.
class TimerTaskExecutor : public GFRunnableAsyncTaskExecutor {
public:
    TimerTaskExecutor(float aResetValue, GFAsyncTaskMgr& aAsyncTaskMgr);

protected:
    void StartTask() override { mTimeLeft = mResetValue; }
    void Run() override;

private:
    float mResetValue;
    float mTimeLeft = 0.0f;
};

}  // namespace framework
