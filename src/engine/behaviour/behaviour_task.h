#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/behaviour/shared_variable.h"
#include "engine/core/data/enum.h"
#include "engine/scene/component.h"

namespace engine {

class BehaviourTree;

ENGINE_ENUM(TaskStatus, Inactive, Failure, Success, Running);

/// A node of a behaviour tree. A run of it is `OnStart`, then `OnUpdate` in that tick and each further one until it
/// succeeds or fails, then `OnEnd`, which also comes when it is cut short. An update that answers `Inactive` runs on.
class BehaviourTask : public Trackable {
    ENGINE_DESCRIBED(BehaviourTask);

public:
    BehaviourTask() = default;
    /// A task is made once by its tree and points into its parent, so it is never copied.
    BehaviourTask(const BehaviourTask&) = delete;
    BehaviourTask& operator=(const BehaviourTask&) = delete;

    /// Once, before the task first runs or is handed out.
    virtual void OnAwake() {}
    /// A subclass may override `OnStart` and `OnEnd` (below, private, so that an override cannot call the base's).
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }

    /// Returns the settings to their defaults. The tree never calls it by itself.
    virtual void OnReset() {}

    BehaviourTree& Owner() const { return *_owner; }
    Node& GetNode() const;
    template <class T>
    T* GetComponent() const {
        return GetNode().GetComponent<T>();
    }

    /// The label that the tree's file gives it, if any.
    const std::string& Name() const { return _name; }
    bool IsRunning() const { return _running; }
    const std::vector<std::unique_ptr<BehaviourTask>>& Children() const { return _children; }

    // For the tree and for parent tasks.

    TaskStatus Tick();

    /// Ends the task and all below it, if it runs. It may be in the middle of its own tick.
    void Abort();

    /// Whether the task only asks questions, and so can be asked again at any time.
    virtual bool IsCondition() const { return false; }

    /// Asks the conditions that the task opens with, and runs nothing else. No answer if it opens with none. A
    /// condition that names what it reads answers from its last test for as long as none of that has changed.
    virtual std::optional<bool> TestGuard();

    /// The tree's variables from whose values alone a condition's answer follows, when it is such a condition: it then
    /// does nothing but answer, and needs no tick while they stay as they were. None for any other task.
    virtual std::span<const SharedVariable* const> GuardReads() const { return {}; }

protected:
    /// For a task that runs its children in turn, the place of the one it has come to. It goes back to the first as
    /// the task starts, so that such a task needs no start of its own.
    std::size_t _childIndex = 0;

private:
    friend class TreeBuilder;

    enum QuietHook : unsigned char { kQuietStart = 1, kQuietEnd = 2 };

    // The base's hooks do nothing; the first call of each tells the task so, and it is called no more.
    virtual void OnStart() { _quietHooks |= kQuietStart; }
    virtual void OnEnd() { _quietHooks |= kQuietEnd; }

    inline void End();
    void EndChildren();
    /// What the variables that the guard reads have come to; none when it names none or one of them keeps no version.
    std::optional<std::uint64_t> GuardStamp() const;

    BehaviourTree* _owner = nullptr;
    /// The count of running children that this task belongs to: its parent's, or for a root one of its own that
    /// nobody reads, so that a tick need not ask which it is.
    int* _siblingsRunning = &_rootTally;
    int _rootTally = 0;
    std::string _name;
    std::vector<std::unique_ptr<BehaviourTask>> _children;
    bool _running = false;
    unsigned char _quietHooks = 0;
    /// How many of the children run, so that a task whose children have all ended looks at none of them as it ends.
    int _runningChildren = 0;
    /// The guard's last answer, and the stamp of what it read then.
    std::optional<bool> _guardAnswer;
    std::uint64_t _guardStamp = 0;
};

// The tick runs for every task of every tree in each frame, so that it is inlined into the composites' loops.
inline TaskStatus BehaviourTask::Tick() {
    if (!_running) {
        _running = true;
        _childIndex = 0;
        ++*_siblingsRunning;
        if ((_quietHooks & kQuietStart) == 0) {
            OnStart();
            // The hook may have disabled the tree, which has ended this task already.
            if (!_running) {
                return TaskStatus::Failure;
            }
        }
    }
    const TaskStatus status = OnUpdate();
    if (!_running) {
        return TaskStatus::Failure;
    }
    if (status == TaskStatus::Running || status == TaskStatus::Inactive) {
        return TaskStatus::Running;
    }
    End();
    return status;
}

inline void BehaviourTask::End() {
    _running = false;
    --*_siblingsRunning;
    // Mostly the children have ended one by one already.
    if (_runningChildren != 0) {
        EndChildren();
    }
    if ((_quietHooks & kQuietEnd) == 0) {
        OnEnd();
    }
}

/// A leaf that does something.
class ActionTask : public BehaviourTask {
    ENGINE_DESCRIBED(ActionTask);
};

/// A leaf that answers a question with success or failure.
class ConditionalTask : public BehaviourTask {
    ENGINE_DESCRIBED(ConditionalTask);

public:
    bool IsCondition() const override { return true; }
};

}  // namespace engine
