/*
 * Turns each action of a context into steps for one component: a start step, the declared tasks,
 * then a done step. Attaching creates the steps in pairs of opposite actions, such as load and
 * unload, and hands them to the context. When they run, the start and done steps move one status
 * value per category round a cycle of four, and each move decides again whether Run is switched
 * on. The task steps call the virtual operations that derived classes override. Steps are created
 * through the context, so attaching comes first.
 */
#include "framework/context/gf_context_component.h"

#include <fmt/core.h>

#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "framework/context/gf_context.h"
#include "framework/core/class_name.h"
#include "framework/core/errors.h"
#include "framework/core/log.h"

namespace framework {
namespace {

constexpr float kTimeToWarnIfRunAfterLeaveCalled = 10.0f;
constexpr float kTimeToErrorIfRunAfterLeaveCalled = 30.0f;

// Each category goes round the same cycle: 0 at rest, 1 during its first action, 2 after it, 3
// during its second, then 0 again. The values are cast to the public status enums and index
// kRunScopeOfStatus, so all three must agree. For focus, at rest means focused.
constexpr std::uint32_t kStatusAtRest = 0;
constexpr std::uint32_t kStatusInFirstAction = 1;
constexpr std::uint32_t kStatusAfterFirstAction = 2;
constexpr std::uint32_t kStatusValueCount = 4;

/// The run scope that each status value of each category belongs to.
constexpr GFContextRunScope kRunScopeOfStatus[kContextStatusCategoryCount][kStatusValueCount] = {
    {GFContextRunScope::eNever, GFContextRunScope::eRunWhenLoading, GFContextRunScope::eRunWhenLoaded,
     GFContextRunScope::eRunWhenUnloading},
    {GFContextRunScope::eNever, GFContextRunScope::eRunWhenEntering, GFContextRunScope::eRunWhenEntered,
     GFContextRunScope::eRunWhenLeaving},
    {GFContextRunScope::eRunWhenFocused, GFContextRunScope::eRunWhenUnfocusing, GFContextRunScope::eNever,
     GFContextRunScope::eRunWhenFocusing},
};

// A run scope that overlaps one of these makes the component take part in that category even
// without tasks, since its status has to move for Run to start and stop.
constexpr GFContextRunScope kRestingRunScope[kContextStatusCategoryCount] = {
    GFContextRunScope::eRunWhenLoaded, GFContextRunScope::eRunWhenEntered, GFContextRunScope::eRunWhenFocused};

struct ComponentClassState {
    std::uint32_t nextSerialNumber = 1;
    std::shared_ptr<GFContextComponent::IClassEventHandler> eventHandler;
};

GFContextComponent::IClassEventHandler* ComponentTrace() {
    return engine::Global<ComponentClassState>().eventHandler.get();
}

// Scopes are bit sets, and one common bit is enough. A value with no bits overlaps nothing, not
// even itself.
bool ScopesOverlap(GFContextRunScope a, GFContextRunScope b) {
    return (static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) != 0;
}

// Relies on the actions being numbered in pairs, in the order of the categories: enter status is
// category 1, so its actions are 2 (enter) and 3 (leave).
GFContextAction FirstActionOf(GFContextStatusCategory category) {
    return static_cast<GFContextAction>(static_cast<int>(category) * 2);
}

GFContextAction SecondActionOf(GFContextStatusCategory category) {
    return static_cast<GFContextAction>(static_cast<int>(category) * 2 + 1);
}

// Load, enter and unfocus start from 0; unload, leave and focus start from 2. Adding 1 gives the
// value during the action.
std::uint32_t StatusBefore(GFContextAction action) {
    return action == FirstActionOf(CategoryOf(action)) ? kStatusAtRest : kStatusAfterFirstAction;
}

}  // namespace

GFContextComponent::GFContextComponent(ActionTaskCount aActionTaskCount, GFContextRunScope aRunScope)
    : mSerialNumber(engine::Global<ComponentClassState>().nextSerialNumber++),
      mActionTaskCount(aActionTaskCount),
      mRunScope(aRunScope),
      mRunnable([this] { Run(mRunnable.RunnableMgr()->FrameDuration()); }, [this] { return GetContextDescription(); }) {
}

GFContextComponent::~GFContextComponent() = default;

// The uids are only recorded here. AttachToContext looks them up once, so later calls are refused,
// and a uid out of range throws at attaching.
void GFContextComponent::AddTaskDependency(GFContextAction aAction, std::uint32_t aFirstTaskUid,
                                           std::uint32_t aSecondTaskUid) {
    if (IsAttached()) {
        throw InvalidOperationError("Cannot add task dependencies once a component is attached to a context.");
    }
    Steps(aAction).mTaskDependencies.push_back({aFirstTaskUid, aSecondTaskUid});
}

void GFContextComponent::AttachToContext(GFContext& aContext) {
    // Set before anything else because creating steps goes through Context(), which throws while
    // this is null.
    mContext = &aContext;
    for (std::size_t i = 0; i < kContextStatusCategoryCount; ++i) {
        const auto category = static_cast<GFContextStatusCategory>(i);
        if (ShouldTakePartIn(category)) {
            SetupActionConfigPair(category);
        }
    }
    // Runs after the loop above so that the task executors exist. A valid uid implies a task count
    // above zero, which has already made ShouldTakePartIn true for that category.
    for (std::size_t i = 0; i < kContextActionCount; ++i) {
        const auto action = static_cast<GFContextAction>(i);
        for (const TaskDependency& dependency : Steps(action).mTaskDependencies) {
            aContext.AddTaskExecutorDependency(action, GetActionTaskExecutor(action, dependency.mFirstTaskUid),
                                               GetActionTaskExecutor(action, dependency.mSecondTaskUid));
        }
    }
    OnAddedToContext();
}

GFContext& GFContextComponent::Context() const {
    if (!IsAttached()) {
        throw InvalidOperationError(Name() + " is not attached to a context.");
    }
    return *mContext;
}

GFContextMgr& GFContextComponent::ContextMgr() const {
    return Context().ContextMgr();
}

GFContextSystem& GFContextComponent::ContextSystem() const {
    return Context().ContextSystem();
}

GFAsyncTaskMgr& GFContextComponent::AsyncTaskMgr() const {
    return Context().AsyncTaskMgr();
}

// A component with steps reports its own progress. Without steps the answer is derived: a context
// that is entering (1) or entered (2) gives 2, one that is leaving (3) or not entered (0) gives 0,
// so the values in between do not appear.
std::uint32_t GFContextComponent::VisibleStatus(GFContextStatusCategory aCategory, std::uint32_t aContextStatus) const {
    if (HasSteps(aCategory)) {
        return mContextStatusValueArray[static_cast<std::size_t>(aCategory)];
    }
    // With nothing to do in this category, the component has finished as soon as its context has started.
    const bool isAfterFirst = aContextStatus == kStatusInFirstAction || aContextStatus == kStatusAfterFirstAction;
    return isAfterFirst ? kStatusAfterFirstAction : kStatusAtRest;
}

GFContextLoadStatus GFContextComponent::LoadStatus() const {
    const auto status = mContext ? static_cast<std::uint32_t>(mContext->LoadStatus()) : kStatusAtRest;
    return static_cast<GFContextLoadStatus>(VisibleStatus(GFContextStatusCategory::eLoadStatus, status));
}

GFContextEnterStatus GFContextComponent::EnterStatus() const {
    const auto status = mContext ? static_cast<std::uint32_t>(mContext->EnterStatus()) : kStatusAtRest;
    return static_cast<GFContextEnterStatus>(VisibleStatus(GFContextStatusCategory::eEnterStatus, status));
}

GFContextFocusStatus GFContextComponent::FocusStatus() const {
    const auto status = mContext ? static_cast<std::uint32_t>(mContext->FocusStatus()) : kStatusAtRest;
    return static_cast<GFContextFocusStatus>(VisibleStatus(GFContextStatusCategory::eFocusStatus, status));
}

GFContextComponent::ActionTaskExecutors& GFContextComponent::Steps(GFContextAction aAction) {
    return mActionTaskExecutorsArray.at(static_cast<std::size_t>(aAction));
}

bool GFContextComponent::HasSteps(GFContextStatusCategory aCategory) const {
    return mActionTaskExecutorsArray[static_cast<std::size_t>(FirstActionOf(aCategory))].mStartActionTaskExecutor !=
           nullptr;
}

bool GFContextComponent::ShouldTakePartIn(GFContextStatusCategory aCategory) const {
    return ScopesOverlap(mRunScope, kRestingRunScope[static_cast<std::size_t>(aCategory)]) ||
           mActionTaskCount.GetActionTaskCount(FirstActionOf(aCategory)) > 0 ||
           mActionTaskCount.GetActionTaskCount(SecondActionOf(aCategory)) > 0;
}

// Creates the category's steps if there are none, so that something can be ordered against a
// component without tasks here. From then on the component reports its own status for that
// category.
const GFAsyncTaskExecutor& GFContextComponent::GetStartActionTaskExecutor(GFContextAction aAction) {
    SetupActionConfigPair(CategoryOf(aAction));
    return *Steps(aAction).mStartActionTaskExecutor;
}

const GFAsyncTaskExecutor& GFContextComponent::GetActionDoneTaskExecutor(GFContextAction aAction) {
    SetupActionConfigPair(CategoryOf(aAction));
    return *Steps(aAction).mActionDoneTaskExecutor;
}

// Unlike the two getters above, this creates nothing: in a category without steps the list is
// empty and even uid 0 throws. With 2 tasks the valid uids are 0 and 1.
const GFAsyncTaskExecutor& GFContextComponent::GetActionTaskExecutor(GFContextAction aAction,
                                                                     std::uint32_t aActionTaskUid) {
    const auto& tasks = Steps(aAction).mActionTaskExecutorList;
    if (aActionTaskUid >= tasks.size()) {
        throw std::out_of_range("Action task uid is out of range. (aActionTaskUid)");
    }
    return *tasks[aActionTaskUid];
}

void GFContextComponent::SetupActionConfigPair(GFContextStatusCategory aCategory) {
    if (!HasSteps(aCategory)) {
        CreateActionTaskExecutors(FirstActionOf(aCategory));
        CreateActionTaskExecutors(SecondActionOf(aCategory));
    }
}

GFAsyncTaskExecutorPtr GFContextComponent::AddStep(GFContextAction aAction, const char* aName, std::string aDetail,
                                                   GFDelegateTaskExecutor::Work aWork) {
    auto step = std::make_shared<GFDelegateTaskExecutor>(AsyncTaskMgr(), aName, std::move(aWork), [=, this] {
        return fmt::format("action: {0}{1} owner: {2}", engine::EnumName(aAction), aDetail, GetContextDescription());
    });
    Context().AddTaskExecutor(aAction, step);
    return step;
}

// Puts start before each task and each task before done. Two tasks give four steps and five
// dependencies; the tasks have no order among themselves unless AddTaskDependency gave them one.
void GFContextComponent::CreateActionTaskExecutors(GFContextAction aAction) {
    const auto start = AddStep(aAction, "StartActionTaskExecutor", " ", [=, this] { return OnStartAction(aAction); });
    const auto done = AddStep(aAction, "TerminateActionTaskExecutor", "", [=, this] { return OnActionDone(aAction); });
    ActionTaskExecutors& steps = Steps(aAction);
    steps.mStartActionTaskExecutor = start;
    steps.mActionDoneTaskExecutor = done;
    for (std::uint32_t uid = 0; uid < mActionTaskCount.GetActionTaskCount(aAction); ++uid) {
        const auto task = AddStep(aAction, "ActionTaskTaskExecutor", fmt::format(" taskUID: {0} ", uid),
                                  [=, this] { return OnActionTask(aAction, uid); });
        mContext->AddTaskExecutorDependency(aAction, *start, *task);
        mContext->AddTaskExecutorDependency(aAction, *task, *done);
        steps.mActionTaskExecutorList.push_back(task);
    }
    // With no tasks this is the one link that keeps done after start. Without it OnActionDone
    // could run first, find the status not yet raised, and throw.
    mContext->AddTaskExecutorDependency(aAction, *start, *done);
}

GFAsyncTaskPtr GFContextComponent::OnStartAction(GFContextAction aAction) {
    const GFContextStatusCategory category = CategoryOf(aAction);
    std::uint32_t& status = mContextStatusValueArray[static_cast<std::size_t>(category)];
    const std::uint32_t expected = StatusBefore(aAction);
    // A failed action leaves its components wherever they had got to; the next one picks them up from there.
    if (status != expected && !mContext->DidLastActionFail(category)) {
        throw InvalidOperationError("Expected status value is incorrect");
    }
    if (auto* trace = ComponentTrace()) {
        trace->OnActionStart(*this, aAction);
    }
    // Status 0 before a second action means that the first never started here. After a failed
    // load, a component that never began has 0 where unload expects 2, so its unload tasks are
    // skipped; one stuck at 1 does run them.
    Steps(aAction).mSkipsTasks = status == kStatusAtRest && expected != kStatusAtRest;
    // Computed from the expected value, not the current one, so a component left behind by a
    // failure rejoins the cycle: on unload both 0 and 1 become 3.
    status = expected + 1;
    UpdateRunnableState();
    return DoneTask();
}

GFAsyncTaskPtr GFContextComponent::OnActionTask(GFContextAction aAction, std::uint32_t aActionTaskUid) {
    // Counts as finished, so the done step that waits for this task can still bring the status
    // back to 0.
    if (Steps(aAction).mSkipsTasks) {
        return DoneTask();
    }
    if (auto* trace = ComponentTrace()) {
        trace->OnActionTask(*this, aAction, aActionTaskUid);
    }
    // A component that throws fails its step as a failed task would: its context's action still ends, and so the
    // manager's transitions go on.
    try {
        switch (aAction) {
            case GFContextAction::eLoad:
                return Load(aActionTaskUid);
            case GFContextAction::eUnload:
                return Unload(aActionTaskUid);
            case GFContextAction::eEnter:
                return Enter(aActionTaskUid);
            case GFContextAction::eLeave:
                return Leave(aActionTaskUid);
            case GFContextAction::eUnfocus:
                return Unfocus(aActionTaskUid);
            case GFContextAction::eFocus:
                return Focus(aActionTaskUid);
        }
    } catch (const std::exception& error) {
        Log::Error("{0} failed in {1}: {2}", Name(), aAction, error.what());
    }
    return AsyncTaskMgr().FailedInstance();
}

GFAsyncTaskPtr GFContextComponent::OnActionDone(GFContextAction aAction) {
    std::uint32_t& status = mContextStatusValueArray[static_cast<std::size_t>(CategoryOf(aAction))];
    if (status != StatusBefore(aAction) + 1) {
        throw InvalidOperationError("Expected status value is incorrect");
    }
    // The remainder closes the cycle: after a first action 1 becomes 2, after a second 3 + 1 = 4
    // becomes 0.
    status = (status + 1) % kStatusValueCount;
    UpdateRunnableState();
    if (auto* trace = ComponentTrace()) {
        trace->OnActionDone(*this, aAction);
    }
    return DoneTask();
}

// One overlapping category is enough to keep the component running, whatever the others say. When
// the runnable is already in the wanted state nothing happens, so start and stop are traced only
// on a real change.
void GFContextComponent::UpdateRunnableState() {
    bool shouldRun = false;
    for (std::size_t category = 0; category < kContextStatusCategoryCount; ++category) {
        shouldRun |= ScopesOverlap(mRunScope, kRunScopeOfStatus[category][mContextStatusValueArray[category]]);
    }
    if (shouldRun == mRunnable.IsRunning()) {
        return;
    }
    auto* trace = ComponentTrace();
    if (shouldRun) {
        if (trace != nullptr) {
            trace->OnStartRunning(*this);
        }
        StartRunning();
    } else {
        mRunnable.StopRunning();
        if (trace != nullptr) {
            trace->OnStopRunning(*this);
        }
    }
}

// The runnable's lambda reads the frame duration from the manager, so the manager is set first.
// The constructor could not do this, since AsyncTaskMgr() throws before the component is attached.
void GFContextComponent::StartRunning() {
    mRunnable.SetRunnableMgr(&AsyncTaskMgr().RunnableMgr());
    mRunnable.StartRunning();
}

GFAsyncTaskPtr GFContextComponent::Load(std::uint32_t /*aActionTaskUid*/) {
    return DoneTask();
}

GFAsyncTaskPtr GFContextComponent::Unload(std::uint32_t /*aActionTaskUid*/) {
    return DoneTask();
}

GFAsyncTaskPtr GFContextComponent::Enter(std::uint32_t /*aActionTaskUid*/) {
    timeLeaveCalled = 0.0f;
    return DoneTask();
}

// Starts the clock that Run checks. An override that does not call this base leaves the time at 0,
// and Run then reports nothing. With several leave tasks the clock counts from the latest call.
GFAsyncTaskPtr GFContextComponent::Leave(std::uint32_t /*aActionTaskUid*/) {
    timeLeaveCalled = engine::Time::Real();
    return DoneTask();
}

GFAsyncTaskPtr GFContextComponent::Unfocus(std::uint32_t /*aActionTaskUid*/) {
    return DoneTask();
}

GFAsyncTaskPtr GFContextComponent::Focus(std::uint32_t /*aActionTaskUid*/) {
    return DoneTask();
}

// Logs on each call, so once a limit is passed the message repeats while the component keeps
// running. An elapsed time of 12 gives a warning and 31 an error; exactly 30 still warns.
void GFContextComponent::Run(float /*aDeltaTime*/) {
    if (timeLeaveCalled == 0.0f || EnterStatus() != GFContextEnterStatus::eLeaving) {
        return;
    }
    constexpr const char* kStillRunning =
        "GFContextComponent {0} entered the leave state but is still running! Did a task fail? If so, it will never "
        "be considered done.";
    const float elapsed = engine::Time::Real() - timeLeaveCalled;
    if (elapsed > kTimeToErrorIfRunAfterLeaveCalled) {
        Log::Error(kStillRunning, Name());
    } else if (elapsed > kTimeToWarnIfRunAfterLeaveCalled) {
        Log::Warning(kStillRunning, Name());
    }
}

// The arguments are taken by value so that they live in the coroutine across the waits. The
// condition must not be empty, as calling an empty std::function throws. It is tested before the
// first wait, so if it already holds, the callback follows without a frame between.
engine::Routine GFContextComponent::LoadData(std::function<void()> dataLoader, std::function<bool()> condition,
                                             std::function<void()> callback) {
    if (dataLoader) {
        dataLoader();
    }
    while (!condition()) {
        co_await engine::NextFrame();
    }
    if (callback) {
        callback();
    }
}

std::string GFContextComponent::GetContextDescription() const {
    return fmt::format("#{0} missing override for {1}.GetContextDescription()", mSerialNumber,
                       ClassName(typeid(*this)));
}

std::string GFContextComponent::Name() const {
    return ClassName(typeid(*this));
}

// Replaces the one handler of all components; null turns tracing off. The old handler is destroyed
// here if nothing else owns it, so it must not be replaced from inside its own callbacks unless it
// is also held elsewhere.
void GFContextComponent::SetClassEventHandler(std::shared_ptr<IClassEventHandler> aHandler) {
    engine::Global<ComponentClassState>().eventHandler = std::move(aHandler);
}

}  // namespace framework
