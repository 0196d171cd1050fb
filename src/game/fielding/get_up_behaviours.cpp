/*
 * Lets animator states report back to the fielder above the animator in the scene. Entering or
 * leaving a state looks the fielder up in the parents, and nothing happens if there is none. The
 * results are left as flags on the fielder, his behaviour tree or his animator, for later steps to
 * pick up.
 */
#include "game/fielding/get_up_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_state_info.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/data/registry.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/fielding/fielder.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/fielding_enums.h"

namespace game {

ENGINE_TYPE(GetUp, engine::StateBehaviour) {}
ENGINE_TYPE(GetUpKnees, engine::StateBehaviour) {}
ENGINE_TYPE(CanGetUpFromKnees, engine::StateBehaviour) {}
ENGINE_TYPE(TurnExitAnimation, engine::StateBehaviour) {}

void GetUp::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    if (Fielder* fielder = animator.GetComponentInParent<Fielder>()) {
        fielder->DivingState = Fielder::DivingType::GettingUp;
    }
}

void GetUp::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    if (Fielder* fielder = animator.GetComponentInParent<Fielder>()) {
        // Leaving the get-up state, however that happens, frees the throw and ends the dive;
        // getting up from the knees does just the first.
        fielder->FielderBT()->SetIsThrowTransitionReady(true);
        fielder->ResetDive();
    }
}

void GetUpKnees::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    if (Fielder* fielder = animator.GetComponentInParent<Fielder>()) {
        fielder->FielderBT()->SetIsThrowTransitionReady(true);
    }
}

void CanGetUpFromKnees::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    if (Fielder* fielder = animator.GetComponentInParent<Fielder>()) {
        const FielderBT& tree = *fielder->FielderBT();
        // He leaves his knees if he has somewhere to go and no throw data; with a throw pending
        // the stopping flag stays as it is.
        if (tree.MovementType() != eMovementType::None && !tree.GetThrowData()) {
            fielder->SetAnimatorBool(DefAnimHelper::StoppingHash, false);
        }
    }
}

void TurnExitAnimation::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    if (Fielder* fielder = animator.GetComponentInParent<Fielder>()) {
        fielder->FielderBT()->SetNextTurn(true);
    }
}

}  // namespace game
