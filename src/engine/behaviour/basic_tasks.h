#pragma once

// The leaves that any tree may use.

#include <array>

#include "engine/behaviour/behaviour_task.h"

namespace engine {

class NavigationAgent;

/// Runs until it is cut short.
class IdleTask : public ActionTask {
    ENGINE_DESCRIBED(IdleTask);

public:
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

/// Succeeds after "seconds" of game time in which its tree was ticked.
class WaitTask : public ActionTask {
    ENGINE_DESCRIBED(WaitTask);

public:
    void OnStart() override { _waited = 0.0f; }
    TaskStatus OnUpdate() override;

private:
    TaskValue<float> _seconds = 1.0f;
    float _waited = 0.0f;
};

/// The name of one of the tree's variables, looked up as the tree is read.
struct VariableName {
    void ReadJson(const Json& json, ReadContext& context);

    SharedVariable* variable = nullptr;
};

/// A "variable" and a "value" of its kind: a constant, or "$Other".
class VariableOperands {
public:
    VariableName name;
    Json value;

    SharedVariable& Variable() const;
    /// Conditions compare in every tick, so that the look-up after the first is inlined.
    const SharedVariable& Operand(const BehaviourTree& tree) {
        return _operand != nullptr ? *_operand : FindOperand(tree);
    }

private:
    const SharedVariable& FindOperand(const BehaviourTree& tree);

    std::shared_ptr<SharedVariable> _constant;
    /// Found once: a tree's variables are never replaced, and the constant is made once.
    const SharedVariable* _operand = nullptr;
};

/// Writes "value" to "variable".
class SetVariable : public ActionTask, private VariableOperands {
    ENGINE_DESCRIBED(SetVariable);

public:
    void OnAwake() override { Operand(Owner()); }
    TaskStatus OnUpdate() override;
};

/// Whether "variable" holds "value". Leaving that out compares with the kind's empty value.
class CompareVariable : public ConditionalTask, private VariableOperands {
    ENGINE_DESCRIBED(CompareVariable);

public:
    void OnAwake() override;
    TaskStatus OnUpdate() override;
    std::span<const SharedVariable* const> GuardReads() const override;

private:
    std::array<const SharedVariable*, 2> _reads{};
};

/// The base of tasks that move their node by its `NavigationAgent`.
class NavigationTask : public ActionTask {
    ENGINE_DESCRIBED(NavigationTask);

public:
    void OnAwake() override;

    /// Hands the speeds to the agent and lets it go on.
    void OnStart() override;

    /// Halts the agent if `stopOnTaskEnd`.
    void OnEnd() override;
    void OnReset() override;

protected:
    TaskValue<float> speed = 10.0f;
    TaskValue<float> angularSpeed = 120.0f;
    TaskValue<float> arriveDistance = 0.2f;
    TaskValue<bool> stopOnTaskEnd = true;
    TaskValue<bool> updateRotation = true;
    Ref<NavigationAgent> navMeshAgent;
};

}  // namespace engine
