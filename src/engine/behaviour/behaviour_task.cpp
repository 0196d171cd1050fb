#include "engine/behaviour/behaviour_task.h"

#include "engine/behaviour/behaviour_tree.h"
#include "engine/core/data/registry.h"

namespace engine {

ENGINE_TYPE(BehaviourTask) {
    type.Field("name", &BehaviourTask::_name);
}

ENGINE_TYPE(ActionTask, BehaviourTask) {}

ENGINE_TYPE(ConditionalTask, BehaviourTask) {}

Node& BehaviourTask::GetNode() const {
    return _owner->GetNode();
}

TaskStatus BehaviourTask::Tick() {
    if (!_running) {
        _running = true;
        OnStart();
    }
    // Either hook may have disabled the tree, which has ended this task already.
    const TaskStatus status = _running ? OnUpdate() : TaskStatus::Failure;
    if (!_running) {
        return TaskStatus::Failure;
    }
    if (status == TaskStatus::Running || status == TaskStatus::Inactive) {
        return TaskStatus::Running;
    }
    Abort();
    return status;
}

void BehaviourTask::Abort() {
    if (!_running) {
        return;
    }
    _running = false;
    // Only a child that runs has anything to end; the test here spares a call for each of the others.
    for (const auto& child : _children) {
        if (child->_running) {
            child->Abort();
        }
    }
    OnEnd();
}

std::optional<bool> BehaviourTask::TestGuard() {
    if (!IsCondition()) {
        return std::nullopt;
    }
    const TaskStatus status = Tick();
    Abort();
    return status == TaskStatus::Success;
}

}  // namespace engine
