#pragma once

#include <string>

#include "framework/async/gf_async_task.h"

namespace game {

/// Waits for the scene object with a tag, and has it create the scene's objects.
class InitializationTask : public framework::GFAsyncTask {
public:
    InitializationTask(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string tagObjectToInitialize)
        : GFAsyncTask(asyncTaskMgr), _tagObjectToInitialize(std::move(tagObjectToInitialize)) {}

    void Run() {
        // TODO(boot): find the object, meet the peer at the barriers and initialise it.
    }

private:
    std::string _tagObjectToInitialize;
};

}  // namespace game
