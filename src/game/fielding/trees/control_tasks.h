#pragma once

#include "engine/behaviour/behaviour_task.h"
#include "engine/behaviour/composite_tasks.h"
#include "engine/core/data/described.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/characters/figures/character.h"
#include "game/fielding/types/fielding_enums.h"

namespace game {

// The tasks that decide which tree and which branch runs.

/// Hands the figure over to another of his trees.
class SwitchActiveBT : public AbstractCharacterAction {
    ENGINE_DESCRIBED(SwitchActiveBT);

public:
    void OnStart() override;

private:
    /// The tree that the figure switches to.
    eBTType _targetBT = eBTType::None;
};

/// A sequence during which the tree's current branch is "branch". However it ends, the branch is undefined again.
class SetBranch : public engine::Sequence {
    ENGINE_DESCRIBED(SetBranch);

public:
    void OnStart() override;
    void OnEnd() override;
    bool IsCondition() const override { return false; }

private:
    /// The branch that the tree is in while this sequence runs.
    eBTBranchType _branch = eBTBranchType::Undefined;
};

/// Succeeds while the fielder must hold still.
class WaitForDelay : public AbstractFielderConditional {
    ENGINE_DESCRIBED(WaitForDelay);

public:
    engine::TaskStatus OnUpdate() override;
};

class IsPlayActive : public AbstractFielderConditional {
    ENGINE_DESCRIBED(IsPlayActive);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Whether the computer's driver is active; a user's team-mates who only run by themselves do not count.
class IsAIControlled : public AbstractFielderConditional {
    ENGINE_DESCRIBED(IsAIControlled);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Whether he has nothing to do but watch a team-mate who has the ball.
class IsBallHeldByAnotherFielder : public AbstractFielderConditional {
    ENGINE_DESCRIBED(IsBallHeldByAnotherFielder);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Makes the man with the ball look where the out is. Always fails.
class UpdateLookAtTargetAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(UpdateLookAtTargetAction);

public:
    engine::TaskStatus OnUpdate() override;
};

/// A slot in the fielder tree for turning to the ball before a catch; the catch clips turn him already, so it
/// always fails and the tree goes on to its next branch.
class FaceBallForCatch : public AbstractFielderAction {
    ENGINE_DESCRIBED(FaceBallForCatch);

public:
    engine::TaskStatus OnUpdate() override;
};

}  // namespace game
