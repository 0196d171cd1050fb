#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "utils/misc/timers.h"

namespace framework {

/// Work that its owner polls once per frame until it has succeeded or failed.
class Task {
public:
    enum class Status { Running, Succeeded, Failed };

    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    /// Starts the task on the first call. Nothing guards against calls after the end.
    Status Execute(float deltaTime);
    void Start();

protected:
    virtual void DoStart() {}
    virtual Status DoExecute(float /*deltaTime*/) { return Status::Succeeded; }

private:
    bool _started = false;
};

using TaskPtr = std::shared_ptr<Task>;
using TaskList = std::vector<TaskPtr>;

/// A task made of others; each leaves the list when it has finished. Tasks may be added while it runs.
class TaskComposite : public Task {
public:
    explicit TaskComposite(TaskList tasks = {}) : _tasks(std::move(tasks)) {}

    void Add(TaskPtr task) { _tasks.push_back(std::move(task)); }
    TaskList& Tasks() { return _tasks; }

protected:
    TaskList _tasks;
};

/// Runs its tasks one after another; a task that finishes lets the next one start in the same frame.
class TaskSequence : public TaskComposite {
public:
    explicit TaskSequence(TaskList tasks = {}, bool continueOnFail = false)
        : TaskComposite(std::move(tasks)), _continueOnFail(continueOnFail) {}

protected:
    Status DoExecute(float deltaTime) override;

private:
    bool _continueOnFail;
};

/// Runs all its tasks every frame, and fails as soon as one does.
class TaskParallel : public TaskComposite {
public:
    using TaskComposite::TaskComposite;

protected:
    Status DoExecute(float deltaTime) override;

private:
    std::vector<int> _tasksToRemove;
};

/// Calls a function and succeeds.
class DelegateTask : public Task {
public:
    explicit DelegateTask(std::function<void()> action) : _action(std::move(action)) {}

protected:
    Status DoExecute(float deltaTime) override;

private:
    std::function<void()> _action;
};

/// Succeeds when a delay, counted from its first execution, has run out.
class TimerTask : public Task {
public:
    TimerTask(float delay, bool useRealTime) : _timer(delay, useRealTime) {}

protected:
    void DoStart() override { _timer.Reset(); }
    Status DoExecute(float deltaTime) override;

private:
    utils::CustomTimer _timer;
};

/// Calls a function in every frame of a delay in real time.
class TimedDelegateTask : public Task {
public:
    TimedDelegateTask(float delay, std::function<void()> action) : _timer(delay, true), _action(std::move(action)) {}

protected:
    void DoStart() override { _timer.Reset(); }
    Status DoExecute(float deltaTime) override;

private:
    utils::CustomTimer _timer;
    std::function<void()> _action;
};

}  // namespace framework
