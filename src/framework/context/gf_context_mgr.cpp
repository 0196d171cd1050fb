/*
 * Turns transition requests into steps on mTaskQueue. A request changes the history and the final
 * uid at once, while the current context changes only when the queued steps run. PrepareTransition
 * queues the leave steps or the start of a navigation, then the enter step; once a context has
 * been left with nothing pending, EndNavigation queues the closing steps. Focus changes use a
 * second queue, mFocusTaskQueue, so that they can run while transitions are paused.
 */
#include "framework/context/gf_context_mgr.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/global.h"
#include "framework/async/gf_async_task_group.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_system.h"
#include "framework/core/class_name.h"
#include "framework/core/errors.h"
#include "framework/core/game_hooks.h"

namespace framework {
namespace {

// A manager that uses RequestGenericPopupTransition must have registered this uid, or GetOrCreate
// throws when the enter step runs.
constexpr GFId kGenericPopupContextUid = 1;

struct ContextMgrClassState {
    std::shared_ptr<GFContextMgr::IClassEventHandler> eventHandler;
};

// Null while no handler is set, so callers test the result before use.
GFContextMgr::IClassEventHandler* ContextMgrTrace() {
    return engine::Global<ContextMgrClassState>().eventHandler.get();
}

}  // namespace

// The focus node's constructor reads the task manager back through this object, so mAsyncTaskMgr
// must stay declared ahead of mFocusPriorityNode.
GFContextMgr::GFContextMgr(GFAsyncTaskMgr& aAsyncTaskMgr)
    : mAsyncTaskMgr(aAsyncTaskMgr),
      _contextFactory(*this),
      mTaskQueue(aAsyncTaskMgr),
      mFocusTaskQueue(aAsyncTaskMgr),
      mFocusPriorityNode(*this) {}

GFContextMgr::~GFContextMgr() = default;

void GFContextMgr::RegisterContextUid(GFId aContextUid, bool aIsNavigationContext) {
    if (aContextUid == 0) {
        throw InvalidOperationError("The context uid cannot be zero.");
    }
    if (aIsNavigationContext && mNavigationContextUid != 0) {
        throw InvalidOperationError("This manager already has a navigation context.");
    }
    // Throws on a duplicate uid, so the navigation uid below is set only for a successful
    // registration.
    _contextFactory.RegisterContextUid(aContextUid);
    if (aIsNavigationContext) {
        mNavigationContextUid = aContextUid;
    }
}

GFAsyncTaskPtr GFContextMgr::CreateAllContexts() {
    _contextFactory.CreateAllContexts();
    return mAsyncTaskMgr.DoneInstance();
}

void GFContextMgr::AddFocusPriority(GFContextMgr& aChildManager) {
    mFocusPriorityNode.AddChild(aChildManager.mFocusPriorityNode);
}

GFContextMgr::ContextTransition GFContextMgr::RequestContextTransition(GFId aContextUid, GFId aTransitionId,
                                                                       std::any userData, bool aPushToNavigationStack) {
    // Runs before the checks, so refused requests are logged too.
    LogRequestedContext(aContextUid);
    if (IsShuttingDown()) {
        return {};
    }
    if (aContextUid == 0) {
        throw InvalidOperationError("Context uid cannot be zero.");
    }
    if (auto* trace = ContextMgrTrace()) {
        trace->OnRequestContextTransition(*this, aContextUid, aTransitionId, aPushToNavigationStack);
    }
    // The history grows at request time, not on entry, so a back request made right afterwards
    // already counts this context.
    if (aPushToNavigationStack) {
        mNavigationStack.Push(aContextUid);
    }
    mWasFinalContextPushedToNavigationStack = aPushToNavigationStack;
    return PrepareTransition(aContextUid, aTransitionId, std::move(userData));
}

GFContextMgr::ContextTransition GFContextMgr::RequestGenericPopupTransition(GFId transitionId, std::any userData,
                                                                            bool aPushToNavigationStack) {
    return RequestContextTransition(kGenericPopupContextUid, transitionId, std::move(userData), aPushToNavigationStack);
}

GFContextMgr::ContextTransition GFContextMgr::RequestContextBackTransition(GFId aContextUid, GFId aTransitionId,
                                                                           std::any userData) {
    if (IsShuttingDown()) {
        return {};
    }
    if (auto* trace = ContextMgrTrace()) {
        trace->OnRequestContextBackTransition(*this, aContextUid, aTransitionId);
    }
    // For a single step back, the final context is popped only if it was pushed. With history 3, 5
    // and 5 final, 5 is popped and 3 is the target. If 9 was then requested without being pushed,
    // nothing is popped and the target is 5.
    if (aContextUid != 0) {
        mNavigationStack.PopByContextUid(aContextUid);
    } else if (mWasFinalContextPushedToNavigationStack) {
        mNavigationStack.PopByContextCount(1);
    }
    const GFId target = mNavigationStack.GetLastContextUid();
    if (target == 0) {
        throw InvalidOperationError("There is no last context.");
    }
    // The target is still on the history stack, so the next step back has to pop it first.
    mWasFinalContextPushedToNavigationStack = true;
    return PrepareTransition(target, aTransitionId, std::move(userData));
}

// Unlike the other requests, this one is not refused during shutdown, because the context system
// uses it to empty the managers.
GFAsyncTaskPtr GFContextMgr::RequestContextEnd() {
    if (auto* trace = ContextMgrTrace()) {
        trace->OnRequestContextEnd(*this);
    }
    if (mFinalContextUid == 0) {
        // With nothing to leave, an empty executor is still queued, so the returned task takes its
        // turn behind steps queued earlier.
        return mTaskQueue.PushTaskRequest(std::make_shared<GFAsyncTaskExecutor>(mAsyncTaskMgr));
    }
    // Cleared at request time, so a second end request or a following transition does not queue
    // the leave steps twice.
    mFinalContextUid = 0;
    mWasFinalContextPushedToNavigationStack = false;
    return PushLeaveSteps();
}

// Creates the context if needed, so an unregistered uid throws.
GFAsyncTaskPtr GFContextMgr::LoadContext(GFId aContextUid) {
    return GetOrCreate(aContextUid).PushLoadActionRequestIfNecessary();
}

GFAsyncTaskPtr GFContextMgr::UnloadContext(GFId aContextUid) {
    // Uid 0 names no context, so it is never the current one.
    if (aContextUid != 0 && aContextUid == mCurrentContextUid) {
        throw InvalidOperationError("Cannot unload an active context. Please review your flow.");
    }
    // Get does not create, so a context that was never made counts as unloaded already.
    GFContext* context = Get(aContextUid);
    return context ? context->PushUnloadActionRequestIfNecessary() : mAsyncTaskMgr.DoneInstance();
}

// Makes the same choice as a back request with uid 0, but without changing the history.
GFId GFContextMgr::BackTransitionContextUid() const {
    return mWasFinalContextPushedToNavigationStack ? mNavigationStack.GetNextToLastContextUid()
                                                   : mNavigationStack.GetLastContextUid();
}

std::uint32_t GFContextMgr::PendingContextTransitionCount() const {
    return static_cast<std::uint32_t>(mPendingContextUidQueue.size());
}

GFContextSystem& GFContextMgr::ContextSystem() const {
    if (mContextSystem == nullptr) {
        throw InvalidOperationError(Name() + " does not belong to a context system.");
    }
    return *mContextSystem;
}

// A manager that has not been added to a system never counts as shutting down.
bool GFContextMgr::IsShuttingDown() const {
    return mContextSystem != nullptr && mContextSystem->Status() == GFContextSystemStatus::eShuttingDown;
}

// Both lambdas run later and hold the manager by raw pointer, so it must outlive its queued steps.
// The id is kept as a pointer too; callers pass string literals.
GFAsyncTaskPtr GFContextMgr::PushStep(GFAsyncTaskQueue& aQueue, const char* aTaskId, Step aStep) {
    return aQueue.PushTaskRequest(std::make_shared<GFDelegateTaskExecutor>(
        mAsyncTaskMgr, "GenericTaskExecutor", [this, aStep] { return (this->*aStep)(); },
        [this, aTaskId] { return fmt::format("taskId: {0} owner: {1}", aTaskId, GetContextDescription()); }));
}

GFAsyncTaskPtr GFContextMgr::PushLeaveSteps() {
    PushStep(mTaskQueue, "LeaveCurrentContext", &GFContextMgr::LeaveCurrentContext);
    // The later of the two tasks is returned, so waiting for it covers the bookkeeping after the
    // leave as well.
    return PushStep(mTaskQueue, "PostLeaveCurrentContext", &GFContextMgr::PostLeaveCurrentContext);
}

GFContextMgr::ContextTransition GFContextMgr::PrepareTransition(GFId aContextUid, GFId aTransitionId,
                                                                std::any userData) {
    // Requesting 3 and then 5 from rest queues: activate node, enter navigation context, enter 3,
    // leave, post-leave, enter 5. If an end request came just before, the final uid is 0 while
    // mIsNavigating is still true; neither branch applies, because the leave steps are already
    // queued and the navigation simply goes on.
    if (mFinalContextUid != 0) {
        PushLeaveSteps();
    } else if (!mIsNavigating) {
        PushStep(mTaskQueue, "ActivatePriorityNode", &GFContextMgr::ActivatePriorityNode);
        PushStep(mTaskQueue, "EnterNavigationContext", &GFContextMgr::EnterNavigationContext);
        // Set while queueing, so another request made before these steps run does not activate the
        // node again.
        mIsNavigating = true;
    }

    const auto describe = [=, this] {
        return fmt::format("contextUid: {0}  transId: {1}/{2} owner: {3}", aContextUid.Value(), aTransitionId.Value(),
                           GameHooks::Get().popupTransitionName(aTransitionId), GetContextDescription());
    };
    // Created now so that the caller can wait for the leave before the context has even been
    // entered; PostLeaveCurrentContext ends it.
    const GFMasterAsyncTaskPtr leaveTask = mAsyncTaskMgr.CreateMasterTask(describe());
    const auto enter = [=, this] { return EnterContext(aContextUid, aTransitionId, userData, leaveTask); };
    const GFAsyncTaskPtr enterTask = mTaskQueue.PushTaskRequest(
        std::make_shared<GFDelegateTaskExecutor>(mAsyncTaskMgr, "EnterContextTaskExecutor", enter, describe));

    mFinalContextUid = aContextUid;
    mPendingContextUidQueue.push_back(aContextUid);
    // Transitions of one navigation share this group. EndNavigation takes it away, so the next
    // navigation gets a new one.
    if (!mLeaveNavigationContextTask) {
        mLeaveNavigationContextTask = std::make_shared<GFAsyncTaskGroup>(mAsyncTaskMgr);
    }
    return {enterTask, leaveTask, mLeaveNavigationContextTask};
}

GFAsyncTaskPtr GFContextMgr::EnterContext(GFId aContextUid, GFId aTransitionId, std::any userData,
                                          GFMasterAsyncTaskPtr aLeaveTask) {
    // The leave task and uid are stored before GetOrCreate, which can throw. The leave steps then
    // still find a task to end, with mCurrentContext left null.
    mCurrentContextLeaveTask = std::move(aLeaveTask);
    mCurrentContextUid = aContextUid;
    // SetNextContextUid can replace the whole queue, so there may be fewer entries than enter
    // steps.
    if (!mPendingContextUidQueue.empty()) {
        mPendingContextUidQueue.pop_front();
    }
    mCurrentContext = &GetOrCreate(aContextUid);
    // Must precede the enter request, so that the context has its data when the action runs.
    mCurrentContext->SetUserData(std::move(userData));
    return mCurrentContext->PushEnterActionRequest(aTransitionId);
}

GFAsyncTaskPtr GFContextMgr::LeaveCurrentContext() {
    // There is none when the context could not be created.
    return mCurrentContext ? mCurrentContext->PushLeaveActionRequest() : mAsyncTaskMgr.DoneInstance();
}

GFAsyncTaskPtr GFContextMgr::PostLeaveCurrentContext() {
    mPreviousContextUid = std::exchange(mCurrentContextUid, GFId());
    if (GFContext* left = std::exchange(mCurrentContext, nullptr)) {
        // Drops the data of this visit, so the context does not hold on to it while it is not
        // current.
        left->SetUserData({});
    }
    // Relies on an earlier EnterContext having stored a task; the field is emptied before that
    // task ends.
    std::exchange(mCurrentContextLeaveTask, nullptr)->TerminateTask(true);
    // A pending uid means that an enter step is still to come, so the navigation continues.
    if (mPendingContextUidQueue.empty() && mIsNavigating) {
        EndNavigation();
    }
    return mAsyncTaskMgr.DoneInstance();
}

void GFContextMgr::EndNavigation() {
    // The closing steps mirror the opening ones: the navigation context is left first, then the
    // node is deactivated.
    PushStep(mTaskQueue, "LeaveNavigationContext", &GFContextMgr::LeaveNavigationContext);
    const auto navigation = std::exchange(mLeaveNavigationContextTask, nullptr);
    // Deactivation is the last step, so this one task stands for the end of the whole navigation.
    navigation->AddTask(PushStep(mTaskQueue, "DeactivatePriorityNode", &GFContextMgr::DeactivatePriorityNode));
    navigation->CreationDone();
    // Reset although the closing steps are still queued: a request made now queues a fresh
    // activation behind them.
    mIsNavigating = false;
    mNavigationStack.Clear();
    // Discards the uid that PostLeaveCurrentContext has just stored, so the previous uid does not
    // carry over into the next navigation.
    mPreviousContextUid = 0;
}

// Null when no navigation context was registered; otherwise it is created on first use.
GFContext* GFContextMgr::NavigationContext() {
    return mNavigationContextUid != 0 ? &GetOrCreate(mNavigationContextUid) : nullptr;
}

GFAsyncTaskPtr GFContextMgr::EnterNavigationContext() {
    GFContext* context = NavigationContext();
    return context ? context->PushEnterActionRequest(0) : mAsyncTaskMgr.DoneInstance();
}

GFAsyncTaskPtr GFContextMgr::LeaveNavigationContext() {
    GFContext* context = NavigationContext();
    return context ? context->PushLeaveActionRequest() : mAsyncTaskMgr.DoneInstance();
}

GFAsyncTaskPtr GFContextMgr::UnfocusManager() {
    // Transitions are held at once, before the unfocus steps are queued, so these must go to the
    // other queue. FocusManager gives the matching decrement.
    mTaskQueue.IncrementPauseCounter();
    PushStep(mFocusTaskQueue, "UnfocusCurrentContext", &GFContextMgr::UnfocusCurrentContext);
    return PushStep(mFocusTaskQueue, "UnfocusNavigationContext", &GFContextMgr::UnfocusNavigationContext);
}

GFAsyncTaskPtr GFContextMgr::FocusManager() {
    PushStep(mFocusTaskQueue, "FocusNavigationContext", &GFContextMgr::FocusNavigationContext);
    PushStep(mFocusTaskQueue, "FocusCurrentContext", &GFContextMgr::FocusCurrentContext);
    // Comes last, so that transitions go on only after both contexts have been asked to take focus
    // back.
    return PushStep(mFocusTaskQueue, "ResumeContextTransitions", &GFContextMgr::ResumeContextTransitions);
}

// Remembers the context only if it was active, so Refocus returns focus to just what was unfocused
// here.
GFAsyncTaskPtr GFContextMgr::UnfocusIfActive(GFContext* aContext, GFContext*& aToRefocus) {
    if (aContext == nullptr || !aContext->IsActive()) {
        return mAsyncTaskMgr.DoneInstance();
    }
    aToRefocus = aContext;
    return aContext->PushUnfocusActionRequest();
}

GFAsyncTaskPtr GFContextMgr::Refocus(GFContext*& aToRefocus) {
    // Emptying the field first keeps a later resume from focusing the same context again.
    GFContext* context = std::exchange(aToRefocus, nullptr);
    return context ? context->PushFocusActionRequest() : mAsyncTaskMgr.DoneInstance();
}

GFAsyncTaskPtr GFContextMgr::ResumeContextTransitions() {
    mTaskQueue.DecrementPauseCounter();
    return mAsyncTaskMgr.DoneInstance();
}

std::string GFContextMgr::GetContextDescription() const {
    // The typeid of the object gives the derived class, so the text names the class that lacks the
    // override.
    return fmt::format("missing override for {0}.GetContextDescription()", ClassName(typeid(*this)));
}

std::string GFContextMgr::Name() const {
    return ClassName(typeid(*this));
}

// Replaces the handler for all managers; a null one turns tracing off.
void GFContextMgr::SetClassEventHandler(std::shared_ptr<IClassEventHandler> aHandler) {
    engine::Global<ContextMgrClassState>().eventHandler = std::move(aHandler);
}

}  // namespace framework
