#pragma once

// The tasks that run other tasks.

#include "engine/behaviour/behaviour_task.h"

namespace engine {

/// Runs its children in order until one fails. A "reactive" one asks the conditions that it has passed again in each
/// tick, and fails, ending the child that runs, when one no longer holds.
class Sequence : public BehaviourTask {
    ENGINE_DESCRIBED(Sequence);

public:
    TaskStatus OnUpdate() override;
    bool IsCondition() const override;
    std::optional<bool> TestGuard() override;

private:
    bool _reactive = false;
};

/// Runs its children in order until one succeeds. A "reactive" one asks, in each tick, the opening conditions of the
/// children before the one that runs; when they hold it ends that one and starts the earlier child from its top.
class Selector : public BehaviourTask {
    ENGINE_DESCRIBED(Selector);

public:
    TaskStatus OnUpdate() override;
    bool IsCondition() const override;

private:
    bool _reactive = false;
};

/// Ticks all its children that have not finished. It fails with the first that fails and succeeds when all have; with
/// "any" it succeeds with the first that succeeds and fails when all have.
class Parallel : public BehaviourTask {
    ENGINE_DESCRIBED(Parallel);

public:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    bool _any = false;
    std::vector<bool> _finished;
};

/// Swaps its child's success and failure.
class Inverter : public BehaviourTask {
    ENGINE_DESCRIBED(Inverter);

public:
    TaskStatus OnUpdate() override;
    bool IsCondition() const override { return Children().front()->IsCondition(); }
};

/// Succeeds when its child finishes, however that went.
class ReturnSuccess : public BehaviourTask {
    ENGINE_DESCRIBED(ReturnSuccess);

public:
    TaskStatus OnUpdate() override;
};

/// Fails when its child finishes, however that went.
class ReturnFailure : public BehaviourTask {
    ENGINE_DESCRIBED(ReturnFailure);

public:
    TaskStatus OnUpdate() override;
};

/// Starts its child anew in each tick until it ends as "until" says ("Success" or "Failure"), and passes that on.
/// Without "until" it never ends.
class Repeater : public BehaviourTask {
    ENGINE_DESCRIBED(Repeater);

public:
    TaskStatus OnUpdate() override;

private:
    TaskStatus _until = TaskStatus::Inactive;
};

}  // namespace engine
