#include "game/fielding/get_up_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/core/registry.h"

namespace game {

ENGINE_TYPE(GetUp, engine::StateBehaviour) {}
ENGINE_TYPE(GetUpKnees, engine::StateBehaviour) {}
ENGINE_TYPE(CanGetUpFromKnees, engine::StateBehaviour) {}
ENGINE_TYPE(TurnExitAnimation, engine::StateBehaviour) {}

void GetUp::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    // TODO(fielding): the DivingState becomes GettingUp.
}

void GetUp::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    // TODO(fielding): the throw transition is ready; Fielder::ResetDive.
}

void GetUpKnees::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    // TODO(fielding): the throw transition is ready.
}

void CanGetUpFromKnees::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    // TODO(fielding): clear "bStopping" when he has somewhere to go and no throw to make.
}

void TurnExitAnimation::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) {
    // TODO(fielding): set the tree's "NextTurn".
}

}  // namespace game
