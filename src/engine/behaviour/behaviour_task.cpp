/*
 * Ends tasks and answers guards for the tick in the header. `TestGuard` runs a condition as an
 * ordinary tick, but reuses the last answer while the stamp from `GuardStamp` stays the same.
 */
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

// `End` clears `_running` before it calls any hook, so an `Abort` from within `OnEnd` does
// nothing.
void BehaviourTask::Abort() {
    if (_running) {
        End();
    }
}

void BehaviourTask::EndChildren() {
    for (const auto& child : _children) {
        if (child->_running) {
            child->End();
        }
    }
}

std::optional<bool> BehaviourTask::TestGuard() {
    if (!IsCondition()) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> stamp = GuardStamp();
    if (stamp && _guardAnswer && *stamp == _guardStamp && !_running) {
        return _guardAnswer;
    }
    const TaskStatus status = Tick();
    // A condition that answered `Running` counts as not holding and must not stay started; one
    // that has finished is left alone.
    Abort();
    const bool holds = status == TaskStatus::Success;
    if (stamp) {
        _guardAnswer = holds;
        _guardStamp = *stamp;
    }
    return holds;
}

std::optional<std::uint64_t> BehaviourTask::GuardStamp() const {
    const std::span<const SharedVariable* const> reads = GuardReads();
    if (reads.empty()) {
        return std::nullopt;
    }
    // Versions only grow, so their sum moves whenever one of them does.
    std::uint64_t sum = 0;
    for (const SharedVariable* variable : reads) {
        const std::optional<std::uint64_t> version = variable->Version();
        if (!version) {
            // A sum without this variable would miss its changes and keep a stale answer, so there
            // is no stamp at all.
            return std::nullopt;
        }
        sum += *version;
    }
    return sum;
}

}  // namespace engine
