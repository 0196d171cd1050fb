#pragma once

#include <memory>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/fielding/types/fielding_enums.h"

namespace game {

class Base;
class Fielder;
struct ThrowCatchTagData;
struct ThrowData;

// The tasks that turn a fielder's request into a throw that can be played.

/// Where a throw is to go, and who is to take it.
struct ThrowPlan {
    engine::Vec2 target{0.0f};
    Fielder* receiver = nullptr;
    bool isLeadingThrow = false;
    /// Of a leading throw, from its start.
    float catchTime = 0.0f;
    const ThrowCatchTagData* catchAnimData = nullptr;
};

/// Picks the receiver, the target and the clip, and puts the throw on the blackboard. A request that cannot be met is
/// dropped.
class ComputeThrowDataAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(ComputeThrowDataAction);

public:
    engine::TaskStatus OnUpdate() override;

    /// Aims the plan at its receiver, ahead of him if he cannot be set in time. With `overwriteMovement` he is taken to
    /// be running for the plan's target.
    static void ComputeLeadingThrow(Fielder& thrower, ThrowPlan& plan, const Base* baseToThrow, bool overwriteMovement);
    /// The point of the throw's line that is nearest to the cut-off man.
    static engine::Vec2 RelayPoint(engine::Vec2 from, engine::Vec2 to, const Fielder& cutoff);

private:
    std::shared_ptr<ThrowData> ComputeThrowData();
    ThrowPlan ComputeThrowLocation();
    bool PlanRelay(Base& base, ThrowPlan& plan);
    Fielder* GetAssignedOrClosestFielder(Base& base);
    void NoteFieldersChoice(const Base& base);
    static void LeadReceiver(Fielder& thrower, ThrowPlan& plan);
};

class FielderHasThrowTarget : public AbstractFielderConditional {
    ENGINE_DESCRIBED(FielderHasThrowTarget);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Whether he has the ball in his throwing hand and is free to let it go.
class CanFielderThrowBall : public AbstractFielderConditional {
    ENGINE_DESCRIBED(CanFielderThrowBall);

public:
    engine::TaskStatus OnUpdate() override;

private:
    bool IsTurningHard() const;
};

/// Whether he can make the throw from his posture. It uses up his request, so it must be asked only once.
class IsThrowValid : public AbstractFielderConditional {
    ENGINE_DESCRIBED(IsThrowValid);

public:
    engine::TaskStatus OnUpdate() override;

private:
    bool PreparePosture(eThrowDistance distance);
};

}  // namespace game
