#include "framework/context/gf_context.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/global.h"
#include "framework/context/gf_context_component.h"
#include "framework/context/gf_context_mgr.h"
#include "framework/core/class_name.h"
#include "framework/core/errors.h"
#include "framework/core/game_hooks.h"

namespace framework {
namespace {

struct ContextClassState {
    std::shared_ptr<GFContext::IClassEventHandler> eventHandler;
};

GFContext::IClassEventHandler* ContextTrace() {
    return engine::Global<ContextClassState>().eventHandler.get();
}

}  // namespace

GFContext::ContextActionExecutor::ContextActionExecutor(GFContext& aContext, GFContextAction aAction,
                                                        GFId aTransitionId)
    : GFAsyncTaskExecutor(aContext.AsyncTaskMgr()),
      mContext(aContext),
      mAction(aAction),
      mTransitionId(aTransitionId) {}

std::string GFContext::ContextActionExecutor::GetContextDescription() const {
    if (CategoryOf(mAction) == GFContextStatusCategory::eFocusStatus) {
        return {};
    }
    if (CategoryOf(mAction) == GFContextStatusCategory::eLoadStatus) {
        return fmt::format("action: {0}", engine::EnumName(mAction));
    }
    const std::uint32_t id = mAction == GFContextAction::eEnter ? mTransitionId : mContext.TransitionId();
    return fmt::format("action: {0}  transId: {1}/{2}", engine::EnumName(mAction), id,
                       GameHooks::Get().popupTransitionName(id));
}

GFAsyncTaskPtr GFContext::ContextActionExecutor::Execute() {
    if (auto* trace = ContextTrace()) {
        trace->OnActionStart(mContext, mAction);
    }
    mContext.OnPreAction(mAction, mTransitionId);
    mContext.Scheduler(mAction).ExecuteTask()->AddEventHandler(mSchedulerHandler);
    mActionTask = AsyncTaskMgr().CreateMasterTask(GetContextDescription());
    return mActionTask;
}

void GFContext::ContextActionExecutor::OnTaskDone(const GFAsyncTask& aSchedulerTask) {
    mContext.mLastActionFailed[static_cast<std::size_t>(CategoryOf(mAction))] = !aSchedulerTask.IsDone();
    mContext.OnPostAction(mAction);
    std::exchange(mActionTask, nullptr)->SetDone();
    if (auto* trace = ContextTrace()) {
        trace->OnActionDone(mContext, mAction);
    }
}

GFContext::GFContext(GFAsyncTaskMgr& aAsyncTaskMgr)
    : mAsyncTaskMgr(aAsyncTaskMgr),
      mDefaultTaskQueue(aAsyncTaskMgr),
      mFocusTaskQueue(aAsyncTaskMgr),
      mLastPendingLoadTask(aAsyncTaskMgr.DoneInstance()),
      mLastPendingUnloadTask(aAsyncTaskMgr.DoneInstance()) {
    for (auto& scheduler : mTaskSchedulerArray) {
        scheduler = std::make_unique<GFAsyncTaskScheduler>(aAsyncTaskMgr);
    }
}

GFContext::~GFContext() = default;

GFContextMgr& GFContext::ContextMgr() const {
    if (mContextMgr == nullptr) {
        throw InvalidOperationError(Name() + " has no manager yet.");
    }
    return *mContextMgr;
}

GFContextSystem& GFContext::ContextSystem() const {
    return ContextMgr().ContextSystem();
}

bool GFContext::DidLastActionFail(GFContextStatusCategory aCategory) const {
    return mLastActionFailed[static_cast<std::size_t>(aCategory)];
}

void GFContext::AddContextComponent(std::shared_ptr<GFContextComponent> aContextComponent) {
    mComponents.push_back(aContextComponent);
    aContextComponent->AttachToContext(*this);
}

void GFContext::CheckDependency(const GFContextComponent& aFirst, const GFContextComponent& aSecond) const {
    if (&aFirst == &aSecond) {
        throw InvalidArgumentError("Components must be different");
    }
    if (mLoadStatus != GFContextLoadStatus::eNotLoaded) {
        throw InvalidOperationError("Load status is incorrect.");
    }
}

void GFContext::AddContextComponentDependency(GFContextAction aAction, GFContextComponent& aFirst,
                                              GFContextComponent& aSecond) {
    CheckDependency(aFirst, aSecond);
    const GFAsyncTaskExecutor& first = aFirst.GetActionDoneTaskExecutor(aAction);
    AddTaskExecutorDependency(aAction, first, aSecond.GetStartActionTaskExecutor(aAction));
}

void GFContext::AddContextComponentDependency(GFContextAction aAction, GFContextComponent& aFirst,
                                              std::uint32_t aFirstTaskUid, GFContextComponent& aSecond) {
    CheckDependency(aFirst, aSecond);
    const GFAsyncTaskExecutor& first = aFirst.GetActionTaskExecutor(aAction, aFirstTaskUid);
    AddTaskExecutorDependency(aAction, first, aSecond.GetStartActionTaskExecutor(aAction));
}

void GFContext::AddContextComponentDependency(GFContextAction aAction, GFContextComponent& aFirst,
                                              GFContextComponent& aSecond, std::uint32_t aSecondTaskUid) {
    CheckDependency(aFirst, aSecond);
    const GFAsyncTaskExecutor& first = aFirst.GetActionDoneTaskExecutor(aAction);
    AddTaskExecutorDependency(aAction, first, aSecond.GetActionTaskExecutor(aAction, aSecondTaskUid));
}

void GFContext::AddContextComponentDependency(GFContextAction aAction, GFContextComponent& aFirst,
                                              std::uint32_t aFirstTaskUid, GFContextComponent& aSecond,
                                              std::uint32_t aSecondTaskUid) {
    CheckDependency(aFirst, aSecond);
    const GFAsyncTaskExecutor& first = aFirst.GetActionTaskExecutor(aAction, aFirstTaskUid);
    AddTaskExecutorDependency(aAction, first, aSecond.GetActionTaskExecutor(aAction, aSecondTaskUid));
}

bool GFContext::IsOutsideTagGroup(GFId aContextUid, GFId aTag) const {
    return aContextUid == 0 || !ContextMgr().GetOrCreate(aContextUid).HasTag(aTag);
}

bool GFContext::IsEnteringTagGroup(GFId aTag) const {
    return HasTag(aTag) && IsOutsideTagGroup(ContextMgr().PreviousContextUid(), aTag);
}

bool GFContext::IsLeavingTagGroup(GFId aTag) const {
    return HasTag(aTag) && IsOutsideTagGroup(ContextMgr().NextContextUid(), aTag);
}

GFAsyncTaskPtr GFContext::PushAction(GFAsyncTaskQueue& aQueue, GFContextAction aAction, GFId aTransitionId) {
    return aQueue.PushTaskRequest(std::make_shared<ContextActionExecutor>(*this, aAction, aTransitionId));
}

GFAsyncTaskPtr GFContext::PushLoadActionRequest() {
    mPendingLoadStatus = GFContextLoadStatus::eLoaded;
    mLastPendingLoadTask = PushAction(mDefaultTaskQueue, GFContextAction::eLoad);
    return mLastPendingLoadTask;
}

GFAsyncTaskPtr GFContext::PushUnloadActionRequest() {
    mPendingLoadStatus = GFContextLoadStatus::eNotLoaded;
    mLastPendingUnloadTask = PushAction(mDefaultTaskQueue, GFContextAction::eUnload);
    return mLastPendingUnloadTask;
}

GFAsyncTaskPtr GFContext::PushEnterActionRequest(GFId aTransitionId) {
    PushLoadActionRequestIfNecessary();
    return PushAction(mDefaultTaskQueue, GFContextAction::eEnter, aTransitionId);
}

GFAsyncTaskPtr GFContext::PushLeaveActionRequest() {
    return PushAction(mDefaultTaskQueue, GFContextAction::eLeave);
}

GFAsyncTaskPtr GFContext::PushUnfocusActionRequest() {
    return PushAction(mFocusTaskQueue, GFContextAction::eUnfocus);
}

GFAsyncTaskPtr GFContext::PushFocusActionRequest() {
    return PushAction(mFocusTaskQueue, GFContextAction::eFocus);
}

GFAsyncTaskPtr GFContext::PushLoadActionRequestIfNecessary() {
    return mPendingLoadStatus == GFContextLoadStatus::eLoaded ? mLastPendingLoadTask : PushLoadActionRequest();
}

GFAsyncTaskPtr GFContext::PushUnloadActionRequestIfNecessary() {
    return mPendingLoadStatus == GFContextLoadStatus::eNotLoaded ? mLastPendingUnloadTask : PushUnloadActionRequest();
}

GFAsyncTaskScheduler& GFContext::Scheduler(GFContextAction aAction) {
    return *mTaskSchedulerArray.at(static_cast<std::size_t>(aAction));
}

void GFContext::AddTaskExecutor(GFContextAction aAction, GFAsyncTaskExecutorPtr aTaskExecutor) {
    CheckStatus(GFContextLoadStatus::eNotLoaded, GFContextEnterStatus::eNotEntered);
    Scheduler(aAction).AddTaskExecutor(std::move(aTaskExecutor));
}

void GFContext::AddTaskExecutorDependency(GFContextAction aAction, const GFAsyncTaskExecutor& aFirst,
                                          const GFAsyncTaskExecutor& aSecond) {
    Scheduler(aAction).AddDependency(aFirst, aSecond);
}

void GFContext::CheckStatus(GFContextLoadStatus aLoadStatus, GFContextEnterStatus aEnterStatus) const {
    if (mLoadStatus != aLoadStatus) {
        throw InvalidOperationError("Load status is incorrect.");
    }
    if (mEnterStatus != aEnterStatus) {
        throw InvalidOperationError("Enter status is incorrect.");
    }
}

void GFContext::UpdateFocusStatus(GFContextFocusStatus aExpected, GFContextFocusStatus aNew) {
    if (mFocusStatus != aExpected) {
        throw InvalidOperationError("Focus status is incorrect.");
    }
    mFocusStatus = aNew;
}

void GFContext::OnPreAction(GFContextAction aAction, GFId aTransitionId) {
    switch (aAction) {
        case GFContextAction::eLoad:
            CheckStatus(GFContextLoadStatus::eNotLoaded, GFContextEnterStatus::eNotEntered);
            mLoadStatus = GFContextLoadStatus::eLoading;
            break;
        case GFContextAction::eUnload:
            CheckStatus(GFContextLoadStatus::eLoaded, GFContextEnterStatus::eNotEntered);
            mLoadStatus = GFContextLoadStatus::eUnloading;
            break;
        case GFContextAction::eEnter:
            CheckStatus(GFContextLoadStatus::eLoaded, GFContextEnterStatus::eNotEntered);
            mEnterStatus = GFContextEnterStatus::eEntering;
            mTransitionId = aTransitionId;
            break;
        case GFContextAction::eLeave:
            CheckStatus(GFContextLoadStatus::eLoaded, GFContextEnterStatus::eEntered);
            mEnterStatus = GFContextEnterStatus::eLeaving;
            break;
        case GFContextAction::eUnfocus:
            mDefaultTaskQueue.IncrementPauseCounter();
            UpdateFocusStatus(GFContextFocusStatus::eFocused, GFContextFocusStatus::eUnfocusing);
            break;
        case GFContextAction::eFocus:
            UpdateFocusStatus(GFContextFocusStatus::eUnfocused, GFContextFocusStatus::eFocusing);
            break;
    }
}

void GFContext::OnPostAction(GFContextAction aAction) {
    switch (aAction) {
        case GFContextAction::eLoad:
            mLoadStatus = GFContextLoadStatus::eLoaded;
            break;
        case GFContextAction::eUnload:
            mLoadStatus = GFContextLoadStatus::eNotLoaded;
            break;
        case GFContextAction::eEnter:
            mEnterStatus = GFContextEnterStatus::eEntered;
            break;
        case GFContextAction::eLeave:
            mEnterStatus = GFContextEnterStatus::eNotEntered;
            mTransitionId = 0;
            break;
        case GFContextAction::eUnfocus:
            mFocusStatus = GFContextFocusStatus::eUnfocused;
            break;
        case GFContextAction::eFocus:
            mFocusStatus = GFContextFocusStatus::eFocused;
            mDefaultTaskQueue.DecrementPauseCounter();
            break;
    }
}

std::string GFContext::Name() const {
    return ClassName(typeid(*this));
}

void GFContext::SetClassEventHandler(std::shared_ptr<IClassEventHandler> aHandler) {
    engine::Global<ContextClassState>().eventHandler = std::move(aHandler);
}

}  // namespace framework
