/*
 * Animator states call these hooks on entry and exit, and most of the hooks pass the change on to
 * the fielder. They look for him among the animator's parents each time and do nothing when there
 * is none, so an animator without a fielder can carry them too. ReturnFromPivot needs no fielder,
 * as it writes to the animator itself. The classes keep no data of their own, so their
 * registrations list no fields.
 */
#include "game/fielding/state_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/trees/fielder_bt.h"

namespace game {

ENGINE_TYPE(AnimationStateEvent, engine::StateBehaviour) {}
ENGINE_TYPE(ResetKneelAnimation, engine::StateBehaviour) {}
ENGINE_TYPE(ReturnFromPivot, engine::StateBehaviour) {}
ENGINE_TYPE(StoppingRootMotionAnimation, engine::StateBehaviour) {}
ENGINE_TYPE(EndLocomotion, engine::StateBehaviour) {}
ENGINE_TYPE(AnimationTestBehavior, engine::StateBehaviour) {}

void AnimationStateEvent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    if (Fielder* fielder = animator.GetComponentInParent<Fielder>()) {
        if (AnimationEventDispatcher* dispatcher = fielder->AnimationEventDispatcher()) {
            dispatcher->AnimationStateExit(state);
        }
    }
}

void ResetKneelAnimation::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    if (Fielder* fielder = animator.GetComponentInParent<Fielder>()) {
        fielder->ResetDive();
    }
}

void ReturnFromPivot::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    // Hashed once, on the first entry, and shared by all instances.
    static const int locomotionState = engine::AnimatorHash("Locomotion");
    // Entering any other state that carries this behaviour writes false.
    animator.SetBool("isLocomotion", state.shortNameHash == locomotionState);
}

void StoppingRootMotionAnimation::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                              int layer) {
    if (Fielder* fielder = animator.GetComponentInParent<Fielder>()) {
        if (fielder->FielderBT()) {
            fielder->FielderBT()->SetStartStopping(false);
        }
    }
}

void EndLocomotion::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    if (Fielder* fielder = animator.GetComponentInParent<Fielder>()) {
        // Stays false until OnStateExit of this class runs, so nothing here lifts it while the
        // state lasts.
        fielder->readyForRootMotion = false;
    }
}

void EndLocomotion::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    if (Fielder* fielder = animator.GetComponentInParent<Fielder>()) {
        fielder->readyForRootMotion = true;
    }
}

void AnimationTestBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                         int layer) {}

}  // namespace game
