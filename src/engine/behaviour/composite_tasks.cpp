/*
 * Runs the children of a composite task and turns their answers into one status. Sequence and
 * Selector share TickInOrder, which goes on from _childIndex, so a child that answered Running is
 * ticked first the next time; their reactive checks run before that and look at the children
 * already gone by. Parallel keeps a flag for each child instead. The tasks from Inverter on wrap
 * their first child and change its answer, so they need one.
 */
#include "engine/behaviour/composite_tasks.h"

#include <algorithm>
#include <memory>
#include <span>

#include "engine/core/data/registry.h"

namespace engine {
namespace {

bool HasOnlyConditions(const BehaviourTask& task) {
    // True without children, so an empty Sequence or Selector counts as a condition.
    return std::ranges::all_of(task.Children(), [](const auto& child) { return child->IsCondition(); });
}

/// Ticks the children from `index` on for as long as they answer `goOn`. A tree's tasks are never added to or taken
/// away once it is built, and no child reads its parent's place in the list, so both are kept at hand meanwhile.
[[gnu::always_inline]] inline TaskStatus TickInOrder(const BehaviourTask& parent, std::size_t& index, TaskStatus goOn) {
    const std::span<const std::unique_ptr<BehaviourTask>> children = parent.Children();
    std::size_t next = index;
    TaskStatus status = goOn;
    // A child's tick may end the parent itself, and then no further child may start.
    for (; next < children.size() && parent.IsRunning(); ++next) {
        status = children[next]->Tick();
        if (status != goOn) {
            break;
        }
    }
    // After a break this is the child that broke off: if child 0 succeeds and child 1 is running,
    // a Sequence goes on at 1. With no child left to tick, goOn is the answer, so an empty
    // Sequence succeeds and an empty Selector fails.
    index = next;
    return status;
}

}  // namespace

ENGINE_TYPE(Sequence, BehaviourTask) {
    type.Field("reactive", &Sequence::_reactive);
}

TaskStatus Sequence::OnUpdate() {
    for (std::size_t passed = 0; _reactive && passed < _childIndex; ++passed) {
        BehaviourTask& child = *Children()[passed];
        // No answer counts as a lost condition too.
        if (child.IsCondition() && (child.TestGuard() != true || !IsRunning())) {
            return TaskStatus::Failure;
        }
    }
    return TickInOrder(*this, _childIndex, TaskStatus::Success);
}

bool Sequence::IsCondition() const {
    return HasOnlyConditions(*this);
}

// Asks the leading conditions until one is not true. With two true conditions before an action it
// gives true without asking the action; an action in first place is asked for its own guard.
std::optional<bool> Sequence::TestGuard() {
    std::optional<bool> holds;
    for (const auto& child : Children()) {
        if (!child->IsCondition()) {
            return holds ? holds : child->TestGuard();
        }
        holds = child->TestGuard();
        if (holds != true) {
            break;
        }
    }
    return holds;
}

ENGINE_TYPE(Selector, BehaviourTask) {
    type.Field("reactive", &Selector::_reactive);
}

TaskStatus Selector::OnUpdate() {
    for (std::size_t earlier = 0; _reactive && earlier < _childIndex && IsRunning(); ++earlier) {
        if (Children()[earlier]->TestGuard() == true) {
            // Comes before the index changes, which still names the running child. Lowering the
            // index also ends the loop: after going from 2 to 0 the next check is 1 < 0, so the
            // earliest child that holds wins.
            Children()[_childIndex]->Abort();
            _childIndex = earlier;
        }
    }
    return TickInOrder(*this, _childIndex, TaskStatus::Failure);
}

bool Selector::IsCondition() const {
    return HasOnlyConditions(*this);
}

ENGINE_TYPE(Parallel, BehaviourTask) {
    type.Field("any", &Parallel::_any);
}

void Parallel::OnStart() {
    _finished.assign(Children().size(), false);
}

TaskStatus Parallel::OnUpdate() {
    const TaskStatus decisive = _any ? TaskStatus::Success : TaskStatus::Failure;
    for (std::size_t index = 0; index < Children().size() && IsRunning(); ++index) {
        // Another tick would start a finished child anew.
        if (_finished[index]) {
            continue;
        }
        const TaskStatus status = Children()[index]->Tick();
        if (status == decisive) {
            return decisive;
        }
        _finished[index] = status != TaskStatus::Running;
    }
    if (std::find(_finished.begin(), _finished.end(), false) != _finished.end()) {
        return TaskStatus::Running;
    }
    return _any ? TaskStatus::Failure : TaskStatus::Success;
}

ENGINE_TYPE(Inverter, BehaviourTask) {}

TaskStatus Inverter::OnUpdate() {
    const TaskStatus status = Children().front()->Tick();
    if (status == TaskStatus::Running) {
        return status;
    }
    return status == TaskStatus::Success ? TaskStatus::Failure : TaskStatus::Success;
}

ENGINE_TYPE(ReturnSuccess, BehaviourTask) {}

TaskStatus ReturnSuccess::OnUpdate() {
    return Children().front()->Tick() == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Success;
}

ENGINE_TYPE(ReturnFailure, BehaviourTask) {}

TaskStatus ReturnFailure::OnUpdate() {
    return Children().front()->Tick() == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Failure;
}

ENGINE_TYPE(Repeater, BehaviourTask) {
    type.Field("until", &Repeater::_until);
}

TaskStatus Repeater::OnUpdate() {
    // Another ending is reported as Running, so the child gets a new tick next time.
    return Children().front()->Tick() == _until ? _until : TaskStatus::Running;
}

}  // namespace engine
