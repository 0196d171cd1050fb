#pragma once

#include "engine/animation/state_behaviour.h"

/// What the states in which a fielder gets up or turns tell the fielder whose animator runs them.
namespace game {

/// Getting up after a dive.
class GetUp : public engine::StateBehaviour {
    ENGINE_DESCRIBED(GetUp);

public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// Getting up from the knees.
class GetUpKnees : public engine::StateBehaviour {
    ENGINE_DESCRIBED(GetUpKnees);

public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// Kneeling.
class CanGetUpFromKnees : public engine::StateBehaviour {
    ENGINE_DESCRIBED(CanGetUpFromKnees);

public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// A turn on the spot.
class TurnExitAnimation : public engine::StateBehaviour {
    ENGINE_DESCRIBED(TurnExitAnimation);

public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace game
