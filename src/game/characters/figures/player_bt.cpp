/*
 * Gives a figure's behaviour tree its reset and its movement requests. Reset on a tree that is not
 * built yet only records a debt, which OnBuilt settles once the tree exists. A movement request
 * writes the movement type together with its target, through variables that the tree's tasks read.
 */
#include "game/characters/figures/player_bt.h"

#include <utility>

#include "engine/behaviour/behaviour_task.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/fielding/types/fielding_enums.h"

namespace game {

ENGINE_TYPE(PlayerBT, engine::BehaviourTree) {}

bool PlayerBT::DeferReset() {
    if (IsBuilt()) {
        return false;
    }
    _resetOwed = true;
    return true;
}

void PlayerBT::OnBuilt() {
    // The debt is cleared before it is settled, so it is paid once and CurrentBranch reads the
    // tree's variable again.
    if (std::exchange(_resetOwed, false)) {
        SettleOwedReset();
    }
}

void PlayerBT::Reset() {
    if (DeferReset()) {
        return;
    }
    // Read before the tree is disabled, so that it is enabled again only if it was running.
    const bool wasRunning = ExecutionStatus() == engine::TaskStatus::Running;
    DisableTree();
    SetCurrentBranch(eBTBranchType::Undefined);
    SetAIVariable(false);
    SetImpulse(0.0f, engine::kZero);
    SetCurrentMoveDirection(engine::kZero);
    SetCurrentMoveSpeed(0.0f);
    if (wasRunning) {
        EnableTree();
    }
}

void PlayerBT::OnModelChange(engine::Node& model) {
    if (!IsBuilt()) {
        return;
    }
    for (AbstractAction* task : FindTasks<AbstractAction>()) {
        task->OnModelChange(model);
    }
}

void PlayerBT::ResetFielderTasks() {
    for (AbstractFielderAction* task : Listed(_fielderActions)) {
        task->Reset();
    }
}

void PlayerBT::SetMovementToPosition(engine::Vec3 target) {
    SetMovementType(eMovementType::Position);
    Value(_moveTargetPos) = target;
}

void PlayerBT::SetMovementToObject(engine::Node& target) {
    SetMovementType(eMovementType::Transform);
    Value(_moveTargetObj) = &target;
}

void PlayerBT::SetImpulse(float speed, engine::Vec3 direction) {
    // A speed of zero or less selects None, which is how Reset clears the movement type as well.
    SetMovementType(speed > 0.0f ? eMovementType::UserInput : eMovementType::None);
    SetTargetMovingSpeed(speed);
    Value(_impulse) = direction * speed;
}

}  // namespace game
