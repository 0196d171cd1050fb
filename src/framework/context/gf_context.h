#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/lifetime/trackable.h"
#include "framework/async/gf_async_task_queue.h"
#include "framework/async/gf_async_task_scheduler.h"
#include "framework/context/gf_context_types.h"

namespace framework {

class GFContextComponent;
class GFContextMgr;
class GFContextSystem;

/// One screen or mode of the game. It loads, enters, leaves, unloads, unfocuses and focuses all its components
/// together; they run side by side unless a dependency orders them. A derived constructor adds the components.
class GFContext : public engine::Trackable {
public:
    /// Trace hook of all contexts.
    class IClassEventHandler {
    public:
        virtual ~IClassEventHandler() = default;
        virtual void OnActionStart(GFContext& aContext, GFContextAction aAction) = 0;
        virtual void OnActionDone(GFContext& aContext, GFContextAction aAction) = 0;
    };

    /// One queued action. It ends done even when a component's task has failed.
    class ContextActionExecutor : public GFAsyncTaskExecutor {
    public:
        ContextActionExecutor(GFContext& aContext, GFContextAction aAction, GFId aTransitionId);

        GFContext& GetContext() const { return mContext; }
        std::string GetContextDescription() const override;

    protected:
        GFAsyncTaskPtr Execute() override;

    private:
        void OnTaskDone(const GFAsyncTask& aSchedulerTask);

        GFContext& mContext;
        GFContextAction mAction;
        GFId mTransitionId;
        GFMasterAsyncTaskPtr mActionTask;
        GFAsyncTask::EventHandler mSchedulerHandler{[this](GFAsyncTask& aTask) { OnTaskDone(aTask); }};
    };

    explicit GFContext(GFAsyncTaskMgr& aAsyncTaskMgr);
    virtual ~GFContext();

    GFAsyncTaskMgr& AsyncTaskMgr() const { return mAsyncTaskMgr; }
    /// These two throw until the manager's factory has recorded the context, so not in a constructor.
    GFContextMgr& ContextMgr() const;
    GFContextSystem& ContextSystem() const;

    GFContextLoadStatus LoadStatus() const { return mLoadStatus; }
    GFContextEnterStatus EnterStatus() const { return mEnterStatus; }
    GFContextFocusStatus FocusStatus() const { return mFocusStatus; }
    bool IsActive() const { return mEnterStatus != GFContextEnterStatus::eNotEntered; }
    /// Whether the latest action of a category was cut short by a failed task.
    bool DidLastActionFail(GFContextStatusCategory aCategory) const;

    GFId TransitionId() const { return mTransitionId; }
    const std::any& UserData() const { return _userData; }
    /// Null when the transition carried nothing, or something of another type.
    template <class T>
    const T* UserDataAs() const {
        return std::any_cast<T>(&_userData);
    }
    void SetUserData(std::any userData) { _userData = std::move(userData); }

    void AddContextComponent(std::shared_ptr<GFContextComponent> aContextComponent);
    /// Makes a T and adds it.
    template <class T, class... Args>
    T& AddContextComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        AddContextComponent(std::shared_ptr<GFContextComponent>(component));
        return *component;
    }

    /// Within one action, the second component (or one task of it) waits for the first (or one task of it).
    void AddContextComponentDependency(GFContextAction aAction, GFContextComponent& aFirst,
                                       GFContextComponent& aSecond);
    void AddContextComponentDependency(GFContextAction aAction, GFContextComponent& aFirst, std::uint32_t aFirstTaskUid,
                                       GFContextComponent& aSecond);
    void AddContextComponentDependency(GFContextAction aAction, GFContextComponent& aFirst, GFContextComponent& aSecond,
                                       std::uint32_t aSecondTaskUid);
    void AddContextComponentDependency(GFContextAction aAction, GFContextComponent& aFirst, std::uint32_t aFirstTaskUid,
                                       GFContextComponent& aSecond, std::uint32_t aSecondTaskUid);

    void AddTag(GFId aTag) { mTagSet.insert(aTag); }
    bool HasTag(GFId aTag) const { return mTagSet.contains(aTag); }
    /// Whether the transition in progress enters or leaves the group of contexts that carry the tag.
    bool IsEnteringTagGroup(GFId aTag) const;
    bool IsLeavingTagGroup(GFId aTag) const;

    GFAsyncTaskPtr PushLoadActionRequest();
    GFAsyncTaskPtr PushUnloadActionRequest();
    /// Loads first when no load has been queued.
    GFAsyncTaskPtr PushEnterActionRequest(GFId aTransitionId);
    GFAsyncTaskPtr PushLeaveActionRequest();
    GFAsyncTaskPtr PushUnfocusActionRequest();
    GFAsyncTaskPtr PushFocusActionRequest();
    GFAsyncTaskPtr PushLoadActionRequestIfNecessary();
    GFAsyncTaskPtr PushUnloadActionRequestIfNecessary();

    void AddTaskExecutor(GFContextAction aAction, GFAsyncTaskExecutorPtr aTaskExecutor);
    void AddTaskExecutorDependency(GFContextAction aAction, const GFAsyncTaskExecutor& aFirst,
                                   const GFAsyncTaskExecutor& aSecond);

    virtual std::string GetContextDescription() const { return {}; }
    virtual void Dispose() {}
    virtual std::string Name() const;

    static void SetClassEventHandler(std::shared_ptr<IClassEventHandler> aHandler);

private:
    friend class GFContextFactory;

    GFAsyncTaskScheduler& Scheduler(GFContextAction aAction);
    GFAsyncTaskPtr PushAction(GFAsyncTaskQueue& aQueue, GFContextAction aAction, GFId aTransitionId = {});
    void CheckStatus(GFContextLoadStatus aLoadStatus, GFContextEnterStatus aEnterStatus) const;
    void UpdateFocusStatus(GFContextFocusStatus aExpected, GFContextFocusStatus aNew);
    void CheckDependency(const GFContextComponent& aFirst, const GFContextComponent& aSecond) const;
    bool IsOutsideTagGroup(GFId aContextUid, GFId aTag) const;
    void OnPreAction(GFContextAction aAction, GFId aTransitionId);
    void OnPostAction(GFContextAction aAction);

    GFAsyncTaskMgr& mAsyncTaskMgr;
    GFContextMgr* mContextMgr = nullptr;
    std::any _userData;
    GFId mTransitionId;
    GFContextLoadStatus mLoadStatus = GFContextLoadStatus::eNotLoaded;
    GFContextEnterStatus mEnterStatus = GFContextEnterStatus::eNotEntered;
    GFContextFocusStatus mFocusStatus = GFContextFocusStatus::eFocused;
    /// The load status once every queued action has run.
    GFContextLoadStatus mPendingLoadStatus = GFContextLoadStatus::eNotLoaded;
    std::array<bool, kContextStatusCategoryCount> mLastActionFailed{};
    std::vector<std::shared_ptr<GFContextComponent>> mComponents;
    std::array<std::unique_ptr<GFAsyncTaskScheduler>, kContextActionCount> mTaskSchedulerArray;
    GFAsyncTaskQueue mDefaultTaskQueue;
    GFAsyncTaskQueue mFocusTaskQueue;
    GFAsyncTaskPtr mLastPendingLoadTask;
    GFAsyncTaskPtr mLastPendingUnloadTask;
    std::set<std::uint32_t> mTagSet;
};

}  // namespace framework
