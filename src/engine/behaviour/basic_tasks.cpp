/*
 * Implements the general leaves of a behaviour tree: waiting, writing and comparing variables, and
 * the agent handling that movement tasks share. The variable tasks resolve their operand in
 * `OnAwake` and keep the pointer, so that ticks read current values without another look-up.
 * `NavigationTask` fetches its agent in `OnAwake`, sets it going in `OnStart` and may halt it in
 * `OnEnd`.
 */
#include "engine/behaviour/basic_tasks.h"

#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/navigation.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"

namespace engine {

ENGINE_TYPE(IdleTask, ActionTask) {}

ENGINE_TYPE(WaitTask, ActionTask) {
    type.Field("seconds", &WaitTask::_seconds);
}

TaskStatus WaitTask::OnUpdate() {
    // Tested before this tick's time is added, so the starting tick does not count towards the
    // wait. With 1 s and ticks of 0.25 s, the fifth tick succeeds; with 0 s, the first does.
    const bool done = _waited >= _seconds.Value();
    _waited += Time::Delta();
    return done ? TaskStatus::Success : TaskStatus::Running;
}

void VariableName::ReadJson(const Json& json, ReadContext& context) {
    std::string name;
    ReadValue(name, json, context);
    // "Speed" and "$Speed" name the same variable, since `BoundVariable` takes a name only with
    // its "$".
    variable = BoundVariable(name.starts_with('$') ? name : "$" + name, context);
}

SharedVariable& VariableOperands::Variable() const {
    if (name.variable == nullptr) {
        throw VariableError("a task names no variable");
    }
    return *name.variable;
}

// A "$Other" value yields that variable itself, so later changes to it are seen. Anything else
// becomes a constant of the same class as `Variable()`, which must therefore be named first.
const SharedVariable& VariableOperands::FindOperand(const BehaviourTree& tree) {
    if (value.IsString() && value.AsString().starts_with('$')) {
        const SharedVariable* other = tree.Variables().Find(std::string_view(value.AsString()).substr(1));
        if (other == nullptr) {
            throw VariableError("the tree has no variable " + value.AsString());
        }
        _operand = other;
        return *other;
    }
    if (!_constant) {
        Json description = Json::Object({{"type", Reflected::Of(Variable()).type->name}});
        // Without a "value" the member is left out of the description, so that the constant keeps
        // its class's default.
        if (!value.IsNull()) {
            description["value"] = value;
        }
        ReadContext context(tree.GetNode().Path());
        ReadValue(_constant, description, context);
    }
    _operand = _constant.get();
    return *_constant;
}

ENGINE_TYPE(SetVariable, ActionTask) {
    type.Field<VariableName, SetVariable>("variable", &SetVariable::name);
    type.Field<Json, SetVariable>("value", &SetVariable::value);
}

TaskStatus SetVariable::OnUpdate() {
    Variable().SetValue(Operand(Owner()).GetValue());
    return TaskStatus::Success;
}

ENGINE_TYPE(CompareVariable, ConditionalTask) {
    type.Field<VariableName, CompareVariable>("variable", &CompareVariable::name);
    type.Field<Json, CompareVariable>("value", &CompareVariable::value);
}

void CompareVariable::OnAwake() {
    const SharedVariable& operand = Operand(Owner());
    // A task that names no variable fails as it is ticked, and names nothing that it reads.
    if (name.variable != nullptr) {
        // Both are listed because a change to either can change the answer.
        _reads = {name.variable, &operand};
    }
}

std::span<const SharedVariable* const> CompareVariable::GuardReads() const {
    // An empty span makes `GuardStamp` give no stamp, so that the guard is asked afresh each time.
    return _reads[0] != nullptr ? std::span<const SharedVariable* const>(_reads)
                                : std::span<const SharedVariable* const>();
}

TaskStatus CompareVariable::OnUpdate() {
    return Variable().Equals(Operand(Owner())) ? TaskStatus::Success : TaskStatus::Failure;
}

ENGINE_TYPE(NavigationTask, ActionTask) {
    ENGINE_FIELD(speed);
    ENGINE_FIELD(angularSpeed);
    ENGINE_FIELD(arriveDistance);
    ENGINE_FIELD(stopOnTaskEnd);
    ENGINE_FIELD(updateRotation);
}

void NavigationTask::OnAwake() {
    navMeshAgent = GetComponent<NavigationAgent>();
}

void NavigationTask::OnStart() {
    navMeshAgent->SetSpeed(speed.Value());
    navMeshAgent->SetAngularSpeed(angularSpeed.Value());
    navMeshAgent->SetUpdatesRotation(updateRotation.Value());
    if (navMeshAgent->IsOnArea()) {
        navMeshAgent->SetStopped(false);
    }
}

void NavigationTask::OnEnd() {
    // The task may be ended while its node is being torn down, when the agent can already be gone.
    if (stopOnTaskEnd.Value() && navMeshAgent) {
        navMeshAgent->SetStopped(true);
    }
}

void NavigationTask::OnReset() {
    speed = 10.0f;
    angularSpeed = 120.0f;
    arriveDistance = 1.0f;
    stopOnTaskEnd = true;
}

}  // namespace engine
