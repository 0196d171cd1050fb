#pragma once

#include <cstdint>

#include "framework/async/gf_async_task.h"

namespace framework {

/// Waits for a set of tasks: done when all are done, failed as soon as one fails.
class GFAsyncTaskGroup : public GFAsyncTask {
public:
    explicit GFAsyncTaskGroup(GFAsyncTaskMgr& aAsyncTaskMgr) : GFAsyncTask(aAsyncTaskMgr) {}

    void AddTask(const GFAsyncTaskPtr& aTask);
    void CreationDone();

private:
    void OnMemberEnded(const GFAsyncTask& aTask);
    void FinishIfComplete();

    EventHandler mEventHandler{[this](GFAsyncTask& aTask) { OnMemberEnded(aTask); }};
    std::uint32_t mPendingTaskCount = 0;
    bool mIsCreationDone = false;
};

}  // namespace framework
