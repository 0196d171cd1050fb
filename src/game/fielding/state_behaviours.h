#pragma once

#include "engine/animation/state_behaviour.h"

/// Code on animator states that keeps a fielder's flags in step with what he is seen to do.
namespace game {

/// Reports the end of a fielder's state to his event dispatcher.
class AnimationStateEvent : public engine::StateBehaviour {
    ENGINE_DESCRIBED(AnimationStateEvent);

public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// Marks the fielder as upright again.
class ResetKneelAnimation : public engine::StateBehaviour {
    ENGINE_DESCRIBED(ResetKneelAnimation);

public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// Notes, on this device only, whether the state entered is plain locomotion.
class ReturnFromPivot : public engine::StateBehaviour {
    ENGINE_DESCRIBED(ReturnFromPivot);

public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// Ends the stop that the fielder's tree has asked for.
class StoppingRootMotionAnimation : public engine::StateBehaviour {
    ENGINE_DESCRIBED(StoppingRootMotionAnimation);

public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// Keeps a fielder from switching to root motion while the state plays.
class EndLocomotion : public engine::StateBehaviour {
    ENGINE_DESCRIBED(EndLocomotion);

public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

/// A place for a breakpoint on any state.
class AnimationTestBehavior : public engine::StateBehaviour {
    ENGINE_DESCRIBED(AnimationTestBehavior);

public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace game
