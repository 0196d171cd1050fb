#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/lifetime/trackable.h"
#include "framework/async/gf_async_task_queue.h"
#include "framework/context/gf_context_mgr.h"

namespace framework {

/// The root of the game's flow: it owns the task manager and one context manager per class, and runs the session.
class GFContextSystem : public engine::Trackable {
public:
    GFContextSystem();
    virtual ~GFContextSystem();

    /// The number is for the caller's bookkeeping; managers are found by their exact class.
    void AddContextMgr(GFId aContextMgrUid, std::unique_ptr<GFContextMgr> aContextMgr);
    /// Makes a T on the system's task manager and adds it.
    template <class T, class... Args>
    T& AddContextMgr(Args&&... args) {
        auto manager = std::make_unique<T>(mAsyncTaskMgr, std::forward<Args>(args)...);
        T& added = *manager;
        AddContextMgr(GFId(), std::move(manager));
        return added;
    }

    template <class T>
    void SetEntryPoint(GFId aInitialContextUid) {
        SetEntryPoint(typeid(T), aInitialContextUid);
    }

    GFContextMgr& GetContextMgr(std::type_index aContextMgrType) const;
    template <class T>
    T& GetContextMgr() const {
        return static_cast<T&>(GetContextMgr(typeid(T)));
    }

    /// The session's task stays active until termination has ended.
    GFAsyncTaskPtr StartSession();
    void UpdateSession(float aFrameDuration) { mAsyncTaskMgr.RunFrame(aFrameDuration); }
    void TerminateSession();

    GFContextSystemStatus Status() const { return mStatus; }
    GFAsyncTaskMgr& AsyncTaskMgr() { return mAsyncTaskMgr; }
    GFRunnableMgr& RunnableMgr() { return mAsyncTaskMgr.RunnableMgr(); }
    virtual std::string GetContextDescription() const { return "GFContextSystem"; }

private:
    struct EntryPoint {
        std::type_index initialContextMgrType;
        GFId mInitialContextUid;
    };

    // The three steps of a termination, made once and run again at every termination.
    class LeaveAllContextsTaskExecutor;
    class UnloadAllContextsTaskExecutor;
    class PostTerminateSessionTaskExecutor;

    void SetEntryPoint(std::type_index aContextMgrType, GFId aInitialContextUid);
    GFContextMgr* FindContextMgr(std::type_index aContextMgrType) const;
    GFAsyncTaskPtr OnLeaveAllContextsTaskExecute();
    GFAsyncTaskPtr OnPostTerminateSessionTaskExecute();

    GFAsyncTaskMgr mAsyncTaskMgr;
    std::vector<std::unique_ptr<GFContextMgr>> mContextMgrs;
    GFMasterAsyncTaskPtr mSessionTask;
    std::optional<EntryPoint> mEntryPoint;
    GFContextSystemStatus mStatus = GFContextSystemStatus::eIdle;
    GFAsyncTaskQueue mTaskQueue;
    std::shared_ptr<LeaveAllContextsTaskExecutor> mLeaveAllContextsTaskExecutor;
    std::shared_ptr<UnloadAllContextsTaskExecutor> mUnloadAllContextsTaskExecutor;
    std::shared_ptr<PostTerminateSessionTaskExecutor> mPostTerminateSessionTaskExecutor;
};

}  // namespace framework
