#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "framework/async/gf_event_mgr.h"
#include "framework/async/gf_runnable.h"

namespace framework {

class GFAsyncTask;
class GFAsyncTaskMgr;
class GFMasterAsyncTask;

/// Tasks are shared by whoever waits for them; always make them with std::make_shared.
using GFAsyncTaskPtr = std::shared_ptr<GFAsyncTask>;
using GFMasterAsyncTaskPtr = std::shared_ptr<GFMasterAsyncTask>;

ENGINE_ENUM(GFAsyncTaskStatus, eActive, eDone, eFailed);

/// A result that starts active and is set once to done or failed. Its handlers hear of it in an event pass, never
/// inline.
class GFAsyncTask : public std::enable_shared_from_this<GFAsyncTask>, private GFEventMgr::IEventHandler {
public:
    using Status = GFAsyncTaskStatus;

    /// A handler that is destroyed before the task ends is simply not called.
    class IEventHandler {
    public:
        IEventHandler() = default;
        IEventHandler(const IEventHandler&) = delete;
        IEventHandler& operator=(const IEventHandler&) = delete;
        virtual ~IEventHandler() = default;
        virtual void OnTaskStatusChanged(GFAsyncTask& aTask) = 0;

    private:
        friend class GFAsyncTask;
        std::shared_ptr<IEventHandler*> mSelf = std::make_shared<IEventHandler*>(this);
    };

    /// A handler to keep as a member, made from a callable.
    class EventHandler final : public IEventHandler {
    public:
        explicit EventHandler(std::function<void(GFAsyncTask&)> aCallback) : mCallback(std::move(aCallback)) {}
        void OnTaskStatusChanged(GFAsyncTask& aTask) override { mCallback(aTask); }

    private:
        std::function<void(GFAsyncTask&)> mCallback;
    };

    explicit GFAsyncTask(GFAsyncTaskMgr& aAsyncTaskMgr, Status aStatus = Status::eActive);

    Status TaskStatus() const { return mStatus; }
    /// A failed task is never done.
    bool IsDone() const { return mStatus == Status::eDone; }
    GFAsyncTaskMgr& AsyncTaskMgr() const { return mAsyncTaskMgr; }
    std::uint32_t InstanceSerialNumber() const { return mSerialNumber; }

    void AddEventHandler(IEventHandler& aEventHandler);
    /// The same, and the task keeps the handler alive until it has been called.
    void AddEventHandler(std::shared_ptr<IEventHandler> aEventHandler);
    void SetDone() { SetStatus(Status::eDone); }
    void SetFailed() { SetStatus(Status::eFailed); }

    std::string GetContextDescription() const override;

protected:
    void SetStatus(Status aStatus);

private:
    struct Subscription {
        std::weak_ptr<IEventHandler*> handler;
        std::shared_ptr<IEventHandler> keepAlive;
    };

    void Subscribe(IEventHandler& aEventHandler, std::shared_ptr<IEventHandler> aKeepAlive);
    void RegisterNotifier();
    void OnProcessEvent() override;

    GFAsyncTaskMgr& mAsyncTaskMgr;
    std::uint32_t mSerialNumber;
    Status mStatus;
    std::vector<Subscription> mEventHandlerList;
    /// The handlers being called in this pass; until the last has been called they still count as added.
    std::vector<Subscription> mNotifiedHandlerList;
};

/// The task that an owner hands out and ends itself.
class GFMasterAsyncTask : public GFAsyncTask {
public:
    GFMasterAsyncTask(GFAsyncTaskMgr& aAsyncTaskMgr, std::string contextDescription);

    void TerminateTask(bool aSuccess) { SetStatus(aSuccess ? Status::eDone : Status::eFailed); }
    std::string GetContextDescription() const override;

    std::string ContextDescription;
};

/// Drives all cooperative work of the game, one frame at a time.
class GFAsyncTaskMgr {
public:
    GFAsyncTaskMgr();
    GFAsyncTaskMgr(const GFAsyncTaskMgr&) = delete;
    GFAsyncTaskMgr& operator=(const GFAsyncTaskMgr&) = delete;

    /// Runs the runnables, then event passes until nothing is registered any more.
    void RunFrame(float aFrameDuration);

    GFEventMgr& EventMgr() { return mEventMgr; }
    GFRunnableMgr& RunnableMgr() { return mRunnableMgr; }
    /// What an operation returns when there is nothing to wait for.
    const GFAsyncTaskPtr& DoneInstance() const { return mDoneInstance; }
    /// What an operation returns when it refuses a request.
    const GFAsyncTaskPtr& FailedInstance() const { return mFailedInstance; }
    GFMasterAsyncTaskPtr CreateMasterTask(std::string contextDescription);

    std::string GetContextDescription(const GFAsyncTaskExecutor& executor) const;

private:
    GFEventMgr mEventMgr;
    GFRunnableMgr mRunnableMgr;
    GFAsyncTaskPtr mDoneInstance;
    GFAsyncTaskPtr mFailedInstance;
};

}  // namespace framework
