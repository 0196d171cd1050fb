#include "framework/async/task.h"

#include "utils/containers/library.h"

namespace framework {

Task::Status Task::Execute(float deltaTime) {
    if (!_started) {
        Start();
    }
    return DoExecute(deltaTime);
}

void Task::Start() {
    _started = true;
    DoStart();
}

Task::Status TaskSequence::DoExecute(float deltaTime) {
    Status result = Status::Succeeded;
    while (!_tasks.empty()) {
        // Held here because the task may change the list.
        const TaskPtr task = _tasks.front();
        result = task->Execute(deltaTime);
        if (result == Status::Running || (result == Status::Failed && !_continueOnFail)) {
            return result;
        }
        if (!_tasks.empty() && _tasks.front() == task) {
            _tasks.erase(_tasks.begin());
        }
    }
    return result;
}

Task::Status TaskParallel::DoExecute(float deltaTime) {
    _tasksToRemove.clear();
    bool failed = false;
    for (std::size_t i = 0; i < _tasks.size() && !failed; ++i) {
        const TaskPtr task = _tasks[i];
        const Status result = task->Execute(deltaTime);
        if (result != Status::Running) {
            _tasksToRemove.push_back(static_cast<int>(i));
        }
        failed = result == Status::Failed;
    }
    utils::Library::Remove(_tasks, _tasksToRemove);
    if (failed) {
        return Status::Failed;
    }
    return _tasks.empty() ? Status::Succeeded : Status::Running;
}

Task::Status DelegateTask::DoExecute(float /*deltaTime*/) {
    utils::Library::SafelyInvoke(_action);
    return Status::Succeeded;
}

Task::Status TimerTask::DoExecute(float /*deltaTime*/) {
    return _timer.UpdateTimer() ? Status::Succeeded : Status::Running;
}

Task::Status TimedDelegateTask::DoExecute(float /*deltaTime*/) {
    if (_timer.UpdateTimer()) {
        return Status::Succeeded;
    }
    utils::Library::SafelyInvoke(_action);
    return Status::Running;
}

}  // namespace framework
