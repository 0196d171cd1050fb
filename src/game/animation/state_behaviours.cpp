/*
 * Registers the behaviours that run when an animator enters or leaves the states they are attached
 * to. ReturnFromPivot passes what it learns on to the animator's graph through a bool parameter.
 */
#include "game/animation/state_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/core/registry.h"

namespace game {

ENGINE_TYPE(AnimationStateEvent, engine::StateBehaviour) {}
ENGINE_TYPE(ResetKneelAnimation, engine::StateBehaviour) {}
ENGINE_TYPE(ReturnFromPivot, engine::StateBehaviour) {}
ENGINE_TYPE(StoppingRootMotionAnimation, engine::StateBehaviour) {}
ENGINE_TYPE(EndLocomotion, engine::StateBehaviour) {}
ENGINE_TYPE(AnimationTestBehavior, engine::StateBehaviour) {}

void AnimationStateEvent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    // TODO(fielding): pass the state to AnimationStateExit of the dispatcher of the Fielder above the animator.
}

void ResetKneelAnimation::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    // TODO(fielding): Fielder::ResetDive.
}

// Writes the parameter at every entry, so it is cleared as well as set: entering Locomotion makes
// it true, and entering another state with this behaviour makes it false.
void ReturnFromPivot::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    // The hash is of the bare state name because it is compared with shortNameHash; a path such as
    // "Base Layer.Locomotion" hashes to another value. Being static, it is worked out once.
    static const int locomotionState = engine::AnimatorHash("Locomotion");
    animator.SetBool("isLocomotion", state.shortNameHash == locomotionState);
}

void StoppingRootMotionAnimation::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                              int layer) {
    // TODO(fielding): FielderBT::SetStartStopping(false).
}

void EndLocomotion::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    // TODO(fielding): readyForRootMotion becomes false.
}

void EndLocomotion::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    // TODO(fielding): readyForRootMotion becomes true.
}

void AnimationTestBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                         int layer) {}

}  // namespace game
