#pragma once

#include "engine/behaviour/basic_tasks.h"
#include "engine/behaviour/behaviour_task.h"
#include "engine/behaviour/shared_variable.h"
#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/fielding/types/fielding_enums.h"

namespace engine {
class CharacterBody;
}

namespace game {

class Fielder;

// The tasks that move a fielder: to a target by his navigation agent, or along the user's stick.

/// Whether he has somewhere to go, and is free to.
class ShouldMove : public AbstractFielderConditional {
    ENGINE_DESCRIBED(ShouldMove);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Switches between the navigation agent and the body that the user walks about.
class ToggleController : public AbstractFielderAction {
    ENGINE_DESCRIBED(ToggleController);

public:
    void OnAwake() override;
    engine::TaskStatus OnUpdate() override;
    /// Back to leaving both the agent and the body on.
    void OnReset() override;

private:
    /// Turns the fielder's steering agent on or off, from the other.
    void SwitchAgent(bool enable);

    engine::TaskValue<eControllerType> controllerType = eControllerType::None;
    /// Whether the fielder's steering agent is switched on or off.
    engine::TaskValue<bool> isEnable = false;
    engine::Ref<engine::CharacterBody> characterController;
};

class AbstractFielderNavMeshAgentMovement : public engine::NavigationTask {
public:
    void OnAwake() override;
    void OnStart() override;

protected:
    /// Takes the speeds from the blackboard.
    void ResetMovement();

    engine::Ref<Fielder> _fielder;
};

/// Keeps the agent bound for the fielder's destination. It succeeds in every tick, and the agent runs on in between.
class SeekAction : public AbstractFielderNavMeshAgentMovement {
    ENGINE_DESCRIBED(SeekAction);

public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnReset() override;

private:
    bool HasRequest() const;
    void RefreshTarget();
    bool IsAboutToBeThrownTo() const;
    void EndMovement();

    /// How far from the destination the stopping clip is cued.
    engine::TaskValue<float> distanceToStop = 0.5f;
    engine::Vec3 prevPosition = engine::kZero;
    float targetDistance = 0.0f;
};

/// One step along the user's stick.
class MoveAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(MoveAction);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Shows the pace of this tick, running or shuffling.
class RunAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(RunAnimAction);

public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    void AnimateShuffleStep(float speed);
};

/// Readiness is granted only at a standstill.
class SetIsReadyToBlendToRun : public AbstractFielderAction {
    ENGINE_DESCRIBED(SetIsReadyToBlendToRun);

public:
    engine::TaskStatus OnUpdate() override;

private:
    /// The readiness to blend into a run that the task sets; a true one only at a standstill.
    bool setValue = false;
};

class ShouldBlendToRun : public AbstractFielderConditional {
    ENGINE_DESCRIBED(ShouldBlendToRun);

public:
    engine::TaskStatus OnUpdate() override;
};

class BlendToRunAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(BlendToRunAction);

public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
};

/// Lets a user who has settled under a high ball adjust with side-steps.
class CanShuffleStep : public AbstractFielderConditional {
    ENGINE_DESCRIBED(CanShuffleStep);

public:
    engine::TaskStatus OnUpdate() override;

private:
    bool IsUsersHighBall() const;
    bool IsSettled() const;
};

/// Sends a fielder who has come to rest on to the end of his planned side-steps. Always fails.
class ChangeShuffleStepMoveTarget : public AbstractFielderAction {
    ENGINE_DESCRIBED(ChangeShuffleStepMoveTarget);

public:
    engine::TaskStatus OnUpdate() override;
};

class ResetMovementManager : public AbstractFielderAction {
    ENGINE_DESCRIBED(ResetMovementManager);

public:
    void OnStart() override;
};

}  // namespace game
