/*
 * Runs a piece of work that can be started again and again, with a client task for the caller and
 * an inner task for the work itself. ExecuteTask only registers a start; StartPendingTask then
 * calls Execute in an event pass, and OnWorkEnded carries the inner result over to the client
 * task. Pauses are counted and either reach the running work or hold back a start that is still
 * pending. The subclasses at the end supply the work from a callable or from a function run each
 * frame.
 */
#include "framework/async/gf_async_task_executor.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/global.h"
#include "framework/core/class_name.h"
#include "framework/core/errors.h"
#include "framework/core/game_hooks.h"

namespace framework {
namespace {

struct ExecutorClassState {
    std::uint32_t nextSerialNumber = 1;
    /// What the last constrained-mode signal said, and how many signals there have been. An executor hears only the
    /// signals given in its own life.
    bool constrained = false;
    std::uint64_t constrainedSignalCount = 0;
    std::shared_ptr<GFAsyncTaskExecutor::IClassEventHandler> eventHandler;
};

// Serial numbers, the constrained flag and the trace hook are shared by all executors; the hook is
// null until one is set, so it is tested before use.
ExecutorClassState& Executors() {
    return engine::Global<ExecutorClassState>();
}

}  // namespace

/// A registration can outlast its executor, so the executor lets go of it when it dies.
class GFAsyncTaskExecutor::TaskStarter : public GFEventMgr::IEventHandler {
public:
    explicit TaskStarter(GFAsyncTaskExecutor* aOwner) : mOwner(aOwner) {}

    void Detach() { mOwner = nullptr; }

    void OnProcessEvent() override {
        if (mOwner != nullptr) {
            mOwner->StartPendingTask();
        }
    }

    std::string GetContextDescription() const override { return mOwner ? mOwner->GetContextDescription() : ""; }

private:
    GFAsyncTaskExecutor* mOwner;
};

GFAsyncTaskExecutor::GFAsyncTaskExecutor(GFAsyncTaskMgr& aAsyncTaskMgr)
    : mAsyncTaskMgr(aAsyncTaskMgr),
      mSerialNumber(Executors().nextSerialNumber++),
      mConstrainedSignalCountAtCreation(Executors().constrainedSignalCount),
      mTaskStarter(std::make_shared<TaskStarter>(this)) {}

GFAsyncTaskExecutor::~GFAsyncTaskExecutor() {
    mTaskStarter->Detach();
}

GFAsyncTaskPtr GFAsyncTaskExecutor::ExecuteTask() {
    if (IsExecutingTask()) {
        throw InvalidOperationError("Already executing a task.");
    }
    mIsStartTaskPending = true;
    // The start is only registered here, so the caller can add handlers to the returned task
    // before the work begins.
    mAsyncTaskMgr.EventMgr().RegisterEvent(mTaskStarter);
    mClientTask = mAsyncTaskMgr.CreateMasterTask(GetContextDescription());
    return mClientTask;
}

void GFAsyncTaskExecutor::StartPendingTask() {
    // The starter can be registered twice, by ExecuteTask and again by the end of a pause; the
    // pending flag lets only one of them start the work. A start met by a pause stays pending, and
    // DecrementPauseCounter registers it anew.
    if (IsConstrained() || !mIsStartTaskPending || IsPaused()) {
        return;
    }
    mIsStartTaskPending = false;
    if (const auto& hook = Executors().eventHandler) {
        hook->OnExecuteTask(*this);
    }
    try {
        mTask = Execute();
        if (!mTask) {
            throw InvalidOperationError("Execute() method returned a null reference.");
        }
    } catch (...) {
        // Work that could not start has failed; whoever waits for it must not wait for ever.
        mTask = mAsyncTaskMgr.FailedInstance();
        mTask->AddEventHandler(mEventHandler);
        throw;
    }
    // Even a task that is already done reports in a later pass, so OnWorkEnded does not run inside
    // this call.
    mTask->AddEventHandler(mEventHandler);
}

void GFAsyncTaskExecutor::OnWorkEnded() {
    // Both members are cleared before the handlers of the client task hear of the end, so a
    // handler may call ExecuteTask again.
    const bool succeeded = std::exchange(mTask, nullptr)->IsDone();
    std::exchange(mClientTask, nullptr)->TerminateTask(succeeded);
    // Pause levels end with the run. Whoever still holds one must check IsPaused before giving it
    // back, because DecrementPauseCounter throws at zero.
    mPauseCounter = 0;
    if (const auto& hook = Executors().eventHandler; hook && succeeded) {
        hook->OnTaskDone(*this);
    }
}

void GFAsyncTaskExecutor::IncrementPauseCounter() {
    if (mPauseCounter++ != 0) {
        return;
    }
    // Remembers whether Pause was called, so that Resume is called only to match it. Before the
    // work has started mTask is null and the pause merely delays the start. Levels nest: 0 to 1
    // pauses, 1 to 2 does nothing, and only the return to 0 resumes.
    mTaskWasPaused = mTask && !mTask->IsDone();
    if (mTaskWasPaused) {
        if (const auto& hook = Executors().eventHandler) {
            hook->OnPauseTask(*this);
        }
        Pause();
    }
}

void GFAsyncTaskExecutor::DecrementPauseCounter() {
    if (mPauseCounter == 0) {
        throw InvalidOperationError("'mPauseCounter' is already zero.");
    }
    if (--mPauseCounter != 0) {
        return;
    }
    if (mTaskWasPaused) {
        if (const auto& hook = Executors().eventHandler) {
            hook->OnResumeTask(*this);
        }
        Resume();
    }
    if (mIsStartTaskPending) {
        mAsyncTaskMgr.EventMgr().RegisterEvent(mTaskStarter);
    }
}

GFAsyncTaskPtr GFAsyncTaskExecutor::Execute() {
    return mAsyncTaskMgr.DoneInstance();
}

std::string GFAsyncTaskExecutor::GetContextDescription() const {
    return fmt::format("#{0} missing override for {1}::GetContextDescription()", mSerialNumber, Name());
}

std::string GFAsyncTaskExecutor::Name() const {
    return ClassName(typeid(*this));
}

void GFAsyncTaskExecutor::SetClassEventHandler(std::shared_ptr<IClassEventHandler> aHandler) {
    Executors().eventHandler = std::move(aHandler);
}

bool GFAsyncTaskExecutor::IsConstrained() const {
    // One created after the last signal has not heard it and starts unconstrained.
    const ExecutorClassState& executors = Executors();
    // An executor created after two signals holds 2 and ignores the flag; the third signal makes
    // the counts differ, 3 against 2, and from then on the flag applies to it.
    return executors.constrained && executors.constrainedSignalCount != mConstrainedSignalCountAtCreation;
}

void GFAsyncTaskExecutor::HandleConstrainedModeChanged(bool constrained) {
    ExecutorClassState& executors = Executors();
    // The derby is asked about only when a signal comes, so a later change of context has no
    // effect until the next signal.
    executors.constrained = constrained && GameHooks::Get().isHomeRunDerbyContext();
    ++executors.constrainedSignalCount;
}

GFDelegateTaskExecutor::GFDelegateTaskExecutor(GFAsyncTaskMgr& aAsyncTaskMgr, std::string aName, Work aWork,
                                               Describe aDescribe)
    : GFAsyncTaskExecutor(aAsyncTaskMgr),
      mName(std::move(aName)),
      mWork(std::move(aWork)),
      mDescribe(std::move(aDescribe)) {}

std::string GFDelegateTaskExecutor::GetContextDescription() const {
    return mDescribe ? fmt::format("#{0} {1}", InstanceSerialNumber(), mDescribe())
                     : fmt::format("#{0}", InstanceSerialNumber());
}

GFRunnableAsyncTaskExecutor::GFRunnableAsyncTaskExecutor(GFAsyncTaskMgr& aAsyncTaskMgr)
    : GFAsyncTaskExecutor(aAsyncTaskMgr) {
    mRunnable.SetRunnableMgr(&aAsyncTaskMgr.RunnableMgr());
}

GFAsyncTaskPtr GFRunnableAsyncTaskExecutor::Execute() {
    mRunnable.StartRunning();
    auto task = AsyncTaskMgr().CreateMasterTask(GetContextDescription());
    // Set before StartTask, which may already call TerminateTask. That clears the member, while
    // the local pointer keeps the task to return.
    mRunTask = task;
    StartTask();
    return task;
}

// Call it once per run: mRunTask is null afterwards, until the next Execute.
void GFRunnableAsyncTaskExecutor::TerminateTask() {
    mRunnable.StopRunning();
    std::exchange(mRunTask, nullptr)->SetDone();
}

TimerTaskExecutor::TimerTaskExecutor(float aResetValue, GFAsyncTaskMgr& aAsyncTaskMgr)
    : GFRunnableAsyncTaskExecutor(aAsyncTaskMgr), mResetValue(aResetValue) {}

void TimerTaskExecutor::Run() {
    if (IsPaused()) {
        return;
    }
    // With a reset value of 1.0 and frames of 0.4 the time left goes 0.6, 0.2, -0.2, so the third
    // unpaused frame ends the wait. The excess is not carried over, since StartTask sets the full
    // time again.
    mTimeLeft -= AsyncTaskMgr().RunnableMgr().FrameDuration();
    if (mTimeLeft <= 0.0f) {
        TerminateTask();
    }
}

}  // namespace framework
