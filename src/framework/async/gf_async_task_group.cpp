/*
 * Counts the unfinished members and settles its own status when the count reaches zero after
 * CreationDone, or at the first failure.
 */
#include "framework/async/gf_async_task_group.h"

#include "framework/core/errors.h"

namespace framework {

void GFAsyncTaskGroup::AddTask(const GFAsyncTaskPtr& aTask) {
    if (!aTask) {
        throw MissingArgumentError("aTask");
    }
    if (mIsCreationDone) {
        throw InvalidOperationError("Cannot add task, creation phase is done.");
    }
    // Only done tasks are skipped; one that has already failed is subscribed to and fails the
    // group in a later pass.
    if (aTask->IsDone()) {
        return;
    }
    // The members keep the group alive: a group inside a group has no other owner.
    aTask->AddEventHandler(std::shared_ptr<GFAsyncTask::IEventHandler>(shared_from_this(), &mEventHandler));
    ++mPendingTaskCount;
}

void GFAsyncTaskGroup::CreationDone() {
    mIsCreationDone = true;
    FinishIfComplete();
}

void GFAsyncTaskGroup::OnMemberEnded(const GFAsyncTask& aTask) {
    --mPendingTaskCount;
    // If the second of three members fails, the group fails with one pending. The third still
    // counts down, but the status check prevents a second SetStatus, which would throw.
    if (!aTask.IsDone() && TaskStatus() == Status::eActive) {
        SetFailed();
    }
    FinishIfComplete();
}

void GFAsyncTaskGroup::FinishIfComplete() {
    if (mIsCreationDone && mPendingTaskCount == 0 && TaskStatus() == Status::eActive) {
        SetDone();
    }
}

}  // namespace framework
