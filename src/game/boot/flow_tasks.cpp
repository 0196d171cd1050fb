/*
 * Holds up a context's entry with a delay task, and releases unused assets in a task of its own.
 */
#include "game/boot/flow_tasks.h"

#include "engine/assets/assets.h"
#include "framework/async/task_adapters.h"

namespace game {

framework::GFAsyncTaskPtr DelayComponent::Enter(std::uint32_t /*actionTask*/) {
    _delay = std::make_shared<framework::AsyncDelayedTask>(TIME_BEFORE_START_TO_LOAD, AsyncTaskMgr());
    return _delay;
}

framework::GFAsyncTaskPtr DelayComponent::Leave(std::uint32_t /*actionTask*/) {
    _delay = nullptr;
    return DoneTask();
}

void InvokeGCTask::DoStart() {
    // All rounds run within this one call; a count of zero or less releases nothing.
    for (int i = 0; i < invokeCount; ++i) {
        engine::ReleaseUnusedAssets();
    }
}

}  // namespace game
