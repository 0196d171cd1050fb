#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/trackable.h"
#include "framework/async/gf_async_task_executor.h"
#include "framework/context/gf_context_types.h"

namespace engine {
class Component;
}

namespace framework {

class GFContext;
class GFContextMgr;
class GFContextSystem;

/// How many tasks a component has for each action of its context.
struct ActionTaskCount {
    constexpr ActionTaskCount(std::uint32_t aLoad, std::uint32_t aUnload, std::uint32_t aEnter, std::uint32_t aLeave,
                              std::uint32_t aUnfocus, std::uint32_t aFocus)
        : mActionCountArray{aLoad, aUnload, aEnter, aLeave, aUnfocus, aFocus} {}

    constexpr std::uint32_t GetActionTaskCount(GFContextAction aAction) const {
        return mActionCountArray[static_cast<std::size_t>(aAction)];
    }

    std::array<std::uint32_t, kContextActionCount> mActionCountArray;
};

/// One concern of a screen or mode. During each action of its context the matching operation is called once per
/// declared task, and the action waits for the tasks returned; within its run scope Run is called every frame.
class GFContextComponent : public engine::Trackable {
public:
    using ActionTaskCount = framework::ActionTaskCount;

    /// Trace hook of all components.
    class IClassEventHandler {
    public:
        virtual ~IClassEventHandler() = default;
        virtual void OnActionStart(GFContextComponent& component, GFContextAction action) = 0;
        virtual void OnActionTask(GFContextComponent& component, GFContextAction action,
                                  std::uint32_t aActionTaskUid) = 0;
        virtual void OnActionDone(GFContextComponent& component, GFContextAction action) = 0;
        virtual void OnStartRunning(GFContextComponent& component) = 0;
        virtual void OnStopRunning(GFContextComponent& component) = 0;
    };

    explicit GFContextComponent(ActionTaskCount aActionTaskCount,
                                GFContextRunScope aRunScope = GFContextRunScope::eNever);
    virtual ~GFContextComponent();

    /// Orders two of the component's own tasks. Only before it is attached.
    void AddTaskDependency(GFContextAction aAction, std::uint32_t aFirstTaskUid, std::uint32_t aSecondTaskUid);
    void AttachToContext(GFContext& aContext);
    bool IsAttached() const { return mContext != nullptr; }

    /// These throw before the component is attached.
    GFContext& Context() const;
    GFContextMgr& ContextMgr() const;
    GFContextSystem& ContextSystem() const;
    GFAsyncTaskMgr& AsyncTaskMgr() const;
    /// What an action operation returns when it has finished at once.
    GFAsyncTaskPtr DoneTask() const { return AsyncTaskMgr().DoneInstance(); }

    GFContextLoadStatus LoadStatus() const;
    GFContextEnterStatus EnterStatus() const;
    GFContextFocusStatus FocusStatus() const;
    std::uint32_t InstanceSerialNumber() const { return mSerialNumber; }

    const GFAsyncTaskExecutor& GetStartActionTaskExecutor(GFContextAction aAction);
    const GFAsyncTaskExecutor& GetActionDoneTaskExecutor(GFContextAction aAction);
    const GFAsyncTaskExecutor& GetActionTaskExecutor(GFContextAction aAction, std::uint32_t aActionTaskUid);
    void StartRunning();

    virtual std::string GetContextDescription() const;
    virtual std::string Name() const;

    // What the elements of a screen ask of the screen's component.
    virtual bool CanEnableElement(engine::Component* /*controller*/) { return true; }
    virtual void ExecuteElementSelected(engine::Component* /*controller*/, const std::any& /*value*/) {}
    virtual void LeaveComponent() {}
    virtual void ResetFocus() {}
    virtual void SetCurrentlySaving(bool /*isSaving*/) {}

    /// Calls the loader, waits frame by frame for the condition, then calls the callback. Either may be empty.
    virtual engine::Routine LoadData(std::function<void()> dataLoader, std::function<bool()> condition,
                                     std::function<void()> callback);

    static void SetClassEventHandler(std::shared_ptr<IClassEventHandler> aHandler);

protected:
    virtual void OnAddedToContext() {}
    virtual GFAsyncTaskPtr Load(std::uint32_t aActionTaskUid);
    virtual GFAsyncTaskPtr Unload(std::uint32_t aActionTaskUid);
    virtual GFAsyncTaskPtr Enter(std::uint32_t aActionTaskUid);
    virtual GFAsyncTaskPtr Leave(std::uint32_t aActionTaskUid);
    virtual GFAsyncTaskPtr Unfocus(std::uint32_t aActionTaskUid);
    virtual GFAsyncTaskPtr Focus(std::uint32_t aActionTaskUid);
    /// The base watches over a leave that does not finish.
    virtual void Run(float aDeltaTime);

private:
    struct TaskDependency {
        std::uint32_t mFirstTaskUid;
        std::uint32_t mSecondTaskUid;
    };

    struct ActionTaskExecutors {
        GFAsyncTaskExecutorPtr mStartActionTaskExecutor;
        GFAsyncTaskExecutorPtr mActionDoneTaskExecutor;
        std::vector<GFAsyncTaskExecutorPtr> mActionTaskExecutorList;
        std::vector<TaskDependency> mTaskDependencies;
        /// Set while the action has nothing to undo, because a failure kept its counterpart from starting.
        bool mSkipsTasks = false;
    };

    ActionTaskExecutors& Steps(GFContextAction aAction);
    bool HasSteps(GFContextStatusCategory aCategory) const;
    bool ShouldTakePartIn(GFContextStatusCategory aCategory) const;
    void SetupActionConfigPair(GFContextStatusCategory aCategory);
    void CreateActionTaskExecutors(GFContextAction aAction);
    GFAsyncTaskExecutorPtr AddStep(GFContextAction aAction, const char* aName, std::string aDetail,
                                   GFDelegateTaskExecutor::Work aWork);
    GFAsyncTaskPtr OnStartAction(GFContextAction aAction);
    GFAsyncTaskPtr OnActionTask(GFContextAction aAction, std::uint32_t aActionTaskUid);
    GFAsyncTaskPtr OnActionDone(GFContextAction aAction);
    void UpdateRunnableState();
    std::uint32_t VisibleStatus(GFContextStatusCategory aCategory, std::uint32_t aContextStatus) const;

    std::uint32_t mSerialNumber;
    GFContext* mContext = nullptr;
    ActionTaskCount mActionTaskCount;
    GFContextRunScope mRunScope;
    std::array<std::uint32_t, kContextStatusCategoryCount> mContextStatusValueArray{};
    std::array<ActionTaskExecutors, kContextActionCount> mActionTaskExecutorsArray;
    GFDelegateRunnable mRunnable;
    /// Real time of the latest leave; 0 when not leaving.
    float timeLeaveCalled = 0.0f;
};

}  // namespace framework
