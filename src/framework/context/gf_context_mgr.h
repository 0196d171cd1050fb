#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/trackable.h"
#include "framework/async/gf_async_priority_node.h"
#include "framework/async/gf_async_task_queue.h"
#include "framework/context/gf_context_factory.h"
#include "framework/context/gf_context_uid_stack.h"

namespace framework {

class GFAsyncTaskGroup;
class GFContext;
class GFContextSystem;

/// One flow of the game: a family of numbered contexts, entered one at a time, with a history for going back. While
/// a manager is navigating, the managers ranked below it are unfocused and hold their transitions. Uid 0 is "none".
class GFContextMgr : public engine::Trackable {
public:
    /// The tasks of one requested transition; all null when the request was refused during shutdown.
    struct ContextTransition {
        /// Done when the context has been entered.
        GFAsyncTaskPtr EnterContextTask;
        /// Done when it has later been left.
        GFAsyncTaskPtr LeaveContextTask;
        /// Done when the navigation that it belongs to has ended.
        GFAsyncTaskPtr LeaveNavigationContextTask;
    };

    /// Trace hook of all managers.
    class IClassEventHandler {
    public:
        virtual ~IClassEventHandler() = default;
        virtual void OnRequestContextTransition(GFContextMgr& aContextMgr, GFId aContextUid, GFId aTransitionId,
                                                bool aShouldSaveToHistory) = 0;
        virtual void OnRequestContextBackTransition(GFContextMgr& aContextMgr, GFId aContextUid,
                                                    GFId aTransitionId) = 0;
        virtual void OnRequestContextEnd(GFContextMgr& aContextMgr) = 0;
    };

    explicit GFContextMgr(GFAsyncTaskMgr& aAsyncTaskMgr);
    virtual ~GFContextMgr();

    void RegisterContextUid(GFId aContextUid, bool aIsNavigationContext = false);
    GFContext& GetOrCreate(GFId aContextUid) { return _contextFactory.GetOrCreate(aContextUid); }
    GFContext* Get(GFId aContextUid) const { return _contextFactory.Get(aContextUid); }
    GFAsyncTaskPtr CreateAllContexts();
    const std::vector<GFId>& GetContextUidList() const { return _contextFactory.GetContextUidList(); }
    /// Ranks this manager above another. Only before any transition has run.
    void AddFocusPriority(GFContextMgr& aChildManager);

    /// Queues leaving the current context and entering another. Nothing happens before the next event pass.
    ContextTransition RequestContextTransition(GFId aContextUid, GFId aTransitionId = {}, std::any userData = {},
                                               bool aPushToNavigationStack = true);
    /// Enters the generic popup, which reads which popup it is from the transition id.
    ContextTransition RequestGenericPopupTransition(GFId transitionId, std::any userData = {},
                                                    bool aPushToNavigationStack = true);
    /// Goes back to a context of the history; uid 0 means one step back.
    ContextTransition RequestContextBackTransition(GFId aContextUid = {}, GFId aTransitionId = {},
                                                   std::any userData = {});
    /// Leaves the current context without entering another.
    GFAsyncTaskPtr RequestContextEnd();
    GFAsyncTaskPtr LoadContext(GFId aContextUid);
    GFAsyncTaskPtr UnloadContext(GFId aContextUid);

    GFId CurrentContextUid() const { return mCurrentContextUid; }
    GFContext* CurrentContext() const { return mCurrentContext; }
    GFId PreviousContextUid() const { return mPreviousContextUid; }
    void SetPreviousContextUid(GFId aContextUid) { mPreviousContextUid = aContextUid; }
    /// The oldest uid that has been requested and not yet entered.
    GFId NextContextUid() const { return mPendingContextUidQueue.empty() ? GFId() : mPendingContextUidQueue.front(); }
    void SetNextContextUid(GFId aContextUid) { mPendingContextUidQueue = {aContextUid}; }
    /// Where the queued transitions will end.
    GFId FinalContextUid() const { return mFinalContextUid; }
    /// Where one step back would lead now.
    GFId BackTransitionContextUid() const;
    std::uint32_t PendingContextTransitionCount() const;

    /// Throws before the manager has been added to a system.
    GFContextSystem& ContextSystem() const;
    GFAsyncTaskMgr& AsyncTaskMgr() const { return mAsyncTaskMgr; }
    GFAsyncPriorityNode& FocusPriorityNode() { return mFocusPriorityNode; }

    virtual void Dispose() { _contextFactory.Dispose(); }
    virtual std::string GetContextDescription() const;
    virtual std::string Name() const;

    static void SetClassEventHandler(std::shared_ptr<IClassEventHandler> aHandler);

protected:
    virtual void LogRequestedContext(GFId /*aContextUid*/) {}
    virtual std::unique_ptr<GFContext> CreateContext(GFId aContextUid) = 0;

private:
    friend class GFContextFactory;
    friend class GFContextSystem;

    class FocusAsyncPriorityNode : public GFAsyncPriorityNode {
    public:
        explicit FocusAsyncPriorityNode(GFContextMgr& aOwner)
            : GFAsyncPriorityNode(aOwner.AsyncTaskMgr()), mOwner(aOwner) {}

    protected:
        GFAsyncTaskPtr Pause() override { return mOwner.UnfocusManager(); }
        GFAsyncTaskPtr Resume() override { return mOwner.FocusManager(); }

    private:
        GFContextMgr& mOwner;
    };

    using Step = GFAsyncTaskPtr (GFContextMgr::*)();

    bool IsShuttingDown() const;
    GFAsyncTaskPtr PushStep(GFAsyncTaskQueue& aQueue, const char* aTaskId, Step aStep);
    GFAsyncTaskPtr PushLeaveSteps();
    ContextTransition PrepareTransition(GFId aContextUid, GFId aTransitionId, std::any userData);
    GFAsyncTaskPtr EnterContext(GFId aContextUid, GFId aTransitionId, std::any userData,
                                GFMasterAsyncTaskPtr aLeaveTask);
    GFAsyncTaskPtr LeaveCurrentContext();
    GFAsyncTaskPtr PostLeaveCurrentContext();
    void EndNavigation();
    GFAsyncTaskPtr ActivatePriorityNode() { return mFocusPriorityNode.PushActivateRequest(); }
    GFAsyncTaskPtr DeactivatePriorityNode() { return mFocusPriorityNode.PushDeactivateRequest(); }
    GFContext* NavigationContext();
    GFAsyncTaskPtr EnterNavigationContext();
    GFAsyncTaskPtr LeaveNavigationContext();

    GFAsyncTaskPtr UnfocusManager();
    GFAsyncTaskPtr FocusManager();
    GFAsyncTaskPtr UnfocusIfActive(GFContext* aContext, GFContext*& aToRefocus);
    GFAsyncTaskPtr Refocus(GFContext*& aToRefocus);
    GFAsyncTaskPtr UnfocusCurrentContext() { return UnfocusIfActive(mCurrentContext, mUnfocusedContext); }
    GFAsyncTaskPtr FocusCurrentContext() { return Refocus(mUnfocusedContext); }
    GFAsyncTaskPtr UnfocusNavigationContext() { return UnfocusIfActive(NavigationContext(), mUnfocusedNavigation); }
    GFAsyncTaskPtr FocusNavigationContext() { return Refocus(mUnfocusedNavigation); }
    GFAsyncTaskPtr ResumeContextTransitions();

    GFAsyncTaskMgr& mAsyncTaskMgr;
    GFContextSystem* mContextSystem = nullptr;
    GFId mCurrentContextUid;
    GFId mPreviousContextUid;
    GFId mFinalContextUid;
    GFId mNavigationContextUid;
    bool mWasFinalContextPushedToNavigationStack = false;
    /// From the first queued transition of a navigation until its end.
    bool mIsNavigating = false;
    GFContext* mCurrentContext = nullptr;
    GFContext* mUnfocusedContext = nullptr;
    GFContext* mUnfocusedNavigation = nullptr;
    GFMasterAsyncTaskPtr mCurrentContextLeaveTask;
    std::shared_ptr<GFAsyncTaskGroup> mLeaveNavigationContextTask;
    GFContextFactory _contextFactory;
    GFContextUidStack mNavigationStack;
    GFAsyncTaskQueue mTaskQueue;
    GFAsyncTaskQueue mFocusTaskQueue;
    std::deque<GFId> mPendingContextUidQueue;
    FocusAsyncPriorityNode mFocusPriorityNode;
};

}  // namespace framework
