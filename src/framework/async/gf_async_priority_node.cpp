/*
 * Turns the activation of one node into pause counts on the nodes below it. A request waits in the
 * node's own queue; when it runs, Activate or Deactivate flips the flag and StepChildren hands a
 * counter step to the children, which pass it on to theirs. The tasks of each level are gathered
 * in a group, so a request waits for the pauses or resumes it sets off further down.
 */
#include "framework/async/gf_async_priority_node.h"

#include "framework/async/gf_async_task_group.h"
#include "framework/core/errors.h"

namespace framework {

GFAsyncPriorityNode::GFAsyncPriorityNode(GFAsyncTaskMgr& aAsyncTaskMgr)
    : mTaskQueue(aAsyncTaskMgr),
      mActivateNodeTaskExecutor(std::make_shared<GFDelegateTaskExecutor>(aAsyncTaskMgr, "ActivateNodeTaskExecutor",
                                                                         [this] { return Activate(); })),
      mDeactivateNodeTaskExecutor(std::make_shared<GFDelegateTaskExecutor>(aAsyncTaskMgr, "DeactivateNodeTaskExecutor",
                                                                           [this] { return Deactivate(); })) {}

// Counts move only when a node is switched, so a link must be made while both ends are idle. A
// child linked under an active node would miss the increment, and the later decrement would take
// its unsigned counter from 0 to 4294967295 and leave it paused.
void GFAsyncPriorityNode::AddChild(GFAsyncPriorityNode& aChild) {
    if (mIsNodeActive || aChild.mIsNodeActive) {
        throw InvalidOperationError("The current node and the child node must be inactive to perform this operation.");
    }
    if (IsPaused() || aChild.IsPaused()) {
        throw InvalidOperationError("The current node or the child node cannot be paused to perform this operation.");
    }
    mChildren.push_back(&aChild);
}

GFAsyncTaskPtr GFAsyncPriorityNode::Activate() {
    if (mIsNodeActive) {
        throw InvalidOperationError("Node is already active.");
    }
    mIsNodeActive = true;
    return StepChildren(&GFAsyncPriorityNode::IncrementCounter);
}

GFAsyncTaskPtr GFAsyncPriorityNode::Deactivate() {
    if (!mIsNodeActive) {
        throw InvalidOperationError("Node is not active.");
    }
    mIsNodeActive = false;
    return StepChildren(&GFAsyncPriorityNode::DecrementCounter);
}

// A node above can change hands while this node's own activation or deactivation is still under way (a popup
// opened over a menu that is still closing): the count then changes once the operations queued before it have run,
// in request order, and the task of the step above ends when it has.
GFAsyncTaskPtr GFAsyncPriorityNode::IncrementCounter() {
    // Pause is called only on the step from 0 to 1, and before the children are stepped. A second
    // active node above makes it 1 to 2: no own task then, but the step still goes down.
    auto raise = [this] {
        return StepChildren(&GFAsyncPriorityNode::IncrementCounter, mCounter++ == 0 ? Pause() : nullptr);
    };
    if (mTaskQueue.AreTasksPending()) {
        return mTaskQueue.PushTaskRequest(
            std::make_shared<GFDelegateTaskExecutor>(AsyncTaskMgr(), "IncrementCounter", raise));
    }
    return raise();
}

GFAsyncTaskPtr GFAsyncPriorityNode::DecrementCounter() {
    // From a count of 2 the first call leaves 1 and the node stays paused; the second finds 1,
    // leaves 0 and calls Resume.
    auto lower = [this] {
        return StepChildren(&GFAsyncPriorityNode::DecrementCounter, mCounter-- == 1 ? Resume() : nullptr);
    };
    if (mTaskQueue.AreTasksPending()) {
        return mTaskQueue.PushTaskRequest(
            std::make_shared<GFDelegateTaskExecutor>(AsyncTaskMgr(), "DecrementCounter", lower));
    }
    return lower();
}

GFAsyncTaskPtr GFAsyncPriorityNode::StepChildren(CounterStep aStep, const GFAsyncTaskPtr& aOwnTask) {
    auto group = std::make_shared<GFAsyncTaskGroup>(AsyncTaskMgr());
    if (aOwnTask) {
        group->AddTask(aOwnTask);
    }
    for (GFAsyncPriorityNode* child : mChildren) {
        group->AddTask((child->*aStep)());
    }
    // With no own task and no children, the group ends here as done.
    group->CreationDone();
    return group;
}

}  // namespace framework
