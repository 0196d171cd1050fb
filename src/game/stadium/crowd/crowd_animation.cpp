/*
 * Draws a random number when a fan's animator enters a state and writes it into an integer
 * parameter, from which the graph can pick a clip. The dispatcher only holds data.
 */
#include "game/stadium/crowd/crowd_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"

namespace game {

ENGINE_TYPE(RandomCrowdAnimation, engine::StateBehaviour) {
    ENGINE_FIELD(TotalAnimations);
}

ENGINE_TYPE(crowdRandomRoll, engine::StateBehaviour) {
    ENGINE_FIELD(randomCount);
}

ENGINE_TYPE(ZarvoCrowdAnimationDispatcher, engine::Component) {
    ENGINE_FIELD(crowdAnimators);
    ENGINE_FIELD(normalTriggerName);
    ENGINE_FIELD(seatedTriggerName);
    ENGINE_FIELD(armWavingTriggerName);
}

void RandomCrowdAnimation::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The draw stays in CurrentAnimation as well, where other code can read it.
    CurrentAnimation = engine::CosmeticRandom().Range(0, TotalAnimations);
    animator.SetInt("RandomAnim", CurrentAnimation);
}

// Unlike RandomCrowdAnimation it keeps no copy of the draw.
void crowdRandomRoll::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.SetInt("crowdRandomRoll", engine::CosmeticRandom().Range(0, randomCount));
}

}  // namespace game
