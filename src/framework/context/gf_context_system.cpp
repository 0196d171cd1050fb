/*
 * Runs a session through idle, active, shutting down and back to idle. StartSession sends the
 * entry manager its first transition, and TerminateSession queues three executors that end the
 * managers' contexts, keep them loaded and close the session task. Setup is accepted only while
 * idle, and managers are told apart by exact class.
 */
#include "framework/context/gf_context_system.h"

#include "framework/async/gf_async_task_group.h"
#include "framework/core/errors.h"

namespace framework {

// Holds its owner by reference, which works because the system itself owns the executor and reuses
// it for each termination.
class GFContextSystem::LeaveAllContextsTaskExecutor : public GFAsyncTaskExecutor {
public:
    explicit LeaveAllContextsTaskExecutor(GFContextSystem& aOwner)
        : GFAsyncTaskExecutor(aOwner.mAsyncTaskMgr), mOwner(aOwner) {}

protected:
    GFAsyncTaskPtr Execute() override { return mOwner.OnLeaveAllContextsTaskExecute(); }

private:
    GFContextSystem& mOwner;
};

/// Contexts stay loaded, ready for another session.
class GFContextSystem::UnloadAllContextsTaskExecutor : public GFAsyncTaskExecutor {
public:
    explicit UnloadAllContextsTaskExecutor(GFContextSystem& aOwner)
        : GFAsyncTaskExecutor(aOwner.mAsyncTaskMgr), mOwner(aOwner) {}

protected:
    // Returns a finished task, so this step adds no wait between leaving and closing.
    GFAsyncTaskPtr Execute() override { return mOwner.mAsyncTaskMgr.DoneInstance(); }

private:
    GFContextSystem& mOwner;
};

class GFContextSystem::PostTerminateSessionTaskExecutor : public GFAsyncTaskExecutor {
public:
    explicit PostTerminateSessionTaskExecutor(GFContextSystem& aOwner)
        : GFAsyncTaskExecutor(aOwner.mAsyncTaskMgr), mOwner(aOwner) {}

protected:
    GFAsyncTaskPtr Execute() override { return mOwner.OnPostTerminateSessionTaskExecute(); }

private:
    GFContextSystem& mOwner;
};

// The executors read mAsyncTaskMgr from the half-built system, so that member must stay declared
// ahead of them and of the queue.
GFContextSystem::GFContextSystem()
    : mTaskQueue(mAsyncTaskMgr),
      mLeaveAllContextsTaskExecutor(std::make_shared<LeaveAllContextsTaskExecutor>(*this)),
      mUnloadAllContextsTaskExecutor(std::make_shared<UnloadAllContextsTaskExecutor>(*this)),
      mPostTerminateSessionTaskExecutor(std::make_shared<PostTerminateSessionTaskExecutor>(*this)) {}

GFContextSystem::~GFContextSystem() = default;

void GFContextSystem::AddContextMgr(GFId /*aContextMgrUid*/, std::unique_ptr<GFContextMgr> aContextMgr) {
    if (!aContextMgr) {
        throw MissingArgumentError("aContextMgr");
    }
    if (mStatus != GFContextSystemStatus::eIdle) {
        throw InvalidOperationError("Context system must be idle to add a context manager.");
    }
    GFContextMgr& manager = *aContextMgr;
    if (manager.mContextSystem != nullptr) {
        throw InvalidOperationError("Context manager already belongs to a context system.");
    }
    // Compares the object's actual class, so a base class and a class derived from it can both be
    // added, but not two managers of the same class.
    if (FindContextMgr(typeid(manager)) != nullptr) {
        throw InvalidArgumentError("Context manager uid is already used.", "aContextMgrUid");
    }
    // From here on the manager sees the system's status and refuses transitions during shutdown.
    manager.mContextSystem = this;
    mContextMgrs.push_back(std::move(aContextMgr));
}

void GFContextSystem::SetEntryPoint(std::type_index aContextMgrType, GFId aInitialContextUid) {
    if (mStatus != GFContextSystemStatus::eIdle) {
        throw InvalidOperationError("Context system must be idle to set the entry point.");
    }
    // Only the manager is checked here. An unregistered initial uid shows up later, when the
    // session's enter step runs.
    if (FindContextMgr(aContextMgrType) == nullptr) {
        throw InvalidArgumentError("Context manager was not added to this object.", "aInitialContextMgrUid");
    }
    mEntryPoint = EntryPoint{aContextMgrType, aInitialContextUid};
}

GFContextMgr* GFContextSystem::FindContextMgr(std::type_index aContextMgrType) const {
    for (const auto& owned : mContextMgrs) {
        GFContextMgr& manager = *owned;
        // Needs an exact match: asking for a base class does not find a derived manager.
        if (aContextMgrType == typeid(manager)) {
            return &manager;
        }
    }
    return nullptr;
}

GFContextMgr& GFContextSystem::GetContextMgr(std::type_index aContextMgrType) const {
    GFContextMgr* manager = FindContextMgr(aContextMgrType);
    if (manager == nullptr) {
        throw InvalidArgumentError("Invalid context manager uid", "aContextMgrUid");
    }
    return *manager;
}

GFAsyncTaskPtr GFContextSystem::StartSession() {
    if (mStatus != GFContextSystemStatus::eIdle) {
        throw InvalidOperationError("Context system must be idle to be started.");
    }
    if (!mEntryPoint) {
        throw InvalidOperationError("No context entry point was specified. Did you call SetEntryPoint() ?");
    }
    mStatus = GFContextSystemStatus::eActive;
    // Each session gets its own task, which OnPostTerminateSessionTaskExecute ends.
    mSessionTask = mAsyncTaskMgr.CreateMasterTask(GetContextDescription());
    // The tasks of this first transition are dropped; callers follow the session through its own
    // task.
    GetContextMgr(mEntryPoint->initialContextMgrType).RequestContextTransition(mEntryPoint->mInitialContextUid);
    return mSessionTask;
}

void GFContextSystem::TerminateSession() {
    if (mStatus != GFContextSystemStatus::eActive) {
        throw InvalidOperationError("No active session.");
    }
    // Set before the steps are queued, so managers refuse new transitions while the shutdown is
    // under way.
    mStatus = GFContextSystemStatus::eShuttingDown;
    mTaskQueue.PushTaskRequest(mLeaveAllContextsTaskExecutor);
    mTaskQueue.PushTaskRequest(mUnloadAllContextsTaskExecutor);
    // Queued last, because it makes the system idle again and so must follow the leaving of all
    // contexts.
    mTaskQueue.PushTaskRequest(mPostTerminateSessionTaskExecutor);
}

GFAsyncTaskPtr GFContextSystem::OnLeaveAllContextsTaskExecute() {
    auto group = std::make_shared<GFAsyncTaskGroup>(mAsyncTaskMgr);
    for (const auto& manager : mContextMgrs) {
        // Managers without a current context also return a task, so the group needs no special
        // case for them.
        group->AddTask(manager->RequestContextEnd());
    }
    // Called once the loop has added every manager's task to the group.
    group->CreationDone();
    return group;
}

GFAsyncTaskPtr GFContextSystem::OnPostTerminateSessionTaskExecute() {
    // The status is reset before the task ends, so code that reacts to the session's end finds the
    // system idle, as StartSession requires.
    mStatus = GFContextSystemStatus::eIdle;
    mSessionTask->TerminateTask(true);
    return mAsyncTaskMgr.DoneInstance();
}

}  // namespace framework
