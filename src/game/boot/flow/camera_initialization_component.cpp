/*
 * Holds one InitializationTask for the length of its context's stay. Enter makes the task and
 * hands it to the context system, Run drives it, and Leave drops it.
 */
#include "game/boot/flow/camera_initialization_component.h"

#include "game/boot/initialization_task.h"

namespace game {
namespace {

constexpr framework::ActionTaskCount kOneTaskToEnterAndLeave(0, 0, 1, 1, 0, 0);

}  // namespace

CameraInitializationComponent::CameraInitializationComponent()
    : GFContextComponent(kOneTaskToEnterAndLeave, framework::GFContextRunScope::eRunWhenActive) {}

framework::GFAsyncTaskPtr CameraInitializationComponent::Enter(std::uint32_t) {
    _initilizationTask = std::make_shared<InitializationTask>(AsyncTaskMgr(), "CameraInitialization");
    return _initilizationTask;
}

framework::GFAsyncTaskPtr CameraInitializationComponent::Leave(std::uint32_t) {
    _initilizationTask.reset();
    return DoneTask();
}

void CameraInitializationComponent::Run(float) {
    // The pointer is null before the first Enter and again after Leave, so a run outside that span
    // does nothing.
    if (_initilizationTask) {
        _initilizationTask->Run();
    }
}

}  // namespace game
